/*
 * Ties the session's list of changes to two menu items and a side dock whose table is built on
 * demand. Show takes in new output; a chosen row or Forget Previous Version goes to the session,
 * and what that returns goes to shown_. rows_ holds the revision the table was last filled from,
 * so output with the same revision leaves the table as it is.
 */
#include "app/changes_view.h"

#include "app/command_action.h"

namespace virelap {

namespace {
// Wide enough for a row's three columns, tall enough for a few rows.
constexpr QSize kWanted{720, 260};
constexpr QSize kLeast{420, 140};
}  // namespace

ChangesView::ChangesView(QMainWindow& window, Session& session, QMenu& fileMenu, QAction* before,
                         QMenu& viewMenu, std::function<void(const SessionOutput&)> shown)
    : QObject(&window), session_(session), shown_(std::move(shown)) {
    dock_ = new SideDock(
        window, "ChangesDock", "Changes",
        [this] {
            auto* table = new ChangesWindow(
                [this](int row) { shown_(session_.FrameChange(static_cast<size_t>(row))); });
            // A table made late has missed earlier calls of Show, so it is filled here from the
            // session's present output and that revision is recorded.
            table->Show(session_.Output());
            rows_ = session_.Output().ChangesRevision;
            return table;
        },
        kWanted, kLeast);
    ForgetPreviousVersion1 = CommandAction(this, Command::ForgetPreviousVersion);
    ForgetPreviousVersion1->setObjectName("ForgetPreviousVersion1");
    connect(ForgetPreviousVersion1, &QAction::triggered, this, &ChangesView::ForgetClick);
    fileMenu.insertAction(before, ForgetPreviousVersion1);
    Changes1 = AddCommand(viewMenu, Command::Changes, this, &ChangesView::ChangesClick);
    Changes1->setObjectName("Changes1");
    Show(session_.Output());
}

ChangesWindow* ChangesView::Window() const {
    return static_cast<ChangesWindow*>(dock_->Contents());
}

void ChangesView::Show(const SessionOutput& output) {
    // Set ahead of the early return, as the item must follow the output even while no table
    // exists.
    ForgetPreviousVersion1->setEnabled(output.HasPreviousVersion);
    if (Window() == nullptr || output.ChangesRevision == rows_) return;
    rows_ = output.ChangesRevision;
    Window()->Show(output);
}

void ChangesView::ChangesClick() {
    dock_->Open();
}

void ChangesView::ForgetClick() {
    shown_(session_.ForgetPreviousVersion());
}

}  // namespace virelap
