// The page as an installed, offline app, against a copy of the site served
// on 127.0.0.1: the manifest (name, icons, standalone, theme colour, the
// track files it handles); the service worker keeps the site, so that with
// the server gone the page reloads and opens a sample; a new version served
// takes over and the page says so; and a track launched from the system
// (the launch queue's consumer, handed a file handle the test makes in the
// origin's private file system) asks once for its folder, with the picker
// starting at the file, and opens. One line PASS or FAIL per check, with the
// browser's name. BROWSER: chromium (the default) or firefox (under
// xvfb-run).
//
//   node web/tests/app.mjs [BROWSER]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BROWSERS, launch, newPage, ready } from './browser.mjs';
import { checks } from './checks.mjs';
import { frameColours } from './frame.mjs';
import { root, site } from './paths.mjs';
import { serve } from '../tools/serve.mjs';

const [which = 'chromium'] = process.argv.slice(2);
if (!BROWSERS.includes(which)) {
  console.error(`usage: app.mjs [${BROWSERS.join('|')}]`);
  process.exit(2);
}
const { check, expect, done } = checks(which);
const status = (page) => page.$eval('#status', (e) => e.textContent);
async function untilStatus(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('status').textContent),
    { timeout: 10000 }, pattern.source).catch(async () => {
    throw new Error(`status "${await status(page)}"`);
  });
}

const work = mkdtempSync(join(tmpdir(), 'virelap-app-'));
const copy = join(work, 'site');
spawnSync('cp', ['-r', site, copy]);
let served = await serve(copy, 0);
const { url } = served;
const port = Number(new URL(url).port);
const stop = () => {
  served.server.close();
  served.server.closeAllConnections();
};

