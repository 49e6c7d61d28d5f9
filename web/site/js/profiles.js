// The profiles: two plots over one axis, the distance along the lap in
// metres, drawn with uPlot from the table the core hands over. The lateral
// plot shows each lap line's DLat, the traces' DLats (the boundary traces
// dashed) and the track's lateral extent shaded; the height plot the height
// of the centre line and of each lap line; after a reload the previous
// version's curves, dashed, where they moved. A white line marks the ride's
// position, a dashed one the pinned point. A click moves the view's target
// to the centre line there; the wheel zooms the distance axis about the
// mouse, a drag pans it, both plots together. The core keeps the axes: their
// range, bounds and ticks; this hands it the mouse and draws what it says.

const NOTCH = 120;
const CURSOR = 'rgba(255,255,255,0.95)';
const AXIS = { stroke: '#bbb', grid: { stroke: 'rgba(255,255,255,0.08)' }, ticks: { stroke: '#555' } };
const TEXT = '#ddd';

// The previous version's curves, dashed in the lines' colours, where its
// lines moved (from lines `first` on): each on its own distances, joined
// into the plot's one axis. A curve is drawn over the points it lacks.
function withPrevious(series, data, lines, previous, values, first) {
  const curves = (previous ?? []).map((line, k) => ({ line, k })).filter(({ line, k }) => k >= first &&
    line.distance.length > 0);
  if (curves.length === 0) return { series, data };
  const tables = [data, ...curves.map(({ line }) => [Array.from(line.distance), Array.from(line[values])])];
  const joined = uPlot.join(tables);
  const dashed = curves.map(({ k }) => ({ label: '', stroke: lines[k].colour, width: 1, dash: [5, 4],
    spanGaps: true, points: { show: false } }));
  return { series: [...series, ...dashed], data: joined };
}

// An axis's ticks and their labels, as the core places them.
function ticked(viewer) {
  let labels = [];
  return {
    splits: (u, axisIndex, low, high) => {
      const ticks = viewer.profileTicks(low, high);
      labels = ticks.labels;
      return ticks.values;
    },
    values: () => labels,
  };
}

export class Profiles {
  constructor(viewer, lateralBox, heightBox, legend, moved) {
    this.viewer = viewer;
    this.legend = legend;
    this.boxes = [lateralBox, heightBox];
    this.moved = moved; // (output) after a click moved the view's target
    this.plots = [];
    this.table = null;
    this.followAt = null;
    this.pinnedAt = null;
    this.findingPoints = []; // [metres, dlat] of each lap line finding
    // In the colour of the findings' Show group, as the view marks them.
    this.findingColour = viewer.showGroups().find((group) => group.key === 'lineFindings').swatch[0];
    this.pressed = null; // the plot the left button went down on
    new ResizeObserver(() => this.resize()).observe(lateralBox.parentElement);
    window.addEventListener('mousemove', (event) => {
      if (this.pressed === null || !(event.buttons & 1)) return;
      const width = this.pressed.bbox.width / devicePixelRatio;
      if (this.viewer.profileMove(event.clientX, event.clientY, width)) this.showRange();
    });
    window.addEventListener('mouseup', (event) => {
      const plot = this.pressed;
      if (event.button !== 0 || plot === null) return;
      this.pressed = null;
      if (this.viewer.profileRelease() && event.target === plot.over) {
        this.moved(this.viewer.moveTargetTo(plot.posToVal(event.offsetX, 'x')));
      }
    });
  }

  get shown() {
    return !this.boxes[0].parentElement.hidden;
  }

