// What a reload says it changed, on copies of the Harbour sample edited in
// known ways: exactly the runs that moved, with their largest move, the
// fields that changed and what one version holds beyond the other; the
// previous version's lines kept by a swap; and a refused reload, another
// open or File > Forget Previous Version.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "geometry/change_rows.h"
#include "session/change_marks.h"
#include "session/open_command.h"
#include "session/profile_table.h"
#include "session/session.h"
#include "session/session_inspector.h"
#include "session/status_text.h"
#include "support/sample_edits.h"
#include "support/temp_folder.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

const fs::path kHarbour = fs::path(VIRELAP_CHECK_SAMPLES_DIR) / "harbour";
constexpr int32_t kMetre = 19685;
constexpr size_t kRace = 3;  // in the Lap Lines List
constexpr int32_t kLastSegment = 74;

// The rows' texts; the count without words, and the first row alone, agree.
std::vector<std::string> Texts(const VersionChanges& changes) {
    std::vector<std::string> texts;
    for (const ChangeRow& row : ChangeRows(changes)) texts.push_back(row.Text);
    EXPECT_EQ(ChangeRowCount(changes), texts.size());
    const std::vector<ChangeRow> first = ChangeRows(changes, 1);
    EXPECT_EQ(first.size(), std::min<size_t>(texts.size(), 1));
    if (!first.empty()) {
        EXPECT_EQ(first[0].Text, texts[0]);
    }
    return texts;
}

class ReloadChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writer::CopyFolder(kHarbour, dir.path());
        ASSERT_TRUE(OpenIn(session, Track()).Completed());
    }
    std::string Track() const { return (dir / "HARBOUR.TRK").string(); }
    fs::path File(const char* name) const { return dir / name; }
    State& state() { return StateOf(session); }
    const VersionChanges& Reload() {
        result = *ReloadIn(session);
        EXPECT_TRUE(result.Completed());
        EXPECT_TRUE(result.Changes.has_value());
        return *result.Changes;
    }
    std::vector<TLineNode> NodesOf(const Line* line) const { return line->Nodes(); }

    writer::TempFolder dir;
    Session session;
    OpenResult result;
};

TEST_F(ReloadChangesTest, ShiftedRaceRecordsAreExactlyOneRunOfTheirLargestMove) {
    const std::vector<TLineNode> raceBefore = NodesOf(state().scene.LapLine(2));
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    const VersionChanges& changes = Reload();

    for (size_t line = 0; line < kFollowLineCount; ++line) {
        SCOPED_TRACE(line);
        if (line != kRace) {
            EXPECT_TRUE(changes.MovedRecords[line].empty());
        }
    }
    ASSERT_EQ(changes.MovedRecords[kRace].size(), 1u);
    const MovedRun& run = changes.MovedRecords[kRace][0];
    EXPECT_EQ(run.First, 500);
    EXPECT_EQ(run.Last, 599);
    // Sideways by a metre on a road that is all but level across.
    EXPECT_NEAR(run.Largest.Metres, 1.0, 0.005);
    EXPECT_GE(run.Largest.At, 500);
    EXPECT_LE(run.Largest.At, 599);
    EXPECT_TRUE(changes.Header.empty());
    EXPECT_TRUE(changes.Segments.empty());
    EXPECT_TRUE(changes.MovedSegments.empty());

    const std::vector<std::string> texts = Texts(changes);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Race.LP records 500\u2013599 moved, at most 1.00 m at record " +
                            std::to_string(run.Largest.At));
    EXPECT_EQ(ChangeSummary(changes), "Race.LP records 500\u2013599 moved, at most 1.00 m");
    EXPECT_EQ(
        OpenStatusText(result, OpenKind::Reload, Track(), {{10, 42, 7}}),
        "Reloaded HARBOUR.TRK at 10:42:07: Race.LP records 500\u2013599 moved, at most 1.00 "
        "m \u00b7 "
        "Track check: 75 joins, all closed \u00b7 Lap lines: 2 findings (View > Lap Line Check)");

    // The lines on screen before the reload became the previous version's.
    EXPECT_EQ(NodesOf(state().scene.PreviousLine({TrackLineKind::Lap, 2})).size(),
              raceBefore.size());
    const TLineNode& kept = state().scene.PreviousLine({TrackLineKind::Lap, 2})->Nodes()[550];
    EXPECT_EQ(kept.X, raceBefore[550].X);
    EXPECT_EQ(kept.Y, raceBefore[550].Y);
    // Highlighted: the run's nodes and one either side, on Race alone; and
    // only the previous Race is drawn, the others lie under their lines.
    const size_t raceSlot = SlotOf({TrackLineKind::Lap, 2});
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == raceSlot) {
            EXPECT_THAT(state().scene.Moved.Of(slot), ElementsAre(NodeSpan{499, 102}));
        } else {
            EXPECT_TRUE(state().scene.Moved.Of(slot).empty());
        }
        EXPECT_EQ(state().scene.previous.Covered.test(slot), slot != raceSlot);
    }
}

