// start_with_profiles and start_without_profiles: the viewer started with the
// largest track on its command line, from the window's making to the first
// status line painted, once with the Profiles dock restored by the settings (as the
// user left it, open where it first opened: floating beside the window) and
// once with fresh settings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <ctime>
#include <optional>

#include "app/form1.h"
#include "app/start_up.h"
#include "bench/largest_tracks.h"

namespace virelap::bench {

namespace {

double ProcessorSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Notes when the status line first paints the open's line: when the user
// sees it.
class StatusPainted : public QObject {
  public:
    StatusPainted(TForm1& form, const QElapsedTimer& clock) : form_(form), clock_(clock) {
        form.StatusBar1->Message()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at &&
            form_.StatusBar1->Text().startsWith("Opened")) {
            at = clock_.nsecsElapsed();
            processor = ProcessorSeconds();
        }
        return QObject::eventFilter(watched, event);
    }

    std::optional<qint64> at;
    double processor = 0.0;

  private:
    TForm1& form_;
    const QElapsedTimer& clock_;
};

// The settings of a user who left the Profiles open.
void LeaveProfilesOpen() {
    TForm1 form;
    form.show();
    form.Profiles1->trigger();
    QApplication::processEvents();
    form.close();
}

void Start(benchmark::State& bench, const LargestTrack& track, bool profiles) {
    QSettings().clear();
    if (profiles) LeaveProfilesOpen();
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        const double processor = ProcessorSeconds();
        TForm1 form;
        const StatusPainted painted(form, clock);
        form.show();
        OpenAtStartUp(form, track.TrackPath);
        while (!painted.at && clock.elapsed() < 300'000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        bench.SetIterationTime(static_cast<double>(painted.at.value_or(0)) * 1e-9);
        bench.counters["processor_s"] = painted.processor - processor;
        if (profiles && form.profilesWindow() == nullptr) {
            bench.SkipWithError("the settings did not restore the Profiles");
            break;
        }
        // As the user leaves it, so that the next start restores the same.
        form.close();
    }
    QSettings().clear();
}

[[maybe_unused]] const bool registered = [] {
    const LargestTrack& largest = LargestTracks()[0];
    benchmark::RegisterBenchmark("start_with_profiles", Start, largest, true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("start_without_profiles", Start, largest, false)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    return true;
}();

}  // namespace

}  // namespace virelap::bench
