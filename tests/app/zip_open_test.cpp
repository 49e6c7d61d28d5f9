// A zip opened in the window as it was downloaded: the list of its tracks
// where it holds several, a bad zip's box, and the reload when the zip is
// replaced.
#include <gtest/gtest.h>

#include <QListView>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/dialogs.h"
#include "tests/app/track_opener_fixture.h"
#include "tests/support/zip_maker.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// Lays out track folders under dir, packs them with ZipOf into dir/downloads and opens the result
// through the dialog. The zips stand apart from the folders they are made of.
class ZipOpenTest : public TrackOpenerTest {
  protected:
    // Hides the base method of the same name, so the call below must stay qualified or it would
    // call itself without end. The folder is made first, with its parents, as "b/c" needs.
    void WriteTrackIn(const fs::path& folder) {
        fs::create_directories(folder);
        TrackOpenerTest::WriteTrackIn(folder);
    }
    // The zip of the track folders laid out under dir, each under its name.
    std::string ZipOf(const std::vector<std::string>& folders, const std::string& name = "dl.zip") {
        std::vector<ZipMemberFile> members;
        for (const std::string& folder : folders) {
            // The iterator gives a folder's files in no specified order, so a test may rely on the
            // order of the folders passed in but not on the order of the files within one.
            for (const fs::directory_entry& file : fs::directory_iterator(dir / folder)) {
                std::ifstream in(file.path(), std::ios::binary);
                // The name joins the folder as given with a forward slash: "b/c" gives
                // "b/c/TRACK.TRK", the part the tests expect after the colon of an opened path.
                members.push_back({folder + "/" + file.path().filename().string(),
                                   writer::Bytes((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>())});
            }
        }
        const fs::path zip = dir / "downloads" / name;
        fs::create_directories(zip.parent_path());
        WriteZip(zip, members);
        return zip.string();
    }
};

TEST_F(ZipOpenTest, AZipOfSeveralTracksListsThemAndOpensTheOneChosen) {
    WriteTrackIn(dir / "a");
    WriteTrackIn(dir / "b" / "c");
    const std::string zip = ZipOf({"a", "b/c"});

    dialogs->zipChoices.push_back(std::nullopt);  // cancelled: nothing opens
    OpenWithDialog(zip);
    ASSERT_EQ(dialogs->zipLists.size(), 1u);
    EXPECT_EQ(dialogs->zipLists[0],
              (std::vector<std::string>{zip + ":a/TRACK.TRK", zip + ":b/c/TRACK.TRK"}));
    EXPECT_FALSE(form->session().CurrentPath().has_value());
    EXPECT_TRUE(dialogs->errors.empty());

    // Choices count from 0, so 1 is the second path listed. Both tracks are called TRACK.TRK and
    // give the same status, so the check of CurrentPath is what tells them apart.
    dialogs->zipChoices.push_back(1);
    OpenWithDialog(zip);
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    EXPECT_EQ(form->session().CurrentPath(), zip + ":b/c/TRACK.TRK");
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(LogLines().back(), "Number Of LP Records (plotted): 100");
}

TEST_F(ZipOpenTest, AZipOfOneTrackOpensItWithoutAsking) {
    WriteTrackIn(dir / "only");
    const std::string zip = ZipOf({"only"});
    OpenWithDialog(zip);
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    EXPECT_TRUE(dialogs->zipLists.empty());
    EXPECT_EQ(form->session().CurrentPath(), zip + ":only/TRACK.TRK");
    // Open Recent keeps it while the zip is there.
    EXPECT_EQ(RecentMenu()[0], "&1 " + zip + ":only/TRACK.TRK");
    // The recent path names a member inside the zip and no file on disk, so the entry has to go by
    // the zip itself. With the zip gone, the menu starts at "Clear Menu".
    fs::remove(zip);
    EXPECT_EQ(RecentMenu()[0], "Clear Menu");
}

TEST_F(ZipOpenTest, ABadZipShowsOneBoxAndTheViewKeepsItsTrack) {
    OpenWithDialog(WriteTrack());
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    // Taken before the failed open, so that the comparison at the end shows the picture unchanged.
    const QImage before = Frame();
    const fs::path bad = dir / "downloads" / "bad.zip";
    fs::create_directories(bad.parent_path());
    writer::WriteBytes(bad, writer::Bytes(100, 'x'));
    OpenWithDialog(bad.string());
    EXPECT_EQ(dialogs->errors, std::vector<std::string>{"Not a valid zip archive."});
    EXPECT_EQ(dialogs->informativeTexts,
              std::vector<std::string>{"File: bad.zip\nFolder: " + bad.parent_path().string()});
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(form->session().CurrentPath(), (dir / "TRACK.TRK").string());
    EXPECT_EQ(Frame(), before);
}

TEST_F(ZipOpenTest, AZipReplacedOnDiskReloadsByItself) {
    WriteTrackIn(dir / "t");
    const std::string zip = ZipOf({"t"});
    // The path names the member after the colon, so the open goes straight to the track.
    OpenWithDialog(zip + ":t/TRACK.TRK");
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    writer::WriteBytes(dir / "t" / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    // Built under another name and then renamed over the old zip: the rename swaps the file in one
    // step, so the watch cannot meet a half-written zip under the opened name.
    ZipOf({"t"}, "fresh.zip");
    fs::rename(dir / "downloads" / "fresh.zip", zip);
    ASSERT_TRUE(WaitForStatus("Reloaded TRACK.TRK")) << Status();
    // Index 2 is Race.LP, and 8 is the value just written to it, so the reload has read the new
    // zip.
    EXPECT_FLOAT_EQ(state().track->LapFiles[2].Records[0].DLat, 8.0f);
    EXPECT_TRUE(dialogs->errors.empty());
}

TEST(ZipTrackDialogTest, ListsTheTracksByTheirPathsInTheZip) {
    // The label takes the file name before the colon and the items take what follows it. The paths
    // need not exist, as the dialog works from the strings.
    auto dialog = MakeZipTrackDialog(nullptr, {"/dl/tracks.zip:a/A.TRK", "/dl/tracks.zip:b/B.DAT"});
    EXPECT_EQ(dialog->labelText(), "tracks.zip holds 2 tracks:");
    EXPECT_EQ(dialog->comboBoxItems(), (QStringList{"a/A.TRK", "b/B.DAT"}));
    EXPECT_EQ(dialog->windowTitle(), "Open a Track of the Zip");
}

}  // namespace
}  // namespace virelap::testing
