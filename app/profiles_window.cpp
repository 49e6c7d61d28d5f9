/*
 * Builds two charts over one distance axis and keeps them filled from the session. The constructor
 * makes the lasting series; TrackChanged marks them stale, and Refill, run at once in a visible
 * window or else at the next showEvent, fetches the table and redraws curves, axes and cursors.
 * Show replaces just the findings and cursors that changed. Wheel turns and drags on either plot
 * change the range in the session, and ShowRange then reads it back for both charts. Vertical
 * ranges must be set before the cursors, which are drawn from one axis limit to the other.
 */
#include "app/profiles_window.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QPen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/window_output.h"
#include "session/profile_csv.h"

namespace virelap {

namespace {

QColor Colour(const Rgba& c) {
    return QColor::fromRgbF(c.R, c.G, c.B, c.A);
}

const QColor kCursorColour(255, 255, 255);
const QColor kExtentColour(255, 255, 255, 40);

// The axis over [low, high] with its ticks where the session puts them. An
// axis lays out a label for every tick at each change of its range or its
// interval, so the coarser of the old and the new interval is in place
// whenever the range changes: a lap of kilometres with the interval of an
// empty plot's metre would lay out tens of thousands.
void SetAxisRange(QValueAxis* axis, double low, double high) {
    // Without ticks for this range, the interval and the label format stay as they were.
    const std::optional<AxisTicks> ticks = TicksOf(low, high);
    if (!ticks) {
        axis->setRange(low, high);
        return;
    }
    // For example, going from [0, 1] with interval 0.5 to [0, 4000] with interval 1000 sets the
    // interval first; the range first would ask for some 8000 labels. Going back, the range
    // shrinks first and the interval follows.
    if (ticks->Interval >= axis->tickInterval()) {
        axis->setTickInterval(ticks->Interval);
        axis->setRange(low, high);
    } else {
        axis->setRange(low, high);
        axis->setTickInterval(ticks->Interval);
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from zero, not from low, so they fall on multiples of the interval: [130,
    // 470] with interval 100 has them at 200, 300 and 400.
    axis->setTickAnchor(0.0);
    // With Decimals at 2 the format becomes "%.2f".
    axis->setLabelFormat(QString("%.%1f").arg(ticks->Decimals));
}

// Wide enough for the longest name, "CenterLine", with its marker.
constexpr qreal kLegendWidth = 110.0;

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    // The legend has markers only for series already in the chart, so this must come after
    // addSeries; before it, the loop would find nothing to hide.
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// One stretch of consecutive records of a line.
QList<QPointF> Curve(const std::vector<double>& x, const std::vector<float>& y,
                     const ProfileRun& run) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(run.End - run.Begin));
    // End is exclusive: a run with Begin 3 and End 6 gives records 3, 4 and 5. Both x and y must
    // reach that far.
    for (size_t k = run.Begin; k < run.End; ++k) points.append(QPointF(x[k], y[k]));
    return points;
}

}  // namespace

ProfilesWindow::ProfilesWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      exportDialogs_(std::make_unique<DesktopExportDialogs>()) {
    setObjectName("ProfilesWindow");
    setWindowTitle("Profiles");
    resize(1000, 720);

    lateral_ = MakeChart("Lateral position", "DLat (m)");
    // An area series does not own its two boundary lines, so the chart is made their parent. They
    // are not added to the chart themselves; they only hold the points that FillLateral replaces.
    extent_ = new QAreaSeries(new QLineSeries(lateral_.chart), new QLineSeries(lateral_.chart));
    lateral_.chart->addSeries(extent_);
    extent_->attachAxis(lateral_.x);
    extent_->attachAxis(lateral_.y);
    extent_->setPen(Qt::NoPen);
    extent_->setBrush(kExtentColour);
    HideFromLegend(lateral_.chart, extent_);
    for (int k = 0; k < kLapLineCount; ++k) {
        lateralLines_[static_cast<size_t>(k)] =
            AddSeries(lateral_, Drawing::OpenGL, Colour(LapPalette[static_cast<size_t>(k)]),
                      Qt::SolidLine, QString::fromUtf8(LapLineOfFile(k).Caption.data()));
    }

    height_ = MakeChart("Height", "Height (m)");
    // Saved once the theme is applied and before SetCompact can change anything, so that leaving
    // the compact look restores these values. They are taken from the lateral chart but serve
    // both.
    theme_ = {lateral_.chart->titleFont(), lateral_.chart->legend()->font(),
              lateral_.x->titleFont(), lateral_.x->labelsFont(), lateral_.chart->margins()};
    for (int line = 0; line < kFollowLineCount; ++line) {
        const QColor colour =
            line == 0 ? Colour(CenterColor) : Colour(LapPalette[static_cast<size_t>(line) - 1]);
        heightLines_[static_cast<size_t>(line)] =
            AddSeries(height_, Drawing::OpenGL, colour, Qt::SolidLine,
                      QString::fromUtf8(kLapLinesList[static_cast<size_t>(line)].Caption.data()));
    }
    // Drawn by the painter, which has dashes; only where the records moved.
    for (int line = 0; line < kFollowLineCount; ++line) {
        const QColor colour =
            line == 0 ? Colour(CenterColor) : Colour(LapPalette[static_cast<size_t>(line) - 1]);
        const auto i = static_cast<size_t>(line);
        // Entry 0 of previousLateral_ stays null, and FillPrevious skips it.
        if (line > 0) {
            previousLateral_[i] = AddSeries(lateral_, Drawing::Raster, colour, Qt::DashLine, {});
            HideFromLegend(lateral_.chart, previousLateral_[i]);
        }
        previousHeight_[i] = AddSeries(height_, Drawing::Raster, colour, Qt::DashLine, {});
        HideFromLegend(height_.chart, previousHeight_[i]);
    }
    // A dot at each finding of the lap line check, in the colour of its marks in the view.
    findings_ = new QScatterSeries(lateral_.chart);
    findings_->setColor(Colour(LineFindingColor));
    findings_->setBorderColor(Colour(LineFindingColor));
    findings_->setMarkerSize(7.0);
    lateral_.chart->addSeries(findings_);
    findings_->attachAxis(lateral_.x);
    findings_->attachAxis(lateral_.y);
    HideFromLegend(lateral_.chart, findings_);
    for (Chart* chart : {&lateral_, &height_}) {
        chart->follow = AddSeries(*chart, Drawing::Raster, kCursorColour, Qt::SolidLine, {});
        chart->pinned = AddSeries(*chart, Drawing::Raster, kCursorColour, Qt::DashLine, {});
        HideFromLegend(chart->chart, chart->follow);
        HideFromLegend(chart->chart, chart->pinned);
    }

    Plots = new QWidget(this);
    Plots->setObjectName("Plots");
    auto* plots = new QBoxLayout(QBoxLayout::TopToBottom, Plots);
    plots->setContentsMargins(0, 0, 0, 0);
    plots->setSpacing(0);
    LateralPlot = new ProfilePlot(lateral_.chart, session_, Plots);
    LateralPlot->setObjectName("LateralPlot");
    HeightPlot = new ProfilePlot(height_.chart, session_, Plots);
    HeightPlot->setObjectName("HeightPlot");
    plots->addWidget(LateralPlot, 3);
    plots->addWidget(HeightPlot, 2);
    // The filter watches Plots rather than the window, because the arrangement depends on the room
    // left for the plots without the row of buttons.
    Plots->installEventFilter(this);
    // Once the charts have laid out, when what lies around a legend is known.
    for (QChart* chart : {lateral_.chart, height_.chart}) {
        connect(chart, &QChart::plotAreaChanged, this, &ProfilesWindow::SharePlotsHeight);
    }

    ExportPngButton = new QPushButton("Export PNG...", this);
    ExportPngButton->setObjectName("ExportPngButton");
    ExportCsvButton = new QPushButton("Export CSV...", this);
    ExportCsvButton->setObjectName("ExportCsvButton");
    connect(ExportPngButton, &QPushButton::clicked, this, &ProfilesWindow::ExportPng);
    connect(ExportCsvButton, &QPushButton::clicked, this, &ProfilesWindow::ExportCsv);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ExportPngButton);
    buttons->addWidget(ExportCsvButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Plots, 1);
    layout->addLayout(buttons);

