// What a reload changed, in the window, on copies of Harbour edited in known
// ways: the status line, the rows of View > Changes and the view framing a
// chosen row, the previous version's grey exactly where a line moved and the
// highlight on the line where it lies now, the Show groups of both, the
// profiles' dashed curves, and File > Forget Previous Version.
#include <QTest>
#include <filesystem>

#include "app/profiles_window.h"
#include "geometry/change_rows.h"
#include "support/sample_edits.h"
#include "tests/app/form_fixture.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kHarbour = fs::path(VIRELAP_GUI_SAMPLES_DIR) / "harbour";
constexpr int kRace = 2;  // lap line 2, from Race.LP
constexpr int kMetre = 19685;
// A metre sideways for a hundred records: a kink where the run begins and one where it ends.
const char* const kAllClosedTwoKinks =
    " \u00b7 Track check: 75 joins, all closed \u00b7 Lap lines: 2 findings (View > Lap Line "
    "Check)";

class ChangesTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        writer::CopyFolder(kHarbour, dir.path());
        dialogs->choices.push_back(Track());
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    std::string Track() const { return (dir / "HARBOUR.TRK").string(); }
    fs::path File(const std::string& name) const { return dir / name; }
    void Reload() {
        form->Reload1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    std::string Status() const { return WithoutClock(form->StatusBar1->Text().toStdString()); }
    ChangesWindow& Dock() {
        form->changes().Changes1->trigger();
        return *form->changes().Window();
    }
    std::string Cell(int row, int column) {
        const QTableWidgetItem* item = Dock().Table()->item(row, column);
        return item == nullptr ? "" : item->text().toStdString();
    }
    void ShowOnly(std::initializer_list<ShowGroup> groups) {
        for (const ShowGroupInfo& info : ShowGroups()) {
            form->Show1Panel->Item(info.Group)
                ->setChecked(std::find(groups.begin(), groups.end(), info.Group) != groups.end());
        }
    }
    // Where nodes first to last show in the view.
    std::vector<PixelPoint> PixelsOfNodes(const std::vector<TLineNode>& nodes, size_t first,
                                          size_t last) {
        std::vector<PixelPoint> pixels;
        for (size_t n = first; n <= last && n < nodes.size(); ++n)
            pixels.push_back(Pixel(nodes[n].X, nodes[n].Y, nodes[n].Z));
        return pixels;
    }
    static double DistanceToPolyline(const QPoint& p, const std::vector<PixelPoint>& line) {
        double nearest = INFINITY;
        for (size_t n = 0; n + 1 < line.size(); ++n) {
            nearest = std::min(nearest,
                               DistanceToSegment(p.x() + 0.5, p.y() + 0.5, line[n], line[n + 1]));
        }
        return nearest;
    }
    // The pixels of the frame within 1.5 pixels of one of the polylines.
    static std::vector<bool> NearMask(const QImage& frame,
                                      const std::vector<std::vector<PixelPoint>>& lines) {
        std::vector<bool> near(static_cast<size_t>(frame.width() * frame.height()), false);
        for (const std::vector<PixelPoint>& line : lines) {
            for (size_t n = 0; n + 1 < line.size(); ++n) {
                const PixelPoint a = line[n], b = line[n + 1];
                const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - 2));
                const int x1 =
                    std::min(frame.width() - 1, static_cast<int>(std::max(a.x, b.x) + 2));
                const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - 2));
                const int y1 =
                    std::min(frame.height() - 1, static_cast<int>(std::max(a.y, b.y) + 2));
                for (int y = y0; y <= y1; ++y) {
                    for (int x = x0; x <= x1; ++x) {
                        if (DistanceToSegment(x + 0.5, y + 0.5, a, b) <= 1.5)
                            near[static_cast<size_t>(y * frame.width() + x)] = true;
                    }
                }
            }
        }
        return near;
    }
    double DistanceToNodes(const QPoint& p, const std::vector<TLineNode>& nodes, size_t first,
                           size_t last) {
        return DistanceToPolyline(p, PixelsOfNodes(nodes, first, last));
    }
    // Every pixel of the colour lies on nodes first to last of the line, and
    // there are more than a few.
    void ExpectOnlyOn(const QImage& frame, const QColor& colour,
                      const std::vector<TLineNode>& nodes, size_t first, size_t last) {
        const std::vector<QPoint> pixels = PixelsOf(frame, colour);
        EXPECT_GT(pixels.size(), 20u);
        for (const QPoint& p : pixels) {
            EXPECT_LE(DistanceToNodes(p, nodes, first, last), 1.5) << p.x() << ", " << p.y();
        }
    }
    // The first row the build placed for the segment.
    size_t FirstRowOf(int16_t segment) {
        const auto& rows = state().Points.TraceRows;
        return static_cast<size_t>(
            std::find_if(rows.begin(), rows.end(),
                         [segment](const TraceRowSource& row) { return row.Segment == segment; }) -
            rows.begin());
    }
};

