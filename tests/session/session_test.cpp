// The session over a track folder: a reload lists the files whose contents
// changed since the last open; a message whose text alone does not say what
// is wrong gets its detail; a reload after a change that finds a file still
// being written is told apart; the status line shows a measure over the last
// status until a new status comes; the profiles' axis takes the mouse and
// shows the whole lap of each new table; a framing rings its place until
// the clock has ticked past its time.
#include "session/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "session/half_written.h"
#include "session/measure_text.h"
#include "session/profile_axis.h"
#include "session/session_inspector.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"

namespace virelap::testing {
namespace {

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(100, 0)));
        writer::WriteBytes(dir / "TRACK.TRK", writer::Serialize(Trk(100000)));
        ASSERT_TRUE(OpenIn(session, Track()).Completed());
    }
    static writer::TrkFile Trk(int32_t length) {
        return writer::TrackBuilder({-1000, 0, 1000}).Straight(length).Straight(100000).Build();
    }
    std::string Track() const { return (dir / "TRACK.TRK").string(); }
    std::vector<std::string> ChangedByReload() {
        const std::optional<OpenResult> result = ReloadIn(session);
        EXPECT_TRUE(result && result->Completed());
        if (!result || !result->Summary.ChangedFiles) return {"(not known)"};
        return *result->Summary.ChangedFiles;
    }

    writer::TempFolder dir;
    Session session;
};

TEST_F(SessionTest, AReloadListsTheFilesWhoseContentsChanged) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(ChangedByReload(), Names{});
    // The same bytes written again are no change.
    writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(100, 0)));
    EXPECT_EQ(ChangedByReload(), Names{});

    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 2.5f)));
    EXPECT_EQ(ChangedByReload(), Names{"Race.LP"});
    EXPECT_EQ(ChangedByReload(), Names{});

    writer::WriteBytes(dir / "TRACK.TRK", writer::Serialize(Trk(100500)));
    writer::WriteBytes(dir / "Pit.LP", writer::Serialize(writer::UniformLap(100, -1.0f)));
    EXPECT_EQ(ChangedByReload(), (Names{"TRACK.TRK", "Pit.LP"}));

    // The same contents under another name, as found on disk.
    const writer::Bytes pass1 = writer::Serialize(writer::UniformLap(100, 0));
    std::filesystem::remove(dir / "Pass1.LP");
    writer::WriteBytes(dir / "PASS1.LP", pass1);
    EXPECT_EQ(ChangedByReload(), Names{"PASS1.LP"});
}

// View > Whole Track After Open: an open ends as Whole Track leaves the
// camera, a reload keeps the camera where it is; off, the open's start view.
TEST_F(SessionTest, WholeTrackAfterOpenFramesAnOpenButNoReload) {
    session.Resize({800, 600});
    const auto camera = [this] {
        const Scene& scene = StateOf(session).scene;
        return std::vector<double>{scene.camera.Position.X, scene.camera.Position.Y,
                                   scene.camera.Position.Z, scene.target.Position.X,
                                   scene.target.Position.Y, scene.target.Position.Z};
    };
    session.Open(Track());
    const auto start = camera();
    session.WholeTrack();
    const auto whole = camera();
    ASSERT_NE(start, whole);
    session.SetWholeTrackAfterOpen(true);
    session.Open(Track());
    EXPECT_EQ(camera(), whole);
    session.BackToStart();
    session.Reload(OpenKind::Reload, {});
    EXPECT_EQ(camera(), start);
    session.SetWholeTrackAfterOpen(false);
    session.Open(Track());
    EXPECT_EQ(camera(), start);
}

TEST_F(SessionTest, AReloadThatDoesNotCompleteKeepsWhatTheLastOneRead) {
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 2.5f)));
    std::filesystem::remove(dir / "Pit.LP");
    const std::optional<OpenResult> failed = ReloadIn(session);
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->Completed());
    EXPECT_FALSE(failed->Summary.ChangedFiles.has_value());
    writer::WriteBytes(dir / "Pit.LP", writer::Serialize(writer::UniformLap(100, 0)));
    EXPECT_EQ(ChangedByReload(), std::vector<std::string>{"Race.LP"});
}

