#include "vedic/manglik.h"

#include <string>

#include "vedic/position_text.h"

namespace marsline {

namespace {

// Characters 4-6 of a short position text; empty when the text is too short.
std::string_view SignOf(std::string_view text) { return text.size() >= 6 ? text.substr(3, 3) : std::string_view{}; }

// Characters 1-2 as a whole number; a non-digit counts as nothing.
int DegreesOf(std::string_view text) {
    int value = 0;
    for (char c : text.substr(0, 2))
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

bool Adjacent(int a, int b) { return (a + 1) % 12 == b || (b + 1) % 12 == a; }

bool IsAnyOf(std::string_view sign, std::string_view first, std::string_view second) {
    return sign == first || sign == second;
}

std::string_view Percentage(int house) {
    switch (house) {
        case 1: return "50%";
        case 2: return "6.25%";
        case 4: return "12.5%";
        case 7: return "25%";
        case 8: return "100%";
        case 12: return "6.25%";
        default: return "";
    }
}

}  // namespace

bool PlanetsApart(std::string_view marsText, std::string_view otherText) {
    const int dM = DegreesOf(marsText);
    const int dX = DegreesOf(otherText);
    const int iM = SignIndex(SignOf(marsText));
    const int iX = SignIndex(SignOf(otherText));
    if (iM < 0 || iX < 0 || (iX != iM && !Adjacent(iM, iX))) return true;
    const int a = iM <= iX ? 30 - dX + dM : 30 - dM + dX;
    return a <= 10;
}

std::array<std::string, 3> EvaluateManglik(const std::array<std::string, 12>& positions,
                                           std::string_view referenceText, ChartKind kind) {
    const std::string_view marsText = positions[kMars];
    const std::string_view marsSign = SignOf(marsText);
    const int r = SignIndex(SignOf(referenceText));
    const int m = SignIndex(marsSign);

    // An unreadable text leaves the house at 0, which is no dosha house.
    int house = 0;
    if (r >= 0 && m >= 0) house = ((m - r + 12) % 12) + 1;

    bool manglik = false;
    bool doshaHouse = false;
    std::string percentage, label, verdict;

    if (house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12) {
        manglik = true;
        doshaHouse = true;
    }
    if (manglik) {
        if (IsAnyOf(marsSign, "Aqu", "Leo")) manglik = false;
        if (IsAnyOf(marsSign, "Gem", "Vir") && house == 2) manglik = false;
        if (IsAnyOf(marsSign, "Ari", "Sco") && house == 4) manglik = false;
        if (IsAnyOf(marsSign, "Can", "Cap") && house == 7) manglik = false;
        if (IsAnyOf(marsSign, "Sag", "Pis") && house == 8) manglik = false;
        if (IsAnyOf(marsSign, "Tau", "Lib") && house == 12) manglik = false;
        for (int slot : {kJupiter, kMercury, kSun, kSaturn})
            if (PlanetsApart(marsText, positions[slot])) manglik = false;
    }
    if (manglik) {
        percentage = Percentage(house);
        label = "Percentage of Mangala dosha is ";
    }
    verdict = manglik ? "The person is Manglik" : "The person is Not Manglik";
    if (!manglik && doshaHouse) {
        label = "Your Mangal Dosha has been cancelled due to other placements in your chart.";
        percentage.clear();
        verdict = "The person is Non Manglik";
    }
    const std::string from = kind == ChartKind::LagnaChart ? "Lagna" : "Chandra";
    return {"Position of Mars from " + from + " is " + std::to_string(house), label + " " + percentage, verdict};
}

void CheckManglik(std::string_view referenceText, ChartKind kind, Reading& r) {
    const auto lines = EvaluateManglik(r.PlanetPosText, referenceText, kind);
    const int first = kind == ChartKind::LagnaChart ? 0 : 3;
    for (int i = 0; i < 3; ++i) r.ManglikLines[first + i] = lines[i];
}

}  // namespace marsline
