// The reload after a change on disk follows the track's folder and the names
// the lap-file lookup chooses: a folder removed, renamed or made again, a
// new exact-name lap file, a lap file that leads to a device, and the changes
// made while File > Reload When Files Change was off.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "tests/app/track_opener_fixture.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRace = 2;  // lap line 2, from Race.LP, at -4
constexpr int kReloadMilliseconds = 2000;
constexpr const char* kGone = "TRACK.TRK: the folder is gone; the view keeps the track as it was";
constexpr const char* kReloaded =
    "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 0\u201399 moved, at most 12.00 m";

class TrackWatchTest : public TrackOpenerTest {
  protected:
    // The fixture's track with its Race line moved to +8.
    void WriteMovedTrackIn(const fs::path& folder) {
        fs::create_directories(folder);
        WriteTrackIn(folder);
        writer::WriteBytes(folder / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    }
    float RaceMovedBy(const TLinePoint& before) {
        const TLinePoint now = state().Points.LapPoints(kRace)[40];
        return std::hypot(now.X - before.X, now.Y - before.Y);
    }
};

// Another process that writes to /dev/null as fast as it can until the
// object goes.
class DevNullWriter {
  public:
    DevNullWriter() : pid_(::fork()) {
        if (pid_ != 0) return;
        const int fd = ::open("/dev/null", O_WRONLY);
        for (;;) {
            if (::write(fd, "x", 1) < 0) ::_exit(1);
        }
    }
    ~DevNullWriter() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    DevNullWriter(const DevNullWriter&) = delete;
    DevNullWriter& operator=(const DevNullWriter&) = delete;
    bool Started() const { return pid_ > 0; }

  private:
    pid_t pid_;
};

// While the folder is gone the status line says so; the folder back, made
// again or another in its place, the track reloads from it.
TEST_F(TrackWatchTest, AFolderThatGoesAndComesBackReloads) {
    struct Way {
        const char* name;
        std::function<void(const fs::path& folder)> away;
        std::function<void(const fs::path& folder)> back;
    };
    const auto anotherMovedIn = [this](const fs::path& folder) {
        const fs::path other = folder.string() + ".other";
        WriteMovedTrackIn(other);
        fs::rename(other, folder);
    };
    const Way ways[] = {
        {"removed, another moved in", [](const fs::path& f) { fs::remove_all(f); }, anotherMovedIn},
        {"renamed, another moved in",
         [](const fs::path& f) { fs::rename(f, f.string() + ".renamed"); }, anotherMovedIn},
        {"removed, made again", [](const fs::path& f) { fs::remove_all(f); },
         [this](const fs::path& f) { WriteMovedTrackIn(f); }},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const fs::path folder = dir / ("h" + std::to_string(n++));
        fs::create_directory(folder);
        OpenWithDialog(WriteTrackIn(folder));
        ASSERT_TRUE(dialogs->errors.empty());
        const TLinePoint before = state().Points.LapPoints(kRace)[40];

        way.away(folder);
        ASSERT_TRUE(WaitForStatus(kGone, kReloadMilliseconds)) << Status();
        EXPECT_EQ(Status(), kGone);
        way.back(folder);
        ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
        EXPECT_GT(RaceMovedBy(before), 11.0f);
        EXPECT_TRUE(dialogs->errors.empty());
    }
}

// The lookup prefers the exact name: a Race.LP made beside the RACE.LP in
// use is the track's lap file from now on.
TEST_F(TrackWatchTest, AnExactNameLapFileBesideTheCaseVariantInUseReloads) {
    const std::string track = WriteTrack();
    fs::rename(dir / "Race.LP", dir / "RACE.LP");
    OpenWithDialog(track);
    ASSERT_EQ(state().track->LapFileFoundNames[kRace], "RACE.LP");
    const TLinePoint before = state().Points.LapPoints(kRace)[40];

    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    // The file read now, under its own name, is the one that changed.
    EXPECT_EQ(Status(),
              "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 0\u201399 moved, at most 12.00 m "
              "\u00b7 Track check: 1 of 2 joins open (View > Track Check)");
    EXPECT_EQ(state().track->LapFileFoundNames[kRace], "Race.LP");
    EXPECT_GT(RaceMovedBy(before), 11.0f);
}

// A device is read as before but never watched: a watch on /dev/null would
// wake the viewer on every write to it by any process.
TEST_F(TrackWatchTest, ALapFileLeadingToDevNullIsNotWatched) {
    OpenWithDialog(WriteTrack());
    fs::remove(dir / "Pit.LP");
    fs::create_symlink("/dev/null", dir / "Pit.LP");
    ASSERT_TRUE(WaitForStatus("TRACK.TRK not reloaded at HH:MM:SS: Pit.LP is 0 bytes long",
                              kReloadMilliseconds))
        << Status();
    const std::string refused = Status();

    const std::vector<std::string> watched = form->opener().Watcher().Watched();
    const auto isWatched = [&](const std::string& name) {
        return std::ranges::any_of(
            watched, [&](const std::string& path) { return fs::path(path).filename() == name; });
    };
    EXPECT_FALSE(isWatched("Pit.LP"));
    EXPECT_TRUE(isWatched("Race.LP"));
    EXPECT_TRUE(isWatched("TRACK.TRK"));

    // Writes to the device by another process are no change of the track.
    {
        const DevNullWriter writer;
        ASSERT_TRUE(writer.Started());
        QTest::qWait(TrackWatcher::kQuietMilliseconds * 3);
    }
    EXPECT_EQ(Status(), refused);
}

// An editor that pauses for 2 s halfway through writing Race.LP: the reload
// of the half-written file shows what it read, and the status line warns in
// its warning colour that the file may still be being written; the whole
// file, once written, reloads and the warning goes.
TEST_F(TrackWatchTest, ALapFileHalfWrittenForTwoSecondsIsShownAsSuchUntilItIsWhole) {
    OpenWithDialog(WriteTrack());
    const TLinePoint before = state().Points.LapPoints(kRace)[70];
    writer::LapFile half = writer::UniformLap(100, 8.0f);
    half.ByteLength = 8 + 50 * 20;  // 50 of the 100 records written
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(half));
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    EXPECT_EQ(Status(),
              "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 0\u201399 moved, at most 12.00 m "
              "\u00b7 Race.LP holds 50 of 100 records \u2014 still being written? \u00b7 Track "
              "check: 1 of 2 joins open (View > Track Check)");
    EXPECT_TRUE(form->StatusBar1->Message()->HasWarning());
    // Its line as read: moved up to record 50, on the centre line from there on.
    const TLinePoint& centre = state().Points.CenterPoints()[70];
    const TLinePoint& race = state().Points.LapPoints(kRace)[70];
    EXPECT_NEAR(race.X, centre.X, 1e-3);
    EXPECT_NEAR(race.Y, centre.Y, 1e-3);

