/*
 * Loads, checks, calculates and saves birth-data files. LoadBirthFile applies file lines to a copy
 * of the fields and commits only if at least one line applied, so a failed load leaves the
 * caller's fields untouched. ReadingFromFile chains load, validation, capture and calculation,
 * stopping at the first failure. SaveBirthFile serialises the birth data and hands it to
 * SaveFileSafely.
 */
#include "io/birth_file.h"

#include "entry/birth_data_file.h"
#include "model/calculation.h"

namespace marsline {

LoadResult LoadBirthFile(const std::string& path, EntryFields& fields) {
    const ReadResult read = ReadInputFile(path);
    if (!read.Ok()) {
        // Only open and read failures get the path prefixed; other statuses pass their message
        // unchanged.
        const bool bare = read.Status == ReadStatus::CannotOpen || read.Status == ReadStatus::Failed;
        return {LoadStatus::Unreadable, bare ? "cannot read " + path + ": " + read.Message : read.Message};
    }
    EntryFields applied = fields;
    if (ApplyBirthDataFileLines(ReadBirthDataFileLines(read.Bytes), applied) == 0)
        return {LoadStatus::NotABirthFile, path + " is not a birth-data file"};
    fields = applied;
    return {};
}

FileReading ReadingFromFile(const std::string& path) {
    FileReading f;
    EntryFields fields;
    f.Load = LoadBirthFile(path, fields);
    if (!f.Load.Ok()) return f;
    // A set Failure ends the chain before capture, leaving Birth and Result unfilled.
    f.Failure = ValidateInput(fields, true);
    if (f.Failure) return f;
    f.Birth = CaptureBirthData(fields);
    RunCalculation(f.Birth, f.Result);
    return f;
}

SaveResult SaveBirthFile(const std::string& path, const BirthData& b, const SaveOptions& options) {
    return SaveFileSafely(path, WriteBirthDataFile(b), options);
}

}  // namespace marsline
