#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "entry/entry_fields.h"

namespace marsline {

enum class MessageIcon { Error, Information };

// The entry form's text boxes.
enum class EntryField { None, Name, LatDeg, LatMin, LonDeg, LonMin, City, State, Country };

struct ValidationFailure {
    std::string Message;
    MessageIcon Icon = MessageIcon::Error;
    EntryField Focus = EntryField::None;
    // The direction checks select a button when neither of a group is selected.
    bool SelectNorth = false;
    bool SelectEast = false;
};

// The first failing check, or nothing when the entry may be calculated.
// jpegWriterAvailable: whether saving the result as JPEG can work here.
std::optional<ValidationFailure> ValidateInput(const EntryFields& form, bool jpegWriterAvailable);

// Applies a failure's automatic direction selection to the form.
void ApplyDirectionSelection(const ValidationFailure& failure, EntryFields& form);

enum class KeyFilterKind { Letters, Digits };

KeyFilterKind KeyFilterFor(EntryField field);

struct KeyRejection {
    std::string Message;
    bool RefocusField = false;  // put the focus back into the same box
};

// Whether a typed character code passes the box's filter; the rejection to show otherwise.
std::optional<KeyRejection> FilterKey(KeyFilterKind kind, int characterCode);

// True when every character is one the name boxes let through: A-Z, a-z and space.
bool OnlyLetters(std::string_view text);

// True when a birth-data file can hold the text as it is: printable characters
// whose 8-bit code the stored-text shift keeps.
bool StorableText(std::string_view utf8);

}  // namespace marsline
