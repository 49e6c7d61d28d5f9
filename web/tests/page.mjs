// The page in a browser, against the site served on 127.0.0.1: the
// samples open through the file input and through #sample=, the frame shows
// the lines in their colours, Whole Track, Show, the readout and its pin,
// a refused file's box, the open joins, the reloads and the exports, and no
// errors on the console. One line PASS or FAIL per check, with the browser's
// name. BROWSER: chromium (headless, the default) or firefox (run it under
// xvfb-run, as WebGL 2 needs a display).
//
//   node web/tests/page.mjs NATIVE_DUMP [BROWSER]
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { COLOURS, frameColours, pixelOf } from './frame.mjs';
import { BROWSERS, launch, newPage, ready, untilDownloaded } from './browser.mjs';
import { checks } from './checks.mjs';
import { root } from './paths.mjs';
import { BlobWriter, TextReader, Uint8ArrayReader, ZipWriter } from '@zip.js/zip.js';

const [nativeDump, which = 'chromium'] = process.argv.slice(2);
if (!nativeDump || !BROWSERS.includes(which)) {
  console.error(`usage: page.mjs NATIVE_DUMP [${BROWSERS.join('|')}]`);
  process.exit(2);
}

const { check, expect, done } = checks(which);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const work = mkdtempSync(join(tmpdir(), 'virelap-page-'));
const samples = join(root, 'samples');
const filesOf = (folder) => readdirSync(folder).map((name) => join(folder, name));
// A copy of a sample folder, to change.
function copyOf(sample, name) {
  const folder = join(work, name);
  spawnSync('cp', ['-r', join(samples, sample), folder]);
  return folder;
}
// The native tool's log and message for a track, as the page must show them.
function nativeOpen(path) {
  const result = spawnSync(nativeDump, ['--json', path], { maxBuffer: 1 << 28 });
  return JSON.parse(result.stdout.toString());
}

// A zip written here of members { name: bytes or text }, in order; a
// member named with a trailing "!" is encrypted.
async function writeZip(name, members) {
  const writer = new ZipWriter(new BlobWriter());
  for (const [member, bytes] of members) {
    const encrypted = member.endsWith('!');
    const reader = typeof bytes === 'string' ? new TextReader(bytes) : new Uint8ArrayReader(new Uint8Array(bytes));
    await writer.add(encrypted ? member.slice(0, -1) : member, reader,
      { level: 0, useWebWorkers: false, ...(encrypted ? { password: 'secret', zipCrypto: true } : {}) });
  }
  const path = join(work, name);
  writeFileSync(path, Buffer.from(await (await writer.close()).arrayBuffer()));
  return path;
}
// The members of a sample's folder, each under folder/ in the zip.
const membersOf = (sample, folder) => readdirSync(join(samples, sample)).map(
  (file) => [`${folder}/${file}`, readFileSync(join(samples, sample, file))]);

const status = (page) => page.$eval('#status', (e) => e.textContent);
const readout = (page) => page.$eval('#readout', (e) => e.textContent);
const watching = (page) => page.$eval('#watching', (e) => e.textContent);
const logText = (page) => page.$eval('#log', (e) => e.textContent);
const opened = (page) => page.evaluate(() => window.virelap.opened);
async function openFiles(page, paths) {
  const before = await opened(page);
  const input = await page.$('#open-files');
  await input.uploadFile(...paths);
  return before;
}
async function untilOpened(page, count) {
  await page.waitForFunction((n) => window.virelap.opened >= n, { timeout: 20000 }, count);
}
async function setShown(page, key, on) {
  await page.$eval(`#show input[data-key="${key}"]`, (box, value) => {
    if (box.checked !== value) box.click();
  }, on);
}

const downloads = join(work, 'downloads');
const { browser, url, close } = await launch({ which, downloads });
const consoleErrors = [];
const pages = [];
async function freshPage(hash = '') {
  const page = await newPage(browser);
  pages.push(page);
  await page.goto(url + hash);
  await ready(page);
  return page;
}

