/*
 * Builds the plain-text reports for one person's reading and for a two-person Mangal Dosha match.
 * Each report streams its sections into a string stream, with Padded lining captions up in a
 * 24-column field and Wrapped filling the dosha reasons to the page width. Both reports read
 * ManglikLines by index, with the Lagna lines at 0–2 and the Moon lines at 3–5.
 */
#include "cli/cli_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "model/time_zones.h"
#include "report/dosha_text.h"
#include "report/reading_text.h"
#include "report/report_text.h"

namespace marsline {

namespace {
// Only pads and never truncates, so a caption of 24 characters or more runs straight into the
// value after it.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
}  // namespace

std::string Wrapped(const std::string& text, const std::string& indent, size_t width) {
    std::string out, line;
    size_t lineChars = 0;  // characters, not bytes: the degree sign is two bytes
    const auto chars = [](const std::string& word) {
        size_t n = 0;
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "12°" is four
        // bytes but counts as three.
        for (char c : word) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    for (size_t at = 0; at < text.size();) {
        // When no space remains, find returns npos and min clamps it, so the last word runs to the
        // end. Two spaces in a row give an empty word, which keeps the extra space.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        // A word that would pass the width starts a new line. With indent 4, a 70-character line
        // and a 6-character word, 4+70+1+6=81>80, so the line breaks. An empty line never breaks,
        // so a word longer than the width sits alone on an overlong line. Note that the indent is
        // measured in bytes.
        if (!line.empty() && indent.size() + lineChars + 1 + chars(word) > width) {
            out += indent + line + '\n';
            line.clear();
            lineChars = 0;
        }
        if (!line.empty()) {
            line += ' ';
            ++lineChars;
        }
        line += word;
        lineChars += chars(word);
        // Skips the space. After the last word, at ends up past the text size, which ends the
        // loop.
        at = end + 1;
    }
    // Empty text gives an empty string, not a blank indented line.
    if (!line.empty()) out += indent + line + '\n';
    return out;
}

std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source, Division shown) {
    std::ostringstream out;
    out << kProductCaption << "\n\nPersonal Details\n";
    for (const std::string& line : FillPersonalDetails(b)) out << "  " << line << '\n';
    out << "  Time zone: " << TimeZoneTable[b.ZoneRow].ZoneText << (b.IsDaylightSaving ? ", daylight saving" : "")
        << " (UTC" << UtcOffsetText(r.Birth) << ")";
    if (!source.TimeZone.empty()) out << ", from the atlas: " << source.TimeZone;
    out << "\n  Universal time: " << UniversalTimeText(r.Birth) << "\n\nVedic Planetary Position\n";
    for (int i = 0; i < kBodyCount; ++i) {
        // The first seven rows use the planet captions and the rows after them use the English
        // body names.
        const std::string caption(i < 7 ? kPlanetRowCaptions[i] : kEnglishBodyNames[i]);
        std::string position = r.PlanetPosText[i];
        if (r.IsRetrogradeSlot(i)) position += "  (R)";
        out << "  " << Padded(caption, 24) << position << '\n';
    }
    // These pointers must stay in the same order as kVedicRowCaptions, because the loop below
    // pairs them by index.
    const std::array<const std::string*, 6> vedic = {&r.AyanamsaText,      &r.AscendantText, &r.MoonRashiName,
                                                     &r.MoonNakshatraName, &r.NakshatraPada, &r.NakshatraLord};
    out << "\nOther Vedic Details\n";
    for (int i = 0; i < 6; ++i) out << "  " << Padded(std::string(kVedicRowCaptions[i]), 24) << *vedic[i] << '\n';
    if (shown == Division::D1) {
        out << "\nRasi Chart\n";
    } else {
        out << '\n' << DivisionName(shown) << " Chart (" << DivisionCode(shown) << ")\n";
    }
    // Only the chart grid follows the division that was asked for. The dosha sections below always
    // come from the reading's birth-chart lines.
    out << ChartGrid(r, DivisionCells(r, shown));
    out << "\nMangal Dosha Interpretation";
    if (shown != Division::D1) out << " (from the birth chart)";
    out << "\n  Ascendant (Lagna)\n";
    for (int i = 0; i < 3; ++i) out << "    " << r.ManglikLines[i] << '\n';
    out << Wrapped(DoshaReason(r, DoshaReference::Lagna), "    ");
    out << "  Moon Sign (Rashi)\n";
    for (int i = 3; i < 6; ++i) out << "    " << r.ManglikLines[i] << '\n';
    out << Wrapped(DoshaReason(r, DoshaReference::Moon), "    ");
    out << "  Venus (Shukra), the additional reference some traditions use\n";
    for (const std::string& line : r.VenusManglikLines) out << "    " << line << '\n';
    out << Wrapped(DoshaReason(r, DoshaReference::Venus), "    ");
    return out.str();
}

std::string MatchReport(const BirthData& firstBirth, const Reading& first, const EntrySource& firstSource,
                        const BirthData& secondBirth, const Reading& second, const EntrySource& secondSource,
                        const MatchResult& match) {
    std::ostringstream out;
    out << kProductCaption << "\n\nMangal Dosha Match\n" << Wrapped(match.Verdict, "  ");
    // The references bind to the arguments, so both people go through one loop without being
    // copied.
    const struct {
        const char* title;
        const BirthData& b;
        const Reading& r;
        const EntrySource& source;
        bool manglik;
    } people[] = {{"First person", firstBirth, first, firstSource, match.FirstManglik},
                  {"Second person", secondBirth, second, secondSource, match.SecondManglik}};
    for (const auto& p : people) {
        out << '\n' << p.title << ": " << p.b.Name;
        // Shows the file name only for entries that were read from a file.
        if (!p.source.File.empty()) out << " (" << p.source.File << ")";
        out << "\n  Lagna: " << p.r.AscendantText << " (" << EnglishSignName(p.r.LagnaSign) << "), Moon sign: "
            << p.r.MoonRashiName << " (" << EnglishSignName(p.r.MoonSign) << ")\n";
        out << "  Counts as Manglik: " << (p.manglik ? "yes" : "no") << "\n  From the Lagna\n";
        for (int i = 0; i < 3; ++i) out << "    " << p.r.ManglikLines[i] << '\n';
        out << Wrapped(DoshaReason(p.r, DoshaReference::Lagna), "    ");
        out << "  From the Moon\n";
        for (int i = 3; i < 6; ++i) out << "    " << p.r.ManglikLines[i] << '\n';
        out << Wrapped(DoshaReason(p.r, DoshaReference::Moon), "    ");
    }
    return out.str();
}

}  // namespace marsline