    for (ProfilePlot* plot : {LateralPlot, HeightPlot}) {
        connect(plot, &ProfilePlot::Clicked, this, &ProfilesWindow::MoveTargetTo);
        connect(plot, &ProfilePlot::RangeChanged, this, &ProfilesWindow::ShowRange);
        connect(plot, &ProfilePlot::Wheeled, this, &ProfilesWindow::ZoomAbout);
    }
}

ProfilesWindow::~ProfilesWindow() = default;

namespace {

// The height a plot needs to show each of its legend's lines: what the chart
// takes above and below the legend, then a row a line as Qt's legend lays
// them out (the text's height and 8 pixels) within 9 pixels either side.
// Nothing while the chart has not laid out its legend yet.
std::optional<int> LegendRoom(const ProfilePlot& plot, int lines) {
    const QLegend& legend = *plot.chart()->legend();
    const int shown = static_cast<int>(legend.geometry().height());
    if (shown <= 0) return std::nullopt;
    const int row = QFontMetrics(legend.font()).height() + 8;
    // For example, a plot 300 high with a legend of 240 has 60 around it; seven lines of text 14
    // high make rows of 22, so the result is 60 + 154 + 18 = 232.
    return plot.height() - shown + lines * row + 2 * 9;
}

}  // namespace

