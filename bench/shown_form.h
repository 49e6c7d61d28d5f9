// A shown Form1 for the benchmarks that run the real window: its file choice
// answers the track and notes when it returned.
#pragma once

#include <QElapsedTimer>
#include <memory>

#include "app/form1.h"
#include "app/path_dialogs.h"
#include "bench/largest_tracks.h"

namespace virelap::bench {

// The track's path, with the clock's reading when the choice returned.
class TimedChoice : public PathDialogs {
  public:
    TimedChoice(std::string path, const QElapsedTimer& clock)
        : PathDialogs(std::move(path)), clock_(clock) {}
    std::optional<std::string> ChooseTrackFile(QWidget* parent, const QString& folder) override {
        chosenAt = clock_.nsecsElapsed();
        return PathDialogs::ChooseTrackFile(parent, folder);
    }

    qint64 chosenAt = 0;

  private:
    const QElapsedTimer& clock_;
};

struct ShownForm {
    // Shows the window and waits until the display has exposed it.
    explicit ShownForm(const LargestTrack& track);
    // The window is exposed and its view can draw.
    bool Ready() const;
    // File > Open of the track; false when the window cannot draw or the
    // track does not open.
    bool OpenTrack();

    QElapsedTimer clock;
    TimedChoice* choice = nullptr;
    std::unique_ptr<TForm1> form;
};

}  // namespace virelap::bench
