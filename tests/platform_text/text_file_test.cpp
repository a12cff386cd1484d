#include "platform/text/text_file.h"

#include "tests/platform_text/bytes_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace platform::text;

namespace {

class TextFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "text_file_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string contents(const std::string& name) const
    {
        std::string bytes;
        EXPECT_TRUE(readFile(path(name), bytes, 1 << 20)) << name;
        return bytes;
    }

    // Sets the time a file (a link itself, not what it points to) was last touched.
    void age(const std::string& name, int minutes) const
    {
        const time_t then = ::time(nullptr) - static_cast<time_t>(minutes) * 60;
        const timespec times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
    }

    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST(TextWriter, WritesEveryLineKindWithCrLf)
{
    TextWriter w;
    w.line("<Campanha>");
    w.quoted("Alpha");
    w.quoted("");
    w.count(2);
    w.count(0);
    w.count(-2);
    w.count(12345678901234LL);
    w.flag(true);
    w.flag(false);
    w.quoted("say \"hi\"");
    w.raw("x");
    EXPECT_EQ(w.bytes(), "<Campanha>\r\n\"Alpha\"\r\n\"\"\r\n 2 \r\n 0 \r\n-2 \r\n 12345678901234 \r\n"
                         "True\r\nFalse\r\n\"say \"hi\"\"\r\nx");
}

TEST(TextWriter, CampaignHeaderReadsBackItemByItem)
{
    TextWriter w;
    w.line("<Campanha>");
    w.quoted("Alpha, the first");
    w.quoted("Bo");
    w.count(2);
    w.flag(true);
    TextReader r(w.bytes());
    EXPECT_EQ(r.readItem(), "<Campanha>");
    EXPECT_EQ(r.readItem(), "Alpha, the first");
    EXPECT_EQ(r.readItem(), "Bo");
    EXPECT_EQ(r.readItem(), "2 ");
    EXPECT_EQ(r.readItem(), "True");
    EXPECT_TRUE(r.atEnd());
}

TEST_F(TextFiles, ReadFileGivesExactBytesAndRefusesWhatIsNoFile)
{
    const std::string bytes("a\r\n\0\xFF\x80z", 8);
    put("bin.dat", bytes);
    EXPECT_EQ(contents("bin.dat"), bytes);

    using Outcome = ReadResult::Outcome;
    std::string out = "stale";
    EXPECT_EQ(readFile(path("missing.txt"), out, 100).outcome(), Outcome::Unreadable);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(readFile(m_dir.string(), out, 100).outcome(), Outcome::Unreadable);
    EXPECT_EQ(readFile(path("bin.dat"), out, bytes.size() - 1).outcome(), Outcome::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(readFile(path("bin.dat"), out, bytes.size()));
    EXPECT_EQ(out, bytes);

    EXPECT_TRUE(fileExists(path("bin.dat")));
    EXPECT_FALSE(fileExists(path("missing.txt")));
    EXPECT_FALSE(fileExists(m_dir.string()));
    EXPECT_FALSE(fileExists(""));
}

// A file at its reader's bound is read whole; one byte more is refused from its size, before any
// of it is read (the files are sparse: their size costs no disk).
TEST_F(TextFiles, AFileBeyondItsBoundIsRefusedUnread)
{
    constexpr std::size_t Bound = 3 << 20;
    for (const std::size_t size : {Bound, Bound + 1}) {
        SCOPED_TRACE(size);
        put("sized.cfm", "<Info>");
        fs::resize_file(path("sized.cfm"), size);
        std::string out;
        ReadResult read = ReadResult::Outcome::Unreadable;
        const std::uint64_t bytes = bytes_read::during([&] { read = readFile(path("sized.cfm"), out, Bound); });
        EXPECT_EQ(read.outcome(), size <= Bound ? ReadResult::Outcome::Read : ReadResult::Outcome::TooLarge);
        EXPECT_EQ(out.size(), size <= Bound ? size : 0);
        if (size <= Bound)
            EXPECT_TRUE(bytes == 0 || bytes >= Bound) << bytes;
        else
            EXPECT_LT(bytes, 4096u) << "bytes read";
        const RegularFile file(path("sized.cfm"));
        EXPECT_EQ(file.readAll(out, Bound).tooLarge(), size > Bound);
    }
}

TEST_F(TextFiles, AtomicWriteCreatesAndReplacesLeavingNoTemporaryFile)
{
    auto result = writeFileAtomic(path("config.cfg"), "Rnd=True\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents("config.cfg"), "Rnd=True\r\n");

    ::chmod(path("config.cfg").c_str(), 0640);
    result = writeFileAtomic(path("config.cfg"), "M\xFAsica=False\r\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents("config.cfg"), "M\xFAsica=False\r\n");
    EXPECT_EQ(fs::status(path("config.cfg")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    result = writeFileAtomic(path("empty.txt"), "");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contents("empty.txt"), "");
    EXPECT_EQ(entryCount(), 2u);
}

TEST_F(TextFiles, AtomicWriteIntoAFolderThatCannotHoldItFails)
{
    put("plain.txt", "keep\r\n");
    const std::string targets[] = {path("no_such_folder/file.cfc"), path("plain.txt/file.cfc"),
                                   m_dir.string()};
    for (const auto& target : targets) {
        const auto result = writeFileAtomic(target, "new\r\n");
        EXPECT_FALSE(result.ok) << target;
        EXPECT_FALSE(result.error.empty()) << target;
    }
    EXPECT_EQ(writeFileAtomic(path("no_such_folder/file.cfc"), "x").error, "No such file or directory");
    EXPECT_EQ(contents("plain.txt"), "keep\r\n");
    EXPECT_EQ(entryCount(), 1u);
}

// A write cut short part way (here by a file size limit, which holds even for root) must leave
// the previous file exactly as it was and no half-written file behind.
TEST_F(TextFiles, AtomicWriteThatFailsMidwayKeepsTheOldFile)
{
    put("mission.cfm", "<Info>\r\nold\r\n");
    const std::string big(1 << 20, 'x');

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = writeFileAtomic(path("mission.cfm"), big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "File too large");
    EXPECT_EQ(contents("mission.cfm"), "<Info>\r\nold\r\n");
    EXPECT_EQ(entryCount(), 1u);
}

// Saving over a link writes the file it points to and keeps the link; a read-only file is not
// replaced, whoever runs the program (the superuser included), and stays as it was.
TEST_F(TextFiles, AtomicWriteKeepsLinksAndLeavesReadOnlyFilesAlone)
{
    fs::create_directory(m_dir / "real");
    put("real/mission.cfm", "old");
    fs::create_symlink("real/mission.cfm", m_dir / "link.cfm");
    fs::create_symlink("link.cfm", m_dir / "link2.cfm");
    fs::create_symlink(m_dir / "real/new.cfm", m_dir / "dangling.cfm");

    for (const char* link : {"link.cfm", "link2.cfm"}) {
        const auto result = writeFileAtomic(path(link), std::string("via ") + link);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(fs::is_symlink(m_dir / link));
        EXPECT_EQ(contents("real/mission.cfm"), std::string("via ") + link);
    }
    ASSERT_TRUE(writeFileAtomic(path("dangling.cfm"), "made").ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.cfm"));
    EXPECT_EQ(contents("real/new.cfm"), "made");

    fs::create_symlink("loop.cfm", m_dir / "loop.cfm");
    EXPECT_FALSE(writeFileAtomic(path("loop.cfm"), "x").ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "loop.cfm"));

    put("locked.cfm", "old");
    ::chmod(path("locked.cfm").c_str(), 0444);
    fs::create_symlink("locked.cfm", m_dir / "to_locked.cfm");
    for (const char* target : {"locked.cfm", "to_locked.cfm"}) {
        const auto result = writeFileAtomic(path(target), "new");
        EXPECT_FALSE(result.ok) << target;
        EXPECT_EQ(result.error, "Permission denied") << target;
    }
    EXPECT_EQ(contents("locked.cfm"), "old");
    // No temporary file is left behind, here or beside the targets.
    EXPECT_EQ(entryCount(), 7u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "real"), fs::directory_iterator()), 2);
}

// Anything but a regular file is refused at once, as a missing file is: a FIFO (which no writer
// opens, so a reader that waited for one would wait for ever), a link to one, a folder, a
// socket, a device, a dangling link. The alarm ends a test that would hang.
TEST_F(TextFiles, ReadFileRefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(path("fifo.bmp").c_str(), 0644), 0);
    fs::create_symlink("fifo.bmp", m_dir / "to_fifo.bmp");
    fs::create_directory(m_dir / "folder.cfm");
    fs::create_symlink("gone.cfm", m_dir / "dangling.cfm");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket.wav");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    ::alarm(10);
    for (const std::string& special : {path("fifo.bmp"), path("to_fifo.bmp"), path("folder.cfm"),
                                       path("dangling.cfm"), socketPath, std::string("/dev/null")}) {
        std::string bytes = "stale";
        EXPECT_FALSE(readFile(special, bytes, 1 << 20)) << special;
        EXPECT_TRUE(bytes.empty()) << special;
        EXPECT_FALSE(fileExists(special)) << special;
    }
    ::alarm(0);
    ::close(server);
}

namespace {

// Runs `body` in a child process with a mount namespace of its own, where it may mount file
// systems; its exit status is the result. False when the system grants no such namespace.
bool inOwnMountNamespace(const std::function<int()>& body, int& status)
{
    const uid_t uid = ::geteuid();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                ::_exit(125);
            }
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(125);
        }
        ::_exit(body());
    }
    int raw = 0;
    if (child < 0 || ::waitpid(child, &raw, 0) != child || !WIFEXITED(raw) || WEXITSTATUS(raw) == 125) {
        return false;
    }
    status = WEXITSTATUS(raw);
    return true;
}

} // namespace

