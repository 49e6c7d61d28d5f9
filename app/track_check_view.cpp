/*
 * Ties the menu command to a side dock whose table is built late. The dock's factory fills the
 * table from the session's current output and notes its revision; later outputs arrive through
 * Show, which refills on a new revision only. A chosen row goes to the session, and the result to
 * shown_.
 */
#include "app/track_check_view.h"

#include "app/command_action.h"

namespace virelap {

namespace {
// Wide enough for the six columns of a row, tall enough for a few rows.
constexpr QSize kWanted{740, 300};
constexpr QSize kLeast{420, 140};
}  // namespace

TrackCheckView::TrackCheckView(QMainWindow& window, Session& session, QMenu& viewMenu,
                               std::function<void(const SessionOutput&)> shown)
    : QObject(&window), session_(session), shown_(std::move(shown)) {
    dock_ = new SideDock(
        window, "TrackCheckDock", "Track Check",
        [this] {
            auto* table = new TrackCheckWindow(
                [this](int row) { shown_(session_.FrameJoin(static_cast<size_t>(row))); });
            table->Show(session_.Output());
            rows_ = session_.Output().JoinsRevision;
            return table;
        },
        kWanted, kLeast);
    viewMenu.addSeparator();
    TrackCheck1 = AddCommand(viewMenu, Command::TrackCheck, this, &TrackCheckView::TrackCheckClick);
    TrackCheck1->setObjectName("TrackCheck1");
}

TrackCheckWindow* TrackCheckView::Window() const {
    // The cast holds because the factory above makes this type.
    return static_cast<TrackCheckWindow*>(dock_->Contents());
}

void TrackCheckView::Show(const SessionOutput& output) {
    // Without a table nothing is lost: the factory reads the session's output when it runs.
    if (Window() == nullptr || output.JoinsRevision == rows_) return;
    rows_ = output.JoinsRevision;
    Window()->Show(output);
}

void TrackCheckView::TrackCheckClick() {
    dock_->Open();
}

}  // namespace virelap