  // After an open, or when the pane is shown: the plots are made again.
  refill() {
    if (!this.shown) {
      this.table = null;
      return;
    }
    this.table = this.viewer.profile();
    this.pressed = null;
    for (const plot of this.plots) plot.destroy();
    const t = this.table;
    const x = Array.from(t.distance);
    const constant = (value) => new Array(x.length).fill(value);
    const lateralSeries = [{ label: 'm' }];
    const lateralData = [x];
    // The extent first, so that the lines draw over its band.
    lateralSeries.push({ label: 'extent', stroke: 'transparent', points: { show: false } },
      { label: '', stroke: 'transparent', points: { show: false } });
    lateralData.push(constant(t.extentMax), constant(t.extentMin));
    for (const trace of t.traces) {
      lateralSeries.push({ label: '', stroke: t.traceColour, width: 1, dash: trace.boundary ? [6, 4] : undefined,
        points: { show: false } });
      lateralData.push(constant(trace.dlat));
    }
    for (const line of t.lines.slice(1)) {
      lateralSeries.push({ label: line.name, stroke: line.colour, width: 1.5, points: { show: false } });
      lateralData.push(Array.from(line.dlat));
    }
    const heightSeries = [{ label: 'm' }];
    const heightData = [x];
    for (const line of t.lines) {
      heightSeries.push({ label: line.name, stroke: line.colour, width: 1.5, points: { show: false } });
      heightData.push(Array.from(line.height));
    }
    const previous = t.previous;
    const lateral = withPrevious(lateralSeries, lateralData, t.lines, previous, 'dlat', 1);
    const heights = withPrevious(heightSeries, heightData, t.lines, previous, 'height', 0);
    // One legend for both plots: the lines of the lap in their colours.
    this.lines = t.lines;
    this.legend.replaceChildren(...t.lines.map((line) => {
      const item = document.createElement('span');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = line.colour;
      item.append(swatch, line.name);
      return item;
    }));
    this.titles = ['DLat (m) along the lap (m)', 'height (m) along the lap (m)'];
    this.plots = [
      this.plot(this.boxes[0], this.titles[0], lateral.series, lateral.data,
        [{ series: [1, 2], fill: 'rgba(255,255,255,0.16)' }], t.lateralBounds),
      this.plot(this.boxes[1], this.titles[1], heights.series, heights.data, [],
        t.heightBounds),
    ];
    this.showRange();
  }

  plot(box, title, series, data, bands, bounds) {
    box.replaceChildren();
    const label = document.createElement('div');
    label.className = 'plot-title';
    label.textContent = title;
    box.append(label);
    const { width, height } = box.getBoundingClientRect();
    const options = {
      width: Math.max(100, width),
      height: Math.max(60, height),
      series,
      bands,
      legend: { show: false },
      cursor: { drag: { x: false, y: false }, sync: { key: 'profiles' }, points: { show: false } },
      scales: { x: { time: false, auto: false }, y: { range: bounds } },
      axes: [{ ...AXIS, ...ticked(this.viewer), size: 30 }, { ...AXIS, ...ticked(this.viewer), size: 46 }],
      hooks: {
        draw: [(u) => {
          if (box === this.boxes[0]) this.drawFindings(u);
          this.drawCursors(u);
        }],
      },
    };
    const plot = new uPlot(options, data, box);
    this.handle(plot);
    return plot;
  }

  drawCursors(u) {
    const ctx = u.ctx;
    const mark = (at, dash) => {
      if (at === null || !Number.isFinite(at)) return;
      const px = u.valToPos(at, 'x', true);
      if (px < u.bbox.left || px > u.bbox.left + u.bbox.width) return;
      ctx.save();
      ctx.strokeStyle = CURSOR;
      ctx.lineWidth = 1.5 * devicePixelRatio;
      ctx.setLineDash(dash);
      ctx.beginPath();
      ctx.moveTo(px, u.bbox.top);
      ctx.lineTo(px, u.bbox.top + u.bbox.height);
      ctx.stroke();
      ctx.restore();
    };
    mark(this.followAt, []);
    mark(this.pinnedAt, [6 * devicePixelRatio, 4 * devicePixelRatio]);
  }

