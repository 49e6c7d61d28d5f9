// The ways of opening a track in the window beyond File > Open: the command
// line's PATH, a drop, Open Recent, Reload and the reload after a change on
// disk; and what the title, the status line and "Follow" then show.
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "app/start_up.h"
#include "files/io_status.h"
#include "files/refusals.h"
#include "tests/app/track_opener_fixture.h"
#include "tests/tools/tool_runner.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Virelap Version 0.06 (Minimally Functional)";

writer::Bytes ReadBytes(const fs::path& file) {
    const std::string text = ReadWholeFile(file);
    return writer::Bytes(text.begin(), text.end());
}

// The command line's PATH opens once the event loop runs; a refused one
// leaves the empty view and a window that opens the next track.
TEST_F(TrackOpenerTest, PathFromTheCommandLineOpensAtStartUp) {
    const std::string track = WriteTrack();
    const std::string bad = (dir / "BAD.TRK").string();
    writer::WriteBytes(bad, writer::Bytes(200, 0));
    struct Case {
        std::string path;
        std::vector<std::string> errors;
        int beeps;
        std::string status;
    };
    const Case cases[] = {
        {(dir / "MISSING.TRK").string(),
         {"File not found"},
         0,
         "MISSING.TRK not opened: File not found"},
        {bad, {"Not a valid GPL TRK file."}, 1, "BAD.TRK not opened: Not a valid GPL TRK file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs->errors.clear();
        dialogs->beeps = 0;
        OpenAtStartUp(*form, c.path);
        ASSERT_TRUE(WaitForStatus(c.status)) << Status();
        EXPECT_EQ(dialogs->errors, c.errors);
        EXPECT_EQ(dialogs->beeps, c.beeps);
        EXPECT_EQ(form->windowTitle().toStdString(), kTitle);
        for (const auto& line : scene().trackGroup.Lines) EXPECT_TRUE(line->Nodes().empty());
        EXPECT_FALSE(form->session().CurrentPath().has_value());
    }

    dialogs->errors.clear();
    OpenAtStartUp(*form, track);
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    // The fixture's two straights do not close the lap.
    EXPECT_EQ(Status(),
              "Opened TRACK.TRK: 2 segments, 100 records \u00b7 Track check: 1 of 2 joins open "
              "(View > Track Check) \u00b7 Lap lines: no findings");
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(dialogs->choicesAsked, 0);
    EXPECT_EQ(form->windowTitle().toStdString(), std::string("TRACK.TRK - ") + kTitle);
    EXPECT_EQ(LogLines()[1], "TRK Loaded...");
    EXPECT_FALSE(scene().CenterLine()->Nodes().empty());

    // The window stays usable: File > Open still works after all this.
    OpenWithDialog(track);
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(dialogs->choicesAsked, 1);
}

TEST_F(TrackOpenerTest, TitleNamesTheTrackOfTheLastCompletedOpen) {
    EXPECT_EQ(form->windowTitle().toStdString(), kTitle);
    OpenWithDialog(WriteTrack());
    EXPECT_EQ(form->windowTitle().toStdString(), std::string("TRACK.TRK - ") + kTitle);
    fs::copy_file(dir / "TRACK.TRK", dir / "harbour.trk");
    OpenWithDialog((dir / "harbour.trk").string());
    EXPECT_EQ(form->windowTitle().toStdString(), std::string("harbour.trk - ") + kTitle);
    // An open that ends early changes neither the title nor the current track.
    OpenWithDialog((dir / "MISSING.TRK").string());
    EXPECT_EQ(form->windowTitle().toStdString(), std::string("harbour.trk - ") + kTitle);
    EXPECT_EQ(form->session().CurrentPath(), (dir / "harbour.trk").string());
    EXPECT_EQ(Status(), "MISSING.TRK not opened: File not found");
}

// A file dropped on the view or on the log opens; the log takes no text.
TEST_F(TrackOpenerTest, DroppedFileOpens) {
    const std::string track = WriteTrack();
    QWidget* targets[] = {form->GLSceneViewer1, form->Memo1->viewport()};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        form->Show(form->session().Post(""));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(track))});
        const QPointF at(50, 40);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
        EXPECT_EQ(form->session().CurrentPath(), track);
        EXPECT_TRUE(dialogs->errors.empty());
    }
    EXPECT_EQ(form->Memo1->toPlainText().count("file:"), 0);
}

