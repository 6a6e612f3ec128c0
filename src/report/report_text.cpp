#include "report/report_text.h"

#include <charconv>
#include <initializer_list>

namespace marsline {

const std::string_view kHomePageInvitation =
    "Visit our web site for detailed advice and a personal consultation on Mangal Dosha.";

const std::string_view kConsultationNote =
    "P.S. Please consult an astrologer for further detailed consultations for solving of Mangal Dosha.";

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

// A number as text without an allocation of its own.
struct NumberText {
    explicit NumberText(int value) : size(static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text)) {}
    operator std::string_view() const { return {text, size}; }
    char text[12];
    size_t size;
};

// One allocation per line: the parts are measured first.
std::string Joined(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace

std::array<std::string, 8> FillPersonalDetails(const BirthData& b) {
    const std::string_view month = b.Month >= 1 && b.Month <= 12 ? kMonthNames[b.Month - 1] : std::string_view();
    return {Joined({"Name: ", b.Name}),
            Joined({"City: ", b.City}),
            Joined({"State: ", b.State}),
            Joined({"Country: ", b.Country}),
            Joined({"Date of Birth: ", month, " ", NumberText(b.Day), ", ", NumberText(b.Year)}),
            Joined({"Time of Birth: ", NumberText(b.Hour), " HH ", NumberText(b.Minute), " MM "}),
            Joined({"Latitude: ", NumberText(b.LatitudeDegrees), " Degree ", NumberText(b.LatitudeMinutes), " Minute"}),
            Joined({"Longitude: ", NumberText(b.LongitudeDegrees), " Degree ", NumberText(b.LongitudeMinutes),
                    " Minute"})};
}

const std::vector<TextRun>& EffectsAndRemediesRuns() {
    static const std::vector<TextRun> runs = [] {
        const std::string nl = "\r\n";
        std::vector<TextRun> v;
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