  // A dot at each finding of the lap line check, in the colour of its marks
  // in the view.
  drawFindings(u) {
    const ctx = u.ctx;
    ctx.save();
    ctx.fillStyle = this.findingColour;
    for (const [metres, dlat] of this.findingPoints) {
      const x = u.valToPos(metres, 'x', true);
      const y = u.valToPos(dlat, 'y', true);
      if (x < u.bbox.left || x > u.bbox.left + u.bbox.width) continue;
      ctx.beginPath();
      ctx.arc(x, y, 3.5 * devicePixelRatio, 0, 2 * Math.PI);
      ctx.fill();
    }
    ctx.restore();
  }

  // The lap line check's findings changed.
  findings(points) {
    this.findingPoints = points;
    if (this.plots.length > 0) this.plots[0].redraw(false, false);
  }

  handle(plot) {
    const over = plot.over;
    over.addEventListener('mousedown', (event) => {
      if (event.button !== 0) return;
      this.pressed = plot;
      this.viewer.profilePress(event.clientX, event.clientY);
    });
    over.addEventListener('wheel', (event) => {
      event.preventDefault();
      // A turn toward the user scrolls down, a positive deltaY: one notch an event.
      const delta = -Math.sign(event.deltaY) * NOTCH;
      if (delta === 0) return;
      this.viewer.profileWheel(plot.posToVal(event.offsetX, 'x'), delta);
      this.showRange();
    }, { passive: false });
  }

  // Both plots' distance axis as the core has it.
  showRange() {
    const [min, max] = this.viewer.profileRange();
    for (const plot of this.plots) plot.setScale('x', { min, max });
  }

  resize() {
    this.plots.forEach((plot, i) => {
      const { width, height } = this.boxes[i].getBoundingClientRect();
      plot.setSize({ width: Math.max(100, width), height: Math.max(60, height) });
    });
  }

  // The ride moved, or the pin changed.
  cursors(followAt, pinnedAt) {
    if (followAt === this.followAt && pinnedAt === this.pinnedAt) return;
    this.followAt = followAt;
    this.pinnedAt = pinnedAt;
    for (const plot of this.plots) plot.redraw(false, false);
  }

  // Both plots as one picture, one above the other, each under its title,
  // with the legend of the lines above them, as the page shows them.
  async png() {
    const canvases = this.plots.map((plot) => plot.ctx.canvas);
    const scale = devicePixelRatio;
    const font = `${Math.round(12 * scale)}px sans-serif`;
    const row = Math.round(20 * scale);
    const pad = Math.round(6 * scale);
    const swatch = Math.round(14 * scale);
    const out = document.createElement('canvas');
    out.width = Math.max(...canvases.map((c) => c.width));
    const measure = out.getContext('2d');
    measure.font = font;
    // The legend's items left to right, onto a new row where one would not fit.
    const items = [];
    let x = pad;
    let y = 0;
    for (const line of this.lines) {
      const width = swatch + pad + measure.measureText(line.name).width;
      if (x > pad && x + width > out.width - pad) {
        x = pad;
        y += row;
      }
      items.push({ line, x, y });
      x += width + 2 * pad;
    }
    const legendHeight = y + row;
    out.height = legendHeight + canvases.reduce((sum, c) => sum + row + c.height, 0);
    const ctx = out.getContext('2d');
    ctx.fillStyle = '#202020';
    ctx.fillRect(0, 0, out.width, out.height);
    ctx.font = font;
    ctx.textBaseline = 'middle';
    for (const { line, x: left, y: top } of items) {
      ctx.fillStyle = line.colour;
      ctx.fillRect(left, top + (row - swatch / 2) / 2, swatch, swatch / 2);
      ctx.fillStyle = TEXT;
      ctx.fillText(line.name, left + swatch + pad, top + row / 2);
    }
    y = legendHeight;
    canvases.forEach((c, i) => {
      ctx.fillStyle = TEXT;
      ctx.fillText(this.titles[i], pad, y + row / 2);
      y += row;
      ctx.drawImage(c, 0, y);
      y += c.height;
    });
    return new Promise((done) => out.toBlob(done, 'image/png'));
  }
}