// A lap file written anew and renamed over the old one: the track reloads by
// itself, the camera stays, and the changed line shows where it now lies,
// marked as moved, over the previous version's grey where it lay.
TEST_F(TrackOpenerTest, LapFileReplacedByARenameReloadsWithTheCameraKept) {
    OpenWithDialog(WriteTrack());
    ASSERT_TRUE(dialogs->errors.empty());
    MoveCameraAway();
    const TCoordinates camera = scene().camera.Position;
    const TCoordinates target = scene().target.Position;
    constexpr int kRace = 2;  // lap line 2, from Race.LP, at -4
    const TLinePoint before = state().Points.LapPoints(kRace)[40];
    const QColor race = Colour(scene().LapColors[kRace]);
    ASSERT_TRUE(Contains(ColoursAround(Frame(), Pixel(before.X, before.Y, before.Z)), race));
    const size_t logLines = LogLines().size();

    Replace(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    ASSERT_TRUE(WaitForStatus("Reloaded TRACK.TRK")) << Status();

    EXPECT_TRUE(Same(scene().camera.Position, camera));
    EXPECT_TRUE(Same(scene().target.Position, target));
    const TLinePoint after = state().Points.LapPoints(kRace)[40];
    EXPECT_GT(std::hypot(after.X - before.X, after.Y - before.Y), 11.0f);
    const QImage frame = Frame();
    EXPECT_TRUE(
        Contains(ColoursAround(frame, Pixel(after.X, after.Y, after.Z)), Colour(ChangeColor)));
    const std::vector<QColor> was = ColoursAround(frame, Pixel(before.X, before.Y, before.Z));
    EXPECT_FALSE(Contains(was, race));
    EXPECT_TRUE(Contains(was, Colour(PreviousColor)));
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_GT(LogLines().size(), logLines);
    EXPECT_EQ(LogLines().back(), "Number Of LP Records (plotted): 100");
}

// A track cut short on disk, as an editor leaves it half-written: the frame
// stays pixel for pixel, the status line says why, and no box opens. The
// next change tries again.
TEST_F(TrackOpenerTest, TrackCutShortOnDiskKeepsTheFrameAndSaysSo) {
    const std::string track = WriteTrack();
    OpenWithDialog(track);
    MoveCameraAway();
    const QImage before = Frame();
    const writer::Bytes whole = ReadBytes(track);

    writer::WriteBytes(track, writer::Cut(whole, 300));
    ASSERT_TRUE(WaitForStatus("TRACK.TRK not reloaded")) << Status();
    // Perhaps still being written: said as a warning.
    EXPECT_EQ(Status(),
              "TRACK.TRK not reloaded at HH:MM:SS: Read beyond end of file \u2014 still being "
              "written? (the view keeps the track as it was)");
    EXPECT_TRUE(form->StatusBar1->Message()->HasWarning());
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_TRUE(Frame() == before);

    Replace(track, whole);
    ASSERT_TRUE(WaitForStatus("Reloaded TRACK.TRK")) << Status();
    EXPECT_FALSE(form->StatusBar1->Message()->HasWarning());
    EXPECT_TRUE(Frame() == before);
}

// A lap file of another game, saved over one of the track's: its message
// names no file, so the status line says which one it is about. The track
// file's own messages need no second name (the test above).
TEST_F(TrackOpenerTest, LapFileRefusedOnDiskIsNamedOnTheStatusLine) {
    OpenWithDialog(WriteTrack());
    ASSERT_TRUE(dialogs->errors.empty());
    const QImage before = Frame();

    writer::LapFile indyCar = writer::UniformLap(100, 8.0f);
    indyCar.Version = 1;
    Replace(dir / "Race.LP", writer::Serialize(indyCar));
    ASSERT_TRUE(WaitForStatus("TRACK.TRK not reloaded")) << Status();
    EXPECT_EQ(Status(), std::string("TRACK.TRK not reloaded at HH:MM:SS: Race.LP: ") +
                            refusals::kIndyCarLapFile + " (the view keeps the track as it was)");
    EXPECT_FALSE(form->StatusBar1->Message()->HasWarning());
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_TRUE(Frame() == before);
}

// File > Reload and F5 open the track again with the boxes of File > Open;
// with Reload When Files Change off, a change on disk waits for them.
TEST_F(TrackOpenerTest, ReloadAndF5OpenTheTrackAgainWithBoxes) {
    const std::string track = WriteTrack();
    EXPECT_FALSE(form->opener().Reload().has_value());  // no track yet
    OpenWithDialog(track);
    const size_t linesPerOpen = LogLines().size() - 1;
    form->ReloadWhenFilesChange1->setChecked(false);
    EXPECT_FALSE(QSettings().value("reloadWhenFilesChange").toBool());
    MoveCameraAway();
    const TCoordinates camera = scene().camera.Position;
    const writer::Bytes whole = ReadBytes(track);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    struct Way {
        const char* name;
        std::function<void()> reload;
    };
    const Way ways[] = {
        {"File > Reload", [&] { form->Reload1->trigger(); }},
        {"F5", [&] { QTest::keyClick(form.get(), Qt::Key_F5); }},
    };
    // Every frame drawn during a reload shows the camera where it stays: no
    // flash of the view an open leaves.
    std::vector<TCoordinates> drawnFrom;
    QObject::connect(form->GLSceneViewer1, &QOpenGLWidget::frameSwapped,
                     [&] { drawnFrom.push_back(scene().camera.Position); });
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string status = Status();
        writer::WriteBytes(track, writer::Cut(whole, 300));
        QTest::qWait(static_cast<int>(kQuietTime.count()) * 2);
        EXPECT_EQ(Status(), status);  // nothing by itself

        dialogs->errors.clear();
        way.reload();
        EXPECT_EQ(dialogs->errors, std::vector<std::string>{"Read beyond end of file"});
        EXPECT_TRUE(StatusStartsWith("TRACK.TRK not reloaded at HH:MM:SS: Read beyond end of file"))
            << Status();

        writer::WriteBytes(track, whole);
        dialogs->errors.clear();
        const size_t logLines = LogLines().size();
        way.reload();
        EXPECT_TRUE(dialogs->errors.empty());
        // The same files as the track on screen was read from.
        EXPECT_EQ(Status(),
                  "Reloaded TRACK.TRK at HH:MM:SS: no file changed \u00b7 Track check: 1 of 2 "
                  "joins open (View > Track Check) \u00b7 Lap lines: no findings");
        EXPECT_EQ(LogLines().size(), logLines + linesPerOpen);
        EXPECT_TRUE(Same(scene().camera.Position, camera));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !drawnFrom.empty(); }, 2000));
        for (const TCoordinates& at : drawnFrom) EXPECT_TRUE(Same(at, camera));
        drawnFrom.clear();
    }
}

