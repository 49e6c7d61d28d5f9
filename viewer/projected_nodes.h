// The nodes of the drawn track lines as the view shows them, projected once
// per view into a grid of pixel cells, so that finding the node under the
// cursor looks at the few nodes near it instead of every node of the track.
// It picks exactly the node that NearestDrawnNode picks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "viewer/drawn_lines.h"
#include "viewer/node_pick.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

class ProjectedNodes {
  public:
    // The side of a cell, in pixels: the largest radius the grid answers; a
    // larger one, or a pixel outside the view, asks every node.
    static constexpr double kCellPixels = 8.0;  // a power of two

    // NearestDrawnNode, from the grid of the view as it is now; the grid is
    // made anew when the camera, the view's orientation or size, the lines'
    // nodes or which lines are drawn changed since the last call.
    std::optional<PickedNode> Nearest(const Scene& scene, const ViewBasis& basis, ViewportSize size,
                                      PixelPoint pixel, double radius);

  private:
    // What the projection of the drawn nodes depends on.
    struct DrawnLineKey {
        TrackLineId Id;
        uint64_t LineId = 0;
        uint64_t Revision = 0;
        friend bool operator==(const DrawnLineKey&, const DrawnLineKey&) = default;
    };
    struct ViewKey {
        TCoordinates Eye;
        float FocalLength = 0.0f;
        float DepthOfView = 0.0f;
        ViewBasis Basis;
        ViewportSize Size;
        std::vector<DrawnLineKey> Lines;
    };
    // A node where the grid's quick projection puts it; a pick projects the
    // nodes it meets exactly, as NearestDrawnNode does.
    struct Entry {
        float X = 0.0f;
        float Y = 0.0f;
        uint32_t Node = 0;
        uint16_t Line = 0;  // index into lines_
        uint32_t Next = 0;  // the cell's entry added before, or kNoEntry
    };
    static constexpr uint32_t kNoEntry = UINT32_MAX;

    static ViewKey KeyOf(const Scene& scene, const ViewBasis& basis, ViewportSize size,
                         const std::vector<DrawnLine>& lines);
    static bool Same(const ViewKey& a, const ViewKey& b);
    void Project(const Scene& scene, const ViewBasis& basis, ViewportSize size);
    int CellColumn(double x) const;
    int CellRow(double y) const;

    std::optional<ViewProjector> projector_;  // of the view the grid was made for
    ViewKey key_;
    std::vector<DrawnLine> lines_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint32_t> firstOfCell_;  // the entry a cell's list starts with
    std::vector<Entry> entries_;         // kept, so a new projection allocates nothing
};

}  // namespace virelap
