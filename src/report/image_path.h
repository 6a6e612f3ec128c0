#pragma once
// Naming rules of the result image: a .jpg beside the chosen name that never
// replaces an existing file.

#include <functional>
#include <string>
#include <string_view>

namespace marsline {

struct FolderAndFile {
    std::string Folder;  // up to and without the last '/'
    std::string File;
};

// Splits at the last '/'; a path without one gives an empty folder and file.
FolderAndFile SplitPath(std::string_view path);

// The chosen path with everything from the first dot of its file name cut and
// ".jpg" appended: "ravi.jpeg" and "ravi" both become "ravi.jpg".
std::string JpegPathFor(std::string_view chosenPath);

// "YYYYMMDD.jpg" for the local date.
std::string DateImageName(int year, int month, int day);

struct UniqueImage {
    std::string Path;  // empty when every numbered name is taken
    // When Path is empty: the message box's text and title.
    std::string Message, Title;
};

// A path in folder (defaultFolder when empty) that does not exist yet: file,
// else file with "_001" to "_999" before its extension. An empty file takes
// dateName. exists answers whether a path is taken.
UniqueImage UniqueImagePath(std::string folder, std::string file, std::string_view defaultFolder,
                            std::string_view dateName, const std::function<bool(const std::string&)>& exists);

}  // namespace marsline
