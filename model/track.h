// The track the program has open: the names under which its files were found,
// the tables its files give, and the points the line build computes from them.
// The readers and the geometry work on this alone; the scene is not part of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/track_tables.h"

namespace virelap {

struct Track {
    std::string TrackPath;    // the chosen path, a to z upper-cased
    std::string TrackFolder;  // folder of the path as chosen
    // How refusals name the track data: "TRACK1.TRK", or "TRACK1.TRK in track1.dat".
    std::string TrackDataName;
    // The lap files as found on disk (their own letter case), for refusals.
    std::array<std::string, kLapFileCount> LapFileFoundNames;

    TrackTables Tables;
    LapFileSlots LapFiles{};
    PointTables Points;
    // How far the point tables have been written since start-up, so that a
    // build clears only what an earlier one can have left there.
    int32_t LinePointsUsed = 0;  // points of the centre line and of each lap line
    int32_t TraceRowsUsed = 0;   // rows of each trace
    int32_t TracesUsed = 0;      // traces
};

}  // namespace virelap
