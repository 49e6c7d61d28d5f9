/*
 * Makes a plan into a track and its lap paths, then writes them out. BuildTrack lays the pieces
 * and throws if the lap does not close, and WriteTrack calls it before touching the folder, so a
 * plan that fails these checks leaves no files behind.
 */
#include "tools/make_sample/track_build.h"

#include <stdexcept>
#include <string>

#include "model/lap_files.h"
#include "tools/make_sample/circuit_geometry.h"
#include "tools/make_sample/height_profile.h"
#include "tools/make_sample/join_check.h"
#include "tools/make_sample/lap_edits.h"
#include "tools/make_sample/lap_paths.h"
#include "tools/make_sample/track_assembly.h"

namespace virelap::sample {

BuiltTrack BuildTrack(const TrackPlan& plan) {
    const std::vector<PlacedPiece> placed = LayPieces(plan.Pieces, plan.Start);
    const Pose end = EndPose(placed.back());
    // The end heading is not wrapped, so a full turn differs from no turn at all. Both directions
    // are allowed.
    if (end.Heading - plan.Start.Heading != kHeadingUnitsPerLap &&
        end.Heading - plan.Start.Heading != -kHeadingUnitsPerLap) {
        throw std::runtime_error("the circuit does not turn once round");
    }
    // Lap records are evenly spaced, so the step must be a whole number: 98430000 units over 10000
    // records gives 9843.
    if (EndDistance(placed) % plan.RecordCount != 0) {
        throw std::runtime_error("the lap is not a whole number of lap-path steps");
    }
    const HeightProfile heights(plan, placed);
    BuiltTrack built;
    built.Trk = AssembleTrk(plan, placed, heights);
    RequireClosedJoins(built.Trk);
    built.Laps = BuildLapPaths(plan, placed);
    return built;
}

std::vector<std::filesystem::path> WriteTrack(const TrackPlan& plan,
                                              const std::filesystem::path& folder, LapEdit edit) {
    BuiltTrack built = BuildTrack(plan);
    // The edit comes after the build, so the closing checks see the track as planned.
    EditLaps(built, plan.RecordCount, edit);
    const std::string trkName = plan.FileStem + ".TRK";
    std::vector<std::filesystem::path> written;
    // An archive holds the same TRK bytes under the name the bare file would have.
    if (plan.Archive) {
        written.push_back(folder / (plan.FileStem + ".DAT"));
        writer::WriteBytes(
            written.back(),
            writer::Serialize(writer::PackDat({{trkName, writer::Serialize(built.Trk)}})));
    } else {
        written.push_back(folder / trkName);
        writer::WriteBytes(written.back(), writer::Serialize(built.Trk));
    }
    writer::WriteLapFiles(folder, built.Laps);
    // The track file comes first in the returned list, followed by the lap files.
    for (std::string_view name : LapFileNames) written.push_back(folder / std::string(name));
    return written;
}

}  // namespace virelap::sample
