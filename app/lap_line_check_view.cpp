/*
 * Ties the lap line check's table to the session, the menu and the settings. The constructor first
 * applies the lines left out in the settings, then sets up a dock whose table is made on demand
 * from the session's current output. Ticks and chosen rows go to the session and its output on to
 * the shown callback, while Show refills the table only when the rows' revision differs from the
 * one it last took.
 */
#include "app/lap_line_check_view.h"

#include <QSettings>
#include <QStringList>

#include "app/command_action.h"

namespace virelap {

namespace {
// Wide enough for the five columns of a row and the six ticks.
constexpr QSize kWanted{740, 300};
constexpr QSize kLeast{420, 160};
// The lines the user left out, by their keys in the settings ("pit").
const char* const kLeftOutKey = "lapLineCheck/leftOut";

}  // namespace

LapLineCheckView::LapLineCheckView(QMainWindow& window, Session& session, QMenu& viewMenu,
                                   std::function<void(const SessionOutput&)> shown)
    : QObject(&window), session_(session), shown_(std::move(shown)) {
    const QStringList leftOut = QSettings().value(kLeftOutKey).toStringList();
    // A copy, since SetLineJudged in the loop can change the output this list comes from.
    const std::vector<JudgedLine> lines = session_.Output().JudgedLines;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Matched by key and not by position, so the setting does not depend on the order of the
        // lines.
        if (leftOut.contains(QString::fromStdString(lines[k].Key)))
            session_.SetLineJudged(static_cast<int32_t>(k), false);
    }
    dock_ = new SideDock(
        window, "LapLineCheckDock", "Lap Line Check",
        [this] {
            auto* table = new LapLineCheckWindow(
                session_.Output(),
                [this](int row) { shown_(session_.FrameLineFinding(static_cast<size_t>(row))); },
                [this](int file, bool judged) { Judge(file, judged); });
            // The new table already holds this output, so Show need not fill it again for the same
            // revision.
            rows_ = session_.Output().LinesRevision;
            return table;
        },
        kWanted, kLeast);
    LapLineCheck1 =
        AddCommand(viewMenu, Command::LapLineCheck, this, &LapLineCheckView::LapLineCheckClick);
    LapLineCheck1->setObjectName("LapLineCheck1");
}

LapLineCheckWindow* LapLineCheckView::Window() const {
    // Null until the dock has made its contents. The cast holds because the dock's maker function
    // returns just this type.
    return static_cast<LapLineCheckWindow*>(dock_->Contents());
}

void LapLineCheckView::Show(const SessionOutput& output) {
    // With no table yet there is nothing to refresh; it will read the session's output when it is
    // made.
    if (Window() == nullptr || output.LinesRevision == rows_) return;
    rows_ = output.LinesRevision;
    Window()->Show(output);
}

void LapLineCheckView::LapLineCheckClick() {
    dock_->Open();
}

void LapLineCheckView::Judge(int file, bool judged) {
    const SessionOutput& output = session_.SetLineJudged(file, judged);
    // Built anew from all lines, so ticking a line again drops its key from the settings.
    QStringList leftOut;
    for (const JudgedLine& line : output.JudgedLines) {
        if (!line.Judged) leftOut.append(QString::fromStdString(line.Key));
    }
    QSettings().setValue(kLeftOutKey, leftOut);
    shown_(output);
}

}  // namespace virelap