TEST_F(ReloadChangesTest, ALongerStraightChangesItsLengthAndMovesEverySegmentAfterIt) {
    writer::LengthenStraight(File("HARBOUR.TRK"), 1, kMetre);
    const VersionChanges& changes = Reload();

    ASSERT_EQ(changes.Header.size(), 1u);
    EXPECT_EQ(changes.Header[0].Name, "TrackLength");
    EXPECT_EQ(changes.Header[0].After - changes.Header[0].Before, kMetre);
    ASSERT_FALSE(changes.Segments.empty());
    const SegmentFields& first = changes.Segments[0];
    EXPECT_EQ(first.Segment, 1);
    ASSERT_EQ(first.Fields.size(), 1u);
    EXPECT_EQ(first.Fields[0].Name, "Length");
    EXPECT_EQ(first.Fields[0].After - first.Fields[0].Before, kMetre);
    // Every later segment starts a metre later.
    EXPECT_EQ(changes.Segments.size(), static_cast<size_t>(kLastSegment));
    for (const SegmentFields& later : changes.Segments) {
        if (later.Segment == 1) continue;
        EXPECT_EQ(later.Fields[0].Name, "Start") << later.Segment;
    }

    // The straight's end moved a metre, and every segment after it with it.
    ASSERT_EQ(changes.MovedSegments.size(), 1u);
    const MovedRun& run = changes.MovedSegments[0];
    EXPECT_EQ(run.First, 1);
    EXPECT_EQ(run.Last, kLastSegment);
    EXPECT_NEAR(run.Largest.Metres, 1.0, 1e-3);
    EXPECT_EQ(changes.SegmentCount.Before, changes.SegmentCount.After);

    const std::vector<std::string> texts = Texts(changes);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Segments 1\u201374 moved, at most 1.00 m at segment " +
                            std::to_string(run.Largest.At) + ", trace " +
                            std::to_string(run.Largest.Trace));
    EXPECT_THAT(texts,
                ::testing::Contains("Segment 1, straight: Length 85.2462 m \u2192 86.2462 m"));
    EXPECT_EQ(texts.back(), "Track header: TrackLength 1853.3909 m \u2192 1854.3909 m");
}

TEST_F(ReloadChangesTest, ARecordAddedToEveryLapFileIsSaidPerFile) {
    for (std::string_view name : LapFileNames)
        writer::AppendLapRecord(File(std::string(name).c_str()));
    const VersionChanges& changes = Reload();

    for (size_t k = 0; k < kLapFileCount; ++k) {
        EXPECT_EQ(changes.RecordCount[k].Before, 2000) << k;
        EXPECT_EQ(changes.RecordCount[k].After, 2001) << k;
    }
    EXPECT_EQ(changes.StepCount.After, 2001);
    // The tables are as they were: no segment moved, however the steps did.
    EXPECT_TRUE(changes.Header.empty());
    EXPECT_TRUE(changes.Segments.empty());
    EXPECT_TRUE(changes.MovedSegments.empty());
    const std::vector<std::string> texts = Texts(changes);
    ASSERT_GE(texts.size(), kLapFileCount);
    for (size_t k = 0; k < kLapFileCount; ++k) {
        EXPECT_EQ(texts[k], std::string(LapFileNames[k]) + " record 2000 added");
    }
    // The traces lie where they lay, however the steps now fall on them; the
    // lines along the lap do not.
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        EXPECT_EQ(state().scene.previous.Covered.test(slot),
                  LineAtSlot(slot).Kind == TrackLineKind::Trace)
            << slot;
    }
    // The new last record shows on every line along the lap.
    const size_t centre = state().scene.CenterLine()->Nodes().size();
    EXPECT_THAT(state().scene.Moved.Of(0),
                ::testing::Contains(NodeSpan{static_cast<uint32_t>(centre - 3), 3}));
}

TEST_F(ReloadChangesTest, TheSameFilesAgainChangeNothing) {
    const VersionChanges& changes = Reload();
    EXPECT_FALSE(changes.Any());
    EXPECT_TRUE(ChangeRows(changes).empty());
    EXPECT_EQ(ChangeSummary(changes), "nothing changed");
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        EXPECT_TRUE(state().scene.Moved.Of(slot).empty());
        // Kept all the same: the same nodes under the current ones, not drawn.
        EXPECT_EQ(state().scene.previous.Lines[slot]->Nodes().size(),
                  state().scene.trackGroup.Lines[slot]->Nodes().size());
        EXPECT_TRUE(state().scene.previous.Covered.test(slot));
    }
}

