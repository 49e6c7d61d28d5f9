/*
 * Shows a form whose file choice reads the same clock, then opens the track through it on request.
 */
#include "bench/shown_form.h"

#include <QApplication>
#include <QWindow>

namespace virelap::bench {

ShownForm::ShownForm(const LargestTrack& track) {
    clock.start();
    auto timed = std::make_unique<TimedChoice>(track.TrackPath, clock);
    // Taken before the move below empties timed.
    choice = timed.get();
    form = std::make_unique<TForm1>(std::move(timed));
    form->show();
    // Gives up after 1000 passes of at most 10 ms, about 10 s, leaving Ready() to tell.
    for (int i = 0; i < 1000 && !form->windowHandle()->isExposed(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool ShownForm::Ready() const {
    return form->windowHandle()->isExposed() && form->GLSceneViewer1->CanDraw();
}

bool ShownForm::OpenTrack() {
    form->Open1Click();
    return Ready() && !choice->failed();
}

}  // namespace virelap::bench
