// The whole open command over a track folder described by the input, each
// time after a completed open of the baseline track with a ride under way, so
// that a failed open can be checked against the view it must leave alone.
#include <cmath>
#include <memory>

#include "fuzz/targets/baseline_track.h"
#include "fuzz/targets/descriptors.h"
#include "fuzz/targets/fuzz_targets.h"
#include "fuzz/targets/open_input.h"
#include "fuzz/targets/view_snapshot.h"
#include "session/follow_commands.h"
#include "session/open_command.h"
#include "support/temp_folder.h"

namespace virelap::fuzz {

namespace {
constexpr int kRideTicks = 3;

struct Setting {
    writer::TempFolder baselineFolder;
    writer::TempFolder inputFolder;
    std::string baselinePath = (baselineFolder / "BASE.TRK").string();
    std::unique_ptr<State> state = MakeState();

    Setting() {
        writer::WriteBytes(baselinePath, writer::Serialize(BaselineTrk()));
        writer::WriteLapFiles(baselineFolder.path(), writer::SameLaps(BaselineLap()));
    }
};

bool IsFinite(const TCoordinates& at) {
    return std::isfinite(at.X) && std::isfinite(at.Y) && std::isfinite(at.Z);
}

// Rides every line for a few ticks and stops on it, as a user would.
Fault RideEveryLine(State& state) {
    for (int32_t item = -1; item <= kFollowLineCount; ++item) {
        if (!state.followClock.Enabled) ToggleFollow(state, item);
        for (int tick = 0; tick < kRideTicks; ++tick) StepFollow(state, item);
        ToggleFollow(state, item);
        if (!IsFinite(state.scene.target.Position) || !IsFinite(state.scene.camera.Position)) {
            return "the ride on line " + std::to_string(item) + " left the view at no finite place";
        }
    }
    return std::nullopt;
}
}  // namespace

Fault RunOpenCommand(Input input) {
    static Setting setting;
    State& state = *setting.state;

    if (!OpenTrack(state, setting.baselinePath).Completed()) {
        return "the baseline track no longer opens";
    }
    if (!state.followClock.Enabled) ToggleFollow(state, 0);
    for (int tick = 0; tick < kRideTicks; ++tick) StepFollow(state, 0);
    const ViewSnapshot before = TakeViewSnapshot(state);

    const TrackFolderInput folder = UnpackTrackFolder(input);
    const std::string path = WriteTrackFolder(folder, setting.inputFolder.path());
    const int freeBefore = LowestFreeDescriptor();
    const OpenResult result = OpenTrack(state, path);
    if (LowestFreeDescriptor() != freeBefore) return "an open left a descriptor open";

    if (!result.Completed()) {
        if (!result.Message || result.Message->text.empty()) {
            return "an open that ended early said nothing";
        }
        if (auto what = FirstDifference(before, TakeViewSnapshot(state))) {
            return "an open that ended early changed " + *what;
        }
        return std::nullopt;
    }
    if (result.Message) return "a completed open showed a dialog";
    return RideEveryLine(state);
}

}  // namespace virelap::fuzz
