/*
 * Builds file names for a saved result image. SplitPath separates a chosen path into folder and
 * file, and JpegPathFor turns a path into a .jpg path. UniqueImagePath picks a path the caller's
 * exists callback reports as free, trying the plain name first and then numbered copies.
 */
#include "report/image_path.h"

#include "base/text_buffer.h"

namespace marsline {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The next search starts after the inserted text, so a replacement is not matched again; "//"
    // to "/" on "a///b" gives "a//b" in one pass.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

FolderAndFile SplitPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::string JpegPathFor(std::string_view chosenPath) {
    const size_t slash = chosenPath.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // The search for a dot starts after the last slash, so a dot in a folder name is ignored. With
    // no dot, substr(0, npos) keeps the whole path.
    const size_t dot = chosenPath.find('.', nameStart);
    std::string path(chosenPath.substr(0, dot));
    return path + ".jpg";
}

std::string DateImageName(int year, int month, int day) {
    TextBuffer<32> text;
    // The % keeps each field within its width: 2024, 3 and 9 give "20240309.jpg".
    text.ZeroPadded(year % 10000, 4);
    text.ZeroPadded(month % 100, 2);
    text.ZeroPadded(day % 100, 2);
    text.Text(".jpg");
    return text.Str();
}

UniqueImage UniqueImagePath(std::string folder, std::string file, std::string_view defaultFolder,
                            std::string_view dateName, const std::function<bool(const std::string&)>& exists) {
    if (folder.empty()) folder = defaultFolder;
    // The folder always ends in '/'; an empty one becomes "/". Doubled slashes are then collapsed.
    if (folder.empty() || folder.back() != '/') folder += '/';
    ReplaceAll(folder, "//", "/");

    if (file.empty()) {
        file = dateName;
    } else if (file.find('.') != std::string::npos) {
        ReplaceAll(file, ".bmp", ".jpg");
    } else {
        file += ".jpg";
    }
    // The unnumbered name is tried first, so exists is called at most 1000 times.
    if (!exists(folder + file)) return {folder + file, {}, {}};

    for (int n = 1; n <= 999; ++n) {
        TextBuffer<8> counter;
        counter.Char('_');
        counter.ZeroPadded(n, 3);
        counter.Char('.');
        std::string candidate = file;
        // Every dot in the file name is replaced by the counter, so "ravi.jpg" with n = 7 becomes
        // "ravi_007.jpg".
        ReplaceAll(candidate, ".", counter.Str());
        if (!exists(folder + candidate)) return {folder + candidate, {}, {}};
    }
    // When all 999 numbered names are taken, Path stays empty and Message and Title carry the text
    // for the caller's message box.
    return {{}, "There are too many Copies of this file  " + file, " UNABLE  TO  CREATE  NEW  FILE" + file};
}

}  // namespace marsline
