// Real frames of GLSceneViewer1, read back and compared with where the
// projection puts each line.
#include <QOpenGLContext>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "app/surface_format.h"
#include "tests/app/form_fixture.h"
#include "viewer/gl/software_frame.h"
#include "viewer/navigation.h"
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

struct AxisCase {
    const char* name;
    double x0, y0, x1, y1;  // a stretch of the ground plane, z = 0
    QColor expected;        // seen at every point of the stretch
    std::vector<QColor> allowed;
};

// The view asks for OpenGL 3.3 core and takes 2.1 where that is missing; the
// test command runs these tests once more with Mesa held to 2.1, and names the
// version it expects in VIRELAP_TEST_GL_VERSION.
TEST_F(RenderTest, TheViewGetsOpenGL33CoreOr21AndDraws) {
    const QOpenGLContext* context = form->GLSceneViewer1->context();
    ASSERT_NE(context, nullptr);
    const QSurfaceFormat format = context->format();
    const std::string obtained = Describe(*context).toStdString();
    std::cout << "OpenGL context of the view: " << obtained << "\n";
    if (format.version() >= qMakePair(3, 3)) {
        EXPECT_EQ(format.profile(), QSurfaceFormat::CoreProfile) << obtained;
    } else {
        EXPECT_GE(format.version(), qMakePair(2, 1)) << obtained;
        EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile) << obtained;
    }
    if (const char* expected = std::getenv("VIRELAP_TEST_GL_VERSION")) {
        EXPECT_EQ(QString("%1.%2").arg(format.majorVersion()).arg(format.minorVersion()),
                  QString(expected));
    }
    EXPECT_TRUE(form->GLSceneViewer1->CanDraw()) << obtained;
}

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

// Show > Axis labels: X and Y beside the ends of the axis lines, in their
// colours, in the view's frame and in the software frame alike; hidden, the
// frame is the one before.
TEST_F(RenderTest, AxisLabelsNameTheAxesAtTheirEnds) {
    // Far enough above the origin for both ends to show.
    form->session().ScaleDistance(1.5f);
    const QImage without = Frame();
    form->Show1Panel->Item(ShowGroup::AxisLabels)->setChecked(true);
    ASSERT_TRUE(form->session().Shows(ShowGroup::AxisLabels));
    const QImage with = Frame();
    gl::SoftwareFrame software;
    ViewOrientation orientation = form->session().Orientation();
    software.Draw(form->session().DrawnScene(), form->session().ViewSize(), with.width(),
                  with.height(), orientation);
    const QImage drawn = QImage(software.Pixels().data(), software.Width(), software.Height(),
                                QImage::Format_RGBA8888)
                             .convertToFormat(QImage::Format_RGB32);
    // The letter's box: right of the end and above it.
    const auto count = [](const QImage& frame, PixelPoint end, QColor colour) {
        int n = 0;
        for (int y = static_cast<int>(end.y) - 16; y <= static_cast<int>(end.y) - 2; ++y) {
            for (int x = static_cast<int>(end.x) + 2; x <= static_cast<int>(end.x) + 14; ++x) {
                if (frame.rect().contains(x, y) && frame.pixelColor(x, y) == colour) ++n;
            }
        }
        return n;
    };
    for (const auto& [end, colour] :
         {std::pair{Pixel(500, 0, 0), kPaleYellow}, std::pair{Pixel(0, 500, 0), kCyan}}) {
        EXPECT_EQ(count(without, end, colour), 0);
        EXPECT_GE(count(with, end, colour), 10) << end.x << ", " << end.y;
        EXPECT_GE(count(drawn, end, colour), 10) << end.x << ", " << end.y;
    }
    form->Show1Panel->Item(ShowGroup::AxisLabels)->setChecked(false);
    EXPECT_TRUE(Frame() == without);
}

