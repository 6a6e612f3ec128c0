// The character shift and the 8-bit coding: every storable text comes back as it
// went in, and nothing overruns on broken UTF-8.
#include <cstdint>
#include <string>

#include "require.h"

#include "base/stored_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marsline;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Any 8-bit text survives the trip to UTF-8 and back.
    Require(Utf8ToLatin1(Latin1ToUtf8(bytes)) == bytes);
    // Any bytes as UTF-8, broken or not, give one 8-bit code a character at most.
    Require(Utf8ToLatin1(bytes).size() <= bytes.size());

    // The shift keeps every code up to the highest storable one.
    std::string storable;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) <= kHighestStoredCode) storable += c;
    Require(DecodeStoredText(EncodeStoredText(storable)) == storable);
    DecodeStoredText(bytes);
    EncodeStoredText(bytes);
    return 0;
}
