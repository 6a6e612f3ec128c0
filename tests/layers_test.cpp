// The folders under src/ are layers: a file may include its own folder and the
// layers below it, and only the Qt program includes Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Ranks each top folder under src/ by layer. A file may include headers from its own folder or
// from any folder of strictly lower rank. So entry and report, both 4, may not include each other,
// and neither may cli and gui, both 6. A folder missing from this map lies in no layer.
const std::map<std::string, int> kLayer = {
    {"base", 0},  {"astro", 1}, {"vedic", 2}, {"model", 3}, {"entry", 4},
    {"report", 4}, {"io", 5},   {"atlas", 5}, {"cli", 6},   {"gui", 6},
};

struct Include {
    std::string File;    // relative to src/
    std::string Header;  // as written between the quotes or brackets
    // True for an include written as <...>, false for one written as "...".
    bool Angled;
};

// What is wrong with one include, or an empty string.
std::string Problem(const Include& inc) {
    // The checks run in order and the first that fails gives the message. The folder is the text
    // before the first slash of File; a file directly in src/ has no slash, so its whole name
    // becomes the folder and it lies in no layer.
    const std::string folder = inc.File.substr(0, inc.File.find('/'));
    const auto own = kLayer.find(folder);
    if (own == kLayer.end()) return inc.File + " lies in no layer";
    // A Qt header is an angled one starting with Q followed by a capital, such as QPainter, or
    // starting with Qt, such as QtGlobal. A lowercase <queue> matches neither.
    const bool qt = inc.Angled && inc.Header.size() > 1 && inc.Header[0] == 'Q' &&
                    (std::isupper(static_cast<unsigned char>(inc.Header[1])) || inc.Header.rfind("Qt", 0) == 0);
    if (qt && folder != "gui") return inc.File + " includes Qt (" + inc.Header + ") outside gui/";
    // Other angled includes, the standard and library headers, are not checked against the layers.
    if (inc.Angled) return {};
    const size_t slash = inc.Header.find('/');
    // A quoted header must start with its layer folder. So "text.h" is refused even from
    // base/text.cpp in the same folder.
    if (slash == std::string::npos) return inc.File + " includes \"" + inc.Header + "\" without its folder";
    const auto target = kLayer.find(inc.Header.substr(0, slash));
    if (target == kLayer.end()) return inc.File + " includes \"" + inc.Header + "\" from no layer";
    // The file's own folder passes at any rank; any other folder must rank strictly lower. For
    // example vedic (2) to astro (1) passes, but astro (1) to vedic (2) fails.
    if (target->first != folder && target->second >= own->second)
        return inc.File + " (" + folder + ") includes \"" + inc.Header + "\", which is not below it";
    return {};
}

std::vector<Include> IncludesUnder(const fs::path& src) {
    // Group 1 is the opening delimiter and group 2 the header name, with spaces allowed around '#'
    // and 'include'. Because of the anchor, a line whose first non-space character is not '#' is
    // skipped.
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        // Only regular files ending in .h, .cpp or .in are read.
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, pattern))
                found.push_back({fs::relative(entry.path(), src).generic_string(), m[2], m[1] == "<"});
    }
    return found;
}

// One row per branch of Problem, with both allowed and refused includes.
TEST(Layers, TheRuleCatchesEachKindOfWrongInclude) {
    struct Row {
        Include inc;
        bool ok;
    };
    const Row rows[] = {
        {{"vedic/manglik.cpp", "vedic/zodiac.h", false}, true},
        {{"vedic/manglik.cpp", "astro/orbits.h", false}, true},
        {{"astro/moon.cpp", "vedic/nakshatra.h", false}, false},  // upward
        {{"report/reading_text.cpp", "entry/entry_fields.h", false}, false},  // a sibling layer
        {{"cli/cli_options.cpp", "gui/app/main.h", false}, false},
        {{"gui/app/main.cpp", "cli/cli_options.h", false}, false},
        {{"model/calculation.cpp", "QString", true}, false},  // Qt outside gui/
        {{"gui/result/chart_view.cpp", "QPainter", true}, true},
        {{"gui/result/chart_view.cpp", "QtGlobal", true}, true},
        {{"base/text.cpp", "queue", true}, true},
        {{"base/text.cpp", "text.h", false}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inc.File + " -> " + row.inc.Header);
        EXPECT_EQ(Problem(row.inc).empty(), row.ok) << Problem(row.inc);
    }
}

TEST(Layers, EveryIncludeUnderSrcRespectsThem) {
    const std::vector<Include> includes = IncludesUnder(MARSLINE_SOURCE_DIR "/src");
    // If the tree were empty the loop below would pass without checking anything, so a count is
    // required first. A missing folder already makes the directory iterator throw.
    ASSERT_GT(includes.size(), 100u);  // the tree was found
    for (const Include& inc : includes) {
        const std::string problem = Problem(inc);
        EXPECT_TRUE(problem.empty()) << problem;
    }
}

}  // namespace