bool ProfilesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Plots && event->type() == QEvent::Resize) {
        // Side by side where the room is more than twice as wide as it is
        // high, as docked below the view: each plot then has the whole
        // height for its titles and its legend.
        auto* plots = static_cast<QBoxLayout*>(Plots->layout());
        // Exactly twice as wide still counts as stacked: 1000 by 500 goes top to bottom, 1001 by
        // 500 side by side.
        const auto direction = Plots->width() > 2 * Plots->height() ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom;
        if (plots->direction() != direction) {
            // The direction is set first, since SharePlotsHeight asks the layout for it through
            // SideBySide.
            plots->setDirection(direction);
            SetCompact(direction == QBoxLayout::LeftToRight);
            SharePlotsHeight();
        }
    }
    // The base class does not consume the event, so Plots still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

bool ProfilesWindow::SideBySide() const {
    return static_cast<QBoxLayout*>(Plots->layout())->direction() == QBoxLayout::LeftToRight;
}

void ProfilesWindow::SetCompact(bool compact) {
    // The font comes in by value and starts from the saved theme each time, so repeated switches
    // do not add up; only the size changes, not the family or weight.
    const auto sized = [compact](QFont font, qreal points) {
        if (compact) font.setPointSizeF(points);
        return font;
    };
    for (const Chart* chart : {&lateral_, &height_}) {
        chart->chart->setTitleFont(sized(theme_.Title, 8));
        chart->chart->setMargins(compact ? QMargins(4, 2, 4, 2) : theme_.Margins);
        chart->chart->legend()->setFont(sized(theme_.Legend, 7));
        for (QValueAxis* axis : {chart->x, chart->y}) {
            axis->setTitleFont(sized(theme_.AxisTitle, 7));
            axis->setLabelsFont(sized(theme_.Labels, 7));
        }
    }
}

