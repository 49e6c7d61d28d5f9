// Tracks inside a zip, opened as it came: the listing's rules, the track
// folders it holds, the member reader's refusals, and reloads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "files/track_path.h"
#include "files/zip/libzip_reader.h"
#include "files/zip_listing.h"
#include "files/zip_path.h"
#include "session/message_detail.h"
#include "session/track_inputs.h"
#include "tests/support/bad_zips.h"
#include "tests/support/open_fixture.h"
#include "tests/support/zip_maker.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using writer::Bytes;

// The reader lives inside the fixture, so the pointer given to UseZipReader is good only as long
// as the test object. TearDown therefore hands back nullptr before reader_ is destroyed, and no
// later test can reach a dead reader.
class ZipArchiveTest : public OpenFixture {
  protected:
    void SetUp() override { UseZipReader(&reader_); }
    void TearDown() override { UseZipReader(nullptr); }

    // Writing twice under one name replaces the zip, which the reload test depends on. InZip
    // builds on the default name, so a test that passes another name cannot use it for its
    // expected paths.
    std::string PutZip(const std::vector<ZipMemberFile>& members,
                       const std::string& name = "tracks.zip") const {
        WriteZip(dir / name, members);
        return (dir / name).string();
    }
    // The order of these members matters to the tests below: one drops the last to lose Pit.LP,
    // and another overwrites index 3 as Race.LP.
    static std::vector<ZipMemberFile> Folder(const std::string& folder,
                                             const std::string& trackName = "TRACK.TRK") {
        return TrackFolderMembers(folder, writer::Serialize(SimpleTrk()), SimpleLaps(), trackName);
    }
    // The first list is taken by value, so it can grow here without changing the caller's copy.
    // Its members stay ahead of those in b.
    static std::vector<ZipMemberFile> Joined(std::vector<ZipMemberFile> a,
                                             const std::vector<ZipMemberFile>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::string InZip(const std::string& member) const {
        return ZipMemberPathText((dir / "tracks.zip").string(), member);
    }

  private:
    LibzipReader reader_;
};

TEST(ZipPathTest, TheFirstColonAfterAZipNameSplitsThePath) {
    struct Case {
        const char* path;
        std::optional<ZipMemberPath> split;
        // A member at the top of a zip has a folder that keeps the colon, "T.ZIP:", while a zip
        // path without a member yields the folder on disk that holds it, "dl".
        const char* folder;  // TrackFolderOf
    };
    // A colon counts only when the text before it ends in a zip file name. In "a:b.zip:c:d/E.TRK"
    // the one after "a" is passed over, the one after "a:b.zip" splits, and the one after "c"
    // stays in the member. A bare ".zip" or "zip" is no such name, so those paths stay whole.
    const Case cases[] = {
        {"dl/tracks.zip:harbour/HARBOUR.TRK", ZipMemberPath{"dl/tracks.zip", "harbour/HARBOUR.TRK"},
         "dl/tracks.zip:harbour"},
        {"T.ZIP:HARBOUR.TRK", ZipMemberPath{"T.ZIP", "HARBOUR.TRK"}, "T.ZIP:"},
        {"a:b.zip:c:d/E.TRK", ZipMemberPath{"a:b.zip", "c:d/E.TRK"}, "a:b.zip:c:d"},
        {"dl/tracks.zip", std::nullopt, "dl"},
        {"dl/.zip:HARBOUR.TRK", std::nullopt, "dl"},
        {"dl/zip:HARBOUR.TRK", std::nullopt, "dl"},
        {"tracks/HARBOUR.TRK", std::nullopt, "tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<ZipMemberPath> split = SplitZipMemberPath(c.path);
        // Must be an ASSERT: the checks below dereference c.split whenever split is set, so the
        // two have to agree first.
        ASSERT_EQ(split.has_value(), c.split.has_value());
        if (split) {
            EXPECT_EQ(split->Archive, c.split->Archive);
            EXPECT_EQ(split->Member, c.split->Member);
        }
        EXPECT_EQ(TrackFolderOf(c.path), c.folder);
    }
    // After a folder that ends in the zip's colon the name follows directly; any other folder gets
    // a slash, inside a zip or on disk.
    EXPECT_EQ(FileInFolder("T.ZIP:", "Pit.LP"), "T.ZIP:Pit.LP");
    EXPECT_EQ(FileInFolder("T.ZIP:a", "Pit.LP"), "T.ZIP:a/Pit.LP");
    EXPECT_EQ(FileInFolder("tracks", "Pit.LP"), "tracks/Pit.LP");
}

TEST(ZipListingTest, ATrackIsATrackFileBesideALapFile) {
    // All entries get the same values beside the name, so the name alone decides what is listed.
    const auto listing = [](std::vector<std::string> names) {
        std::vector<ZipEntry> entries;
        for (std::string& name : names) entries.push_back({std::move(name), 10, 5, false});
        return entries;
    };
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> tracks;
    };
    // Results are compared in order. The archive case lists r before h and expects h first, so the
    // result does not follow the zip's own order. In the Mac case the "._" copies sit side by side
    // like a real track and its laps, and would pass the pairing rule if they were not left out.
    const Case cases[] = {
        {"at the top", {"HARBOUR.TRK", "MinRace.LP"}, {"HARBOUR.TRK"}},
        {"deep, in other cases",
         {"a/b/c/", "a/b/c/harbour.trk", "a/b/c/PIT.lp"},
         {"a/b/c/harbour.trk"}},
        {"an archive and a track file",
         {"r/RIDGE.DAT", "r/Race.LP", "h/H.TRK", "h/race.lp"},
         {"h/H.TRK", "r/RIDGE.DAT"}},
        {"the lap files in another folder", {"a/HARBOUR.TRK", "b/MinRace.LP"}, {}},
        {"copies of a Mac's resource forks",
         {"__MACOSX/h/._H.TRK", "__MACOSX/h/._MinRace.LP", "h/H.TRK", "h/MinRace.LP"},
         {"h/H.TRK"}},
        {"other files", {"readme.txt", "h/notes.TRK.txt", "h/MinRace.LP.bak"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZipTrackMembers(listing(c.names)), c.tracks);
    }
}

TEST_F(ZipArchiveTest, ATrackFolderOpensAtAnyDepthWithoutUnpacking) {
    struct Case {
        const char* what;
        std::vector<ZipMemberFile> members;
        std::string chosen;       // after the zip's path; "" for the zip alone
        std::string opened;       // the member opened
        std::string minRaceName;  // as found
    };
    std::vector<ZipMemberFile> lowerCase = Folder("Deep/er");
    // "Deep/er/" is eight characters, so substr(8) is the bare file name. Only lap names are
    // raised; the folder keeps its case, and the track file does not match ".LP".
    for (ZipMemberFile& member : lowerCase) {
        if (member.name.ends_with(".LP"))
            member.name = "Deep/er/" + UpperCaseAscii(member.name.substr(8));
    }
    writer::DatArchive dat = writer::PackDat({{"RIDGE.TRK", writer::Serialize(SimpleTrk())}});
    const Case cases[] = {
        {"one track at the top, the zip alone", Folder(""), "", "TRACK.TRK", "MinRace.LP"},
        {"one track deep among other files, the zip alone",
         Joined(Folder("a/b/c"),
                {{"readme.txt", Bytes(10, 'x')}, {"__MACOSX/a/b/c/._TRACK.TRK", Bytes(4, 0)}}),
         "", "a/b/c/TRACK.TRK", "MinRace.LP"},
        {"lap files in upper case", lowerCase, ":Deep/er/TRACK.TRK", "Deep/er/TRACK.TRK",
         "MINRACE.LP"},
        {"a DAT archive",
         TrackFolderMembers("r", writer::Serialize(dat), SimpleLaps(), "ridge.dat"), ":r/ridge.dat",
         "r/ridge.dat", "MinRace.LP"},
        {"one of two tracks, named", Joined(Folder("one"), Folder("two", "OTHER.TRK")),
         ":two/OTHER.TRK", "two/OTHER.TRK", "MinRace.LP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the log afresh for each case, since log[1] below has to come from this open and
        // not from an earlier one.
        told = Told{};
        Open(PutZip(c.members) + c.chosen);
        ExpectCompleted();
        EXPECT_EQ(state->track->TrackFile, InZip(c.opened));
        EXPECT_EQ(state->track->LapFileFoundNames[0], c.minRaceName);
        EXPECT_EQ(result.Summary.Records, 100);
        EXPECT_EQ(told.log[1], "TRK Loaded...");
        // The zip is the one file the track is read from: no output may replace it.
        EXPECT_EQ(TrackInputPaths(*state->track),
                  std::vector<std::string>{(dir / "tracks.zip").string()});
        fs::remove(dir / "tracks.zip");
    }
}

TEST_F(ZipArchiveTest, LapFilesAreLookedUpAsOnDisk) {
    struct Case {
        std::vector<std::string> raceNames;  // each a Race.LP of its own records
        std::string found;
    };
    // The exact spelling wins when present, even listed second; without it, RACE.LP is taken
    // before race.lp.
    const Case cases[] = {{{"RACE.LP", "Race.LP"}, "Race.LP"}, {{"race.lp", "RACE.LP"}, "RACE.LP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        std::vector<ZipMemberFile> members = Folder("t");
        // Folder already supplies a Race.LP. It has to go, or the exact spelling would be found in
        // both cases.
        std::erase_if(members, [](const ZipMemberFile& m) { return m.name == "t/Race.LP"; });
        for (const std::string& name : c.raceNames) {
            writer::LapFile lap = writer::UniformLap(100, name == c.found ? 50.0f : 0.0f);
            members.push_back({"t/" + name, writer::Serialize(lap)});
        }
        told = Told{};
        Open(PutZip(members) + ":t/TRACK.TRK");
        ExpectCompleted();
        EXPECT_EQ(state->track->LapFileFoundNames[2], c.found);
    }
}

TEST_F(ZipArchiveTest, ABadZipGetsOneMessageAndTheViewKeepsItsTrack) {
    const std::string zip = (dir / "tracks.zip").string();
    // Loads a good track from disk first, so there is something to keep. It is not loaded again in
    // the loop, so it must survive the whole series of bad zips.
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    for (const BadZip& bad : BadZips(SimpleTrk(), SimpleLaps())) {
        SCOPED_TRACE(bad.what);
        const std::string text = WriteBadZip(zip, bad);
        told = Told{};
        Open(zip + bad.chosen);
        // bad.io chooses the outcome, the form of the message and the last flag together: a failed
        // read is IoFailed with false, a refusal is Refused with true.
        ExpectStopped(bad.io ? OpenOutcome::IoFailed : OpenOutcome::Refused,
                      bad.io ? IoError(text) : Error(text), !bad.io);
        // The dialog names the zip itself unless the fault belongs to one member, in which case it
        // names that member's path.
        EXPECT_EQ(told.dialogFiles, std::vector<std::optional<std::string>>{
                                        bad.member.empty() ? zip : InZip(bad.member)});
        EXPECT_EQ(state->track->TrackFile, (dir / "TRACK.TRK").string());
    }
}

TEST_F(ZipArchiveTest, AZipThatIsNoFileSaysSoWithoutWaiting) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string text;
    };
    // Opening a FIFO to read normally blocks until a writer appears, so a reader that simply
    // opened the path would hang here. The ASSERT in its lambda leaves only the lambda when it
    // fails; the case still goes on to Open.
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "I/O error 21"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "I/O error 29"},
        {"not there", [](const fs::path&) {}, "File not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a path of its own, such as "a folder.zip", so nothing made for one is in
        // the way of the next.
        const fs::path zip = dir / (std::string(c.what) + ".zip");
        c.make(zip);
        told = Told{};
        Open(zip.string());
        ExpectStopped(OpenOutcome::IoFailed, IoError(c.text), false);
    }
}

TEST_F(ZipArchiveTest, TheBoxNamesTheMemberAndTheZip) {
    std::vector<ZipMemberFile> members = Folder("h");
    // Takes away Pit.LP, the last member. The box then has to split the joined path in two: the
    // member and the zip's bare name on one line, the folder on disk on the other.
    members.pop_back();
    Open(PutZip(members) + ":h/TRACK.TRK");
    ASSERT_TRUE(result.Message);
    EXPECT_EQ(InformativeText(*result.Message),
              "File: h/Pit.LP in tracks.zip\nFolder: " + dir.path().string());
}

TEST_F(ZipArchiveTest, WithoutAZipReaderAZipIsRefused) {
    // Undoes what SetUp installed. The zip itself holds a complete track folder, so the refusal
    // can come only from the missing reader.
    UseZipReader(nullptr);
    const std::string zip = PutZip(Folder(""));
    Open(zip);
    ExpectStopped(OpenOutcome::Refused, Error("Zip archives cannot be opened here."), true);
}

TEST_F(ZipArchiveTest, AReloadReadsTheZipAgain) {
    const std::string path = PutZip(Folder("h")) + ":h/TRACK.TRK";
    Open(path);
    ExpectCompleted();
    std::vector<ZipMemberFile> moved = Folder("h");
    moved[3].bytes = writer::Serialize(writer::UniformLap(100, 70.0f));  // Race.LP
    // Same name, new contents: the path opened before now leads to a zip whose Race.LP has
    // changed.
    PutZip(moved);
    told = Told{};
    result = told.Add(ReloadTrack(*state, path));
    ASSERT_TRUE(result.Completed());
    // UniformLap gives its records one DLat, so a single record is enough to show that the new
    // bytes were read.
    EXPECT_FLOAT_EQ(state->track->LapFiles[2].Records[10].DLat, 70.0f);
    ASSERT_TRUE(result.Changes.has_value());
}

}  // namespace
}  // namespace virelap::testing
