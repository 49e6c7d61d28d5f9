// The one way anything is written: whole or not at all, never over a track
// file, and on every failure the target as it was and no temporary file left.
#include "files/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/output_refusal.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tests/support/full_disk.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOld(1000, 'o');
const std::string kNew(300000, 'n');  // more than the writer's buffer holds

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Put(const fs::path& file, const std::string& text) {
    writer::WriteBytes(file, writer::Bytes(text.begin(), text.end()));
}

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// Files larger than a few bytes cannot be written while it lasts: a failing
// disk that needs no root. The signal it raises is ignored, so the write
// fails with EFBIG instead.
class FileSizeLimit {
  public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

TEST(OutputFileTest, WritesTheWholeFileAndAReplacedOneKeepsItsMode) {
    writer::TempFolder dir;
    const fs::path fresh = dir / "fresh.csv";
    const fs::path kept = dir / "kept.csv";
    Put(kept, kOld);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    Put(dir / "real.csv", kOld);
    fs::create_symlink("real.csv", dir / "link.csv");

    for (const fs::path& target : {fresh, kept, dir / "link.csv"}) {
        SCOPED_TRACE(target);
        const OutputStatus status = WriteOutputFile(target.string(), {}, kNew);
        EXPECT_TRUE(status.ok()) << status.Reason();
        EXPECT_TRUE(ReadWholeFile(target) == kNew);
    }
    EXPECT_EQ(ModeOf(kept), 0600u);
    // Through a link, the file it leads to is replaced and the link stays.
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_TRUE(ReadWholeFile(dir / "real.csv") == kNew);
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{"fresh.csv", "kept.csv", "link.csv", "real.csv"}));
}

// Each way a write can fail, onto a file that exists and onto a new name:
// the old file byte for byte, no new file, nothing left beside them, and the
// reason.
TEST(OutputFileTest, AFailedWriteLeavesTheTargetAsItWasAndNothingBeside) {
    FullDisk disk;
    writer::TempFolder dir;
    const ContentWriter whole = [](std::ostream& out) { out << kNew; };
    // An encoder that gives up after writing much of its content.
    const ContentWriter failing = [](std::ostream& out) {
        out << kNew;
        out.setstate(std::ios::badbit);
    };
    struct Case {
        const char* name;
        fs::path folder;
        ContentWriter write;
        std::function<std::optional<FileSizeLimit>()> during;
        std::string reason;
        bool needsDisk = false;
    };
    const auto none = [] { return std::optional<FileSizeLimit>(); };
    const Case cases[] = {
        {"the writer fails", dir / "w", failing, none, "the content could not be made"},
        {"no space on the disk", disk.path(), whole, none, "No space left on device", true},
        {"a file size limit", dir / "l", whole,
         [] { return std::optional<FileSizeLimit>(std::in_place); }, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsDisk && !disk.Mounted()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": " << disk.WhyNot() << "\n";
            continue;
        }
        fs::create_directories(c.folder);
        Put(c.folder / "old.csv", kOld);
        if (c.needsDisk) disk.Fill();
        const std::vector<std::string> before = Names(c.folder);
        for (const char* name : {"old.csv", "new.csv"}) {
            SCOPED_TRACE(name);
            OutputStatus status = OutputStatus::Ok();
            {
                const auto limit = c.during();
                status = WriteOutputFile((c.folder / name).string(), {}, c.write);
            }
            EXPECT_FALSE(status.ok());
            EXPECT_EQ(status.Reason(), c.reason);
            EXPECT_EQ(Names(c.folder), before);
        }
        EXPECT_TRUE(ReadWholeFile(c.folder / "old.csv") == kOld);
    }
}

