/*
 * Holds the fixed wording of the report and result window: row captions, notes and the
 * effects-and-remedies text. It also formats a BirthData into eight personal-detail lines. The
 * effects text is built once as runs, each marked bold or not, with CR LF line ends, and is
 * returned by reference to one shared vector.
 */
#include "report/report_text.h"

#include "base/text_buffer.h"

namespace marsline {

const std::string_view kHomePageInvitation =
    "Visit our web site for detailed advice and a personal consultation on Mangal Dosha.";

const std::string_view kConsultationNote =
    "P.S. Please consult an astrologer for further detailed consultations for solving of Mangal Dosha.";

// There is one caption per planet slot from Sun to Saturn; ComposeReport names later slots in
// English.
const std::array<std::string_view, 7> kPlanetRowCaptions = {
    "Surya / Sun", "Chandra / Moon", "Budha / Mercury", "Shukra / Venus",
    "Mangala / Mars", "Guru / Jupiter", "Shani / Saturn"};

const std::array<std::string_view, 6> kVedicRowCaptions = {"Ayanamsa",  "Lagna / Asc", "Rashi/Moon Sign",
                                                           "Nakshatra", "Pada",        "Lord"};

const std::string_view kEffectsIntroduction =
    "Manglik dosh or Mangal Dosha is probably one of the most talked about topic in Vedic Astrology in recent "
    "times. Before a marriage is fixed, the horoscopes of the two partners should be matched, and a test for "
    "Mangal Dosha is one of the first things to look at. A person is said to be manglik when Mars is placed in "
    "the 1st, 4th, 7th, 8th or 12th house of the birth chart. Other factors in the chart, such as the sign Mars "
    "occupies and its closeness to other planets, can strengthen or weaken the effect. If Mars afflicts your "
    "chart and nothing cancels it, so be prepared for the ill-effects of mangal dosha:";

namespace {

// "Latitude: 28 Degree 39 Minute"
std::string DegreesLine(std::string_view caption, int degrees, int minutes) {
    // Numbers are written unpadded: 28 and 9 give "28 Degree 9 Minute".
    TextBuffer<64> text;
    text.Text(caption);
    text.Number(degrees);
    text.Text(" Degree ");
    text.Number(minutes);
    text.Text(" Minute");
    return text.Str();
}

}  // namespace

std::array<std::string, 8> FillPersonalDetails(const BirthData& b) {
    TextBuffer<64> date;
    date.Text("Date of Birth: ");
    // A month outside 1..12 leaves the name out, but the line still gets its space, day and year.
    if (b.Month >= 1 && b.Month <= 12) date.Text(kMonthNames[b.Month - 1]);
    date.Char(' ');
    date.Number(b.Day);
    date.Text(", ");
    date.Number(b.Year);
    TextBuffer<64> time;
    time.Text("Time of Birth: ");
    // Hour and minute are unpadded: 18 and 5 give "Time of Birth: 18 HH 5 MM ", with a trailing
    // space.
    time.Number(b.Hour);
    time.Text(" HH ");
    time.Number(b.Minute);
    time.Text(" MM ");
    // Every line reads "caption: value", which ComposeReport splits at the first ": ". The order
    // is the one the header lists.
    return {"Name: " + b.Name,
            "City: " + b.City,
            "State: " + b.State,
            "Country: " + b.Country,
            date.Str(),
            time.Str(),
            DegreesLine("Latitude: ", b.LatitudeDegrees, b.LatitudeMinutes),
            DegreesLine("Longitude: ", b.LongitudeDegrees, b.LongitudeMinutes)};
}

const std::vector<TextRun>& EffectsAndRemediesRuns() {
    // The function-local static is built on the first call only; every later call returns the same
    // vector.
    static const std::vector<TextRun> runs = [] {
        const std::string nl = "\r\n";
        std::vector<TextRun> v;
        // Heading runs have Bold set and end in blank lines, so the body run after them starts on
        // a fresh line.
        v.push_back({"Remedies for Manglik" + nl + nl +
                         "Here are some ways to avoid or escape the ill-effects of being a manglik." + nl + nl,
                     true});
        v.push_back({"1) Chant Hanuman Chalisa regularly. " + nl + "3) Refrain from eating on Tuesdays." + nl +
                         "4) Chant the Gayatri Mantra for 108 times everyday." + nl +
                         "5) Recite Sunderkand from Tulsi Ramcharitmanas for 40 days. Start from a Tuesday." + nl +
                         "6) Donate red-colored cloth to those who work in mines or donate it to ironsmiths." + nl +
                         "7) Perform Hanuman Sadhna at home by a learned Vedic Astrologer." + nl +
                         "8) Give out sindoor, sweets and a lighted ghee lamp to people around temples." + nl + nl +
                         nl,
                     false});
        v.push_back({"Effects of being A Manglik" + nl + nl, true});
        // The shared introduction opens the effects body, ahead of the numbered effects.
        v.push_back({std::string(kEffectsIntroduction) + nl + nl + "1) Extreme delay in marriage procedures." + nl +
                         "2) Troubled married life" + nl + "3) Incompatibility between partners." + nl +
                         "4) Divorce." + nl + "5) Death of the spouse." + nl + "6) Complications in Childbirth." +
                         nl + nl + nl,
                     false});
        v.push_back({"Other than the marriage related problems, there could be problems arising in various areas "
                     "of your life such as" + nl + nl,
                     true});
        v.push_back({"1) Problems in the professional life such as a late start of the career" + nl +
                         "2) Irregularity in education" + nl + "3) Financial crisis" + nl +
                         "4) Anxiety and stress" + nl + "5) Sexual dissatisfaction" + nl +
                         "6) Persisting clash with the family" + nl,
                     false});
        return v;
    }();
    return runs;
}

}  // namespace marsline
