#include "viewer/start_view.h"

#include <cmath>
#include <vector>

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first) {
    scene.target.MoveTo(first.X, first.Y, first.Z);
    scene.camera.MoveTo(first.X, first.Y, first.Z + 1000.0f);
}

namespace {
double Apart(const TLineNode& a, const TLineNode& b) {
    return std::hypot(double{b.X} - a.X, double{b.Y} - a.Y, double{b.Z} - a.Z);
}
}  // namespace

void AlongTheLap(Scene& scene) {
    const std::vector<TLineNode>& nodes = scene.CenterLine()->Nodes();
    if (nodes.size() < 2) return;
    // The last node closes the line on the first: never the one looked at,
    // unless there is no other.
    const size_t last = nodes.size() > 2 ? nodes.size() - 2 : 1;
    size_t ahead = 1;
    double along = Apart(nodes[0], nodes[1]);
    while (along < kAlongTheLapAhead && ahead < last) {
        along += Apart(nodes[ahead], nodes[ahead + 1]);
        ++ahead;
    }
    const TLineNode& start = nodes.front();
    const TLineNode& look = nodes[ahead];
    scene.target.MoveTo(look.X, look.Y, look.Z);
    scene.camera.MoveTo(start.X, start.Y, start.Z + kAlongTheLapEye);
}

}  // namespace virelap
