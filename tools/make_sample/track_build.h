// A plan made into its files' contents, checked to close.
#pragma once

#include <filesystem>
#include <vector>

#include "support/track_writer.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

// How a copy's race line differs from the sample's (lap_edits.h).
enum class LapEdit {
    None,
    Kink,     // one Race.LP record 5 m farther to the max side
    OffRoad,  // 40 Race.LP records 3 m beyond the road on the max side
};

struct BuiltTrack {
    writer::TrkFile Trk;
    writer::LapSet Laps;
};

// Throws std::runtime_error when the circuit does not close.
BuiltTrack BuildTrack(const TrackPlan& plan);

// Writes STEM.DAT (holding STEM.TRK) or STEM.TRK, and the six lap files, into
// folder, which must exist; edit changes the lap files before they are
// written. Returns the files written.
std::vector<std::filesystem::path> WriteTrack(const TrackPlan& plan,
                                              const std::filesystem::path& folder,
                                              LapEdit edit = LapEdit::None);

}  // namespace virelap::sample
