// Files read in parallel must give exactly what one at a time gives.

#include <gtest/gtest.h>

#include "model/time_zones.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "entry/birth_data_file.h"

namespace marsline {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliRun;

// Fixture with a folder of 40 birth files, one of them cut short, plus three inputs that cannot be
// read as births. Each test runs the tool over every path in files_.
class CliJobs : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so tests never share or clobber files.
        dir_ = fs::temp_directory_path() /
               ("marsline-jobs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Varied births, with failures among them: an empty file, a missing file,
        // a folder, and a file cut short before the country.
        for (int i = 1; i <= 40; ++i) {
            // Fields vary through modular arithmetic on i: month 1 to 12, day 1 to 28 so any month
            // has it, year 1901 to 2050. Every fourth name ends in non-ASCII bytes.
            BirthData b{"Person " + std::to_string(i) + (i % 4 == 0 ? " \xC3\xA9" : ""),
                        1 + i * 5 % 12,
                        1 + i * 11 % 28,
                        1901 + i * 7 % 150,
                        i * 13 % 25,
                        i * 17 % 60,
                        0, 0, 0,
                        i * 29 % 180,
                        i * 31 % 60,
                        i * 19 % 90,
                        i * 23 % 60,
                        i % 5 >= 2,
                        i % 3 == 0,
                        i % 7 == 0,
                        "City",
                        "State",
                        "Land"};
            // i * 3 % 71 walks rows 0 to 70, the whole zone list.
            ApplyZoneRow(i * 3 % 71, b);
            std::string bytes = WriteBirthDataFile(b);
            // The search starts before the final line break, so it finds the one ending the
            // second-to-last line; keeping through it drops the last line, the country.
            if (i == 17) bytes = bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2);
            files_.push_back(Write(std::to_string(i) + ".kvh", bytes));
            // The extras sit in argument order after files 5, 11 and 30, which fixes the order of
            // the error lines below.
            if (i == 5) files_.push_back(Write("empty.kvh", ""));
            if (i == 11) files_.push_back((dir_ / "missing.kvh").string());
            if (i == 30) files_.push_back(dir_.string());
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    CliRun Run(std::vector<std::string> flags) {
        // Flags come first, then every file, as the command line expects.
        flags.insert(flags.end(), files_.begin(), files_.end());
        return Cli(flags);
    }

    fs::path dir_;
    std::vector<std::string> files_;
};

TEST_F(CliJobs, ParallelRunsWriteWhatOneAtATimeWrites) {
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "text");
        const std::vector<std::string> mode = json ? std::vector<std::string>{"--json"} : std::vector<std::string>{};
        auto with = [&](const char* jobs) {
            auto flags = mode;
            flags.insert(flags.end(), {"--jobs", jobs});
            return Run(flags);
        };
        const CliRun one = with("1");
        // Status 2 because the missing file and the folder outrank the validation failures.
        EXPECT_EQ(one.status, 2);
        // The failures, each once, in the order of the arguments.
        EXPECT_EQ(one.err, "marsline-cli: " + (dir_ / "empty.kvh").string() + " is not a birth-data file\n" +
                               "marsline-cli: cannot read " + (dir_ / "missing.kvh").string() +
                               ": No such file or directory\n" + (dir_ / "17.kvh").string() +
                               ": Please Enter Your Country name\n" + "marsline-cli: " + dir_.string() +
                               " is not a regular file\n");
        // The cut-short file prints no reading at all, only its message.
        EXPECT_EQ(one.out.find("Person 17"), std::string::npos);
        if (json) {
            // 40 births minus the cut-short one leave 39 JSON lines; the other failures add none.
            EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 39);
        }
        // 64 workers exceed the 43 paths, so more jobs than files must also work.
        for (const char* jobs : {"2", "3", "64"}) {
            SCOPED_TRACE(jobs);
            const CliRun many = with(jobs);
            EXPECT_EQ(many.status, one.status);
            EXPECT_EQ(many.err, one.err);
            // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print both long outputs.
            EXPECT_TRUE(many.out == one.out);  // long texts: no dump on failure
        }
    }
}

TEST_F(CliJobs, OnlyValidationFailuresGiveOne) {
    // Keeping only regular files leaves the empty file and file 17 as the failures, and both give
    // status 1.
    files_.erase(std::remove_if(files_.begin(), files_.end(),
                                [&](const std::string& f) { return !fs::is_regular_file(f); }),
                 files_.end());
    for (const char* jobs : {"1", "2"}) {
        const CliRun run = Run({"--json", "--jobs", jobs});
        EXPECT_EQ(run.status, 1) << jobs;
    }
}

TEST(CliJobsUsage, JobsMustBeAPositiveNumber) {
    for (const char* jobs : {"0", "-2", "two"}) {
        // Zero, negative and non-numeric counts are refused as usage errors, naming the flag and
        // printing no reading.
        const CliRun run = Cli({"--jobs", jobs, std::string(MARSLINE_SAMPLES_DIR) + "/delhi-1947.kvh"});
        EXPECT_EQ(run.status, 2) << jobs;
        EXPECT_NE(run.err.find("--jobs"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace marsline
