// In the real window: open_to_frame, from the file choice returning to the
// first finished frame of the new track; reload_latency, from a lap file
// replaced on disk to the first frame of the reloaded track, less the quiet
// time the window waits for, with the lap file as it was (nothing moves) and,
// as reload_latency_moved, with every one of its records moved each time, so
// that the previous version shows and the whole line is marked as moved;
// follow_rate, follow mode on the largest track for ten seconds of real ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <optional>

#include "bench/shown_form.h"
#include "session/session_inspector.h"
#include "support/sample_edits.h"

namespace virelap::bench {

namespace {

void RunEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void OpenToFrame(benchmark::State& bench, const LargestTrack& track) {
    ShownForm shown(track);
    // The first open reads the files into the page cache.
    if (!shown.OpenTrack()) {
        bench.SkipWithError("the window cannot draw, or the track does not open");
        return;
    }
    // The open runs to its end before any event: the first frame after it
    // shows the new track.
    bool opened = false;
    std::optional<qint64> firstFrame;
    QObject::connect(shown.form->GLSceneViewer1, &QOpenGLWidget::frameSwapped, [&] {
        if (opened && !firstFrame) firstFrame = shown.clock.nsecsElapsed();
    });
    for (auto _ : bench) {
        firstFrame.reset();
        opened = false;
        shown.form->Open1Click();
        opened = true;
        for (int i = 0; i < 100 && !firstFrame; ++i) RunEventsFor(1);
        if (!firstFrame) {
            bench.SkipWithError("no frame after the open");
            break;
        }
        bench.SetIterationTime(static_cast<double>(*firstFrame - shown.choice->chosenAt) * 1e-9);
    }
}

// The track's files copied into folder, which a benchmark may change.
LargestTrack CopyInto(const LargestTrack& track, const std::filesystem::path& folder) {
    LargestTrack copy{track.Size, {}, {}};
    for (const std::string& file : track.Files) {
        const std::filesystem::path to = folder / std::filesystem::path(file).filename();
        std::filesystem::copy_file(file, to);
        copy.Files.push_back(to.string());
        if (file == track.TrackPath) copy.TrackPath = to.string();
    }
    return copy;
}

// What each reload finds changed in Race.LP.
enum class RaceEdit { None, EveryRecordMoved };

void ReloadLatency(benchmark::State& bench, const LargestTrack& track, RaceEdit edit) {
    QTemporaryDir scratch;
    const std::filesystem::path folder = scratch.path().toStdString();
    ShownForm shown(CopyInto(track, folder));
    if (!shown.OpenTrack()) {
        bench.SkipWithError("the window cannot draw, or the track does not open");
        return;
    }
    // A frame of the reloaded track is the first that shows another scene
    // than the one on screen when the file was replaced.
    const TGLSceneViewer& view = *shown.form->GLSceneViewer1;
    uint64_t revisionAtReplace = 0;
    std::optional<qint64> firstFrame;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&] {
        if (!firstFrame && view.DrawnRevision() != revisionAtReplace) {
            firstFrame = shown.clock.nsecsElapsed();
        }
    });
    // Saved as editors save: written anew beside the old file, then renamed over it.
    const std::filesystem::path race = folder / "Race.LP";
    const std::filesystem::path fresh = folder / "Race.LP.new";
    float side = 1.0f;
    for (auto _ : bench) {
        std::filesystem::copy_file(race, fresh);
        if (edit == RaceEdit::EveryRecordMoved) {
            writer::ShiftLapRecords(fresh, 0, 9999, side);
            side = -side;
        }
        revisionAtReplace = view.DrawnRevision();
        firstFrame.reset();
        const qint64 replacedAt = shown.clock.nsecsElapsed();
        std::filesystem::rename(fresh, race);
        for (int i = 0; i < 2000 && !firstFrame; ++i) RunEventsFor(1);
        if (!firstFrame) {
            bench.SkipWithError("no frame after the file was replaced");
            break;
        }
        const double quiet = std::chrono::duration<double>(kQuietTime).count();
        bench.SetIterationTime(static_cast<double>(*firstFrame - replacedAt) * 1e-9 - quiet);
    }
}

void FollowRate(benchmark::State& bench, const LargestTrack& track) {
    constexpr int kRideMilliseconds = 10000;
    ShownForm shown(track);
    if (!shown.OpenTrack()) {
        bench.SkipWithError("the window cannot draw, or the track does not open");
        return;
    }
    const State& state = StateOf(shown.form->session());
    for (auto _ : bench) {
        shown.form->Button3Click();
        // Every tick moves the ride one point on; ten seconds never reach
        // the end of the largest track's ten thousand.
        const int32_t indexAtStart = state.FollowIndex;
        QElapsedTimer ride;
        ride.start();
        RunEventsFor(kRideMilliseconds);
        const double seconds = static_cast<double>(ride.nsecsElapsed()) * 1e-9;
        const int ticks = state.FollowIndex - indexAtStart;
        shown.form->Button3Click();
        bench.SetIterationTime(seconds);
        bench.counters["ticks"] = ticks;
        bench.counters["ticks_per_second"] = ticks / seconds;
    }
}

[[maybe_unused]] const bool registered = [] {
    const LargestTrack& largest = LargestTracks()[0];
    benchmark::RegisterBenchmark("open_to_frame", OpenToFrame, largest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("reload_latency", ReloadLatency, largest, RaceEdit::None)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("reload_latency_moved", ReloadLatency, largest,
                                 RaceEdit::EveryRecordMoved)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("follow_rate", FollowRate, largest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    return true;
}();

}  // namespace

}  // namespace virelap::bench
