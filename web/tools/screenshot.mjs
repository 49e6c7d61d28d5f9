// A picture of the page, for the README: a sample opened through its
// address, the profiles shown, Whole Track, the view orbited a little and a
// node of the Race line pinned. BROWSER as the tests take it: chromium (the
// default), firefox (under xvfb-run: WebGL 2) or firefox-headless (no WebGL:
// the 2D canvas).
//
//   node web/tools/screenshot.mjs OUT.png [SAMPLE [BROWSER]]     (default ridgeway)
import { launch, newPage, ready } from '../tests/browser.mjs';
import { COLOURS, pixelOf } from '../tests/frame.mjs';

const [out, sample = 'ridgeway', which = 'chromium'] = process.argv.slice(2);
if (!out) {
  console.error('usage: screenshot.mjs OUT.png [SAMPLE [BROWSER]]');
  process.exit(2);
}
const { browser, url, close } = await launch({ which });
try {
  const page = await newPage(browser);
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${url}#sample=${sample}`);
  await ready(page, 1);
  await page.click('#profiles');
  await page.waitForSelector('#plot-height canvas');
  await page.click('#whole-track');
  // Orbit 40 degrees down and 25 round, as the desktop's screenshot does.
  const box = await (await page.$('#view')).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 25, y + 40, { steps: 5 });
  await page.mouse.up();
  // Pin a node of the Race line: the readout names it, the plots mark it.
  const at = await pixelOf(page, COLOURS.race);
  if (at) await page.mouse.click(at.x, at.y);
  await page.mouse.move(box.x + 10, box.y + 10);
  await new Promise((done) => setTimeout(done, 200));
  await page.screenshot({ path: out });
  if (page.errors.length > 0) throw new Error(page.errors.join(' | '));
} finally {
  await close();
}
