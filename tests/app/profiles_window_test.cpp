// View > Profiles in the real window: the curves where the dump's numbers put
// them, the cursor through a reload, the click that moves the view's target,
// zoom and pan of the shared axis, and the exports.
#include "app/profiles_window.h"

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/side_dock.h"
#include "session/profile_csv.h"
#include "tests/app/form_fixture.h"
#include "tests/app/scripted_exports.h"
#include "tests/support/gapped_tracks.h"
#include "tools/tool_runner.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

constexpr int32_t kMetre = 19685;
constexpr double kPi = 3.14159265358979323846;

// The dump's --profile rows, cell by cell.
std::vector<std::vector<double>> ReadCsv(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string row;
    std::getline(in, row);  // the header
    while (std::getline(in, row)) {
        std::vector<double> cells;
        std::istringstream cellsIn(row);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) {
            double value = 0.0;
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            cells.push_back(value);
        }
        rows.push_back(cells);
    }
    return rows;
}

class ProfilesWindowTest : public FormFixture {
  protected:
    // Four straights of 25.4 m, the traces 15 m either side of the centre,
    // the max side 3 m higher than the min side, the segments at 0, 1, 2 and
    // 1 m; a surface reaching 18 m to the max side makes a boundary trace
    // there. The lap lines 3 m apart, each waving by half a metre; records
    // many over the four segments.
    std::string WriteProfileTrack(const std::string& folder, int32_t records) {
        const std::filesystem::path path = dir / folder;
        std::filesystem::create_directories(path);
        writer::TrkFile trk = writer::TrackBuilder({-15 * kMetre, 15 * kMetre})
                                  .Straight(500000)
                                  .Surface(-10 * kMetre, 18 * kMetre)
                                  .Straight(500000)
                                  .Straight(500000)
                                  .Straight(500000)
                                  .Build();
        const int32_t levels[] = {0, 1, 2, 1};
        for (size_t s = 0; s < 4; ++s) {
            trk.Traces[2 * s].C0 = levels[s] * kMetre;
            trk.Traces[2 * s + 1].C0 = (levels[s] + 3) * kMetre;
        }
        writer::LapSet laps;
        for (size_t i = 0; i < laps.size(); ++i) {
            for (int32_t k = 0; k < records; ++k) {
                laps[i].DLat.push_back(static_cast<float>(
                    (static_cast<double>(i) - 2.5) * 3.0 +
                    0.5 * std::sin(2 * kPi * k / records + static_cast<double>(i))));
            }
        }
        writer::WriteLapFiles(path, laps);
        writer::WriteBytes(path / "TRACK.TRK", writer::Serialize(trk));
        return (path / "TRACK.TRK").string();
    }

    void Open(const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    }

    ProfilesWindow& ShowProfiles() {
        form->Profiles1->trigger();
        ProfilesWindow* window = form->profilesWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // The plots at the size the tests read their pixels at.
        form->profilesDock()->resize(1000, 720);
        QApplication::processEvents();
        auto scripted = std::make_unique<ScriptedExports>();
        exports = scripted.get();
        window->SetExportDialogs(std::move(scripted));
        return *window;
    }

    std::vector<std::vector<double>> DumpProfile(const std::string& track) {
        const std::string csv = (dir / "dump.csv").string();
        const ToolRun run = RunTool(VIRELAP_DUMP_BINARY, {"--profile", csv, track}, dir.path());
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return ReadCsv(ReadWholeFile(csv));
    }

  public:
    static QImage Grab(ProfilePlot& plot) {
        QApplication::processEvents();
        return plot.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Whether the colour shows within two pixels of the point.
    static bool ShowsAt(const QImage& image, QPointF at, const QColor& colour) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                               static_cast<int>(std::lround(at.y())) + dy);
                if (image.valid(p) && Near(image.pixelColor(p), colour, 2)) return true;
            }
        }
        return false;
    }

  protected:
    static void Send(QWidget* viewport, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    ScriptedExports* exports = nullptr;
};

