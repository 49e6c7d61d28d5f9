// virelap-dump --check --recursive over a library of tracks: nested folders,
// names in any letter case, an archive, a broken track, one with an open join
// and files that are no tracks; its table, its JSON, its progress line and
// its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/sample_edits.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tools/check_circuit.h"
#include "tools/dump/run_dump.h"
#include "tools/dump/track_finder.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// lib/ as a user's download of tracks might hold it.
class LibraryCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writer::TrkFile longer = ClosedCircuit();
        longer.SegmentHeaders[kFirstStraight].Length += kOneMetre;
        Put("Closed/TRACK.TRK", writer::Serialize(ClosedCircuit()));
        Put("nested/deeper/open/track.trk", writer::Serialize(longer));
        // Its race line also kinks: one record pushed sideways.
        writer::ShiftLapRecords(Lib() / "nested/deeper/open/Race.LP", 50, 50, 5.0f);
        Put("nested/Arch/ARCH.dat",
            writer::Serialize(writer::PackDat({{"ARCH.TRK", writer::Serialize(ClosedCircuit())}})));
        Put("broken/BROKEN.TRK", writer::Serialize(ClosedCircuit()));
        fs::remove(Lib() / "broken" / "Pass2.LP");
        writer::TrkFile junk;
        junk.Magic = {'J', 'U', 'N', 'K'};
        Put("junk/JUNK.TRK", writer::Serialize(junk));
        // Another program's data, and notes: no tracks.
        Put("other/CARS.DAT", writer::Bytes(500, 7));
        Put("other/notes.txt", writer::Bytes(10, 'x'));
        // A link back up, and one that leads nowhere.
        fs::create_directory_symlink("..", Lib() / "nested" / "deeper" / "up");
        fs::create_symlink("gone.trk", Lib() / "other" / "LOST.TRK");
    }
    // The file, with the six lap files beside it.
    void Put(const std::string& path, const writer::Bytes& bytes) {
        const fs::path file = Lib() / path;
        fs::create_directories(file.parent_path());
        writer::WriteBytes(file, bytes);
        writer::WriteLapFiles(file.parent_path(), writer::SameLaps(writer::UniformLap(100, 0.0f)));
    }
    fs::path Lib() const { return folder_.path() / "lib"; }
    const fs::path& Top() const { return folder_.path(); }
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    std::string Folder(const std::string& path) const {
        return fs::canonical(folder_.path()).string() + "/" + path;
    }

  private:
    writer::TempFolder folder_;
};

TEST_F(LibraryCheckTest, EachTrackHasALineSortedByPathThenASummary) {
    const ToolRun run = Dump({"--check", "--recursive", "lib"});
    EXPECT_EQ(run.exitStatus, 3);
    const std::string closed =
        ": 4 segments, 100 records, 4 joins, 0 open, worst gap 0.0000 m at 0/1, 0 line findings";
    const std::string broken = "error: Pass2.LP (in " + Folder("lib/broken") + "): File not found";
    const std::string junk =
        "error: JUNK.TRK (in " + Folder("lib/junk") + "): Not a valid GPL TRK file.";
    const std::string lost = "error: LOST.TRK (in " + Folder("lib/other") + "): File not found";
    EXPECT_EQ(run.out,
              "lib/Closed/TRACK.TRK" + closed + "\n" + "lib/broken/BROKEN.TRK: " + broken + "\n" +
                  "lib/junk/JUNK.TRK: " + junk + "\n" + "lib/nested/Arch/ARCH.dat" + closed + "\n" +
                  "lib/nested/deeper/open/track.trk: 4 segments, 100 records, 4 joins, 1 open, "
                  "worst gap 1.0000 m at 1/2, 1 line finding\n"
                  "lib/other/LOST.TRK: " +
                  lost +
                  "\n"
                  "6 tracks: 2 closed, 1 with open joins, 3 not opened; 1 .DAT file skipped, "
                  "which holds no track of its name\n");
    // Piped: no progress line, the errors once more.
    EXPECT_EQ(run.err, broken + "\n" + junk + "\n" + lost + "\n");
}

