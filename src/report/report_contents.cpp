/*
 * Assembles the printed report's contents from the birth data and a computed Reading, returning
 * them by value and drawing nothing. It fills the title and subtitle, detail rows split from the
 * personal-detail lines, the planet and Vedic rows, and the chart heading for the chosen division.
 * It then adds the Mangal Dosha summary and verdicts, which reuse the lines the reading already
 * holds for each reference, with a reason from DoshaReason.
 */
#include "report/report_contents.h"

#include "base/text.h"
#include "base/text_buffer.h"
#include "model/time_zones.h"
#include "report/dosha_text.h"
#include "report/reading_text.h"

namespace marsline {

namespace {

// The zone list writes "Indian Time,IST,+5.3" and "Azores Time, AT, -2.0"; the report one way.
std::string ZoneWords(std::string_view zoneText) {
    // Each comma-separated field is trimmed and rejoined with ", ", so "Azores Time,AT,-2.0" and
    // "Azores Time, AT, -2.0" both give "Azores Time, AT, -2.0".
    std::string words;
    size_t start = 0;
    // The <= lets the last field be read even when it is empty after a trailing comma; the break
    // after it ends the loop.
    while (start <= zoneText.size()) {
        const size_t comma = zoneText.find(',', start);
        const size_t end = comma == std::string_view::npos ? zoneText.size() : comma;
        if (!words.empty()) words += ", ";
        words += Trim(zoneText.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return words;
}

ReportVerdict VerdictOf(const Reading& r, DoshaReference reference, std::string heading, size_t firstLine,
                        const std::string* lines) {
    ReportVerdict v;
    v.Heading = std::move(heading);
    // A verdict without a dosha house has no middle line.
    for (size_t i = firstLine; i < firstLine + 3; ++i) {
        if (std::string line = Trim(lines[i]); !line.empty()) v.Lines.push_back(std::move(line));
    }
    v.Reason = DoshaReason(r, reference);
    return v;
}

}  // namespace

std::string LongDateTimeText(const CivilDateTime& t) {
    TextBuffer<64> text;
    text.Number(t.Day);
    text.Char(' ');
    // A month outside 1..12 prints "?" instead of indexing the month names.
    text.Text(t.Month >= 1 && t.Month <= 12 ? kMonthNames[t.Month - 1] : "?");
    text.Char(' ');
    text.Number(t.Year);
    text.Char(' ');
    text.ZeroPadded(t.Hour, 2);
    text.Char(':');
    text.ZeroPadded(t.Minute, 2);
    return text.Str();
}

std::string PageNumberText(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

ReportContents ComposeReport(const BirthData& birth, const Reading& r, Division division) {
    ReportContents c;
    c.Kicker = "Vedic Birth Chart and Mangal Dosha Reading";
    c.Title = birth.Name;
    c.Subtitle = "Born " + LongDateTimeText(r.Birth.Local) +
                 " local time";
    std::string place;
    // City, state and country are trimmed and joined with ", ", skipping empty ones, so a country
    // alone gives just that country.
    for (const std::string* part : {&birth.City, &birth.State, &birth.Country}) {
        const std::string words = Trim(*part);
        if (words.empty()) continue;
        place += (place.empty() ? "" : ", ") + words;
    }
    if (!place.empty()) c.Subtitle += ", " + place;

    c.DetailsHeading = "Birth details";
    for (const std::string& line : FillPersonalDetails(birth)) {
        // Each line is split at its first ": ", which FillPersonalDetails writes into all eight
        // lines. The colon stays in the caption: "City: Pune" gives "City:" and "Pune".
        const size_t colon = line.find(": ");
        c.Details.push_back({line.substr(0, colon + 1), Trim(std::string_view(line).substr(colon + 2)), {}});
    }
    // The zone row is range-checked before indexing the table; an invalid row leaves out the time
    // zone line.
    if (birth.ZoneRow >= 0 && birth.ZoneRow < kTimeZoneRows) {
        c.Details.push_back({"Time zone:", ZoneWords(TimeZoneTable[static_cast<size_t>(birth.ZoneRow)].ZoneText), {}});
    }
    c.Details.push_back({"Daylight saving:", birth.IsDaylightSaving ? "in force (one hour)" : "not in force", {}});
    c.Details.push_back({"UTC offset:", UtcOffsetText(r.Birth), {}});
    c.Details.push_back({"Universal time:", LongDateTimeText(r.Birth.UniversalCivil), {}});

    c.PositionsHeading = "Planetary positions";
    c.PositionColumns = ReportRow{"Planet", "Position", "Sign"};
    for (int slot = 0; slot < kBodyCount; ++slot) {
        // Slots beyond the seven captioned planets fall back to their English body names.
        std::string caption = slot < static_cast<int>(kPlanetRowCaptions.size())
                                  ? std::string(kPlanetRowCaptions[static_cast<size_t>(slot)])
                                  : std::string(kEnglishBodyNames[static_cast<size_t>(slot)]);
        std::string value = r.PlanetPosText[static_cast<size_t>(slot)];
        if (r.IsRetrogradeSlot(slot)) value += " (R)";
        const SignPosition& p = r.Position[static_cast<size_t>(slot)];
        // The sign column stays empty when the position has no sign or the position text is empty.
        std::string sign = p.HasSign() && !value.empty()
                               ? std::string(SanskritSignName(p.Sign)) + " / " + std::string(EnglishSignName(p.Sign))
                               : std::string();
        c.Positions.push_back({std::move(caption), std::move(value), std::move(sign)});
    }

    c.VedicHeading = "Other Vedic details";
    // The six values follow the order of kVedicRowCaptions, which also has six entries.
    const std::string values[] = {r.AyanamsaText,      r.AscendantText,  r.MoonRashiName,
                                  r.MoonNakshatraName, r.NakshatraPada, r.NakshatraLord};
    for (size_t i = 0; i < kVedicRowCaptions.size(); ++i) c.Vedic.push_back({std::string(kVedicRowCaptions[i]), values[i], {}});

    const std::string divisionName(DivisionName(division)), code(DivisionCode(division));
    // D1 gives "Birth chart: Rasi (D1)"; D9 gives "Navamsa chart (D9)".
    c.ChartHeading = division == Division::D1 ? "Birth chart: " + divisionName + " (" + code + ")"
                                              : divisionName + " chart (" + code + ")";

    c.ChartLegend = "Asc marks the ascendant (Lagna); (R) a retrograde planet.";

    c.DoshaHeading = "Mangal Dosha";
    // The summary follows CountsAsManglik, which looks only at the Lagna and Moon verdicts. Venus
    // never changes it.
    c.Summary = CountsAsManglik(r)
                    ? birth.Name + " is Manglik: Mangal Dosha stands from the Lagna or from the Moon."
                    : birth.Name + " is not Manglik: from the Lagna and from the Moon, Mangal Dosha is absent or "
                                   "cancelled.";
    // The Lagna verdict takes ManglikLines from 0 and the Moon from 3. Venus reads its own array
    // from 0.
    c.Verdicts.push_back(VerdictOf(r, DoshaReference::Lagna, "From the Ascendant (Lagna)", 0, r.ManglikLines.data()));
    c.Verdicts.push_back(VerdictOf(r, DoshaReference::Moon, "From the Moon sign (Rashi)", 3, r.ManglikLines.data()));
    c.Venus = VerdictOf(r, DoshaReference::Venus, "From Venus (an additional reference)", 0,
                        r.VenusManglikLines.data());
    c.VenusNote = "Some traditions also count Mangal Dosha from Venus. It is given for reference and does not "
                  "change the verdicts above.";
    c.Consultation = std::string(kConsultationNote);

    c.EffectsHeading = "Effects and remedies";
    c.Effects = EffectsAndRemediesRuns();
    c.Footer = std::string(kProductCaption);
    return c;
}

}  // namespace marsline
