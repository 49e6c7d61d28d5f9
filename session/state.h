// The program-wide state: the open track, the scene that shows it and the
// window values that the open command, the build and follow mode share.
// Procedures receive it by reference, so a test starts from a zero state of
// its own. The readers and the geometry take only its Track part.
#pragma once

#include <cstdint>
#include <memory>

#include "model/track.h"
#include "viewer/cadencer.h"
#include "viewer/scene.h"

namespace virelap {

struct TProgressBar {
    int32_t Max = 100;
    int32_t Position = 0;
};

struct State : Track {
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
