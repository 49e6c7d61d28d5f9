// The view by each drawing the page has: WebGL 2, WebGL 1 (?draw=webgl1) and,
// where the browser gives no WebGL, the software frame on a 2D canvas
// (?draw=2d, and headless Firefox, which gives no WebGL at all). In headless
// Firefox: the status line says how the view is drawn, the track's pink
// traces show, the readout names a node under the pointer and Export View
// downloads the frame. In Chromium: WebGL 1's frame and the 2D canvas's agree
// with WebGL 2's at one pixel wide, each pixel of a line within one pixel of
// one of its colour in the other frame, for all but 1 % of the lit pixels
// (the rounding where a line crosses the middle of a pixel, which the GPU
// and the software frame may take to either side). One line PASS or FAIL
// per check.
//
//   node web/tests/drawings.mjs
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { COLOURS, frameColours, pixelOf } from './frame.mjs';
import { launch, newPage, ready, untilDownloaded } from './browser.mjs';
import { checks } from './checks.mjs';

const { check, expect, done } = checks();
// Ticks or clears the Show boxes of keys.
async function setShown(page, keys, on) {
  for (const key of keys) {
    await page.$eval(`#show input[data-key="${key}"]`, (box, value) => {
      if (box.checked !== value) box.click();
    }, on);
  }
}
const CANVAS_NOTE = 'Drawn without WebGL: slower on the largest tracks';

// The frame drawn anew, its RGBA pixels as base64.
function framePixels() {
  const canvas = document.getElementById('view');
  window.virelap.viewer.drawAt(canvas.width, canvas.height);
  const copy = document.createElement('canvas');
  [copy.width, copy.height] = [canvas.width, canvas.height];
  const context = copy.getContext('2d');
  context.drawImage(canvas, 0, 0);
  const { data } = context.getImageData(0, 0, copy.width, copy.height);
  let text = '';
  for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
  return { width: copy.width, height: copy.height, data: btoa(text) };
}
async function pixels(page) {
  const frame = await page.evaluate(framePixels);
  return { ...frame, data: Buffer.from(frame.data, 'base64') };
}

// Of the lit pixels of `a`, those with no pixel of their colour (within 3 per
// channel) at most one pixel away in `b`.
function unmatched(a, b) {
  let lit = 0;
  let lost = 0;
  const at = (frame, x, y) => 4 * (y * frame.width + x);
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = at(a, x, y);
      if (a.data[i] + a.data[i + 1] + a.data[i + 2] <= 24) continue;
      lit += 1;
      let found = false;
      for (let dy = -1; dy <= 1 && !found; ++dy) {
        for (let dx = -1; dx <= 1 && !found; ++dx) {
          const [u, v] = [x + dx, y + dy];
          if (u < 0 || v < 0 || u >= b.width || v >= b.height) continue;
          const j = at(b, u, v);
          found = [0, 1, 2].every((c) => Math.abs(a.data[i + c] - b.data[j + c]) <= 3);
        }
      }
      if (!found) lost += 1;
    }
  }
  return { lit, lost };
}

const work = mkdtempSync(join(tmpdir(), 'virelap-drawings-'));
try {
  const downloads = join(work, 'downloads');
  const firefox = await launch({ which: 'firefox-headless', downloads });
  try {
    const page = await newPage(firefox.browser);
    await page.goto(`${firefox.url}#sample=harbour`);
    await ready(page, 1);
    await check('headless Firefox: the view drawn without WebGL, and the status line says so', async () => {
      const note = await page.$eval('#drawing', (e) => e.textContent);
      expect(note === CANVAS_NOTE, `"${note}"`);
      await page.click('#whole-track');
      const frame = await frameColours(page);
      expect(frame.traces.count > 200, `only ${frame.traces.count} pink pixels`);
      expect(frame.race.count > 50 && frame.centreLine.count > 50, `${frame.race.count} Race and ${frame.centreLine.count} centre line pixels`);
    });
    await check('headless Firefox: the readout names the Race node under the pointer', async () => {
      // The other lines hidden, so that the node nearest the pointer is Race's.
      const others = ['traces', 'boundaryTraces', 'centreLine', 'minRace', 'pass1', 'pass2', 'maxRace', 'pit', 'axes'];
      await setShown(page, others, false);
      const at = await pixelOf(page, COLOURS.race);
      expect(at !== null, 'no Race pixel in the frame');
      await page.mouse.move(at.x, at.y);
      const text = await page.$eval('#readout', (e) => e.textContent);
      await setShown(page, others, true);
      expect(/^Race\.LP · record \d+ of 2000 · /.test(text), `readout "${text}"`);
    });
    await check('headless Firefox: Export View downloads the frame', async () => {
      const size = await page.$eval('#view', (c) => [c.width, c.height]);
      await page.click('#export-view');
      await untilDownloaded(downloads, ['HARBOUR-view.png']);
      const png = readFileSync(join(downloads, 'HARBOUR-view.png'));
      expect(png.subarray(1, 4).toString() === 'PNG', 'not a PNG');
      expect(png.readUInt32BE(16) === size[0] && png.readUInt32BE(20) === size[1],
        `${png.readUInt32BE(16)} x ${png.readUInt32BE(20)}, the view ${size.join(' x ')}`);
      // Black would compress to almost nothing.
      expect(png.length > 10000, `${png.length} bytes`);
      expect(page.errors.length === 0, page.errors.join(' | '));
    });
  } finally {
    await firefox.close();
  }

  const chromium = await launch({ which: 'chromium' });
  try {
    const frames = {};
    for (const [draw, note] of [['webgl2', ''], ['webgl1', 'Drawn with WebGL 1'], ['2d', CANVAS_NOTE]]) {
      const page = await newPage(chromium.browser);
      await page.goto(`${chromium.url}?draw=${draw}#sample=harbour`);
      await ready(page, 1);
      await check(`Chromium with ?draw=${draw}: the status line says "${note}"`, async () => {
        const said = await page.$eval('#drawing', (e) => e.textContent);
        expect(said === note, `"${said}"`);
        expect(page.errors.length === 0, page.errors.join(' | '));
      });
      await page.click('#whole-track');
      frames[draw] = await pixels(page);
      await page.close();
    }
    for (const draw of ['webgl1', '2d']) {
      await check(`Chromium: the frame of ?draw=${draw} is WebGL 2's, within a pixel`, async () => {
        const [a, b] = [frames.webgl2, frames[draw]];
        expect(a.width === b.width && a.height === b.height, `${b.width} x ${b.height}, WebGL 2 ${a.width} x ${a.height}`);
        for (const [from, to, what] of [[a, b, `WebGL 2's lit pixels missing in ${draw}'s`], [b, a, `${draw}'s lit pixels missing in WebGL 2's`]]) {
          const { lit, lost } = unmatched(from, to);
          expect(lit > 1000 && lost <= 0.01 * lit, `${what}: ${lost} of ${lit}`);
        }
      });
    }
  } finally {
    await chromium.close();
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
done();
