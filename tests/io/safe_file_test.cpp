/*
 * Tests SaveFileSafely and ReadInputFile against real files, in a fresh temporary folder for each
 * test. The save tests cover replacing content with nothing left beside the target, keeping
 * permission bits and the owner, refusing read-only targets unless Force is set, following
 * symlinks, refusing anything that is not a regular file, reporting errors as the system's text,
 * the file-size limit, and being killed at random moments. Every SafeSave case runs twice, once
 * with UnnamedTemporary on and once with it off. The read tests cover size limits, files whose
 * reported size is wrong, pipes and FIFOs, and refusal of devices, folders and sockets. Calls that
 * could block or kill the process run through InChild, which turns a hang or a fatal signal into a
 * failed comparison.
 */
#include "io/safe_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marsline {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it.
class Folder {
public:
    Folder() {
        // mkdtemp replaces the XXXXXX in place and creates a folder with a unique name, so the
        // pattern string becomes the path. A failure throws with the errno text.
        std::string pattern = (fs::temp_directory_path() / "marsline-io-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error(std::strerror(errno));
        path_ = pattern;
    }
    ~Folder() {
        // remove_all with an error_code does not throw, so the destructor cannot throw; a failure
        // to clean up is ignored.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Copying is deleted, so two objects can never both remove the same folder.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Joins with a slash and returns a plain string. A name may hold subfolders, as in
    // "real/data.kvh", or end in a slash, which stays in the result.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The names in a folder that start with prefix, sorted.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind(prefix, 0) only looks at position 0, so this is a starts-with test; an empty
        // prefix matches every name.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    // Sorted, so that comparisons with literal vectors do not depend on the order the directory
    // lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Truncates any existing file, so the result holds exactly bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Slurp(const std::string& path) {
    // Opening at the end makes tellg give the size. A failed open gives -1, which is clamped to 0,
    // so a missing file reads as empty.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

mode_t ModeOf(const std::string& path) {
    // lstat describes a symlink itself, not its target. The mask keeps the permission, setuid,
    // setgid and sticky bits; if lstat fails, st stays zeroed and the mode is 0.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string Describe(SaveStatus s) {
    // Text forms used in failure output and as the child's answer in InChild; a value outside the
    // listed cases gives "?".
    switch (s) {
        case SaveStatus::Ok: return "Ok";
        case SaveStatus::NotRegularFile: return "NotRegularFile";
        case SaveStatus::ReadOnly: return "ReadOnly";
        case SaveStatus::Failed: return "Failed";
    }
    return "?";
}

std::string Describe(ReadStatus s) {
    switch (s) {
        case ReadStatus::Ok: return "Ok";
        case ReadStatus::CannotOpen: return "CannotOpen";
        case ReadStatus::NotRegularFile: return "NotRegularFile";
        case ReadStatus::TooLarge: return "TooLarge";
        case ReadStatus::Failed: return "Failed";
    }
    return "?";
}

std::string Describe(const SaveResult& r) { return Describe(r.Status) + ": " + r.Message; }
std::string Describe(const ReadResult& r) { return Describe(r.Status) + ": " + r.Message; }

// Runs work in a child process and gives back what it returned, so that a call
// that blocks (killed by the alarm) or dies fails the test instead of hanging it.
std::string InChild(const std::function<std::string()>& work) {
    int channel[2];
    // A failed pipe gives a fixed answer that no expected string equals, so the test fails rather
    // than stopping.
    if (::pipe(channel) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    // The child closes its read end, writes the whole answer at once and ends with _exit, so the
    // destructors and test teardown it copied from the parent never run there.
    if (pid == 0) {
        ::close(channel[0]);
        ::alarm(10);
        const std::string answer = work();
        (void)!::write(channel[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent has already closed its own write end; without that, read would never reach end of
    // file. The loop reads until the child exits and its end closes.
    std::string answer;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A signal, whether from the alarm or a crash, replaces the answer with the signal's name. A
    // normal exit returns whatever was written, which may be empty.
    if (WIFSIGNALED(status)) return "killed by " + std::string(::strsignal(WTERMSIG(status)));
    return answer;
}

std::string MakeSocket(const std::string& path) {
    // Binding a Unix stream socket creates a socket file at path, and closing the descriptor
    // leaves that file in place. strncpy stops one byte short of sun_path, and the zeroed address
    // keeps it terminated.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return path;
}

// ---- saving ----------------------------------------------------------------

// Every case runs through the unnamed temporary and through the named fallback.
class SafeSave : public testing::TestWithParam<bool> {
protected:
    // Force comes from the argument, and the choice of temporary comes from the test parameter.
    SaveOptions Options(bool force = false) const {
        SaveOptions options;
        options.Force = force;
        options.UnnamedTemporary = GetParam();
        return options;
    }
    // Each test instance gets its own folder, which is removed when the fixture is destroyed.
    Folder folder_;
};

TEST_P(SafeSave, ReplacesTheContentAndLeavesNothingBeside) {
    const std::string target = folder_ / "data.kvh";
    // The old content is longer than the new, so a save that wrote in place without truncating
    // would leave a tail; the listing catches any temporary left behind.
    WriteFile(target, "old content, longer than the new one\n");
    const SaveResult r = SaveFileSafely(target, "new\n", Options());
    ASSERT_TRUE(r.Ok()) << Describe(r);
    EXPECT_EQ(Slurp(target), "new\n");
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"data.kvh"});
}

TEST_P(SafeSave, NewFileGetsTheUsualModeLessTheUmask) {
    const struct {
        mode_t Umask;
        mode_t Mode;
    } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0644}};
    for (const auto& c : cases) {
        const std::string target = folder_ / ("new-" + std::to_string(c.Umask) + ".kvh");
        // umask is process-wide, so it is restored right after the call and before any assertion
        // can return early.
        const mode_t before = ::umask(c.Umask);
        const SaveResult r = SaveFileSafely(target, "bytes", Options());
        ::umask(before);
        ASSERT_TRUE(r.Ok()) << Describe(r);
        EXPECT_EQ(ModeOf(target), c.Mode) << "umask " << std::oct << c.Umask;
    }
}

TEST_P(SafeSave, KeepsThePermissionBits) {
    // Each existing mode, including 0604 with no group write and 0755 with execute bits, must
    // survive the replacement.
    for (const mode_t mode : {0600, 0640, 0660, 0755, 0604}) {
        const std::string target = folder_ / ("kept-" + std::to_string(mode) + ".kvh");
        WriteFile(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        const SaveResult r = SaveFileSafely(target, "new", Options());
        ASSERT_TRUE(r.Ok()) << Describe(r);
        EXPECT_EQ(Slurp(target), "new");
        EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
    }
}

TEST_P(SafeSave, ReadOnlyTargetIsReplacedOnlyWhenForced) {
    const std::string target = folder_ / "locked.kvh";
    WriteFile(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    // Without Force, a 0444 target is refused with ReadOnly, the message names the path and the
    // content stays as it was.
    const SaveResult refused = SaveFileSafely(target, "new", Options());
    EXPECT_EQ(refused.Status, SaveStatus::ReadOnly);
    EXPECT_EQ(refused.Message, target + " is read-only");
    EXPECT_EQ(Slurp(target), "old");

    // With Force, the content is replaced, yet the mode stays 0444 and no temporary remains.
    const SaveResult forced = SaveFileSafely(target, "new", Options(true));
    ASSERT_TRUE(forced.Ok()) << Describe(forced);
    EXPECT_EQ(Slurp(target), "new");
    EXPECT_EQ(ModeOf(target), 0444);
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"locked.kvh"});
}

TEST_P(SafeSave, FollowsAChainOfSymlinksAndTheLinksStay) {
    fs::create_directory(folder_ / "real");
    const std::string data = folder_ / "real/data.kvh";
    WriteFile(data, "old");
    ::chmod(data.c_str(), 0600);
    // link.kvh points relatively into real, and outer.kvh points absolutely at link.kvh. The save
    // must write through both to data.kvh, keep both links as links, keep mode 0600 and add
    // nothing to either folder.
    fs::create_symlink("real/data.kvh", folder_ / "link.kvh");
    fs::create_symlink(folder_ / "link.kvh", folder_ / "outer.kvh");

    const SaveResult r = SaveFileSafely(folder_ / "outer.kvh", "new", Options());
    ASSERT_TRUE(r.Ok()) << Describe(r);
    EXPECT_TRUE(IsLink(folder_ / "outer.kvh"));
    EXPECT_TRUE(IsLink(folder_ / "link.kvh"));
    EXPECT_EQ(Slurp(data), "new");
    EXPECT_EQ(ModeOf(data), 0600);
    EXPECT_EQ(NamesIn(folder_ / "real"), std::vector<std::string>{"data.kvh"});
    EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string>{"link.kvh", "outer.kvh", "real"}));
}

TEST_P(SafeSave, DanglingSymlinkCreatesTheFileItNames) {
    fs::create_directory(folder_ / "sub");
    // The relative target is resolved from the link's folder, so the new file must appear in sub
    // while the link stays a link.
    fs::create_symlink("sub/new.kvh", folder_ / "link.kvh");
    const SaveResult r = SaveFileSafely(folder_ / "link.kvh", "new", Options());
    ASSERT_TRUE(r.Ok()) << Describe(r);
    EXPECT_TRUE(IsLink(folder_ / "link.kvh"));
    EXPECT_EQ(Slurp(folder_ / "sub/new.kvh"), "new");
}

TEST_P(SafeSave, KeepsTheOwnerWhenRunAsRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    const std::string target = folder_ / "owned.kvh";
    WriteFile(target, "old");
    // Where the ids 1234 and 5678 cannot be mapped, chown fails and the test is skipped rather
    // than failed.
    if (::chown(target.c_str(), 1234, 5678) != 0) GTEST_SKIP() << "ids not mapped here";
    const SaveResult r = SaveFileSafely(target, "new", Options());
    ASSERT_TRUE(r.Ok()) << Describe(r);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
}

TEST_P(SafeSave, FileSizeLimitIsAnErrorNotADeath) {
    const std::string target = folder_ / "data.kvh";
    WriteFile(target, "old");
    const SaveOptions options = Options();
    const std::string answer = InChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);  // as a fresh process has it
        // With a 4096-byte RLIMIT_FSIZE, writing 64 KiB raises SIGXFSZ, whose default action ends
        // the process. The test expects the save to return Failed with EFBIG's text instead, which
        // the child passes back, and leaves the old file and the folder as they were.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return Describe(SaveFileSafely(target, std::string(64 * 1024, 'x'), options));
    });
    EXPECT_EQ(answer, "Failed: " + std::string(std::strerror(EFBIG)));
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"data.kvh"});
}

