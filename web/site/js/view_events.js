// The 3D view's canvas: its size, its frames and its mouse and keys, handed
// as plain events to the session's view controller, as the desktop's view
// does. A frame is drawn when the scene changed since the last one.

// PointerButton and ModifierBits of session/view_controller.h.
const BUTTON = [1, 2, 4]; // DOM button 0 left, 1 middle, 2 right
const buttonOf = (event) => BUTTON[event.button] ?? 8;
function buttonsOf(event) {
  // DOM buttons: 1 left, 2 right, 4 middle.
  return (event.buttons & 1 ? 1 : 0) | (event.buttons & 4 ? 2 : 0) | (event.buttons & 2 ? 4 : 0) |
    (event.buttons & ~7 ? 8 : 0);
}
const modifiersOf = (event) =>
  (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);

export class ViewEvents {
  constructor(viewer, canvas, scaleLabel, responded) {
    this.viewer = viewer;
    this.canvas = canvas;
    this.scaleLabel = scaleLabel; // the element over the scale bar
    this.responded = responded; // (response) after an event that changed the readout or measure
    this.scheduled = false;
    this.dragging = false;
    this.frames = 0;
    this.lastFrameAt = null; // when the last frame was drawn, for the benchmarks

    new ResizeObserver(() => this.resize()).observe(canvas.parentElement);
    this.resize();

    canvas.addEventListener('mousedown', (event) => this.press(event));
    canvas.addEventListener('mousemove', (event) => !this.dragging && this.pointer('move', event));
    canvas.addEventListener('mouseleave', () => !this.dragging && this.tell(viewer.pointer('leave', 0, 0, 0, 0, 0)));
    // While a button is held the view follows the mouse beyond its edges.
    window.addEventListener('mousemove', (event) => this.dragging && this.pointer('move', event));
    window.addEventListener('mouseup', (event) => this.release(event));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
    canvas.addEventListener('keydown', (event) => this.key(event));
  }

  // Asks for a frame; it is drawn once per display refresh at most.
  requestFrame() {
    if (this.scheduled) return;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      if (this.viewer.drawChanges()) {
        const label = this.viewer.scaleLabel();
        if (this.scaleLabel.textContent !== label) this.scaleLabel.textContent = label;
        this.frames += 1;
        this.lastFrameAt = performance.now();
      }
    });
  }

  resize() {
    const box = this.canvas.parentElement.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width));
    const height = Math.max(1, Math.round(box.height));
    const ratio = window.devicePixelRatio || 1;
    const pixelWidth = Math.max(1, Math.round(width * ratio));
    const pixelHeight = Math.max(1, Math.round(height * ratio));
    if (this.canvas.width !== pixelWidth) this.canvas.width = pixelWidth;
    if (this.canvas.height !== pixelHeight) this.canvas.height = pixelHeight;
    this.viewer.resize(width, height, pixelWidth, pixelHeight);
    this.requestFrame();
  }

  at(event) {
    const box = this.canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  }

  pointer(kind, event) {
    const [x, y] = this.at(event);
    this.tell(this.viewer.pointer(kind, x, y, kind === 'move' ? 0 : buttonOf(event), buttonsOf(event),
      modifiersOf(event)));
  }

  press(event) {
    this.canvas.focus();
    event.preventDefault(); // no text selection while dragging
    this.dragging = true;
    // The second press of a double-click picks the node as the target.
    this.pointer(event.detail === 2 ? 'double' : 'press', event);
  }

  release(event) {
    if (!this.dragging) return;
    if (event.buttons === 0) this.dragging = false;
    this.pointer('release', event);
  }

  wheel(event) {
    event.preventDefault();
    // A notch is 120, away from the user positive, as the controller takes it.
    const perNotch = event.deltaMode === 1 ? 3 : event.deltaMode === 2 ? 1 : 100;
    const delta = Math.round((-event.deltaY / perNotch) * 120);
    if (delta === 0) return;
    const [x, y] = this.at(event);
    this.viewer.wheel(delta, x, y);
    this.requestFrame();
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (this.viewer.key(event.key)) {
      event.preventDefault();
      this.tell({ handled: true, readoutChanged: true, pinnedChanged: true, measureChanged: true });
    }
  }

  tell(response) {
    if (response.readoutChanged || response.pinnedChanged || response.measureChanged) {
      this.responded(response);
    }
    this.requestFrame();
  }
}
