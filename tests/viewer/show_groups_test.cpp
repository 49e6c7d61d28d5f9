// Which group each line of the scene belongs to, and which groups show.
#include "viewer/show_groups.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "viewer/drawn_lines.h"
#include "viewer/scene.h"

namespace virelap {
namespace {

TEST(ShowGroups, EveryTrackLineHasItsGroup) {
    // With no bit set, no trace counts as a boundary trace, so the loop over traces below can
    // expect Traces for every index.
    const std::bitset<kTraceLineCount> none;
    EXPECT_EQ(GroupOf({TrackLineKind::Center, 0}, none), ShowGroup::CenterLine);
    // Position in this array is the lap line's index, so the order matters: index 4 is MaxRace and
    // index 5 is Pit, the pair the hiding test below tells apart.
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
        // Indexing by the enum's value works only while row i holds group i, which the table test
        // below checks.
        const ShowGroupInfo& info = ShowGroups()[static_cast<size_t>(GroupOfLapLinesItem(i))];
        // This must stop the test, because the next check reads Swatch[0], which an empty swatch
        // does not have.
        ASSERT_EQ(info.Swatch.size(), 1u);
        EXPECT_EQ(info.Swatch[0], kLapLinesList[static_cast<size_t>(i)].Color) << i;
    }
}

TEST(ShowGroups, HidingAGroupHidesItsLinesOnly) {
    Scene scene;
    // Trace 0 becomes a boundary trace and trace 1 stays an ordinary one, so hiding Traces has to
    // separate two lines of the same kind.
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
        // insert gives false in second when the key is already in the set, so a duplicate fails at
        // its later row and is named there.
        EXPECT_TRUE(keys.insert(info.Key).second) << info.Key;
    }
}

// The Axes swatch shows the colours the axis lines are drawn in, +X, +Y, +Z.
TEST(ShowGroups, TheAxesSwatchIsTheAxisLinesColours) {
    const Scene scene;
    const std::span<const Rgba> swatch = ShowGroups()[static_cast<size_t>(ShowGroup::Axes)].Swatch;
    ASSERT_EQ(swatch.size(), 3u);
    // The order must match the swatch's, as entries are compared by position. Alpha is not
    // compared.
    const Line* lines[] = {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(swatch[i].R, lines[i]->LineColor.R) << i;
        EXPECT_EQ(swatch[i].G, lines[i]->LineColor.G) << i;
        EXPECT_EQ(swatch[i].B, lines[i]->LineColor.B) << i;
    }
}

}  // namespace
}  // namespace virelap
