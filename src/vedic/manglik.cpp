/*
 * Decides Mangal Dosha from one reference point. It finds the house Mars holds counted from the
 * reference sign, then checks whether a sign exception, or Mars standing apart from any
 * association planet, cancels the dosha. DoshaFactsOf gathers these facts, WriteDoshaLines turns
 * them into three display lines, and EvaluateManglik runs the two in that order.
 */
#include "vedic/manglik.h"

#include <algorithm>

#include "base/text_buffer.h"

namespace marsline {

namespace {

constexpr int kAri = 0, kTau = 1, kGem = 2, kCan = 3, kLeo = 4, kVir = 5, kLib = 6, kSco = 7, kSag = 8, kCap = 9,
              kAqu = 10, kPis = 11;

// Neighbouring signs wrap round: Pisces (11) and Aries (0) count as adjacent.
bool Adjacent(int a, int b) { return (a + 1) % 12 == b || (b + 1) % 12 == a; }

bool IsDoshaHouse(int house) {
    return house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12;
}

std::string_view ReferenceName(DoshaReference kind) {
    switch (kind) {
        case DoshaReference::Lagna: return "Lagna";
        case DoshaReference::Moon: return "Chandra";
        case DoshaReference::Venus: return "Shukra";
    }
    return {};
}

}  // namespace

// A row applies when Mars stands in either of its signs. House 0 matches any dosha house; any
// other number matches only that house, so Aries or Scorpio cancels only from house 4.
const std::array<SignException, 6> kSignExceptions = {{
    {kAqu, kLeo, 0},
    {kGem, kVir, 2},
    {kAri, kSco, 4},
    {kCan, kCap, 7},
    {kSag, kPis, 8},
    {kTau, kLib, 12},
}};

bool PlanetsApart(const SignPosition& mars, const SignPosition& other) {
    // A missing sign on either side counts as apart.
    if (!mars.HasSign() || !other.HasSign()) return true;
    const int iM = mars.Sign, iX = other.Sign;
    // Signs that are neither equal nor adjacent count as apart without measuring degrees.
    if (iX != iM && !Adjacent(iM, iX)) return true;
    // For Mars in sign 3 at 2 degrees and the other in sign 3 at 25, 30 - 25 + 2 = 7, which is at
    // most 10, so they count as apart.
    const int a = iM <= iX ? 30 - other.Degrees + mars.Degrees : 30 - mars.Degrees + other.Degrees;
    return a <= 10;
}

std::string_view DoshaPercentage(int house) {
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

DoshaFacts DoshaFactsOf(const std::array<SignPosition, kBodyCount>& positions, const SignPosition& reference,
                       DoshaReference kind) {
    const SignPosition& mars = positions[kMars];
    DoshaFacts f;
    f.Reference = kind;
    // Houses count inclusively from the reference sign: a reference in Aries (0) with Mars in
    // Cancer (3) gives house 4, and the same sign gives 1. Without both signs, House keeps its
    // default.
    if (reference.HasSign() && mars.HasSign()) f.House = ((mars.Sign - reference.Sign + 12) % 12) + 1;
    f.DoshaHouse = IsDoshaHouse(f.House);

    if (f.DoshaHouse) {
        // The first matching row wins. A negative SignExceptionRow means no row matched.
        for (size_t row = 0; row < kSignExceptions.size(); ++row) {
            const SignException& e = kSignExceptions[row];
            const bool sign = mars.Sign == e.FirstSign || mars.Sign == e.SecondSign;
            if (sign && (e.House == 0 || e.House == f.House)) {
                f.SignExceptionRow = static_cast<int>(row);
                break;
            }
        }
        for (size_t i = 0; i < kAssociationPlanets.size(); ++i)
            f.Apart[i] = PlanetsApart(mars, positions[kAssociationPlanets[i]]);
        // Manglik holds only when no exception row matched and no association planet is apart from
        // Mars.
        f.Manglik = f.SignExceptionRow < 0;
        for (bool apart : f.Apart) f.Manglik = f.Manglik && !apart;
    }
    // The percentage is set only for a Manglik result; house 7 gives "25%".
    if (f.Manglik) f.Percentage = DoshaPercentage(f.House);
    return f;
}

void WriteDoshaLines(const DoshaFacts& f, std::span<std::string, 3> lines) {
    TextBuffer<> text;
    text.Text("Position of Mars from ");
    text.Text(ReferenceName(f.Reference));
    text.Text(" is ");
    text.Number(f.House);
    text.CopyTo(lines[0]);
    if (f.Manglik) {
        TextBuffer<> percentage;
        percentage.Text("Percentage of Mangala dosha is  ");
        percentage.Text(f.Percentage);
        percentage.CopyTo(lines[1]);
        lines[2].assign("The person is Manglik");
    } else if (f.DoshaHouse) {
        lines[1].assign("Your Mangal Dosha has been cancelled due to other placements in your chart. ");
        lines[2].assign("The person is Non Manglik");
    } else {
        lines[1].assign(" ");
        lines[2].assign("The person is Not Manglik");
    }
}

DoshaEvaluation EvaluateManglik(const std::array<SignPosition, kBodyCount>& positions, const SignPosition& reference,
                                DoshaReference kind) {
    DoshaEvaluation result;
    result.Facts = DoshaFactsOf(positions, reference, kind);
    // The lines are written from the facts just stored, so both always describe the same
    // evaluation.
    WriteDoshaLines(result.Facts, result.Lines);
    return result;
}

}  // namespace marsline
