// The browsers that the page's tests and benchmarks drive, through
// puppeteer-core (no browser of its own), and the site served on 127.0.0.1:
// Debian's chromium, headless, with SwiftShader for WebGL 2 (over the DevTools
// protocol); Debian's firefox-esr over WebDriver BiDi, on the display (run it
// under xvfb-run: only there does it give WebGL 2), or headless, where it
// gives no WebGL at all.
import { execFileSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../tools/serve.mjs';
import { site } from './paths.mjs';

function chromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH');
}

async function launchChromium(downloads) {
  const args = [
    '--headless=new', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--disable-features=Translate,MediaRouter',
    '--window-size=1280,900',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromium(), headless: true, args, defaultViewport: VIEWPORT, downloadBehavior: downloads,
  });
}

async function launchFirefox(downloads, headless) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', protocol: 'webDriverBiDi', headless,
    args: ['--width=1280', '--height=900'], defaultViewport: VIEWPORT,
    // Downloads land in the folder without asking (its launch has no download
    // behaviour over BiDi).
    extraPrefsFirefox: downloads ? {
      'browser.download.dir': downloads, 'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true, 'browser.download.always_ask_before_handling_new_types': false,
    } : {},
  });
}

const VIEWPORT = { width: 1280, height: 860 };
// The browsers by the names the tests take: "chromium", "firefox" (on the
// display) and "firefox-headless".
export const BROWSERS = ['chromium', 'firefox', 'firefox-headless'];

// which: one of BROWSERS; downloads: the folder a download lands in.
export async function launch({ which = 'chromium', downloads } = {}) {
  if (!BROWSERS.includes(which)) throw new Error(`no browser "${which}": ${BROWSERS.join(', ')}`);
  const browser = which === 'chromium'
    ? await launchChromium(downloads && { policy: 'allow', downloadPath: downloads })
    : await launchFirefox(downloads, which === 'firefox-headless');
  const { server, url } = await serve(site, 0);
  return {
    browser, url, which,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// A new page that records its console errors and failed loads.
export async function newPage(browser) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('requestfailed', (request) => page.errors.push(`${request.url()}: ${request.failure()?.errorText}`));
  return page;
}

// Waits until the page has loaded the core (and, with count, until that many
// opens have completed).
export async function ready(page, opened = 0) {
  await page.waitForFunction((n) => window.virelap?.ready && window.virelap.opened >= n, { timeout: 20000 },
    opened);
}

// Waits until the browser has saved each of names in the downloads folder
// whole: Firefox makes the file empty first and writes into a ".part" beside
// it, so a name alone may still be an empty or growing file. Returns when no
// ".part" is left and each file has kept a size above zero for 200 ms.
export async function untilDownloaded(downloads, names, timeout = 10000) {
  const sizes = () => names.map((name) => {
    try { return statSync(join(downloads, name)).size; } catch { return 0; }
  });
  const partial = () => {
    try { return readdirSync(downloads).some((f) => f.endsWith('.part')); } catch { return true; }
  };
  let last = null;
  for (const end = Date.now() + timeout; Date.now() < end;) {
    const now = sizes();
    const whole = !partial() && now.every((size) => size > 0);
    if (whole && last !== null && now.every((size, i) => size === last[i])) return;
    last = whole ? now : null;
    await new Promise((done) => setTimeout(done, 200));
  }
}
