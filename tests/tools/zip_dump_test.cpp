// virelap-dump on zips as they were downloaded: a zip alone or a track in it
// named, a bad zip's one error line, and --check --recursive inside zips.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "files/track_path.h"
#include "support/temp_folder.h"
#include "tests/support/bad_zips.h"
#include "tests/support/zip_maker.h"
#include "tools/check_circuit.h"
#include "tools/dump/exit_status.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using dump::kExitCompleted;
using dump::kExitOpenFailed;

// Put writes zips under folder_ and Dump runs the tool with folder_ as its working folder, so the
// tests name zips by relative paths and expect those same paths in the output.
class ZipDumpTest : public ::testing::Test {
  protected:
    // The members of one track folder inside a zip: a closed circuit and its laps. The lap length
    // of 100 is what the library check below reports as "100 records".
    static std::vector<ZipMemberFile> Folder(const std::string& folder) {
        return TrackFolderMembers(folder, writer::Serialize(ClosedCircuit()),
                                  writer::SameLaps(writer::UniformLap(100, 0.0f)));
    }
    // The parent is made first so that a name such as lib/two.zip works; for a bare name it is
    // folder_ itself and nothing changes.
    void Put(const std::string& name, std::vector<ZipMemberFile> members) {
        fs::create_directories((folder_.path() / name).parent_path());
        WriteZip(folder_.path() / name, members);
    }
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    // The tool's messages give the folder with symbolic links resolved, so a temporary folder
    // reached through a link would not match by its plain path.
    std::string Here() const { return fs::canonical(folder_.path()).string(); }

    writer::TempFolder folder_;
};

TEST_F(ZipDumpTest, AZipAloneOpensItsOneTrackAndNamesItsSeveral) {
    Put("one.zip", Folder("circuit"));
    std::vector<ZipMemberFile> two = Folder("a");
    // The vector that Folder returns lives until the loop ends, so the references into it stay
    // valid while the members are copied.
    for (ZipMemberFile& member : Folder("b")) two.push_back(member);
    Put("two.zip", two);
    struct Case {
        std::string path;
        int status;
        std::string err;
    };
    // What follows "one.zip:" picks a track inside the zip. Without it, a zip with one track opens
    // and a zip with two is refused with both names listed. In the last case the member's folder
    // counts as part of the place, so the message names TRACK.TRK in two.zip:c.
    const Case cases[] = {
        {"one.zip", kExitCompleted, ""},
        {"one.zip:circuit/TRACK.TRK", kExitCompleted, ""},
        {"two.zip:b/TRACK.TRK", kExitCompleted, ""},
        {"two.zip", kExitOpenFailed,
         "error: two.zip (in " + Here() +
             "): two.zip holds 2 tracks; name one of them: two.zip:a/TRACK.TRK, "
             "two.zip:b/TRACK.TRK.\n"},
        {"two.zip:c/TRACK.TRK", kExitOpenFailed,
         "error: TRACK.TRK (in " + Here() + "/two.zip:c): File not found\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ToolRun run = Dump({"--check", c.path});
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_EQ(run.err, c.err);
        // The summary is expected only of tracks that opened; for the others the status and the
        // error line are the whole check.
        if (c.status == kExitCompleted) {
            EXPECT_TRUE(run.out.starts_with("4 joins, 0 open"));
        }
    }
}

TEST_F(ZipDumpTest, EachBadZipIsOneErrorLineNamingTheZipAndTheMember) {
    const fs::path zip = folder_.path() / "tracks.zip";
    for (const BadZip& bad :
         BadZips(ClosedCircuit(), writer::SameLaps(writer::UniformLap(100, 0.0f)))) {
        SCOPED_TRACE(bad.what);
        // Each round writes over the same tracks.zip and gets back the reason that the tool is
        // expected to print. The chosen part is appended as it stands, whereas a member gets its
        // colon added below.
        const std::string text = WriteBadZip(zip, bad);
        const ToolRun run = Dump({"--check", "tracks.zip" + bad.chosen});
        EXPECT_EQ(run.exitStatus, kExitOpenFailed);
        EXPECT_EQ(run.out, "");
        // NAME (in FOLDER): the member under the zip's path, or the zip.
        const std::string file = bad.member.empty() ? "tracks.zip" : "tracks.zip:" + bad.member;
        // For a member a/TRACK.TRK the line names TRACK.TRK in the folder tracks.zip:a under the
        // working folder. A folder part of "." adds nothing, so a fault of the zip as a whole
        // names only the working folder.
        const std::string folder = FolderPart(file);
        EXPECT_EQ(run.err, "error: " + FileNamePart(file) + " (in " + Here() +
                               (folder == "." ? "" : "/" + folder) + "): " + text + "\n");
    }
}

TEST_F(ZipDumpTest, ABadZipIsOneErrorLine) {
    // Sixty-four equal letters hold none of the signatures of a zip, so the file fails as an
    // archive before a member can be looked for.
    writer::WriteBytes(folder_.path() / "bad.zip", writer::Bytes(64, 'x'));
    const ToolRun run = Dump({"--json", "bad.zip"});
    EXPECT_EQ(run.exitStatus, kExitOpenFailed);
    // With --json the failure is still described on standard output, as a dialog of the first
    // open, so the output must parse although the exit status reports an error.
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["opens"][0]["dialogs"][0]["text"], "Not a valid zip archive.");
    EXPECT_EQ(report["opens"][0]["dialogs"][0]["file"], "bad.zip");
}

