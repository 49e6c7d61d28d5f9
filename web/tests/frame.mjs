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

// In the page: draws the frame anew, copies it into a 2D canvas and counts
// its pixels per colour (within 3 per channel), with the box around them and
// the box around every pixel that is not black; with `find`, also the middle
// pixel of that colour, row by row, in CSS pixels of the page.
function readFrame(colours, find) {
  const canvas = document.getElementById('view');
  window.virelap.viewer.drawAt(canvas.width, canvas.height);
  const copy = document.createElement('canvas');
  copy.width = canvas.width;
  copy.height = canvas.height;
  const context = copy.getContext('2d');
  context.drawImage(canvas, 0, 0);
  const { data } = context.getImageData(0, 0, copy.width, copy.height);
  const near = (r, g, b, [cr, cg, cb]) => Math.abs(r - cr) <= 3 && Math.abs(g - cg) <= 3 && Math.abs(b - cb) <= 3;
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
  const found = [];
  for (let y = 0; y < copy.height; ++y) {
    for (let x = 0; x < copy.width; ++x) {
      const i = 4 * (y * copy.width + x);
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (r + g + b > 24) grow(result.lit, x, y);
      for (const [name, colour] of Object.entries(colours)) {
        if (near(r, g, b, colour)) grow(result[name], x, y);
      }
      if (find && near(r, g, b, find)) found.push([x, y]);
    }
  }
  if (found.length > 0) {
    const [x, y] = found[Math.floor(found.length / 2)];
    const view = canvas.getBoundingClientRect();
    const ratio = canvas.width / view.width;
    result.found = { x: view.left + x / ratio, y: view.top + y / ratio };
  }
  return result;
}

// Per colour of COLOURS: how many pixels of the frame have it, and the box
// around them; also the box around every pixel that is not black.
export async function frameColours(page) {
  return page.evaluate(readFrame, COLOURS, null);
}

// A pixel of the colour, in CSS pixels of the page: the middle one of those
// found, row by row; null when the frame has none.
export async function pixelOf(page, colour) {
  return (await page.evaluate(readFrame, {}, colour)).found ?? null;
}
