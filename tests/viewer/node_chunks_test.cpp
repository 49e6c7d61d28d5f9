#include "viewer/node_chunks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "support/picking/every_node_pick.h"
#include "viewer/navigation.h"

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

// Lines of random nodes around the origin, some of them on one spot (ties of
// distance and depth), some in a cluster so that a chunk holds many nodes on few pixels.
void FillLines(Scene& scene, std::mt19937& random) {
    std::uniform_real_distribution<float> spread(-400.0f, 400.0f);
    std::uniform_real_distribution<float> height(-20.0f, 60.0f);
    std::uniform_real_distribution<float> near(-3.0f, 3.0f);
    std::vector<Line*> lines;
    for (const auto& line : scene.trackGroup.Lines) lines.push_back(line.get());
    for (Line* line : lines) {
        line->ClearNodes();
        for (int i = 0; i < 120; ++i) line->AddNode(spread(random), spread(random), height(random));
        for (int i = 0; i < 30; ++i) line->AddNode(near(random), near(random), 0.0f);
        line->AddNode(10.0f, 10.0f, 0.0f);  // the same point on every line
    }
}

void ExpectSamePick(const std::optional<PickedNode>& chunks, const std::optional<PickedNode>& all) {
    ASSERT_EQ(chunks.has_value(), all.has_value());
    if (!chunks) return;
    EXPECT_EQ(chunks->Line, all->Line);
    EXPECT_EQ(chunks->Node, all->Node);
    EXPECT_EQ(chunks->Distance, all->Distance);
}

// Random views and pixels, also on and beyond the view's edges and with
// large radii: the chunks pick what asking every node picks.
TEST(NodeChunks, PicksWhatEveryNodeAskedPicksOnRandomViews) {
    Scene scene;
    CreateLinePools(scene);
    std::mt19937 random(20240611);
    FillLines(scene, random);
    scene.BoundaryTraceLines.set(0);
    std::uniform_real_distribution<float> place(-600.0f, 600.0f);
    std::uniform_real_distribution<float> above(5.0f, 900.0f);
    std::uniform_real_distribution<double> across(-20.0, 820.0);
    std::uniform_real_distribution<double> down(-20.0, 620.0);
    const double radii[] = {0.5, 6.0, 8.0, 12.0, 60.0};

    NodeChunks chunks;
    int found = 0;
    for (int view = 0; view < 30; ++view) {
        SCOPED_TRACE(view);
        std::vector<PixelPoint> pixels;
        scene.target.MoveTo(place(random) / 4, place(random) / 4, 0);
        const TCoordinates t = scene.target.Position;
        if (view % 5 == 0) {
            // Straight above the target: nodes over it all show on the middle
            // pixel, and the one nearest the camera must win.
            scene.camera.MoveTo(t.X, t.Y, above(random));
            scene.LapLine(1)->AddNode(t.X, t.Y, 0.0f);
            scene.LapLine(4)->AddNode(t.X, t.Y, 2.0f);
            scene.TraceLine(6)->AddNode(t.X, t.Y, 1.0f);
            pixels.push_back({400.3, 299.8});
        } else {
            scene.camera.MoveTo(place(random), place(random), above(random));
        }
        if (view % 10 == 3) scene.Shown.Set(ShowGroup::Traces, false);
        if (view % 10 == 5) scene.Shown.Set(ShowGroup::Traces, true);
        if (view % 10 == 7) scene.Shown.Set(ShowGroup::BoundaryTraces, view % 20 == 7);
        if (view % 10 == 9) scene.LapLine(2)->AddNode(0.0f, 0.0f, 0.0f);  // the nodes change
        const ViewBasis basis = LookAtBasis(scene.camera).value_or(ViewBasis{});
        // The projection of a few nodes, and pixels anywhere.
        const ViewProjector projector(scene.camera, basis, kView);
        for (size_t i = 0; i < 12; ++i) {
            const TLineNode& n = scene.TraceLine(i % 18)->Nodes()[i * 11];
            if (const auto at = projector.Pixel(n.X, n.Y, n.Z)) {
                pixels.push_back({at->x + 0.7, at->y - 0.4});
            }
            pixels.push_back({across(random), down(random)});
        }
        for (PixelPoint p : pixels) {
            for (double radius : radii) {
                const auto all = NearestDrawnNode(scene, basis, kView, p, radius);
                found += all.has_value() ? 1 : 0;
                ExpectSamePick(chunks.Nearest(scene, basis, kView, p, radius), all);
            }
        }
    }
    EXPECT_GT(found, 200);  // the cases do meet nodes
}