// The parameter true runs as "Unnamed" and false as "Named"; these names become the test-name
// suffixes.
INSTANTIATE_TEST_SUITE_P(Temporary, SafeSave, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Unnamed" : "Named"; });

// The message is the system's reason alone: the caller names the path.
TEST(SafeSaveErrors, FailWithTheSystemsReasonAndCreateNothing) {
    Folder folder;
    // Two links that point at each other form a loop.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    WriteFile(folder / "file", "x");
    const struct {
        const char* What;
        std::string Path;
        int Error;
    } cases[] = {
        {"loop of symlinks", folder / "a", ELOOP},
        {"missing folder", folder / "absent/data.kvh", ENOENT},
        {"folder name not yet made", folder / "new/", EISDIR},
        {"a file taken for a folder", folder / "file/data.kvh", ENOTDIR},
    };
    // Each save uses the default options. The expected Describe text is only strerror of the
    // errno, with no path.
    for (const auto& c : cases) {
        const SaveResult r = SaveFileSafely(c.Path, "new");
        EXPECT_EQ(Describe(r), "Failed: " + std::string(std::strerror(c.Error))) << c.What;
    }
    // After all four failures the folder must hold exactly its three entries.
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"a", "b", "file"}));
}

// Saving never opens the path itself, so a FIFO cannot block it; the child
// still guards against a hang. Nothing may appear beside the path, not even in /dev.
TEST(SafeSaveSpecial, RefusesWhatIsNotARegularFile) {
    Folder folder;
    const struct {
        const char* What;
        std::function<std::string()> Make;
    } cases[] = {
        {"FIFO",
         [&] {
             ::mkfifo((folder / "fifo").c_str(), 0644);
             return folder / "fifo";
         }},
        {"symlink to a FIFO",
         [&] {
             ::mkfifo((folder / "fifo2").c_str(), 0644);
             fs::create_symlink("fifo2", folder / "to-fifo");
             return folder / "to-fifo";
         }},
        {"folder",
         [&] {
             fs::create_directory(folder / "dir");
             return folder / "dir";
         }},
        {"folder with a slash", [&] { return folder.Path() + "/"; }},
        {"socket", [&] { return MakeSocket(folder / "sock"); }},
        {"full device", [] { return std::string("/dev/full"); }},
        {"null device", [] { return std::string("/dev/null"); }},
    };
    for (const auto& c : cases) {
        const std::string path = c.Make();
        if (path.rfind("/dev/", 0) == 0 && !fs::exists(path)) continue;  // a bare container
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0) << c.What;
        const std::string parent = fs::path(path).parent_path().string();
        const std::string name = fs::path(path).filename().string();
        // Every name in the parent that begins with the target's name is recorded before the saves
        // and compared afterwards, so a file left next to the target would show.
        const auto beside = NamesIn(parent, name);

        // Each save runs in a child, first without and then with Force; Force must give the same
        // refusal.
        const std::string answer = InChild([&] { return Describe(SaveFileSafely(path, "new")); });
        EXPECT_EQ(answer, "NotRegularFile: " + path + " is not a regular file") << c.What;
        const std::string forced =
            InChild([&] { return Describe(SaveFileSafely(path, "new", SaveOptions{.Force = true})); });
        EXPECT_EQ(forced, answer) << c.What;

        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.What;
        // An unchanged mode and inode show that the node was neither replaced nor turned into a
        // regular file.
        EXPECT_EQ(after.st_mode, before.st_mode) << c.What;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.What;
        EXPECT_EQ(NamesIn(parent, name), beside) << c.What;
    }
}

