/*
 * Turns pointer, wheel and key input into camera moves, a pinned node and a measure, all shown
 * through the shared scene. Press notes where a drag starts and whether it may still become a
 * click, Move orbits, pans or reads the node under the pointer, and Release decides whether a
 * click happened and what it does. The responses tell the caller which texts or marks changed. Pin
 * and measure are kept as a line and a node index, so TrackOpened has to run after the track is
 * replaced to renew or drop them.
 */
#include "session/view_controller.h"

#include <algorithm>
#include <cmath>

#include "model/wrapping.h"
#include "session/measure_text.h"
#include "viewer/navigation.h"
#include "viewer/pan.h"

namespace virelap {

namespace {

// One pixel of drag is one degree of orbit; a key orbits as ten.
constexpr float kKeyDrag = 10.0f;
// One notch toward the user brings the camera nearer.
constexpr int32_t kNotch = 120;

bool Holds(uint8_t buttons, PointerButton button) {
    return (buttons & static_cast<uint8_t>(button)) != 0;
}

// The pixel a position falls in, as the orbit counts pixels; beyond the int32
// range it stays at the range's end.
int32_t PixelOf(double coordinate) {
    // Halves round up: 2.5 falls in pixel 3, -2.5 in pixel -2.
    const double rounded = std::floor(coordinate + 0.5);
    // Written as a negation so that NaN, which fails every comparison, also ends here; casting it
    // or a value out of range to int32_t would be undefined.
    if (!(rounded > static_cast<double>(INT32_MIN))) return INT32_MIN;
    if (!(rounded < static_cast<double>(INT32_MAX))) return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

// Compares whole pixels, not distance: 9.6 and 10.4 are both pixel 10, while 10.4 and 10.5 differ.
bool SamePixel(PixelPoint a, PixelPoint b) {
    return PixelOf(a.x) == PixelOf(b.x) && PixelOf(a.y) == PixelOf(b.y);
}

}  // namespace

std::optional<NodeReadout> ViewController::ReadoutOf(TrackLineId line, size_t node) const {
    // The one place that reads the track for the readout.
    return ReadNode(state_.scene, {state_.track->Tables, state_.track->LapFiles, state_.Points},
                    line, node);
}

std::optional<PickedNode> ViewController::NodeAt(PixelPoint pixel) {
    return nodes_.Nearest(state_.scene, Basis(), size_, pixel, kPickRadius);
}

// Reports a change only when the text differs, so moving the pointer about over one node does not
// ask for a redraw of the readout.
ViewResponse ViewController::Show(std::string text) {
    ViewResponse response;
    if (text == text_) return response;
    text_ = std::move(text);
    response.ReadoutChanged = true;
    return response;
}

// Renews a pin as well as setting one. The readout comes first: a node that gives none ends the
// pin before the node list is indexed.
ViewResponse ViewController::Pin(const PinnedNode& pin) {
    const std::optional<NodeReadout> readout = ReadoutOf(pin.Line, pin.Node);
    if (!readout) return Unpin();
    pin_ = pin;
    const TLineNode& node = state_.scene.TrackLine(pin.Line)->Nodes()[pin.Node];
    state_.scene.SetPinMark(TCoordinates{node.X, node.Y, node.Z});
    ViewResponse response = Show(readout->Text);
    // Compared before the new distance is stored. Pinning another node at the same distance along
    // the lap changes the readout but not the profiles' mark.
    response.PinnedChanged = pinnedMetres_ != readout->LapDistance;
    pinnedMetres_ = readout->LapDistance;
    return response;
}

ViewResponse ViewController::Unpin() {
    // Without a pin the readout belongs to the node under the pointer, so it is left as it is.
    if (!pin_) return {};
    pin_.reset();
    pinnedMetres_.reset();
    state_.scene.SetPinMark(std::nullopt);
    ViewResponse response = Show({});
    response.PinnedChanged = true;
    return response;
}

// With one node the text asks for the next step; with two it gives the measure. A node that was
// given but can no longer be read ends the whole measure, not just its own end.
ViewResponse ViewController::Measure(std::optional<PinnedNode> from, std::optional<PinnedNode> to) {
    const std::optional<NodeReadout> first =
        from ? ReadoutOf(from->Line, from->Node) : std::nullopt;
    const std::optional<NodeReadout> second = to ? ReadoutOf(to->Line, to->Node) : std::nullopt;
    if (!first || (to && !second)) return EndMeasure();
    auto measured = [this](const PinnedNode& pinned, const NodeReadout& readout) {
        const TLineNode& node = state_.scene.TrackLine(pinned.Line)->Nodes()[pinned.Node];
        return std::pair{TCoordinates{node.X, node.Y, node.Z},
                         MeasuredNode{node.X, node.Y, node.Z, readout.DLat}};
    };
    const auto [fromMark, fromNode] = measured(*from, *first);
    MeasureMark mark{fromMark, std::nullopt};
    std::string text = kMeasureFirstNode;
    if (second) {
        const auto [toMark, toNode] = measured(*to, *second);
        mark.To = toMark;
        text = virelap::MeasureText(fromNode, toNode);
    }
    // Stored only once the nodes have been read: EndMeasure on the failing path above still needs
    // the old measureFrom_ to know that there is something to clear.
    measureFrom_ = from;
    measureTo_ = to;
    state_.scene.SetMeasure(mark);
    ViewResponse response;
    response.MeasureChanged = true;
    measureText_ = std::move(text);
    return response;
}

ViewResponse ViewController::EndMeasure() {
    // measureFrom_ is what tells that a measure is running; measureTo_ is set only beside it.
    if (!measureFrom_) return {};
    measureFrom_.reset();
    measureTo_.reset();
    measureText_.clear();
    state_.scene.SetMeasure(std::nullopt);
    ViewResponse response;
    response.MeasureChanged = true;
    return response;
}

void ViewController::Orbit(int32_t x, int32_t y) {
    // The last position minus the new one: a drag from x 100 to 110 turns by -10. WrapSub keeps
    // the difference defined even between the clamped ends of the int32 range.
    const float pitch = static_cast<float>(WrapSub(lastY_, y));
    const float turn = static_cast<float>(WrapSub(lastX_, x));
    OrbitCamera(state_.scene.camera, pitch, turn);
    lastX_ = x;
    lastY_ = y;
}

ViewResponse ViewController::Press(const PointerEvent& event) {
    // Any button: a drag starts here.
    lastX_ = PixelOf(event.At.x);
    lastY_ = PixelOf(event.At.y);
    const bool shift = (event.Modifiers & kShift) != 0;
    const bool pans =
        event.Button == PointerButton::Middle || (event.Button == PointerButton::Left && shift);
    // The first button to start a pan keeps it; a second one pressed meanwhile does not move the
    // starting point.
    if (pans && panButton_ == PointerButton::None) {
        panButton_ = event.Button;
        panFrom_ = event.At;
    }
    const bool leftAlone = event.Button == PointerButton::Left &&
                           event.Buttons == static_cast<uint8_t>(PointerButton::Left);
    // Cleared on every press, so another button going down during a left press cancels the click.
    clickAt_.reset();
    if (leftAlone && !shift) clickAt_ = event.At;
    // Ctrl counts as it was at the press; letting it go before the button still measures.
    clickMeasures_ = (event.Modifiers & kControl) != 0;
    return {};
}

ViewResponse ViewController::Move(const PointerEvent& event) {
    if (event.Buttons == 0) {
        // A pinned readout stays put while the pointer wanders over other nodes.
        if (pin_) return {};
        const std::optional<PickedNode> picked = NodeAt(event.At);
        const std::optional<NodeReadout> readout =
            picked ? ReadoutOf(picked->Line, picked->Node) : std::nullopt;
        return Show(readout ? readout->Text : std::string());
    }
    // Leaving the pixel ends the click for good, even if the pointer comes back to it before the
    // release.
    if (clickAt_ && !SamePixel(*clickAt_, event.At)) clickAt_.reset();
    if (panButton_ != PointerButton::None) {
        PanView(state_.scene, Basis(), size_, panFrom_, event.At);
        // Each move pans from the previous position, so the steps add up to the whole drag.
        panFrom_ = event.At;
        return {};
    }
    // Only the left button orbits; the others leave where the drag started.
    if (Holds(event.Buttons, PointerButton::Left)) Orbit(PixelOf(event.At.x), PixelOf(event.At.y));
    return {};
}

ViewResponse ViewController::Release(const PointerEvent& event) {
    // Letting go of some other button leaves the pan running while its own is still held.
    if (panButton_ != PointerButton::None && !Holds(event.Buttons, panButton_)) {
        panButton_ = PointerButton::None;
    }
    // The pixel is checked again because a release may arrive at a new position with no move
    // before it.
    const bool click =
        clickAt_ && event.Button == PointerButton::Left && SamePixel(*clickAt_, event.At);
    clickAt_.reset();
    if (!click) return {};
    const std::optional<PickedNode> picked = NodeAt(event.At);
    if (clickMeasures_) {
        if (!picked) return EndMeasure();
        const PinnedNode node{picked->Line, picked->Node};
        // A third node starts a new measure from it.
        if (!measureFrom_ || measureTo_) return Measure(node, std::nullopt);
        return Measure(measureFrom_, node);
    }
    if (!picked) return Unpin();
    return Pin({picked->Line, picked->Node});
}

ViewResponse ViewController::DoubleClick(const PointerEvent& event) {
    ViewResponse response = Press(event);
    // Press has just armed a click; disarming it keeps the release that follows from pinning or
    // measuring the node.
    clickAt_.reset();
    if (event.Button != PointerButton::Left) return response;
    const std::optional<PickedNode> picked = NodeAt(event.At);
    if (!picked) return response;
    const TLineNode& node = state_.scene.TrackLine(picked->Line)->Nodes()[picked->Node];
    TargetPoint(state_.scene, node.X, node.Y, node.Z);
    return response;
}

ViewResponse ViewController::Leave() {
    if (pin_) return {};
    return Show({});
}

void ViewController::Wheel(int32_t delta, std::optional<PixelPoint> at) {
    // The keys pass no position and therefore change the camera's distance even with zoom to the
    // cursor on.
    if (zoomToCursor_ && at) {
        ZoomAboutPixel(state_.scene, Basis(), size_, *at, WheelRatio(delta));
        return;
    }
    MoveCameraDistance(state_.scene.camera, WheelRatio(delta));
}

std::optional<ViewKey> ViewKeyOf(KeyCap key, uint8_t modifiers) {
    // Shift is let through, so a plus typed with it still zooms.
    if ((modifiers & (kControl | kAlt | kMeta)) != 0) return std::nullopt;
    switch (key) {
        case KeyCap::Left:
            return ViewKey::Left;
        case KeyCap::Right:
            return ViewKey::Right;
        case KeyCap::Up:
            return ViewKey::Up;
        case KeyCap::Down:
            return ViewKey::Down;
        case KeyCap::Plus:
        case KeyCap::Equal:
        case KeyCap::PageUp:
            return ViewKey::ZoomIn;
        case KeyCap::Minus:
        case KeyCap::PageDown:
            return ViewKey::ZoomOut;
        case KeyCap::Escape:
            return ViewKey::Escape;
    }
    return std::nullopt;
}

ViewResponse ViewController::Key(ViewKey key) {
    Camera& camera = state_.scene.camera;
    // A drag turns by the last position minus the new one: a drag to the
    // right by -10, a drag down pitches by -10.
    switch (key) {
        case ViewKey::Left:
            OrbitCamera(camera, 0.0f, kKeyDrag);
            break;
        case ViewKey::Right:
            OrbitCamera(camera, 0.0f, -kKeyDrag);
            break;
        case ViewKey::Up:
            OrbitCamera(camera, kKeyDrag, 0.0f);
            break;
        case ViewKey::Down:
            OrbitCamera(camera, -kKeyDrag, 0.0f);
            break;
        case ViewKey::ZoomIn:
            Wheel(-kNotch);
            break;
        case ViewKey::ZoomOut:
            Wheel(kNotch);
            break;
        case ViewKey::Escape: {
            // With nothing to drop, Escape answers with explicit false flags, not with the default
            // response that the other keys return.
            if (!pin_ && !measureFrom_) return {false, false, false, false};
            ViewResponse response = Unpin();
            // Escape drops both pin and measure; EndMeasure answers separately, so its flag is
            // carried over into the one response.
            response.MeasureChanged = EndMeasure().MeasureChanged;
            return response;
        }
    }
    return {};
}

// A plain open drops pin and measure. A reload applies the same line and node indices to the new
// track, which renews their texts and marks or ends those whose node is gone.
ViewResponse ViewController::TrackOpened(bool reload) {
    // The nodes may be gone: a reload with fewer records or traces.
    ViewResponse response = !reload ? EndMeasure() : Measure(measureFrom_, measureTo_);
    if (!pin_) {
        response.ReadoutChanged = Show({}).ReadoutChanged;
        return response;
    }
    // Pin receives a reference into pin_ itself here, so it must not use its argument after Unpin
    // has reset pin_.
    const ViewResponse pinned = reload ? Pin(*pin_) : Unpin();
    response.ReadoutChanged = pinned.ReadoutChanged;
    response.PinnedChanged = true;  // the new track's figures
    return response;
}

}  // namespace virelap
