// The program-wide state: the track on screen, the points built from it, the
// scene that shows them, follow mode and the build's progress. Procedures
// receive it by reference, so a test starts from a zero state of its own. The
// readers take only a Track, the geometry a Track and the point tables it
// writes.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/geometry.h"
#include "model/line_points.h"
#include "model/track.h"
#include "session/previous_version.h"
#include "viewer/follow_clock.h"
#include "viewer/scene.h"

namespace virelap {

// How far the last build came: what a progress bar shows. Position may lie
// one above Max, as the build leaves it.
struct BuildProgress {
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
    // What the line build made of the track on screen; a refused open leaves it.
    PointTables Points;
    // The boundary traces the rebuild added to the track on screen.
    BoundaryTraces boundaryTraces;
    // The version on screen before the last completed reload; its lines are
    // the scene's.
    PreviousVersion previous;

    Scene scene;

    // Follow mode
    int32_t FollowIndex = 0;
    int32_t FollowLast = 0;
    FollowClock followClock;

    BuildProgress progress;
};

// A zero state with the line pools created, as the window has it after its
// creation handler. The tables are large: the state lives on the heap.
std::unique_ptr<State> MakeState();

// A zero state without the pools, for a shell that shows no lines (the track
// check): an open builds every point as ever, and fills only the centre line
// of the scene, not the 24 lap and trace lines that nothing would read.
std::unique_ptr<State> MakeStateWithoutLines();

}  // namespace virelap
