// The profiles window on the largest track: profiles_open, from View >
// Profiles to both plots drawn; profiles_zoom, from a turn of the wheel to
// both plots drawn again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/profiles_window.h"
#include "bench/shown_form.h"

namespace virelap::bench {

namespace {

// Lays out what changed and draws both plots at once. The window shows
// them as well, but grabbing is the one way to wait for every layer of them,
// the curves drawn with OpenGL too; the read-back makes it an upper bound.
void DrawPlots(ProfilesWindow& window) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Plots->grab());
}

void ProfilesOpen(benchmark::State& bench, const LargestTrack& track) {
    ShownForm opened(track);
    if (!opened.OpenTrack()) {
        bench.SkipWithError("the track does not open");
        return;
    }
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        ProfilesWindow window(opened.form->session());
        window.show();
        DrawPlots(window);
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        bench.counters["records"] = window.table().Records();
    }
}

void ProfilesZoom(benchmark::State& bench, const LargestTrack& track) {
    ShownForm opened(track);
    if (!opened.OpenTrack()) {
        bench.SkipWithError("the track does not open");
        return;
    }
    ProfilesWindow window(opened.form->session());
    window.show();
    DrawPlots(window);
    const double middle = 0.5 * (window.RangeFrom() + window.RangeTo());
    int turn = 0;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        // In and out by turns, so that every redraw shows most of the lap.
        window.ZoomAbout(middle, (turn++ % 2 == 0) ? 120 : -120);
        DrawPlots(window);
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
}

[[maybe_unused]] const bool registered = [] {
    const LargestTrack& largest = LargestTracks()[0];
    benchmark::RegisterBenchmark("profiles_open", ProfilesOpen, largest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("profiles_zoom", ProfilesZoom, largest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    return true;
}();

}  // namespace

}  // namespace virelap::bench
