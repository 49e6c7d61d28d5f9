// The headless Chromium that the page's tests and benchmarks drive: Debian's
// chromium through puppeteer-core (no browser of its own), with SwiftShader
// for WebGL 2, and the site served on 127.0.0.1.
import { execFileSync } from 'node:child_process';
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

export async function launch() {
  const args = [
    '--headless=new', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--disable-features=Translate,MediaRouter',
    '--window-size=1280,900',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromium(), headless: true, args, defaultViewport: { width: 1280, height: 860 },
  });
  const { server, url } = await serve(site, 0);
  return {
    browser, url,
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
