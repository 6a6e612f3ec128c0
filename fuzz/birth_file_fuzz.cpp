// Any bytes as a birth-data file: reading them never fails badly, and an entry
// that validates, once saved and reopened, gives the same reading.
#include <cstdint>
#include <string>

#include "require.h"

#include "cli/cli_report.h"
#include "entry/birth_data_file.h"
#include "entry/validation.h"
#include "model/calculation.h"
#include "report/reading_text.h"
#include "report/report_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marsline;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    EntryFields form;
    ApplyBirthDataFileLines(ReadBirthDataFileLines(bytes), form);
    if (ValidateInput(form, true)) return 0;

    const BirthData birth = CaptureBirthData(form);
    Reading reading;
    RunCalculation(birth, reading);
    const std::string report = ReadingReport(birth, reading, {});

    EntryFields again;
    ApplyBirthDataFileLines(ReadBirthDataFileLines(WriteBirthDataFile(birth)), again);
    Require(!ValidateInput(again, true));
    const BirthData reopened = CaptureBirthData(again);
    Reading second;
    RunCalculation(reopened, second);
    Require(ReadingReport(reopened, second, {}) == report);
    Require(WriteBirthDataFile(reopened) == WriteBirthDataFile(birth));
    return 0;
}