// A reload keeps follow's line, state and point where the new track has the
// point, and starts it again where it has not.
TEST_F(TrackOpenerTest, ReloadKeepsFollowWhereTheNewTrackHasItsPoint) {
    OpenWithDialog(WriteTrack());
    form->RadioGroup1Items->button(3)->click();  // "Race"
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_TRUE(form->Button3->isChecked());
    EXPECT_EQ(form->Button3->text(), "Follow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().FollowIndex >= 5; }, 2000));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(form->Button3->isChecked());
    const int32_t index = state().FollowIndex;

    form->Reload1->trigger();
    EXPECT_EQ(state().FollowIndex, index);
    EXPECT_FALSE(state().followClock.Enabled);
    EXPECT_EQ(form->ItemIndex(), 3);

    // Fewer records than the point follow stood on: it starts again.
    form->ReloadWhenFilesChange1->setChecked(false);
    writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(4, 0.0f)));
    form->Reload1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    EXPECT_LT(state().FollowLast, index);
    EXPECT_EQ(state().FollowIndex, 0);

    // A running ride goes on after a reload.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    form->Reload1->trigger();
    EXPECT_TRUE(state().followClock.Enabled);
    EXPECT_TRUE(form->followTimer().Running());
    EXPECT_TRUE(form->Button3->isChecked());
    QTest::mouseClick(form->Button3, Qt::LeftButton);
}