void ProfilesWindow::SharePlotsHeight() {
    auto* plots = static_cast<QBoxLayout*>(Plots->layout());
    if (SideBySide()) {
        // Replaces unequal stretches, such as the initial 3 and 2, with equal ones. The test
        // avoids setting off another layout when they are equal already.
        if (plots->stretch(0) != plots->stretch(1)) {
            plots->setStretch(0, 1);
            plots->setStretch(1, 1);
        }
        return;
    }
    const std::optional<int> lateral = LegendRoom(*LateralPlot, kLapLineCount);
    const std::optional<int> height = LegendRoom(*HeightPlot, kFollowLineCount);
    // A legend has not been laid out yet; the next change of a plot area calls this again.
    if (!lateral || !height) return;
    const int room = LateralPlot->height() + HeightPlot->height();
    int heightShare = room * 2 / 5;
    // The height plot gets more than two fifths only if its legend needs it, and then no more than
    // the lateral plot can spare or half the room, whichever is larger. With needs of 232 for
    // height and 210 for lateral, a room of 600 gives 240 as it stands; 500 gives 200, raised to
    // min(232, max(290, 250)) = 232; 400 gives 160, raised to min(232, max(190, 200)) = 200.
    if (heightShare < *height) heightShare = std::min(*height, std::max(room - *lateral, room / 2));
    // Unchanged, so that the layout this sets off ends here.
    if (plots->stretch(0) == room - heightShare && plots->stretch(1) == heightShare) return;
    // The stretches are the wanted heights in pixels, so they add up to room and can be compared
    // directly on the next call.
    plots->setStretch(0, room - heightShare);
    plots->setStretch(1, heightShare);
}

// The chart returned has its axes but no cursors: follow and pinned stay null until the
// constructor adds them after the other series.
ProfilesWindow::Chart ProfilesWindow::MakeChart(const QString& title, const QString& yTitle) {
    Chart chart;
    chart.chart = new QChart;
    chart.chart->setTheme(QChart::ChartThemeDark);
    chart.chart->setTitle(title);
    chart.chart->legend()->setAlignment(Qt::AlignRight);
    // Legends of one width, so that both plots span the same pixels and a
    // distance lies at the same x in both.
    chart.chart->legend()->setMinimumWidth(kLegendWidth);
    chart.chart->legend()->setMaximumWidth(kLegendWidth);
    // The plots change with the track and the zoom: no animation to wait for.
    chart.chart->setAnimationOptions(QChart::NoAnimation);
    chart.x = new QValueAxis(chart.chart);
    chart.x->setTitleText("Distance along the lap (m)");
    chart.y = new QValueAxis(chart.chart);
    chart.y->setTitleText(yTitle);
    chart.chart->addAxis(chart.x, Qt::AlignBottom);
    chart.chart->addAxis(chart.y, Qt::AlignLeft);
    return chart;
}

QLineSeries* ProfilesWindow::AddSeries(Chart& chart, Drawing drawing, const QColor& colour,
                                       Qt::PenStyle style, const QString& name) {
    auto* series = new QLineSeries(chart.chart);
    series->setName(name);
    series->setUseOpenGL(drawing == Drawing::OpenGL);
    chart.chart->addSeries(series);
    // A series can be attached only to axes of the chart it is in, so addSeries comes first here,
    // and MakeChart has already added both axes.
    series->attachAxis(chart.x);
    series->attachAxis(chart.y);
    // After addSeries, which gives the series the theme's colour.
    QPen pen(colour, 1, style);
    pen.setCosmetic(true);
    series->setPen(pen);
    return series;
}

void ProfilesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // stale_ starts out true, so the first show fills the plots too. Several tracks opened while
    // the window is hidden cost one Refill.
    if (stale_) Refill();
}

void ProfilesWindow::TrackChanged() {
    stale_ = true;
    if (isVisible()) Refill();
}

// The order matters: runs_ is derived from the new table_, the old extra series must be gone
// before FillLateral and FillHeight append new ones to runSeries_, and previous_ must be current
// before both of them read it.
void ProfilesWindow::Refill() {
    stale_ = false;
    table_ = session_.Profile();
    runs_ = table_.Runs();
    for (auto& [chart, series] : runSeries_) {
        // removeSeries hands ownership back to the caller, so the series has to be deleted here.
        chart->removeSeries(series);
        delete series;
    }
    runSeries_.clear();
    previous_ = session_.PreviousVersionCurves();
    FillLateral();
    FillHeight();
    ShowRange();
    ShowCursors();
}