// Nothing is ever put in the place of a device, a pipe or a link that
// leads nowhere.
TEST(OutputFileTest, ADeviceOrAPipeIsWrittenAsItGoesAndNeverReplaced) {
    writer::TempFolder dir;
    const fs::path fifo = dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("gone/out.csv", dir / "dangling.csv");
    EXPECT_EQ(WriteOutputFile((dir / "dangling.csv").string(), {}, kNew).Reason(),
              "No such file or directory");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.csv"));
    EXPECT_TRUE(WriteOutputFile("/dev/null", {}, kNew).ok());
    EXPECT_EQ(WriteOutputFile("/dev/full", {}, kNew).Reason(), "No space left on device");
    // No reader: refused at once rather than waited for.
    EXPECT_EQ(WriteOutputFile(fifo.string(), {}, kNew).Reason(), "No such device or address");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"dangling.csv", "pipe.csv"}));
}

// A descriptor the process holds, reached through /proc/self/fd/N,
// /dev/fd/N or a link to either, is written into where it stands: a file
// opened for appending keeps what it held, and nothing takes its place.
TEST(OutputFileTest, ADescriptorIsWrittenIntoAndNeverReplaced) {
    writer::TempFolder dir;
    const fs::path log = dir / "mylog.txt";
    Put(log, "PREVIOUS\n");
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat before {};
    ASSERT_EQ(::fstat(fd, &before), 0);
    const std::string n = std::to_string(fd);
    fs::create_symlink("/proc/self/fd/" + n, dir / "out.csv");
    std::string expected = "PREVIOUS\n";
    for (const std::string& target : {"/proc/self/fd/" + n, "/dev/fd/" + n,
                                      "/proc/thread-self/fd/" + n, (dir / "out.csv").string()}) {
        SCOPED_TRACE(target);
        const OutputStatus status = WriteOutputFile(target, {}, target + "\n");
        EXPECT_TRUE(status.ok()) << status.Reason();
        expected += target + "\n";
    }
    ::close(fd);
    EXPECT_EQ(ReadWholeFile(log), expected);
    struct stat after {};
    ASSERT_EQ(::stat(log.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"mylog.txt", "out.csv"}));
    // A descriptor that is not open is not a file to make.
    EXPECT_EQ(WriteOutputFile("/proc/self/fd/" + n, {}, kNew).Reason(), "Bad file descriptor");
}

// What a shell run by that user would do: as root, which any permission
// lets through, in a child process that has become nobody.
bool AsUnprivilegedUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A file the user may not write is refused as the shell refuses it, even in
// a folder where the user may make a new file beside it.
TEST(OutputFileTest, AFileTheUserMayNotWriteIsRefused) {
    writer::TempFolder dir;
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path kept = dir / "p.csv";
    Put(kept, kOld);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(AsUnprivilegedUser([&kept] {
        const OutputStatus status = WriteOutputFile(kept.string(), {}, kNew);
        if (status.Reason() == "Permission denied") return true;
        std::cerr << "the write said \"" << status.Reason() << "\"\n";
        return false;
    }));
    EXPECT_TRUE(ReadWholeFile(kept) == kOld);
    EXPECT_EQ(ModeOf(kept), 0444u);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"p.csv"});
}

// The temporary files of a write, whatever name is written: hidden,
// ".NAME.", digits, ".tmp".
std::vector<std::string> TemporaryNames(const fs::path& folder) {
    std::vector<std::string> names = Names(folder);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".tmp"); });
    return names;
}