// A save killed at any moment leaves the old or the new content, complete,
// and never a cut-short file. The new content has a name only from the link
// call to the rename, so only a kill that lands in that call (one that waits on
// the journal can take milliseconds) leaves a file beside the target: a few in
// a hundred here, each complete. A named temporary is left by most kills.
TEST(SafeSaveKilled, LeavesOldOrNewContentAndAlmostNeverATemporary) {
    Folder folder;
    const std::string target = folder / "data.kvh";
    // Each content is 4 MiB (4 << 20) of a repeating alphabet, lower case in one and upper case in
    // the other, so a file that is cut short or mixed differs from both.
    std::string first(4 << 20, '\0');
    std::string second(4 << 20, '\0');
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = static_cast<char>('a' + i % 26);
        second[i] = static_cast<char>('A' + i % 26);
    }
    ASSERT_TRUE(SaveFileSafely(target, first).Ok());

    // The fixed seed makes the delays the same on every run.
    std::mt19937 random(12345);
    // Each kill lands between 0 and 40 ms after the fork, while the child is somewhere in a save.
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int leftovers = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child saves the two contents in turn until it is killed, so it never leaves this
            // loop.
            for (int i = 0;; ++i) SaveFileSafely(target, i % 2 == 0 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        // After each kill the target must hold one of the two contents in full.
        const std::string content = Slurp(target);
        ASSERT_TRUE(content == first || content == second)
            << "round " << round << ": " << content.size() << " bytes of neither content";
        // Any name besides the target counts as a leftover, must itself be complete and is
        // removed, so each round starts with only the target.
        for (const std::string& name : NamesIn(folder.Path())) {
            if (name == "data.kvh") continue;
            ++leftovers;
            const std::string left = Slurp(folder / name);
            EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << name << " is cut short";
            fs::remove(folder / name);
        }
    }
    // Fewer than 20 leftovers in 100 rounds.
    EXPECT_LT(leftovers, 20) << "kills left temporary files";
}