// Each line of each plot at a few records, and one metre away from it nothing
// of its colour: against the numbers virelap-dump writes for the track.
void ExpectCurves(ProfilesWindow& window, const std::vector<std::vector<double>>& rows,
                  std::initializer_list<size_t> records) {
    const QImage lateral = ProfilesWindowTest::Grab(*window.LateralPlot);
    const QImage height = ProfilesWindowTest::Grab(*window.HeightPlot);
    for (size_t k : records) {
        SCOPED_TRACE("record " + std::to_string(k));
        const std::vector<double>& row = rows.at(k);
        for (int line = 0; line < kFollowLineCount; ++line) {
            SCOPED_TRACE(std::string(kLapLinesList[static_cast<size_t>(line)].Caption));
            const QColor colour =
                line == 0 ? Colour(CenterColor) : Colour(LapPalette[static_cast<size_t>(line) - 1]);
            const double distance = row[1];
            const double dlat = row[2 + 2 * static_cast<size_t>(line)];
            const double z = row[3 + 2 * static_cast<size_t>(line)];
            if (line > 0) {
                const QPointF at = window.LateralPlot->PixelOf({distance, dlat});
                EXPECT_TRUE(ProfilesWindowTest::ShowsAt(lateral, at, colour))
                    << "lateral at " << at.x() << ", " << at.y();
                EXPECT_FALSE(ProfilesWindowTest::ShowsAt(
                    lateral, window.LateralPlot->PixelOf({distance, dlat + 1.0}), colour));
            }
            const QPointF at = window.HeightPlot->PixelOf({distance, z});
            EXPECT_TRUE(ProfilesWindowTest::ShowsAt(height, at, colour))
                << "height at " << at.x() << ", " << at.y();
            EXPECT_FALSE(ProfilesWindowTest::ShowsAt(
                height, window.HeightPlot->PixelOf({distance, z + 0.12}), colour));
        }
    }
}

TEST_F(ProfilesWindowTest, CurvesPassThroughTheDumpsNumbers) {
    const std::string track = WriteProfileTrack("a", 100);
    Open(track);
    ProfilesWindow& window = ShowProfiles();
    const auto rows = DumpProfile(track);
    ASSERT_EQ(rows.size(), 100u);
    ASSERT_EQ(window.table().Records(), 100);
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0.0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), rows.back()[1]);
    ExpectCurves(window, rows, {3, 37, 62, 96});

    // The traces in pink across the whole plot, the boundary trace too.
    const QImage lateral = Grab(*window.LateralPlot);
    const QColor pink = Colour(TraceColor);
    for (double dlat : {-15.0, 15.0}) {
        for (double d : {10.0, 50.0, 90.0}) {
            EXPECT_TRUE(ShowsAt(lateral, window.LateralPlot->PixelOf({d, dlat}), pink)) << dlat;
        }
    }
    ASSERT_EQ(window.table().Traces.size(), 3u);
    EXPECT_TRUE(window.table().Traces[2].Boundary);
    const double boundary = window.table().Traces[2].DLat;
    bool dashSeen = false;
    for (double d = 5.0; d < 95.0; d += 1.0) {
        dashSeen = dashSeen || ShowsAt(lateral, window.LateralPlot->PixelOf({d, boundary}), pink);
    }
    EXPECT_TRUE(dashSeen);

    // Zoomed in about a point: both plots take the same narrower axis, and the
    // curves are redrawn where the numbers put them.
    window.ZoomAbout(40.0, -5 * 120);
    EXPECT_LT(window.RangeTo() - window.RangeFrom(), 0.4 * rows.back()[1]);
    ExpectCurves(window, rows, {40, 45});
}

