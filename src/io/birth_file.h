#pragma once

#include <string>

#include "entry/entry_fields.h"
#include "io/safe_file.h"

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

// Writes the birth data as Save As does, through the one safe save.
SaveResult SaveBirthFile(const std::string& path, const BirthData& b, const SaveOptions& options = {});

}  // namespace marsline
