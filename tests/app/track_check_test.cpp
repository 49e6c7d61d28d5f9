// The track check in the window: on a copy of HARBOUR whose one straight is a
// metre too long, exactly its join is marked where the projection puts it,
// said in the status line and listed in View > Track Check, and choosing the
// row centres the view on it; the sample as made closes everywhere.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "tests/app/form_fixture.h"
#include "tools/tool_runner.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

const std::filesystem::path kHarbour = std::filesystem::path(VIRELAP_GUI_SAMPLES_DIR) / "harbour";

int32_t I32At(const writer::Bytes& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes.at(offset + static_cast<size_t>(i));
    return static_cast<int32_t>(v);
}

void PutI32At(writer::Bytes& bytes, size_t offset, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
}

struct Point {
    long double X = 0, Y = 0, Z = 0;
};

// The TRK read from its bytes as the file lays them out, independent of the
// viewer's reader: the header, one word per segment, the trace records, the
// surface records, then the segment headers.
struct TrkBytes {
    explicit TrkBytes(writer::Bytes data) : bytes(std::move(data)) {}

    int32_t Traces() const { return I32At(bytes, 12); }
    int32_t Segments() const { return I32At(bytes, 16); }
    int32_t DLat(int32_t trace) const { return I32At(bytes, 28 + 4 * static_cast<size_t>(trace)); }
    size_t SegmentHeader(int32_t s) const {
        const auto count = static_cast<size_t>(Segments());
        const size_t traces = count * static_cast<size_t>(Traces()) * 32;
        const size_t surfaces = static_cast<size_t>(I32At(bytes, 20)) / 32 * 32;
        return 92 + 4 * count + traces + surfaces + 52 * static_cast<size_t>(s);
    }
    int32_t Field(int32_t s, int field) const {
        return I32At(bytes, SegmentHeader(s) + 4 * static_cast<size_t>(field));
    }
    bool IsStraight(int32_t s) const { return Field(s, 0) == 1; }
    // Where trace j of straight s ends, in scene units (metres).
    Point StraightEnd(int32_t s, int32_t j) const {
        const size_t record =
            92 + 4 * static_cast<size_t>(Segments()) + 32 * static_cast<size_t>(Field(s, 10) + j);
        const long double length = Field(s, 2);
        const long double heading = Field(s, 3) * 3.14159265358979323846L / 2147483648.0L;
        long double height = 0;
        for (int c = 0; c < 4; ++c) height += I32At(bytes, record + 4 * static_cast<size_t>(c));
        return {(I32At(bytes, record + 24) + length * std::cos(heading)) /
                    kTrackUnitsPerMetre<long double>,
                (I32At(bytes, record + 28) + length * std::sin(heading)) /
                    kTrackUnitsPerMetre<long double>,
                height / kTrackUnitsPerMetre<long double>};
    }
    // The bar across straight s's end: the trace of the smallest DLat to
    // that of the largest.
    std::pair<Point, Point> EndBar(int32_t s) const {
        int32_t min = 0, max = 0;
        for (int32_t j = 1; j < Traces(); ++j) {
            if (DLat(j) < DLat(min)) min = j;
            if (DLat(j) > DLat(max)) max = j;
        }
        return {StraightEnd(s, min), StraightEnd(s, max)};
    }

    writer::Bytes bytes;
};

TrkBytes HarbourBytes() {
    const std::string text = ReadWholeFile(kHarbour / "HARBOUR.TRK");
    return TrkBytes(writer::Bytes(text.begin(), text.end()));
}

