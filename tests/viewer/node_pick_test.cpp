// The pick of the node under the cursor, as the view's own pick makes it.
#include "viewer/node_pick.h"

#include <gtest/gtest.h>

#include "viewer/node_chunks.h"

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

class NodePickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CreateLinePools(scene);
        // Straight above the origin, 1000 up: 1.3333 pixels per scene unit
        // at height 0 (400 pixels for 1000 * 0.5 / 0.944882 units).
        scene.camera.Position = {0, 0, 1000};
    }
    PixelPoint PixelOf(float x, float y, float z) {
        return *ViewProjector(scene.camera, ViewBasis{}, kView).Pixel(x, y, z);
    }
    std::optional<PickedNode> Pick(PixelPoint at, double radius) {
        return chunks.Nearest(scene, ViewBasis{}, kView, at, radius);
    }
    Scene scene;
    NodeChunks chunks;
};

TEST_F(NodePickTest, FindsTheNearestNodeOfADrawnLine) {
    scene.CenterLine()->AddNode(0, 0, 0);
    scene.CenterLine()->AddNode(100, 0, 0);
    scene.LapLine(3)->AddNode(100, 3, 0);
    scene.LapLine(3)->AddNode(200, 3, 0);
    scene.TraceLine(5)->AddNode(-50, -50, 0);
    scene.TraceLine(5)->AddNode(-50, 50, 0);
    scene.TraceLine(5)->AddNode(50, 50, 0);
    scene.LapLine(0)->AddNode(10, 10, 0);  // one node: not drawn
    scene.TraceLine(9)->AddNode(-50, 50, 0);
    scene.TraceLine(9)->AddNode(0, 0, 0);
    scene.TraceLine(9)->Visible = false;

    struct Case {
        const char* name;
        PixelPoint at;
        bool found;
        TrackLineId line;
        size_t node;
    };
    const PixelPoint lapStart = PixelOf(100, 3, 0);
    const Case cases[] = {
        {"on a node", PixelOf(100, 0, 0), true, {TrackLineKind::Center, 0}, 1},
        {"nearer the lap node", {lapStart.x + 1, lapStart.y - 1}, true, {TrackLineKind::Lap, 3}, 0},
        {"third node of a trace", PixelOf(51, 49, 0), true, {TrackLineKind::Trace, 5}, 2},
        {"a one-node line is not drawn", PixelOf(10, 10, 0), false, {}, 0},
        {"a hidden line is not seen", PixelOf(-25, 25, 0), false, {}, 0},
        {"just inside the radius",
         {PixelOf(0, 0, 0).x + 5.9, 300},
         true,
         {TrackLineKind::Center, 0},
         0},
        {"just outside it", {PixelOf(0, 0, 0).x + 6.1, 300}, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picked = Pick(c.at, 6.0);
        ASSERT_EQ(picked.has_value(), c.found);
        if (!picked) continue;
        EXPECT_EQ(picked->Line, c.line);
        EXPECT_EQ(picked->Node, c.node);
        EXPECT_LE(picked->Distance, 6.0);
    }
}

TEST_F(NodePickTest, OfNodesOnOnePixelTheNearerToTheCameraWins) {
    // Two nodes straight below the camera, one higher up: both at the middle.
    scene.LapLine(1)->AddNode(0, 0, 0);
    scene.LapLine(1)->AddNode(300, 0, 0);
    scene.LapLine(4)->AddNode(0, 0, 200);
    scene.LapLine(4)->AddNode(300, 0, 200);
    const auto picked = Pick({400, 300}, 3.0);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->Line, (TrackLineId{TrackLineKind::Lap, 4}));
    EXPECT_EQ(picked->Node, 0u);
    EXPECT_EQ(picked->Distance, 0.0);
}

TEST_F(NodePickTest, NodesOutsideTheDepthRangeAreNotPicked) {
    // Behind the camera, and past the far plane, both on the middle pixel.
    scene.CenterLine()->AddNode(0, 0, 1500);
    scene.CenterLine()->AddNode(0, 0, -9500);
    EXPECT_FALSE(Pick({400, 300}, 50.0).has_value());
}

}  // namespace
}  // namespace virelap
