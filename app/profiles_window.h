// View > Profiles: a second window with two plots over the distance along the
// lap, the lateral position of each lap line (with the traces and the track's
// lateral extent) and the heights of the centre line and the lap lines. It
// shows where Follow is and the pinned point, moves the view's target where
// it is clicked, and exports its plots as PNG and its numbers as CSV.
#pragma once

#include <QAreaSeries>
#include <QChart>
#include <QFont>
#include <QLineSeries>
#include <QMargins>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/export_dialogs.h"
#include "app/profile_plot.h"
#include "session/session.h"

namespace virelap {

class ProfilesWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ProfilesWindow(Session& session, QWidget* parent = nullptr);
    ~ProfilesWindow() override;

    // After each completed open: the plots take the new track.
    void TrackChanged();
    // After every input: Follow's point and the pinned point as the output
    // has them.
    void Show(const SessionOutput& output);
    // The pinned point's cursor at a distance, metres; nothing takes it away.
    void SetPinnedDistance(std::optional<double> metres);

    void ExportPng();
    void ExportCsv();
    void SetExportDialogs(std::unique_ptr<ExportDialogs> dialogs) {
        exportDialogs_ = std::move(dialogs);
    }

    // The horizontal axis, shared by both plots, metres.
    double RangeFrom() const { return session_.Output().ProfileAxes.From; }
    double RangeTo() const { return session_.Output().ProfileAxes.To; }
    // A turn of the wheel about a distance, as over a plot.
    void ZoomAbout(double anchorMetres, int delta);
    // Moves the view's target to the centre point nearest the distance; the
    // camera keeps its offset from the target.
    void MoveTargetTo(double metres);

    const ProfileTable& table() const { return table_; }
    // The previous version's dashed curve of line i of the Lap Lines List.
    const QLineSeries* PreviousLateral(int i) const {
        return previousLateral_[static_cast<size_t>(i)];
    }
    const QScatterSeries* Findings() const { return findings_; }
    const QLineSeries* PreviousHeight(int i) const {
        return previousHeight_[static_cast<size_t>(i)];
    }

  signals:
    // MoveTargetTo moved the view's camera and target.
    void ViewMoved();

  public:
    std::optional<double> FollowCursor() const { return followAt_; }
    std::optional<double> PinnedCursor() const { return pinnedAt_; }

    ProfilePlot* LateralPlot = nullptr;
    ProfilePlot* HeightPlot = nullptr;
    QWidget* Plots = nullptr;  // both plots, as the PNG shows them
    QPushButton* ExportPngButton = nullptr;
    QPushButton* ExportCsvButton = nullptr;

    // The plots beside one another rather than one above the other.
    bool SideBySide() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The theme's texts and margins, which a low room makes smaller.
    struct Look {
        QFont Title;
        QFont Legend;
        QFont AxisTitle;
        QFont Labels;
        QMargins Margins;
    };
    struct Chart {
        QChart* chart = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QLineSeries* follow = nullptr;
        QLineSeries* pinned = nullptr;
    };
    // The curves of ten thousand records are drawn with OpenGL, over the
    // rest: drawn by the painter they take several times as long. The traces
    // and cursors need the painter's dashes, and a cursor that moves at each
    // follow tick then redraws without the curves.
    enum class Drawing { Raster, OpenGL };
    Chart MakeChart(const QString& title, const QString& yTitle);
    QLineSeries* AddSeries(Chart& chart, Drawing drawing, const QColor& colour, Qt::PenStyle style,
                           const QString& name);
    void Refill();
    void FillLateral();
    void FillHeight();
    // A line's curve, one stretch of consecutive records at a time: the first
    // in the line's own series, which the legend names, each further one in
    // a series of its own, so that no curve joins the two sides of a gap.
    void DrawRuns(Chart& chart, QLineSeries* line, const std::vector<float>& values);
    // The previous version's curves, where its records moved.
    void FillPrevious(const std::array<QLineSeries*, kFollowLineCount>& series, bool heights);
    // Both plots' distance axis as the axis stands.
    void ShowRange();
    // Shares the plots' height two to three, but gives the height plot what
    // its legend needs to name all seven lines while the lateral plot keeps
    // what its six need: a dock is often lower than the window was. Side by
    // side, each has half the width.
    void SharePlotsHeight();
    // Side by side, the room is low: smaller texts and margins, so that the
    // titles and the seven lines of a legend fit.
    void SetCompact(bool compact);
    void ShowCursors();
    void ShowCursor(const Chart& chart, QLineSeries* series, std::optional<double> at);
    // The error box of an export that failed or was refused.
    void SayIfNotWritten(const std::string& path, const OutputStatus& status);

    Session& session_;
    std::unique_ptr<ExportDialogs> exportDialogs_;
    ProfileTable table_;
    bool stale_ = true;  // the track changed while the window was hidden
    Chart lateral_;
    Chart height_;
    Look theme_;
    std::array<QLineSeries*, kLapLineCount> lateralLines_{};
    std::array<QLineSeries*, kFollowLineCount> heightLines_{};
    // Dashed, in the lines' colours: the previous version, after a reload.
    // The centre line has no lateral curve.
    std::optional<PreviousCurves> previous_;
    std::array<QLineSeries*, kFollowLineCount> previousLateral_{};
    std::array<QLineSeries*, kFollowLineCount> previousHeight_{};
    QAreaSeries* extent_ = nullptr;
    std::vector<QLineSeries*> traces_;
    std::vector<ProfileRun> runs_;
    // The series of the stretches after each line's first, with their chart.
    std::vector<std::pair<QChart*, QLineSeries*>> runSeries_;
    std::optional<double> followAt_;
    std::optional<double> pinnedAt_;
    // The lap line check's findings on the lateral plot, and the output's
    // LinesRevision they show.
    QScatterSeries* findings_ = nullptr;
    uint64_t findingsShown_ = 0;
};

}  // namespace virelap
