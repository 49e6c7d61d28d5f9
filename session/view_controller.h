// The mouse and the keys over the 3D view, in one place and without a window
// system: a shell translates its events into the plain data below and hands
// them in; the controller moves the camera, picks, pins and reads out, and
// says what the shell must show anew. The scene's revision tells the shell
// when to draw.
//
//   left drag            orbits the camera about its target, a degree a pixel
//   middle drag,         pans: the grabbed point of the target plane stays
//     Shift + left drag    under the pointer
//   left click           (a press and release on one pixel, nothing moved
//                        between) pins the readout to the node under it, or
//                        unpins on empty space
//   Ctrl + left click    chooses a node to measure from, the next one the node
//                        to measure to: the distance, the height and the DLat
//                        between them; on empty space it ends the measure
//   left double-click    on a node makes it the target; the camera keeps its offset
//   moving, no button    the readout names the node under the pointer
//   wheel                zooms: a notch (120) is 1.1 times farther or nearer,
//                        about the target, or with Zoom to Cursor on about
//                        the point under the pointer
//   arrows, + and -      orbit as a 10-pixel drag, zoom as a notch; Escape
//                        unpins and ends the measure
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/state.h"
#include "viewer/node_chunks.h"
#include "viewer/node_readout.h"
#include "viewer/projection.h"
#include "viewer/track_line_id.h"

namespace virelap {

enum class PointerButton : uint8_t { None = 0, Left = 1, Middle = 2, Right = 4, Other = 8 };
// Held buttons and modifiers are sets of these bits.
enum ModifierBits : uint8_t { kShift = 1, kControl = 2, kAlt = 4, kMeta = 8 };

struct PointerEvent {
    PixelPoint At{0.0, 0.0};  // in the view: x right, y down from its top-left corner
    // The button pressed or released (None for a move).
    PointerButton Button = PointerButton::None;
    uint8_t Buttons = 0;    // the buttons held after the event
    uint8_t Modifiers = 0;  // ModifierBits
};

enum class ViewKey { Left, Right, Up, Down, ZoomIn, ZoomOut, Escape };

// A key as the keyboard names it; every shell translates its toolkit's key
// codes to these one for one, and ViewKeyOf decides what each does.
enum class KeyCap { Left, Right, Up, Down, Plus, Equal, Minus, PageUp, PageDown, Escape };

// What a key pressed with modifiers (ModifierBits) does in the view: the
// arrows turn, + (or = , the same key without Shift) and Page Up zoom in, -
// and Page Down zoom out, Escape lets the pin and the measure go. Shift is
// allowed, as + is a shifted key on many keyboards; with Ctrl, Alt or Meta
// the key is not the view's.
std::optional<ViewKey> ViewKeyOf(KeyCap key, uint8_t modifiers);

// What the shell must show anew after an event.
struct ViewResponse {
    bool Handled = true;          // a key the view took
    bool ReadoutChanged = false;  // ReadoutText()
    bool PinnedChanged = false;   // PinnedDistance()
    bool MeasureChanged = false;  // MeasureText()
};

class ViewController {
  public:
    // How near, in pixels, the pointer must come to a node to pick it.
    static constexpr double kPickRadius = 6.0;

    explicit ViewController(State& state) : state_(state) {}

    // The view's size, for the projection; 800 x 600 until told.
    void Resize(ViewportSize size) { size_ = size; }
    ViewportSize Size() const { return size_; }
    // The orientation the next frame shows: the renderer draws with it.
    ViewOrientation& Orientation() { return orientation_; }
    const ViewBasis& Basis() { return orientation_.Update(state_.scene.camera); }

    ViewResponse Press(const PointerEvent& event);
    ViewResponse Move(const PointerEvent& event);
    ViewResponse Release(const PointerEvent& event);
    // The second press of a double-click: a press as any other, and then the
    // pick of the node under it as the target.
    ViewResponse DoubleClick(const PointerEvent& event);
    // The pointer left the view.
    ViewResponse Leave();
    // A turn of the wheel anywhere in the window (delta 120 a notch); at:
    // where the pointer is in the view, when it is over the view.
    void Wheel(int32_t delta, std::optional<PixelPoint> at = std::nullopt);
    // View > Zoom to Cursor: the wheel zooms about the point under the pointer.
    void SetZoomToCursor(bool on) { zoomToCursor_ = on; }
    bool ZoomToCursor() const { return zoomToCursor_; }
    // A key while the view has the keyboard.
    ViewResponse Key(ViewKey key);

    // After a completed open; a reload keeps the pin and the measure where
    // their nodes are still there.
    ViewResponse TrackOpened(bool reload);
    ViewResponse Unpin();
    ViewResponse EndMeasure();

    // The readout: of the pinned node, else of the node under the pointer.
    const std::string& ReadoutText() const { return text_; }
    bool Pinned() const { return pin_.has_value(); }
    // Metres along the lap of the pinned node.
    std::optional<double> PinnedDistance() const { return pinnedMetres_; }
    // "Measure: 12.34 m apart · ..." once two nodes are chosen, what to do
    // next after the first; empty without a measure.
    const std::string& MeasureText() const { return measureText_; }
    // The node under a pixel of the view, as the readout and double-click pick it.
    std::optional<PickedNode> NodeAt(PixelPoint pixel);

  private:
    struct PinnedNode {
        TrackLineId Line;
        size_t Node = 0;
    };
    ViewResponse Show(std::string text);
    ViewResponse Pin(const PinnedNode& pin);
    ViewResponse Measure(std::optional<PinnedNode> from, std::optional<PinnedNode> to);
    std::optional<NodeReadout> ReadoutOf(TrackLineId line, size_t node) const;
    void Orbit(int32_t x, int32_t y);

    State& state_;
    ViewportSize size_;
    ViewOrientation orientation_;
    NodeChunks nodes_;
    // Where the pointer was last seen by a press or an orbit: the next orbit
    // turns by the travel from there.
    int32_t lastX_ = 0;
    int32_t lastY_ = 0;
    // The button of the pan that runs, if one does.
    PointerButton panButton_ = PointerButton::None;
    PixelPoint panFrom_{0.0, 0.0};
    // A click is a left press and release on one pixel with nothing between
    // that moved the view; the release that ends a double-click is none.
    std::optional<PixelPoint> clickAt_;
    bool clickMeasures_ = false;  // the click's press held Ctrl
    std::optional<PinnedNode> pin_;
    std::optional<double> pinnedMetres_;
    std::string text_;
    std::optional<PinnedNode> measureFrom_;
    std::optional<PinnedNode> measureTo_;
    std::string measureText_;
    bool zoomToCursor_ = false;
};

}  // namespace virelap
