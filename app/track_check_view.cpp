#include "app/track_check_view.h"

#include "app/command_action.h"
#include "session/view_commands.h"

namespace virelap {

namespace {
// Wide enough for the six columns of a row, tall enough for a few rows.
constexpr QSize kWanted{740, 300};
constexpr QSize kLeast{420, 140};
}  // namespace

TrackCheckView::TrackCheckView(QMainWindow& window, Scene& scene, ViewController& view,
                               QMenu& viewMenu, std::function<void()> moved)
    : QObject(&window), scene_(scene), view_(view), moved_(std::move(moved)) {
    dock_ = new SideDock(
        window, "TrackCheckDock", "Track Check",
        [this] {
            auto* table = new TrackCheckWindow([this](const JoinFigures& join) { FrameOn(join); });
            if (check_) table->Show(*check_);
            return table;
        },
        kWanted, kLeast);
    viewMenu.addSeparator();
    TrackCheck1 = AddCommand(viewMenu, Command::TrackCheck, this, &TrackCheckView::TrackCheckClick);
    TrackCheck1->setObjectName("TrackCheck1");
}

TrackCheckWindow* TrackCheckView::Window() const {
    return static_cast<TrackCheckWindow*>(dock_->Contents());
}

void TrackCheckView::Show(const TrackCheck& check) {
    check_ = check;
    if (Window() != nullptr) Window()->Show(check);
}

void TrackCheckView::TrackCheckClick() {
    dock_->Open();
}

void TrackCheckView::FrameOn(const JoinFigures& join) {
    FrameJoin(scene_, view_.Basis().Back, view_.Size(), join);
    if (moved_) moved_();
}

}  // namespace virelap