// ---- reading ---------------------------------------------------------------

TEST(ReadInput, ReadsRegularFilesUpToTheLimit) {
    // Each case rewrites the same file and reads it back under its own limit.
    Folder folder;
    const struct {
        const char* What;
        std::string Bytes;
        size_t Limit;
        ReadStatus Status;
        const char* Size;  // as the too-large message says it
    } cases[] = {
        {"empty", "", kBirthFileLimit, ReadStatus::Ok, ""},
        {"text", "Ravi Kumar\r\n8\r\n", kBirthFileLimit, ReadStatus::Ok, ""},
        {"with NUL", std::string("a\0b", 3), kBirthFileLimit, ReadStatus::Ok, ""},
        {"at the limit", std::string(10, 'x'), 10, ReadStatus::Ok, ""},
        {"one over", std::string(11, 'x'), 10, ReadStatus::TooLarge, "10 bytes"},
        {"KiB limit", std::string(2049, 'x'), 2048, ReadStatus::TooLarge, "2 KiB"},
        {"exactly 1 MiB", std::string(kBirthFileLimit, 'x'), kBirthFileLimit, ReadStatus::Ok, ""},
        {"1 MiB and a byte", std::string(kBirthFileLimit + 1, 'x'), kBirthFileLimit, ReadStatus::TooLarge, "1 MiB"},
    };
    for (const auto& c : cases) {
        const std::string path = folder / "input";
        WriteFile(path, c.Bytes);
        const ReadResult r = ReadInputFile(path, c.Limit);
        EXPECT_EQ(r.Status, c.Status) << c.What << ": " << r.Message;
        if (c.Status == ReadStatus::Ok) {
            EXPECT_TRUE(r.Bytes == c.Bytes) << c.What;
        } else {
            EXPECT_EQ(r.Message, path + " is larger than " + c.Size + ", not a birth-data file") << c.What;
            // A TooLarge result carries no bytes.
            EXPECT_TRUE(r.Bytes.empty()) << c.What;
        }
    }
}

