// A polyline of the scene: its nodes, its colours and how it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/color.h"
#include "viewer/scene_changes.h"

namespace virelap {

enum class TLineNodesAspect { lnaInvisible, lnaAxes };
enum class TVisibilityCulling { vcInherited, vcNone };

struct TLineNode {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    Rgba Color{};  // a copy of the line's NodeColor when the node was added; not drawn
};

class Line {
  public:
    explicit Line(SceneChangeSink* sink = nullptr);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Rgba LineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba NodeColor{0.0f, 0.0f, 1.0f, 1.0f};
    TLineNodesAspect NodesAspect = TLineNodesAspect::lnaAxes;
    bool Visible = true;
    TVisibilityCulling VisibilityCulling = TVisibilityCulling::vcInherited;

    const std::vector<TLineNode>& Nodes() const { return nodes_; }
    // Inline: a build appends a quarter of a million nodes.
    void AddNode(float x, float y, float z) {
        if (nodes_.capacity() == 0) nodes_.reserve(kNodeReserve);
        nodes_.push_back({x, y, z, NodeColor});
        ++revision_;
        if (sink_ != nullptr) sink_->Changed();
    }
    void ClearNodes();

    // Grows with every change of the nodes, so a drawing can upload a line
    // only when it changed.
    uint64_t NodesRevision() const { return revision_; }
    // Unique for the run, never reused: a line made where a freed one lay is
    // still another line to whatever kept the old one's revision.
    uint64_t Id() const { return id_; }

  private:
    // Room for the longest line a track can give (one node per step plus the
    // closing node), so that a build never reallocates.
    static constexpr size_t kNodeReserve = 10001;

    std::vector<TLineNode> nodes_;
    uint64_t revision_ = 0;
    uint64_t id_;
    SceneChangeSink* sink_;
};

}  // namespace virelap
