// A program run as a shell runs it, its output thrown away: how long it took
// from start to exit, and the processor time it used.
#pragma once

#include <string>
#include <vector>

namespace virelap::bench {

struct ChildRun {
    int exitStatus = -1;  // -1 when it did not exit normally
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;  // user and system
};

// args[0] is the program's path.
ChildRun RunChild(const std::vector<std::string>& args);

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values);

}  // namespace virelap::bench