// A failed save gives the system's own reason: on a read-only file system "Read-only file
// system", for a file as for a new one (a file with no write permission there too), on a full
// one "No space left on device"; the old file stays and no temporary file is left.
TEST_F(TextFiles, AtomicWriteGivesTheSystemsReasonOnAReadOnlyOrFullFileSystem)
{
    const std::string mountPoint = path("mnt");
    fs::create_directory(mountPoint);
    int status = 0;
    const bool ran = inOwnMountNamespace(
        [&] {
            const auto fail = [](const char* what, const std::string& got) {
                std::fprintf(stderr, "%s: \"%s\"\n", what, got.c_str());
                return 1;
            };
            if (::mount("none", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
                return 125;
            }
            const std::string file = mountPoint + "/mission.cfm";
            const std::string locked = mountPoint + "/locked.cfm";
            if (!writeFileAtomic(file, "old").ok || !writeFileAtomic(locked, "old").ok ||
                ::chmod(locked.c_str(), 0444) != 0) {
                return fail("writing on the mount", "");
            }
            auto result = writeFileAtomic(file, std::string(1 << 20, 'x'));
            if (result.ok || result.error != "No space left on device") {
                return fail("a full file system", result.error);
            }
            if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                return 125;
            }
            for (const std::string& target : {file, locked, mountPoint + "/new.cfm"}) {
                result = writeFileAtomic(target, "new");
                if (result.ok || result.error != "Read-only file system") {
                    return fail(target.c_str(), result.error);
                }
            }
            std::string bytes;
            if (!readFile(file, bytes, 100) || bytes != "old") {
                return fail("the old file", bytes);
            }
            return std::distance(fs::directory_iterator(mountPoint), fs::directory_iterator()) == 2
                       ? 0
                       : fail("files left", "");
        },
        status);
    if (!ran) {
        GTEST_SKIP() << "no mount namespace to mount a file system in";
    }
    EXPECT_EQ(status, 0);
}

