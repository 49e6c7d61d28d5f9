// A polyline of the scene: its nodes, its colours and how it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/color.h"
#include "model/node_lists.h"
#include "viewer/scene_changes.h"

namespace virelap {

enum class TLineNodesAspect { lnaInvisible, lnaAxes };
enum class TVisibilityCulling { vcInherited, vcNone };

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
    // One node in the line's NodeColor.
    void AddNode(float x, float y, float z) {
        if (nodes_.capacity() == 0) nodes_.reserve(kMaxLineNodes);
        nodes_.push_back({x, y, z, NodeColor});
        ++revision_;
        if (sink_ != nullptr) sink_->Changed();
    }
    void ClearNodes();
    // The line build appends to the nodes directly and then calls NodesFilled
    // once: the line takes the build's colour and reports the change.
    NodeList& NodesToFill() { return nodes_; }
    void NodesFilled(const Rgba& color);

    // Grows with every change of the nodes, so a drawing can upload a line
    // only when it changed.
    uint64_t NodesRevision() const { return revision_; }
    // Unique for the run, never reused: a line made where a freed one lay is
    // still another line to whatever kept the old one's revision.
    uint64_t Id() const { return id_; }

  private:
    NodeList nodes_;
    uint64_t revision_ = 0;
    uint64_t id_;
    SceneChangeSink* sink_;
};

}  // namespace virelap
