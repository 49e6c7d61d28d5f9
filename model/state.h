// The program-wide state: every table, the scene and the window values that
// the open command, the build and follow mode share. Procedures receive it by
// reference, so a test starts from a zero state of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "model/line_points.h"
#include "model/track.h"
#include "viewer/cadencer.h"
#include "viewer/scene.h"

namespace virelap {

struct TProgressBar {
    int32_t Max = 100;
    int32_t Position = 0;
};

struct State {
    // The track on screen; zero at start-up. Its tables are large: it lives on
    // the heap, and an open replaces it by handing over the owner.
    std::unique_ptr<Track> track = std::make_unique<Track>();
    // Storage for the next open to read into: the track that the last completed
    // open replaced, kept so that an open neither allocates nor clears it.
    std::unique_ptr<Track> spareTrack;

    PointTables Points;
    // How far the point tables have been written since start-up, so that a
    // build clears only what an earlier one can have left there.
    int32_t LinePointsUsed = 0;  // points of the centre line and of each lap line
    int32_t TraceRowsUsed = 0;   // rows of each trace
    int32_t TracesUsed = 0;      // traces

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