// A save killed in mid-write leaves its temporary file beside the target; the next save of that
// target removes it once it has been untouched for ten minutes, and nothing else: the files a
// person named beside the target, whatever their last part, however old, stay.
TEST_F(TextFiles, AtomicWriteRemovesOnlyTheTemporaryFilesOfSavesKilledMidWrite)
{
    put("mission.cfm", "old");
    const std::string persons[] = {".mission.cfm.Backup", ".mission.cfm.BACKUP", ".mission.cfm.Copy01",
                                   ".mission.cfm.Final1", ".mission.cfm.v2save", ".mission.cfm.backup",
                                   ".mission.cfm.201912", ".mission.cfm.Ab12Cd", ".Backup"};
    for (const std::string& name : persons) {
        put(name, "the user's own");
        age(name, 60 * 24 * 365);
    }

    // A save cut short by the file size limit, its signal left to kill the program.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        writeFileAtomic(path("mission.cfm"), std::string(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "mission.cfm" &&
            std::find(std::begin(persons), std::end(persons), name) == std::end(persons)) {
            left.push_back(name);
        }
    }
    ASSERT_EQ(left.size(), 1u) << "the killed save left no temporary file";
    const std::string killed = left[0];
    EXPECT_EQ(contents("mission.cfm"), "old");

    age(killed, 9);
    ASSERT_TRUE(writeFileAtomic(path("mission.cfm"), "new").ok);
    EXPECT_TRUE(fs::exists(m_dir / killed)) << "a recent one may be another program's save running";
    age(killed, 11);
    ASSERT_TRUE(writeFileAtomic(path("mission.cfm"), "newer").ok);
    EXPECT_FALSE(fs::exists(m_dir / killed));
    EXPECT_EQ(contents("mission.cfm"), "newer");
    for (const std::string& name : persons) {
        EXPECT_EQ(contents(name), "the user's own") << name;
    }
}

