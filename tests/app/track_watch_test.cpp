// The reload after a change on disk follows the track's folder and the names
// the lap-file lookup chooses: a folder removed, renamed or made again, also
// one above the track's, a link to the folder pointed elsewhere, a save that
// lands while a reload runs, a new exact-name lap file, a lap file that leads
// to a device, and the changes made while File > Reload When Files Change
// was off.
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
#include <utility>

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
    bool IsWatched(const fs::path& path) const {
        const std::vector<std::string> watched = form->opener().Watcher().Watched();
        return std::ranges::find(watched, path.string()) != watched.end();
    }
    // Waits for a reload that puts the Race line back where it was.
    bool BackTo(const TLinePoint& before) {
        return QTest::qWaitFor([&] { return RaceMovedBy(before) < 1.0f; }, kReloadMilliseconds);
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

// A folder above the track's goes and comes back: the watch is set up again
// on the folder as it is back, and every later change reloads too.
TEST_F(TrackWatchTest, AFolderAboveTheTracksFolderThatGoesAndComesBackReloads) {
    struct Way {
        const char* name;
        std::function<void(const fs::path& top)> away;
        std::function<void(const fs::path& top)> back;
    };
    const auto away = [](const fs::path& top) { return fs::path(top.string() + ".away"); };
    const Way ways[] = {
        {"renamed, edited, renamed back", [&](const fs::path& top) { fs::rename(top, away(top)); },
         [&](const fs::path& top) {
             writer::WriteBytes(away(top) / "Q" / "Race.LP",
                                writer::Serialize(writer::UniformLap(100, 8.0f)));
             fs::rename(away(top), top);
         }},
        {"removed, a copy made in its place",
         [&](const fs::path& top) {
             fs::copy(top, away(top), fs::copy_options::recursive);
             fs::remove_all(top);
         },
         [&](const fs::path& top) {
             writer::WriteBytes(away(top) / "Q" / "Race.LP",
                                writer::Serialize(writer::UniformLap(100, 8.0f)));
             fs::copy(away(top), top, fs::copy_options::recursive);
         }},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const fs::path top = dir / ("P" + std::to_string(n++));
        fs::create_directories(top / "Q");
        OpenWithDialog(WriteTrackIn(top / "Q"));
        ASSERT_TRUE(dialogs->errors.empty());
        const TLinePoint before = state().Points.LapPoints(kRace)[40];

        // Every folder on the way is watched, the one that holds P too.
        EXPECT_TRUE(IsWatched(dir.path()) && IsWatched(top) && IsWatched(top / "Q"));
        way.away(top);
        ASSERT_TRUE(WaitForStatus(kGone, kReloadMilliseconds)) << Status();
        EXPECT_TRUE(IsWatched(dir.path()));
        way.back(top);
        ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
        EXPECT_GT(RaceMovedBy(before), 11.0f);
        EXPECT_TRUE(IsWatched(top) && IsWatched(top / "Q") && IsWatched(top / "Q" / "Race.LP"));
        // Watched again: the next save reloads as well.
        Replace(top / "Q" / "Race.LP", writer::Serialize(writer::UniformLap(100, -4.0f)));
        EXPECT_TRUE(BackTo(before)) << Status();
        fs::remove_all(away(top));
    }
}

// The track opened through a link to its folder: the link pointed at another
// folder reloads from that one, and the watch follows it there.
TEST_F(TrackWatchTest, ALinkToTheFolderPointedElsewhereReloads) {
    fs::create_directory(dir / "V1");
    WriteTrackIn(dir / "V1");
    WriteMovedTrackIn(dir / "V2");
    fs::create_directory_symlink("V1", dir / "cur");
    OpenWithDialog((dir / "cur" / "TRACK.TRK").string());
    ASSERT_TRUE(dialogs->errors.empty());
    const TLinePoint before = state().Points.LapPoints(kRace)[40];
    // The link's own folder, where it may be replaced, and the folder it
    // leads to.
    EXPECT_TRUE(IsWatched(dir.path()) && IsWatched(dir / "cur"));

    // As `ln -sfn V2 cur` does it: a new link renamed over the old one.
    fs::create_directory_symlink("V2", dir / "cur.new");
    fs::rename(dir / "cur.new", dir / "cur");
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    EXPECT_GT(RaceMovedBy(before), 11.0f);
    // What changes in the folder it leads to now reloads too.
    Replace(dir / "V2" / "Race.LP", writer::Serialize(writer::UniformLap(100, -4.0f)));
    EXPECT_TRUE(BackTo(before)) << Status();
}

// Saves of Race.LP, then of Pass1.LP while the reload of the first runs (here
// while its lines are being built): the second is read too, and the view is
// not left stale; F5 afterwards finds nothing new.
TEST_F(TrackWatchTest, ASaveThatLandsWhileAReloadRunsIsReadAgain) {
    OpenWithDialog(WriteTrack());
    bool saved = false;
    form->opener().OnProgress([&](int32_t, int32_t) {
        if (std::exchange(saved, true)) return;
        Replace(dir / "Pass1.LP", writer::Serialize(writer::UniformLap(100, 0.0f)));
    });
    Replace(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(WaitForStatus(
        "Reloaded TRACK.TRK at HH:MM:SS: Pass1.LP records 0\u201399 moved, at most 12.00 m",
        kReloadMilliseconds))
        << Status();
    form->Reload1->trigger();
    EXPECT_TRUE(StatusStartsWith("Reloaded TRACK.TRK at HH:MM:SS: no file changed")) << Status();
    EXPECT_TRUE(dialogs->errors.empty());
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
    EXPECT_EQ(
        Status(),
        "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 0\u201399 moved, at most 12.00 m "
        "\u00b7 Track check: 1 of 2 joins open (View > Track Check) \u00b7 Lap lines: no findings");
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
        QTest::qWait(static_cast<int>(kQuietTime.count()) * 3);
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
              "check: 1 of 2 joins open (View > Track Check) \u00b7 Lap lines: 2 findings (View > "
              "Lap Line Check)");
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
    EXPECT_EQ(
        Status(),
        "Reloaded TRACK.TRK at HH:MM:SS: Race.LP records 50\u201399 moved, at most 8.00 m "
        "\u00b7 Track check: 1 of 2 joins open (View > Track Check) \u00b7 Lap lines: no findings");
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
              "records \u00b7 Track check: 1 of 2 joins open (View > Track Check) \u00b7 Lap "
              "lines: 2 findings (View > Lap Line Check)");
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
    QTest::qWait(static_cast<int>(kQuietTime.count()) * 2);
    EXPECT_EQ(Status(), opened);  // nothing changed

    reload->setChecked(false);
    const TLinePoint before = state().Points.LapPoints(kRace)[40];
    Replace(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
    QTest::qWait(static_cast<int>(kQuietTime.count()) * 2);
    EXPECT_EQ(Status(), opened);
    reload->setChecked(true);
    ASSERT_TRUE(WaitForStatus(kReloaded, kReloadMilliseconds)) << Status();
    EXPECT_GT(RaceMovedBy(before), 11.0f);
}

}  // namespace
}  // namespace virelap::testing
