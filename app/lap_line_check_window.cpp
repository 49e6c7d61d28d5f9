#include "app/lap_line_check_window.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace virelap {

namespace {

constexpr std::array<const char*, 5> kColumns = {"Line", "Records", "Segments", "Finding", "At"};

}  // namespace

LapLineCheckWindow::LapLineCheckWindow(std::function<void(int)> chosen,
                                       std::function<void(int, bool)> judged)
    : RowTable("LapLineCheck", kColumns, std::move(chosen)) {
    setObjectName("LapLineCheckWindow");
    setWindowTitle("Lap Line Check");
    auto* ticks = new QHBoxLayout;
    for (int k = 0; k < kLapFileCount; ++k) {
        const LapLinesListItem& item = LapLineOfFile(k);
        QCheckBox* tick = ticks_[static_cast<size_t>(k)] = new QCheckBox(
            QString::fromUtf8(item.Caption.data(), static_cast<qsizetype>(item.Caption.size())),
            this);
        tick->setObjectName(
            "LapLineCheck_" +
            QString::fromUtf8(item.ShowKey.data(), static_cast<qsizetype>(item.ShowKey.size())));
        tick->setChecked(true);
        connect(tick, &QCheckBox::toggled, this, [judged, k](bool on) { judged(k, on); });
        ticks->addWidget(tick);
    }
    ticks->addStretch();
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, ticks);
}

void LapLineCheckWindow::Show(const SessionOutput& output) {
    Fill(QString::fromStdString(output.LineSummary), output.LineRows);
    for (int k = 0; k < kLapFileCount; ++k) {
        // The output's state, not a choice of the user's.
        const QSignalBlocker blocker(ticks_[static_cast<size_t>(k)]);
        ticks_[static_cast<size_t>(k)]->setChecked(output.LinesJudged[static_cast<size_t>(k)]);
    }
}

}  // namespace virelap
