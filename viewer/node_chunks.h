// The nodes of the drawn track lines in chunks of consecutive nodes, each
// with a sphere around it in the scene, made once per change of a line's
// nodes. Finding the node under the cursor tests the chunks against the
// cursor's cone of sight and projects only the nodes of the chunks it meets,
// so a pick costs about the same whether the camera moved or not.
// It picks exactly the node that projecting every node of every drawn line
// and taking the nearest would pick (viewer/node_pick.h says which that is).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "viewer/drawn_lines.h"
#include "viewer/node_pick.h"
#include "viewer/projection.h"
#include "viewer/revision_cache.h"
#include "viewer/scene.h"

namespace virelap {

class NodeChunks {
  public:
    // Consecutive nodes per chunk.
    static constexpr size_t kChunkNodes = 32;

    // The node of a drawn line nearest to the pixel within radius pixels, for
    // the view as it is now; the spheres of a line are made anew when its
    // nodes changed since the last call.
    std::optional<PickedNode> Nearest(const Scene& scene, const ViewBasis& basis, ViewportSize size,
                                      PixelPoint pixel, double radius);

  private:
    struct Sphere {
        double X = 0.0;
        double Y = 0.0;
        double Z = 0.0;
        double Radius = 0.0;
    };
    const std::vector<Sphere>& ChunksOf(const DrawnLine& line);
    static void MakeSpheres(const std::vector<TLineNode>& nodes, std::vector<Sphere>& spheres);

    // The spheres of each track line, by slot.
    RevisionCache<std::vector<Sphere>, kTrackLineCount> lines_;
};

}  // namespace virelap
