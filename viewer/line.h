// A polyline of the scene: its nodes, its colours and whether its nodes are
// marked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/color.h"
#include "model/node_lists.h"
#include "viewer/scene_changes.h"

namespace virelap {

// Whether each node is marked by a small figure of the three axes.
enum class NodeMarks { None, Axes };

class Line {
  public:
    explicit Line(SceneChanges* changes = nullptr);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Rgba LineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba NodeColor{0.0f, 0.0f, 1.0f, 1.0f};
    NodeMarks Marks = NodeMarks::Axes;
    bool Visible = true;

    const std::vector<TLineNode>& Nodes() const { return nodes_; }
    // One node in the line's NodeColor.
    void AddNode(float x, float y, float z);
    void ClearNodes();
    // The line build appends to the nodes directly and then calls NodesFilled
    // once: the line takes the build's colour and reports the change.
    NodeList& NodesToFill() { return nodes_; }
    void NodesFilled(const Rgba& color);
    // Trades nodes with another line, so that a version's lines change hands
    // without a copy; both report the change.
    void SwapNodes(Line& other);

    // Changes with every change of the nodes, and is never the same for two
    // lines or two states of one line during a run: whatever kept a
    // revision (a vertex buffer, picking's spheres) knows the nodes it holds
    // are still these.
    uint64_t NodesRevision() const { return revision_; }

  private:
    void NodesChanged();

    NodeList nodes_;
    uint64_t revision_;
    SceneChanges* changes_;
};

}  // namespace virelap
