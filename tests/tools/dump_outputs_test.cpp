// What virelap-dump writes with --obj and --profile: never one of the files
// it reads, never two outputs into one file, nothing after a last open that
// did not complete, and on a failed write the old file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tests/support/folder_contents.h"
#include "tests/support/full_disk.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOld(1000, 'o');

// A one-straight track with its lap files in track/, and two old outputs.
class DumpOutputsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(Folder() / "track");
        const writer::TrkFile trk =
            writer::TrackBuilder({-20000, 0, 20000}).StartAt(0, 0, 0).Straight(196850).Build();
        writer::WriteBytes(Folder() / "track" / "TRACK.TRK", writer::Serialize(trk));
        writer::WriteLapFiles(Folder() / "track", writer::SameLaps(writer::UniformLap(10, 0.5f)));
        PutText(Folder() / "old.csv", kOld);
        PutText(Folder() / "old.obj", kOld);
    }
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    const fs::path& Folder() const { return folder_.path(); }

  private:
    writer::TempFolder folder_;
};

// Refused before any open, as a wrong command line: nothing on stdout, every
// file as it was.
TEST_F(DumpOutputsTest, AnOutputOntoATrackFileIsRefusedUnderAnyName) {
    fs::create_symlink("track/Race.LP", Folder() / "race.csv");
    fs::create_hard_link(Folder() / "track" / "TRACK.TRK", Folder() / "copy.obj");
    const std::string refused = "; Virelap does not write track files.\n";
    struct Case {
        const char* option;
        const char* target;
        std::string err;
    };
    const Case cases[] = {
        {"--profile", "track/Race.LP",
         "error: cannot write track/Race.LP: Race.LP is a track file" + refused},
        {"--obj", "track/TRACK.TRK",
         "error: cannot write track/TRACK.TRK: TRACK.TRK is a track file" + refused},
        {"--profile", "race.csv",
         "error: cannot write race.csv: race.csv is the track file Race.LP" + refused},
        {"--obj", "copy.obj",
         "error: cannot write copy.obj: copy.obj is the track file TRACK.TRK" + refused},
        {"--profile", "new.trk", "error: cannot write new.trk: new.trk is a track file" + refused},
    };
    const auto before = FolderContents(Folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const ToolRun run = Dump({c.option, c.target, "track/TRACK.TRK"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(FolderContents(Folder()) == before);
    }
}

TEST_F(DumpOutputsTest, ObjAndProfileIntoOneFileIsAUsageError) {
    fs::create_directory(Folder() / "sub");
    fs::create_symlink("old.csv", Folder() / "link.csv");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a.csv", "a.csv"},
        {"a.csv", "./a.csv"},
        {"sub/../a.csv", "a.csv"},
        {"old.csv", "link.csv"},
    };
    const auto before = FolderContents(Folder());
    for (const auto& [obj, profile] : cases) {
        SCOPED_TRACE(obj + " " + profile);
        const ToolRun run = Dump({"--obj", obj, "--profile", profile, "track/TRACK.TRK"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("virelap-dump: --obj and --profile name the same file\n", 0), 0u)
            << run.err;
        EXPECT_TRUE(FolderContents(Folder()) == before);
    }
}

// The lines of an earlier track, or of none, would pass for the last one's;
// and after any open that did not complete (exit status 3) no FILE is of
// this run.
TEST_F(DumpOutputsTest, AfterAnOpenThatDidNotCompleteNothingIsWritten) {
    const auto notWritten = [](const std::string& reason) {
        return "error: cannot write old.obj: " + reason + "\n" +
               "error: cannot write new.csv: " + reason + "\n";
    };
    struct Case {
        std::vector<std::string> paths;
        std::string reason;
    };
    const Case cases[] = {
        {{"gone.trk"}, "the last open did not complete"},
        {{"track/TRACK.TRK", "gone.trk"}, "the last open did not complete"},
        {{"gone.trk", "track/TRACK.TRK"}, "an earlier open did not complete"},
    };
    const auto before = FolderContents(Folder());
    for (const bool check : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.paths) + (check ? " --check" : ""));
            std::vector<std::string> args = {"--json", "--obj", "old.obj", "--profile", "new.csv"};
            if (check) args.insert(args.begin(), "--check");
            args.insert(args.end(), c.paths.begin(), c.paths.end());
            const ToolRun run = Dump(args);
            EXPECT_EQ(run.exitStatus, 3);
            EXPECT_EQ(run.err, notWritten(c.reason));
            EXPECT_TRUE(FolderContents(Folder()) == before);
        }
    }
    // The same outputs after a completed open are written.
    EXPECT_EQ(Dump({"--obj", "old.obj", "--profile", "new.csv", "track/TRACK.TRK"}).exitStatus, 0);
    EXPECT_EQ(ReadWholeFile(Folder() / "old.obj").rfind("# Track lines", 0), 0u);
    EXPECT_EQ(ReadWholeFile(Folder() / "new.csv").rfind("record,distance_m,", 0), 0u);
}

// A pipe has nothing to keep and cannot be replaced: the CSV goes into it
// as it is made, after the log.
TEST_F(DumpOutputsTest, AProfileToAPipeIsWrittenIntoIt) {
    const ToolRun run = RunTool("/bin/sh",
                                {"-c", std::string("'") + VIRELAP_DUMP_BINARY +
                                           "' --profile /dev/stdout track/TRACK.TRK | cat"},
                                Folder());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.rfind("TRK Loaded...\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nrecord,distance_m,"), std::string::npos) << run.out;
}

