// The web page's figures, printed beside the desktop program's (from the
// desktop benchmark's output, when scripts/bench passes it) and the limits
// they are held to: page load to the main dialog taking input (median of 5,
// each in a new browser context, so with a cold cache), a Say to the first
// sample handed to Web Audio (a name not yet fetched, then the same name
// again), and the size of script + WebAssembly compressed with gzip.
//   node tests/web/bench.mjs [DESKTOP_BENCH_OUTPUT]
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launch, mainDialogReady, openPage } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteRoot = process.env.PARLOMAT_WEB_SITE || path.join(top, 'build/web/site');
const kRuns = 5;
const names = ['Tycho', 'Copernicus', 'Kepler', 'Plato', 'Clavius'];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The desktop program's start-up and Say figures, from its benchmark's output.
function desktopFigures(file) {
  if (!file) return {};
  const text = readFileSync(file, 'utf8');
  const start = text.match(/^parlomat\s+([0-9.]+)/m);
  const say = text.match(/Say to first sample[^:]*: median ([0-9.]+) ms/);
  return { load: start && Number(start[1]), say: say && Number(say[1]) };
}

async function sayLatency(page, name) {
  const field = 'dialog[data-template="131"] input[role=combobox]';
  await page.click(field, { clickCount: 3 });
  await page.type(field, name);
  const before = await page.evaluate(() => window.played.length);
  await page.keyboard.press('Enter');
  await page.waitForFunction((n) => window.played.length > n, {}, before);
  const [latency, seconds] = await page.evaluate(() => {
    const sound = window.played[window.played.length - 1];
    return [sound.at - window.lastKeyAt, sound.samples.length / sound.rate];
  });
  // The program takes no input while a name is said (as on the desktop):
  // the next Say waits for the end of this one.
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000 + 300));
  return latency;
}

const site = await serveSite(siteRoot);
const browser = await launch();
const loads = [];
const fresh = [];
const kept = [];
try {
  for (let run = 0; run < kRuns; ++run) {
    const { page, context } = await openPage(browser, site.url);
    await mainDialogReady(page);
    loads.push(await page.evaluate(() => performance.getEntriesByName('parlomat-shown-131')[0].startTime));
    fresh.push(await sayLatency(page, names[run]));
    kept.push(await sayLatency(page, names[run]));
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}

const bytes = ['parlomat.js', 'parlomat.wasm'].map((file) => readFileSync(path.join(siteRoot, file)));
const gzipped = bytes.reduce((sum, b) => sum + gzipSync(b, { level: 9 }).length, 0);
const desktop = desktopFigures(process.argv[2]);
const row = (what, web, desk, limit) => console.log(
  `${what.padEnd(58)} ${web.padStart(9)} ${(desk ?? '-').toString().padStart(9)} ${limit.padStart(8)}`);
const listed = readFileSync(path.join(siteRoot, 'library.txt'), 'utf8').split('\n').length - 2;
console.log(`Web page in headless Chromium, the demo library (${listed} files) from a local server`);
row('', 'web', 'desktop', 'limit');
row(`page load to the main dialog taking input, ms (median of ${kRuns})`, median(loads).toFixed(1),
  desktop.load, '1000');
row(`Say to the first sample, name not yet fetched, ms (median)`, median(fresh).toFixed(1), desktop.say, '100');
row(`Say to the first sample, name fetched before, ms (median)`, median(kept).toFixed(1), desktop.say, '10');
row('script + WebAssembly, gzip -9, KB', (gzipped / 1024).toFixed(1), undefined, '1536');
console.log('(desktop: its start-up to the dialog mapped and Say to the first sample at the sound device,');
console.log(' from the desktop benchmark above; the web\'s Say ends where Web Audio is given the samples)');