TEST_F(ProfilesWindowTest, TheCursorFollowsAReloadThatChangesTheRecords) {
    Open(WriteProfileTrack("a", 100));
    ProfilesWindow& window = ShowProfiles();
    EXPECT_FALSE(window.FollowCursor().has_value());
    form->RadioGroup1Items->button(3)->click();
    form->Button3->click();  // Follow
    for (int i = 0; i < 70; ++i) form->GLScene1Progress();
    ASSERT_EQ(state().FollowIndex, 70);
    ASSERT_TRUE(window.FollowCursor().has_value());
    EXPECT_DOUBLE_EQ(*window.FollowCursor(), window.table().Distance[70]);
    window.SetPinnedDistance(window.table().Distance[90]);
    window.ZoomAbout(80.0, -3 * 120);

    // Fewer records while the ride goes on, with the cursor and the pin far
    // beyond the new track's end.
    Open(WriteProfileTrack("b", 40));
    EXPECT_EQ(window.table().Records(), 40);
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0.0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), window.table().Distance.back());
    for (int i = 0; i < 45; ++i) form->GLScene1Progress();
    ASSERT_TRUE(window.FollowCursor().has_value());
    EXPECT_DOUBLE_EQ(*window.FollowCursor(),
                     window.table().Distance[static_cast<size_t>(state().FollowIndex)]);
    ExpectCurves(window, DumpProfile((dir / "b" / "TRACK.TRK").string()), {5, 33});

    // And back to more records, the window closed in between.
    window.close();
    Open(WriteProfileTrack("a", 100));
    form->Profiles1->trigger();
    EXPECT_EQ(window.table().Records(), 100);
    form->Button3->click();  // stops
    EXPECT_FALSE(window.FollowCursor().has_value());
    window.SetPinnedDistance(std::nullopt);
    EXPECT_FALSE(window.PinnedCursor().has_value());
}

TEST_F(ProfilesWindowTest, AClickMovesTheTargetToTheCentrePointAndTheCameraKeepsItsOffset) {
    Open(WriteProfileTrack("a", 100));
    ProfilesWindow& window = ShowProfiles();
    Scene& s = scene();
    s.camera.MoveTo(s.camera.Position.X + 30, s.camera.Position.Y - 20, s.camera.Position.Z);
    const TCoordinates target = s.target.Position;
    const TCoordinates camera = s.camera.Position;
    const uint64_t revision = s.target.PositionRevision();

    // A little past record 37, in the height plot.
    const ProfileTable& table = window.table();
    const QPointF at =
        window.HeightPlot->PixelOf({table.Distance[37] + 0.3 * table.StepMetres, 1.0});
    QWidget* viewport = window.HeightPlot->viewport();
    Send(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);

    const TLinePoint& centre = state().Points.CenterPoints()[37];
    EXPECT_GT(s.target.PositionRevision(), revision);
    EXPECT_EQ(s.target.Position.X, centre.X);
    EXPECT_EQ(s.target.Position.Y, centre.Y);
    EXPECT_EQ(s.target.Position.Z, centre.Z);
    EXPECT_NEAR(s.camera.Position.X - s.target.Position.X, camera.X - target.X, 1e-3);
    EXPECT_NEAR(s.camera.Position.Y - s.target.Position.Y, camera.Y - target.Y, 1e-3);
    EXPECT_NEAR(s.camera.Position.Z - s.target.Position.Z, camera.Z - target.Z, 1e-3);
    // The view shows the target where it now is: in the middle.
    const PixelPoint middle = Pixel(centre.X, centre.Y, centre.Z);
    EXPECT_NEAR(middle.x, 400.0, 1e-3);
    EXPECT_NEAR(middle.y, 300.0, 1e-3);
}

