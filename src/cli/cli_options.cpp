/*
 * Parses the marsline-cli command line with CLI11 and runs one of four modes: listing the zone
 * rows, matching two birth files, reading birth files, or reading one entry built from flags.
 * Flags fill an EntryFields form as if typed; --place fills it from the atlas through FindPlace
 * and AdviseZone. Runner validates and calculates each entry into an Outcome of its own, and Emit
 * writes outcomes through a buffer, flushing standard output before any error text so messages
 * follow the readings they belong to. The exit status is the highest met: 0 success, 1 an entry
 * the form refuses, 2 usage or output trouble.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <regex>
#include <thread>

#include "atlas/atlas_entry.h"
#include "base/version.h"
#include "cli/cli_report.h"
#include "cli/in_order.h"
#include "cli/json_writer.h"
#include "entry/birth_data_file.h"
#include "io/birth_file.h"
#include "report/dosha_text.h"
#include "model/calculation.h"
#include "model/time_zones.h"
#include "entry/validation.h"

namespace marsline {

namespace {

// Ordered by severity so that std::max combines statuses into the worst one.
enum Status { kOk = 0, kInvalidEntry = 1, kUsage = 2 };

struct Options {
    bool json = false;
    bool zones = false;
    std::vector<std::string> files;
    // Optionals tell a flag that was left out from one given with empty text.
    std::optional<std::string> name, date, time, lat, lon, city, state, country, save, place, division;
    std::optional<int> zone;
    bool dst = false;
    bool force = false;
    std::vector<std::string> match;
    Division shown = Division::D1;
    // hardware_concurrency may return 0, so at least one job is used.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    bool AnyBirthFlag() const {
        // Includes --dst and --place but not the output flags, so files may still be combined with
        // --json, --division or --save.
        return name || date || time || zone || lat || lon || city || state || country || dst || place;
    }
    bool AnyPlaceFlag() const { return lat || lon || city || state || country; }
};

struct UsageError {
    std::string message;
    // False for atlas messages that already list what to do.
    bool pointToHelp = true;
};

// An entry the form would not take: the form's message, exit status 1.
struct EntryError {
    std::string message;
};

// The entry form's key filter for the name boxes, applied to a flag.
void CheckLetters(const char* flag, const std::string& text) {
    // The hint is offered only when the text holds non-ASCII bytes, its ASCII part alone would
    // pass and the folded text passes; "Anne-Marie" is all ASCII and gets no hint.
    if (OnlyLetters(text)) return;
    std::string message = std::string(flag) + ": Please enter only letters";
    // Accented letters have plain ones the form takes; anything else it simply refuses.
    std::string ascii;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x80) ascii += c;
    const std::string plain = PlainLetters(text);
    if (ascii != text && OnlyLetters(ascii) && !plain.empty() && OnlyLetters(plain))
        message += " (the entry form takes \"" + plain + "\")";
    // Thrown as EntryError so the tool exits with status 1, as for any entry the form refuses.
    throw EntryError{message};
}

void ParseDate(const std::string& text, EntryFields& form) {
    // The four-digit year is required; month and day are only checked against 1 to 12 and 1 to 31
    // here, not against the month's own length.
    static const std::regex pattern(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw UsageError{"--date wants YYYY-MM-DD, got '" + text + "'"};
    const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
    if (year < kFirstYear || year >= kFirstYear + kYearRows)
        throw UsageError{"--date: the year must lie from 1901 to 2050"};
    if (month < 1 || month > 12 || day < 1 || day > 31) throw UsageError{"--date: no such month or day in '" + text + "'"};
    // Stored as zero-based rows of the form's lists, the year counted from kFirstYear.
    form.YearRow = year - kFirstYear;
    form.MonthRow = month - 1;
    form.DayRow = day - 1;
}

void ParseTime(const std::string& text, EntryFields& form) {
    static const std::regex pattern(R"((\d{1,2}):(\d{1,2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw UsageError{"--time wants HH:MM, got '" + text + "'"};
    const int hour = std::stoi(m[1]), minute = std::stoi(m[2]);
    // Hour 24 is accepted and stored as row 24.
    if (hour > 24 || minute > 59) throw UsageError{"--time: the hour runs from 0 to 24 and the minute from 0 to 59"};
    form.HourRow = hour;
    form.MinuteRow = minute;
}

// "DD:MM" followed by one of the two direction letters; sets the texts as if typed.
void ParseCoordinate(const std::string& flag, const std::string& text, char positive, char negative,
                     std::string& degrees, std::string& minutes, bool& isPositive) {
    static const std::regex pattern(R"((\d{1,3}):(\d{1,3})([A-Za-z]))");
    std::smatch m;
    // direction stays 0 when the pattern fails, so one test below rejects both a bad shape and a
    // wrong letter before m is read.
    const char direction = std::regex_match(text, m, pattern) ? static_cast<char>(std::toupper(m[3].str()[0])) : 0;
    if (direction != positive && direction != negative)
        throw UsageError{flag + " wants DD:MM followed by " + positive + " or " + negative + ", got '" + text + "'"};
    degrees = m[1];
    minutes = m[2];
    isPositive = direction == positive;
}

EntryFields FormFromFlags(const Options& o) {
    EntryFields form;
    if (o.name) form.Name = *o.name;
    if (o.date) ParseDate(*o.date, form);
    if (o.time) ParseTime(*o.time, form);
    if (o.zone) {
        // Range-checked here because the row indexes TimeZoneTable.
        if (*o.zone < 0 || *o.zone >= kTimeZoneRows) throw UsageError{"--zone: rows run from 0 to 70 (see --zones)"};
        form.ZoneRow = *o.zone;
    }
    form.DaylightSaving = o.dst;
    if (o.lat) {
        // Both boxes are set so exactly one direction is ticked.
        bool north = true;
        ParseCoordinate("--lat", *o.lat, 'N', 'S', form.LatDeg, form.LatMin, north);
        form.North = north;
        form.South = !north;
    }
    if (o.lon) {
        bool east = true;
        ParseCoordinate("--lon", *o.lon, 'E', 'W', form.LonDeg, form.LonMin, east);
        form.East = east;
        form.West = !east;
    }
    if (o.city) form.City = *o.city;
    if (o.state) form.State = *o.state;
    if (o.country) form.Country = *o.country;
    // Letter checks run after every field is filled, so the first bad name in this order is
    // reported.
    const std::pair<const char*, const std::optional<std::string>*> names[] = {
        {"--name", &o.name}, {"--city", &o.city}, {"--state", &o.state}, {"--country", &o.country}};
    for (const auto& [flag, text] : names)
        if (*text) CheckLetters(flag, **text);
    return form;
}

// Fills the form from an atlas place and, unless the zone was given, the zone in
// force there at the entered date and time; returns the IANA zone name.
std::string ApplyAtlasPlace(const std::string& text, bool chooseZone, EntryFields& form) {
    const PlaceLookup found = FindPlace(text);
    // An unknown or ambiguous place is a usage error that shows FindPlace's own text without
    // pointing to --help.
    if (found.Matches.size() != 1) throw UsageError{found.Error, false};
    const Place& place = found.Matches[0];
    // With --zone given only the place is applied and the zone rows stay as the flags set them.
    if (!chooseZone) {
        ApplyPlace(place, form);
        return place.TimeZone;
    }
    // The zone is judged at the entered local date and time, so --date and --time must already be
    // in the form.
    const ZoneAdvice advice = AdviseZone(place, EntryLocalDateTime(form));
    if (!advice.Unique()) {
        std::string message = advice.Problem;
        // Each possible reading is listed with the --zone and --dst flags that would choose it,
        // when a row matches.
        for (size_t i = 0; i < advice.Descriptions.size(); ++i) {
            message += "\n  " + advice.Descriptions[i];
            if (advice.Rows[i].Found)
                message += ": --zone " + std::to_string(advice.Rows[i].Row) + (advice.Rows[i].DaylightSaving ? " --dst" : "");
        }
        throw UsageError{message, false};
    }
    ApplyPlace(place, form);
    ApplyZone(advice.Rows[0], form);
    return place.TimeZone;
}

// One entry's share of the output, made apart from the others so that files can
// be worked on in parallel and still be written in the order given.
struct Outcome {
    // Status, text and any exception of one entry, kept until Emit writes it in turn.
    int status = kOk;
    bool reading = false;  // a reading was made
    std::string out, err;
    // An exception from a worker is carried here and rethrown by Emit in the caller's thread.
    std::exception_ptr failure;
};

class Runner {
public:
    Runner(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    // Validates and calculates one entry.
    void Calculate(const EntryFields& form, const EntrySource& source, Outcome& outcome) const {
        const std::string& file = source.File;
        // The message is prefixed by the file path, or by the tool's name for an entry from flags.
        if (auto failure = ValidateInput(form, true)) {
            outcome.err.append(file.empty() ? "marsline-cli" : file).append(": ").append(failure->Message) += '\n';
            outcome.status = kInvalidEntry;
            return;
        }
        const BirthData b = CaptureBirthData(form);
        Reading r;  // fresh for every entry: a step that cannot produce a field leaves it as it was
        RunCalculation(b, r);
        outcome.reading = true;
        if (o_.json) {
            WriteReadingJson(outcome.out, b, r, source);
        } else {
            if (!file.empty()) outcome.out.append("File: ").append(file) += '\n';
            outcome.out += ReadingReport(b, r, source, o_.shown);
        }
        // A failed save raises the status to 2 but leaves the reading already produced in the
        // output.
        if (o_.save) {
            SaveOptions options;
            options.Force = o_.force;
            const SaveResult saved = SaveBirthFile(*o_.save, b, options);
            if (!saved.Ok()) {
                outcome.err += "marsline-cli: ";
                if (saved.Status == SaveStatus::Failed) outcome.err.append("cannot write ").append(*o_.save) += ": ";
                outcome.err += saved.Message;
                if (saved.Status == SaveStatus::ReadOnly) outcome.err += " (--force replaces it)";
                outcome.err += '\n';
                outcome.status = kUsage;
            }
        }
    }

    // Reads and calculates one file.
    void File(const std::string& path, Outcome& outcome) const {
        // Every field is reset first, so the Outcome carries nothing from any earlier use.
        outcome.status = kOk;
        outcome.reading = false;
        outcome.out.clear();
        outcome.err.clear();
        outcome.failure = nullptr;
        try {
            EntryFields form;  // a freshly loaded entry form
            const LoadResult loaded = LoadBirthFile(path, form);
            if (!loaded.Ok()) {
                outcome.err.append("marsline-cli: ").append(loaded.Message) += '\n';
                // A file that is not a birth file counts as an invalid entry (1); any other load
                // failure is status 2.
                outcome.status = loaded.Status == LoadStatus::NotABirthFile ? kInvalidEntry : kUsage;
                return;
            }
            Calculate(form, {path, {}}, outcome);
        } catch (...) {
            outcome.failure = std::current_exception();
        }
    }

    // Writes one outcome after those before it; returns its status.
    int Emit(const Outcome& outcome) {
        // Output of earlier outcomes is written before the exception goes on.
        if (outcome.failure) {
            Flush();
            std::rethrow_exception(outcome.failure);
        }
        // The readable reports are set apart by a blank line.
        if (outcome.reading && !o_.json && readings_++ > 0) buffer_ += '\n';
        buffer_ += outcome.out;
        // The buffer is written in chunks of at least 64 KiB rather than once per file.
        if (buffer_.size() >= kFlushSize) Flush();
        if (!outcome.err.empty()) {
            // Messages stay next to the readings they follow, as on a terminal.
            Flush();
            // Both the buffer and the stream are flushed before writing to err, so on a shared
            // terminal the error appears after its reading.
            out_.flush();
            err_ << outcome.err;
        }
        return outcome.status;
    }

    int Files(const std::vector<std::string>& files, int jobs) {
        int status = kOk;
        const auto make = [this, &files](size_t i, Outcome& outcome) { File(files[i], outcome); };
        ForEachInOrder<Outcome>(files.size(), jobs, 4 * static_cast<size_t>(jobs), make,
                                [&](size_t, const Outcome& outcome) { status = std::max(status, Emit(outcome)); });
        Flush();
        return status;
    }

    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    // Reads and calculates the two files of a match, then writes both and the match.
    int Match(const std::string& first, const std::string& second) {
        Person people[2];
        int status = kOk;
        const std::string* paths[2] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            Person& p = people[i];
            FileReading read = ReadingFromFile(*paths[i]);
            if (!read.Load.Ok()) {
                err_ << "marsline-cli: " << read.Load.Message << '\n';
                status = std::max(status, read.Load.Status == LoadStatus::NotABirthFile ? int(kInvalidEntry) : int(kUsage));
                continue;
            }
            if (read.Failure) {
                err_ << *paths[i] << ": " << read.Failure->Message << '\n';
                status = std::max(status, int(kInvalidEntry));
                continue;
            }
            p.birth = std::move(read.Birth);
            p.reading = std::move(read.Result);
            p.source.File = *paths[i];
        }
        if (status != kOk) return status;
        const MatchResult m = MatchPartners(people[0].birth.Name, people[0].reading, people[1].birth.Name,
                                            people[1].reading);
        if (o_.json) {
            buffer_ += "{\"first\":";
            WriteReadingJson(buffer_, people[0].birth, people[0].reading, people[0].source);
            // WriteReadingJson ends its object with a newline; removing it lets both objects sit
            // inside one line.
            buffer_.pop_back();  // the line end
            buffer_ += ",\"second\":";
            WriteReadingJson(buffer_, people[1].birth, people[1].reading, people[1].source);
            buffer_.pop_back();
            buffer_.append(",\"first_manglik\":").append(m.FirstManglik ? "true" : "false");
            buffer_.append(",\"second_manglik\":").append(m.SecondManglik ? "true" : "false");
            buffer_.append(",\"compatible\":").append(m.Compatible ? "true" : "false");
            buffer_ += ",\"verdict\":";
            AppendJsonString(buffer_, m.Verdict);
            buffer_ += "}\n";
        } else {
            buffer_ += MatchReport(people[0].birth, people[0].reading, people[0].source, people[1].birth,
                                   people[1].reading, people[1].source, m);
        }
        Flush();
        return kOk;
    }

private:
    struct Person {
        BirthData birth;
        Reading reading;
        EntrySource source;
    };

    static constexpr size_t kFlushSize = 1 << 16;

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::string buffer_;
    int readings_ = 0;
};

}  // namespace

namespace {

// A reading that never reached its reader is no success: a full disk or a closed
// standard output ends the tool with status 2.
int Finished(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return status;
    err << "marsline-cli: cannot write the output\n";
    return kUsage;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Options o;
    CLI::App app{"Marsline: the sidereal birth chart and the Mangal Dosha reading of one person.", "marsline-cli"};
    app.add_flag("--json", o.json, "One JSON object per reading, one per line");
    app.add_flag("--zones", o.zones, "List the time-zone rows with their numbers");
    app.add_option("files", o.files, "Birth-data files (.kvh) to read");
    app.add_option("--jobs", o.jobs, "Files read and computed at once; the output keeps the order of the files")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--name", o.name, "Name");
    app.add_option("--date", o.date, "Date of birth, YYYY-MM-DD (1901 to 2050)");
    app.add_option("--time", o.time, "Local clock time of birth, HH:MM (hour 0 to 24)");
    app.add_option("--zone", o.zone, "Time-zone row, 0 to 70 (see --zones)");
    app.add_flag("--dst", o.dst, "Daylight saving time was in force");
    app.add_option("--lat", o.lat, "Latitude, DD:MM followed by N or S");
    app.add_option("--lon", o.lon, "Longitude, DDD:MM followed by E or W");
    app.add_option("--city", o.city, "City");
    app.add_option("--state", o.state, "State");
    app.add_option("--country", o.country, "Country");
    app.add_option("--place", o.place,
                   "Atlas place, \"Name[, state or country]...\": fills coordinates, names, zone and DST");
    app.add_option("--save", o.save, "Write the birth data to this file as the program's Save As does");
    app.add_flag("--force", o.force, "With --save: replace a read-only file");
    app.add_option("--division", o.division, "Show this chart in the readable report: D1, D2, D3, D7, D9, D10 or D12");
    app.add_option("--match", o.match, "The Mangal Dosha match of two people: FIRST.kvh SECOND.kvh")->expected(2);
    app.set_version_flag("--version", std::string(kProductCaption));
    try {
        // CLI11 reports --help and --version as exceptions; both end with status 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kOk;
    } catch (const CLI::CallForVersion&) {
        out << kProductCaption << '\n';
        return kOk;
    } catch (const CLI::ParseError& e) {
        err << "marsline-cli: " << e.what() << "\nRun with --help for usage.\n";
        return kUsage;
    }

    // Listing the rows ignores every other flag.
    if (o.zones) {
        for (int row = 0; row < kTimeZoneRows; ++row) out << row << '\t' << TimeZoneTable[row].ZoneText << '\n';
        return kOk;
    }
    try {
        // Checked before the mode is chosen, so a bad --division fails in every mode.
        if (o.division) {
            const auto division = ParseDivision(*o.division);
            if (!division) throw UsageError{"--division: one of D1, D2, D3, D7, D9, D10, D12, got '" + *o.division + "'"};
            o.shown = *division;
        }
        if (!o.match.empty()) {
            // --match stands alone: no files, birth flags or --save beside it.
            if (!o.files.empty() || o.AnyBirthFlag() || o.save)
                throw UsageError{"--match takes two birth-data files and nothing else to read"};
            Runner runner(o, out, err);
            return Finished(runner.Match(o.match[0], o.match[1]), out, err);
        }
        if (!o.files.empty() && o.AnyBirthFlag())
            throw UsageError{"give either birth-data files or the birth flags, not both"};
        if (o.files.empty() && !o.AnyBirthFlag()) throw UsageError{"no birth data: give a .kvh file or the birth flags"};
        // --save with a single file is allowed and saves that file's data.
        if (o.save && o.files.size() > 1) throw UsageError{"--save takes one reading"};

        Runner runner(o, out, err);
        if (o.files.empty()) {
            EntryFields form = FormFromFlags(o);
            EntrySource source{{}, {}};
            if (o.place) {
                // Checked after FormFromFlags, so a name flag that fails the letter check is
                // reported first.
                if (o.AnyPlaceFlag())
                    throw UsageError{"--place fills the coordinates and names; leave out --lat, --lon, --city, "
                                     "--state and --country"};
                // The zone comes from the atlas only when --zone was not given.
                source.TimeZone = ApplyAtlasPlace(*o.place, !o.zone, form);
            }
            Outcome outcome;
            runner.Calculate(form, source, outcome);
            const int status = runner.Emit(outcome);
            runner.Flush();
            return Finished(status, out, err);
        }
        return Finished(runner.Files(o.files, o.jobs), out, err);
    } catch (const EntryError& e) {
        err << "marsline-cli: " << e.message << '\n';
        return kInvalidEntry;
    } catch (const UsageError& e) {
        err << "marsline-cli: " << e.message << '\n';
        if (e.pointToHelp) err << "Run with --help for usage.\n";
        return kUsage;
    }
}

}  // namespace marsline
