// The page's speed in headless Chromium (software WebGL, SwiftShader), with
// the native figures of the same run beside them: the open of the largest
// tracks against open_largest, the samples' opens, the first frame after the
// files are chosen (and where its time goes: the files copied into the
// module, the core's open, the rest), a frame with every line against the desktop's
// frame_largest, the same frame drawn without WebGL (the software frame on a
// 2D canvas, ?draw=2d), and the site's weight. Prints a Markdown table.
//
//   node web/bench/page_bench.mjs NATIVE_TSV REPETITIONS [NODE_TSV]
// NATIVE_TSV: the summaries of virelap_bench and virelap_gui_bench (name,
// seconds), as scripts/bench-web.sh writes them; NODE_TSV: the medians of
// virelap-web-open-loop (name, milliseconds), the WebAssembly open under Node.js.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, newPage, ready } from '../tests/browser.mjs';
import { root, site } from '../tests/paths.mjs';

const [nativeTsv, repetitionsText, nodeTsv] = process.argv.slice(2);
const repetitions = Number(repetitionsText ?? 5);
const readTsv = (path, toMs) => {
  const figures = {};
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    const [name, value] = line.split('\t');
    if (name) figures[name] = Number(value) * toMs;
  }
  return figures;
};
const native = readTsv(nativeTsv, 1000);
const node = nodeTsv ? readTsv(nodeTsv, 1) : {};
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const filesOf = (folder) => readdirSync(folder).map((name) => join(folder, name));
const ms = (value) => `${value.toFixed(2)} ms`;

