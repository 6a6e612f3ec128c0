#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marsline {

enum class SaveStatus { Ok, NotRegularFile, ReadOnly, Failed };

struct SaveResult {
    SaveStatus Status = SaveStatus::Ok;
    // NotRegularFile: "<path> is not a regular file"; ReadOnly: "<path> is read-only";
    // Failed: the system's reason alone ("No space left on device"), for the caller to
    // put after its own "cannot save <path>: ".
    std::string Message;
    bool Ok() const { return Status == SaveStatus::Ok; }
};

struct SaveOptions {
    bool Force = false;  // replace a target that is read-only
    // Write through an unnamed temporary where the filesystem has one, so that a
    // killed save leaves nothing behind; the named fallback (filesystems without
    // O_TMPFILE) leaves its temporary when killed. Off only to test the fallback.
    bool UnnamedTemporary = true;
};

// Replaces the file at path by bytes so that, whatever happens, the file holds
// either its old or its new complete content. A symlink is followed to the file
// it finally names (created when the link dangles); the link stays. A path that
// is not a regular file is refused, as is a read-only one unless forced. The
// file keeps its permission bits and, where allowed, its owner; a new file gets
// 0644 less the umask. A hard link to the old file keeps the old content.
// Ignores SIGXFSZ for the whole process (unless a handler is set), so a
// file-size limit fails the save instead of ending the program.
SaveResult SaveFileSafely(const std::string& path, std::string_view bytes, const SaveOptions& options = {});

enum class ReadStatus { Ok, CannotOpen, NotRegularFile, TooLarge, Failed };

struct ReadResult {
    ReadStatus Status = ReadStatus::Ok;
    std::string Bytes;
    // NotRegularFile: "<path> is not a regular file"; TooLarge: "<path> is larger
    // than 1 MiB, not a birth-data file"; CannotOpen and Failed: the system's
    // reason alone, for the caller to put after "cannot read <path>: ".
    std::string Message;
    bool Ok() const { return Status == ReadStatus::Ok; }
};

inline constexpr std::size_t kBirthFileLimit = std::size_t{1} << 20;

// Reads a whole file of at most limit bytes without ever blocking on it: a
// regular file, or a pipe that already has data. Devices, folders, sockets and
// pipes without data are not regular files.
ReadResult ReadInputFile(const std::string& path, std::size_t limit = kBirthFileLimit);

}  // namespace marsline
