#pragma once

#include <string>
#include <string_view>

#include "model/reading.h"

namespace marsline {

// In plain words, why the evaluation from one reference point came out as it did:
// where Mars stands from it and what cancelled the dosha or let it stand.
std::string DoshaReason(const Reading& r, DoshaReference reference);

// "the Lagna", "the Moon", "Venus".
std::string_view ReferenceWords(DoshaReference reference);

// "1st", "2nd", "3rd", "12th".
std::string Ordinal(int n);

// A person counts as Manglik when the Lagna or the Moon evaluation says so.
bool CountsAsManglik(const Reading& r);

struct MatchResult {
    bool FirstManglik = false;
    bool SecondManglik = false;
    bool Compatible = false;
    std::string Verdict;  // the sentence shown to the user
};

// Both Manglik or neither: compatible with respect to Mangal Dosha; only one: not,
// naming who, with the advice to consult an astrologer.
MatchResult MatchPartners(const std::string& firstName, const Reading& first, const std::string& secondName,
                          const Reading& second);

}  // namespace marsline
