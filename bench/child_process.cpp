/*
 * Starts a program, waits for it and measures it, and reduces repeated measurements to their
 * median. A run that could not be forked or waited for comes back as a default ChildRun, whose
 * exit status is -1.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace virelap::bench {

ChildRun RunChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // execv wants pointers to non-const characters; they point into args, which outlives the call.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    // The child leaves by execv or _exit, never by return, so it does not run the parent's exit
    // handlers or flush its copied output buffers. Status 127 is the shell's for a command that
    // could not be run.
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, not of all children so far.
    if (::wait4(child, &status, 0, &usage) != child) return run;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Takes a copy, so the caller's order stays. For 10, 1, 3, 2 the sorted middle index is 2 and the
// result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace virelap::bench
