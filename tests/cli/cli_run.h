#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace marsline::test {

// One run of the command-line tool in this process, as a user would type it.
struct CliRun {
    int status;
    std::string out, err;
    bool operator==(const CliRun&) const = default;
};

inline CliRun Cli(std::vector<std::string> args) {
    args.insert(args.begin(), "marsline-cli");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace marsline::test