TEST_F(ProfilesWindowTest, TheWheelZoomsAboutTheMouseAndADragPansWithoutMovingTheTarget) {
    Open(WriteProfileTrack("a", 100));
    ProfilesWindow& window = ShowProfiles();
    QWidget* viewport = window.LateralPlot->viewport();
    const QPointF at = window.LateralPlot->PixelOf({30.0, 0.0});
    const double under = window.LateralPlot->DistanceAt(at.toPoint());
    const double fullWidth = window.RangeTo() - window.RangeFrom();

    QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const double width = window.RangeTo() - window.RangeFrom();
    EXPECT_NEAR(width, fullWidth / (1.25 * 1.25), 1e-9);
    // The distance under the mouse stays where it was on the axis, and so
    // under the mouse, give or take the labels' room as they change.
    EXPECT_NEAR((under - window.RangeFrom()) / width, (under - 0.0) / fullWidth, 1e-12);
    EXPECT_NEAR(window.LateralPlot->DistanceAt(at.toPoint()), under,
                2 * width / window.LateralPlot->PlotWidth());
    // The height plot shares the axis.
    EXPECT_NEAR(window.HeightPlot->DistanceAt(window.HeightPlot->PixelOf({40.0, 1.0}).toPoint()),
                40.0, width / 200);

    const TCoordinates target = scene().target.Position;
    const double from = window.RangeFrom();
    Send(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(viewport, QEvent::MouseMove, at + QPointF(-50, 0), Qt::LeftButton);
    Send(viewport, QEvent::MouseMove, at + QPointF(-100, 0), Qt::LeftButton);
    Send(viewport, QEvent::MouseButtonRelease, at + QPointF(-100, 0), Qt::NoButton);
    EXPECT_NEAR(window.RangeFrom() - from, 100 * width / window.LateralPlot->PlotWidth(), 1e-9);
    EXPECT_NEAR(window.RangeTo() - window.RangeFrom(), width, 1e-9);
    EXPECT_EQ(scene().target.Position.X, target.X);
    EXPECT_EQ(scene().target.Position.Y, target.Y);

    // Never beyond the lap: zoomed out all the way it shows the whole lap.
    window.ZoomAbout(10.0, 20 * 120);
    EXPECT_DOUBLE_EQ(window.RangeFrom(), 0.0);
    EXPECT_DOUBLE_EQ(window.RangeTo(), window.table().Distance.back());
}

// An axis lays out a label for every tick its range and interval give, at
// once, at each change of either: a range of thousands of metres taken with
// the interval of an empty window's metre made tens of thousands of them, at
// the first open after a start that showed the Profiles. At no step, from
// the empty window to the track and through deep zooms, does an axis have
// more than a few dozen.
TEST_F(ProfilesWindowTest, EveryStepOfAnAxisHasAFewTicks) {
    ProfilesWindow& window = ShowProfiles();  // empty, as the settings restore it at a start
    double most = 0.0;
    for (ProfilePlot* plot : {window.LateralPlot, window.HeightPlot}) {
        for (QAbstractAxis* shared : plot->chart()->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(shared);
            ASSERT_NE(axis, nullptr);
            const auto count = [axis, &most] {
                if (axis->tickType() != QValueAxis::TicksDynamic) return;
                most = std::max(most, (axis->max() - axis->min()) / axis->tickInterval());
            };
            QObject::connect(axis, &QValueAxis::rangeChanged, &window, count);
            QObject::connect(axis, &QValueAxis::tickIntervalChanged, &window, count);
            QObject::connect(axis, &QValueAxis::tickTypeChanged, &window, count);
        }
    }
    Open(WriteProfileTrack("long", 500));
    const double full = window.RangeTo();
    EXPECT_GT(full, 100.0);
    window.ZoomAbout(0.5 * full, -40 * 120);
    EXPECT_LT(window.RangeTo() - window.RangeFrom(), 1.0);
    window.ZoomAbout(0.5 * full, 40 * 120);
    EXPECT_DOUBLE_EQ(window.RangeTo(), full);
    EXPECT_GT(most, 0.0);
    EXPECT_LE(most, 12.0);
}

// Each legend names every line it draws, at the size of the dock's first
// opening and at the window's size: where the room is short, the lateral plot
// gives up height before the height plot's legend of seven loses a line.
TEST_F(ProfilesWindowTest, EveryLegendShowsAllItsLines) {
    Open(WriteProfileTrack("legends", 200));
    ProfilesWindow& window = ShowProfiles();
    for (const int dockHeight : {720, 560}) {
        SCOPED_TRACE("dock " + std::to_string(dockHeight) + " high");
        form->profilesDock()->resize(1000, dockHeight);
        QApplication::processEvents();
        for (ProfilePlot* plot : {window.LateralPlot, window.HeightPlot}) {
            const bool lateral = plot == window.LateralPlot;
            SCOPED_TRACE(lateral ? "lateral" : "height");
            const QImage image = Grab(*plot);
            const QRect legend = plot->chart()->legend()->geometry().toAlignedRect();
            for (int line = lateral ? 1 : 0; line < kFollowLineCount; ++line) {
                const QColor colour = line == 0 ? Colour(CenterColor)
                                                : Colour(LapPalette[static_cast<size_t>(line) - 1]);
                bool shown = false;
                for (int y = legend.top(); y <= legend.bottom() && !shown; ++y) {
                    for (int x = legend.left(); x <= legend.right() && !shown; ++x) {
                        shown = image.valid(x, y) && Near(image.pixelColor(x, y), colour, 2);
                    }
                }
                EXPECT_TRUE(shown) << kLapLinesList[static_cast<size_t>(line)].Caption;
            }
        }
    }
}

// The texts a plot shows, each with where it lies in the plot's pixels:
// titles, tick labels and the legend's names as the chart laid them out.
std::vector<std::pair<QString, QRect>> ShownTexts(const ProfilePlot& plot) {
    std::vector<std::pair<QString, QRect>> texts;
    for (const QGraphicsItem* item : plot.scene()->items()) {
        if (!item->isVisible()) continue;
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            text = simple->text();
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        texts.emplace_back(text, plot.mapFromScene(item->sceneBoundingRect()).boundingRect());
    }
    return texts;
}

// Docked at the bottom or beside the view, as low or as narrow as the dock
// goes: every title, axis title and legend name whole and within the plot,
// no tick label cut short.
TEST_F(ProfilesWindowTest, DockedItsTitlesAxesAndLegendsReadWhole) {
    Open(WriteProfileTrack("docked", 200));
    form->Profiles1->trigger();
    SideDock* dock = form->profilesDock();
    ProfilesWindow* window = form->profilesWindow();
    ASSERT_NE(window, nullptr);
    for (const Qt::DockWidgetArea area : {Qt::BottomDockWidgetArea, Qt::RightDockWidgetArea}) {
        const bool bottom = area == Qt::BottomDockWidgetArea;
        SCOPED_TRACE(bottom ? "bottom" : "right");
        dock->setFloating(false);
        form->addDockWidget(area, dock);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && !dock->isFloating(); }));
        form->resizeDocks({dock}, {1}, bottom ? Qt::Vertical : Qt::Horizontal);
        QApplication::processEvents();
        QApplication::processEvents();
        for (ProfilePlot* plot : {window->LateralPlot, window->HeightPlot}) {
            const bool lateral = plot == window->LateralPlot;
            SCOPED_TRACE(lateral ? "lateral" : "height");
            std::vector<QString> wanted = {lateral ? "Lateral position" : "Height",
                                           lateral ? "DLat (m)" : "Height (m)",
                                           "Distance along the lap (m)"};
            for (int line = lateral ? 1 : 0; line < kFollowLineCount; ++line) {
                wanted.push_back(
                    QString::fromUtf8(kLapLinesList[static_cast<size_t>(line)].Caption.data()));
            }
            const std::vector<std::pair<QString, QRect>> texts = ShownTexts(*plot);
            for (const QString& text : wanted) {
                const auto found = std::find_if(texts.begin(), texts.end(),
                                                [&](const auto& t) { return t.first == text; });
                ASSERT_NE(found, texts.end())
                    << text.toStdString() << " in " << plot->width() << " x " << plot->height();
                EXPECT_TRUE(plot->rect().contains(found->second)) << text.toStdString();
            }
            for (const auto& [text, where] : texts) {
                EXPECT_FALSE(text.endsWith("...") || text.endsWith(QChar(0x2026)))
                    << text.toStdString();
            }
        }
    }
}