// A write killed half-way leaves its temporary file; the next write to the
// same target removes it, while the file of a write that is still going on
// stays.
TEST(OutputFileTest, TheNextWriteRemovesTheFileOfAKilledOneAndNoLiveOnesFile) {
    writer::TempFolder dir;
    const fs::path target = dir / "lines.obj";
    Put(target, kOld);
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        (void)WriteOutputFile(target.string(), {}, [](std::ostream& out) {
            out << kNew;
            out.flush();
            ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(TemporaryNames(dir.path()).size(), 1u);
    EXPECT_TRUE(ReadWholeFile(target) == kOld);

    // Names that are not a write's own, and one of a write that holds its
    // lock, stay.
    const std::vector<std::string> others = {
        ".lines.obj.tmp", ".lines.obj.12x.tmp", ".lines.obj.1234567890.tmp",
        ".other.obj.000000001.tmp", ".lines.obj.000000002.tmp"};
    for (const std::string& name : others) Put(dir / name, kOld);
    fs::create_directory(dir / ".lines.obj.000000004.tmp");
    fs::create_symlink("lines.obj", dir / ".lines.obj.000000005.tmp");
    const int live = ::open((dir / ".lines.obj.000000002.tmp").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    Put(dir / ".lines.obj.000000006.tmp", kOld);  // a stale one, as a killed run leaves it

    // A second write that starts while the first one is still writing.
    std::vector<std::string> duringTheSecond;
    const OutputStatus first = WriteOutputFile(target.string(), {}, [&](std::ostream& out) {
        out << kNew;
        out.flush();
        const OutputStatus second = WriteOutputFile(target.string(), {}, kOld);
        EXPECT_TRUE(second.ok()) << second.Reason();
        duringTheSecond = TemporaryNames(dir.path());
    });
    ::close(live);
    EXPECT_TRUE(first.ok()) << first.Reason();
    EXPECT_TRUE(ReadWholeFile(target) == kNew);
    // Besides those, the first write's own file, whose number is not known.
    ASSERT_EQ(duringTheSecond.size(), others.size() + 3u);
    std::vector<std::string> kept = others;
    kept.push_back(".lines.obj.000000004.tmp");
    kept.push_back(".lines.obj.000000005.tmp");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(TemporaryNames(dir.path()), kept);
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::find(duringTheSecond.begin(), duringTheSecond.end(), name) !=
                    duringTheSecond.end())
            << name;
    }
}

TEST(OutputFileTest, TheReasonIsTheSystemsTextInEnglish) {
    EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(ErrorText(-5), "Unknown error -5");
}

// Track files by their names in any case, and the files of the track on
// screen under any name; everything else may be written.
TEST(OutputRefusalTest, RefusesTrackFilesByNameAndTheTracksOwnFilesByIdentity) {
    writer::TempFolder dir;
    Put(dir / "TRACK.TRK", kOld);
    Put(dir / "Race.LP", kOld);
    Put(dir / "plain", kOld);  // a track file may have any name
    Put(dir / "other.png", kOld);
    fs::create_symlink("Race.LP", dir / "race.png");
    fs::create_hard_link(dir / "plain", dir / "copy.png");
    fs::create_symlink("other.png", dir / "other-link.png");
    const std::vector<std::string> inputs = {(dir / "plain").string(), (dir / "Race.LP").string()};
    const std::string refused = "; Virelap does not write track files.";
    struct Case {
        const char* name;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"TRACK.TRK", "TRACK.TRK is a track file" + refused},
        {"Race.LP", "Race.LP is a track file" + refused},
        {"new.trk", "new.trk is a track file" + refused},
        {"NEW.Dat", "NEW.Dat is a track file" + refused},
        {"new.lp", "new.lp is a track file" + refused},
        {"plain", "plain is a track file" + refused},
        {"race.png", "race.png is the track file Race.LP" + refused},
        {"copy.png", "copy.png is the track file plain" + refused},
        {"new.trk.png", std::nullopt},
        {"other.png", std::nullopt},
        {"other-link.png", std::nullopt},
        {"new.png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = (dir / c.name).string();
        EXPECT_EQ(OutputRefusal(target, inputs), c.refusal);
        if (!c.refusal) continue;
        const bool existed = fs::exists(target);
        const OutputStatus status = WriteOutputFile(target, inputs, kNew);
        EXPECT_EQ(status.Reason(), *c.refusal);
        EXPECT_EQ(fs::exists(target), existed);
        if (existed) {
            EXPECT_TRUE(ReadWholeFile(target) == kOld);
        }
    }
}

}  // namespace
}  // namespace virelap::testing