class TrackCheckTest : public FormFixture {
  protected:
    // A copy of HARBOUR, its lap files beside it, with straight s one metre
    // longer; s is its first straight after segment 0.
    std::string WriteLengthened() {
        TrkBytes trk = HarbourBytes();
        straight = 1;
        while (!trk.IsStraight(straight)) ++straight;
        PutI32At(trk.bytes, trk.SegmentHeader(straight) + 8, trk.Field(straight, 2) + 19685);
        for (const auto& entry : std::filesystem::directory_iterator(kHarbour)) {
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        }
        writer::WriteBytes(dir / "HARBOUR.TRK", trk.bytes);
        bar = trk.EndBar(straight);
        return (dir / "HARBOUR.TRK").string();
    }
    void Open(const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    std::string Status() const { return WithoutClock(form->StatusBar1->Text().toStdString()); }
    // How long the open join's bar shows in the frame, in pixels: the
    // distance between its two farthest amber pixels.
    static double BarPixels(const QImage& frame) {
        const std::vector<QPoint> pixels = PixelsOf(frame, Colour(OpenJoinColor));
        double longest = 0.0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            for (size_t j = i + 1; j < pixels.size(); ++j) {
                longest = std::max(longest, std::hypot(pixels[i].x() - pixels[j].x(),
                                                       pixels[i].y() - pixels[j].y()));
            }
        }
        return longest;
    }
    PixelPoint At(const Point& p) { return Pixel(p.X, p.Y, p.Z); }
    // Every pixel of the colour lies on the bar, and the bar shows in it
    // along its length.
    void ExpectOnlyTheBarIn(const QImage& frame, const QColor& colour) {
        const PixelPoint a = At(bar.first);
        const PixelPoint b = At(bar.second);
        ASSERT_GT(std::hypot(b.x - a.x, b.y - a.y), 10.0);
        const std::vector<QPoint> pixels = PixelsOf(frame, colour);
        EXPECT_GT(pixels.size(), 10u);
        for (const QPoint& p : pixels) {
            EXPECT_LE(DistanceToSegment(p.x() + 0.5, p.y() + 0.5, a, b), 1.5)
                << p.x() << ", " << p.y();
        }
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0;
            const PixelPoint on{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            EXPECT_TRUE(Contains(ColoursAround(frame, on), colour)) << on.x << ", " << on.y;
        }
    }

    int32_t straight = 0;
    std::pair<Point, Point> bar;
};

TEST_F(TrackCheckTest, ALengthenedStraightIsMarkedSaidListedAndCentredOn) {
    const std::string path = WriteLengthened();
    Open(path);
    const std::string join = std::to_string(straight) + "/" + std::to_string(straight + 1);
    EXPECT_EQ(Status(),
              "Opened HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 1 of 75 joins "
              "open (View > Track Check) \u00b7 Lap lines: no findings");

    form->viewMenu().WholeTrack1->trigger();
    ExpectOnlyTheBarIn(Frame(), Colour(OpenJoinColor));

    // The table: the figures that virelap-dump --check prints for the same file.
    form->trackCheck().TrackCheck1->trigger();
    TrackCheckWindow* window = form->trackCheck().Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->Summary()->text(), "1 of 75 joins open");
    QTableWidget* table = window->Table();
    ASSERT_EQ(table->rowCount(), 1);
    ASSERT_EQ(table->columnCount(), 6);
    const auto cell = [table](int c) { return table->item(0, c)->text().toStdString(); };
    EXPECT_EQ(cell(0), join);
    EXPECT_EQ(cell(2), "1.0000 m");
    const ToolRun check = RunTool(VIRELAP_DUMP_BINARY, {"--check", path}, dir.path());
    std::istringstream lines(check.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(cell(0) + " " + cell(1) + ": gap " + cell(2) + ", heading " + cell(3) +
                  ", trace distance " + cell(4) + ", height step " + cell(5),
              first);

    // Choosing the row frames the join: the target on the middle of the bar,
    // the camera along the direction it looked from, so near that the bar
    // spans a third of the view (at the whole track's zoom it was a few pixels).
    const TCoordinates camera = scene().camera.Position;
    const TCoordinates target = scene().target.Position;
    const double before = BarPixels(Frame());
    auto direction = [](const TCoordinates& e, const TCoordinates& t) {
        const double d = std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
        return std::array<double, 3>{(e.X - t.X) / d, (e.Y - t.Y) / d, (e.Z - t.Z) / d};
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 3)).center());
    const TCoordinates& t = scene().target.Position;
    const TCoordinates& e = scene().camera.Position;
    EXPECT_NEAR(t.X, (bar.first.X + bar.second.X) / 2, 1e-3);
    EXPECT_NEAR(t.Y, (bar.first.Y + bar.second.Y) / 2, 1e-3);
    EXPECT_NEAR(t.Z, (bar.first.Z + bar.second.Z) / 2, 1e-3);
    const auto was = direction(camera, target);
    const auto now = direction(e, t);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(now[i], was[i], 1e-4);
    const QImage centred = Frame();
    EXPECT_TRUE(Contains(ColoursAround(centred, {400, 300}), Colour(OpenJoinColor)));
    ExpectOnlyTheBarIn(centred, Colour(OpenJoinColor));
    EXPECT_LT(before, 40.0);
    // The bar spans a third of the view along its own direction on the screen.
    const PixelPoint a = At(bar.first);
    const PixelPoint b = At(bar.second);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double across = std::fabs(b.x - a.x) / length;
    const double up = std::fabs(b.y - a.y) / length;
    const double chord =
        2.0 * std::min(across > 0 ? 400.0 / across : 1e9, up > 0 ? 300.0 / up : 1e9);
    EXPECT_NEAR(length / chord, 1.0 / 3.0, 0.01);
    EXPECT_NEAR(BarPixels(centred), length, 3.0);
    // Close above it, where a metre is some 25 pixels: the bar lies across
    // the lengthened straight's end, not at the next segment's start.
    scene().camera.MoveTo(t.X, t.Y, t.Z + 60.0f);
    ExpectOnlyTheBarIn(Frame(), Colour(OpenJoinColor));

    // The view moved away: a click on the row already chosen centres it again.
    scene().target.MoveTo(target.X, target.Y, target.Z);
    scene().camera.MoveTo(camera.X, camera.Y, camera.Z);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 0)).center());
    EXPECT_NEAR(scene().target.Position.X, (bar.first.X + bar.second.X) / 2, 1e-3);
}

