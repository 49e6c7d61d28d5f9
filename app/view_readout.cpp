/*
 * Turns cursor positions into the readout text and keeps the pinned node. Hover and Click find a
 * node with Pick, get its text from Read and publish it through Show. Pin and Unpin change pin_,
 * the scene's mark and the distance signal together, so other code should not set one of them
 * alone.
 */
#include "app/view_readout.h"

namespace virelap {

std::optional<NodeReadout> ViewReadout::Read(TrackLineId line, size_t node) const {
    // The one place that reads the track for the readout.
    return ReadNode(state_.scene, {state_.track->Tables, state_.track->LapFiles, state_.Points},
                    line, node);
}

std::optional<ViewReadout::PinnedNode> ViewReadout::Pick(PixelPoint at, const ViewBasis& basis,
                                                         ViewportSize size) {
    const auto picked = nodes_.Nearest(state_.scene, basis, size, at, kRadius);
    if (!picked) return std::nullopt;
    return PinnedNode{picked->Line, picked->Node};
}

void ViewReadout::Show(const QString& text) {
    // Moving about near the same node sends no repeated signals.
    if (text == text_) return;
    text_ = text;
    emit TextChanged(text_);
}

void ViewReadout::Hover(PixelPoint at, const ViewBasis& basis, ViewportSize size) {
    if (pin_) return;
    const auto node = Pick(at, basis, size);
    const auto readout = node ? Read(node->Line, node->Node) : std::nullopt;
    Show(readout ? QString::fromStdString(readout->Text) : QString());
}

void ViewReadout::Click(PixelPoint at, const ViewBasis& basis, ViewportSize size) {
    const auto node = Pick(at, basis, size);
    const auto readout = node ? Read(node->Line, node->Node) : std::nullopt;
    // A node that was picked but has no readout also lets the pin go.
    if (!readout) {
        Unpin();
        return;
    }
    Pin(*node, *readout);
}

// The node is looked up without a range check, so callers must first have had a readout for it
// from Read.
void ViewReadout::Pin(const PinnedNode& pin, const NodeReadout& readout) {
    pin_ = pin;
    const TLineNode& node = TrackLine(state_.scene, pin.Line)->Nodes()[pin.Node];
    state_.scene.PinMark = TCoordinates{node.X, node.Y, node.Z};
    state_.scene.Changes.Changed();
    Show(QString::fromStdString(readout.Text));
    emit PinnedDistanceChanged(readout.LapDistance);
}

void ViewReadout::Unpin() {
    // Without a pin, nothing is redrawn or signalled.
    if (!pin_) return;
    pin_.reset();
    state_.scene.PinMark.reset();
    state_.scene.Changes.Changed();
    Show(QString());
    emit PinnedDistanceChanged(std::nullopt);
}

void ViewReadout::Leave() {
    if (!pin_) Show(QString());
}

void ViewReadout::TrackOpened(bool reload) {
    if (!pin_) {
        Show(QString());
        return;
    }
    // The node may be gone: a reload with fewer records or traces.
    const auto readout = reload ? Read(pin_->Line, pin_->Node) : std::nullopt;
    if (readout) {
        // The node may have moved, so mark, text and distance are all set anew.
        Pin(*pin_, *readout);
    } else {
        Unpin();
    }
}

}  // namespace virelap