// The plots draw the records the build placed and nothing where it placed
// none: no curve runs across a gap, nor from the start to a late first segment.
TEST_F(ProfilesWindowTest, GapsInThePlacedRecordsStayGaps) {
    int folder = 0;
    for (const GappedTrack& track : GappedTracks()) {
        SCOPED_TRACE(track.name);
        const std::filesystem::path path = dir / ("gapped" + std::to_string(folder++));
        std::filesystem::create_directories(path);
        writer::WriteBytes(path / "TRACK.TRK", writer::Serialize(track.trk));
        writer::WriteLapFiles(path, GappedLaps());
        Open((path / "TRACK.TRK").string());
        ProfilesWindow& window = ShowProfiles();
        const ProfileTable& table = window.table();
        ASSERT_EQ(table.Record, track.placed);

        const auto rows = DumpProfile((path / "TRACK.TRK").string());
        ASSERT_EQ(rows.size(), track.placed.size());
        // The curves through every stretch, at its ends and in its middle.
        ExpectCurves(window, rows, {0, 9, 19, rows.size() - 1});
        if (track.placed.front() == 0) ExpectCurves(window, rows, {20, 21});

        // Between the placed records on either side of each missing one, where
        // a curve joining them would pass, nothing of any line's colour.
        const QImage lateral = Grab(*window.LateralPlot);
        const QImage height = Grab(*window.HeightPlot);
        for (int32_t k = 0; k < kGappedRecords; ++k) {
            if (std::ranges::find(track.placed, k) != track.placed.end()) continue;
            SCOPED_TRACE("record " + std::to_string(k));
            const double distance = table.DistanceOf(k);
            for (int line = 0; line < kFollowLineCount; ++line) {
                const QColor colour = line == 0 ? Colour(CenterColor)
                                                : Colour(LapPalette[static_cast<size_t>(line) - 1]);
                const ProfileLine& values = table.Lines[static_cast<size_t>(line)];
                // The line's values at the stretch ends beside the gap, or its first.
                const auto after = std::ranges::upper_bound(table.Record, k) - table.Record.begin();
                const auto before = after > 0 ? after - 1 : after;
                for (const size_t row : {static_cast<size_t>(before), static_cast<size_t>(after)}) {
                    if (line > 0) {
                        EXPECT_FALSE(ShowsAt(
                            lateral, window.LateralPlot->PixelOf({distance, values.DLat[row]}),
                            colour))
                            << kLapLinesList[static_cast<size_t>(line)].Caption;
                    }
                    EXPECT_FALSE(ShowsAt(
                        height, window.HeightPlot->PixelOf({distance, values.Height[row]}), colour))
                        << kLapLinesList[static_cast<size_t>(line)].Caption;
                }
            }
        }
        window.close();
    }
}

TEST_F(ProfilesWindowTest, ExportsWriteThePlotsAndTheDumpsCsv) {
    const std::string track = WriteProfileTrack("a", 100);
    Open(track);
    ProfilesWindow& window = ShowProfiles();
    const std::string png = (dir / "profiles.png").string();
    const std::string csv = (dir / "profiles.csv").string();
    exports->choices = {png, csv, std::nullopt, (dir / "no" / "x.csv").string()};
    window.ExportPngButton->click();
    window.ExportCsvButton->click();
    window.ExportCsvButton->click();  // cancelled
    window.ExportCsvButton->click();  // into a folder that does not exist

    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), window.Plots->size());
    const std::string dumped = (dir / "dump.csv").string();
    ASSERT_EQ(RunTool(VIRELAP_DUMP_BINARY, {"--profile", dumped, track}, dir.path()).exitStatus, 0);
    EXPECT_EQ(ReadWholeFile(csv), ReadWholeFile(dumped));
    EXPECT_EQ(exports->errors,
              std::vector<std::string>{"Could not write " + (dir / "no" / "x.csv").string() +
                                       ": No such file or directory"});
}

}  // namespace
}  // namespace virelap::testing