TEST_F(LibraryCheckTest, TheStatusIsTheWorstOfAllTracks) {
    struct Case {
        std::vector<std::string> paths;
        int status;
    };
    const Case cases[] = {
        {{"lib/Closed", "lib/nested/Arch"}, 0},
        {{"lib/nested"}, 1},
        {{"lib/Closed", "lib/broken/BROKEN.TRK"}, 3},  // a file given among the folders
        {{"lib/Closed", "lib/other"}, 3},              // a link that leads nowhere
        {{"lib/gone"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.paths));
        std::vector<std::string> args = {"--check", "--recursive"};
        args.insert(args.end(), c.paths.begin(), c.paths.end());
        EXPECT_EQ(Dump(args).exitStatus, c.status);
    }
    fs::remove(Lib() / "other" / "LOST.TRK");
    const ToolRun nothing = Dump({"--check", "--recursive", "lib/other"});
    EXPECT_EQ(nothing.exitStatus, 0);
    EXPECT_EQ(nothing.out,
              "0 tracks: 0 closed, 0 with open joins, 0 not opened; 1 .DAT file skipped, which "
              "holds no track of its name\n");
}

TEST_F(LibraryCheckTest, JsonIsOneDocumentOfAllTracks) {
    const ToolRun run = Dump({"--check", "--recursive", "--json", "--tolerance-m", "0.5", "lib"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "");
    const JsonValue report = ParseStrictJson(run.out);
    EXPECT_EQ(report["tolerance"]["m"].number, 0.5);
    const JsonValue& tracks = report["tracks"];
    ASSERT_EQ(tracks.size(), 6u);
    const char* paths[] = {"lib/Closed/TRACK.TRK",
                           "lib/broken/BROKEN.TRK",
                           "lib/junk/JUNK.TRK",
                           "lib/nested/Arch/ARCH.dat",
                           "lib/nested/deeper/open/track.trk",
                           "lib/other/LOST.TRK"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(tracks[i]["open"]["path"].text, paths[i]) << i;
    const JsonValue& open = tracks[4];
    EXPECT_TRUE(open["open"]["completed"].boolean);
    EXPECT_EQ(open["segments"].number, 4.0);
    EXPECT_EQ(open["records"].number, 100.0);
    EXPECT_EQ(open["count"]["joins"].number, 4.0);
    EXPECT_EQ(open["count"]["open"].number, 1.0);
    EXPECT_EQ(open["worst"]["gap"]["value"].number, 1.0);
    EXPECT_EQ(open["worst"]["gap"]["from"].number, 1.0);
    EXPECT_EQ(open["lineFindings"].number, 1.0);
    EXPECT_EQ(tracks[0]["lineFindings"].number, 0.0);
    const JsonValue& broken = tracks[1];
    EXPECT_FALSE(broken["open"]["completed"].boolean);
    EXPECT_EQ(broken["open"]["dialogs"][0]["text"].text, "File not found");
    EXPECT_EQ(broken["open"]["dialogs"][0]["file"].text, "lib/broken/Pass2.LP");
    EXPECT_EQ(broken.members.count("count"), 0u);
    ASSERT_EQ(report["skipped"].size(), 1u);
    EXPECT_EQ(report["skipped"][0].text, "lib/other/CARS.DAT");
    const JsonValue& summary = report["summary"];
    EXPECT_EQ(summary["tracks"].number, 6.0);
    EXPECT_EQ(summary["closed"].number, 2.0);
    EXPECT_EQ(summary["openJoins"].number, 1.0);
    EXPECT_EQ(summary["notOpened"].number, 3.0);
    EXPECT_EQ(summary["skipped"].number, 1.0);
}

// On a terminal stderr shows how far the check is, and clears it before the
// table; into a pipe it shows nothing of it.
TEST_F(LibraryCheckTest, AProgressLineOnlyOnATerminal) {
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal);
        std::ostringstream out;
        std::ostringstream err;
        const std::string lib = (Lib() / "nested").string();
        const int status =
            dump::RunDump({"--check", "--recursive", lib}, out, err, {.errIsTerminal = terminal});
        EXPECT_EQ(status, 1);
        const std::string last = "\rChecked 2 of 2 tracks";
        const std::string cleared = "\r" + std::string(last.size() - 1, ' ') + "\r";
        if (terminal) {
            EXPECT_EQ(err.str().rfind("\rChecked ", 0), 0u) << err.str();
            EXPECT_TRUE(err.str().ends_with(last + cleared)) << err.str();
        } else {
            EXPECT_EQ(err.str(), "");
        }
        EXPECT_EQ(out.str().find('\r'), std::string::npos);
    }
}