const { browser, url, close } = await launch();
const rows = [];
try {
  const page = await newPage(browser);
  await page.goto(url);
  await ready(page);
  await page.evaluate(() => {
    document.getElementById('open-files').addEventListener('change', (event) => {
      window.virelap.chosenAt = event.timeStamp;
    }, { capture: true });
  });

  // Where the time from a choice to its first frame goes: the files laid
  // into the module's file system (read in JS and copied into the heap) and
  // the core's open, timed around the opener's and the core's calls.
  await page.evaluate(() => {
    const { opener, viewer } = window.virelap;
    const timed = (object, name) => {
      const call = object[name].bind(object);
      object[name] = (...args) => {
        const start = performance.now();
        const result = call(...args);
        const done = () => { window.virelap.phases[name] = performance.now() - start; };
        if (result instanceof Promise) return result.finally(done);
        done();
        return result;
      };
    };
    timed(opener, 'lay');
    timed(viewer, 'open');
    window.virelap.phases = {};
  });

  // Chooses files through the file input; resolves to the milliseconds from
  // the choice to the first frame of the track, and its phases.
  const phases = { lay: [], open: [], rest: [] };
  const choose = async (paths) => {
    const before = await page.evaluate(() => window.virelap.opened);
    await (await page.$('#open-files')).uploadFile(...paths);
    await page.waitForFunction((n) => window.virelap.opened > n && window.virelap.view.lastFrameAt !== null &&
      window.virelap.view.lastFrameAt > window.virelap.chosenAt, { timeout: 60000 }, before);
    const [total, lay, open] = await page.evaluate(() => [window.virelap.view.lastFrameAt - window.virelap.chosenAt,
      window.virelap.phases.lay, window.virelap.phases.open]);
    phases.lay.push(lay);
    phases.open.push(open);
    phases.rest.push(total - lay - open);
    return total;
  };
  const phaseRows = (track) => {
    rows.push(['  of which: the files laid into the module (JS to the heap)', track, ms(median(phases.lay)), '']);
    rows.push(['  of which: the core\'s open', track, ms(median(phases.open)), '']);
    rows.push(['  of which: the rest (listing, the first frame)', track, ms(median(phases.rest)), '']);
    for (const list of Object.values(phases)) list.length = 0;
  };
  // The folder of the track on screen as the core's open takes it: its
  // files in memory, listed.
  const listed = (on = page) => on.evaluate(() => {
    const { viewer, module } = window.virelap;
    const path = viewer.currentPath();
    const folder = path.includes('/') ? path.slice(0, path.lastIndexOf('/')) : '.';
    return module.FS.readdir(folder).map((name) => ({ name, size: 0, modified: 0 }));
  });
  // The core's open of the track on screen again.
  const opens = async (count) => page.evaluate((n, entries) => {
    const { viewer } = window.virelap;
    const path = viewer.currentPath();
    const times = [];
    for (let i = 0; i < n; ++i) {
      const start = performance.now();
      if (!viewer.open(path, entries, performance.now()).opened.completed) throw new Error('the open failed');
      times.push(performance.now() - start);
    }
    return times;
  }, count, await listed());
  // A frame with every line, 800 x 600, as the open leaves the camera.
  const frames = async (count, on = page) => on.evaluate((n, entries) => {
    const { viewer } = window.virelap;
    const canvas = document.getElementById('view');
    canvas.width = 800;
    canvas.height = 600;
    viewer.resize(800, 600, 800, 600);
    viewer.open(viewer.currentPath(), entries, performance.now());
    for (let i = 0; i < 3; ++i) viewer.drawAndFinish(800, 600);
    const times = [];
    for (let i = 0; i < n; ++i) {
      const start = performance.now();
      viewer.drawAndFinish(800, 600);
      times.push(performance.now() - start);
    }
    window.virelap.view.resize();
    return times;
  }, count, await listed(on));

  for (const shape of ['250x16', '1000x4']) {
    const folder = join(root, 'build', 'largest', shape);
    const firstFrames = [];
    for (let i = 0; i < repetitions; ++i) firstFrames.push(await choose(filesOf(folder)));
    const open = median(await opens(Math.max(repetitions, 5)));
    const nativeOpen = native[`open_largest/${shape}`];
    rows.push([`open_largest, page`, shape, ms(open), '']);
    rows.push([`open_largest, native`, shape, ms(nativeOpen), '']);
    rows.push([`open_largest, page / native`, shape, `${(open / nativeOpen).toFixed(2)} x`, 'at most 3 x']);
    const nodeOpen = node[`open_largest/${shape}`];
    if (nodeOpen !== undefined) {
      rows.push([`open_largest, WebAssembly under Node.js`, shape, ms(nodeOpen), '']);
      rows.push([`open_largest, Node.js / native`, shape, `${(nodeOpen / nativeOpen).toFixed(2)} x`, '']);
    }
    rows.push([`first frame after the files are chosen`, shape, ms(median(firstFrames)), 'at most 400 ms']);
    phaseRows(shape);
    const frame = median(await frames(Math.max(4 * repetitions, 20)));
    const nativeFrame = native[`frame_largest/${shape}`];
    rows.push([`frame_largest, page`, shape, ms(frame), '']);
    rows.push([`frame_largest, desktop (llvmpipe)`, shape, ms(nativeFrame), '']);
    rows.push([`frame_largest, page / desktop`, shape, `${(frame / nativeFrame).toFixed(2)} x`, 'at most 2 x']);
  }

  for (const [sample, folder] of [['harbour', 'harbour'], ['ridgeway', 'ridgeway']]) {
    const firstFrames = [];
    for (let i = 0; i < repetitions; ++i) firstFrames.push(await choose(filesOf(join(root, 'samples', folder))));
    rows.push([`open of the sample, core`, sample, ms(median(await opens(Math.max(repetitions, 5)))), 'at most 60 ms']);
    const whole = await page.evaluate(async (name, n) => {
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        await window.virelap.openSample(name);
        times.push(performance.now() - start);
      }
      return times;
    }, sample, repetitions);
    rows.push([`open a sample, from the menu to the open done`, sample, ms(median(whole)), 'at most 60 ms']);
    rows.push([`first frame after the files are chosen`, sample, ms(median(firstFrames)), 'at most 400 ms']);
    phaseRows(sample);
  }
  // The page drawing without WebGL, last: a page in front of the first would
  // hold back that one's frames.
  const soft = await newPage(browser);
  await soft.goto(`${url}?draw=2d`);
  await ready(soft);
  for (const shape of ['250x16', '1000x4']) {
    const before = await soft.evaluate(() => window.virelap.opened);
    await (await soft.$('#open-files')).uploadFile(...filesOf(join(root, 'build', 'largest', shape)));
    await soft.waitForFunction((n) => window.virelap.opened > n, { timeout: 60000 }, before);
    rows.push([`frame_largest, page without WebGL (2D canvas)`, shape,
      ms(median(await frames(Math.max(repetitions, 5), soft))), '']);
  }
  const errors = [...page.errors, ...soft.errors];
  if (errors.length > 0) throw new Error(`errors on the console: ${errors.join(' | ')}`);
} finally {
  await close();
}

// The site's weight: every file, as served and gzipped.
let bytes = 0;
let gzipped = 0;
const weigh = (folder) => {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) weigh(path);
    else {
      const content = readFileSync(path);
      bytes += content.length;
      // The samples are stored gzipped already.
      gzipped += name.endsWith('.gz') ? content.length : gzipSync(content, { level: 9 }).length;
    }
  }
};
weigh(site);
rows.push(['site weight', 'all files', `${(bytes / 1000).toFixed(1)} kB`, 'at most 1500 kB']);
rows.push(['site weight, gzipped', 'all files', `${(gzipped / 1000).toFixed(1)} kB`, 'at most 600 kB']);

console.log(`Medians of ${repetitions} runs or more; headless Chromium with SwiftShader WebGL.\n`);
console.log('| figure | track | value | target |');
console.log('|---|---|---|---|');
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
