// What the readout under the cursor says about a node of a track line: which
// line and which of its points it is, how far along the lap it lies, its
// lateral position and height, and where it is in the scene, in metres (a
// scene unit is a metre: 19685 track units).
//
//   Trace 3 (DLat -4.20 m) · segment 41 of 75, turn · 1234.56 m along the lap
//     · height 12.34 m · x 12.34 y -5.67 z 12.34 m
//   Race.LP · record 512 of 2000 · 1234.56 m along the lap · DLat 3.21 m
//     · height 12.34 m · x 12.34 y -5.67 z 12.34 m
//
// Traces, segments and records count from 0, as the tables and
// virelap-dump --check number them; "of 2000" is the record count of the
// first lap file, which every line steps through; a trace row at a segment's start or end
// says so ("segment 41 of 75, turn, where it starts"). A trace row's distance
// is the row's own, so a row at a segment's end reads that end's distance.
#pragma once

#include <optional>
#include <string>

#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/track_tables.h"
#include "viewer/drawn_lines.h"
#include "viewer/scene.h"

namespace virelap {

// What the readout reads of the open track besides the scene's lines.
struct ReadoutSources {
    const TrackTables& Tables;
    const LapFileSlots& LapFiles;
    const PointTables& Points;
};

struct NodeReadout {
    std::string Text;
    double LapDistance = 0.0;  // metres along the lap
    double DLat = 0.0;         // metres across, as the text gives it
};

// Nothing when the line does not exist or has no such node.
std::optional<NodeReadout> ReadNode(const Scene& scene, const ReadoutSources& track,
                                    TrackLineId line, size_t node);

// A figure with two decimals, the same under every locale ("-4.20"; "0.00"
// for what rounds to zero, whatever its sign).
std::string Decimal2(double value);

}  // namespace virelap
