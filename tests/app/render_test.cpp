// Real frames of GLSceneViewer1, read back and compared with where the
// projection puts each line.
#include "tests/app/form_fixture.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

using RenderTest = FormFixture;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kHalfRed(128, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kHalfGreen(0, 128, 0);
const QColor kPaleYellow(255, 255, 225);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);

QColor Colour(const Rgba& c) {
    return QColor::fromRgbF(c.R, c.G, c.B);
}

struct AxisCase {
    const char* name;
    double x0, y0, x1, y1;  // a stretch of the ground plane, z = 0
    QColor expected;        // seen at every point of the stretch
    std::vector<QColor> allowed;
};

TEST_F(RenderTest, BeforeAnyOpenTheViewShowsTheAxesOnBlack) {
    ASSERT_TRUE(form->GLSceneViewer1->CanDraw());
    const QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    for (QPoint p : {QPoint(3, 3), QPoint(796, 3), QPoint(3, 596), QPoint(796, 596),
                     QPoint(600, 150), QPoint(200, 450)}) {
        EXPECT_EQ(frame.pixelColor(p), kBlack) << p.x() << ", " << p.y();
    }

    // Straight above the origin: a map with +X right and +Y up. The view
    // reaches 529 units either way across and 397 from the middle up or down.
    const AxisCase cases[] = {
        {"+X, with PositiveX", 60, 0, 440, 0, kPaleYellow, {kPaleYellow, kRed}},
        {"+X past PositiveX", 505, 0, 525, 0, kRed, {kRed}},
        {"-X", -60, 0, -520, 0, kHalfRed, {kHalfRed}},
        {"+Y, with PositiveY", 0, 60, 0, 390, kCyan, {kCyan, kGreen}},
        {"-Y", 0, -60, 0, -390, kHalfGreen, {kHalfGreen}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            const PixelPoint at = Pixel(c.x0 + t * (c.x1 - c.x0), c.y0 + t * (c.y1 - c.y0), 0);
            const auto colours = ColoursAround(frame, at);
            EXPECT_TRUE(Contains(colours, c.expected)) << "at " << at.x << ", " << at.y;
            EXPECT_TRUE(OnlyOf(colours, c.allowed)) << "at " << at.x << ", " << at.y;
        }
    }
    // The axes come out of the origin in the middle of the view.
    const PixelPoint origin = Pixel(0, 0, 0);
    EXPECT_NEAR(origin.x, 400.0, 1e-6);
    EXPECT_NEAR(origin.y, 300.0, 1e-6);
}

TEST_F(RenderTest, NodeMarksShowTheAxesFigureOnEachNode) {
    // Close above the far end of PositiveX, where its mark is large.
    scene().GLDummyCube1.MoveTo(500, 0, 0);
    scene().GLCamera1.MoveTo(500, 0, 10);
    const QImage frame = Frame();
    const AxisCase cases[] = {
        {"+Y arm", 500, 0.1, 500, 0.45, kGreen, {kGreen}},
        {"-Y arm", 500, -0.1, 500, -0.45, kHalfGreen, {kHalfGreen}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const PixelPoint at = Pixel(c.x0 + t * (c.x1 - c.x0), c.y0 + t * (c.y1 - c.y0), 0);
            const auto colours = ColoursAround(frame, at);
            EXPECT_TRUE(Contains(colours, c.expected)) << "at " << at.x << ", " << at.y;
            EXPECT_TRUE(OnlyOf(colours, c.allowed)) << "at " << at.x << ", " << at.y;
        }
    }
    // The figure ends half a unit from the node.
    EXPECT_TRUE(ColoursAround(frame, Pixel(500, 0.6, 0)).empty());
    EXPECT_TRUE(ColoursAround(frame, Pixel(500, -0.6, 0)).empty());
}

