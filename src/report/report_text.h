#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"
#include "model/birth_data.h"

namespace marsline {

// Name, City, State, Country, Date of Birth, Time of Birth, Latitude, Longitude.
std::array<std::string, 8> FillPersonalDetails(const BirthData& b);

// One run of the effects-and-remedies text; lines end in CR LF.
struct TextRun {
    std::string Text;
    bool Bold;
};
// The runs in insertion order.
const std::vector<TextRun>& EffectsAndRemediesRuns();
// The introductory paragraph of the effects.
extern const std::string_view kEffectsIntroduction;

extern const std::string_view kHomePageInvitation;
extern const std::string_view kConsultationNote;

// Captions of the result window's rows, in display order.
extern const std::array<std::string_view, 7> kPlanetRowCaptions;
extern const std::array<std::string_view, 6> kVedicRowCaptions;

}  // namespace marsline
