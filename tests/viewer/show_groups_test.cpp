// Which group each line of the scene belongs to, and the boundary traces the
// build marks.
#include "viewer/show_groups.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/track_fixture.h"
#include "session/rebuild.h"
#include "support/told.h"
#include "viewer/drawn_lines.h"

namespace virelap {
namespace {

// Which trace lines the build leaves marked as boundary traces.
std::vector<size_t> BoundaryLines(const Scene& scene) {
    std::vector<size_t> lines;
    for (int i = 0; i < kTraceLineCount; ++i) {
        const ShowGroup group = GroupOf({TrackLineKind::Trace, i}, scene.BoundaryTraceLines);
        EXPECT_TRUE(group == ShowGroup::Traces || group == ShowGroup::BoundaryTraces) << i;
        if (group == ShowGroup::BoundaryTraces) lines.push_back(static_cast<size_t>(i));
    }
    return lines;
}

struct BoundaryCase {
    const char* name;
    int32_t surfaceMin, surfaceMax;  // lateral extent of the one surface
    std::vector<size_t> boundary;
};

TEST(ShowGroups, TheBuildMarksTheTracesItAddedAndOnlyThose) {
    // Traces at -1000, 0 and 1000; each build starts from the last one's marks.
    const BoundaryCase cases[] = {
        {"both sides", -3000, 2000, {0, 4}},
        {"none", -500, 500, {}},
        {"max side", 0, 1500, {3}},
        {"min side", -1500, 0, {0}},
    };
    auto state = MakeState();
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        state->track->Tables.TrkHeader = TTrkHeader{};
        testing::SetTraceDLats(*state, {-1000, 0, 1000});
        TSegmentRecord& segment = testing::AddSegment(*state, 2, 0, 100);
        segment.Header.SurfaceCount = 1;
        segment.Surfaces[0].DLatStart = c.surfaceMin;
        segment.Surfaces[0].DLatEnd = c.surfaceMax;
        testing::Told told;
        told.Add(CleanTrack(*state));
        EXPECT_EQ(BoundaryLines(state->scene), c.boundary);
    }
}

TEST(ShowGroups, EveryTrackLineHasItsGroup) {
    const std::bitset<kTraceLineCount> none;
    EXPECT_EQ(GroupOf({TrackLineKind::Center, 0}, none), ShowGroup::CenterLine);
    const ShowGroup laps[] = {ShowGroup::MinRace, ShowGroup::Pass1,   ShowGroup::Race,
                              ShowGroup::Pass2,   ShowGroup::MaxRace, ShowGroup::Pit};
    for (int i = 0; i < kLapLineCount; ++i) {
        EXPECT_EQ(GroupOf({TrackLineKind::Lap, i}, none), laps[i]) << i;
    }
    for (int j = 0; j < kTraceLineCount; ++j) {
        EXPECT_EQ(GroupOf({TrackLineKind::Trace, j}, none), ShowGroup::Traces);
    }
    // Each lap line's group shows its own colour and says what the Lap Lines List says.
    for (int i = 0; i < kFollowLineCount; ++i) {
        const ShowGroupInfo& info = ShowGroups()[static_cast<size_t>(GroupOfLapLinesItem(i))];
        ASSERT_EQ(info.Swatch.size(), 1u);
        EXPECT_EQ(info.Swatch[0], kLapLinesList[static_cast<size_t>(i)].Color) << i;
    }
}

TEST(ShowGroups, HidingAGroupHidesItsLinesOnly) {
    auto state = MakeState();
    Scene& scene = state->scene;
    scene.BoundaryTraceLines.set(0);
    scene.Shown.Set(ShowGroup::Traces, false);
    EXPECT_TRUE(IsShown(scene, {TrackLineKind::Trace, 0}));  // a boundary trace
    EXPECT_FALSE(IsShown(scene, {TrackLineKind::Trace, 1}));
    EXPECT_TRUE(IsShown(scene, {TrackLineKind::Center, 0}));
    scene.Shown.Set(ShowGroup::Traces, true);
    scene.Shown.Set(ShowGroup::Pit, false);
    EXPECT_FALSE(IsShown(scene, {TrackLineKind::Lap, 5}));
    EXPECT_TRUE(IsShown(scene, {TrackLineKind::Lap, 4}));
    EXPECT_TRUE(IsShown(scene, {TrackLineKind::Trace, 1}));
}

TEST(ShowGroups, TheTableListsEachGroupOnceInOrderWithDistinctKeys) {
    std::set<std::string_view> keys;
    for (size_t i = 0; i < ShowGroups().size(); ++i) {
        const ShowGroupInfo& info = ShowGroups()[i];
        EXPECT_EQ(static_cast<size_t>(info.Group), i);
        EXPECT_FALSE(info.Caption.empty());
        EXPECT_FALSE(info.Swatch.empty());
        EXPECT_TRUE(keys.insert(info.Key).second) << info.Key;
    }
}

}  // namespace
}  // namespace virelap
