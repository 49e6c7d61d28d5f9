// A plan made into its files' contents, checked to close.
#pragma once

#include <filesystem>
#include <vector>

#include "support/track_writer.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

struct BuiltTrack {
    writer::TrkFile Trk;
    writer::LapSet Laps;
};

// Throws std::runtime_error when the circuit does not close.
BuiltTrack BuildTrack(const TrackPlan& plan);

// Writes STEM.DAT (holding STEM.TRK) or STEM.TRK, and the six lap files, into
// folder, which must exist. Returns the files written.
std::vector<std::filesystem::path> WriteTrack(const TrackPlan& plan,
                                              const std::filesystem::path& folder);

}  // namespace virelap::sample
