// What the page's view shows, read in the page: the frame drawn anew and
// copied into a 2D canvas, then counted by colour.

// The colours of the lines as the renderer draws them (viewer/palette.h,
// model/lap_lines_list.h), as 8-bit RGB.
export const COLOURS = {
  traces: [255, 110, 199],
  centreLine: [255, 0, 0],
  minRace: [255, 128, 0],
  pass1: [0, 255, 255],
  race: [0, 0, 255],
  pass2: [173, 234, 234],
  maxRace: [204, 127, 50],
  pit: [255, 255, 0],
  openJoins: [255, 191, 0],
  previous: [105, 105, 105],
  changes: [102, 255, 0],
};

// Per colour: how many pixels of the frame have it (within 3 per channel),
// and the box around them; also the box around every pixel that is not black.
export async function frameColours(page) {
  return page.evaluate((colours) => {
    const canvas = document.getElementById('view');
    window.virelap.viewer.drawAt(canvas.width, canvas.height);
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    const result = { width: copy.width, height: copy.height };
    const box = () => ({ count: 0, minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity });
    const grow = (b, x, y) => {
      b.count += 1;
      b.minX = Math.min(b.minX, x);
      b.maxX = Math.max(b.maxX, x);
      b.minY = Math.min(b.minY, y);
      b.maxY = Math.max(b.maxY, y);
    };
    for (const name of Object.keys(colours)) result[name] = box();
    result.lit = box();
    for (let y = 0; y < copy.height; ++y) {
      for (let x = 0; x < copy.width; ++x) {
        const i = 4 * (y * copy.width + x);
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        if (r + g + b > 24) grow(result.lit, x, y);
        for (const [name, [cr, cg, cb]] of Object.entries(colours)) {
          if (Math.abs(r - cr) <= 3 && Math.abs(g - cg) <= 3 && Math.abs(b - cb) <= 3) grow(result[name], x, y);
        }
      }
    }
    return result;
  }, COLOURS);
}

// A pixel of the colour, in CSS pixels of the view: the middle one of those
// found, row by row.
export async function pixelOf(page, colour) {
  return page.evaluate((rgb) => {
    const canvas = document.getElementById('view');
    window.virelap.viewer.drawAt(canvas.width, canvas.height);
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const { data } = context.getImageData(0, 0, copy.width, copy.height);
    const found = [];
    for (let i = 0; i < data.length; i += 4) {
      if (Math.abs(data[i] - rgb[0]) <= 3 && Math.abs(data[i + 1] - rgb[1]) <= 3 &&
        Math.abs(data[i + 2] - rgb[2]) <= 3) found.push(i / 4);
    }
    if (found.length === 0) return null;
    const at = found[Math.floor(found.length / 2)];
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (at % copy.width) / ratio, y: box.top + Math.floor(at / copy.width) / ratio };
  }, colour);
}