TEST_F(SessionTest, MessagesThatDoNotSayWhatIsWrongGetTheirDetail) {
    std::filesystem::create_directory(dir / "HARBOUR");
    writer::WriteBytes(dir / "notes.TRK", {'h', 'e', 'l', 'l', 'o', '\n'});
    writer::WriteBytes(dir / "empty.DAT", {});
    struct Case {
        std::string path;
        std::string text;
        std::optional<std::string> detail;
    };
    const Case cases[] = {
        {(dir / "HARBOUR").string(), "I/O error 21", "HARBOUR is a folder, not a track file."},
        {(dir / "notes.TRK").string(), "Read beyond end of file",
         "The file is shorter than a GPL track's header; it is probably not a track."},
        // An archive's track is no file of its own; a missing file says what it is.
        {(dir / "empty.DAT").string(), "Read beyond end of file", std::nullopt},
        {(dir / "gone.TRK").string(), "File not found", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const OpenResult result = OpenIn(session, c.path);
        ASSERT_TRUE(result.Message.has_value());
        EXPECT_EQ(result.Message->text, c.text);
        EXPECT_EQ(result.Message->file, c.path);
        EXPECT_EQ(result.Message->detail, c.detail);
    }
    // A folder where a lap file should be.
    std::filesystem::remove(dir / "Race.LP");
    std::filesystem::create_directory(dir / "Race.LP");
    const OpenResult lap = OpenIn(session, Track());
    ASSERT_TRUE(lap.Message.has_value());
    EXPECT_EQ(lap.Message->text, "I/O error 21");
    EXPECT_EQ(lap.Message->detail, "Race.LP is a folder, not a lap file.");
}

TEST_F(SessionTest, ALapFileShortOfRecordsOrATrackCutShortLooksHalfWritten) {
    writer::LapFile half = writer::UniformLap(100, 0);
    half.ByteLength = 8 + 50 * 20;  // 50 of the 100 records
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(half));
    const std::optional<OpenResult> shortLap = ReloadIn(session);
    ASSERT_TRUE(shortLap && shortLap->Completed());
    EXPECT_TRUE(LooksHalfWritten(*shortLap, Track()));

    const writer::Bytes whole = writer::Serialize(Trk(100000));
    writer::WriteBytes(dir / "TRACK.TRK", writer::Cut(whole, whole.size() - 10));
    const std::optional<OpenResult> cut = ReloadIn(session);
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(TrackEndsEarly(*cut, Track()));
    EXPECT_TRUE(LooksHalfWritten(*cut, Track()));

    // Whole again; a missing lap file is no file being written.
    writer::WriteBytes(dir / "TRACK.TRK", whole);
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 0)));
    const std::optional<OpenResult> complete = ReloadIn(session);
    ASSERT_TRUE(complete && complete->Completed());
    EXPECT_FALSE(LooksHalfWritten(*complete, Track()));
    std::filesystem::remove(dir / "Pit.LP");
    const std::optional<OpenResult> missing = ReloadIn(session);
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(LooksHalfWritten(*missing, Track()));
}

// The measure is a Ctrl+click's: it shows over the open's status; a new
// status (a reload) hides it until the measure changes again, and once it
// ends the row gives back the last status.
TEST_F(SessionTest, TheStatusShowsTheMeasureUntilANewStatusComes) {
    session.Resize({800, 600});
    // Straight above the start of the centre line: its first node mid-view.
    session.BackToStart();
    const PixelPoint middle{400, 300};
    const auto ctrlClick = [&] {
        session.Press(
            {middle, PointerButton::Left, static_cast<uint8_t>(PointerButton::Left), kControl});
        return session.Release({middle, PointerButton::Left, 0, kControl}).Status.Text();
    };
    EXPECT_EQ(session.Output().Status.Text().rfind("Opened TRACK.TRK: ", 0), 0u);
    EXPECT_EQ(ctrlClick(), kMeasureFirstNode);

    session.Reload(OpenKind::Reload, {10, 42, 7});
    const std::string reloaded = session.Output().Status.Text();
    EXPECT_EQ(reloaded.rfind("Reloaded TRACK.TRK at 10:42:07", 0), 0u) << reloaded;
    EXPECT_EQ(session.Output().Measure, kMeasureFirstNode);

    const std::string measured = ctrlClick();
    EXPECT_EQ(measured.rfind("Measure: 0.00 m apart", 0), 0u) << measured;
    EXPECT_EQ(session.Key(ViewKey::Escape).Status.Text(), reloaded);
    EXPECT_EQ(session.Output().Measure, "");
}

// One wheel for the view and the profiles: a notch away zooms both out, and
// Reverse Wheel turns both the other way round.
TEST_F(SessionTest, TheWheelZoomsTheViewAndTheProfilesTheSameWay) {
    const auto distance = [this] {
        const TCoordinates& e = session.DrawnScene().camera.Position;
        const TCoordinates& t = session.DrawnScene().target.Position;
        return std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
    };
    ProfileAxis axis;
    axis.Fit(session.Profile());
    axis.SetRange(axis.FullTo() * 0.25, axis.FullTo() * 0.75);
    struct Case {
        bool reversed;
        int32_t delta;
        bool viewFarther;
    };
    for (const Case c : {Case{false, 120, true}, Case{false, -120, false}, Case{true, 120, false},
                         Case{true, -120, true}}) {
        session.SetReverseWheel(c.reversed);
        const float before = distance();
        const double width = axis.To() - axis.From();
        session.Wheel(c.delta);
        axis.Wheel(axis.FullTo() / 2, c.delta, session.Wheeling());
        EXPECT_EQ(distance() > before, c.viewFarther) << c.reversed << " " << c.delta;
        EXPECT_EQ(axis.To() - axis.From() > width, c.viewFarther) << c.reversed << " " << c.delta;
        axis.SetRange(axis.FullTo() * 0.25, axis.FullTo() * 0.75);
    }
}

