#include "viewer/start_view.h"

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first) {
    scene.GLDummyCube1.MoveTo(first.X, first.Y, first.Z);
    scene.GLCamera1.MoveTo(first.X, first.Y, first.Z + 1000.0f);
}

}  // namespace virelap
