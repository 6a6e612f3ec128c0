#pragma once

#include <string>

#include "model/birth_data.h"
#include "model/reading.h"
#include "report/dosha_text.h"
#include "vedic/divisions.h"

namespace marsline {

// Where a reading's entry came from, beyond the birth record.
struct EntrySource {
    std::string File;      // the input path, when read from a file
    std::string TimeZone;  // the IANA name, when an atlas place was used
};

// The readable report: the content of the result window as text, with the chart
// of the division asked for (the Mangal Dosha reading is always the birth chart's).
std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source,
                          Division shown = Division::D1);

// Two people's Mangal Dosha verdicts with their reasons, and the match, as text.
std::string MatchReport(const BirthData& firstBirth, const Reading& first, const EntrySource& firstSource,
                        const BirthData& secondBirth, const Reading& second, const EntrySource& secondSource,
                        const MatchResult& match);

// The text broken into lines of at most width characters, each line indented.
std::string Wrapped(const std::string& text, const std::string& indent, size_t width = 80);

}  // namespace marsline
