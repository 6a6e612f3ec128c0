/*
 * Puts a Reading's stored dosha facts into English. DoshaReason explains, for one reference point,
 * why Mars gives Mangal Dosha or why the dosha is cancelled. MatchPartners compares two readings.
 * A person counts as Manglik only from the Lagna or Moon facts, so the Venus facts are explained
 * but never affect a match. The helpers choose the reference slot, the planet wording, the list
 * joining and the sign-exception phrase.
 */
#include "report/dosha_text.h"

#include <vector>

namespace marsline {

namespace {

int ReferenceSlot(DoshaReference reference) {
    switch (reference) {
        case DoshaReference::Lagna: return kAscendant;
        case DoshaReference::Moon: return kMoon;
        case DoshaReference::Venus: return kVenus;
    }
    // An enum value outside the three cases falls back to the ascendant slot.
    return kAscendant;
}

std::string_view PlanetWords(int slot) {
    // These four get wording of their own, such as "the Sun" with its article. Every other slot
    // uses the table name.
    switch (slot) {
        case kJupiter: return "Jupiter";
        case kMercury: return "Mercury";
        case kSun: return "the Sun";
        case kSaturn: return "Saturn";
        default: return kEnglishBodyNames[slot];
    }
}

// "A", "A and B", "A, B and C".
std::string JoinedList(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // For {"A","B","C"}, i=1 adds ", " and i=2, the last item, adds " and ", which gives "A, B
        // and C".
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// The signs wrap at 12, so sign 11 and sign 0 count as neighbours, since (11+1)%12 is 0.
bool SameOrNextSign(int a, int b) { return a == b || (a + 1) % 12 == b || (b + 1) % 12 == a; }

// Where an apart planet stands: its degree too when it is near Mars by sign, as
// then the distance in degrees decided.
std::string PlaceOf(const SignPosition& planet, const SignPosition& mars) {
    if (!planet.HasSign()) return "no sign";
    std::string sign(EnglishSignName(planet.Sign));
    if (mars.HasSign() && SameOrNextSign(planet.Sign, mars.Sign))
        return std::to_string(planet.Degrees) + "\xC2\xB0 " + sign;
    return sign;
}

std::string ExceptionWords(int row) {
    const SignException& e = kSignExceptions[static_cast<size_t>(row)];
    // The lower-numbered sign is named first, whichever order the table row stores the two signs
    // in.
    const int first = e.FirstSign < e.SecondSign ? e.FirstSign : e.SecondSign;
    const int second = e.FirstSign < e.SecondSign ? e.SecondSign : e.FirstSign;
    std::string text = "Mars in " + std::string(EnglishSignName(first)) + " or " + std::string(EnglishSignName(second));
    // A House of 0 names no house.
    if (e.House != 0) text += " in the " + Ordinal(e.House) + " house";
    return text + " does not give it";
}

}  // namespace

std::string Ordinal(int n) {
    // The teens take "th" whatever their last digit. So 11 gives "11th", 21 gives "21st" and 112
    // gives "112th".
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1) suffix = "st";
        else if (n % 10 == 2) suffix = "nd";
        else if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string_view ReferenceWords(DoshaReference reference) {
    switch (reference) {
        case DoshaReference::Lagna: return "the Lagna";
        case DoshaReference::Moon: return "the Moon";
        case DoshaReference::Venus: return "Venus";
    }
    return {};
}

std::string DoshaReason(const Reading& r, DoshaReference reference) {
    const DoshaFacts& f = r.Dosha[static_cast<size_t>(reference)];
    const SignPosition& mars = r.Position[kMars];
    const SignPosition& from = r.Position[ReferenceSlot(reference)];
    const std::string words(ReferenceWords(reference));
    // A House of 0 marks facts that could not be worked out, and nothing else is said.
    if (f.House == 0) return "The place of Mars from " + words + " could not be worked out.";

    std::string text = "Mars is in " + std::string(EnglishSignName(mars.Sign)) + ", the " + Ordinal(f.House) +
                       " house from " + words + " (" + std::string(EnglishSignName(from.Sign)) + ").";
    if (!f.DoshaHouse) {
        return text + " That is not a house of Mangal Dosha, which are the 1st, 2nd, 4th, 7th, 8th and 12th.";
    }
    std::vector<std::string> apart;
    // f.Apart runs parallel to kAssociationPlanets by index.
    for (size_t i = 0; i < kAssociationPlanets.size(); ++i) {
        if (!f.Apart[i]) continue;
        const int slot = kAssociationPlanets[i];
        apart.push_back(std::string(PlanetWords(slot)) + " (" + PlaceOf(r.Position[slot], mars) + ")");
    }
    if (f.Manglik) {
        return text + " It is a house of Mangal Dosha, and nothing cancels it: no sign exception applies and none of "
                      "Jupiter, Mercury, the Sun and Saturn counts as apart from Mars. The dosha stands at " +
               std::string(f.Percentage) + ".";
    }
    std::vector<std::string> reasons;
    // The reasons are joined with "; ". With an exception and one apart planet, the result reads
    // "...cancelled: Mars in A or B does not give it; Saturn (C) counts as apart from Mars."
    if (f.SignExceptionRow >= 0) reasons.push_back(ExceptionWords(f.SignExceptionRow));
    if (!apart.empty()) reasons.push_back(JoinedList(apart) + (apart.size() == 1 ? " counts" : " count") + " as apart from Mars");
    std::string joined;
    for (size_t i = 0; i < reasons.size(); ++i) joined += (i > 0 ? "; " : "") + reasons[i];
    return text + " The dosha is cancelled: " + joined + ".";
}

// The Venus facts are left out, so they never decide whether someone is Manglik.
bool CountsAsManglik(const Reading& r) {
    return r.Dosha[static_cast<size_t>(DoshaReference::Lagna)].Manglik ||
           r.Dosha[static_cast<size_t>(DoshaReference::Moon)].Manglik;
}

MatchResult MatchPartners(const std::string& firstName, const Reading& first, const std::string& secondName,
                          const Reading& second) {
    MatchResult m;
    m.FirstManglik = CountsAsManglik(first);
    m.SecondManglik = CountsAsManglik(second);
    // The pair is compatible when both are Manglik or neither is.
    m.Compatible = m.FirstManglik == m.SecondManglik;
    // Two people of one name are told apart by their place in the match.
    const bool sameName = firstName == secondName;
    // With the same name X for both people, the text says "X (first)" and "X (second)".
    const std::string a = sameName ? firstName + " (first)" : firstName;
    const std::string b = sameName ? secondName + " (second)" : secondName;
    if (m.FirstManglik && m.SecondManglik) {
        m.Verdict = "Both " + a + " and " + b +
                    " are Manglik: the doshas balance each other, so they are compatible with respect to Mangal Dosha.";
    } else if (!m.FirstManglik && !m.SecondManglik) {
        m.Verdict = "Neither " + a + " nor " + b + " is Manglik, so they are compatible with respect to Mangal Dosha.";
    } else {
        m.Verdict = "Only " + (m.FirstManglik ? a : b) + " is Manglik, so " + a + " and " + b +
                    " are not compatible with respect to Mangal Dosha. Please consult an astrologer before deciding.";
    }
    return m;
}

}  // namespace marsline
