/*
 * Drives the command-line tool end to end, mostly through RunCli in this process and sometimes
 * through the built binary and the shell. The tests cover the JSON keys and values for sample
 * births, the text report, saving with --save and reopening the saved file, and --place lookups
 * through the atlas. They also cover --match, --division, --zones and the exit statuses. Statuses
 * follow one rule throughout: 0 when every reading prints, 1 for form validation failures, 2 for
 * usage and file errors, and the worst status of a run wins.
 */
#include "cli/cli_options.h"
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "entry/birth_data_file.h"
#include "io/safe_file.h"
#include "base/stored_text.h"

namespace marsline {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliRun;

// The real binary, as a user runs it.
std::string Binary(const std::string& args) {
    // Runs the built binary through the shell and returns only its standard output; standard error
    // is left to the test's own.
    const std::string command = std::string(MARSLINE_CLI_PATH) + " " + args;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// Absolute path of a sample birth file shipped with the sources.
std::string Sample(const char* name) { return std::string(MARSLINE_SAMPLES_DIR) + "/" + name; }

// Gives each test a fresh temporary folder named after it, removed again afterwards.
class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marsline-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path dir_;
};

// Each row pins one sample birth's Moon, ascendant, midheaven, ayanamsa and derived names, as the
// real binary prints them.
TEST(CliJson, WorkedBirthsEndToEnd) {
    struct Row {
        const char* file;
        const char* moon;
        const char* ascendant;
        const char* midheaven;
        const char* ayanamsa;
        const char* lagna;
        const char* nakshatra;
        const char* rashi;
        const char* universal;
    };
    const Row rows[] = {
        {"greenwich-2000.kvh", "19 Lib 27", "00 Ari 26", "15 Sag 45", "23\xC2\xB0 51' 14\"", "Mesha", "Swati",
         "Thula", "2000-01-01 12:00"},
        {"delhi-1947.kvh", "03 Can 59", "07 Tau 45", "21 Cap 27", "23\xC2\xB0 7' 21\"", "Vrishabha", "Pushya",
         "Kataka", "1947-08-14 18:30"},
        {"new-york-1976.kvh", "17 Vir 15", "11 Leo 42", "07 Tau 18", "23\xC2\xB0 31' 58\"", "Simha", "Hasta",
         "Kanya", "1976-07-04 14:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const auto j = nlohmann::json::parse(Binary("--json " + Sample(row.file)));
        // bodies index 1 is the Moon, 9 the ascendant and 10 the midheaven, out of 11 entries.
        EXPECT_EQ(j["bodies"][1]["position"], row.moon);
        EXPECT_EQ(j["bodies"][9]["position"], row.ascendant);
        EXPECT_EQ(j["bodies"][10]["position"], row.midheaven);
        EXPECT_EQ(j["ayanamsa"], row.ayanamsa);
        EXPECT_EQ(j["lagna"], row.lagna);
        EXPECT_EQ(j["nakshatra"], row.nakshatra);
        EXPECT_EQ(j["rashi"], row.rashi);
        EXPECT_EQ(j["universal_time"], row.universal);
        EXPECT_EQ(j["bodies"].size(), 11u);
        EXPECT_EQ(j["chart"].size(), 12u);
        EXPECT_EQ(j["details"].size(), 8u);
        EXPECT_EQ(j["lagna_result"].size(), 3u);
        // The JSON echoes the path exactly as it was given on the command line.
        EXPECT_EQ(j["file"], Sample(row.file));
    }
}

TEST(CliJson, KeysOfOneReading) {
    const CliRun run = Cli({"--json", Sample("delhi-1947.kvh")});
    ASSERT_EQ(run.status, 0);
    // ordered_json keeps the keys in the order printed, so the key order itself is checked.
    const auto j = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    const std::vector<std::string> expected = {"file", "name", "ayanamsa", "lagna", "rashi", "nakshatra", "pada",
                                               "lord", "bodies", "chart", "lagna_result", "moon_result", "details",
                                               "universal_time", "zone_row", "dst", "utc_offset", "venus_result",
                                               "dosha", "vargas"};
    EXPECT_EQ(keys, expected);
    // The facts behind the verdicts, Lagna, Moon, Venus: Mars in Gemini is 2nd from the Taurus Lagna,
    // cancelled by its sign and by Jupiter and the Sun.
    EXPECT_EQ(j["venus_result"][0], "Position of Mars from Shukra is 12");
    // One dosha entry each for the Lagna, the Moon and Venus, in that order.
    ASSERT_EQ(j["dosha"].size(), 3u);
    EXPECT_EQ(j["dosha"][0].dump(), R"({"reference":"Lagna","house":2,"dosha_house":true,"sign_exception":true,)"
                                    R"("apart":["Jupiter","Sun"],"manglik":false,"percentage":""})");
    EXPECT_EQ(j["dosha"][1]["reference"], "Moon");
    EXPECT_EQ(j["dosha"][2]["reference"], "Venus");
    // The divisional signs, Sun to Saturn, Rahu, Ketu, Ascendant: the Navamsa ascendant is Pisces,
    // the Moon in Leo, Mars in Sagittarius.
    const std::vector<std::string> vargas = {"D2", "D3", "D7", "D9", "D10", "D12"};
    std::vector<std::string> divisions;
    for (const auto& [key, value] : j["vargas"].items()) {
        divisions.push_back(key);
        // Each division lists 10 signs, indexed like the comment above: 1 the Moon, 4 Mars, 9 the
        // ascendant.
        EXPECT_EQ(value.size(), 10u);
    }
    EXPECT_EQ(divisions, vargas);
    EXPECT_EQ(j["vargas"]["D9"][9], "Pis");
    EXPECT_EQ(j["vargas"]["D9"][1], "Leo");  // the Moon
    EXPECT_EQ(j["vargas"]["D9"][4], "Sag");  // Mars
    EXPECT_EQ(j["bodies"][4]["body"], "Mars");
    EXPECT_EQ(j["bodies"][4]["name"], "Mangala");
    EXPECT_TRUE(j["bodies"][4]["longitude"].is_number());
    EXPECT_TRUE(j["bodies"][4]["retrograde"].is_boolean());
    // The chart's second cell holds the ascendant and Rahu together.
    EXPECT_EQ(j["chart"][1], (nlohmann::ordered_json{"Asc", "Rahu"}));
}

// Several files in JSON mode give one complete JSON document per line, one line per file.
TEST(CliJson, OneLinePerReading) {
    const CliRun run = Cli({"--json", Sample("delhi-1947.kvh"), Sample("greenwich-2000.kvh")});
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(nlohmann::json::accept(line));
        ++count;
    }
    EXPECT_EQ(count, 2);
}

TEST_F(CliFiles, SavedFileGivesTheSameReading) {
    const std::string path = (dir_ / "saved.kvh").string();
    const CliRun flags = Cli({"--json", "--name", "Ravi Kumar", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
                           "--lat", "28:39N", "--lon", "77:13E", "--city", "New Delhi", "--state", "Delhi",
                           "--country", "India", "--save", path});
    // Flags that describe the Delhi sample birth are saved through --save, and the reading is
    // printed at the same time.
    ASSERT_EQ(flags.status, 0) << flags.err;
    const CliRun file = Cli({"--json", path});
    ASSERT_EQ(file.status, 0) << file.err;
    auto fromFlags = nlohmann::json::parse(flags.out);
    auto fromFile = nlohmann::json::parse(file.out);
    // Only the reading from a file carries a "file" key, so it is removed before comparing.
    fromFile.erase("file");
    EXPECT_EQ(fromFlags, fromFile);

    // The saved bytes equal the shipped sample byte for byte, so --save writes the same file
    // format the samples use.
    EXPECT_EQ(ReadInputFile(path).Bytes, ReadInputFile(Sample("delhi-1947.kvh")).Bytes);
}

TEST_F(CliFiles, SixteenLinesStopAtTheCountry) {
    const std::string bytes = ReadInputFile(Sample("delhi-1947.kvh")).Bytes;
    // Cutting just after the second-to-last line break drops the last line, the country.
    const std::string path = Write("short.kvh", bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2));
    const CliRun run = Cli({path});
    EXPECT_EQ(run.status, 1);
    // Form messages are prefixed by the file's path, not by the tool's name, and no reading is
    // printed.
    EXPECT_EQ(run.err, path + ": Please Enter Your Country name\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(CliFiles, RandomBytesEndInAMessageOrAReading) {
    // A fixed seed makes the 200 rounds the same on every run.
    std::mt19937 random(1213);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 400, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        // Some rounds get a valid file with one line spoiled.
        if (round % 2 == 1) {
            // A valid birth at the edges of its ranges, including 29 February of the leap year
            // 1904, gives 17 lines, one of which is replaced by random bytes.
            auto lines = ReadBirthDataFileLines(WriteBirthDataFile(BirthData{"A", 2, 29, 1904, 24, 59, 34, -5, -30,
                                                                             179, 59, 90, 0, true, true, true,
                                                                             "C", "S", "K"}));
            lines[random() % 17] = bytes;
            bytes.clear();
            // Each line is re-encoded and ended with CR LF, as the file format stores it.
            for (const std::string& line : lines) bytes += EncodeStoredText(line) + "\r\n";
        }
        const std::string path = Write("random.kvh", bytes);
        const CliRun run = Cli({"--json", path});
        // Random input may give a reading or a message, but never a usage status or a crash.
        ASSERT_TRUE(run.status == 0 || run.status == 1) << run.err;
        if (run.status == 0) {
            EXPECT_TRUE(nlohmann::json::accept(run.out));
        } else {
            // A form message starts with the path followed by ": Please"; anything else must be
            // the not-a-birth-data-file message.
            const bool formMessage = run.err.rfind(path + ": Please", 0) == 0;
            EXPECT_TRUE(formMessage || run.err == "marsline-cli: " + path + " is not a birth-data file\n") << run.err;
        }
    }
}

