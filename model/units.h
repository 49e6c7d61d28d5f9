// The one length scale of the program: track units, as the files store
// distances, against scene units, as the view draws them. A scene unit is a
// metre.
#pragma once

namespace virelap {

// One scene unit is 19685 track units. Held as a single-precision value; the
// geometry forms every product or quotient with it in extended precision.
inline constexpr float TrackUnitsPerSceneUnit = 19685.0f;

}  // namespace virelap