// Reading 8 GiB would take long and exhaust the sanitizer's memory: the size
// alone must decide.
TEST(ReadInput, HugeFileIsTooLargeWithoutReadingIt) {
    Folder folder;
    const std::string path = folder / "huge";
    WriteFile(path, "");
    // std::uintmax_t{8} << 30 is 8 GiB. resize_file extends the file without writing the bytes, so
    // only its reported size is large.
    fs::resize_file(path, std::uintmax_t{8} << 30);
    const ReadResult r = ReadInputFile(path);
    EXPECT_EQ(r.Status, ReadStatus::TooLarge);
    EXPECT_EQ(r.Message, path + " is larger than 1 MiB, not a birth-data file");
}

// /proc files say they are empty; what counts is what reads before the end.
TEST(ReadInput, ReadsToTheEndWhateverTheSizeSaid) {
    const ReadResult r = ReadInputFile("/proc/self/status");
    ASSERT_TRUE(r.Ok()) << Describe(r);
    // rfind at position 0 checks that the content begins with "Name:", which shows it was read
    // even though the size said empty.
    EXPECT_EQ(r.Bytes.rfind("Name:", 0), 0u);
}

TEST(ReadInput, MissingFileCannotBeOpened) {
    Folder folder;
    const ReadResult r = ReadInputFile(folder / "absent.kvh");
    EXPECT_EQ(r.Status, ReadStatus::CannotOpen);
    // The message is the system's text alone, without the path.
    EXPECT_EQ(r.Message, std::strerror(ENOENT));
}

