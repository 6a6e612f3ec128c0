// Place search with any text, as typed into the place dialog or given to --place.
#include <cstdint>
#include <string>

#include "atlas/places.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marsline;
    // A letter or two matches thousands of places, each a slow look-up in the
    // library: the fuzzer gets further with longer names.
    if (size < 3 || size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SearchPlaces(text, 10);
    FindPlace(text);
    PlainLetters(text);
    return 0;
}