// The recent tracks menu: newest first, eight at most, no track that has
// gone, and Clear Menu at the end.
TEST_F(TrackOpenerTest, OpenRecentListsTheLastEightTracksThatStillExist) {
    const std::string track = WriteTrack();
    std::vector<std::string> tracks;
    for (int i = 0; i < 10; ++i) {
        tracks.push_back((dir / ("T" + std::to_string(i) + ".TRK")).string());
        fs::copy_file(track, tracks.back());
        OpenWithDialog(tracks.back());
    }
    auto entry = [&](int number, int i) { return "&" + std::to_string(number) + " " + tracks[i]; };
    EXPECT_EQ(RecentMenu(), (std::vector<std::string>{
                                entry(1, 9), entry(2, 8), entry(3, 7), entry(4, 6), entry(5, 5),
                                entry(6, 4), entry(7, 3), entry(8, 2), "-", "Clear Menu"}));

    fs::remove(tracks[8]);
    EXPECT_EQ(RecentMenu(),
              (std::vector<std::string>{entry(1, 9), entry(2, 7), entry(3, 6), entry(4, 5),
                                        entry(5, 4), entry(6, 3), entry(7, 2), "-", "Clear Menu"}));
    // An entry opens its track, which comes first.
    form->OpenRecent1->actions()[3]->trigger();
    EXPECT_EQ(form->session().CurrentPath(), tracks[5]);
    EXPECT_EQ(RecentMenu()[0], entry(1, 5));
    EXPECT_EQ(RecentMenu()[1], entry(2, 9));

    form->OpenRecent1->actions().back()->trigger();
    EXPECT_EQ(RecentMenu(), std::vector<std::string>{"Clear Menu"});
    EXPECT_FALSE(form->OpenRecent1->actions().back()->isEnabled());
    EXPECT_TRUE(form->opener().Recent().Existing().isEmpty());
}

// A settings file edited by hand may hold any number of entries, some twice
// and spelled differently: the menu shows each track once, eight at most,
// in the file's order.
TEST_F(TrackOpenerTest, OpenRecentTakesEightDistinctTracksFromAHandWrittenList) {
    const std::string track = WriteTrack();
    std::vector<std::string> tracks;
    for (int i = 0; i < 10; ++i) {
        tracks.push_back((dir / ("T" + std::to_string(i) + ".TRK")).string());
        fs::copy_file(track, tracks.back());
    }
    QStringList entries;
    for (int i = 0; i < 25; ++i) {
        const std::string name = "T" + std::to_string(i / 2 % 10) + ".TRK";
        entries.push_back(
            QString::fromStdString((i % 2 == 0 ? dir / name : dir / "." / name).string()));
    }
    QSettings().setValue("recentTracks", entries);
    std::vector<std::string> expected;
    for (int i = 0; i < 8; ++i) expected.push_back("&" + std::to_string(i + 1) + " " + tracks[i]);
    expected.insert(expected.end(), {"-", "Clear Menu"});
    EXPECT_EQ(RecentMenu(), expected);
}

// The open dialog starts in the current track's folder, or else in the
// folder last chosen, also in a window opened later.
TEST_F(TrackOpenerTest, OpenDialogStartsInTheTracksFolderOrTheLastOneUsed) {
    writer::TempFolder other;
    OpenWithDialog((other / "MISSING.TRK").string());
    OpenWithDialog(WriteTrack());
    form->Open1->trigger();  // cancelled
    const QString otherFolder = QString::fromStdString(other.path().string());
    const QString trackFolder = QString::fromStdString(dir.path().string());
    EXPECT_EQ(dialogs->startFolders, (std::vector<QString>{"", otherFolder, trackFolder}));

    OpenWithDialog((other / "MISSING.TRK").string());  // the track's folder still
    EXPECT_EQ(dialogs->startFolders.back(), trackFolder);
    form.reset();
    SetUpForm();
    form->Open1->trigger();
    EXPECT_EQ(dialogs->startFolders, std::vector<QString>{otherFolder});
}

}  // namespace
}  // namespace virelap::testing
