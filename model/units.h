// The one length scale of the program: track units, as the files store
// distances, against scene units, as the view draws them. A scene unit is a
// metre.
#pragma once

namespace virelap {

// One metre, a scene unit, is 19685 track units: in the type of the
// arithmetic it takes part in (the scene's float, the geometry's extended
// precision, the session's double), so that each keeps its own rounding.
template <typename T>
inline constexpr T kTrackUnitsPerMetre = T{19685};

}  // namespace virelap