TEST_F(SessionTest, TheProfilesAxisTakesTheMouseAndShowsEachNewTableWhole) {
    const double end = session.Profile().Distance.back();
    const ProfileAxesShown& axes = session.Output().ProfileAxes;
    EXPECT_EQ(axes.From, 0.0);
    EXPECT_EQ(axes.To, end);
    EXPECT_EQ(axes.End, end);
    EXPECT_LT(axes.Lateral.Low, axes.Lateral.High);
    EXPECT_LT(axes.Height.Low, axes.Height.High);

    EXPECT_TRUE(session.ProfileWheel(0.5 * end, -3 * 120).ProfileRangeMoved);
    EXPECT_LT(axes.To - axes.From, 0.6 * end);
    // A press that stays within a few pixels is a click, one that drags is not.
    session.ProfilePress(10, 10);
    EXPECT_FALSE(session.ProfileMove(11, 10, 500).ProfileRangeMoved);
    EXPECT_TRUE(session.ProfileRelease().ProfileClicked);
    session.ProfilePress(10, 10);
    const double from = axes.From;
    EXPECT_TRUE(session.ProfileMove(60, 10, 500).ProfileRangeMoved);
    EXPECT_LT(axes.From, from);
    EXPECT_FALSE(session.ProfileRelease().ProfileClicked);
    EXPECT_FALSE(session.Key(ViewKey::Escape).ProfileRangeMoved);

    const uint64_t revision = session.Output().ProfileRevision;
    session.Reload(OpenKind::Reload, {});
    EXPECT_NE(session.Output().ProfileRevision, revision);
    session.Profile();
    EXPECT_EQ(axes.From, 0.0);
    EXPECT_EQ(axes.To, end);
}

// Go To and a chosen row ring the place they framed; the ring stays from the
// first clock tick after the framing until kFrameMarkSeconds later, and
// going moves the scene's revision.
TEST_F(SessionTest, AFramingRingsItsPlaceForAWhile) {
    session.Resize({800, 600});
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 2.5f)));
    ASSERT_TRUE(ReloadIn(session) && !session.Output().ChangeRows.empty() &&
                !session.Output().JoinRows.empty());
    ASSERT_FALSE(session.Output().MarkShown);

    const std::vector<std::pair<const char*, std::function<const SessionOutput&()>>> framings = {
        {"segment",
         [this]() -> const SessionOutput& { return session.GoTo(GoToKind::Segment, 1); }},
        {"record", [this]() -> const SessionOutput& { return session.GoTo(GoToKind::Record, 1); }},
        {"change row", [this]() -> const SessionOutput& { return session.FrameChange(0); }},
        {"join row", [this]() -> const SessionOutput& { return session.FrameJoin(0); }},
    };
    double now = 100.0;
    for (const auto& [name, frame] : framings) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(frame().MarkShown);
        const Scene& scene = StateOf(session).scene;
        ASSERT_TRUE(scene.FrameMark);
        EXPECT_EQ(scene.FrameMark->X, scene.target.Position.X);
        EXPECT_EQ(scene.FrameMark->Y, scene.target.Position.Y);
        EXPECT_EQ(scene.FrameMark->Z, scene.target.Position.Z);
        const uint64_t marked = session.ClockTick(now).SceneRevision;
        const SessionOutput& before = session.ClockTick(now + kFrameMarkSeconds - 0.1);
        EXPECT_TRUE(before.MarkShown);
        EXPECT_EQ(before.SceneRevision, marked);
        const SessionOutput& after = session.ClockTick(now + kFrameMarkSeconds);
        EXPECT_FALSE(after.MarkShown);
        EXPECT_NE(after.SceneRevision, marked);
        EXPECT_FALSE(StateOf(session).scene.FrameMark);
        now += 10.0;
    }

    // A place not on the track, or a row past the list, frames nothing and
    // rings nothing.
    EXPECT_FALSE(session.GoTo(GoToKind::Segment, 999).MarkShown);
    EXPECT_FALSE(session.FrameChange(999).MarkShown);
    EXPECT_FALSE(session.FrameJoin(999).MarkShown);
}

}  // namespace
}  // namespace virelap::testing