    QTest::qWait(2000);
    EXPECT_TRUE(form->StatusBar1->Message()->HasWarning());
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->StatusBar1->Message()->HasWarning(); },
                                kReloadMilliseconds))
        << Status();
    EXPECT_EQ(Status(),
              "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 50\u201399 moved, at most 8.00 m "
              "\u00b7 Track check: 1 of 2 joins open (View > Track Check)");
    EXPECT_GT(RaceMovedBy(before), 11.0f);
    EXPECT_FALSE(form->opener().RecheckPending());
    EXPECT_TRUE(dialogs->errors.empty());
}

// What such a reload read is read again 1 s and 3 s later, whatever the
// watch notices, and no more; a reload by hand takes what it finds.
TEST_F(TrackWatchTest, AFileStillBeingWrittenIsReadAgainOneAndThreeSecondsLater) {
    OpenWithDialog(WriteTrack());
    const auto reads = [this] {
        const std::vector<std::string> lines = LogLines();
        return std::count(lines.begin(), lines.end(), "TRK Loaded...");
    };
    const auto opened = reads();
    writer::LapFile half = writer::UniformLap(100, 8.0f);
    half.ByteLength = 8 + 50 * 20;
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(half));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads() == opened + 1; }, kReloadMilliseconds));
    QElapsedTimer since;
    since.start();
    std::vector<qint64> readAt;
    while (since.elapsed() < 4500) {
        const auto before = reads();
        QTest::qWait(10);
        if (reads() > before) readAt.push_back(since.elapsed());
    }
    ASSERT_EQ(readAt.size(), 2u);
    // A timer never fires early; a busy machine may make it late.
    EXPECT_GE(readAt[0], 950);
    EXPECT_GE(readAt[1], 2950);
    EXPECT_GE(readAt[1] - readAt[0], 1900);
    EXPECT_TRUE(form->StatusBar1->Message()->HasWarning());
    EXPECT_FALSE(form->opener().RecheckPending());

    // By hand: the file as it is, said as the open says it, without looking again.
    form->Reload1->trigger();
    EXPECT_EQ(Status(),
              "Reloaded TRACK.TRK at HH:MM:SS: no file changed \u00b7 Race.LP holds 50 of the 100 "
              "records \u00b7 Track check: 1 of 2 joins open (View > Track Check)");
    EXPECT_FALSE(form->opener().RecheckPending());
}

// Off, a change waits; on again, the files are compared with those of the
// track on screen, and only a difference reloads.
TEST_F(TrackWatchTest, TurningTheReloadBackOnCatchesUpWithChangesMadeWhileOff) {
    OpenWithDialog(WriteTrack());
    const std::string opened = Status();
    QAction* reload = form->ReloadWhenFilesChange1;
    reload->setChecked(false);
    reload->setChecked(true);
    QTest::qWait(TrackWatcher::kQuietMilliseconds * 2);
    EXPECT_EQ(Status(), opened);  // nothing changed

    reload->setChecked(false);
    const TLinePoint before = state().Points.LapPoints(kRace)[40];
    Replace(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    QTest::qWait(TrackWatcher::kQuietMilliseconds * 2);
    EXPECT_EQ(Status(), opened);
    reload->setChecked(true);
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    EXPECT_GT(RaceMovedBy(before), 11.0f);
}

}  // namespace
}  // namespace virelap::testing