// Standard output is written as a FILE is: a failed write says why and
// exits with 4, whatever the output is.
TEST_F(DumpOutputsTest, AFailedWriteOfStandardOutputIsAWriteError) {
    const std::vector<std::string> commands = {
        "--json track/TRACK.TRK",
        "track/TRACK.TRK",
        "--check track/TRACK.TRK",
        "--check --recursive track",
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const ToolRun run =
            RunTool("/bin/sh",
                    {"-c", std::string("'") + VIRELAP_DUMP_BINARY + "' " + command + " >/dev/full"},
                    Folder());
        EXPECT_EQ(run.exitStatus, 4);
        EXPECT_EQ(run.err, "error: cannot write standard output: No space left on device\n");
    }
}

// /dev/stdout and /dev/stderr are the descriptors the shell opened: what
// goes there is added after what they already hold, in the order written.
TEST_F(DumpOutputsTest, StandardOutputAndErrorAsAFileAreWrittenIntoAsTheShellOpenedThem) {
    const std::string dump = std::string("'") + VIRELAP_DUMP_BINARY + "'";
    struct Case {
        std::string command;
        const char* file;
        std::vector<std::string> inOrder;  // each after the one before
    };
    const Case cases[] = {
        {"echo PREVIOUS >mylog.txt; " + dump + " --profile /dev/stdout track/TRACK.TRK >>mylog.txt",
         "mylog.txt",
         {"PREVIOUS\n", "TRK Loaded...\n", "\nrecord,distance_m,"}},
        {dump + " --profile /dev/stdout track/TRACK.TRK >mylog.txt",
         "mylog.txt",
         {"TRK Loaded...\n", "\nrecord,distance_m,"}},
        {"echo PREVIOUS >err.log; " + dump + " --obj /dev/stderr track/TRACK.TRK 2>>err.log",
         "err.log",
         {"PREVIOUS\n", "# Track lines"}},
        {"echo PREVIOUS >mylog.txt; " + dump +
             " --json --obj /proc/self/fd/1 track/TRACK.TRK >>mylog.txt",
         "mylog.txt",
         {"PREVIOUS\n{", "}\n# Track lines"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ToolRun run = RunTool("/bin/sh", {"-c", c.command}, Folder());
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const std::string text = ReadWholeFile(Folder() / c.file);
        size_t at = 0;
        for (const std::string& part : c.inOrder) {
            at = text.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " in\n" << text.substr(0, 300);
        }
        EXPECT_EQ(text.rfind(c.inOrder.front(), 0), 0u);
    }
}

// What a killed run left beside its FILEs goes with the next run's writes.
TEST_F(DumpOutputsTest, TheNextRunRemovesTheNewFilesAKilledRunLeft) {
    PutText(Folder() / ".lines.obj.000000007.tmp", kOld);
    PutText(Folder() / ".new.csv.12.tmp", kOld);
    const ToolRun run = Dump({"--obj", "lines.obj", "--profile", "new.csv", "track/TRACK.TRK"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_FALSE(fs::exists(Folder() / ".lines.obj.000000007.tmp"));
    EXPECT_FALSE(fs::exists(Folder() / ".new.csv.12.tmp"));
    EXPECT_TRUE(fs::exists(Folder() / "lines.obj"));
    EXPECT_TRUE(fs::exists(Folder() / "new.csv"));
}

// The shell's ">" would refuse the file, and so does the tool. Root's
// writes no permission stops: as root, the tool runs as nobody, from a copy
// that nobody may run wherever the build lies.
TEST_F(DumpOutputsTest, AFileTheUserMayNotWriteIsRefused) {
    fs::permissions(Folder(), fs::perms::all);
    fs::permissions(Folder() / "old.csv",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string program = VIRELAP_DUMP_BINARY;
    std::vector<std::string> args = {"--profile", "old.csv", "track/TRACK.TRK"};
    if (::geteuid() == 0) {
        fs::copy_file(program, Folder() / "virelap-dump");
        args.insert(args.begin(), {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                   (Folder() / "virelap-dump").string()});
        program = "/usr/bin/setpriv";
    }
    const ToolRun run = RunTool(program, args, Folder());
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_EQ(run.err, "error: cannot write old.csv: Permission denied\n");
    EXPECT_TRUE(ReadWholeFile(Folder() / "old.csv") == kOld);
}

TEST_F(DumpOutputsTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    const ToolRun missing = Dump({"--obj", "no/folder/lines.obj", "track/TRACK.TRK"});
    EXPECT_EQ(missing.exitStatus, 4);
    EXPECT_EQ(missing.err, "error: cannot write no/folder/lines.obj: No such file or directory\n");

    FullDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
    const std::string csv = (disk / "old.csv").string();
    const std::string obj = (disk / "old.obj").string();
    PutText(csv, kOld);
    PutText(obj, kOld);
    disk.Fill();
    const ToolRun full = Dump({"--profile", csv, "--obj", obj, "track/TRACK.TRK"});
    EXPECT_EQ(full.exitStatus, 4);
    EXPECT_EQ(full.err, "error: cannot write " + obj + ": No space left on device\n" +
                            "error: cannot write " + csv + ": No space left on device\n");
    EXPECT_TRUE(ReadWholeFile(csv) == kOld);
    EXPECT_TRUE(ReadWholeFile(obj) == kOld);
    EXPECT_EQ(disk.Names(), (std::vector<std::string>{"old.csv", "old.obj"}));
}

}  // namespace
}  // namespace virelap::testing
