/*
 * Tests the helpers that choose where a chart image is saved. JpegPathFor, SplitPath and
 * DateImageName build the parts of a name. UniqueImagePath joins a folder and a file into a .jpg
 * path, falling back to a default folder or a date name, and numbers copies until its existence
 * check reports a free name. Folder supplies that check from a set, so no disk is touched.
 */
#include "report/image_path.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace marsline {
namespace {

// The cut is made in the file name only, so dots in folder names stay.
TEST(JpegPathFor, CutsTheNameAtItsFirstDot) {
    struct Case { const char* chosen; const char* expected; };
    for (const Case& c : {Case{"/home/ravi/ravi.jpeg", "/home/ravi/ravi.jpg"},
                          Case{"/home/ravi/ravi", "/home/ravi/ravi.jpg"},
                          Case{"/home/ravi/chart.png", "/home/ravi/chart.jpg"},
                          Case{"/home/ravi/chart.2024.bmp", "/home/ravi/chart.jpg"},
                          Case{"/home/my.pictures/chart", "/home/my.pictures/chart.jpg"}}) {
        EXPECT_EQ(JpegPathFor(c.chosen), c.expected) << c.chosen;
    }
}

TEST(SplitPath, SplitsAtTheLastSlash) {
    // The split is at the last slash. With no slash at all, both parts come back empty.
    EXPECT_EQ(SplitPath("/home/ravi/chart.jpg").Folder, "/home/ravi");
    EXPECT_EQ(SplitPath("/home/ravi/chart.jpg").File, "chart.jpg");
    EXPECT_EQ(SplitPath("chart.jpg").Folder, "");
    EXPECT_EQ(SplitPath("chart.jpg").File, "");
}

TEST(DateImageName, IsTheZeroPaddedLocalDate) {
    // Month and day are zero padded to two digits each.
    EXPECT_EQ(DateImageName(2024, 3, 7), "20240307.jpg");
    EXPECT_EQ(DateImageName(1999, 12, 31), "19991231.jpg");
}

// A folder whose taken names the test chooses.
struct Folder {
    std::set<std::string> taken;
    UniqueImage Unique(const std::string& folder, const std::string& file) const {
        // The default folder and date name are fixed, and a path counts as existing only if it is
        // in taken.
        return UniqueImagePath(folder, file, "/opt/marsline", "20240307.jpg",
                               [this](const std::string& path) { return taken.count(path) > 0; });
    }
};

TEST(UniqueImagePath, GivesTheFirstFreeName) {
    struct Case {
        const char* name;
        std::set<std::string> taken;
        const char* folder;
        const char* file;
        const char* expected;
    };
    // Copies are numbered from _001 and the lowest free number is taken, so a gap is filled. Any
    // extension becomes .jpg. Repeated and trailing slashes are merged, and an empty folder uses
    // the default folder.
    const Case cases[] = {
        {"new name", {}, "/pics", "chart.jpg", "/pics/chart.jpg"},
        {"existing name", {"/pics/chart.jpg"}, "/pics", "chart.jpg", "/pics/chart_001.jpg"},
        {"second copy", {"/pics/chart.jpg", "/pics/chart_001.jpg"}, "/pics", "chart.jpg", "/pics/chart_002.jpg"},
        {"gap is reused", {"/pics/chart.jpg", "/pics/chart_002.jpg"}, "/pics", "chart.jpg", "/pics/chart_001.jpg"},
        {"bmp becomes jpg", {}, "/pics", "chart.bmp", "/pics/chart.jpg"},
        {"no extension", {}, "/pics", "chart", "/pics/chart.jpg"},
        {"empty file takes the date", {}, "/pics", "", "/pics/20240307.jpg"},
        {"date name taken", {"/pics/20240307.jpg"}, "/pics", "", "/pics/20240307_001.jpg"},
        {"empty folder", {}, "", "chart.jpg", "/opt/marsline/chart.jpg"},
        {"folder with slash", {}, "/pics/", "chart.jpg", "/pics/chart.jpg"},
        {"double slash", {}, "/pics//old", "chart.jpg", "/pics/old/chart.jpg"},
    };
    for (const Case& c : cases) {
        const UniqueImage result = Folder{c.taken}.Unique(c.folder, c.file);
        EXPECT_EQ(result.Path, c.expected) << c.name;
        EXPECT_TRUE(result.Message.empty()) << c.name;
    }
}

TEST(UniqueImagePath, RefusesWhenAllCopiesExist) {
    Folder folder;
    folder.taken.insert("/pics/chart.jpg");
    char name[32];
    // With the name itself and _001 to _998 taken, only _999 is left.
    for (int n = 1; n <= 998; ++n) {
        std::snprintf(name, sizeof name, "/pics/chart_%03d.jpg", n);
        folder.taken.insert(name);
    }
    EXPECT_EQ(folder.Unique("/pics", "chart.jpg").Path, "/pics/chart_999.jpg");

    folder.taken.insert("/pics/chart_999.jpg");
    // When _999 is taken too, no path is given and Message and Title say why.
    const UniqueImage full = folder.Unique("/pics", "chart.jpg");
    EXPECT_EQ(full.Path, "");
    EXPECT_EQ(full.Message, "There are too many Copies of this file  chart.jpg");
    EXPECT_EQ(full.Title, " UNABLE  TO  CREATE  NEW  FILE" + std::string("chart.jpg"));
}

}  // namespace
}  // namespace marsline