TEST_F(RenderTest, LinesOfFewerThanTwoNodesOrHiddenDrawNothing) {
    // A spot away from every axis.
    scene().GLDummyCube1.MoveTo(200, 150, 0);
    scene().GLCamera1.MoveTo(200, 150, 300);
    const QImage empty = Frame();

    struct LineCase {
        const char* name;
        int nodes;
        bool visible;
        bool drawn;
    };
    const LineCase cases[] = {
        {"one node", 1, true, false},
        {"two nodes, hidden", 2, false, false},
        {"two nodes", 2, true, true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Line& line = *scene().LapLines[0];
        line.ClearNodes();
        line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
        line.NodesAspect = TLineNodesAspect::lnaAxes;  // marks are skipped too
        line.Visible = c.visible;
        line.AddNode(180, 140, 0);
        if (c.nodes == 2) line.AddNode(230, 165, 0);

        const QImage frame = Frame();
        if (c.drawn) {
            EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(205, 152.5, 0)), kMagenta));
            EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(190, 145, 0)), kMagenta));
        } else {
            EXPECT_TRUE(frame == empty);
        }
    }
}

TEST_F(RenderTest, PerspectiveFramesAgreeWithTheProjection) {
    scene().GLDummyCube1.MoveTo(20, 40, 5);
    scene().GLCamera1.MoveTo(300, -800, 450);
    Line& line = *scene().TraceLines[3];
    line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    line.NodesAspect = TLineNodesAspect::lnaInvisible;
    line.AddNode(-100, 100, 20);
    line.AddNode(150, 60, 40);
    line.AddNode(120, -90, 10);
    const QImage frame = Frame();
    for (double t : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(-100 + t * 250, 100 - t * 40, 20 + t * 20)),
                             kMagenta));
        EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(150 - t * 30, 60 - t * 150, 40 - t * 30)),
                             kMagenta));
    }
}

TEST_F(RenderTest, AfterAnOpenTheLinesShowInTheirColours) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    const PointTables& points = state().Points;
    const TLinePoint& first = points.CenterPoints()[0];
    const QImage frame = Frame();

    // The camera looks down on the first centre point.
    const PixelPoint start = Pixel(first.X, first.Y, first.Z);
    EXPECT_NEAR(start.x, 400.0, 1e-3);
    EXPECT_NEAR(start.y, 300.0, 1e-3);
    EXPECT_TRUE(Contains(ColoursAround(frame, start), Colour(CenterColor)));
    const TLinePoint& later = points.CenterPoints()[5];
    EXPECT_TRUE(
        Contains(ColoursAround(frame, Pixel(later.X, later.Y, later.Z)), Colour(CenterColor)));

    for (int j = 0; j < kLapLineCount; ++j) {
        SCOPED_TRACE(j);
        const TLinePoint& p = points.LapPoints(j)[3];
        EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(p.X, p.Y, p.Z)),
                             Colour(scene().LapColors[static_cast<size_t>(j)])));
    }
    const TLinePoint& edge = points.TracePoints[0][3];
    EXPECT_TRUE(Contains(ColoursAround(frame, Pixel(edge.X, edge.Y, edge.Z)), Colour(TraceColor)));
}

// A second open that ends early, refused or failed, leaves the drawn track as
// it was, pixel for pixel.
TEST_F(RenderTest, AnOpenThatEndsEarlyLeavesTheDrawnTrack) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    const QImage before = Frame();

    const std::string notATrack = (dir / "BAD.TRK").string();
    writer::WriteBytes(notATrack, writer::Bytes(200, 0));
    struct Case {
        std::string path;
        std::string message;
        int beeps;
    };
    const Case cases[] = {
        {notATrack, "Not a valid GPL TRK file.", 1},
        {(dir / "MISSING.TRK").string(), "File not found", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs->errors.clear();
        dialogs->beeps = 0;
        dialogs->choices.push_back(c.path);
        form->Open1->trigger();
        EXPECT_EQ(dialogs->errors, std::vector<std::string>{c.message});
        EXPECT_EQ(dialogs->beeps, c.beeps);
        EXPECT_TRUE(Frame() == before);
    }
}

}  // namespace
}  // namespace virelap::testing