// What carries the mark of a temporary file but is no file a save of this target left (a
// folder, a link, a FIFO, another target's, another length, another user's) stays; a marked
// regular file of the right form goes, whatever its six letters or digits are.
TEST_F(TextFiles, AtomicWriteSweepsOnlyThisUsersOldPlainTemporaryFilesOfItsTarget)
{
    const std::string mark = ".tolvar-save~";
    put("mission.cfm", "old");
    put("person.txt", "the user's own");
    const std::string stale[] = {".mission.cfm" + mark + "Ab12Cd", ".mission.cfm" + mark + "backup",
                                 ".mission.cfm" + mark + "201912"};
    for (const std::string& name : stale) {
        put(name, "half a mission");
        age(name, 11);
    }
    struct Kept
    {
        std::string name;
        std::function<void(const std::string&)> make;
    };
    const auto plain = [this](const std::string& name) { put(name, "half a mission"); };
    const Kept kept[] = {
        {".mission.cfm" + mark + "folder",
         [this](const std::string& name) { fs::create_directory(m_dir / name); }},
        {".mission.cfm" + mark + "linked",
         [this](const std::string& name) { fs::create_symlink("person.txt", m_dir / name); }},
        {".mission.cfm" + mark + "fifo00",
         [this](const std::string& name) { ::mkfifo(path(name).c_str(), 0644); }},
        {".other.cfm" + mark + "Ab12Cd", plain},
        {".mission.cfm" + mark + "Ab12C", plain},
        {".mission.cfm" + mark + "Ab12Cd7", plain},
        {".mission.cfm" + mark + "Ab-2Cd", plain},
        {".mission.cfm" + mark + "Ab12C\xE9", plain},
        {"mission.cfm" + mark + "Ab12Cd", plain},
        {".Mission.cfm" + mark + "Ab12Cd", plain},
        {".mission.cfm.tolvar-save-Ab12Cd", plain},
    };
    for (const Kept& k : kept) {
        k.make(k.name);
        age(k.name, 60);
    }
    ASSERT_TRUE(writeFileAtomic(path("mission.cfm"), "new").ok);
    for (const std::string& name : stale) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / name))) << name;
    }
    for (const Kept& k : kept) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(m_dir / k.name))) << k.name;
    }
    EXPECT_EQ(contents("person.txt"), "the user's own");

    // A name too long to be told apart from its longer twins, and another user's file, stay too.
    const std::string longName = std::string(201, 'n');
    const std::string longTwin = "." + longName.substr(0, 200) + mark + "Ab12Cd";
    put(longTwin, "half");
    age(longTwin, 60);
    ASSERT_TRUE(writeFileAtomic(path(longName), "new").ok);
    EXPECT_TRUE(fs::exists(m_dir / longTwin));
    if (::geteuid() == 0) {
        const std::string theirs = ".mission.cfm" + mark + "Theirs";
        put(theirs, "half");
        ASSERT_EQ(::chown(path(theirs).c_str(), 4321, 4321), 0);
        age(theirs, 60);
        ASSERT_TRUE(writeFileAtomic(path("mission.cfm"), "newer").ok);
        EXPECT_TRUE(fs::exists(m_dir / theirs));
    }
}

