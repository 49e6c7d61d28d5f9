#include "app/changes_view.h"

#include "app/command_action.h"
#include "session/change_marks.h"

namespace virelap {

namespace {
// Wide enough for a row's three columns, tall enough for a few rows.
constexpr QSize kWanted{720, 260};
constexpr QSize kLeast{420, 140};
}  // namespace

ChangesView::ChangesView(QMainWindow& window, Session& session, QMenu& fileMenu, QAction* before,
                         QMenu& viewMenu, std::function<void()> moved,
                         std::function<void()> forgotten)
    : QObject(&window),
      session_(session),
      moved_(std::move(moved)),
      forgotten_(std::move(forgotten)) {
    dock_ = new SideDock(
        window, "ChangesDock", "Changes",
        [this] {
            auto* table = new ChangesWindow([this](const ChangePlace& place) { Frame(place); });
            Fill(*table);
            return table;
        },
        kWanted, kLeast);
    ForgetPreviousVersion1 = CommandAction(this, Command::ForgetPreviousVersion);
    ForgetPreviousVersion1->setObjectName("ForgetPreviousVersion1");
    connect(ForgetPreviousVersion1, &QAction::triggered, this, &ChangesView::ForgetClick);
    fileMenu.insertAction(before, ForgetPreviousVersion1);
    Changes1 = AddCommand(viewMenu, Command::Changes, this, &ChangesView::ChangesClick);
    Changes1->setObjectName("Changes1");
    Show();
}

ChangesWindow* ChangesView::Window() const {
    return static_cast<ChangesWindow*>(dock_->Contents());
}

void ChangesView::Show() {
    ForgetPreviousVersion1->setEnabled(session_.state().previous.track != nullptr);
    if (Window() != nullptr) Fill(*Window());
}

void ChangesView::Fill(ChangesWindow& table) const {
    table.Show(session_.state().previous.changes);
}

void ChangesView::ChangesClick() {
    dock_->Open();
}

void ChangesView::ForgetClick() {
    session_.ForgetPreviousVersion();
    Show();
    if (forgotten_) forgotten_();
}

void ChangesView::Frame(const ChangePlace& place) {
    if (FrameChange(session_.state(), place, session_.view().Size()) && moved_) moved_();
}

}  // namespace virelap
