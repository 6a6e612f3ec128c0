#pragma once

#include <string>

#include "model/birth_data.h"
#include "model/reading.h"

namespace marsline {

// Where a reading's entry came from, beyond the birth record.
struct EntrySource {
    std::string File;      // the input path, when read from a file
    std::string TimeZone;  // the IANA name, when an atlas place was used
};

// The readable report: the content of the result window as text.
std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source);

}  // namespace marsline
