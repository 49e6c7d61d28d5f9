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

QString KeyOf(int file) {
    const std::string_view key = LapLineOfFile(file).ShowKey;
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
}  // namespace

LapLineCheckView::LapLineCheckView(QMainWindow& window, Session& session, QMenu& viewMenu,
                                   std::function<void(const SessionOutput&)> shown)
    : QObject(&window), session_(session), shown_(std::move(shown)) {
    const QStringList leftOut = QSettings().value(kLeftOutKey).toStringList();
    for (int k = 0; k < kLapFileCount; ++k) {
        if (leftOut.contains(KeyOf(k))) session_.SetLineJudged(k, false);
    }
    dock_ = new SideDock(
        window, "LapLineCheckDock", "Lap Line Check",
        [this] {
            auto* table = new LapLineCheckWindow(
                [this](int row) { shown_(session_.FrameLineFinding(static_cast<size_t>(row))); },
                [this](int file, bool judged) { Judge(file, judged); });
            table->Show(session_.Output());
            rows_ = session_.Output().LinesRevision;
            return table;
        },
        kWanted, kLeast);
    LapLineCheck1 =
        AddCommand(viewMenu, Command::LapLineCheck, this, &LapLineCheckView::LapLineCheckClick);
    LapLineCheck1->setObjectName("LapLineCheck1");
}

LapLineCheckWindow* LapLineCheckView::Window() const {
    return static_cast<LapLineCheckWindow*>(dock_->Contents());
}

void LapLineCheckView::Show(const SessionOutput& output) {
    if (Window() == nullptr || output.LinesRevision == rows_) return;
    rows_ = output.LinesRevision;
    Window()->Show(output);
}

void LapLineCheckView::LapLineCheckClick() {
    dock_->Open();
}

void LapLineCheckView::Judge(int file, bool judged) {
    const SessionOutput& output = session_.SetLineJudged(file, judged);
    QStringList leftOut;
    for (int k = 0; k < kLapFileCount; ++k) {
        if (!output.LinesJudged[static_cast<size_t>(k)]) leftOut.append(KeyOf(k));
    }
    QSettings().setValue(kLeftOutKey, leftOut);
    shown_(output);
}

}  // namespace virelap