TEST_F(TrackCheckTest, AClosedTrackSaysSoAndMarksNothing) {
    form->trackCheck().TrackCheck1->trigger();
    TrackCheckWindow* window = form->trackCheck().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Summary()->text(), "No track open.");

    // First a track with its join open, then the sample as made: the marks
    // and rows of the first go.
    Open(WriteLengthened());
    EXPECT_EQ(window->Table()->rowCount(), 1);
    Open((kHarbour / "HARBOUR.TRK").string());
    EXPECT_EQ(Status(),
              "Opened HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 75 joins, all "
              "closed \u00b7 Lap lines: no findings");
    EXPECT_EQ(window->Summary()->text(), "75 joins, all closed");
    EXPECT_EQ(window->Table()->rowCount(), 0);
    form->viewMenu().WholeTrack1->trigger();
    EXPECT_TRUE(PixelsOf(Frame(), Colour(OpenJoinColor)).empty());
}

TEST_F(TrackCheckTest, AReloadChecksTheTrackAgain) {
    const std::string path = WriteLengthened();
    Open(path);
    form->trackCheck().TrackCheck1->trigger();
    TrackCheckWindow* window = form->trackCheck().Window();
    ASSERT_EQ(window->Table()->rowCount(), 1);

    // The straight mended on disk, then File > Reload.
    writer::WriteBytes(path, HarbourBytes().bytes);
    form->Reload1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(Status(),
              "Reloaded HARBOUR.TRK at HH:MM:SS: Segment 1 moved, at most 1.00 m, and 8 more "
              "changes (View > Changes) \u00b7 Track check: 75 joins, all closed \u00b7 Lap lines: "
              "no findings");
    EXPECT_EQ(window->Table()->rowCount(), 0);
    form->viewMenu().WholeTrack1->trigger();
    EXPECT_TRUE(PixelsOf(Frame(), Colour(OpenJoinColor)).empty());
}

TEST_F(TrackCheckTest, ShowHidesAndShowsEachKindOfMark) {
    Open(WriteLengthened());
    form->viewMenu().WholeTrack1->trigger();
    ShowPanel& show = *form->Show1Panel;
    ASSERT_TRUE(show.Box(ShowGroup::OpenJoins)->isChecked());
    ASSERT_FALSE(show.Box(ShowGroup::SegmentJoins)->isChecked());
    const QColor open = Colour(OpenJoinColor);
    const QColor tick = Colour(SegmentJoinColor);
    const QImage start = Frame();
    EXPECT_FALSE(PixelsOf(start, open).empty());
    EXPECT_TRUE(PixelsOf(start, tick).empty());

    show.Box(ShowGroup::OpenJoins)->click();
    EXPECT_TRUE(PixelsOf(Frame(), open).empty());

    // A tick at every join: at each straight's end, where the bytes put it.
    show.Box(ShowGroup::SegmentJoins)->click();
    const QImage ticks = Frame();
    const TrkBytes trk = HarbourBytes();
    int straights = 0;
    for (int32_t s = 0; s < trk.Segments(); ++s) {
        if (!trk.IsStraight(s)) continue;
        ++straights;
        const auto [min, max] = s == straight ? bar : trk.EndBar(s);
        const Point middle{(min.X + max.X) / 2, (min.Y + max.Y) / 2, (min.Z + max.Z) / 2};
        EXPECT_TRUE(Contains(ColoursAround(ticks, At(middle)), tick)) << "segment " << s;
    }
    EXPECT_GT(straights, 5);
    EXPECT_GT(PixelsOf(ticks, tick).size(), 75u * 5);

    // The open join's bar lies over its tick.
    show.Box(ShowGroup::OpenJoins)->click();
    ExpectOnlyTheBarIn(Frame(), open);
    show.Box(ShowGroup::SegmentJoins)->click();
    EXPECT_TRUE(PixelsOf(Frame(), tick).empty());
    ExpectOnlyTheBarIn(Frame(), open);
}

}  // namespace
}  // namespace virelap::testing
