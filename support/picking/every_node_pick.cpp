/*
 * Finds the node nearest a pixel by brute force, as a reference answer. Each node of the drawn
 * lines is projected, measured against the pixel in the view and, if within the radius, compared
 * with the best so far.
 */
#include "support/picking/every_node_pick.h"

#include <cmath>

#include "viewer/drawn_lines.h"

namespace virelap {

std::optional<PickedNode> NearestDrawnNode(const Scene& scene, const ViewBasis& basis,
                                           ViewportSize size, PixelPoint pixel, double radius) {
    const ViewProjector projector(scene.camera, basis, size);
    const TCoordinates& eye = scene.camera.Position;
    std::optional<PickedNode> best;
    double bestDepth = 0.0;
    for (const DrawnLine& line : DrawnTrackLines(scene)) {
        const auto& nodes = line.Nodes->Nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            const TLineNode& node = nodes[i];
            const auto at = projector.Pixel(node.X, node.Y, node.Z);
            if (!at) continue;
            const double distance = std::hypot(at->x - pixel.x, at->y - pixel.y);
            // Written as a negation so that a NaN distance is dropped too; a node exactly on the
            // radius counts.
            if (!(distance <= radius)) continue;
            const double depth =
                std::hypot(static_cast<double>(node.X) - eye.X, static_cast<double>(node.Y) - eye.Y,
                           static_cast<double>(node.Z) - eye.Z);
            // Nearer in pixels wins, then nearer to the eye; on a full tie the node met first
            // stays.
            if (best &&
                (distance > best->Distance || (distance == best->Distance && depth >= bestDepth)))
                continue;
            best = PickedNode{line.Id, i, distance};
            bestDepth = depth;
        }
    }
    return best;
}

}  // namespace virelap
