/*
 * Tests how the view is fitted to the drawn track, mostly by projecting points back to pixels and
 * checking where they land. The fixture owns a scene with its line pools created; a test fills
 * some lines, calls WholeTrack and then reads the camera and target. The box and the height behind
 * that fit are also checked directly through DrawnTrackBox and FitHeight. The last test builds a
 * full state of its own instead, because BackToStart takes its place from the centre points and
 * not from the lines.
 */
#include "viewer/view_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "session/view_commands.h"
#include "viewer/start_view.h"
#include "tests/support/pixel_of.h"

namespace virelap {
namespace {

// The height is the shorter side, so a square box is limited from top to bottom: 400 units must go
// into 598 pixels there but into 798 across.
constexpr ViewportSize kView{800, 600};

struct Node {
    float x, y, z;
};

class ViewFitTest : public ::testing::Test {
  protected:
    // The tests fetch centre, lap and trace lines from the scene and fill them, so the pools are
    // created before each test body runs.
    void SetUp() override { CreateLinePools(scene); }
    void Fill(Line& line, const std::vector<Node>& nodes) {
        for (const Node& n : nodes) line.AddNode(n.x, n.y, n.z);
    }
    // The pixels of every node of the drawn lines, after Whole Track.
    struct Extent {
        // The limits start inside out, so the first projected node replaces all four. If no node
        // can be projected, left stays greater than right.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        bool allSeen = true;
    };
    Extent Seen(const std::vector<const Line*>& lines) {
        Extent e;
        for (const Line* line : lines) {
            for (const TLineNode& n : line->Nodes()) {
                const auto p = testing::PixelOf(scene.camera, kView, n.X, n.Y, n.Z);
                // A node without a pixel is only noted and left out of the limits, so callers must
                // check allSeen before they rely on the extent.
                if (!p) {
                    e.allSeen = false;
                    continue;
                }
                e.left = std::min(e.left, p->x);
                e.right = std::max(e.right, p->x);
                e.top = std::min(e.top, p->y);
                e.bottom = std::max(e.bottom, p->y);
            }
        }
        return e;
    }
    Scene scene;
};

TEST_F(ViewFitTest, TheBoxJustFitsTheViewInOneDirection) {
    struct Case {
        const char* name;
        std::vector<Node> nodes;
        bool fillsAcross;  // else from top to bottom
    };
    // Each case is limited by the direction that needs the greater distance. The first box is 1200
    // by 160, and 1200 / 798 is more than 160 / 598, so it fills the view across.
    const Case cases[] = {
        {"wide and flat", {{-300, 40, 5}, {900, 100, 5}, {500, -60, 5}}, true},
        {"tall and flat", {{10, -2000, 0}, {60, 1500, 0}}, false},
        {"square: the height of the view is the shorter", {{0, 0, 0}, {400, 400, 0}}, false},
        {"hilly: the top corners are the nearest",
         {{0, 0, 0}, {1000, 200, 300}, {500, 0, -50}},
         true},
        {"far from the origin", {{50000, 80000, 20}, {50400, 80100, 25}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's scene, so nodes left by the previous case would widen this
        // one's box.
        for (Line* line : scene.LapLines()) line->ClearNodes();
        Fill(*scene.LapLine(2), c.nodes);
        WholeTrack(scene, kView);

        const auto box = DrawnTrackBox(scene);
        ASSERT_TRUE(box.has_value());
        const TCoordinates& t = scene.target.Position;
        const TCoordinates& e = scene.camera.Position;
        // The target is the middle of the box, not the mean of the nodes. In the first case X is
        // (-300 + 900) / 2 = 300 and Y is (-60 + 100) / 2 = 20.
        EXPECT_FLOAT_EQ(t.X, static_cast<float>((box->Min.X + box->Max.X) / 2));
        EXPECT_FLOAT_EQ(t.Y, static_cast<float>((box->Min.Y + box->Max.Y) / 2));
        EXPECT_FLOAT_EQ(t.Z, static_cast<float>((box->Min.Z + box->Max.Z) / 2));
        // Straight above: the map view.
        EXPECT_EQ(e.X, t.X);
        EXPECT_EQ(e.Y, t.Y);
        EXPECT_GT(e.Z, box->Max.Z);

        // The box's corners, not only the nodes, lie inside the view, one
        // pair of them a pixel inside its edges.
        Line corners;
        // All eight corners are built because a corner need not be a node. The hilly box has a top
        // corner at (0, 0, 300), where no node lies, yet it is nearer the camera than the ground
        // and so lands farther out in the view.
        for (long double x : {box->Min.X, box->Max.X})
            for (long double y : {box->Min.Y, box->Max.Y})
                for (long double z : {box->Min.Z, box->Max.Z})
                    corners.AddNode(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(z));
        const Extent seen = Seen({&corners});
        ASSERT_TRUE(seen.allSeen);
        // The margin is one pixel, less 0.05 for rounding, so the far limits are 800 - 0.95 and
        // 600 - 0.95.
        EXPECT_GE(seen.left, 0.95);
        EXPECT_LE(seen.right, 799.05);
        EXPECT_GE(seen.top, 0.95);
        EXPECT_LE(seen.bottom, 599.05);
        if (c.fillsAcross) {
            // A pixel is kept free at both edges, which leaves 800 - 2 across, or 600 - 2 from top
            // to bottom.
            EXPECT_NEAR(seen.right - seen.left, 798.0, 0.1);
        } else {
            EXPECT_NEAR(seen.bottom - seen.top, 598.0, 0.1);
        }
    }
}

TEST_F(ViewFitTest, OnlyDrawnLinesCount) {
    Fill(*scene.CenterLine(), {{0, 0, 0}, {100, 0, 0}});
    Fill(*scene.TraceLine(0), {{5000, 5000, 0}, {6000, 5000, 0}});
    scene.TraceLine(0)->Visible = false;
    Fill(*scene.LapLine(0), {{-9000, 0, 0}});  // one node: drawn not at all
    WholeTrack(scene, kView);
    // Only the centre line counts: (0 + 100) / 2 = 50. The hidden trace would have moved this to
    // 3000, and the single lap node to -4450.
    EXPECT_EQ(scene.target.Position.X, 50.0f);
    EXPECT_EQ(scene.target.Position.Y, 0.0f);
}

TEST_F(ViewFitTest, NothingDrawnLeavesTheViewAlone) {
    scene.target.MoveTo(3, 4, 5);
    scene.camera.MoveTo(30, 40, 50);
    // Read after both moves above, so only a move made by WholeTrack can change it.
    const uint64_t revision = scene.camera.PositionRevision();
    Fill(*scene.LapLine(1), {{100, 100, 0}});
    WholeTrack(scene, kView);
    EXPECT_EQ(scene.camera.PositionRevision(), revision);
    EXPECT_EQ(scene.camera.Position.X, 30.0f);
    EXPECT_EQ(scene.target.Position.Z, 5.0f);
}

TEST_F(ViewFitTest, HeightStaysWithinTheViewsDepth) {
    struct Case {
        const char* name;
        NodeBox box;
        long double least, most;
    };
    // About 0.945 for this view. In the ordinary case that gives 200 * 0.945 / 0.49875, a height
    // of about 379.
    const long double n = 100.0L * 2 * 96 / (25.4L * 800);
    const Case cases[] = {
        // Every node on one spot: the camera still stands clear of it.
        {"no width", {{7, 7, 7}, {7, 7, 7}}, 1.0L, 1.0L},
        // Wider than the far plane allows: the lowest node stays in view.
        {"wider than the depth",
         {{0, 0, -100}, {60000, 100, 100}},
         0.0L,
         (n + 10000) * 0.999L - 200},
        // 400 across needs 400 / 2 * n / (0.5 * 798 / 800) above the top.
        {"ordinary",
         {{0, 0, 0}, {400, 10, 0}},
         200 * n / (0.5L * 798 / 800),
         200 * n / (0.5L * 798 / 800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The height is measured from the top of the box. That is why the limit of the widest case
        // subtracts 200, the box's own depth from 100 down to -100.
        const long double h = FitHeight(scene.camera, c.box, kView);
        EXPECT_GE(h, c.least - 1e-9L);
        EXPECT_LE(h, c.most + 1e-9L);
    }
    // The lowest node of the widest box is still drawn.
    Fill(*scene.CenterLine(), {{0, 0, -100}, {60000, 100, 100}});
    // The camera now stands over (30000, 50), so the point tested next is straight below it at the
    // lowest level, and only its depth could keep it out of the view.
    WholeTrack(scene, kView);
    EXPECT_TRUE(testing::PixelOf(scene.camera, kView, 30000, 50, -100).has_value());
}

TEST_F(ViewFitTest, BackToStartIsTheViewAnOpenLeaves) {
    auto state = MakeState();
    // These values are exact in a float, so the checks below can ask for equality.
    TLinePoint& first = state->Points.CenterPoints()[0];
    first.X = 120.5f;
    first.Y = -40.25f;
    first.Z = 7.0f;
    // Both are moved away first, so the test fails if BackToStart sets only one of them.
    state->scene.target.MoveTo(1, 2, 3);
    state->scene.camera.MoveTo(400, 500, 600);
    BackToStart(*state);
    const TCoordinates& t = state->scene.target.Position;
    const TCoordinates& e = state->scene.camera.Position;
    EXPECT_EQ(t.X, 120.5f);
    EXPECT_EQ(t.Y, -40.25f);
    EXPECT_EQ(t.Z, 7.0f);
    EXPECT_EQ(e.X, 120.5f);
    EXPECT_EQ(e.Y, -40.25f);
    // The camera ends 1000 straight above the first centre point: 7 + 1000.
    EXPECT_EQ(e.Z, 1007.0f);
}

}  // namespace
}  // namespace virelap
