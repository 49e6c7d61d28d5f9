#include "tools/dump/library_check.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/dump/exit_status.h"
#include "tools/dump/library_report.h"
#include "tools/dump/library_row.h"
#include "tools/dump/track_finder.h"

namespace virelap::dump {

namespace {

// Hands out the paths one at a time and counts those done. Each row is
// written by the one worker that took its path; nothing else is shared.
class Workload {
  public:
    Workload(const std::vector<FoundPath>& found, const JoinTolerances& tolerances)
        : found_(found), tolerances_(tolerances), rows_(found.size()) {}

    void Work() {
        // A state is large: one per worker, reused for every track it checks.
        const std::unique_ptr<State> state = MakeStateWithoutLines();
        for (size_t i = next_++; i < found_.size(); i = next_++) {
            rows_[i] = CheckFoundPath(*state, found_[i], tolerances_);
            {
                const std::lock_guard lock(mutex_);
                ++done_;
            }
            changed_.notify_one();
        }
    }

    // Waits until every row is done, telling progress how many are at each change.
    template <typename Progress>
    void AwaitAll(Progress&& progress) {
        for (size_t seen = 0; seen < found_.size();) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return done_ != seen; });
                seen = done_;
            }
            progress(seen, found_.size());
        }
    }

    const std::vector<LibraryRow>& Rows() const { return rows_; }

  private:
    const std::vector<FoundPath>& found_;
    const JoinTolerances& tolerances_;
    std::vector<LibraryRow> rows_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t done_ = 0;
};

// A WebAssembly build without threads checks the tracks one after another.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

int StatusOf(const LibraryRow& row) {
    switch (row.kind) {
        case LibraryRow::Kind::NotOpened:
        case LibraryRow::Kind::Checked:
            return CheckStatus(row.kind == LibraryRow::Kind::Checked, row.openJoins);
        case LibraryRow::Kind::Skipped:
            break;
    }
    return kExitCompleted;
}

}  // namespace

unsigned UsableCores() {
#ifdef __GLIBC__
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

int RunLibraryCheck(const DumpOptions& options, std::ostream& out, std::ostream& err,
                    const Console& console) {
    const std::vector<FoundPath> found = FindTracks(options.paths);
    Workload work(found, options.tolerances);
    std::vector<std::thread> workers;
    const size_t count = kThreads ? std::min<size_t>(UsableCores(), found.size()) : 0;
    for (size_t i = 0; i < count; ++i) workers.emplace_back([&work] { work.Work(); });
    if (workers.empty()) work.Work();  // without threads, on this one

    std::string shown;  // the progress line on the terminal
    work.AwaitAll([&](size_t done, size_t total) {
        if (!console.errIsTerminal) return;
        const std::string line =
            "Checked " + std::to_string(done) + " of " + std::to_string(total) + " tracks";
        err << '\r' << line << std::flush;
        shown = line;
    });
    for (std::thread& worker : workers) worker.join();
    if (!shown.empty()) err << '\r' << std::string(shown.size(), ' ') << '\r' << std::flush;

    const std::vector<LibraryRow>& rows = work.Rows();
    if (options.json) {
        WriteLibraryJson(out, rows, options.tolerances);
    } else {
        WriteLibraryText(out, rows);
    }
    out.flush();
    int status = kExitCompleted;
    for (const LibraryRow& row : rows) {
        status = WorstStatus(status, StatusOf(row));
        // The table holds each error; stderr gets it too where it is not the table's place.
        if (!options.json && !console.outAndErrShared && row.kind == LibraryRow::Kind::NotOpened &&
            !row.open.dialogs.empty()) {
            err << ErrorLine(row.open.path, row.open.dialogs[0]) << '\n';
        }
    }
    err.flush();
    return status;
}

}  // namespace virelap::dump