TEST_F(ChangesTest, ShiftedRaceRecordsAreSaidListedFramedAndDrawnOverTheirPreviousPlace) {
    const std::vector<TLineNode> before = scene().LapLine(kRace)->Nodes();
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    EXPECT_EQ(
        Status(),
        "Reloaded HARBOUR.TRK at HH:MM:SS: Race.LP records 500\u2013599 moved, at most 1.00 m" +
            std::string(kAllClosedTwoKinks));

    ChangesWindow& dock = Dock();
    EXPECT_TRUE(dock.isVisible());
    EXPECT_EQ(dock.Summary()->text().toStdString(), "1 change in the last reload.");
    ASSERT_EQ(dock.Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "Race.LP records 500\u2013599");
    EXPECT_EQ(Cell(0, 1), "moved, at most 1.00 m");
    EXPECT_EQ(Cell(0, 2).substr(0, 7), "record ");

    // Choosing the row frames the run: straight above its middle, all of it in view.
    dock.Table()->setCurrentCell(0, 0);
    const std::vector<TLineNode>& after = scene().LapLine(kRace)->Nodes();
    const TCoordinates target = scene().target.Position;
    EXPECT_NEAR(target.X,
                (std::min(after[500].X, after[599].X) + std::max(after[500].X, after[599].X)) / 2,
                5.0);
    for (size_t n : {500u, 599u}) {
        const PixelPoint p = Pixel(after[n].X, after[n].Y, after[n].Z);
        EXPECT_TRUE(p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 600) << n;
    }

    // Everything shown: the previous Race lies under Pit, whose records there
    // are at Race's old DLat, and under Race itself elsewhere: no grey shows.
    const QImage all = Frame();
    EXPECT_TRUE(PixelsOf(all, Colour(PreviousColor)).empty());
    ExpectOnlyOn(all, Colour(ChangeColor), after, 499, 600);

    // Race alone: its previous place in grey exactly where it moved, the
    // moved run in the highlight where it lies now.
    ShowOnly({ShowGroup::Race, ShowGroup::PreviousVersion, ShowGroup::Changes});
    const QImage race = Frame();
    ExpectOnlyOn(race, Colour(PreviousColor), before, 499, 600);
    ExpectOnlyOn(race, Colour(ChangeColor), after, 499, 600);

    form->Show1Panel->Item(ShowGroup::PreviousVersion)->setChecked(false);
    form->Show1Panel->Item(ShowGroup::Changes)->setChecked(false);
    const QImage plain = Frame();
    EXPECT_TRUE(PixelsOf(plain, Colour(PreviousColor)).empty());
    EXPECT_TRUE(PixelsOf(plain, Colour(ChangeColor)).empty());
    // The run is the line's own colour again.
    EXPECT_TRUE(Contains(ColoursAround(plain, Pixel(after[550].X, after[550].Y, after[550].Z)),
                         Colour(LapPalette[kRace])));
}

