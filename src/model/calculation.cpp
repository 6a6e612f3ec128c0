/*
 * Turns one validated BirthData into a Reading through a chain in which each step depends on
 * fields set by the steps before it. CalcAscendant must run before CalcPlanetPositions, because it
 * supplies the ayanamsa offset. The driver sets LagnaSign before both the nakshatra lord lookup
 * and the chart cell placement, since each of them reads it. The three Manglik checks come last,
 * because they read every sign position.
 */
#include "model/calculation.h"

#include <cmath>

#include "astro/ascendant.h"
#include "astro/moon.h"
#include "model/time_zones.h"
#include "vedic/nakshatra.h"

namespace marsline {

namespace {

// Storing the longitude and its sign position together keeps both arrays in agreement for the
// slot.
void SetPosition(int slot, double longitude, Reading& r) {
    r.Longitude[slot] = longitude;
    r.Position[slot] = ToSignPosition(longitude);
}

}  // namespace

void CalcAscendant(const BirthData& b, Reading& r) {
    const SiderealAngles angles = AscendantAndMidheaven(r.Birth.CenturiesFrom1900, r.Birth.UniversalHours,
                                                        SignedLongitude(b), SignedLatitude(b));
    r.AyanamsaOffset = angles.AyanamsaOffset;
    AssignSignedDMS(r.AyanamsaSourceText, r.AyanamsaOffset);
    SetPosition(kAscendant, angles.Ascendant, r);
    SetPosition(kMidheaven, angles.Midheaven, r);
    AssignLongPosition(r.AscendantPosText, r.Position[kAscendant]);
    AssignLongPosition(r.MidheavenPosText, r.Position[kMidheaven]);
}

void CalcMoonPosition(Reading& r) {
    const double lambda = SiderealMoonLongitude(r.Birth.CenturiesFrom2000);
    SetPosition(kMoon, lambda, r);
    AssignLongPosition(r.MoonPosText, r.Position[kMoon]);
    // A negative nakshatra index, or a Moon without a sign, leaves the earlier value in place; on
    // a fresh Reading that value is -1.
    if (const int k = NakshatraOf(lambda); k >= 0) r.MoonNakshatra = k;
    if (r.Position[kMoon].HasSign()) r.MoonSign = r.Position[kMoon].Sign;
}

void CalcPlanetPositions(Reading& r) {
    // The offset's magnitude comes from CalcAscendant. The loop then derives positions only for
    // the eight slots it lists, so the Ascendant, Midheaven and Moon positions from the earlier
    // steps are not redone.
    SiderealPlanetLongitudes(r.Birth.DaysFrom2000, std::fabs(r.AyanamsaOffset), r.Longitude);
    for (int slot : {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kRahu, kKetu})
        r.Position[slot] = ToSignPosition(r.Longitude[slot]);
    for (int slot = 0; slot < kBodyCount; ++slot) AssignShortPosition(r.PlanetPosText[slot], r.Position[slot]);
    r.PlanetPosText[11].clear();
}

void MarkRetrogrades(Reading& r) { r.RetrogradeFlag = RetrogradeFlags(r.Birth.Local); }

void LookupNakshatraLordPada(Reading& r) {
    // The lord is looked up only once the Lagna's sign is known.
    if (r.LagnaSign >= 0) {
        // An empty lord leaves the previous NakshatraLord untouched.
        if (const std::string_view lord = NakshatraLord(r.MoonNakshatra); !lord.empty()) r.NakshatraLord = lord;
    }
    // The pada shown is the Moon's own quarter, not the table's count of quarters in a sign.
    r.NakshatraPada = NakshatraPadaOf(r.Longitude[kMoon]);
}

void FillChartCells(Reading& r) {
    std::array<int, kBodyCount> signs{};
    // Signs are copied by slot, including any sign a position lacks, so that PlaceInSigns can lay
    // them out around the Lagna.
    for (int slot = 0; slot < kBodyCount; ++slot) signs[slot] = r.Position[slot].Sign;
    PlaceInSigns(r.LagnaSign, signs, r.ChartCells);
}

void CheckManglik(DoshaReference kind, Reading& r) {
    // The array is indexed by the enum's value, so its order must follow DoshaReference. For
    // example, Moon is index 1: its reference is the Moon slot and it writes ManglikLines[3] to
    // [5], while Lagna writes [0] to [2].
    constexpr int kReferenceSlot[] = {kAscendant, kMoon, kVenus};
    const int index = static_cast<int>(kind);
    r.Dosha[index] = DoshaFactsOf(r.Position, r.Position[kReferenceSlot[index]], kind);
    if (kind == DoshaReference::Venus)
        WriteDoshaLines(r.Dosha[index], r.VenusManglikLines);
    else
        WriteDoshaLines(r.Dosha[index], std::span<std::string, 3>(r.ManglikLines.data() + 3 * index, 3));
}

void RunCalculation(const BirthData& b, Reading& r) {
    r.Birth = BirthInstant(b);
    CalcAscendant(b, r);
    CalcMoonPosition(r);
    CalcPlanetPositions(r);
    MarkRetrogrades(r);

    AssignDMS(r.AyanamsaText, r.AyanamsaOffset);
    // LagnaSign is taken only when the ascendant has a sign, so later steps can test it against
    // -1.
    if (r.Position[kAscendant].HasSign()) {
        r.LagnaSign = r.Position[kAscendant].Sign;
        r.AscendantText = SanskritSignName(r.LagnaSign);
    }
    // Both names are guarded because -1 means no nakshatra or sign was found.
    if (r.MoonNakshatra >= 0) r.MoonNakshatraName = NakshatraNames[r.MoonNakshatra];
    if (r.MoonSign >= 0) r.MoonRashiName = SanskritSignName(r.MoonSign);
    LookupNakshatraLordPada(r);

    FillChartCells(r);
    CheckManglik(DoshaReference::Lagna, r);
    CheckManglik(DoshaReference::Moon, r);
    CheckManglik(DoshaReference::Venus, r);
}

}  // namespace marsline