void ProfilesWindow::FillLateral() {
    // The extent and the traces are level lines, so two points, at 0 and at this end, are enough
    // for each.
    const double end = session_.Output().ProfileAxes.End;
    for (size_t k = 0; k < lateralLines_.size(); ++k) {
        // Entry 0 of table_.Lines is the centre line, which has no lateral curve here, hence k +
        // 1.
        DrawRuns(lateral_, lateralLines_[k], table_.Lines[k + 1].DLat);
    }
    const bool empty = table_.Records() == 0;
    extent_->upperSeries()->replace(
        empty ? QList<QPointF>{}
              : QList<QPointF>{{0.0, table_.ExtentMax}, {end, table_.ExtentMax}});
    extent_->lowerSeries()->replace(
        empty ? QList<QPointF>{}
              : QList<QPointF>{{0.0, table_.ExtentMin}, {end, table_.ExtentMin}});

    // The number of traces changes from track to track.
    for (QLineSeries* trace : traces_) {
        lateral_.chart->removeSeries(trace);
        delete trace;
    }
    traces_.clear();
    const QColor pink = Colour(TraceColor);
    // With no records the loop runs over an empty list, so the old traces are removed and none
    // take their place.
    for (const ProfileTrace& trace : empty ? std::vector<ProfileTrace>{} : table_.Traces) {
        QLineSeries* series = AddSeries(lateral_, Drawing::Raster, pink,
                                        trace.Boundary ? Qt::DashLine : Qt::SolidLine, {});
        series->replace({{0.0, trace.DLat}, {end, trace.DLat}});
        HideFromLegend(lateral_.chart, series);
        traces_.push_back(series);
    }
    FillPrevious(previousLateral_, false);
    const AxisBounds& bounds = session_.Output().ProfileAxes.Lateral;
    SetAxisRange(lateral_.y, bounds.Low, bounds.High);
}

void ProfilesWindow::FillHeight() {
    for (size_t line = 0; line < heightLines_.size(); ++line) {
        DrawRuns(height_, heightLines_[line], table_.Lines[line].Height);
    }
    FillPrevious(previousHeight_, true);
    const AxisBounds& bounds = session_.Output().ProfileAxes.Height;
    SetAxisRange(height_.y, bounds.Low, bounds.High);
}

void ProfilesWindow::DrawRuns(Chart& chart, QLineSeries* line, const std::vector<float>& values) {
    // The line's own series is reused, so with no runs it is emptied rather than left showing the
    // previous track.
    line->replace(runs_.empty() ? QList<QPointF>{} : Curve(table_.Distance, values, runs_[0]));
    for (size_t r = 1; r < runs_.size(); ++r) {
        // With records 0 to 99 and 150 to 199, the second stretch gets this unnamed series in the
        // line's colour. It is kept with its chart because both charts add to runSeries_, and
        // Refill must remove each series from the right one.
        QLineSeries* series =
            AddSeries(chart, Drawing::OpenGL, line->pen().color(), Qt::SolidLine, {});
        series->replace(Curve(table_.Distance, values, runs_[r]));
        HideFromLegend(chart.chart, series);
        runSeries_.emplace_back(chart.chart, series);
    }
}

void ProfilesWindow::FillPrevious(const std::array<QLineSeries*, kFollowLineCount>& series,
                                  bool heights) {
    for (size_t line = 0; line < series.size(); ++line) {
        if (series[line] == nullptr) continue;
        QList<QPointF> points;
        if (previous_) {
            const PreviousCurve& curve = (*previous_)[line];
            const std::vector<float>& values = heights ? curve.Height : curve.DLat;
            for (size_t k = 0; k < curve.Distance.size(); ++k) {
                points.append(QPointF(curve.Distance[k], values[k]));
            }
        }
        // Without a previous version points is empty, so this also clears curves left from an
        // earlier reload.
        series[line]->replace(points);
    }
}

