#include "viewer/start_view.h"

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first) {
    scene.target.MoveTo(first.X, first.Y, first.Z);
    scene.camera.MoveTo(first.X, first.Y, first.Z + 1000.0f);
}

}  // namespace virelap