// A save replaces a regular file or makes a new one, and nothing else: a FIFO, a socket, a device
// or a folder at the target, also at the end of a link, stays as it was, with the reason given,
// and nothing is written beside it. The new file's permissions are the old regular file's.
TEST_F(TextFiles, AtomicWriteReplacesNothingButARegularFile)
{
    ASSERT_EQ(::mkfifo(path("fifo.cfm").c_str(), 0644), 0);
    fs::create_directory(m_dir / "folder.cfm");
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket.cfm");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::chmod(socketPath.c_str(), 0777);
    std::vector<std::pair<std::string, std::string>> targets = {{"fifo.cfm", "Operation not supported"},
                                                                {"socket.cfm", "Operation not supported"},
                                                                {"folder.cfm", "Is a directory"}};
    // A device of the machine's own kind (the null device's numbers) made in the scratch folder,
    // so that a save that replaced it would replace no device the system uses.
    if (::mknod(path("device.cfm").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        targets.emplace_back("device.cfm", "Operation not supported");
    }
    const std::size_t kinds = targets.size();
    for (std::size_t i = 0; i < kinds; ++i) {
        const std::string link = "to_" + targets[i].first;
        fs::create_symlink(targets[i].first, m_dir / link);
        targets.emplace_back(link, targets[i].second);
    }
    const std::size_t entries = entryCount();

    ::alarm(10);
    for (const auto& [target, reason] : targets) {
        const auto result = writeFileAtomic(path(target), "new");
        EXPECT_FALSE(result.ok) << target;
        EXPECT_EQ(result.error, reason) << target;
    }
    ::alarm(0);
    EXPECT_TRUE(fs::is_fifo(m_dir / "fifo.cfm"));
    EXPECT_TRUE(fs::is_socket(m_dir / "socket.cfm"));
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.cfm"));
    EXPECT_TRUE(fs::is_empty(m_dir / "folder.cfm"));
    if (kinds == 4) {
        EXPECT_TRUE(fs::is_character_file(m_dir / "device.cfm"));
    }
    EXPECT_EQ(entryCount(), entries) << "something was written beside a refused target";
    ::close(server);

    // A regular file keeps its permissions, an executable one too; a new file gets a document's.
    put("run.cfm", "old");
    ::chmod(path("run.cfm").c_str(), 0750);
    ASSERT_TRUE(writeFileAtomic(path("run.cfm"), "new").ok);
    EXPECT_EQ(fs::status(m_dir / "run.cfm").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writeFileAtomic(path("fresh.cfm"), "new").ok);
    ::umask(mask);
    EXPECT_EQ(fs::status(m_dir / "fresh.cfm").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

} // namespace