// Every name of a track the search meets is a line, also where it cannot be
// read: the line says what a check of that path alone says, and counts as a
// track not opened.
TEST_F(LibraryCheckTest, ATrackThatCannotBeReadIsALineAsItsOwnCheckWouldSay) {
    const writer::Bytes archive =
        writer::Serialize(writer::PackDat({{"CUT.TRK", writer::Serialize(ClosedCircuit())}}));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"FIFO.TRK", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "Read beyond end of file"},
        {"FIFO.DAT", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "Read beyond end of file"},
        {"DANGLING.TRK", [](const fs::path& p) { fs::create_symlink("gone.trk", p); },
         "File not found"},
        {"LOOP.TRK", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "I/O error 40"},
        {"CUT.DAT",
         [&](const fs::path& p) { writer::WriteBytes(p, writer::Cut(archive, 10 * 1024)); },
         "Read beyond end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::string("lib/bad/") + c.name;
        fs::create_directories(Top() / folder);
        c.make(Top() / folder / c.name);
        const std::string path = folder + "/" + c.name;
        const ToolRun alone = Dump({"--check", path});
        EXPECT_EQ(alone.exitStatus, 3);
        EXPECT_EQ(alone.err, std::string("error: ") + c.name + " (in " + Folder(folder) +
                                 "): " + c.says + "\n");
        const ToolRun run = Dump({"--check", "--recursive", folder});
        EXPECT_EQ(run.exitStatus, 3);
        EXPECT_EQ(run.out,
                  path + ": " + alone.err + "1 track: 0 closed, 0 with open joins, 1 not opened\n");
    }
}

// What the user may not read (root reads everything, so this runs without
// its privileges): a folder that cannot be listed or searched is a line of
// its own, an archive that cannot be read the line of its check; the rest of
// the library is checked.
TEST_F(LibraryCheckTest, WhatTheUserMayNotReadIsALine) {
    Put("secret/SECRET.DAT",
        writer::Serialize(writer::PackDat({{"SECRET.TRK", writer::Serialize(ClosedCircuit())}})));
    Put("unsearched/TRACK.TRK", writer::Serialize(ClosedCircuit()));
    fs::permissions(Top(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(Lib() / "junk", fs::perms::none);
    fs::permissions(Lib() / "unsearched",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Lib() / "secret" / "SECRET.DAT",
                    fs::perms::owner_read | fs::perms::owner_write);
    const ToolRun secret =
        RunToolUnprivileged(VIRELAP_DUMP_BINARY, {"--check", "lib/secret/SECRET.DAT"}, Top());
    const ToolRun run =
        RunToolUnprivileged(VIRELAP_DUMP_BINARY, {"--check", "--recursive", "lib"}, Top());
    fs::permissions(Lib() / "junk", fs::perms::owner_all);
    fs::permissions(Lib() / "unsearched", fs::perms::owner_all);
    EXPECT_EQ(secret.exitStatus, 3);
    EXPECT_EQ(secret.err,
              "error: SECRET.DAT (in " + Folder("lib/secret") + "): File access denied\n");
    EXPECT_EQ(run.exitStatus, 3);
    const char* lines[] = {"\nlib/junk: error: junk (in ",
                           "\nlib/unsearched: error: unsearched (in "};
    for (const char* line : lines) {
        EXPECT_NE(run.out.find(line + Folder("lib") + "): File access denied\n"), std::string::npos)
            << line << run.out;
    }
    EXPECT_NE(run.out.find("\nlib/secret/SECRET.DAT: " + secret.err), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nlib/nested/Arch/ARCH.dat: 4 segments,"), std::string::npos);
    EXPECT_NE(run.out.find("\n8 tracks: 2 closed, 1 with open joins, 5 not opened; 1 .DAT file"),
              std::string::npos)
        << run.out;
}

// Each folder once: a link back up neither loops nor lists a track twice,
// and a folder given twice, or under another name, gives its tracks once.
TEST_F(LibraryCheckTest, TheSearchVisitsEachFolderOnce) {
    fs::create_directory_symlink("nested/Arch", Lib() / "arch-link");
    std::vector<std::string> found;
    for (const dump::FoundPath& path : dump::FindTracks(
             {Lib().string(), (Lib() / "nested").string(), (Lib() / "arch-link").string()})) {
        EXPECT_EQ(path.folderError, 0) << path.path;
        found.push_back(path.path.substr(Lib().string().size() + 1));
    }
    // The archive under the name that the walk, folder by folder in the
    // order of their names, meets first.
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "Closed/TRACK.TRK", "arch-link/ARCH.dat", "broken/BROKEN.TRK", "junk/JUNK.TRK",
                  "nested/deeper/open/track.trk", "other/CARS.DAT", "other/LOST.TRK"}));
}

}  // namespace
}  // namespace virelap::testing
