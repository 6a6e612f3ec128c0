#include "io/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marsline {

namespace {

constexpr int kMaxLinkHops = 40;       // as the kernel allows
constexpr int kNameAttempts = 100;     // temporary names tried before giving up
constexpr int kPipeWaitMs = 100;       // how long a pipe may take to show its first data
constexpr int kNoUnnamedFile = -1;     // not an errno: the filesystem cannot do O_TMPFILE here

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

std::string Reason(int error) { return std::strerror(error); }

SaveResult SaveFailed(int error) { return {SaveStatus::Failed, Reason(error)}; }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return errno;
        if (static_cast<size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<size_t>(n));
            target = std::move(buffer);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

struct Target {
    std::string Path;  // no longer a symlink
    bool Exists = false;
    struct stat Stat {};
};

// Follows a chain of symlinks to the name at its end, which need not exist yet.
int ResolveTarget(const std::string& path, Target& target) {
    std::string current = path;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            target.Path = current;
            target.Exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.Path = current;
            target.Exists = true;
            target.Stat = st;
            return 0;
        }
        if (hop == kMaxLinkHops) return ELOOP;
        std::string link;
        if (const int error = ReadLink(current, link)) return error;
        const bool fromHere = (!link.empty() && link.front() == '/') || current.find('/') == std::string::npos;
        current = fromHere ? link : FolderOf(current) + "/" + link;
    }
}

// Root may write anything, so the owner's write bit is what marks a file read-only.
bool IsReadOnly(const Target& target) {
    if ((target.Stat.st_mode & S_IWUSR) == 0) return true;
    return ::access(target.Path.c_str(), W_OK) != 0 && errno == EACCES;
}

// Unless the program handles it, a file-size limit would kill the process
// before the write could report EFBIG.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0) return;
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// Names beside the target, unique enough that the O_EXCL or link rarely collides.
class TemporaryNames {
public:
    explicit TemporaryNames(const std::string& name)
        : base_(name.substr(0, 200) + ".tmp-"),
          random_(static_cast<std::uint64_t>(::getpid()) ^
                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  reinterpret_cast<std::uintptr_t>(this)) {}

    std::string Next() {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::string name = base_;
        for (int i = 0; i < 6; ++i) name += kLetters[random_() % (sizeof kLetters - 1)];
        return name;
    }

private:
    std::string base_;
    std::mt19937_64 random_;
};

// A new file already has 0644 less the umask (and any default ACL) from its creation.
void KeepOwnerAndMode(int file, const Target& target, int& error) {
    if (!target.Exists) return;
    // Owner first: changing it may clear the set-id bits. Failing to keep the
    // owner (not root, unmapped ids) is no reason to refuse the save.
    if (::fchown(file, target.Stat.st_uid, target.Stat.st_gid) != 0) {
        (void)::fchown(file, static_cast<uid_t>(-1), target.Stat.st_gid);
    }
    if (::fchmod(file, target.Stat.st_mode & 07777) != 0) error = errno;
}

int WriteAll(int file, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        written += static_cast<size_t>(n);
    }
    return 0;
}

int FillAndSync(int file, std::string_view bytes, const Target& target) {
    int error = 0;
    KeepOwnerAndMode(file, target, error);
    if (error == 0) error = WriteAll(file, bytes);
    if (error == 0 && ::fsync(file) != 0) error = errno;
    return error;
}