TEST_F(ZipDumpTest, TheLibraryCheckLooksInsideZips) {
    std::vector<ZipMemberFile> two = Folder("a");
    for (ZipMemberFile& member : Folder("b/c")) two.push_back(member);
    Put("lib/two.zip", two);
    // A zip without a track is passed over: it has no line in the output and is not counted among
    // the 3 tracks.
    Put("lib/notes.zip", {{"readme.txt", writer::Bytes(10, 'x')}});
    writer::WriteBytes(folder_.path() / "lib" / "bad.zip", writer::Bytes(64, 'x'));
    const ToolRun text = Dump({"--check", "--recursive", "lib"});
    // One zip that cannot be opened decides the exit status, even though the two tracks after it
    // are checked and closed.
    EXPECT_EQ(text.exitStatus, kExitOpenFailed);
    // The lines are compared as one text, so their order counts too: bad.zip comes first although
    // it was written last.
    EXPECT_EQ(text.out, "lib/bad.zip: error: bad.zip (in " + Here() +
                            "/lib): Not a valid zip archive.\n"
                            "lib/two.zip:a/TRACK.TRK: 4 segments, 100 records, 4 joins, 0 open, "
                            "worst gap 0.0000 m at 0/1, 0 line findings\n"
                            "lib/two.zip:b/c/TRACK.TRK: 4 segments, 100 records, 4 joins, 0 open, "
                            "worst gap 0.0000 m at 0/1, 0 line findings\n"
                            "3 tracks: 2 closed, 0 with open joins, 1 not opened\n");

    const ToolRun json = Dump({"--check", "--recursive", "--json", "lib"});
    const nlohmann::json report = nlohmann::json::parse(json.out);
    ASSERT_EQ(report["tracks"].size(), 3u);
    // The JSON report keeps the order of the text. The unreadable zip has an entry of its own with
    // a null member, because no track in it was reached.
    EXPECT_TRUE(report["tracks"][0]["member"].is_null());
    EXPECT_EQ(report["tracks"][1]["member"], "a/TRACK.TRK");
    EXPECT_EQ(report["tracks"][2]["member"], "b/c/TRACK.TRK");
    EXPECT_EQ(report["tracks"][2]["open"]["path"], "lib/two.zip:b/c/TRACK.TRK");
}

}  // namespace
}  // namespace virelap::testing
