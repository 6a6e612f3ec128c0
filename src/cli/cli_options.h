#pragma once

#include <iosfwd>

namespace marsline {

// The whole command-line tool; returns its exit status (0 all readings made,
// 1 an entry failed validation, 2 usage error or unreadable file).
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace marsline
