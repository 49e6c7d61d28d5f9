#include "app/changes_view.h"

#include "session/change_marks.h"

namespace virelap {

ChangesView::ChangesView(QMainWindow& window, Session& session, QMenu& fileMenu, QAction* before,
                         QMenu& viewMenu, std::function<void()> moved,
                         std::function<void()> forgotten)
    : QObject(&window),
      window_(window),
      session_(session),
      moved_(std::move(moved)),
      forgotten_(std::move(forgotten)) {
    ForgetPreviousVersion1 = new QAction("&Forget Previous Version", this);
    ForgetPreviousVersion1->setObjectName("ForgetPreviousVersion1");
    connect(ForgetPreviousVersion1, &QAction::triggered, this, &ChangesView::ForgetClick);
    fileMenu.insertAction(before, ForgetPreviousVersion1);
    Changes1 = viewMenu.addAction("C&hanges", this, &ChangesView::ChangesClick);
    Changes1->setObjectName("Changes1");
    Show();
}

void ChangesView::Show() {
    const PreviousVersion& previous = session_.state().previous;
    ForgetPreviousVersion1->setEnabled(previous.track != nullptr);
    if (dock_ == nullptr) return;
    dock_->Show(previous.changes ? ChangeRows(*previous.changes) : std::vector<ChangeRow>{},
                previous.changes.has_value());
}

void ChangesView::ChangesClick() {
    if (dock_ == nullptr) {
        dock_ = new ChangesDock(&window_, [this](const ChangePlace& place) { Frame(place); });
        window_.addDockWidget(Qt::RightDockWidgetArea, dock_);
        // Beside the window rather than in it: the window's controls keep
        // their places.
        dock_->setFloating(true);
        dock_->resize(720, 260);
        Show();
    }
    dock_->show();
    dock_->raise();
    dock_->activateWindow();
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
