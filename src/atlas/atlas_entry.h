#pragma once

#include <string>
#include <vector>

#include "atlas/places.h"
#include "atlas/zone_history.h"
#include "entry/entry_fields.h"

namespace marsline {

// Coordinates (to the nearest minute) and names (letters only) of a place, into the entry.
void ApplyPlace(const Place& place, EntryFields& form);

// The entry's local date and time as selected.
CivilDateTime EntryLocalDateTime(const EntryFields& form);

// The zone in force at a place at a local date and time, in the words the user reads.
struct ZoneAdvice {
    ZoneLookup Lookup;
    std::vector<RowChoice> Rows;             // one per reading
    std::vector<std::string> Descriptions;   // "Delhi, India (Asia/Kolkata): +5:30 on ..., universal time ..."
    std::string Problem;                     // why no single row can be taken; empty when one can
    bool Unique() const { return Problem.empty(); }
};
ZoneAdvice AdviseZone(const Place& place, const CivilDateTime& local);

// The zone row and daylight-saving box, into the entry.
void ApplyZone(const RowChoice& row, EntryFields& form);

}  // namespace marsline
