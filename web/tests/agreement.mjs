// The agreement test's page side: runs the steps of the table
// (tests/agreement/steps.json) through the page in a browser, as a user
// would, and holds what it shows after each step to what the window showed
// (the JSON of build/bin/virelap-agreement-window): the status line (its
// clock left out), the readout, the measure, the camera and its target
// (within 1e-6), the profiles' axis range and the rows of the lists. One line
// PASS or FAIL per step; a difference names the step and what differs.
//
//   node web/tests/agreement.mjs STEPS.json WINDOW.json [BROWSER]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { BROWSERS, launch, newPage, ready } from './browser.mjs';
import { root } from './paths.mjs';

const [stepsPath, windowPath, which = 'chromium'] = process.argv.slice(2);
if (!stepsPath || !windowPath || !BROWSERS.includes(which)) {
  console.error(`usage: agreement.mjs STEPS.json WINDOW.json [${BROWSERS.join('|')}]`);
  process.exit(2);
}
const table = JSON.parse(readFileSync(stepsPath, 'utf8'));
const windowShown = JSON.parse(readFileSync(windowPath, 'utf8'));
const samples = join(root, 'samples', table.sample);
const bytesOf = (name, count = 0) => {
  const all = [...readFileSync(join(samples, name))];
  return count > 0 ? all.slice(0, count) : all;
};

// What the page shows now, in the window's terms.
const shown = (page) => page.evaluate(() => {
  const { viewer, profiles } = window.virelap;
  const rows = (id) => [...document.querySelectorAll(`#${id} tbody tr`)].map((row) =>
    [...row.cells].map((cell) => cell.textContent));
  return {
    status: document.getElementById('status').textContent,
    readout: document.getElementById('readout').textContent,
    measure: viewer.output().measure,
    camera: Array.from(viewer.camera()),
    profileRange: profiles.shown ? Array.from(viewer.profileRange()) : null,
    joins: rows('check-table'),
    changes: rows('changes-table'),
  };
});

// Where a pixel of the view lies on the screen.
const client = (page, [x, y]) => page.evaluate((px, py) => {
  const box = document.getElementById('view').getBoundingClientRect();
  return [box.left + px, box.top + py];
}, x, y);

async function mouse(page, type, at, { buttons = 0, button = 0, ctrl = false, target = 'view' } = {}) {
  const [x, y] = await client(page, at);
  await page.evaluate((kind, cx, cy, held, pressed, control, on) => {
    const element = on === 'view' ? document.getElementById('view') : window;
    element.dispatchEvent(new MouseEvent(kind, {
      clientX: cx, clientY: cy, buttons: held, button: pressed, ctrlKey: control, detail: 1, bubbles: true,
    }));
  }, type, x, y, buttons, button, ctrl, target);
}

async function click(page, at, ctrl = false) {
  await mouse(page, 'mousedown', at, { buttons: 1, ctrl });
  await mouse(page, 'mouseup', at, { ctrl, target: 'window' });
}

// Writes a file of the track's folder, as an editor saves it, and waits for
// the page to reload by itself.
async function replace(page, name, bytes) {
  const before = await page.evaluate(() => window.virelap.opened);
  const status = await page.$eval('#status', (e) => e.textContent);
  await page.evaluate(async (file, data) => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('agreement');
    const writable = await (await folder.getFileHandle(file)).createWritable();
    await writable.write(new Uint8Array(data));
    await writable.close();
  }, name, bytes);
  await page.waitForFunction((n, was) => window.virelap.opened > n ||
    (document.getElementById('status').textContent !== was &&
      document.getElementById('status').textContent.includes('not reloaded')), { timeout: 20000 }, before, status);
}