void ProfilesWindow::ShowRange() {
    const ProfileAxesShown& axes = session_.Output().ProfileAxes;
    // Both axes take the same From and To, so a zoom or drag on one plot moves the other with it.
    for (QValueAxis* axis : {lateral_.x, height_.x}) SetAxisRange(axis, axes.From, axes.To);
}

void ProfilesWindow::ZoomAbout(double anchorMetres, int delta) {
    session_.ProfileWheel(anchorMetres, delta);
    ShowRange();
}

void ProfilesWindow::MoveTargetTo(double metres) {
    session_.MoveTargetTo(metres);
    // Nothing is redrawn here; the signal tells listeners that the view moved, and cursor changes
    // come in through Show.
    emit ViewMoved();
}

void ProfilesWindow::Show(const SessionOutput& output) {
    // The revision stands for the whole list of findings, so an unchanged one saves rebuilding the
    // points.
    if (output.LinesRevision != findingsShown_) {
        findingsShown_ = output.LinesRevision;
        QList<QPointF> points;
        for (const ProfilePoint& p : output.LineFindingPoints) points.append({p.Metres, p.Value});
        findings_->replace(points);
    }
    // Two empty values compare equal, so calls with no cursor to show also end here.
    if (output.FollowAt == followAt_ && output.Pinned == pinnedAt_) return;
    followAt_ = output.FollowAt;
    pinnedAt_ = output.Pinned;
    ShowCursors();
}

// Changes only this window's copy, not the session's. The next Show whose output has a different
// pinned point puts the session's value back.
void ProfilesWindow::SetPinnedDistance(std::optional<double> metres) {
    pinnedAt_ = metres;
    ShowCursors();
}

void ProfilesWindow::ShowCursors() {
    for (const Chart* chart : {&lateral_, &height_}) {
        ShowCursor(*chart, chart->follow, followAt_);
        ShowCursor(*chart, chart->pinned, pinnedAt_);
    }
}

void ProfilesWindow::ShowCursor(const Chart& chart, QLineSeries* series, std::optional<double> at) {
    // A distance that is missing, infinite or not a number takes the cursor away.
    if (!at || !std::isfinite(*at)) {
        series->clear();
        return;
    }
    // A vertical line over the current y range: at 1200 with limits -8 and 8 it runs from (1200,
    // -8) to (1200, 8). It does not follow later changes of the axis, so ShowCursors must run
    // again after them.
    series->replace({{*at, chart.y->min()}, {*at, chart.y->max()}});
}

void ProfilesWindow::ExportPng() {
    const std::optional<std::string> path = exportDialogs_->ChooseExportFile(
        this, "Export Profiles as PNG", "PNG images (*.png)", "png");
    if (!path) return;
    // Grabs Plots, not the window, so the export buttons stay out of the image. The picture is
    // taken after the file is chosen and has the zoom and the cursors of that moment.
    SayIfNotWritten(*path, WritePngFile(session_, *path, Plots->grab().toImage()));
}

void ProfilesWindow::ExportCsv() {
    const std::optional<std::string> path = exportDialogs_->ChooseExportFile(
        this, "Export Profiles as CSV", "CSV files (*.csv)", "csv");
    if (!path) return;
    // The whole table_ from the last Refill is passed on, whatever range the plots are zoomed to.
    SayIfNotWritten(*path, session_.WriteOutput(
                               *path, [this](std::ostream& out) { WriteProfileCsv(out, table_); }));
}

void ProfilesWindow::SayIfNotWritten(const std::string& path, const OutputStatus& status) {
    // A successful export is not announced.
    if (!status.ok()) exportDialogs_->ShowError(this, CouldNotWrite(path, status));
}

}  // namespace virelap
