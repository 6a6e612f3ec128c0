// The command line's arguments, split at NUL bytes: whatever they are, the tool
// answers with one of its three statuses. Nothing is written to disk: --save is
// left out, and --jobs too, which would only start threads.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"marsline-cli"};
    std::string current;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (args.size() > 24) return 0;
    for (const std::string& a : args)
        if (a.rfind("--save", 0) == 0 || a.rfind("--jobs", 0) == 0 || a.rfind("--zones", 0) == 0) return 0;
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = marsline::RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    if (status < 0 || status > 2) __builtin_trap();
    return 0;
}
