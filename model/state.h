// The program-wide state: every table, the scene and the window values that
// the open command, the build and follow mode share. Procedures receive it by
// reference, so a test starts from a zero state of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/track_tables.h"
#include "viewer/cadencer.h"
#include "viewer/scene.h"

namespace virelap {

struct TProgressBar {
    int32_t Max = 100;
    int32_t Position = 0;
};

struct State {
    // The open command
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
    // Which outermost traces the build added itself, beyond the file's own.
    bool MinSideTraceAdded = false;  // trace 0
    bool MaxSideTraceAdded = false;  // the last trace

    Scene scene;

    // Follow mode
    int32_t FollowIndex = 0;
    int32_t FollowLast = 0;
    TGLCadencer GLCadencer1;

    // Window values the core reads or writes
    TProgressBar ProgressBar1;
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;
};

// A zero state with the line pools created, as the window has it after its
// creation handler. The tables are large: the state lives on the heap.
std::unique_ptr<State> MakeState();

}  // namespace virelap
