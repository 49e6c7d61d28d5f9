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
#include "support/recording_port.h"

namespace virelap {
namespace {

// Which trace lines the build leaves marked as boundary traces.
std::vector<size_t> BoundaryLines(const Scene& scene) {
    std::vector<size_t> lines;
    for (size_t i = 0; i < scene.TraceLines.size(); ++i) {
        const auto group = GroupOfLine(scene, *scene.TraceLines[i]);
        EXPECT_TRUE(group == ShowGroup::Traces || group == ShowGroup::BoundaryTraces) << i;
        if (group == ShowGroup::BoundaryTraces) lines.push_back(i);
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
        testing::RecordingPort port;
        CleanTrack(*state, port);
        EXPECT_EQ(BoundaryLines(state->scene), c.boundary);
    }
}

TEST(ShowGroups, EveryLineOfTheSceneHasItsGroup) {
    auto state = MakeState();
    const Scene& scene = state->scene;
    EXPECT_EQ(GroupOfLine(scene, *scene.CenterLine), ShowGroup::CenterLine);
    const ShowGroup laps[] = {ShowGroup::MinRace, ShowGroup::Pass1,   ShowGroup::Race,
                              ShowGroup::Pass2,   ShowGroup::MaxRace, ShowGroup::Pit};
    for (size_t i = 0; i < scene.LapLines.size(); ++i) {
        EXPECT_EQ(GroupOfLine(scene, *scene.LapLines[i]), laps[i]) << i;
    }
    for (const Line* line : scene.TraceLines) {
        EXPECT_EQ(GroupOfLine(scene, *line), ShowGroup::Traces);
    }
    for (const Line* line : {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ}) {
        EXPECT_EQ(GroupOfLine(scene, *line), ShowGroup::Axes);
    }
    const Line stranger;
    EXPECT_EQ(GroupOfLine(scene, stranger), std::nullopt);
}

TEST(ShowGroups, HidingAGroupHidesItsLinesOnly) {
    auto state = MakeState();
    Scene& scene = state->scene;
    scene.BoundaryTraceLines.set(0);
    scene.Shown.Set(ShowGroup::Traces, false);
    EXPECT_TRUE(IsShown(scene, *scene.TraceLines[0]));  // a boundary trace
    EXPECT_FALSE(IsShown(scene, *scene.TraceLines[1]));
    EXPECT_TRUE(IsShown(scene, *scene.CenterLine));
    scene.Shown.Set(ShowGroup::Traces, true);
    scene.Shown.Set(ShowGroup::Pit, false);
    EXPECT_FALSE(IsShown(scene, *scene.LapLines[5]));
    EXPECT_TRUE(IsShown(scene, *scene.LapLines[4]));
    EXPECT_TRUE(IsShown(scene, *scene.TraceLines[1]));
    const Line stranger;
    EXPECT_TRUE(IsShown(scene, stranger));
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
