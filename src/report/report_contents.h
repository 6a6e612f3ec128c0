#pragma once
// What the printed report says and in which order; how it looks is the drawing's business.

#include <string>
#include <vector>

#include "astro/instant.h"
#include "model/birth_data.h"
#include "model/reading.h"
#include "report/report_text.h"
#include "vedic/divisions.h"

namespace marsline {

// "14 August 1947 18:30": day, month name, year, 24-hour clock.
std::string LongDateTimeText(const CivilDateTime& t);

// "Page 1 of 2".
std::string PageNumberText(int page, int pages);

struct ReportRow {
    std::string Caption;
    std::string Value;
    std::string Note;  // a third column where the table has one
};

// One reference point's verdict: its lines as the window shows them (the empty one left out), then why.
struct ReportVerdict {
    std::string Heading;
    std::vector<std::string> Lines;
    std::string Reason;
};

struct ReportContents {
    std::string Kicker;  // the line above the title
    std::string Title;   // the person's name
    std::string Subtitle;  // when and where, in one line
    std::string DetailsHeading;
    std::vector<ReportRow> Details;  // personal details, then the time zone and universal time
    std::string PositionsHeading;
    ReportRow PositionColumns;         // the column titles
    std::vector<ReportRow> Positions;  // every body, "(R)" after a retrograde planet; its sign
    std::string VedicHeading;
    std::vector<ReportRow> Vedic;
    std::string ChartHeading;  // names the division shown; the style is the drawing's
    std::string ChartLegend;
    std::string DoshaHeading;
    std::string Summary;  // Manglik or not, in one sentence
    std::vector<ReportVerdict> Verdicts;  // the Lagna, then the Moon
    ReportVerdict Venus;                  // the reference some traditions add
    std::string VenusNote;
    std::string Consultation;
    std::string EffectsHeading;
    std::vector<TextRun> Effects;  // lines end in CR LF, as the window's text
    std::string Footer;            // the program and its version
};

ReportContents ComposeReport(const BirthData& birth, const Reading& reading, Division division);

}  // namespace marsline