TEST_F(RenderTest, NodeMarksShowTheAxesFigureOnEachNode) {
    // Close above the far end of PositiveX, where its mark is large.
    scene().target.MoveTo(500, 0, 0);
    scene().camera.MoveTo(500, 0, 10);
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
    scene().target.MoveTo(200, 150, 0);
    scene().camera.MoveTo(200, 150, 300);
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
        Line& line = *scene().LapLine(0);
        line.ClearNodes();
        line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
        line.Marks = NodeMarks::Axes;  // marks are skipped too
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

// A line made where a freed line lay, in the same slot of the track group,
// with the same node count and the same history of changes, is drawn from its
// own nodes, never from the buffer the view kept for the freed one.
TEST_F(RenderTest, ALineMadeWhereAFreedOneLayIsDrawnFromItsOwnNodes) {
    scene().target.MoveTo(200, 150, 0);
    scene().camera.MoveTo(200, 150, 300);
    auto lay = [](Line& line, float y0, float y1) {
        line.ClearNodes();
        line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
        line.Marks = NodeMarks::None;
        line.AddNode(180, y0, 0);
        line.AddNode(230, y1, 0);
    };
    Line* slot = scene().LapLine(0);
    lay(*slot, 140, 165);
    const QImage before = Frame();
    ASSERT_TRUE(Contains(ColoursAround(before, Pixel(205, 152.5, 0)), kMagenta));
    ASSERT_TRUE(ColoursAround(before, Pixel(190, 160, 0)).empty());

    // The same storage: the old line ends and a new one begins at its address.
    slot->~Line();
    new (slot) Line(&scene().Changes);
    slot->ClearNodes();    // as the pool's creation did, so the revisions agree too
    lay(*slot, 165, 140);  // the other diagonal of the same box
    const QImage after = Frame();
    EXPECT_TRUE(Contains(ColoursAround(after, Pixel(190, 160, 0)), kMagenta));
    EXPECT_TRUE(Contains(ColoursAround(after, Pixel(220, 145, 0)), kMagenta));
    EXPECT_TRUE(ColoursAround(after, Pixel(190, 145, 0)).empty());
    EXPECT_TRUE(ColoursAround(after, Pixel(220, 160, 0)).empty());
}

TEST_F(RenderTest, PerspectiveFramesAgreeWithTheProjection) {
    scene().target.MoveTo(20, 40, 5);
    scene().camera.MoveTo(300, -800, 450);
    Line& line = *scene().TraceLine(3);
    line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    line.Marks = NodeMarks::None;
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

// View > Line Width: a line 1, 2 or 3 pixels wide covers that many rows (or
// columns) of pixels across it, on the 3.3 core profile as on OpenGL 2.1; back
// at 1 pixel the frame is the line strip's again.
TEST_F(RenderTest, LineWidthsCoverThatManyPixelsAcrossTheLine) {
    scene().target.MoveTo(200, 150, 0);
    scene().camera.MoveTo(200, 150, 300);
    Line& across = *scene().LapLine(0);
    across.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    across.Marks = NodeMarks::None;
    across.AddNode(120, 150.3f, 0);
    across.AddNode(280, 150.3f, 0);
    Line& down = *scene().LapLine(1);
    down.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    down.Marks = NodeMarks::None;
    down.AddNode(250.2f, 90, 0);
    down.AddNode(250.2f, 140, 0);
    const QImage thin = Frame();
    auto covered = [&](const QImage& frame, bool column, int at) {
        int count = 0;
        for (int i = 0; i < (column ? frame.height() : frame.width()); ++i) {
            const QColor c = column ? frame.pixelColor(at, i) : frame.pixelColor(i, at);
            if (Near(c, kMagenta)) ++count;
        }
        return count;
    };
    const PixelPoint a = Pixel(200, 150.3, 0);  // on the line across
    const PixelPoint b = Pixel(250.2, 115, 0);  // on the line down
    for (int width = 1; width <= 3; ++width) {
        SCOPED_TRACE(width);
        form->viewMenu().LineWidths[static_cast<size_t>(width - 1)]->trigger();
        EXPECT_EQ(form->GLSceneViewer1->LineWidth(), width);
        const QImage frame = Frame();
        for (int dx : {-40, 0, 35}) {
            EXPECT_EQ(covered(frame, true, static_cast<int>(a.x) + dx), width);
        }
        for (int dy : {-20, 0, 15}) {
            EXPECT_EQ(covered(frame, false, static_cast<int>(b.y) + dy), width);
        }
    }
    form->viewMenu().LineWidths[0]->trigger();
    EXPECT_TRUE(Frame() == thin);
}

// At the start size the view draws exactly what it drew before it could
// grow, dock or draw wide lines: five frames read back before those came,
// compared pixel for pixel. Only the scale bar's corner may differ, and only
// where the bar or its label lies.
TEST_F(RenderTest, AtTheStartSizeTheViewDrawsTheFramesItDrewBefore) {
    const std::string samples = VIRELAP_GUI_SAMPLES_DIR;
    auto open = [&](const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    };
    struct Case {
        const char* name;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"start", [] {}},
        {"harbour-opened", [&] { open(samples + "/harbour/HARBOUR.TRK"); }},
        {"harbour-whole", [&] { form->viewMenu().WholeTrack1->trigger(); }},
        {"ridgeway-oblique",
         [&] {
             open(samples + "/ridgeway/RIDGEWAY.DAT");
             form->viewMenu().WholeTrack1->trigger();
             OrbitCamera(scene().camera, 40.0f, -25.0f);
             MoveCameraDistance(scene().camera, 1.4f);
         }},
        {"ridgeway-close",
         [&] {
             const TLineNode& n = scene().LapLine(2)->Nodes()[300];
             scene().target.MoveTo(n.X, n.Y, n.Z);
             scene().camera.MoveTo(n.X - 2.0f, n.Y - 3.5f, n.Z + 1.5f);
         }},
    };
    const QColor bar = Colour(ScaleBarColor);
    // The bar's corner: its longest length and its label above it.
    const QRect corner(800 - 12 - 200 - 2, 600 - 12 - 5 - 3 - 16, 200 + 14, 16 + 5 + 3 + 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        const QImage before = QImage(QString(VIRELAP_REFERENCE_FRAMES_DIR "/") + c.name + ".png")
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(before.isNull());
        const QImage now = Frame();
        ASSERT_EQ(now.size(), before.size());
        int differ = 0, barPixels = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const QRgb was = before.pixel(x, y);
                const QRgb is = now.pixel(x, y);
                if (corner.contains(x, y) && Near(QColor(is), bar, 0)) {
                    ++barPixels;
                    continue;
                }
                if (was != is) ++differ;
            }
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(barPixels, 100);
    }
}

