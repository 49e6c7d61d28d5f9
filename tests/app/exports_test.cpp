// The window's three exports, File > Export View... and the profiles' Export
// PNG... and Export CSV...: the track's own files are refused under any name,
// and a write that fails shows a box and leaves the old file as it was.
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>

#include "app/profiles_window.h"
#include "app/window_output.h"
#include "tests/app/form_fixture.h"
#include "tests/app/scripted_exports.h"
#include "tests/support/folder_contents.h"
#include "tests/support/full_disk.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// A PNG or CSV export could not produce a thousand letters 'o', so an old file that was
// overwritten or cut short no longer compares equal to this.
const std::string kOld(1000, 'o');

// Opens a generated track and its profiles window, then gives that window scripted dialogs, so
// that each of the three exports can be run onto a path the test picks.
class ExportsTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // The answer has to be queued before the trigger, which asks for it while it runs.
        dialogs->choices.push_back(WriteTrack());
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
        form->Profiles1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->profilesWindow()));
        auto scripted = std::make_unique<ScriptedExports>();
        // The plain pointer must be taken before the move empties `scripted`. From then on the
        // profiles window owns the dialogs, and `exports` may be used only while they live.
        exports = scripted.get();
        form->profilesWindow()->SetExportDialogs(std::move(scripted));
    }

    struct Export {
        const char* name;
        std::function<void(const std::string& path)> run;
    };
    // The view export takes its path from the form's dialogs and the two profile exports from the
    // profiles window's, so each one queues its path in its own place before it triggers. The
    // functions hold `this` and the window by reference and must not outlive the fixture.
    std::vector<Export> Exports() {
        ProfilesWindow& profiles = *form->profilesWindow();
        return {
            {"Export View",
             [this](const std::string& path) {
                 dialogs->exports.push_back(ExportChoice{path, false});
                 form->ExportView1->trigger();
             }},
            {"Export PNG",
             [this, &profiles](const std::string& path) {
                 exports->choices.push_back(path);
                 profiles.ExportPngButton->click();
             }},
            {"Export CSV",
             [this, &profiles](const std::string& path) {
                 exports->choices.push_back(path);
                 profiles.ExportCsvButton->click();
             }},
        };
    }
    // The boxes of both windows since the last call.
    std::vector<std::string> TakeErrors() {
        // Both lists are emptied after they are joined, so a box left from one run can't be
        // counted for the next.
        std::vector<std::string> errors = dialogs->errors;
        errors.insert(errors.end(), exports->errors.begin(), exports->errors.end());
        dialogs->errors.clear();
        exports->errors.clear();
        return errors;
    }

    ScriptedExports* exports = nullptr;
};

TEST_F(ExportsTest, TheTracksOwnFilesAreRefusedUnderAnyName) {
    // A relative link target is looked up from the link's own folder, so this leads to the Race.LP
    // beside it.
    fs::create_symlink("Race.LP", dir / "race.png");
    // A hard link has no target to follow: copy.csv and TRACK.TRK are one file with two names, and
    // only the file's identity gives it away.
    fs::create_hard_link(dir / "TRACK.TRK", dir / "copy.csv");
    const std::string refused = "; Virelap does not write track files.";
    const std::vector<std::pair<std::string, std::string>> targets = {
        {"TRACK.TRK", "TRACK.TRK is a track file" + refused},
        {"Race.LP", "Race.LP is a track file" + refused},
        {"race.png", "race.png is the track file Race.LP" + refused},
        {"copy.csv", "copy.csv is the track file TRACK.TRK" + refused},
        {"new.trk", "new.trk is a track file" + refused},
    };
    // Taken after both links are made, so they belong to the expected contents. All fifteen runs,
    // three exports onto five targets, are held against this one snapshot, which would also show a
    // new.trk that was created.
    const auto before = FolderContents(dir.path());
    for (const Export& e : Exports()) {
        for (const auto& [name, reason] : targets) {
            SCOPED_TRACE(std::string(e.name) + " onto " + name);
            const std::string path = (dir / name).string();
            e.run(path);
            // The whole list is compared, so a second box fails as surely as a missing one.
            EXPECT_EQ(TakeErrors(),
                      std::vector<std::string>{"Could not write " + path + ": " + reason});
            EXPECT_TRUE(FolderContents(dir.path()) == before);
        }
    }
}

TEST_F(ExportsTest, OnAFullDiskTheOldFileStaysAndABoxSaysWhy) {
    FullDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
    // The old files must be written before Fill() takes the remaining room.
    PutText(disk / "old.png", kOld);
    PutText(disk / "old.csv", kOld);
    disk.Fill();
    for (const Export& e : Exports()) {
        for (const char* name : {"old.png", "old.csv", "new.png"}) {
            SCOPED_TRACE(std::string(e.name) + " onto " + name);
            const std::string path = (disk / name).string();
            e.run(path);
            EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Could not write " + path +
                                                             ": No space left on device"});
            // Exactly the two old names may be there: an empty new.png or a leftover temporary
            // file would show up here.
            EXPECT_EQ(disk.Names(), (std::vector<std::string>{"old.csv", "old.png"}));
        }
    }
    // The names alone would not show a file cut to nothing. One look after all the runs is enough,
    // since nothing in the loop writes the old text again.
    EXPECT_TRUE(ReadWholeFile(disk / "old.png") == kOld);
    EXPECT_TRUE(ReadWholeFile(disk / "old.csv") == kOld);
}

// The encoder's own result decides before anything touches the disk.
TEST_F(ExportsTest, AnImageTheEncoderRefusesWritesNothing) {
    PutText(dir / "old.png", kOld);
    // A default QImage is null and has no pixels to encode, which makes the encoder fail while the
    // path itself is writable.
    const OutputStatus status = WritePngFile(form->session(), (dir / "old.png").string(), QImage());
    EXPECT_FALSE(status.ok());
    // rfind() from position 0 can match only at the start, so this checks the prefix and leaves
    // the rest of the reason open.
    EXPECT_EQ(status.Reason().rfind("the PNG could not be made: ", 0), 0u) << status.Reason();
    EXPECT_TRUE(ReadWholeFile(dir / "old.png") == kOld);
}

}  // namespace
}  // namespace virelap::testing