try {
  // Each sample through the file input: the title, the status line and the
  // log as the native tool has them.
  for (const [folder, track] of [['harbour', 'HARBOUR.TRK'], ['ridgeway', 'RIDGEWAY.DAT']]) {
    await check(`open ${track} through the file input`, async () => {
      const page = await freshPage();
      const before = await openFiles(page, filesOf(join(samples, folder)));
      await untilOpened(page, before + 1);
      expect((await page.title()) === `${track} - Virelap`, `title "${await page.title()}"`);
      const native = nativeOpen(join(samples, folder, track));
      expect((await logText(page)) === native.log.join('\n'), 'the log differs from virelap-dump\'s');
      expect((await status(page)).startsWith(`Opened ${track}: `), `status "${await status(page)}"`);
      // Chosen files are not watched; Firefox has no folder picker to offer instead.
      const note = which === 'chromium'
        ? 'Not watching: opened from chosen files — use Open folder… to reload by itself'
        : 'Not watching: this browser gives the page chosen files only — Reload (F5) reads them again';
      expect((await watching(page)) === note, `the status line's second row "${await watching(page)}"`);
      const frame = await frameColours(page);
      expect(frame.traces.count > 200, `only ${frame.traces.count} pink pixels`);
    });
  }

  // A first visit on a laptop and on a large screen: the start card with
  // its ways in, ? for the table of the mouse and the keys, and no
  // horizontal scrollbar.
  for (const [width, height] of [[1366, 768], [1920, 1080]]) {
    await check(`the start card, ? and the samples at ${width}x${height}`, async () => {
      const first = await freshPage();
      await first.setViewport({ width, height });
      const card = () => first.$eval('#start-card', (e) => (e.hidden ? '' : e.innerText));
      const text = await card();
      expect(text.includes('Open folder…, drop a track folder here, or try a sample'), `the card says "${text}"`);
      expect(await first.$eval('#loading', (e) => e.hidden), 'the loading line stays after the load');
      await first.keyboard.press('?');
      expect(await first.$eval('#mouse-and-keys-box', (e) => e.open), '? opens no Mouse and Keys');
      const rows = await first.$$eval('#mouse-and-keys-table tbody tr', (r) => r.map((row) => row.cells[0].textContent));
      const table = await first.evaluate(() => window.virelap.viewer.mouseAndKeys().map((row) => row[0]));
      expect(rows.join('|') === table.join('|') && rows.includes('F1'), `the table's rows ${rows.join(', ')}`);
      await first.keyboard.press('Escape');
      expect(!(await first.$eval('#mouse-and-keys-box', (e) => e.open)), 'Escape leaves Mouse and Keys open');
      await first.keyboard.press('F1');
      expect(await first.$eval('#mouse-and-keys-box', (e) => e.open), 'F1 opens no Mouse and Keys');
      await first.keyboard.press('Enter');
      expect(!(await first.$eval('#mouse-and-keys-box', (e) => e.open)), 'Enter leaves Mouse and Keys open');
      const wide = await first.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      expect(wide <= 0, `the page is ${wide} pixels wider than the window`);
      for (const [sample, track, count] of [['Harbour', 'HARBOUR.TRK', 1], ['Ridgeway', 'RIDGEWAY.DAT', 2]]) {
        if (count === 2) await first.goto(url);
        await ready(first);
        const button = await first.waitForSelector(`#start-card button.sample[data-sample="${sample.toLowerCase()}"]`);
        expect((await button.evaluate((e) => e.textContent)) === sample, `no ${sample} button`);
        await button.click();
        await untilOpened(first, 1);
        expect((await first.title()) === `${track} - Virelap`, `title "${await first.title()}"`);
        expect((await card()) === '', 'the card stays over the track');
      }
    });
  }

  const page = await freshPage('#sample=harbour');
  await check('open a sample through #sample=', async () => {
    await untilOpened(page, 1);
    expect((await page.title()) === 'HARBOUR.TRK - Virelap', `title "${await page.title()}"`);
    // On the page an open ends on the whole track (View > Whole Track After Open, on at first).
    expect(await page.$eval('#whole-track-after-open', (e) => e.checked), 'Whole Track After Open is off');
    const atOpen = await page.evaluate(() => window.virelap.viewer.camera().join(' '));
    await page.click('#whole-track');
    expect((await page.evaluate(() => window.virelap.viewer.camera().join(' '))) === atOpen,
      'the open left the camera elsewhere than Whole Track');
    // A sample never changes: F5 says so, and it is not watched.
    await page.focus('#view');
    await page.keyboard.press('F5');
    await page.waitForFunction(() => /^Reloaded HARBOUR\.TRK at \d\d:\d\d:\d\d: no file changed/
      .test(document.getElementById('status').textContent), { timeout: 5000 }).catch(async () => {
      throw new Error(`after F5 the status "${await status(page)}"`);
    });
    expect((await watching(page)) === 'Not watching: a sample does not change', `"${await watching(page)}"`);
    const count = await opened(page);
    await page.evaluate(() => { location.hash = '#sample=ridgeway'; });
    await untilOpened(page, count + 1);
    expect((await page.title()) === 'RIDGEWAY.DAT - Virelap', `title "${await page.title()}"`);
  });

  await check('Whole Track fills the view', async () => {
    await page.click('#back-to-start');
    await page.click('#whole-track');
    await setShown(page, 'axes', false);
    const frame = await frameColours(page);
    const lit = frame.lit;
    const wide = lit.minX <= 0.03 * frame.width && lit.maxX >= 0.97 * frame.width;
    const tall = lit.minY <= 0.03 * frame.height && lit.maxY >= 0.97 * frame.height;
    expect(wide || tall, `the lines span x ${lit.minX}-${lit.maxX} of ${frame.width}, y ${lit.minY}-${lit.maxY} of ${frame.height}`);
    expect(lit.minX >= 0 && lit.minY >= 0 && lit.maxX < frame.width && lit.maxY < frame.height, 'clipped');
  });

  await check('Home is Whole Track, as the command table has it, but not while the log has the keys', async () => {
    const camera = () => page.evaluate(() => window.virelap.viewer.camera().join(' '));
    const whole = await camera();
    await page.click('#back-to-start');
    const start = await camera();
    expect(start !== whole, 'Back to Start left the camera over the whole track');
    await page.focus('#log');
    await page.keyboard.press('Home');
    expect((await camera()) === start, 'Home in the log moved the view');
    await page.focus('#view');
    await page.keyboard.press('Home');
    expect((await camera()) === whole, 'Home did not show the whole track');
    const keys = await page.evaluate(() => Object.fromEntries(window.virelap.viewer.commands()
      .filter((c) => c.shortcut).map((c) => [c.name, c.shortcut])));
    expect(keys.wholeTrack === 'Home' && keys.reload === 'F5' && keys.goTo === 'Ctrl+G' && keys.open === 'Ctrl+O',
      `the table's keys ${JSON.stringify(keys)}`);
    const titles = await page.$$eval('#open-folder, #reload, #whole-track, #go-to', (controls) => controls.map((c) => c.title));
    expect(titles.join(' | ') === "Open a track's folder (Ctrl+O) | Read the track's files again (F5) | " +
      'Straight down on all shown lines (Home) | A segment, a record or a distance, framed (Ctrl+G)', `the tooltips ${titles.join(' | ')}`);
    const rows = await page.evaluate(() => window.virelap.viewer.mouseAndKeys());
    expect(rows.length > 10 && rows.every((row) => row.length === 3), 'the Mouse and Keys table');
  });

  await check('the scale bar is labelled with its length, shorter as the view zooms in', async () => {
    const label = () => page.$eval('#scale-label', (element) => element.textContent);
    const whole = await label();
    expect(/^\d+(\.\d+)? k?m$/.test(whole), `label "${whole}"`);
    const box = await (await page.$('#view')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    // Fifteen notches nearer: four times as near, past any one length's range.
    await page.mouse.wheel({ deltaY: 1500 });
    await page.waitForFunction((before) => document.getElementById('scale-label').textContent !== before,
      { timeout: 5000 }, whole);
    const metres = (text) => parseFloat(text) * (text.endsWith(' km') ? 1000 : 1);
    const nearer = await label();
    expect(metres(nearer) < metres(whole), `"${whole}", then "${nearer}"`);
    await page.mouse.move(box.x + box.width + 50, box.y + box.height / 2); // no hover
    await page.click('#whole-track');
  });

  // With the axes off, each box of a line group takes its colour from the
  // frame and no other: the lines under it can only show more.
  const groups = [
    ['centreLine', 'centreLine'], ['minRace', 'minRace'], ['pass1', 'pass1'], ['race', 'race'],
    ['pass2', 'pass2'], ['maxRace', 'maxRace'], ['pit', 'pit'], ['traces', 'traces'],
  ];
  await check('each Show box removes exactly its colour', async () => {
    await setShown(page, 'boundaryTraces', false);
    const all = await frameColours(page);
    for (const [key, colour] of groups) {
      expect(all[colour].count > 0, `no ${colour} pixels with every line shown`);
      await setShown(page, key, false);
      const without = await frameColours(page);
      await setShown(page, key, true);
      expect(without[colour].count === 0, `${key} off leaves ${without[colour].count} pixels of its colour`);
      for (const other of Object.keys(COLOURS)) {
        if (other !== colour && without[other].count < all[other].count) {
          throw new Error(`${key} off takes ${all[other].count - without[other].count} pixels of ${other}`);
        }
      }
    }
    await setShown(page, 'boundaryTraces', true);
    await setShown(page, 'axes', true);
  });

  await check('the readout on hover, a pin on click, Escape lets it go', async () => {
    await page.evaluate(() => { location.hash = '#sample=harbour'; });
    await untilOpened(page, 3);
    await page.click('#whole-track');
    for (const key of ['traces', 'boundaryTraces', 'centreLine', 'minRace', 'pass1', 'pass2', 'maxRace', 'pit', 'axes']) {
      await setShown(page, key, false);
    }
    const at = await pixelOf(page, COLOURS.race);
    expect(at !== null, 'no Race pixel in the frame');
    await page.mouse.move(at.x, at.y);
    const text = await readout(page);
    const pattern = /^Race\.LP · record \d+ of 2000 · \d+\.\d\d m along the lap · DLat -?\d+\.\d\d m · height -?\d+\.\d\d m · x -?\d+\.\d\d y -?\d+\.\d\d z -?\d+\.\d\d m$/;
    expect(pattern.test(text), `readout "${text}"`);
    await page.mouse.click(at.x, at.y);
    await page.mouse.move(at.x + 200, at.y + 150);
    expect((await readout(page)) === text, `the pinned readout became "${await readout(page)}"`);
    await page.keyboard.press('Escape');
    await page.mouse.move(at.x + 201, at.y + 150);
    expect((await readout(page)) !== text, 'Escape kept the pin');
    for (const key of ['traces', 'boundaryTraces', 'centreLine', 'minRace', 'pass1', 'pass2', 'maxRace', 'pit', 'axes']) {
      await setShown(page, key, true);
    }
  });

  const lineKeys = ['traces', 'boundaryTraces', 'centreLine', 'minRace', 'pass1', 'race', 'pass2', 'maxRace', 'pit', 'axes'];
  const showOnly = async (keys) => {
    for (const key of lineKeys) await setShown(page, key, keys.includes(key));
  };
  const camera = () => page.evaluate(() => Array.from(window.virelap.viewer.camera()));
  // Chooses an item of the View menu, opening it first, and closes it.
  const menu = async (selector) => {
    if (!(await page.$eval('#view-menu', (e) => e.open))) await page.click('#view-menu > summary');
    await page.click(selector.startsWith('input') ? selector : `#${selector}`);
    await page.$eval('#view-menu', (e) => { e.open = false; });
  };

  await check('Show > Axis labels: X, Y and Z at the axes\' ends, in the axes\' colours; off at first', async () => {
    const fresh = await freshPage();
    const pixels = () => fresh.evaluate(async () => {
      const image = await createImageBitmap(await window.virelap.exportView());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      const counts = { x: 0, y: 0 };
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 225) counts.x += 1;
        if (data[i] === 0 && data[i + 1] === 255 && data[i + 2] === 255) counts.y += 1;
      }
      return counts;
    });
    expect(!(await fresh.$eval('#show input[data-key="axisLabels"]', (box) => box.checked)), 'on at first');
    // Far enough above the origin for both ends to show.
    await fresh.evaluate(() => window.virelap.viewer.wheel(4 * 120, 0, 0));
    const without = await pixels();
    await setShown(fresh, 'axisLabels', true);
    const labelled = await pixels();
    expect(labelled.x >= without.x + 10 && labelled.y >= without.y + 10,
      `pale yellow ${without.x} to ${labelled.x}, cyan ${without.y} to ${labelled.y}`);
    await fresh.close();
  });

  await check('the Axes swatch shows the colours the axis lines are drawn in', async () => {
    const colours = await page.$eval('#show input[data-key="axes"]', (box) =>
      Array.from(box.parentElement.querySelectorAll('.swatch > span'), (part) => getComputedStyle(part).backgroundColor));
    const drawn = ['rgb(255, 255, 225)', 'rgb(0, 255, 255)', 'rgb(255, 255, 255)'];
    expect(colours.join() === drawn.join(), `the swatch is ${colours.join(' ')}`);
  });

  await check('a measure: Ctrl+click two nodes, the status line gives what lies between them', async () => {
    await page.click('#whole-track');
    await showOnly(['race', 'pit']);
    const race = await pixelOf(page, COLOURS.race);
    const pit = await pixelOf(page, COLOURS.pit);
    expect(race !== null && pit !== null, 'no Race or Pit pixel in the frame');
    const opened = await status(page);
    await page.keyboard.down('Control');
    await page.mouse.click(race.x, race.y);
    expect((await status(page)) === 'Measure: Ctrl+click a second node', `status "${await status(page)}"`);
    await page.mouse.click(pit.x, pit.y);
    await page.keyboard.up('Control');
    const text = await status(page);
    expect(/^Measure: \d+\.\d\d m apart · height [+-]\d+\.\d\d m · DLat [+-]\d+\.\d\d m$/.test(text), `status "${text}"`);
    await page.keyboard.press('Escape');
    expect((await status(page)) === opened, `after Escape "${await status(page)}"`);
    await showOnly(lineKeys);
  });

  await check('View: Along the Lap, Side and Go To move the camera; Go To says what is not on the track', async () => {
    await page.click('#whole-track');
    const whole = await camera();
    await menu('along-the-lap');
    const along = await camera();
    expect(!(await page.$eval('#view-menu', (e) => e.open)), 'the menu stays open');
    // Low over the start, looking ahead: the camera stands a few metres above its target.
    expect(along[2] - along[5] < (whole[2] - whole[5]) / 50, `Along the Lap: ${along}`);
    await menu('side-view');
    const side = await camera();
    expect(Math.abs(side[2] - side[5]) < Math.hypot(side[0] - side[3], side[1] - side[4]), `Side: ${side}`);

    await page.keyboard.down('Control');
    await page.keyboard.press('g');
    await page.keyboard.up('Control');
    expect(await page.$eval('#go-to-box', (e) => e.open), 'Ctrl+G opens no Go To box');
    await page.select('#go-to-kind', 'segment');
    await page.$eval('#go-to-number', (e) => { e.value = '9999'; });
    await page.click('#go-to-go');
    const why = await page.$eval('#go-to-why', (e) => e.textContent);
    expect(/^Segment 9999 is not on the track: its segments are 0 to \d+\.$/.test(why), `why "${why}"`);
    expect(await page.$eval('#go-to-box', (e) => e.open), 'a refusal closed the box');
    await page.$eval('#go-to-number', (e) => { e.value = '3'; });
    await page.click('#go-to-go');
    expect(!(await page.$eval('#go-to-box', (e) => e.open)), 'Go To stays open after framing');
    const framed = await camera();
    expect(framed.some((v, i) => Math.abs(v - side[i]) > 1), 'Go To moved nothing');
    // The place framed is ringed until the page's ticks of the core's clock
    // take the ring away.
    expect(await page.evaluate(() => window.virelap.viewer.output().markShown), 'Go To rings nothing');
    await page.waitForFunction(() => !window.virelap.viewer.output().markShown, { timeout: 20000 });
    // Enter is Go, with any number typed; a text that is no number is said in words.
    const typeAndEnter = async (kind, text) => {
      await page.keyboard.down('Control');
      await page.keyboard.press('g');
      await page.keyboard.up('Control');
      await page.select('#go-to-kind', kind);
      await page.focus('#go-to-number');
      await page.$eval('#go-to-number', (e) => e.select());
      await page.keyboard.type(text);
      await page.keyboard.press('Enter');
      return page.$eval('#go-to-box', (e) => (e.open ? document.getElementById('go-to-why').textContent : null));
    };
    expect((await typeAndEnter('distance', '12.345')) === null, 'Enter on 12.345 m left the box open');
    const at = await camera();
    expect(at.some((v, i) => Math.abs(v - framed[i]) > 1), '12.345 m moved nothing');
    const refusals = [['record', '12.345', /^Record 12\.345 is not on the track: records are whole numbers, 0 to \d+\.$/],
      ['segment', 'twelve', /^That is no number: type one, as 12 or 12\.345\.$/]];
    for (const [kind, text, said] of refusals) {
      const why = await typeAndEnter(kind, text);
      expect(why !== null && said.test(why), `"${text}" gives "${why}"`);
      await page.keyboard.press('Escape');
      expect(!(await page.$eval('#go-to-box', (e) => e.open)), 'Escape leaves Go To open');
    }
    expect((await camera()).every((v, i) => v === at[i]), 'a refusal moved the view');
    await page.click('#whole-track');
  });

  await check('one wheel: a notch away zooms the view and the profiles out; Reverse Wheel turns both, kept for the next visit', async () => {
    const distance = async () => {
      const c = await camera();
      return Math.hypot(c[0] - c[3], c[1] - c[4], c[2] - c[5]);
    };
    const profileWidth = (reversed) => page.evaluate((on) => {
      const viewer = window.virelap.viewer;
      viewer.setReverseWheel(on);
      const [from, to] = viewer.profileRange();
      viewer.profileWheel((from + to) / 2, -120);
      const [zoomedFrom, zoomedTo] = viewer.profileRange();
      viewer.profileWheel((from + to) / 2, 120);
      return [to - from, zoomedTo - zoomedFrom];
    }, reversed);
    const box = await (await page.$('#view')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const start = await distance();
    await page.mouse.wheel({ deltaY: -100 });
    const away = await distance();
    expect(away > start, `a notch away: ${start} to ${away}`);
    const [width, toward] = await profileWidth(false);
    expect(toward < width, `the profiles, a notch toward: ${width} to ${toward}`);
    await menu('reverse-wheel');
    expect(await page.evaluate(() => localStorage.getItem('virelap.reverseWheel')) === 'true',
      'Reverse Wheel is not kept');
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({ deltaY: -100 });
    expect((await distance()) < away, 'reversed, a notch away did not zoom in');
    const [reversedWidth, reversedToward] = await profileWidth(true);
    expect(reversedToward > reversedWidth || reversedWidth === reversedToward,
      `the profiles reversed, a notch toward: ${reversedWidth} to ${reversedToward}`);
    await menu('reverse-wheel');
    await page.click('#whole-track');
  });

  await check('Zoom to Cursor zooms about the point under the pointer; Line Width widens the lines', async () => {
    const box = await (await page.$('#view')).boundingBox();
    const target = async () => (await camera()).slice(3);
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height * 0.3);
    const before = await target();
    await page.mouse.wheel({ deltaY: -300 });
    expect((await target()).every((v, i) => v === before[i]), 'off, the wheel moved the target');
    await menu('zoom-to-cursor');
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height * 0.3);
    await page.mouse.wheel({ deltaY: -300 });
    expect((await target()).some((v, i) => v !== before[i]), 'on, the wheel kept the target');
    await menu('zoom-to-cursor');
    await page.click('#whole-track');

    await showOnly(['race']);
    const widths = [];
    for (const pixels of ['1', '3']) {
      await menu(`input[name="line-width"][value="${pixels}"]`);
      widths.push((await frameColours(page)).race.count);
    }
    await menu('input[name="line-width"][value="1"]');
    expect(widths[1] > 2 * widths[0], `Race pixels at 1 and 3 pixels: ${widths}`);
    await showOnly(lineKeys);
  });

  await check('Full Screen shows the view and the status line alone; Escape leaves it', async () => {
    const height = () => page.$eval('#view', (e) => e.getBoundingClientRect().height);
    const normal = await height();
    await menu('full-screen');
    const shown = (id) => page.$eval(`#${id}`, (e) => e.getClientRects().length > 0);
    expect(!(await shown('toolbar')) && !(await shown('side')) && !(await shown('log')), 'controls still shown');
    expect(await shown('status-line'), 'no status line');
    expect((await height()) > normal, `the view ${await height()} high, before ${normal}`);
    await page.keyboard.press('Escape');
    expect(await shown('toolbar') && await shown('side'), 'Escape left the controls hidden');
    expect((await height()) === normal, `the view ${await height()} high after, before ${normal}`);
  });

  await check('a refused lap file: its box names it, the view keeps the track', async () => {
    const folder = copyOf('harbour', 'short-race');
    writeFileSync(join(folder, 'Race.LP'), Buffer.from([1, 2, 3]));
    const native = nativeOpen(join(folder, 'HARBOUR.TRK'));
    const expected = native.opens[0].dialogs[0].text;
    const before = await logText(page);
    await openFiles(page, filesOf(folder));
    await page.waitForSelector('#message-box[open]', { timeout: 10000 });
    const text = await page.$eval('#message-text', (e) => e.textContent);
    expect(text === expected && text.includes('Race.LP'), `the box says "${text}", virelap-dump "${expected}"`);
    expect((await status(page)).startsWith('HARBOUR.TRK not opened: '), `status "${await status(page)}"`);
    expect((await logText(page)).startsWith(before), 'the log lost lines');
    expect((await page.title()) === 'HARBOUR.TRK - Virelap', 'the title changed');
    await page.click('#message-box button');
  });

  await check('a track file chosen alone: the box says what to choose instead', async () => {
    const before = await opened(page);
    await openFiles(page, [join(samples, 'harbour', 'HARBOUR.TRK')]);
    await page.waitForSelector('#message-box[open]', { timeout: 10000 });
    const said = 'The browser gave the page HARBOUR.TRK alone; choose its folder with Open folder…, or choose all seven files';
    const text = await page.$eval('#message-text', (e) => e.textContent);
    expect(text === said, `the box says "${text}"`);
    expect((await status(page)) === said, `status "${await status(page)}"`);
    expect((await opened(page)) === before, 'an open ran');
    await page.keyboard.press('Enter');
    expect(!(await page.$('#message-box[open]')), 'Enter left the box open');
  });

  await check('a missing lap file: the box names the file and its folder', async () => {
    const folder = copyOf('harbour', 'harbour');
    rmSync(join(folder, 'Pass2.LP'));
    // Firefox's driver sets files on an input, never a folder: there the
    // folder's files go through the file input, at the top of what was chosen.
    const folderInput = which === 'chromium';
    if (folderInput) {
      await page.evaluate(() => { document.getElementById('open-folder-input').removeAttribute('hidden'); });
      await (await page.$('#open-folder-input')).uploadFile(folder);
    } else {
      await openFiles(page, filesOf(folder));
    }
    await page.waitForSelector('#message-box[open]', { timeout: 10000 });
    const text = await page.$eval('#message-text', (e) => e.textContent);
    const details = await page.$eval('#message-details', (e) => e.textContent);
    expect(text === 'File not found', `the box says "${text}"`);
    const wanted = folderInput ? 'File: Pass2.LP\nFolder: harbour' : 'File: Pass2.LP';
    expect(details.startsWith(wanted), `under it "${details}"`);
    await page.click('#message-box button');
  });

  await check('a zip of two tracks lists them and opens the one chosen, as virelap-dump opens it', async () => {
    const zip = await writeZip('two.zip', [...membersOf('harbour', 'dl/harbour'), ...membersOf('ridgeway', 'ridgeway')]);
    const before = await openFiles(page, [zip]);
    await page.waitForSelector('#track-chooser[open]', { timeout: 10000 });
    const offered = await page.$$eval('#track-choice option', (o) => o.map((option) => option.value));
    expect(offered.join(' ') === 'two.zip:dl/harbour/HARBOUR.TRK two.zip:ridgeway/RIDGEWAY.DAT', `offered ${offered.join(', ')}`);
    await page.select('#track-choice', 'two.zip:ridgeway/RIDGEWAY.DAT');
    await page.click('#track-choice-open');
    await untilOpened(page, before + 1);
    expect((await page.title()) === 'RIDGEWAY.DAT - Virelap', `title "${await page.title()}"`);
    expect((await status(page)).startsWith('Opened RIDGEWAY.DAT: '), `status "${await status(page)}"`);
    const native = nativeOpen(`${zip}:ridgeway/RIDGEWAY.DAT`);
    expect((await logText(page)).endsWith(native.log.slice(1).join('\n')), 'the log differs from virelap-dump\'s');
    // F5 reads the zip again.
    const lines = (await logText(page)).split('\n').length;
    await page.keyboard.press('F5');
    await untilOpened(page, before + 2);
    expect((await logText(page)).split('\n').length === lines + native.log.length - 1, 'the log did not grow by an open');
    expect((await status(page)).startsWith('Reloaded RIDGEWAY.DAT'), `status "${await status(page)}"`);
  });

  await check('a bad zip: one box, the text virelap-dump gives; the view keeps the track', async () => {
    const harbour = membersOf('harbour', 'h');
    const cases = [
      ['not-a-zip.zip', null],
      ['no-track.zip', [['readme.txt', 'no track here']]],
      ['encrypted.zip', [[`${harbour[0][0]}!`, harbour[0][1]], ...harbour.slice(1)]],
      ['no-pit.zip', harbour.filter(([name]) => !name.endsWith('Pit.LP'))],
    ];
    for (const [name, members] of cases) {
      const zip = members ? await writeZip(name, members) : join(work, name);
      if (!members) writeFileSync(zip, 'no zip at all');
      const expected = nativeOpen(zip).opens[0].dialogs[0].text;
      const title = await page.title();
      await openFiles(page, [zip]);
      await page.waitForSelector('#message-box[open]', { timeout: 10000 });
      const text = await page.$eval('#message-text', (e) => e.textContent);
      expect(text === expected, `${name}: the box says "${text}", virelap-dump "${expected}"`);
      expect((await page.title()) === title, `${name}: the title changed`);
      await page.click('#message-box button');
    }
  });

  // A zip in a folder the page holds a handle to: a new zip over it reloads by itself.
  await check('a zip replaced in a watched folder reloads by itself', async () => {
    const harbour = membersOf('harbour', 'h');
    const first = [...readFileSync(await writeZip('watched.zip', harbour))];
    const moved = harbour.map(([name, data]) => [name, name.endsWith('Race.LP') ? harbour.find(([n]) => n.endsWith('Pass1.LP'))[1] : data]);
    const second = [...readFileSync(await writeZip('moved.zip', moved))];
    const put = (data) => page.evaluate(async (content) => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('zipped', { create: true });
      const writable = await (await folder.getFileHandle('dl.zip', { create: true })).createWritable();
      await writable.write(new Uint8Array(content));
      await writable.close();
      return folder;
    }, data);
    await put(first);
    const before = await opened(page);
    await page.evaluate(async () => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('zipped');
      await window.virelap.openFolderHandle(folder);
    });
    await untilOpened(page, before + 1);
    expect((await page.evaluate(() => window.virelap.viewer.currentPath())) === 'zipped/dl.zip:h/HARBOUR.TRK',
      `the path "${await page.evaluate(() => window.virelap.viewer.currentPath())}"`);
    await put(second);
    await untilOpened(page, before + 2);
    expect(/^Reloaded HARBOUR\.TRK at \d\d:\d\d:\d\d: /.test(await status(page)), `status "${await status(page)}"`);
  });

  await check('the open join of a straight one metre longer: marks, list and a row framing it', async () => {
    const folder = copyOf('harbour', 'longer');
    const trk = readFileSync(join(folder, 'HARBOUR.TRK'));
    const i32 = (at) => trk.readInt32LE(at);
    const traces = i32(12);
    const segments = i32(16);
    const header = (s) => 92 + 4 * segments + segments * traces * 32 + Math.floor(i32(20) / 32) * 32 + 52 * s;
    let straight = 1;
    while (i32(header(straight)) !== 1) straight += 1;
    trk.writeInt32LE(i32(header(straight) + 8) + 19685, header(straight) + 8);
    writeFileSync(join(folder, 'HARBOUR.TRK'), trk);
    const before = await openFiles(page, filesOf(folder));
    await untilOpened(page, before + 1);
    expect(/Track check: \d+ of 75 joins open/.test(await status(page)), `status "${await status(page)}"`);
    const rows = await page.$$eval('#check-table tbody tr', (r) => r.map((row) => row.cells[0].textContent));
    expect(rows.includes(`${straight}/${straight + 1}`), `the list holds ${rows.join(', ')}`);
    const far = await frameColours(page);
    expect(far.openJoins.count > 0, 'no amber mark in the frame');
    // The list below the view, through View > Track Check as the status line
    // says: every column whole, at a laptop's size and a large screen's, and
    // no horizontal scrollbar.
    await menu('menu-track-check');
    for (const [width, height] of [[1366, 768], [1920, 1080]]) {
      await page.setViewport({ width, height });
      const cut = await page.evaluate(() => {
        const panel = document.getElementById('track-check').getBoundingClientRect();
        const cells = [...document.querySelectorAll('#check-table th, #check-table tbody tr:first-child td')];
        return cells.filter((cell) => {
          const box = cell.getBoundingClientRect();
          return box.width === 0 || box.right > panel.right + 0.5 || cell.scrollWidth > cell.clientWidth;
        }).map((cell) => cell.textContent);
      });
      expect(cut.length === 0, `at ${width}x${height} cut: ${cut.join(', ')}`);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      expect(wide <= 0, `at ${width}x${height} the page is ${wide} pixels wider than the window`);
    }
    await page.setViewport({ width: 1280, height: 860 });
    const revision = await page.evaluate(() => window.virelap.viewer.revision());
    await page.click(`#check-table tbody tr:nth-child(${rows.indexOf(`${straight}/${straight + 1}`) + 1})`);
    expect((await page.evaluate(() => window.virelap.viewer.revision())) !== revision, 'the view did not move');
    const near = await frameColours(page);
    const mark = near.openJoins;
    const middleX = (mark.minX + mark.maxX) / 2;
    const middleY = (mark.minY + mark.maxY) / 2;
    expect(Math.abs(middleX - near.width / 2) < 0.1 * near.width &&
      Math.abs(middleY - near.height / 2) < 0.1 * near.height, `the mark lies at ${middleX}, ${middleY}`);
    await page.click('#close-bottom');
  });

  await check('a race line off the road: the status line, the Lap Line Check list, a row framing it, a tick leaving the line out', async () => {
    const folder = join(work, 'off-road');
    spawnSync(join(dirname(nativeDump), 'virelap-make-sample'), ['--off-road', 'harbour', folder]);
    const before = await openFiles(page, filesOf(folder));
    await untilOpened(page, before + 1);
    expect(/ · Lap lines: 3 findings \(View > Lap Line Check\)$/.test(await status(page)), `status "${await status(page)}"`);
    const rows = async () => page.$$eval('#lines-table tbody tr', (r) => r.map((row) => row.cells[1].textContent));
    const listed = await rows();
    expect(listed.length === 3 && listed[1] === 'records 479–518', `the list holds ${listed.join(', ')}`);
    const dots = await page.evaluate(() => window.virelap.profiles.findingPoints.length);
    expect(dots === 3, `the profiles mark ${dots} findings`);
    const revision = await page.evaluate(() => window.virelap.viewer.revision());
    await menu('menu-lap-line-check');
    await page.click('#lines-table tbody tr:nth-child(2)');
    expect((await page.evaluate(() => window.virelap.viewer.revision())) !== revision, 'the view did not move');
    await page.click('#judge-race');
    expect((await rows()).length === 0, 'Race.LP left out still listed');
    await page.click('#judge-race');
    expect((await rows()).length === 3, 'Race.LP judged again is not listed');
    await page.click('#close-bottom');
  });

  await check('Reload (F5) reads the chosen files again', async () => {
    const before = await opened(page);
    const lines = (await logText(page)).split('\n').length;
    await page.keyboard.press('F5');
    await untilOpened(page, before + 1);
    expect((await logText(page)).split('\n').length === lines + 12, 'the log did not grow by an open');
    expect(/^Reloaded \S+ at \d\d:\d\d:\d\d: no file changed/.test(await status(page)), `status "${await status(page)}"`);
  });

  await check('F5 on a sample says that no file changed', async () => {
    const sample = await freshPage('#sample=harbour');
    await untilOpened(sample, 1);
    for (let i = 2; i <= 3; ++i) {
      await sample.keyboard.press('F5');
      await untilOpened(sample, i);
      expect(/^Reloaded HARBOUR\.TRK at \d\d:\d\d:\d\d: no file changed · /.test(await status(sample)),
        `status "${await status(sample)}"`);
    }
    await sample.close();
  });

  // Chromium gives chosen files only as they were chosen: once one changes on
  // disk it can no longer be read, and F5 offers to choose the folder again.
  if (which === 'chromium') {
    await check('F5 on chosen files the browser no longer gives: one sentence and a button to choose the folder again', async () => {
      const chosen = await freshPage('');
      const folder = copyOf('harbour', 'harbour-chosen');
      const before = await openFiles(chosen, filesOf(folder));
      await untilOpened(chosen, before + 1);
      writeFileSync(join(folder, 'Race.LP'), Buffer.concat([readFileSync(join(folder, 'Race.LP')), Buffer.alloc(20)]));
      await chosen.keyboard.press('F5');
      await chosen.waitForSelector('#folder-ask[open]', { timeout: 10000 });
      const text = await chosen.$eval('#folder-ask-text', (e) => e.textContent);
      expect(text === 'The browser no longer gives the page HARBOUR.TRK as it is on disk: choose its folder again to read it.',
        `the box says "${text}"`);
      expect((await chosen.$eval('#folder-ask .default', (e) => e.textContent)) === 'Choose folder…', 'no Choose folder… button');
      await chosen.keyboard.press('Escape');
      expect(!(await chosen.$('#folder-ask[open]')), 'Escape left the box open');
      await chosen.close();
    });
  }

  // A folder the page holds a handle to (the origin's private file system
  // stands in for one the user picked): a change reloads it by itself.
  await check('a changed lap file reloads by itself and shows what moved; a failed reload says so in the status line only', async () => {
    const bytes = {};
    for (const file of filesOf(join(samples, 'harbour'))) {
      bytes[file.slice(file.lastIndexOf('/') + 1)] = [...readFileSync(file)];
    }
    await page.evaluate(async (files) => {
      const top = await navigator.storage.getDirectory();
      const folder = await top.getDirectoryHandle('harbour', { create: true });
      for (const [name, content] of Object.entries(files)) {
        const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
        await writable.write(new Uint8Array(content));
        await writable.close();
      }
      await window.virelap.openFolderHandle(folder);
    }, bytes);
    expect((await page.title()) === 'HARBOUR.TRK - Virelap', `title "${await page.title()}"`);
    expect((await watching(page)) === 'Watching the folder', `the status line's second row "${await watching(page)}"`);
    await page.click('#whole-track');
    const camera = await page.evaluate(() => window.virelap.viewer.camera().join(' '));
    const before = await opened(page);
    const write = (name, content) => page.evaluate(async (file, data) => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('harbour');
      const writable = await (await folder.getFileHandle(file)).createWritable();
      await writable.write(new Uint8Array(data));
      await writable.close();
    }, name, content);
    await write('Race.LP', bytes['Pass1.LP']);
    await untilOpened(page, before + 1);
    expect(/^Reloaded HARBOUR\.TRK at \d\d:\d\d:\d\d: Race\.LP /.test(await status(page)),
      `status "${await status(page)}"`);
    expect((await page.evaluate(() => window.virelap.viewer.camera().join(' '))) === camera, 'the camera moved');
    // What moved: in grey where it was, in green where it is, listed under "Changes".
    const changed = await frameColours(page);
    expect(changed.previous.count > 0 && changed.changes.count > 0,
      `${changed.previous.count} grey and ${changed.changes.count} green pixels`);
    const changeRows = () => page.$$eval('#changes-table tbody tr', (r) => r.map((row) => row.cells[0].textContent));
    const where = await changeRows();
    expect(where.length > 0 && where[0].startsWith('Race.LP records '), `the list holds ${where.join(', ')}`);
    const revision = await page.evaluate(() => window.virelap.viewer.revision());
    await menu('menu-changes');
    await page.click('#changes-table tbody tr:nth-child(1)');
    await page.click('#close-bottom');
    expect((await page.evaluate(() => window.virelap.viewer.revision())) !== revision, 'the row framed nothing');
    // The profiles: the previous Race line dashed where it moved, in each plot.
    await page.click('#profiles');
    const plotted = () => page.evaluate(() => window.virelap.profiles.plots.map((plot) => plot.series.length));
    const withGhost = await plotted();
    const ghostDiffers = await page.evaluate(() => {
      const plot = window.virelap.profiles.plots[0];
      // The series end with the lines MinRace to Pit, then the dashed Race.
      const [ghost, race] = [plot.data[plot.data.length - 1], plot.data[plot.series.length - 5]];
      return ghost.some((v, i) => v !== undefined && race[i] !== undefined && Math.abs(v - race[i]) > 0.5);
    });
    await page.click('#tab-changes');
    await page.click('#forget-previous');
    await page.click('#tab-profiles');
    const without = await plotted();
    await page.click('#profiles');
    expect(withGhost.every((n, i) => n === without[i] + 1), `series with the previous version ${withGhost}, without ${without}`);
    expect(ghostDiffers, 'the dashed curve lies on the current Race line');
    const forgotten = await frameColours(page);
    expect(forgotten.previous.count === 0 && forgotten.changes.count === 0,
      `after Forget Previous Version ${forgotten.previous.count} grey and ${forgotten.changes.count} green pixels`);
    expect((await changeRows()).length === 0, 'the list kept its rows');
    expect(await page.$eval('#forget-previous', (button) => button.disabled), 'Forget Previous Version stays enabled');
    await write('Race.LP', [1, 2, 3]);
    await page.waitForFunction(() => /^HARBOUR\.TRK not reloaded at \d\d:\d\d:\d\d: Race\.LP is 3 bytes long; a lap file holds at least 8 bytes\. \(the view keeps the track as it was\)$/
      .test(document.getElementById('status').textContent), { timeout: 5000 }).catch(async () => {
      throw new Error(`status "${await status(page)}"`);
    });
    expect(!(await page.$('#message-box[open]')), 'a box came up');
    expect((await page.title()) === 'HARBOUR.TRK - Virelap', 'the title changed');

    // Half written: shown as read, said in the window's words, and read again
    // twice (1 s and 3 s later) with no change seen, then no more; the whole
    // file, once there, reloads and the warning goes.
    const reads = async () => (await logText(page)).split('\n').filter((line) => line === 'TRK Loaded...').length;
    const race = bytes['Race.LP'];
    const readsBefore = await reads();
    await write('Race.LP', race.slice(0, 8 + 1000 * 20));
    await page.waitForFunction(() => / · Race\.LP holds 1000 of 2000 records — still being written\? · /
      .test(document.getElementById('status').textContent), { timeout: 5000 }).catch(async () => {
      throw new Error(`status "${await status(page)}"`);
    });
    const found = await reads();
    expect(found === readsBefore + 1, `${found - readsBefore} reads to find it`);
    await page.waitForFunction((n) => document.getElementById('log').textContent.split('\n')
      .filter((line) => line === 'TRK Loaded...').length >= n, { timeout: 8000 }, found + 2).catch(async () => {
      throw new Error(`${(await reads()) - found} reads after it`);
    });
    await sleep(1500);
    expect((await reads()) === found + 2, `${(await reads()) - found} reads after it`);
    expect(/still being written\?/.test(await status(page)), `status "${await status(page)}"`);
    await write('Race.LP', race);
    await page.waitForFunction(() => /^Reloaded HARBOUR\.TRK at \d\d:\d\d:\d\d: Race\.LP records 1000–1999 moved/
      .test(document.getElementById('status').textContent), { timeout: 5000 }).catch(async () => {
      throw new Error(`status "${await status(page)}"`);
    });

    // The folder gone: said once, in the window's words.
    await page.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry('harbour', { recursive: true }));
    await page.waitForFunction(() => document.getElementById('status').textContent ===
      'HARBOUR.TRK: the folder is gone; the view keeps the track as it was', { timeout: 5000 }).catch(async () => {
      throw new Error(`status "${await status(page)}"`);
    });
  });

  await check('Export View writes the frame as a PNG, Export CSV the profile table', async () => {
    const count = await opened(page);
    await page.evaluate(() => { location.hash = '#sample=ridgeway'; });
    await untilOpened(page, count + 1);
    const size = await page.$eval('#view', (c) => [c.width, c.height]);
    await page.click('#export-view');
    await page.click('#profiles');
    await page.waitForSelector('#plot-height canvas');
    await page.click('#export-profiles-csv');
    const wanted = ['RIDGEWAY-view.png', 'RIDGEWAY-profiles.csv'];
    await untilDownloaded(downloads, wanted);
    const png = readFileSync(join(downloads, 'RIDGEWAY-view.png'));
    expect(png.subarray(1, 4).toString() === 'PNG', 'not a PNG');
    expect(png.readUInt32BE(16) === size[0] && png.readUInt32BE(20) === size[1],
      `${png.readUInt32BE(16)} x ${png.readUInt32BE(20)}, the view ${size.join(' x ')}`);
    // The label over the scale bar is in the picture: grey pixels in its box,
    // where the frame itself has only lines of other colours.
    const labelPixels = await page.evaluate(async () => {
      const image = await createImageBitmap(await window.virelap.exportView());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const perCss = image.width / document.getElementById('view').getBoundingClientRect().width;
      const [w, h] = [Math.round(60 * perCss), Math.round(14 * perCss)];
      const data = context.getImageData(image.width - Math.round(12 * perCss) - w,
        image.height - Math.round(20 * perCss) - h, w, h).data;
      let grey = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        if (r > 100 && Math.abs(r - g) < 12 && Math.abs(r - b) < 12) grey += 1;
      }
      return grey;
    });
    expect(labelPixels > 20, `${labelPixels} pixels of the scale bar's label in the exported view`);
    const native = join(work, 'native.csv');
    spawnSync(nativeDump, ['--profile', native, join(samples, 'ridgeway', 'RIDGEWAY.DAT')]);
    expect(readFileSync(join(downloads, 'RIDGEWAY-profiles.csv')).equals(readFileSync(native)),
      'the CSV differs from virelap-dump --profile');
  });

  await check("the profiles' PNG carries the legend of every line and both plots' titles", async () => {
    // Ridgeway's profiles are open from the check before.
    const found = await page.evaluate(async () => {
      const profiles = window.virelap.profiles;
      const image = await createImageBitmap(await profiles.png());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const plots = profiles.plots.map((plot) => plot.ctx.canvas.height);
      // Above the plots: the legend, then a title over each plot.
      const band = image.height - plots.reduce((sum, h) => sum + h, 0);
      const titleRow = Math.round(20 * devicePixelRatio);
      const top = context.getImageData(0, 0, image.width, band - 2 * titleRow).data;
      const rgb = (css) => { context.fillStyle = css; return context.fillStyle; };
      const has = (data, hex) => {
        const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
        for (let i = 0; i < data.length; i += 4) {
          if (data[i] === r && data[i + 1] === g && data[i + 2] === b) return true;
        }
        return false;
      };
      const legend = profiles.lines.filter((line) => !has(top, rgb(line.colour))).map((line) => line.name);
      const light = (y) => {
        const data = context.getImageData(0, y, image.width, titleRow).data;
        let count = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] > 150 && data[i + 1] > 150) count += 1;
        return count;
      };
      return { missing: legend, titles: [light(band - 2 * titleRow), light(image.height - plots[1] - titleRow)],
        lines: profiles.lines.length };
    });
    expect(found.lines === 7 && found.missing.length === 0, `legend without ${found.missing.join(', ')} of ${found.lines}`);
    expect(found.titles.every((n) => n > 30), `title pixels ${found.titles.join(' ')}`);
  });

  await check('the profiles: the wheel zooms to four steps at most (toward the user in, as the view), a drag pans, a click moves the target', async () => {
    // Ridgeway's profiles are open from the check before.
    const range = () => page.evaluate(() => window.virelap.viewer.profileRange());
    const target = () => page.evaluate(() => window.virelap.viewer.camera().slice(3).join(' '));
    const box = await page.$eval('#plot-lateral .u-over', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2, width: r.width };
    });
    const [from, to] = await range();
    await page.mouse.move(box.x, box.y);
    await page.mouse.wheel({ deltaY: 100 });
    const [zoomedFrom, zoomedTo] = await range();
    expect(Math.abs((zoomedTo - zoomedFrom) * 1.25 - (to - from)) < 1e-6, `a notch: ${from}..${to} to ${zoomedFrom}..${zoomedTo}`);
    for (let i = 0; i < 80; ++i) await page.mouse.wheel({ deltaY: 100 });
    const [narrowFrom, narrowTo] = await range();
    const step = await page.evaluate(() => {
      const d = window.virelap.profiles.table.distance;
      return d[1] - d[0];
    });
    expect(Math.abs(narrowTo - narrowFrom - 4 * step) < 1e-6, `narrowest ${narrowTo - narrowFrom} m, 4 steps ${4 * step} m`);
    const bounds = await page.evaluate(() => {
      const plot = window.virelap.profiles.plots[0];
      return [plot.scales.y.min, plot.scales.y.max, ...window.virelap.profiles.table.lateralBounds];
    });
    expect(bounds[0] === bounds[2] && bounds[1] === bounds[3], `the lateral plot's y ${bounds.join(' ')}`);
    for (let i = 0; i < 20; ++i) await page.mouse.wheel({ deltaY: -100 });
    const [wideFrom, wideTo] = await range();
    const before = await target();
    await page.mouse.down();
    for (const dx of [-10, -20, -30]) await page.mouse.move(box.x + dx, box.y);
    await page.mouse.up();
    const [pannedFrom, pannedTo] = await range();
    const plotWidth = await page.evaluate(() => window.virelap.profiles.plots[0].bbox.width / devicePixelRatio);
    expect(Math.abs(pannedFrom - wideFrom - (30 * (wideTo - wideFrom)) / plotWidth) < 1e-6 &&
      Math.abs(pannedTo - pannedFrom - (wideTo - wideFrom)) < 1e-6,
      `a drag of 30 pixels: ${wideFrom}..${wideTo} to ${pannedFrom}..${pannedTo}`);
    expect((await target()) === before, 'a drag moved the target');
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
    await page.mouse.move(box.x + 2, box.y);
    await page.mouse.up();
    expect((await target()) !== before, 'a click of two pixels left the target where it was');
  });

  // The DOM's mouse events as the session takes them, in the bits the core
  // exports: the button pressed, the buttons held and the modifiers.
  await check("the DOM's mouse events become the session's plain events", async () => {
    const wrong = await page.evaluate(() => {
      const { view, viewer } = window.virelap;
      const bits = viewer.eventBits();
      const cases = [
        [{ button: 0, buttons: 1 }, bits.left, bits.left, 0],
        [{ button: 1, buttons: 4 | 1, shiftKey: true }, bits.middle, bits.middle | bits.left, bits.shift],
        [{ button: 2, buttons: 2, ctrlKey: true, altKey: true }, bits.right, bits.right, bits.control | bits.alt],
        [{ button: 3, buttons: 8, metaKey: true }, bits.other, bits.other, bits.meta],
      ];
      return cases.filter(([init, button, buttons, modifiers]) => {
        const event = new MouseEvent('mousedown', init);
        return view.buttonOf(event) !== button || view.buttonsOf(event) !== buttons ||
          view.modifiersOf(event) !== modifiers;
      }).map(([init]) => JSON.stringify(init));
    });
    expect(wrong.length === 0, `translated wrongly: ${wrong.join(', ')}`);
  });

  await check('no errors on the console', async () => {
    for (const p of pages) consoleErrors.push(...p.errors);
    expect(consoleErrors.length === 0, consoleErrors.join(' | '));
  });
} finally {
  await close();
  rmSync(work, { recursive: true, force: true });
}
done();