// Where the page has no WebGL it draws the software frame: the view's frame
// of the whole track, each lit pixel of one with a pixel of its colour at most
// one pixel away in the other, for all but 2 % of them (where a line crosses
// the middle of a pixel, the GPU and the software frame may round to either
// side, and which of two lines a pixel apart shows follows that; the scale
// bar's label, which the window paints over the frame and the page lays over
// its canvas, is among them: 0.8 % and 0.2 % today). Without
// the axes: the axes figure and the axis lines lie on each other, each
// through its own matrix, and there the GPU's depths decide pixel by pixel
// which one shows (the tests above allow either).
TEST_F(RenderTest, TheSoftwareFrameIsTheViewsFrameWithinAPixel) {
    dialogs->choices.push_back(std::string(VIRELAP_GUI_SAMPLES_DIR) + "/harbour/HARBOUR.TRK");
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    form->session().SetShown(ShowGroup::Axes, false);
    form->session().WholeTrack();
    const QImage frame = Frame();
    ViewOrientation orientation = form->session().Orientation();
    gl::SoftwareFrame software;
    software.Draw(form->session().DrawnScene(), form->session().ViewSize(), frame.width(),
                  frame.height(), orientation);
    QImage drawn(software.Pixels().data(), software.Width(), software.Height(),
                 QImage::Format_RGBA8888);
    drawn = drawn.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), frame.size());

    auto lit = [](QColor c) { return c.red() + c.green() + c.blue() > 24; };
    auto unmatched = [&](const QImage& a, const QImage& b, int& count) {
        int lost = 0;
        count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor c = a.pixelColor(x, y);
                if (!lit(c)) continue;
                ++count;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const QPoint p(x + dx, y + dy);
                        found = b.rect().contains(p) && Near(b.pixelColor(p), c);
                    }
                }
                if (!found) ++lost;
            }
        }
        return lost;
    };
    int count = 0;
    const int lostInSoftware = unmatched(frame, drawn, count);
    EXPECT_GT(count, 1000);
    EXPECT_LE(lostInSoftware, count / 50) << "of " << count << " lit pixels of the view";
    const int lostInView = unmatched(drawn, frame, count);
    EXPECT_LE(lostInView, count / 50) << "of " << count << " lit pixels of the software frame";
}

}  // namespace
}  // namespace virelap::testing
