#include "viewer/projected_nodes.h"

#include <gtest/gtest.h>

#include <random>

#include "viewer/navigation.h"

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

// Lines of random nodes around the origin, some of them on one spot (ties of
// distance and depth), some in a cluster so that cells hold many nodes.
void FillLines(Scene& scene, std::mt19937& random) {
    std::uniform_real_distribution<float> spread(-400.0f, 400.0f);
    std::uniform_real_distribution<float> height(-20.0f, 60.0f);
    std::uniform_real_distribution<float> near(-3.0f, 3.0f);
    std::vector<Line*> lines = {scene.CenterLine};
    lines.insert(lines.end(), scene.LapLines.begin(), scene.LapLines.end());
    lines.insert(lines.end(), scene.TraceLines.begin(), scene.TraceLines.end());
    for (Line* line : lines) {
        line->ClearNodes();
        for (int i = 0; i < 120; ++i) line->AddNode(spread(random), spread(random), height(random));
        for (int i = 0; i < 30; ++i) line->AddNode(near(random), near(random), 0.0f);
        line->AddNode(10.0f, 10.0f, 0.0f);  // the same point on every line
    }
}

void ExpectSamePick(const std::optional<PickedNode>& grid, const std::optional<PickedNode>& all) {
    ASSERT_EQ(grid.has_value(), all.has_value());
    if (!grid) return;
    EXPECT_EQ(grid->Line, all->Line);
    EXPECT_EQ(grid->Node, all->Node);
    EXPECT_EQ(grid->Distance, all->Distance);
}

// Random views and pixels, also on and beyond the view's edges and with
// radii beyond a cell: the grid picks what asking every node picks.
TEST(ProjectedNodes, PicksWhatEveryNodeAskedPicksOnRandomViews) {
    Scene scene;
    CreateLinePools(scene);
    std::mt19937 random(20240611);
    FillLines(scene, random);
    scene.BoundaryTraceLines.set(0);
    std::uniform_real_distribution<float> place(-600.0f, 600.0f);
    std::uniform_real_distribution<float> above(5.0f, 900.0f);
    std::uniform_real_distribution<double> across(-20.0, 820.0);
    std::uniform_real_distribution<double> down(-20.0, 620.0);
    const double radii[] = {0.5, 6.0, ProjectedNodes::kCellPixels, 12.0};

    ProjectedNodes grid;
    int found = 0;
    for (int view = 0; view < 30; ++view) {
        SCOPED_TRACE(view);
        std::vector<PixelPoint> pixels;
        scene.GLDummyCube1.MoveTo(place(random) / 4, place(random) / 4, 0);
        const TCoordinates t = scene.GLDummyCube1.Position;
        if (view % 5 == 0) {
            // Straight above the target: nodes over it all show on the middle
            // pixel, and the one nearest the camera must win.
            scene.GLCamera1.MoveTo(t.X, t.Y, above(random));
            scene.LapLines[1]->AddNode(t.X, t.Y, 0.0f);
            scene.LapLines[4]->AddNode(t.X, t.Y, 2.0f);
            scene.TraceLines[6]->AddNode(t.X, t.Y, 1.0f);
            pixels.push_back({400.3, 299.8});
        } else {
            scene.GLCamera1.MoveTo(place(random), place(random), above(random));
        }
        if (view % 10 == 3) scene.Shown.Set(ShowGroup::Traces, false);
        if (view % 10 == 5) scene.Shown.Set(ShowGroup::Traces, true);
        if (view % 10 == 7) scene.Shown.Set(ShowGroup::BoundaryTraces, view % 20 == 7);
        if (view % 10 == 9) scene.LapLines[2]->AddNode(0.0f, 0.0f, 0.0f);  // the nodes change
        const ViewBasis basis = LookAtBasis(scene.GLCamera1).value_or(ViewBasis{});
        // The projection of a few nodes, and pixels anywhere.
        const ViewProjector projector(scene.GLCamera1, basis, kView);
        for (size_t i = 0; i < 12; ++i) {
            const TLineNode& n = scene.TraceLines[i % 18]->Nodes()[i * 11];
            if (const auto at = projector.Pixel(n.X, n.Y, n.Z)) {
                pixels.push_back({at->x + 0.7, at->y - 0.4});
            }
            pixels.push_back({across(random), down(random)});
        }
        for (PixelPoint p : pixels) {
            for (double radius : radii) {
                const auto all = NearestDrawnNode(scene, basis, kView, p, radius);
                found += all.has_value() ? 1 : 0;
                ExpectSamePick(grid.Nearest(scene, basis, kView, p, radius), all);
            }
        }
    }
    EXPECT_GT(found, 200);  // the cases do meet nodes
}

TEST(ProjectedNodes, FollowsTheCameraTheNodesAndTheShowChoices) {
    Scene scene;
    CreateLinePools(scene);
    scene.GLCamera1.MoveTo(0, 0, 1000);
    scene.CenterLine->AddNode(0, 0, 0);
    scene.CenterLine->AddNode(100, 0, 0);
    ProjectedNodes grid;
    const PixelPoint middle{400, 300};
    auto pick = [&] { return grid.Nearest(scene, ViewBasis{}, kView, middle, 6.0); };
    ASSERT_TRUE(pick().has_value());

    scene.GLCamera1.MoveTo(200, 0, 1000);  // the node leaves the middle
    EXPECT_FALSE(pick().has_value());
    scene.CenterLine->AddNode(200, 0, 0);  // a node comes to it
    ASSERT_TRUE(pick().has_value());
    EXPECT_EQ(pick()->Node, 2u);
    scene.Shown.Set(ShowGroup::CenterLine, false);
    EXPECT_FALSE(pick().has_value());
}

}  // namespace
}  // namespace virelap
