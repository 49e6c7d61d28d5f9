/*
 * Adds a row of ticks, one per lap line, to a table of findings. The ticks are made once, in the
 * constructor, and from then on Show only sets their state along with the rows. A tick changed by
 * the user calls judged with its index, while one set by Show stays silent.
 */
#include "app/lap_line_check_window.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace virelap {

namespace {

constexpr std::array<const char*, 5> kColumns = {"Line", "Records", "Segments", "Finding", "At"};

}  // namespace

LapLineCheckWindow::LapLineCheckWindow(const SessionOutput& output, std::function<void(int)> chosen,
                                       std::function<void(int, bool)> judged)
    : RowTable("LapLineCheck", kColumns, std::move(chosen)) {
    setObjectName("LapLineCheckWindow");
    setWindowTitle("Lap Line Check");
    auto* ticks = new QHBoxLayout;
    for (const JudgedLine& line : output.JudgedLines) {
        // Taken before the tick is appended, so it equals the line's index in JudgedLines: the
        // first tick gets 0. The handler captures it by value.
        const int k = static_cast<int>(ticks_.size());
        auto* tick = new QCheckBox(QString::fromStdString(line.Caption), this);
        tick->setObjectName("LapLineCheck_" + QString::fromStdString(line.Key));
        connect(tick, &QCheckBox::toggled, this, [judged, k](bool on) { judged(k, on); });
        ticks->addWidget(tick);
        ticks_.push_back(tick);
    }
    ticks->addStretch();
    // Position 1 puts the ticks below the first item of the base class's layout, which has to be a
    // QVBoxLayout for this cast.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, ticks);
    Show(output);
}

void LapLineCheckWindow::Show(const SessionOutput& output) {
    Fill(QString::fromStdString(output.LineSummary), output.LineRows);
    // Bounded by both sizes, as a later output may list fewer or more lines than there are ticks.
    for (size_t k = 0; k < ticks_.size() && k < output.JudgedLines.size(); ++k) {
        // The output's state, not a choice of the user's.
        const QSignalBlocker blocker(ticks_[k]);
        ticks_[k]->setChecked(output.JudgedLines[k].Judged);
    }
}

}  // namespace virelap
