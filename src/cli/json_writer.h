#pragma once

#include <string>
#include <string_view>

#include "cli/cli_report.h"
#include "model/birth_data.h"
#include "model/reading.h"

namespace marsline {

// Appends one reading as a JSON object and its line end ('\n') to out, written
// straight from the reading with no document in between. Text that is not valid
// UTF-8 gets U+FFFD for each broken sequence; control characters become \u00xx.
void WriteReadingJson(std::string& out, const BirthData& b, const Reading& r, const EntrySource& source);

// Appends text as a quoted JSON string, escaped and repaired as above.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace marsline