const { browser, close } = await launch({ which });
try {
  await check('the manifest: name, icons from the SVG, standalone, theme colour, .trk and .dat', async () => {
    const manifest = JSON.parse(readFileSync(join(copy, 'manifest.webmanifest'), 'utf8'));
    expect(manifest.name === 'Virelap' && manifest.display === 'standalone' && /^#[0-9a-f]{6}$/.test(manifest.theme_color),
      JSON.stringify(manifest));
    expect(manifest.icons.some((icon) => icon.src === 'virelap.svg' && icon.type === 'image/svg+xml'), 'no SVG icon');
    for (const icon of manifest.icons) {
      expect(readdirSync(copy).includes(icon.src), `${icon.src} is not in the site`);
    }
    expect(readFileSync(join(copy, 'virelap.svg')).equals(readFileSync(join(root, 'app', 'virelap.svg'))),
      'the SVG icon is not the program\'s');
    const accepted = Object.values(manifest.file_handlers[0].accept).flat();
    expect(accepted.includes('.trk') && accepted.includes('.dat'), `accepted ${accepted}`);
  });

  const page = await newPage(browser);
  await page.goto(url);
  await ready(page);
  await check('offline: with the server gone the page reloads and opens a sample', async () => {
    // Ready once the worker controls the page, its files all kept.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    stop();
    await page.reload();
    await ready(page);
    await page.evaluate(() => { location.hash = '#sample=harbour'; });
    await page.waitForFunction(() => window.virelap.opened >= 1, { timeout: 20000 });
    expect((await page.title()) === 'HARBOUR.TRK - Virelap', `title "${await page.title()}"`);
    const frame = await frameColours(page);
    expect(frame.traces.count > 200, `only ${frame.traces.count} pink pixels`);
    expect(!served.server.listening, 'the server still listens');
  });

  await check('a new version served takes over, and the page says "A new version is ready — reload"', async () => {
    // The same site with another style sheet, and so another version.
    const worker = join(copy, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/version: '[^']*'/, "version: 'next'"));
    writeFileSync(join(copy, 'style.css'), `${readFileSync(join(copy, 'style.css'), 'utf8')}\n/* next */\n`);
    served = await serve(copy, port);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await untilStatus(page, /^A new version is ready — reload$/);
    stop();
    await page.reload();
    await ready(page);
    const css = await page.evaluate(() => fetch('style.css').then((r) => r.text()));
    expect(css.endsWith('/* next */\n'), 'the reload still shows the old version');
    served = await serve(copy, port);
  });

  // The launch queue and the folder picker as the test gives them: the
  // consumer the page sets, and a picker that answers with the folder the
  // test chose and records what it was asked.
  const launched = await newPage(browser);
  await launched.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'launchQueue', {
      value: { setConsumer: (consumer) => { window.launchConsumer = consumer; } }, configurable: true,
    });
    window.pickerAsked = [];
    Object.defineProperty(window, 'showDirectoryPicker', {
      value: async (options) => {
        window.pickerAsked.push(options);
        return window.pickerAnswer;
      },
      configurable: true,
    });
  });
  await launched.goto(url);
  await ready(launched);
  const bytes = {};
  for (const name of readdirSync(join(root, 'samples', 'harbour'))) {
    if (name !== 'README.md') bytes[name] = [...readFileSync(join(root, 'samples', 'harbour', name))];
  }
  await launched.evaluate(async (files) => {
    const top = await navigator.storage.getDirectory();
    const folder = await (await top.getDirectoryHandle('tracks', { create: true }))
      .getDirectoryHandle('harbour', { create: true });
    for (const [name, content] of Object.entries(files)) {
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(new Uint8Array(content));
      await writable.close();
    }
    await top.getDirectoryHandle('elsewhere', { create: true });
  }, bytes);
  // Launches HARBOUR.TRK with the picker answering with the folder `answer`,
  // and chooses a folder in the box that asks.
  const launchWith = (answer) => launched.evaluate(async (folderName) => {
    const top = await navigator.storage.getDirectory();
    const track = await (await (await top.getDirectoryHandle('tracks')).getDirectoryHandle('harbour'))
      .getFileHandle('HARBOUR.TRK');
    window.pickerAnswer = folderName === 'harbour'
      ? await (await top.getDirectoryHandle('tracks')).getDirectoryHandle('harbour')
      : await top.getDirectoryHandle(folderName);
    window.launchedTrack = track;
    window.launchConsumer({ files: [track] });
  }, answer);

  await check('a launched track asks once for its folder, the picker starting at the file, and opens', async () => {
    await launchWith('harbour');
    await launched.waitForSelector('#folder-ask[open]', { timeout: 5000 });
    const text = await launched.$eval('#folder-ask-text', (e) => e.textContent);
    expect(text.startsWith('HARBOUR.TRK '), `the box says "${text}"`);
    await launched.click('#folder-ask-choose');
    await launched.waitForFunction(() => window.virelap.opened >= 1, { timeout: 20000 });
    expect((await launched.title()) === 'HARBOUR.TRK - Virelap', `title "${await launched.title()}"`);
    expect((await status(launched)).startsWith('Opened HARBOUR.TRK: '), `status "${await status(launched)}"`);
    const asked = await launched.evaluate(async () => window.pickerAsked.length === 1 &&
      window.pickerAsked[0].startIn.isSameEntry(window.launchedTrack));
    expect(await asked, 'the picker was not asked once, starting at the file');
    expect(!(await launched.$('#folder-ask[open]')), 'the box stays open');
  });

  await check('a launched track whose folder is not chosen says so and opens nothing', async () => {
    await launchWith('elsewhere');
    await launched.waitForSelector('#folder-ask[open]', { timeout: 5000 });
    await launched.click('#folder-ask-choose');
    await untilStatus(launched, /^HARBOUR\.TRK not opened: it is not in the folder elsewhere; choose the folder that holds it$/);
    expect((await launched.evaluate(() => window.virelap.opened)) === 1, 'an open completed');
  });

  await check('no errors on the console', async () => {
    const errors = [...page.errors, ...launched.errors].filter((e) => !/ERR_CONNECTION_REFUSED|NetworkError/.test(e));
    expect(errors.length === 0, errors.join(' | '));
  });
} finally {
  await close();
  stop();
  rmSync(work, { recursive: true, force: true });
}
done();