TEST_F(ChangesTest, ALongerStraightListsItsLengthAndTheSegmentsMovedAfterIt) {
    writer::LengthenStraight(File("HARBOUR.TRK"), 1, kMetre);
    Reload();
    const std::vector<ChangeRow> rows = ChangeRows(*state().previous.changes);
    EXPECT_EQ(Status(),
              "Reloaded HARBOUR.TRK at HH:MM:SS: Segments 1\u201374 moved, at most 1.00 m, and " +
                  std::to_string(rows.size() - 1) + " more changes (View > Changes)" +
                  " \u00b7 Track check: 1 of 75 joins open (View > Track Check) \u00b7 Lap lines: "
                  "no findings");
    ChangesWindow& dock = Dock();
    ASSERT_EQ(dock.Table()->rowCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(Cell(0, 0), "Segments 1\u201374");
    const auto length = std::find_if(rows.begin(), rows.end(), [](const ChangeRow& row) {
        return row.Where == "Segment 1, straight";
    });
    ASSERT_NE(length, rows.end());
    const int row = static_cast<int>(length - rows.begin());
    EXPECT_EQ(Cell(row, 1), "Length 85.2462 m \u2192 86.2462 m");
    EXPECT_EQ(Cell(row, 2), "");
    // The segment's row frames the segment: its traces' nodes in view.
    dock.Table()->setCurrentCell(row, 0);
    const TLineNode& end = scene().TraceLine(3)->Nodes()[static_cast<size_t>(
        std::find_if(state().Points.TraceRows.begin(), state().Points.TraceRows.end(),
                     [](const TraceRowSource& source) { return source.Segment == 2; }) -
        state().Points.TraceRows.begin() - 1)];
    const PixelPoint p = Pixel(end.X, end.Y, end.Z);
    EXPECT_TRUE(p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 600);

    // The whole track, its own traces alone: the previous ones show in grey
    // only where the segments after straight 0 lay, and so does the highlight
    // where they lie now.
    form->viewMenu().WholeTrack1->trigger();
    ShowOnly({ShowGroup::Traces, ShowGroup::PreviousVersion, ShowGroup::Changes});
    const QImage frame = Frame();
    for (const auto& [colour, lines] :
         {std::pair{Colour(PreviousColor), &scene().previous.Lines},
          std::pair{Colour(ChangeColor), &scene().trackGroup.Lines}}) {
        std::vector<std::vector<PixelPoint>> moved;
        for (int j = 1; j < 10; ++j) {
            const auto& nodes = (*lines)[SlotOf({TrackLineKind::Trace, j})]->Nodes();
            moved.push_back(PixelsOfNodes(nodes, FirstRowOf(1), nodes.size() - 1));
        }
        const std::vector<bool> near = NearMask(frame, moved);
        const std::vector<QPoint> pixels = PixelsOf(frame, colour);
        EXPECT_GT(pixels.size(), 20u);
        for (const QPoint& pixel : pixels) {
            EXPECT_TRUE(near[static_cast<size_t>(pixel.y() * frame.width() + pixel.x())])
                << pixel.x() << ", " << pixel.y();
        }
    }
}

TEST_F(ChangesTest, ARecordAddedToEveryLapFileIsSaidForEachFile) {
    for (std::string_view name : LapFileNames) writer::AppendLapRecord(File(std::string(name)));
    Reload();
    EXPECT_EQ(Status().substr(0, Status().find(", and ")),
              "Reloaded HARBOUR.TRK at HH:MM:SS: MinRace.LP record 2000 added");
    ChangesWindow& dock = Dock();
    ASSERT_GE(dock.Table()->rowCount(), kLapFileCount);
    for (int k = 0; k < kLapFileCount; ++k) {
        EXPECT_EQ(Cell(k, 0), std::string(LapFileNames[static_cast<size_t>(k)]) + " record 2000");
        EXPECT_EQ(Cell(k, 1), "added");
    }
    // The segments did not move: no grey and no highlight on any trace.
    form->viewMenu().WholeTrack1->trigger();
    ShowOnly({ShowGroup::Traces, ShowGroup::BoundaryTraces, ShowGroup::PreviousVersion,
              ShowGroup::Changes});
    const QImage frame = Frame();
    EXPECT_FALSE(PixelsOf(frame, Colour(TraceColor)).empty());
    EXPECT_TRUE(PixelsOf(frame, Colour(PreviousColor)).empty());
    EXPECT_TRUE(PixelsOf(frame, Colour(ChangeColor)).empty());
}

TEST_F(ChangesTest, ForgetPreviousVersionClearsTheGreyTheHighlightAndTheRows) {
    QAction* forget = form->changes().ForgetPreviousVersion1;
    EXPECT_FALSE(forget->isEnabled());
    EXPECT_EQ(Dock().Summary()->text().toStdString(),
              "No previous version: the changes show after a reload.");
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    EXPECT_TRUE(forget->isEnabled());
    ASSERT_EQ(Dock().Table()->rowCount(), 1);
    Dock().Table()->setCurrentCell(0, 0);
    ShowOnly({ShowGroup::Race, ShowGroup::PreviousVersion, ShowGroup::Changes});
    ASSERT_FALSE(PixelsOf(Frame(), Colour(PreviousColor)).empty());

    forget->trigger();
    EXPECT_FALSE(forget->isEnabled());
    EXPECT_EQ(Dock().Table()->rowCount(), 0);
    const QImage frame = Frame();
    EXPECT_TRUE(PixelsOf(frame, Colour(PreviousColor)).empty());
    EXPECT_TRUE(PixelsOf(frame, Colour(ChangeColor)).empty());

    // The next reload has a previous version again; another open has none.
    Reload();
    EXPECT_TRUE(forget->isEnabled());
    EXPECT_EQ(Dock().Summary()->text().toStdString(), "Nothing changed in the last reload.");
    dialogs->choices.push_back(Track());
    form->Open1->trigger();
    EXPECT_FALSE(forget->isEnabled());
}

TEST_F(ChangesTest, ProfilesDrawThePreviousCurvesWhereTheRecordsMoved) {
    writer::ShiftLapRecords(File("Race.LP"), 500, 599, 1.0f);
    Reload();
    form->ProfilesClick();
    const ProfilesWindow& profiles = *form->profilesWindow();
    for (int line = 1; line < kFollowLineCount; ++line) {
        SCOPED_TRACE(line);
        const QLineSeries* lateral = profiles.PreviousLateral(line);
        const QLineSeries* height = profiles.PreviousHeight(line);
        if (line != kRace + 1) {
            EXPECT_EQ(lateral->count(), 0);
            EXPECT_EQ(height->count(), 0);
            continue;
        }
        // Records 499 to 600: the run and one either side, dashed.
        ASSERT_EQ(lateral->count(), 102);
        EXPECT_EQ(height->count(), 102);
        EXPECT_EQ(lateral->pen().style(), Qt::DashLine);
        EXPECT_EQ(lateral->pen().color(), Colour(LapPalette[kRace]));
        EXPECT_NEAR(lateral->at(51).x(), profiles.table().Distance[550], 1e-9);
        EXPECT_FLOAT_EQ(static_cast<float>(lateral->at(51).y()),
                        profiles.table().Lines[kRace + 1].DLat[550] - 1.0f);
    }
    form->changes().ForgetPreviousVersion1->trigger();
    EXPECT_EQ(profiles.PreviousLateral(kRace + 1)->count(), 0);
}

}  // namespace
}  // namespace virelap::testing