// Each read runs in a child so that one that blocks fails instead of hanging.
TEST(ReadInput, RefusesDevicesFoldersSocketsAndPipesWithoutData) {
    Folder folder;
    int emptyPipe[2];
    ASSERT_EQ(::pipe(emptyPipe), 0);  // the write end stays open: a writer that never writes
    const struct {
        const char* What;
        std::string Path;
    } cases[] = {
        {"FIFO without a writer", [&] {
             ::mkfifo((folder / "fifo").c_str(), 0644);
             return folder / "fifo";
         }()},
        {"pipe with a silent writer", "/proc/self/fd/" + std::to_string(emptyPipe[0])},
        {"folder", folder.Path()},
        {"socket", MakeSocket(folder / "sock")},
        {"zero device", "/dev/zero"},
        {"null device", "/dev/null"},
    };
    for (const auto& c : cases) {
        // Each read runs in its own child, so one that blocks ends with the alarm instead of
        // hanging the suite.
        if (c.Path.rfind("/dev/", 0) == 0 && !fs::exists(c.Path)) continue;  // a bare container
        const std::string answer = InChild([&] { return Describe(ReadInputFile(c.Path)); });
        EXPECT_EQ(answer, "NotRegularFile: " + c.Path + " is not a regular file") << c.What;
    }
    ::close(emptyPipe[0]);
    ::close(emptyPipe[1]);
}

TEST(ReadInput, ReadsAPipeThatHasData) {
    Folder folder;
    const std::string birth = "Ravi Kumar\r\n8\r\n15\r\n";

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Writing and then closing the write end leaves the bytes buffered, followed by end of file.
    ASSERT_EQ(::write(pipeEnds[1], birth.data(), birth.size()), static_cast<ssize_t>(birth.size()));
    ::close(pipeEnds[1]);

    int longPipe[2];
    ASSERT_EQ(::pipe(longPipe), 0);
    // 200 bytes against a limit of 100, so the read must stop and report TooLarge.
    const std::string tooLong(200, 'x');
    ASSERT_EQ(::write(longPipe[1], tooLong.data(), tooLong.size()), static_cast<ssize_t>(tooLong.size()));
    ::close(longPipe[1]);

    // A FIFO keeps its data only while someone holds it open.
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening the read end without blocking first lets the blocking write-only open succeed at
    // once; holder keeps the FIFO open, so the data survives the writer's close.
    const int holder = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_EQ(::write(writer, birth.data(), birth.size()), static_cast<ssize_t>(birth.size()));
    ::close(writer);

    const struct {
        const char* What;
        std::string Path;
        size_t Limit;
        std::string Expected;
    } cases[] = {
        {"pipe", "/proc/self/fd/" + std::to_string(pipeEnds[0]), kBirthFileLimit, "Ok: " + birth},
        {"FIFO", fifo, kBirthFileLimit, "Ok: " + birth},
        {"pipe over the limit", "/proc/self/fd/" + std::to_string(longPipe[0]), 100,
         "TooLarge: /proc/self/fd/" + std::to_string(longPipe[0]) + " is larger than 100 bytes, not a birth-data file"},
    };
    for (const auto& c : cases) {
        // A success answers with the bytes and a failure with the message, so a single string
        // covers both.
        const std::string answer = InChild([&] {
            const ReadResult r = ReadInputFile(c.Path, c.Limit);
            return Describe(r.Status) + ": " + (r.Ok() ? r.Bytes : r.Message);
        });
        EXPECT_EQ(answer, c.Expected) << c.What;
    }
    ::close(pipeEnds[0]);
    ::close(longPipe[0]);
    ::close(holder);
}

}  // namespace
}  // namespace marsline
