// The 3D view's canvas: its size, its frames and its mouse and keys, handed
// as plain events to the session, as the desktop's view does. A frame is
// drawn when the scene's revision moved since the last one.

export class ViewEvents {
  // responded(output): what the session returned after an event.
  constructor(viewer, canvas, scaleLabel, responded) {
    this.viewer = viewer;
    this.canvas = canvas;
    this.scaleLabel = scaleLabel; // the element over the scale bar
    this.responded = responded;
    this.bits = viewer.eventBits(); // PointerButton and ModifierBits of the core
    this.label = null; // the scale bar's label as the last output had it
    this.scheduled = false;
    this.dragging = false;
    this.frames = 0;
    this.lastFrameAt = null; // when the last frame was drawn, for the benchmarks

    new ResizeObserver(() => this.resize()).observe(canvas.parentElement);
    this.resize();

    canvas.addEventListener('mousedown', (event) => this.press(event));
    canvas.addEventListener('mousemove', (event) => !this.dragging && this.pointer('move', event));
    canvas.addEventListener('mouseleave', () => !this.dragging && this.responded(viewer.pointer('leave', 0, 0, 0, 0, 0)));
    // While a button is held the view follows the mouse beyond its edges.
    window.addEventListener('mousemove', (event) => this.dragging && this.pointer('move', event));
    window.addEventListener('mouseup', (event) => this.release(event));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
    canvas.addEventListener('keydown', (event) => this.key(event));
  }

  // The DOM's button (0 left, 1 middle, 2 right) and held buttons (1 left,
  // 2 right, 4 middle) and modifiers in the core's bits.
  buttonOf(event) {
    return [this.bits.left, this.bits.middle, this.bits.right][event.button] ?? this.bits.other;
  }

  buttonsOf(event) {
    const { left, middle, right, other } = this.bits;
    return (event.buttons & 1 ? left : 0) | (event.buttons & 4 ? middle : 0) | (event.buttons & 2 ? right : 0) |
      (event.buttons & ~7 ? other : 0);
  }

  modifiersOf(event) {
    const { shift, control, alt, meta } = this.bits;
    return (event.shiftKey ? shift : 0) | (event.ctrlKey ? control : 0) | (event.altKey ? alt : 0) |
      (event.metaKey ? meta : 0);
  }

  // What the session returned: the scale bar's label, and a frame when the
  // scene moved.
  show(output) {
    this.label = output.scaleLabel;
    this.requestFrame();
  }

  // Asks for a frame; it is drawn once per display refresh at most.
  requestFrame() {
    if (this.scheduled) return;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      if (this.viewer.drawChanges()) {
        this.showLabel();
        this.frames += 1;
        this.lastFrameAt = performance.now();
      }
    });
  }

  showLabel() {
    const text = this.label ? this.label.text : '';
    const style = this.scaleLabel.style;
    if (this.scaleLabel.textContent !== text) this.scaleLabel.textContent = text;
    if (!this.label) return;
    const [right, bottom] = [`${this.label.right}px`, `${this.label.bottom}px`];
    if (style.right !== right) style.right = right;
    if (style.bottom !== bottom) style.bottom = bottom;
    if (style.color !== this.label.colour) style.color = this.label.colour;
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
    this.show(this.viewer.resize(width, height, pixelWidth, pixelHeight));
  }

  at(event) {
    const box = this.canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  }

  pointer(kind, event) {
    const [x, y] = this.at(event);
    this.responded(this.viewer.pointer(kind, x, y, kind === 'move' ? 0 : this.buttonOf(event),
      this.buttonsOf(event), this.modifiersOf(event)));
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
    // A notch is 120, away from the user positive, as the session takes it.
    const perNotch = event.deltaMode === 1 ? 3 : event.deltaMode === 2 ? 1 : 100;
    const delta = Math.round((-event.deltaY / perNotch) * 120);
    if (delta === 0) return;
    const [x, y] = this.at(event);
    this.responded(this.viewer.wheel(delta, x, y));
  }

  key(event) {
    const output = this.viewer.key(event.key, this.modifiersOf(event));
    if (output.keyTaken) {
      event.preventDefault();
      this.responded(output);
    }
  }
}