#ifdef O_TMPFILE
// Gives the unnamed file a name in the folder; through /proc for anyone, or
// by descriptor where the process may (CAP_DAC_READ_SEARCH).
int LinkUnnamed(int file, int folder, const std::string& name, std::string& temporary) {
    const std::string byProc = "/proc/self/fd/" + std::to_string(file);
    TemporaryNames names(name);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = names.Next();
        if (::linkat(AT_FDCWD, byProc.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno == EEXIST) continue;
        const int procError = errno;
        if (::linkat(file, "", folder, temporary.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno == EEXIST) continue;
        const bool cannotName = procError == ENOENT && (errno == ENOENT || errno == EPERM);
        return cannotName ? kNoUnnamedFile : procError;
    }
    return EEXIST;
}

// The content is written into a file without a name, so a kill at any moment
// before the last two calls leaves nothing in the folder.
int ReplaceThroughUnnamed(int folder, const std::string& name, std::string_view bytes, const Target& target) {
    Fd file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    if (!file.IsOpen()) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? kNoUnnamedFile : errno;
    if (const int error = FillAndSync(file.Get(), bytes, target)) return error;
    std::string temporary;
    if (const int error = LinkUnnamed(file.Get(), folder, name, temporary)) return error;
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    return 0;  // the content was synced; closing cannot lose it
}
#else
int ReplaceThroughUnnamed(int, const std::string&, std::string_view, const Target&) { return kNoUnnamedFile; }
#endif

int ReplaceThroughNamed(int folder, const std::string& name, std::string_view bytes, const Target& target) {
    TemporaryNames names(name);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = names.Next();
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    Fd file(fd);
    int error = FillAndSync(file.Get(), bytes, target);
    if (error == 0 && file.Close() != 0) error = errno;
    if (error == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) error = errno;
    if (error != 0) ::unlinkat(folder, temporary.c_str(), 0);
    return error;
}

std::string SizeText(size_t bytes) {
    constexpr size_t kKiB = 1024;
    constexpr size_t kMiB = kKiB * 1024;
    if (bytes != 0 && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes != 0 && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

ReadResult NotRegular(const std::string& path) {
    return {ReadStatus::NotRegularFile, {}, path + " is not a regular file"};
}

ReadResult TooLarge(const std::string& path, size_t limit) {
    return {ReadStatus::TooLarge, {}, path + " is larger than " + SizeText(limit) + ", not a birth-data file"};
}

bool NeitherFileNorPipe(mode_t mode) { return !S_ISREG(mode) && !S_ISFIFO(mode); }

}  // namespace

SaveResult SaveFileSafely(const std::string& path, std::string_view bytes, const SaveOptions& options) {
    Target target;
    if (const int error = ResolveTarget(path, target)) return SaveFailed(error);
    if (target.Exists && !S_ISREG(target.Stat.st_mode)) {
        return {SaveStatus::NotRegularFile, path + " is not a regular file"};
    }
    if (target.Exists && !options.Force && IsReadOnly(target)) {
        return {SaveStatus::ReadOnly, path + " is read-only"};
    }
    const std::string name = NameOf(target.Path);
    if (name.empty()) return SaveFailed(EISDIR);  // "folder/" that does not exist yet

    Fd folder(::open(FolderOf(target.Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return SaveFailed(errno);

    IgnoreFileSizeSignal();
    int error = options.UnnamedTemporary ? ReplaceThroughUnnamed(folder.Get(), name, bytes, target) : kNoUnnamedFile;
    if (error == kNoUnnamedFile) error = ReplaceThroughNamed(folder.Get(), name, bytes, target);
    if (error != 0) return SaveFailed(error);
    // The rename lasts only once the folder is on disk; some filesystems cannot sync a folder.
    if (::fsync(folder.Get()) != 0 && errno != EINVAL) return SaveFailed(errno);
    return {};
}

ReadResult ReadInputFile(const std::string& path, size_t limit) {
    struct stat st {};
    // Refused before opening: opening a device can do something of its own.
    if (::stat(path.c_str(), &st) == 0 && NeitherFileNorPipe(st.st_mode)) return NotRegular(path);

    Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return {ReadStatus::CannotOpen, {}, Reason(errno)};
    if (::fstat(file.Get(), &st) != 0) return {ReadStatus::Failed, {}, Reason(errno)};
    if (NeitherFileNorPipe(st.st_mode)) return NotRegular(path);

    size_t expected = 0;
    if (S_ISREG(st.st_mode)) {
        if (static_cast<std::uintmax_t>(st.st_size) > limit) return TooLarge(path, limit);
        expected = static_cast<size_t>(st.st_size);
    } else {
        // A pipe nobody writes to would block a read forever.
        pollfd waiting{file.Get(), POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&waiting, 1, kPipeWaitMs);
        } while (ready < 0 && errno == EINTR);
        if (ready < 0) return {ReadStatus::Failed, {}, Reason(errno)};
        if (ready == 0 || (waiting.revents & POLLIN) == 0) return NotRegular(path);
        // It has data and a writer may still add some: read to its end.
        const int flags = ::fcntl(file.Get(), F_GETFL);
        if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
            return {ReadStatus::Failed, {}, Reason(errno)};
        }
    }

    // One byte past the limit tells a file that grew too large; one past the
    // expected size sees the end in a single read.
    const size_t most = limit < SIZE_MAX ? limit + 1 : limit;
    std::string bytes;
    bytes.resize(std::min(most, expected > 0 ? expected + 1 : 4096));
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got >= most) break;
            bytes.resize(std::min(most, bytes.size() * 2));
        }
        const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {ReadStatus::Failed, {}, Reason(errno)};
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        // A regular file that read short exactly at the size it gave has ended:
        // no second read to be told so. (/proc files give 0 and read on.)
        if (expected > 0 && got == expected && got < bytes.size()) break;
    }
    if (got > limit) return TooLarge(path, limit);
    bytes.resize(got);
    return {ReadStatus::Ok, std::move(bytes), {}};
}

}  // namespace marsline
