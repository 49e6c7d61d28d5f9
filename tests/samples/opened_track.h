// A track file opened with the viewer's own open command, and the checks that
// every sample circuit and generated track must pass once it is open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "session/open_command.h"
#include "session/state.h"
#include "support/told.h"

namespace virelap::sample_tests {

std::filesystem::path SamplesDir();

struct OpenedTrack {
    std::unique_ptr<State> state = MakeState();
    testing::Told told;
    OpenOutcome outcome = OpenOutcome::Refused;
};
std::unique_ptr<OpenedTrack> OpenTrack(const std::filesystem::path& path);

// The whole log of an open whose lap paths or surfaces reach beyond the
// outermost traces on both sides.
std::vector<std::string> LogWithBothBoundaryTraces(int32_t records);

// Every join between consecutive segments, the last and the first included,
// meets within 1 mm and 0.01 degrees, with no step in height, for every trace.
void ExpectJoinsClose(const State& state);

// Every centre and lap point of a step lies on the line between the
// outermost traces' points of that step, strictly between them.
void ExpectLinePointsWithinTraces(const State& state);

}  // namespace virelap::sample_tests
