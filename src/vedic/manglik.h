#pragma once

#include <array>
#include <string>
#include <string_view>

#include "entry/reading.h"

namespace marsline {

enum class ChartKind { LagnaChart, RashiChart };

// True when the two bodies count as apart, which cancels the dosha.
bool PlanetsApart(std::string_view marsText, std::string_view otherText);

// The three result lines (house, percentage or cancellation, verdict) for one
// reference text, reading PlanetPosText.
std::array<std::string, 3> EvaluateManglik(const std::array<std::string, 12>& positions,
                                           std::string_view referenceText, ChartKind kind);

// Writes ManglikLines 0-2 (LagnaChart) or 3-5 (RashiChart).
void CheckManglik(std::string_view referenceText, ChartKind kind, Reading& r);

}  // namespace marsline
