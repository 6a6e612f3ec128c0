#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "vedic/planets.h"
#include "vedic/zodiac.h"

namespace marsline {

// The point the houses are counted from.
enum class DoshaReference { Lagna, Moon, Venus };

// The four planets whose distance from Mars can cancel the dosha, in the order they are tested.
inline constexpr std::array<int, 4> kAssociationPlanets = {kJupiter, kMercury, kSun, kSaturn};

// A row of the sign exceptions: Mars in either sign, in the given house (0: any dosha house).
struct SignException {
    int FirstSign, SecondSign, House;
};
extern const std::array<SignException, 6> kSignExceptions;

// What one evaluation looked at, beside its three lines.
struct DoshaFacts {
    DoshaReference Reference = DoshaReference::Lagna;
    int House = 0;  // of Mars from the reference; 0 when either has no sign
    bool DoshaHouse = false;
    int SignExceptionRow = -1;  // into kSignExceptions; only looked at in a dosha house
    // By kAssociationPlanets: counted as apart from Mars; only looked at in a dosha house.
    std::array<bool, 4> Apart{};
    bool Manglik = false;
    std::string_view Percentage;  // when the dosha stands
    bool operator==(const DoshaFacts&) const = default;
};

struct DoshaEvaluation {
    std::array<std::string, 3> Lines;  // house, percentage or cancellation, verdict
    DoshaFacts Facts;
};

// True when the two bodies count as apart, which cancels the dosha. A body
// without a sign counts as apart.
bool PlanetsApart(const SignPosition& mars, const SignPosition& other);

// "50%" for house 1 and so on; empty for a house that is no dosha house.
std::string_view DoshaPercentage(int house);

// The one evaluation of the rules, from a reference position.
DoshaFacts DoshaFactsOf(const std::array<SignPosition, kBodyCount>& positions, const SignPosition& reference,
                        DoshaReference kind);
// The three lines that tell the facts, written over what the strings held.
void WriteDoshaLines(const DoshaFacts& facts, std::span<std::string, 3> lines);
// Both at once.
DoshaEvaluation EvaluateManglik(const std::array<SignPosition, kBodyCount>& positions, const SignPosition& reference,
                                DoshaReference kind);

}  // namespace marsline
