// The readout under the cursor: hovering over the view names the nearest node
// of a shown line within 6 pixels, in a field of its own at the right of the
// status line; a click without a drag pins it to that node, marked with a
// small white cross, and a click on empty space or Escape lets it go. A
// reload keeps the pin on the same node of the same line while that node
// still exists; another track lets it go.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/view_input.h"
#include "session/state.h"
#include "viewer/drawn_lines.h"
#include "viewer/node_chunks.h"
#include "viewer/node_readout.h"
#include "viewer/projection.h"

namespace virelap {

class ViewReadout : public QObject {
    Q_OBJECT

  public:
    // How near, in pixels, the cursor must come to a node: as near as a
    // double-click must.
    static constexpr double kRadius = ViewInput::kPickRadius;

    explicit ViewReadout(State& state) : state_(state) {}

    void Hover(PixelPoint at, const ViewBasis& basis, ViewportSize size);
    // A click without a drag: pins the node under the cursor, or lets the
    // pin go when there is none.
    void Click(PixelPoint at, const ViewBasis& basis, ViewportSize size);
    // The cursor left the view.
    void Leave();
    void Unpin();
    // After a completed open; reload when it opened the same track again.
    void TrackOpened(bool reload);

    bool Pinned() const { return pin_.has_value(); }
    const QString& Text() const { return text_; }
    // The view's nodes as projected for picking, for whatever else picks.
    NodeChunks& Nodes() { return nodes_; }

  signals:
    void TextChanged(const QString& text);
    // Metres along the lap of the pinned node; nothing once unpinned.
    void PinnedDistanceChanged(std::optional<double> metres);

  private:
    struct PinnedNode {
        TrackLineId Line;
        size_t Node = 0;
    };
    std::optional<NodeReadout> Read(TrackLineId line, size_t node) const;
    std::optional<PinnedNode> Pick(PixelPoint at, const ViewBasis& basis, ViewportSize size);
    void Pin(const PinnedNode& pin, const NodeReadout& readout);
    void Show(const QString& text);

    State& state_;
    NodeChunks nodes_;
    std::optional<PinnedNode> pin_;
    QString text_;
};

}  // namespace virelap
