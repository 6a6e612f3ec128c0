#pragma once

#include <string>

#include <optional>

#include "entry/entry_fields.h"
#include "entry/validation.h"
#include "io/safe_file.h"
#include "model/reading.h"

namespace marsline {

enum class LoadStatus { Ok, Unreadable, NotABirthFile };

struct LoadResult {
    LoadStatus Status = LoadStatus::Ok;
    std::string Message;  // a whole sentence for the user when not Ok
    bool Ok() const { return Status == LoadStatus::Ok; }
};

// Reads a birth-data file into the entry as the program's Open does: each line
// that can be applied sets its field, the others keep what the entry held.
LoadResult LoadBirthFile(const std::string& path, EntryFields& fields);

// One person's reading from a birth-data file, as a freshly opened entry form reads
// it: loaded, validated (the JPEG writer counts as present), then calculated.
struct FileReading {
    LoadResult Load;
    std::optional<ValidationFailure> Failure;  // when the entry does not validate
    BirthData Birth;
    Reading Result;
    bool Ok() const { return Load.Ok() && !Failure; }
};
FileReading ReadingFromFile(const std::string& path);

// Writes the birth data as Save As does, through the one safe save.
SaveResult SaveBirthFile(const std::string& path, const BirthData& b, const SaveOptions& options = {});

}  // namespace marsline
