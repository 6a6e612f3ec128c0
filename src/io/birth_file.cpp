#include "io/birth_file.h"

#include "entry/birth_data_file.h"

namespace marsline {

LoadResult LoadBirthFile(const std::string& path, EntryFields& fields) {
    const ReadResult read = ReadInputFile(path);
    if (!read.Ok()) {
        const bool bare = read.Status == ReadStatus::CannotOpen || read.Status == ReadStatus::Failed;
        return {LoadStatus::Unreadable, bare ? "cannot read " + path + ": " + read.Message : read.Message};
    }
    EntryFields applied = fields;
    if (ApplyBirthDataFileLines(ReadBirthDataFileLines(read.Bytes), applied) == 0)
        return {LoadStatus::NotABirthFile, path + " is not a birth-data file"};
    fields = applied;
    return {};
}

SaveResult SaveBirthFile(const std::string& path, const BirthData& b, const SaveOptions& options) {
    return SaveFileSafely(path, WriteBirthDataFile(b), options);
}

}  // namespace marsline