TEST_F(CliFiles, WorstStatusWinsAndGoodReadingsStillPrint) {
    const std::string bad = Write("bad.kvh", "");
    const CliRun run = Cli({"--json", Sample("delhi-1947.kvh"), bad, (dir_ / "missing.kvh").string()});
    // The missing file's 2 outranks the empty file's 1, yet the good reading still prints.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Vrishabha"), std::string::npos);
    EXPECT_NE(run.err.find("bad.kvh is not a birth-data file"), std::string::npos);
    EXPECT_NE(run.err.find("cannot read"), std::string::npos);
}

TEST_F(CliFiles, SaveIntoAMissingFolderFails) {
    const CliRun run = Cli({"--save", (dir_ / "no" / "x.kvh").string(), Sample("delhi-1947.kvh")});
    EXPECT_EQ(run.status, 2);
    // A folder that does not exist cannot be written, and that is a status 2 failure.
    EXPECT_NE(run.err.find("cannot write"), std::string::npos);
}

TEST(CliUsage, BadArgumentsExitWithTwo) {
    // Each case is a usage error: no input, a date in the wrong form, an hour past 24, a row past
    // the list's last, a wrong direction letter, an unknown flag, birth flags mixed with a file,
    // and --save with two files.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--date", "1900-01-01", "--name", "A"},
        {"--date", "15/08/1947"},
        {"--time", "25:00"},
        {"--zone", "71"},
        {"--lat", "28:39X"},
        {"--lon", "77:13N"},
        {"--bogus"},
        {"--name", "A", Sample("delhi-1947.kvh")},
        {"--save", "a.kvh", Sample("delhi-1947.kvh"), Sample("greenwich-2000.kvh")},
    };
    for (const auto& args : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(CliFlags, MissingFieldsFailValidation) {
    // 2001 is not a leap year, so 29 February fails the form's date check.
    const CliRun run = Cli({"--name", "A", "--date", "2001-02-29", "--lat", "10:00N", "--lon", "10:00E", "--city", "C",
                         "--state", "S", "--country", "K"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "marsline-cli: Please Enter Correct Date Or Month!\n");
    // Only the first failing check is reported; with just a name, that is the latitude degree.
    EXPECT_EQ(Cli({"--name", "A"}).err, "marsline-cli: Please Enter Degree of Latitude\n");
}

TEST(CliText, ReportShowsTheWindowsContent) {
    const CliRun run = Cli({Sample("delhi-1947.kvh")});
    ASSERT_EQ(run.status, 0);
    // The text report carries the headings, chart cells and verdict lines of the windowed
    // program's output.
    for (const char* text : {"Personal Details", "Name: Ravi Kumar", "Vedic Planetary Position", "Surya / Sun",
                             "Other Vedic Details", "Vrishabha", "| 2 Tau          |", "| Asc            |",
                             "Position of Mars from Lagna is 2", "Position of Mars from Chandra is 12"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

TEST(CliPlace, SameReadingAsTheZoneTypedByHand) {
    // --place fills the coordinates, names and zone row that the second run types by hand.
    const CliRun atlas = Cli({"--json", "--place", "Delhi", "--name", "Ravi", "--date", "1947-08-15", "--time", "0:00"});
    ASSERT_EQ(atlas.status, 0) << atlas.err;
    const CliRun typed = Cli({"--json", "--name", "Ravi", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
                              "--lat", "28:39N", "--lon", "77:14E", "--city", "Delhi", "--state",
                              "National Capital Territory of Delhi", "--country", "India"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    auto fromAtlas = nlohmann::json::parse(atlas.out);
    // Only the atlas run adds the zone name, so it is checked and then removed before comparing.
    EXPECT_EQ(fromAtlas["time_zone"], "Asia/Kolkata");
    EXPECT_EQ(fromAtlas["zone_row"], 34);
    EXPECT_EQ(fromAtlas["dst"], false);
    EXPECT_EQ(fromAtlas["utc_offset"], "+05:30");
    fromAtlas.erase("time_zone");
    EXPECT_EQ(fromAtlas, nlohmann::json::parse(typed.out));
}

TEST(CliPlace, WarTimeAndAccents) {
    const CliRun delhi = Cli({"--json", "--place", "Delhi, India", "--name", "A", "--date", "1943-07-01", "--time",
                              "12:00"});
    ASSERT_EQ(delhi.status, 0) << delhi.err;
    const auto j = nlohmann::json::parse(delhi.out);
    // In 1943 Delhi kept row 34 with the daylight box set, giving +6:30 and 12:00 - 6:30 = 05:30
    // UT.
    EXPECT_EQ(j["zone_row"], 34);
    EXPECT_EQ(j["dst"], true);
    EXPECT_EQ(j["utc_offset"], "+06:30");
    EXPECT_EQ(j["universal_time"], "1943-07-01 05:30");

    const CliRun sao = Cli({"--json", "--place", "Sao Paulo, Brazil", "--name", "A", "--date", "1990-06-01"});
    ASSERT_EQ(sao.status, 0) << sao.err;
    // The city is stored as the plain letters the entry form accepts.
    EXPECT_EQ(nlohmann::json::parse(sao.out)["details"][1], "City: Sao Paulo");
}

TEST(CliPlace, WhatTheListCannotSayIsTold) {
    struct Row {
        std::vector<std::string> args;
        const char* says;
    };
    // Each row is a run the atlas cannot settle alone, with the text its error must contain: an
    // ambiguous name, an offset with no row, a skipped hour, a repeated hour listing each reading
    // with its --zone, or coordinates typed beside --place.
    const Row rows[] = {
        {{"--place", "London", "--name", "A"}, "London, Ontario, Canada"},
        {{"--place", "Kathmandu", "--name", "A", "--date", "1990-06-01"}, "no row for UTC+5:45"},
        {{"--place", "Chennai", "--name", "A", "--date", "1903-01-01", "--time", "12:00"}, "no row for UTC+5:21:10"},
        {{"--place", "New York", "--name", "A", "--date", "1976-04-25", "--time", "2:30"},
         "was skipped by a clock change"},
        {{"--place", "New York", "--name", "A", "--date", "1976-10-31", "--time", "1:30"},
         "-5:00 on 31 October 1976 at 1:30, universal time 31 October 1976 6:30: --zone 27\n"},
        {{"--place", "Delhi", "--lat", "1:00N"}, "leave out --lat"},
    };
    for (const Row& row : rows) {
        const CliRun run = Cli(row.args);
        EXPECT_EQ(run.status, 2) << row.says;
        EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
    }
    // With the zone given, the place still fills the coordinates.
    const CliRun chosen = Cli({"--json", "--place", "New York", "--name", "A", "--date", "1976-10-31", "--time",
                               "1:30", "--zone", "27"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(nlohmann::json::parse(chosen.out)["universal_time"], "1976-10-31 06:30");
}

TEST(CliZones, ListsEveryRow) {
    const CliRun run = Cli({"--zones"});
    EXPECT_EQ(run.status, 0);
    // One tab-separated line per row, 71 rows in all: number, name, abbreviation and offset.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 71);
    EXPECT_NE(run.out.find("34\tIndian Time, IST, +5.3\n"), std::string::npos);
}


// The usual birth flags of the Delhi birth; a test changes what matters to it.
std::vector<std::string> DelhiFlags() {
    // The flags describing the Delhi sample birth; tests replace single values as they need.
    return {"--name", "Ravi Kumar", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--lat", "28:39N",
            "--lon", "77:13E", "--city", "New Delhi", "--state", "Delhi", "--country", "India"};
}

// Copies args and appends more at the end.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Runs the real binary through the shell; answers its exit status.
int Shell(const std::string& command) {
    // std::system waits for the command; a run ended by a signal gives -1 rather than a status.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CliFiles, SaveRefusesWhatIsNoRegularFileAndKeepsPermissions) {
    const std::string fifo = (dir_ / "p").string();
    // A FIFO must be refused without being opened for writing, and it must stay a FIFO afterwards.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    CliRun run = Cli(With(DelhiFlags(), {"--save", fifo}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "marsline-cli: " + fifo + " is not a regular file\n");
    struct stat st {};
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A symlink is followed and stays a link.
    fs::create_directories(dir_ / "real");
    const std::string target = Write("real/data.kvh", "old");
    // Saving through a link writes the target's bytes and leaves the link itself in place.
    fs::create_symlink(target, dir_ / "link.kvh");
    run = Cli(With(DelhiFlags(), {"--save", (dir_ / "link.kvh").string()}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.kvh"));
    EXPECT_EQ(ReadInputFile(target).Bytes, ReadInputFile(Sample("delhi-1947.kvh")).Bytes);

    // A private file stays private; a read-only one needs --force.
    const std::string mine = Write("mine.kvh", "old");
    // Replacing a private file keeps its 0600 mode rather than widening it.
    chmod(mine.c_str(), 0600);
    EXPECT_EQ(Cli(With(DelhiFlags(), {"--save", mine})).status, 0);
    ASSERT_EQ(stat(mine.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const std::string locked = Write("locked.kvh", "old");
    // A read-only file is refused with status 2 and its bytes are untouched until --force is
    // given.
    chmod(locked.c_str(), 0444);
    run = Cli(With(DelhiFlags(), {"--save", locked}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "marsline-cli: " + locked + " is read-only (--force replaces it)\n");
    EXPECT_EQ(ReadInputFile(locked).Bytes, "old");
    EXPECT_EQ(Cli(With(DelhiFlags(), {"--save", locked, "--force"})).status, 0);
    EXPECT_EQ(ReadInputFile(locked).Bytes, ReadInputFile(Sample("delhi-1947.kvh")).Bytes);
}

TEST_F(CliFiles, WhatIsSavedReopens) {
    struct Row {
        const char* flag;
        const char* value;
        const char* error;  // nullptr: saved
    };
    // Each row sets one flag of the Delhi flags; error is the exact message, or nullptr when the
    // value saves and reopens to the same reading.
    const Row rows[] = {
        {"--name", " ", "marsline-cli: Please Enter Your Name\n"},
        {"--city", "   ", "marsline-cli: Please Enter Your City name\n"},
        {"--name", "Jos\xC3\xA9 M\xC3\xBCller",
         "marsline-cli: --name: Please enter only letters (the entry form takes \"Jose Muller\")\n"},
        {"--city", "S\xC3\xA3o Paulo", "marsline-cli: --city: Please enter only letters (the entry form takes \"Sao Paulo\")\n"},
        {"--name", "\xC3\xBF\xC3\xBF", "marsline-cli: --name: Please enter only letters (the entry form takes \"yy\")\n"},
        {"--state", "Zone 5", "marsline-cli: --state: Please enter only letters\n"},
        {"--name", "  Ravi  Kumar ", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.flag) + " '" + row.value + "'");
        const std::string path = (dir_ / "saved.kvh").string();
        fs::remove(path);
        std::vector<std::string> args = DelhiFlags();
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == row.flag) args[i + 1] = row.value;
        const CliRun saved = Cli(With(With(args, {"--json", "--save", path}), {}));
        if (row.error) {
            EXPECT_EQ(saved.status, 1);
            EXPECT_EQ(saved.err, row.error);
            // A refused entry must leave no file behind.
            EXPECT_FALSE(fs::exists(path));
            continue;
        }
        ASSERT_EQ(saved.status, 0) << saved.err;
        const CliRun reopened = Cli({"--json", path});
        ASSERT_EQ(reopened.status, 0) << reopened.err;
        auto a = nlohmann::json::parse(saved.out), b = nlohmann::json::parse(reopened.out);
        b.erase("file");
        EXPECT_EQ(a, b);
    }
}

TEST_F(CliFiles, OutsideInputIsReadWithoutBlockingOrGuessing) {
    const std::string fifo = (dir_ / "f").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO with no writer would block, so it must be refused before any read.
    CliRun run = Cli({fifo});  // no writer: refused at once
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "marsline-cli: " + fifo + " is not a regular file\n");

    // A device is refused before reading, since it could supply bytes forever.
    run = Cli({"/dev/zero"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "marsline-cli: /dev/zero is not a regular file\n");

    const std::string big = Write("big.kvh", "");
    // One byte over 1 MiB is refused with status 2, without parsing.
    fs::resize_file(big, (1 << 20) + 1);
    run = Cli({big});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "marsline-cli: " + big + " is larger than 1 MiB, not a birth-data file\n");

    const std::string text = Write("notes.kvh", "shopping list\nmilk, eggs\n");
    run = Cli({text});
    // A plain text file is read but fails as a birth-data file, status 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "marsline-cli: " + text + " is not a birth-data file\n");
}

TEST_F(CliFiles, OutputThatCannotBeWrittenIsAFailure) {
    const std::string cli = MARSLINE_CLI_PATH;
    const std::string sample = Sample("delhi-1947.kvh");
    // /dev/full fails every write, so output that cannot be written must end in status 2.
    EXPECT_EQ(Shell(cli + " --json " + sample + " " + sample + " > /dev/full 2>/dev/null"), 2);
    // >&- closes standard output before the binary starts.
    EXPECT_EQ(Shell(cli + " " + sample + " >&- 2>/dev/null"), 2);
    // A sink that accepts writes gives 0, so the two failures above come from the output itself.
    EXPECT_EQ(Shell(cli + " --json " + sample + " > /dev/null"), 0);
}

TEST(CliMatch, EveryKindOfMatch) {
    const std::string manglik = Sample("mumbai-1964.kvh"), clear = Sample("delhi-1947.kvh"),
                      other = Sample("new-york-1976.kvh");
    struct Row {
        std::string first, second;
        bool firstManglik, secondManglik, compatible;
    };
    // Each row says whether each file is Manglik and whether the pair is compatible: compatible
    // exactly when both or neither is.
    const Row rows[] = {{manglik, manglik, true, true, true},
                        {clear, other, false, false, true},
                        {manglik, clear, true, false, false},
                        {clear, manglik, false, true, false}};
    for (const Row& row : rows) {
        const CliRun run = Cli({"--json", "--match", row.first, row.second});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto j = nlohmann::ordered_json::parse(run.out);
        std::vector<std::string> keys;
        for (const auto& [key, value] : j.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"first", "second", "first_manglik", "second_manglik", "compatible",
                                                  "verdict"}));
        EXPECT_EQ(j["first"]["file"], row.first);
        EXPECT_EQ(j["second"]["file"], row.second);
        EXPECT_EQ(j["first_manglik"], row.firstManglik);
        EXPECT_EQ(j["second_manglik"], row.secondManglik);
        EXPECT_EQ(j["compatible"], row.compatible);
        const std::string text = Cli({"--match", row.first, row.second}).out;
        // The first 30 characters of the verdict must also appear in the plain report.
        EXPECT_NE(text.find(j["verdict"].get<std::string>().substr(0, 30)), std::string::npos);
    }
    const std::string verdict = nlohmann::json::parse(Cli({"--json", "--match", manglik, clear}).out)["verdict"];
    // The verdict names both people from their files and says who alone is Manglik.
    EXPECT_EQ(verdict, "Only Priya Sharma is Manglik, so Priya Sharma and Ravi Kumar are not compatible with respect "
                       "to Mangal Dosha. Please consult an astrologer before deciding.");
}

TEST_F(CliFiles, MatchKeepsTheUsualMessagesAndStatuses) {
    const std::string bytes = ReadInputFile(Sample("delhi-1947.kvh")).Bytes;
    // Drops the last line, the country, as in the other cut-short tests.
    const std::string shortFile = Write("short.kvh", bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2));
    CliRun run = Cli({"--match", Sample("delhi-1947.kvh"), shortFile});
    EXPECT_EQ(run.status, 1);
    // A form failure in either file stops the match with status 1 and prints no reading.
    EXPECT_EQ(run.err, shortFile + ": Please Enter Your Country name\n");
    EXPECT_EQ(run.out, "");
    run = Cli({"--match", Sample("delhi-1947.kvh"), (dir_ / "missing.kvh").string()});
    EXPECT_EQ(run.status, 2);
    // --match with a single file is a usage error.
    EXPECT_EQ(Cli({"--match", Sample("delhi-1947.kvh")}).status, 2);  // two files
}

TEST(CliDivision, TheReportDrawsTheChartAskedFor) {
    const CliRun navamsa = Cli({"--division", "D9", Sample("delhi-1947.kvh")});
    ASSERT_EQ(navamsa.status, 0) << navamsa.err;
    EXPECT_NE(navamsa.out.find("\nNavamsa Chart (D9)\n"), std::string::npos);
    EXPECT_NE(navamsa.out.find("Mangal Dosha Interpretation (from the birth chart)"), std::string::npos);
    // The navamsa ascendant is Pisces: "Asc" stands in the Pisces cell, the grid's first.
    const size_t grid = navamsa.out.find("| 12 Pis");
    // The Pisces header row is the grid's first cell; the line after it holds that cell's
    // contents.
    ASSERT_NE(grid, std::string::npos);
    EXPECT_EQ(navamsa.out.substr(navamsa.out.find('\n', grid) + 1, 6), "| Asc ");
    // D1 is the birth chart itself, so the report equals the one without the flag.
    EXPECT_EQ(Cli({"--division", "D1", Sample("delhi-1947.kvh")}).out, Cli({Sample("delhi-1947.kvh")}).out);
    const CliRun bad = Cli({"--division", "D5", Sample("delhi-1947.kvh")});
    // D5 is not one of the divisions offered, so it is a usage error naming the flag.
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--division"), std::string::npos);
}

TEST(CliText, ReasonsAndVenusFollowTheVerdicts) {
    const std::string out = Cli({Sample("delhi-1947.kvh")}).out;
    // The reason follows its verdict, naming the sign, the house and the reference sign.
    EXPECT_NE(out.find("    Mars is in Gemini, the 2nd house from the Lagna (Taurus). The dosha is\n"), std::string::npos);
    EXPECT_NE(out.find("  Venus (Shukra), the additional reference some traditions use\n"
                       "    Position of Mars from Shukra is 12\n"),
              std::string::npos);
}

}  // namespace
}  // namespace marsline