// The profiles draw the previous version's curve of a line that moved from
// the record before the run to the one after it, on its own distances.
TEST_F(ReloadChangesTest, ThePreviousCurvesSpanTheMovedRecordsAndOneEitherSide) {
    EXPECT_FALSE(PreviousCurvesOf(state()));
    const ProfileTable before = MakeProfileTable(state());
    const auto rowOf = [&before](int32_t record) {
        return static_cast<size_t>(std::find(before.Record.begin(), before.Record.end(), record) -
                                   before.Record.begin());
    };
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    const std::optional<PreviousCurves> curves = PreviousCurvesOf(state());
    ASSERT_TRUE(curves);
    for (size_t line = 0; line < kFollowLineCount; ++line) {
        SCOPED_TRACE(line);
        const PreviousCurve& curve = (*curves)[line];
        if (line != kRace) {
            EXPECT_TRUE(curve.Distance.empty());
            EXPECT_TRUE(curve.DLat.empty());
            EXPECT_TRUE(curve.Height.empty());
            continue;
        }
        ASSERT_EQ(curve.Distance.size(), 102u);
        ASSERT_EQ(curve.DLat.size(), 102u);
        ASSERT_EQ(curve.Height.size(), 102u);
        for (const int32_t record : {499, 550, 600}) {
            SCOPED_TRACE(record);
            const size_t at = static_cast<size_t>(record - 499);
            EXPECT_DOUBLE_EQ(curve.Distance[at], before.DistanceOf(record));
            EXPECT_EQ(curve.DLat[at], before.Lines[line].DLat[rowOf(record)]);
            EXPECT_EQ(curve.Height[at], before.Lines[line].Height[rowOf(record)]);
        }
    }
    session.ForgetPreviousVersion();
    EXPECT_FALSE(PreviousCurvesOf(state()));
}

TEST_F(ReloadChangesTest, ARefusedReloadKeepsThePreviousVersionAndWhatChanged) {
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    const std::vector<TLineNode> previousRace =
        NodesOf(state().scene.PreviousLine({TrackLineKind::Lap, 2}));
    fs::remove(File("Pit.LP"));
    const std::optional<OpenResult> refused = ReloadIn(session);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Completed());
    EXPECT_FALSE(refused->Changes);
    ASSERT_TRUE(state().previous.changes);
    EXPECT_EQ(state().previous.changes->MovedRecords[kRace].size(), 1u);
    EXPECT_EQ(NodesOf(state().scene.PreviousLine({TrackLineKind::Lap, 2})).size(),
              previousRace.size());
    EXPECT_FALSE(state().scene.Moved.Of(SlotOf({TrackLineKind::Lap, 2})).empty());
}

TEST_F(ReloadChangesTest, AnotherOpenOrForgetClearsThePreviousVersion) {
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    ASSERT_TRUE(state().previous.track);
    session.ForgetPreviousVersion();
    EXPECT_FALSE(state().previous.track);
    EXPECT_FALSE(state().previous.changes);
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        EXPECT_TRUE(state().scene.previous.Lines[slot]->Nodes().empty());
        EXPECT_TRUE(state().scene.Moved.Of(slot).empty());
    }

    Reload();
    ASSERT_TRUE(state().previous.track);
    ASSERT_TRUE(OpenIn(session, Track()).Completed());
    EXPECT_FALSE(state().previous.track);
    EXPECT_TRUE(state().scene.PreviousLine({TrackLineKind::Center, 0})->Nodes().empty());
    EXPECT_EQ(OpenStatusText(OpenIn(session, Track()), OpenKind::Open, Track()).substr(0, 44),
              "Opened HARBOUR.TRK: 75 segments, 2000 record");
}

TEST_F(ReloadChangesTest, ARowFramesTheNodesItNames) {
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    const ChangeRow row = ChangeRows(Reload()).front();
    const std::optional<NodeBox> box = PlaceBox(state(), row.Place);
    ASSERT_TRUE(box);
    const auto& race = state().scene.LapLine(2)->Nodes();
    for (size_t n : {500u, 550u, 599u}) {
        EXPECT_GE(race[n].X, box->Min.X);
        EXPECT_LE(race[n].X, box->Max.X);
        EXPECT_GE(race[n].Y, box->Min.Y);
        EXPECT_LE(race[n].Y, box->Max.Y);
    }
    // Records 500 to 599 are about 93 m of the lap: the box is no larger.
    EXPECT_LT(std::hypot(box->Max.X - box->Min.X, box->Max.Y - box->Min.Y), 95.0L);
    ASSERT_TRUE(FrameChange(state(), row.Place, {800, 600}));
    EXPECT_NEAR(state().scene.target.Position.X, (box->Min.X + box->Max.X) / 2, 1e-3);
    EXPECT_NEAR(state().scene.target.Position.Y, (box->Min.Y + box->Max.Y) / 2, 1e-3);
    EXPECT_FALSE(FrameChange(state(), {ChangePlace::Kind::Nothing}, {800, 600}));
}

}  // namespace
}  // namespace virelap::testing
