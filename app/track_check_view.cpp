#include "app/track_check_view.h"

#include "viewer/join_marks.h"
#include "viewer/pan.h"

namespace virelap {

TrackCheckView::TrackCheckView(QWidget& window, Scene& scene, QMenu& viewMenu,
                               std::function<void()> moved)
    : QObject(&window), parent_(window), scene_(scene), moved_(std::move(moved)) {
    viewMenu.addSeparator();
    TrackCheck1 = viewMenu.addAction("Track &Check", this, &TrackCheckView::TrackCheckClick);
    TrackCheck1->setObjectName("TrackCheck1");
}

void TrackCheckView::Show(const TrackCheck& check) {
    check_ = check;
    if (window_ != nullptr) window_->Show(check);
}

void TrackCheckView::TrackCheckClick() {
    if (window_ == nullptr) {
        window_ =
            new TrackCheckWindow(&parent_, [this](const JoinFigures& join) { CentreOn(join); });
        if (check_) window_->Show(*check_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TrackCheckView::CentreOn(const JoinFigures& join) {
    const std::optional<JoinBar> bar = BarOf(join);
    if (!bar) return;
    const MarkPoint middle = Middle(*bar);
    TargetPoint(scene_, middle.X, middle.Y, middle.Z);
    if (moved_) moved_();
}

}  // namespace virelap