const steps = {
  async open(page) {
    const files = Object.fromEntries(readdirSync(samples).map((name) => [name, bytesOf(name)]));
    await page.evaluate(async (all) => {
      const top = await navigator.storage.getDirectory();
      const folder = await top.getDirectoryHandle('agreement', { create: true });
      for (const [name, content] of Object.entries(all)) {
        const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
        await writable.write(new Uint8Array(content));
        await writable.close();
      }
      await window.virelap.openFolderHandle(folder);
    }, files);
  },
  async drag(page, step) {
    const [from, to] = [step.from, step.to];
    await mouse(page, 'mousedown', from, { buttons: 1 });
    for (let i = 1; i <= 4; ++i) {
      const at = [from[0] + Math.trunc(((to[0] - from[0]) * i) / 4), from[1] + Math.trunc(((to[1] - from[1]) * i) / 4)];
      await mouse(page, 'mousemove', at, { buttons: 1, target: 'window' });
    }
    await mouse(page, 'mouseup', to, { target: 'window' });
  },
  async wheel(page, step) {
    const [x, y] = await client(page, step.at);
    await page.evaluate((cx, cy, notches) => {
      for (let i = 0; i < notches; ++i) {
        document.getElementById('view').dispatchEvent(new WheelEvent('wheel', {
          clientX: cx, clientY: cy, deltaY: -100, deltaMode: 0, bubbles: true, cancelable: true,
        }));
      }
    }, x, y, step.notches);
  },
  async click(page, step) {
    await click(page, step.at);
  },
  async ctrlClicks(page, step) {
    for (const at of step.at) await click(page, at, true);
  },
  async goTo(page, step) {
    await page.evaluate((kind, value) => {
      document.getElementById('go-to').click();
      const choice = document.getElementById('go-to-kind');
      choice.value = kind;
      choice.dispatchEvent(new Event('change'));
      document.getElementById('go-to-number').value = String(value);
      const form = document.querySelector('#go-to-box form');
      form.requestSubmit(form.querySelector('button[value="go"]'));
    }, step.kind, step.value);
  },
  // The ticks on a clock of the test's own, each one due.
  async follow(page, step) {
    await page.evaluate((ticks) => {
      const { viewer, render } = window.virelap;
      let now = 1000;
      render(viewer.toggleFollow(now));
      for (let i = 0; i < ticks; ++i) {
        now += 0.06;
        render(viewer.tick(now));
      }
      render(viewer.toggleFollow(now));
    }, step.ticks);
  },
  async profileZoom(page, step) {
    await page.evaluate((at, notches) => {
      document.getElementById('profiles').click();
      for (let i = 0; i < notches; ++i) window.virelap.viewer.profileWheel(at, -120);
    }, step.at, step.notches);
  },
  async replace(page, step) {
    await replace(page, step.file, bytesOf(step.from, step.bytes ?? 0));
  },
};

// The status line without the time a reload ran at.
const withoutClock = (text) => text.replace(/\d\d:\d\d:\d\d/g, 'HH:MM:SS');
function differences(page, window) {
  const found = [];
  for (const key of ['status', 'readout', 'measure']) {
    const [a, b] = [withoutClock(page[key]), withoutClock(window[key])];
    if (a !== b) found.push(`${key}: page "${a}", window "${b}"`);
  }
  const near = (a, b) => (a === null && b === null) ||
    (a !== null && b !== null && a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) <= 1e-6));
  if (!near(page.camera, window.camera)) found.push(`camera: page ${page.camera}, window ${window.camera}`);
  if (!near(page.profileRange, window.profileRange)) {
    found.push(`profiles' range: page ${page.profileRange}, window ${window.profileRange}`);
  }
  for (const key of ['joins', 'changes']) {
    if (JSON.stringify(page[key]) !== JSON.stringify(window[key])) {
      found.push(`${key}: page ${page[key].length} rows, window ${window[key].length}, first differing ${JSON.stringify(page[key].find((row, i) => JSON.stringify(row) !== JSON.stringify(window[key][i])) ?? window[key][page[key].length])}`);
    }
  }
  return found;
}

const { browser, url, close } = await launch({ which });
let failures = 0;
try {
  const page = await newPage(browser);
  // The window's start view: no Whole Track after an open.
  await page.evaluateOnNewDocument(() => localStorage.setItem('virelap.wholeTrackAfterOpen', 'false'));
  await page.goto(url);
  await ready(page);
  // The view as large as the window's, on whole pixels of the page, so that
  // an event's pixel is the window's.
  await page.evaluate(([width, height]) => {
    const box = document.getElementById('view-box');
    Object.assign(box.style, {
      position: 'fixed', left: '0px', top: '0px', zIndex: '10', flex: 'none', width: `${width}px`, height: `${height}px`,
    });
    window.virelap.view.resize();
  }, table.view);
  await page.waitForFunction(([width, height]) => {
    const view = document.getElementById('view');
    return view.clientWidth === width && view.clientHeight === height;
  }, {}, table.view);
  for (const [i, step] of table.steps.entries()) {
    try {
      await steps[step.do](page, step);
      await new Promise((done) => setTimeout(done, 50));
      const found = differences(await shown(page), windowShown[i].shown);
      if (found.length > 0) throw new Error(found.join('; '));
      console.log(`PASS the window and the page agree: ${step.name} (${which})`);
    } catch (error) {
      failures += 1;
      console.log(`FAIL the window and the page agree: ${step.name} (${which}): ${error.message.split('\n')[0]}`);
    }
  }
} finally {
  await close();
}
process.exit(failures === 0 ? 0 : 1);