// Lines that run as a track's do, a node a step after the other, so that
// most chunks are small and most are passed over: seen from far and from
// among the nodes (some behind the camera or before the near plane), with
// pixels on the edge of the radius of a node, and with the far plane across
// the lines. One line holds a node at infinity.
TEST(NodeChunks, PicksWhatEveryNodeAskedPicksAlongLinesOfSteps) {
    Scene scene;
    CreateLinePools(scene);
    std::mt19937 random(7321);
    std::uniform_real_distribution<float> turn(-0.2f, 0.2f);
    std::vector<Line*> lines;
    for (const auto& line : scene.trackGroup.Lines) lines.push_back(line.get());
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = 0.0f, y = static_cast<float>(l) * 0.8f, z = 0.0f, heading = 0.0f;
        for (int i = 0; i < 300; ++i) {
            lines[l]->AddNode(x, y, z);
            heading += turn(random) * 0.1f;
            x += std::cos(heading);
            y += std::sin(heading);
            z += turn(random);
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    scene.TraceLine(3)->AddNode(inf, 0.0f, 0.0f);
    std::uniform_real_distribution<float> along(0.0f, 600.0f);
    std::uniform_real_distribution<float> offset(-40.0f, 40.0f);
    std::uniform_real_distribution<float> above(0.3f, 400.0f);
    std::uniform_int_distribution<size_t> anyLine(0, lines.size() - 1);
    std::uniform_int_distribution<size_t> anyNode(0, 299);
    const double radii[] = {1.0, 6.0, 25.0};

    NodeChunks chunks;
    int found = 0;
    for (int view = 0; view < 30; ++view) {
        SCOPED_TRACE(view);
        scene.target.MoveTo(along(random), offset(random) / 4, 0);
        scene.camera.MoveTo(along(random), offset(random), above(random));
        // Every other view ends where the target stands: the far plane cuts
        // through the lines.
        const TCoordinates e = scene.camera.Position;
        const TCoordinates t = scene.target.Position;
        scene.camera.DepthOfView =
            view % 2 == 0 ? 10000.0f : std::hypot(t.X - e.X, t.Y - e.Y, t.Z - e.Z);
        const ViewBasis basis = LookAtBasis(scene.camera).value_or(ViewBasis{});
        const ViewProjector projector(scene.camera, basis, kView);
        std::vector<PixelPoint> pixels;
        for (int k = 0; k < 8; ++k) {
            const TLineNode& n = lines[anyLine(random)]->Nodes()[anyNode(random)];
            const auto at = projector.Pixel(n.X, n.Y, n.Z);
            if (!at) continue;
            pixels.push_back({at->x + 0.3, at->y - 0.2});
            for (double radius : radii) pixels.push_back({at->x + radius, at->y});
        }
        for (PixelPoint p : pixels) {
            for (double radius : radii) {
                const auto all = NearestDrawnNode(scene, basis, kView, p, radius);
                found += all.has_value() ? 1 : 0;
                ExpectSamePick(chunks.Nearest(scene, basis, kView, p, radius), all);
            }
        }
    }
    EXPECT_GT(found, 300);
}

TEST(NodeChunks, FollowsTheCameraTheNodesAndTheShowChoices) {
    Scene scene;
    CreateLinePools(scene);
    scene.camera.MoveTo(0, 0, 1000);
    scene.CenterLine()->AddNode(0, 0, 0);
    scene.CenterLine()->AddNode(100, 0, 0);
    NodeChunks chunks;
    const PixelPoint middle{400, 300};
    auto pick = [&] { return chunks.Nearest(scene, ViewBasis{}, kView, middle, 6.0); };
    ASSERT_TRUE(pick().has_value());

    scene.camera.MoveTo(200, 0, 1000);  // the node leaves the middle
    EXPECT_FALSE(pick().has_value());
    scene.CenterLine()->AddNode(200, 0, 0);  // a node comes to it
    ASSERT_TRUE(pick().has_value());
    EXPECT_EQ(pick()->Node, 2u);
    scene.Shown.Set(ShowGroup::CenterLine, false);
    EXPECT_FALSE(pick().has_value());
}

}  // namespace
}  // namespace virelap
