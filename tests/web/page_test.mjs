// The web page in Debian's Chromium, headless, from a local server: saying
// a typed name hands Web Audio the recording's own samples; Options are kept
// across a reload; a damaged recording or listing gets the program's
// message; names are shown as text; the layout at a phone's size and a
// desktop's, with screenshots to look at; the learner's dialog (on a page
// of its own, tests/web/learner) shows the IPA whole, a picture the program
// draws pixel for pixel, and keeps hidden controls out of Tab. No test leaves an error or a
// warning in the console. Run by scripts/test after scripts/build-web:
//   node --test tests/web/page_test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';

import { launch, mainDialogReady, openPage } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteRoot = process.env.PARLOMAT_WEB_SITE || path.join(top, 'build/web/site');
const tool = process.env.PARLOMAT_TOOL || path.join(top, 'build/normal/src/tool/parlomat-tool');
const artifacts = path.join(top, 'build/web/artifacts');
const learnerRoot = process.env.PARLOMAT_LEARNER_SITE || path.join(top, 'build/web/learner-site');

let browser;
let site;
let learnerSite;
before(async () => {
  mkdirSync(artifacts, { recursive: true });
  site = await serveSite(siteRoot);
  learnerSite = await serveSite(learnerRoot);
  browser = await launch();
});
after(async () => {
  await browser.close();
  await site.close();
  await learnerSite.close();
});

// The first channel of a recording as the program deciphers it, as floats.
function recordingSamples(relative) {
  const work = mkdtempSync(path.join(tmpdir(), 'parlomat-web-'));
  try {
    const wave = path.join(work, 'plain.wav');
    execFileSync(tool, ['decode', path.join(siteRoot, relative), wave]);
    const bytes = readFileSync(wave);
    let at = 12;
    let channels = 0;
    let bits = 0;
    while (at + 8 <= bytes.length) {
      const tag = bytes.toString('latin1', at, at + 4);
      const length = bytes.readUInt32LE(at + 4);
      if (tag === 'fmt ') {
        channels = bytes.readUInt16LE(at + 10);
        bits = bytes.readUInt16LE(at + 22);
      } else if (tag === 'data') {
        assert.equal(bits, 16, 'the demo recordings are 16-bit PCM');
        const samples = [];
        const end = Math.min(at + 8 + length, bytes.length);
        for (let p = at + 8; p + 2 * channels <= end; p += 2 * channels) samples.push(bytes.readInt16LE(p) / 32768);
        return samples;
      }
      at += 8 + length + (length & 1);
    }
    throw new Error(`no samples in ${relative}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

async function played(page, count) {
  await page.waitForFunction((n) => window.played.length >= n, { timeout: 10000 }, count);
  return page.evaluate(() => window.played);
}

// The open message box's title and text.
async function messageBox(page) {
  await page.waitForSelector('dialog.box[open]', { timeout: 10000 });
  return page.$eval('dialog.box[open]', (box) => [box.querySelector('h2').textContent, box.querySelector('p').textContent]);
}

async function typeName(page, name) {
  const field = 'dialog[data-template="131"] input[role=combobox]';
  await page.click(field, { clickCount: 3 });
  await page.type(field, name);
}

test('a typed name said with Enter hands Web Audio the recording\'s samples; the welcome waits for the first key', async () => {
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  // Browsers refuse sound before the first gesture: nothing is started yet.
  assert.equal(await page.evaluate(() => window.played.length), 0);
  await typeName(page, 'Tycho');
  await page.keyboard.press('Enter');
  const sounds = await played(page, 2);
  assert.deepEqual(sounds[0].samples, recordingSamples('Datafiles/Welcome.QebA'), 'the welcome, at the first key');
  const tycho = recordingSamples('Audio/Tycho.QebA');
  const said = sounds[sounds.length - 1];
  assert.equal(said.samples.length, tycho.length);
  assert.deepEqual(said.samples, tycho);
  assert.equal(said.rate, 22050);
  assert.deepEqual(problems, []);
  await context.close();
});

test('Options changed are kept across a reload, in the browser\'s storage', async () => {
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  await page.click('dialog[data-template="131"] button ::-p-text(Options...)');
  await page.waitForSelector('dialog[data-template="128"][open]');
  const field = (name) => `dialog[data-template="128"] input[aria-label="${name}"]`;
  for (const [name, value] of [['Pronounce Each Name, times', '3'], ['Delay between, seconds', '4']]) {
    await page.click(field(name), { clickCount: 3 });
    await page.type(field(name), value);
  }
  await page.click('dialog[data-template="128"] label.check input');
  await page.click('dialog[data-template="128"] button ::-p-text(OK)');
  await page.waitForSelector('dialog[data-template="128"]', { hidden: true });
  await page.reload();
  await mainDialogReady(page);
  const stored = await page.evaluate(() => localStorage.getItem('Zeror Parlomat/User Prefs'));
  assert.equal(stored.length, 32);
  await page.click('dialog[data-template="131"] button ::-p-text(Options...)');
  await page.waitForSelector('dialog[data-template="128"][open]');
  assert.equal(await page.$eval(field('Pronounce Each Name, times'), (f) => f.value), '3');
  assert.equal(await page.$eval(field('Delay between, seconds'), (f) => f.value), '4.0');
  assert.equal(await page.$eval('dialog[data-template="128"] label.check input', (b) => b.checked), true);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a damaged or cut recording gets the program\'s message, and the page goes on', async () => {
  const tycho = readFileSync(path.join(siteRoot, 'Audio/Tycho.QebA'));
  const cases = [
    ['noise of the listed length', Buffer.alloc(tycho.length, 0x5a)],
    ['cut short of its listed length', tycho.subarray(0, tycho.length - 8)],
  ];
  for (const [what, body] of cases) {
    site.answers.set('/Audio/Tycho.QebA', { status: 200, body });
    try {
      const { page, problems, context } = await openPage(browser, site.url);
      await mainDialogReady(page);
      await typeName(page, 'Tycho');
      await page.keyboard.press('Enter');
      assert.deepEqual(await messageBox(page),
        ['Error', 'Name not found. You must choose from the list below the text entry box.'], what);
      await page.click('dialog.box[open] button');
      await page.waitForSelector('dialog.box', { hidden: true });
      await typeName(page, 'Copernicus');
      await page.keyboard.press('Enter');
      const sounds = await played(page, 2);
      assert.deepEqual(sounds[sounds.length - 1].samples, recordingSamples('Audio/Copernicus.QebA'), what);
      assert.deepEqual(problems, [], what);
      await context.close();
    } finally {
      site.answers.delete('/Audio/Tycho.QebA');
    }
  }
});

test('a missing or damaged listing gets the program\'s message, and the page says the program ended', async () => {
  const cases = [
    ['missing', { status: 404, body: '' }],
    ['not a listing', { status: 200, body: '<html>Not here</html>' }],
    ['a line that is no entry', { status: 200, body: 'Zeror Parlomat library 1\n12 Audio/Tycho.QebA\nAudio/Abbe.QebA\n' }],
  ];
  for (const [what, answer] of cases) {
    site.answers.set('/library.txt', answer);
    try {
      const { page, problems, context } = await openPage(browser, site.url);
      assert.deepEqual(await messageBox(page), [' Attention!  ', 'Missing Audio! Reinstall.'], what);
      await page.keyboard.press('Enter');
      await page.waitForSelector('#ended:not([hidden])');
      // Only the browser's own note of the missing file, nothing of the page's.
      assert.deepEqual(problems.filter((p) => !p.includes('404')), [], what);
      await context.close();
    } finally {
      site.answers.delete('/library.txt');
    }
  }
});

test('a name that looks like markup, or holds a line break, is shown as written', async () => {
  const listing = readFileSync(path.join(siteRoot, 'library.txt'), 'utf8');
  const recording = readFileSync(path.join(siteRoot, 'Audio/Tycho.QebA'));
  const names = ['<img src=x onerror="window.hacked=1">', 'Two\nlines'];
  const { page: plain, context: plainContext } = await openPage(browser, site.url);
  await mainDialogReady(plain);
  const plainRows = await plain.$$eval('[role=option]', (options) => options.length);
  await plainContext.close();
  const added = names.map((name) => `${recording.length} Audio/${encodeURIComponent(name)}.QebA\n`).join('');
  site.answers.set('/library.txt', { status: 200, body: listing + added });
  for (const name of names) site.answers.set(`/Audio/${name}.QebA`, { status: 200, body: recording });
  try {
    const { page, problems, context } = await openPage(browser, site.url);
    await mainDialogReady(page);
    const rows = await page.$$eval('[role=option]', (options) => options.map((o) => o.textContent));
    for (const name of names) assert.equal(rows.filter((row) => row === name).length, 1, name);
    // Every other row is whole: the rows without the two, and the two.
    assert.equal(rows.length, plainRows + 2);
    assert.equal(await page.$$eval('.rows img', (images) => images.length), 0);
    await typeName(page, names[0]);
    await page.keyboard.press('Enter');
    const sounds = await played(page, 2);
    assert.equal(sounds[sounds.length - 1].samples.length, recordingSamples('Audio/Tycho.QebA').length);
    assert.equal(await page.evaluate(() => window.hacked), undefined);
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    site.answers.delete('/library.txt');
    for (const name of names) site.answers.delete(`/Audio/${name}.QebA`);
  }
});

test('the controls are named for screen readers and reached by the keyboard', async () => {
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const named = [];
  (function walk(node) {
    if (['combobox', 'button', 'checkbox', 'textbox', 'listbox', 'image'].includes(node.role)) named.push(`${node.role} ${node.name}`);
    for (const child of node.children || []) walk(child);
  }(tree));
  for (const expected of ['combobox Pronounce:', 'combobox Choose from:', 'button Say', 'button Say Next',
    'button Say Many', 'button Options...', 'button Exit', 'checkbox Hide Logo', 'image Zeror Parlomat logo']) {
    assert.ok(named.includes(expected), `${expected} in ${named.join(', ')}`);
  }
  // The name field has the focus; Tab goes on to Say, and Enter there says the name.
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'combobox');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const chosen = await page.$eval('[role=option][aria-selected=true]', (o) => o.textContent);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => `${document.activeElement.tagName} ${document.activeElement.textContent.slice(0, 20)}`), 'BUTTON Say');
  await page.keyboard.press('Space');
  const sounds = await played(page, 2);
  assert.deepEqual(sounds[sounds.length - 1].samples, recordingSamples(`Audio/${chosen}.QebA`));
  assert.deepEqual(problems, []);
  await context.close();
});

// "User Prefs" as the program stores it: version 1.21, the named fields set.
function prefsText({ RepeatTimes = 2, DelayTime = 2, SayAtATime = 12, IntroSongOn = 1 }) {
  const bytes = Buffer.alloc(32);
  [1, 21, 0, RepeatTimes, 0, IntroSongOn].forEach((value, i) => bytes.writeInt32LE(value, 4 * i));
  bytes.writeFloatLE(DelayTime, 24);
  bytes.writeInt32LE(SayAtATime, 28);
  return bytes.toString('latin1');
}

test('Say Many says the rows in turn on the browser\'s timer, with the stored pause; the filter narrows the list', async () => {
  const context = await browser.createBrowserContext();
  const setup = await context.newPage();
  await setup.goto(`${site.url}library.txt`);
  await setup.evaluate((text) => localStorage.setItem('Zeror Parlomat/User Prefs', text),
    prefsText({ RepeatTimes: 1, DelayTime: 1, SayAtATime: 3, IntroSongOn: 0 }));
  const { page, problems } = await openPage(browser, site.url, undefined, context);
  await mainDialogReady(page);
  const seas = await page.$$eval('dialog[data-template="131"] option', (options) => options.find((o) => o.text.includes('(Maria)')).value);
  await page.select('dialog[data-template="131"] select', seas);
  await page.waitForFunction(() => document.querySelectorAll('[role=option]').length < 100);
  const rows = await page.$$eval('[role=option]', (options) => options.map((o) => o.textContent));
  assert.ok(rows.length > 3 && rows.every((row) => row.startsWith('Mare ')), rows.join(', '));
  await page.click('[role=option][data-row="1"]');
  await page.click('dialog[data-template="131"] button ::-p-text(Say Many)');
  const sounds = await played(page, 3);
  for (let i = 0; i < 3; ++i) {
    assert.deepEqual(sounds[i].samples, recordingSamples(`Audio/${rows[1 + i]}.QebA`), rows[1 + i]);
    if (i > 0) {
      // Each waits for the one before to end, then for the pause of a second.
      const gap = sounds[i].at - sounds[i - 1].at - (sounds[i - 1].samples.length / sounds[i - 1].rate) * 1000;
      assert.ok(gap >= 950 && gap < 1500, `the pause before ${rows[1 + i]} was ${gap} ms`);
    }
  }
  await page.waitForSelector('button[aria-pressed="false"]::-p-text(Say Many)');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal(await page.evaluate(() => window.played.length), 3, 'no fourth name');
  assert.deepEqual(problems, []);
  await context.close();
});

test('without Web Audio, Say tells that there is no sound output', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  await page.goto(site.url);
  await mainDialogReady(page);
  await typeName(page, 'Tycho');
  await page.keyboard.press('Enter');
  assert.deepEqual(await messageBox(page), ['Error', 'No sound output: this browser has no Web Audio']);
  await context.close();
});

test('the page\'s policy lets no inline script run and nothing load from another origin', async () => {
  const { page, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  await page.addScriptTag({ content: 'window.inlineRan = true;' }).catch(() => {});
  assert.equal(await page.evaluate(() => window.inlineRan), undefined);
  const elsewhere = site.url.replace('127.0.0.1', 'localhost');
  assert.equal(await page.evaluate((url) => fetch(url).then(() => 'fetched', () => 'refused'), elsewhere), 'refused');
  await context.close();
});

test('Exit ends the program: the page says so, and the settings are kept', async () => {
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  await page.click('dialog[data-template="131"] label.check ::-p-text(Hide Logo)');
  await page.click('dialog[data-template="131"] button ::-p-text(Exit)');
  await page.waitForSelector('#ended:not([hidden])');
  assert.equal(await page.$$eval('dialog[open]', (open) => open.length), 0);
  // The logo hidden: "IntroSongOn" (bytes 20 to 23) is 0.
  const stored = await page.evaluate(() => localStorage.getItem('Zeror Parlomat/User Prefs'));
  assert.equal(stored.length, 32);
  assert.deepEqual([...stored.slice(20, 24)].map((c) => c.charCodeAt(0)), [0, 0, 0, 0]);
  assert.deepEqual(problems, []);
  await context.close();
});

// Every shown control's box (a label's text where it runs past its box) lies
// inside its dialog and the window, and no two overlap; no text is cut.
async function checkLayout(page, selector) {
  return page.$eval(selector, (dialog) => {
    const faults = [];
    const client = dialog.querySelector('.client').getBoundingClientRect();
    const boxes = [];
    for (const control of dialog.querySelectorAll('.control')) {
      if (control.hidden || control.inert) continue;
      let box = control.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(control);
      const text = range.getBoundingClientRect();
      // A label may run past its box, as on the desktop.
      if (control.matches('.label, label.check') && text.width > 0) {
        box = new DOMRect(Math.min(box.left, text.left), Math.min(box.top, text.top),
          Math.max(box.right, text.right) - Math.min(box.left, text.left),
          Math.max(box.bottom, text.bottom) - Math.min(box.top, text.top));
      }
      const name = control.getAttribute('aria-label') || control.textContent.trim().slice(0, 20) || control.tagName;
      const inside = (outer) => box.left >= outer.left - 0.5 && box.top >= outer.top - 0.5 &&
        box.right <= outer.right + 0.5 && box.bottom <= outer.bottom + 0.5;
      if (!inside(client)) faults.push(`${name} leaves its dialog`);
      if (!inside(new DOMRect(0, 0, window.innerWidth, window.innerHeight))) faults.push(`${name} leaves the window`);
      for (const cut of [control, ...control.querySelectorAll('span, button')]) {
        if (cut.scrollWidth > cut.clientWidth + 1 && getComputedStyle(cut).overflow !== 'visible') faults.push(`${name} is cut`);
      }
      for (const other of boxes) {
        if (box.left < other.box.right - 0.5 && other.box.left < box.right - 0.5 &&
            box.top < other.box.bottom - 0.5 && other.box.top < box.bottom - 0.5) faults.push(`${name} overlaps ${other.name}`);
      }
      boxes.push({ box, name });
    }
    return faults;
  });
}

for (const size of [{ width: 360, height: 740, deviceScaleFactor: 2 }, { width: 1280, height: 800 }]) {
  const at = `${size.width}x${size.height}`;
  test(`the layout at ${at}: nothing overlaps, nothing is cut (screenshots in build/web/artifacts)`, async () => {
    const { page, problems, context } = await openPage(browser, site.url, size);
    await mainDialogReady(page);
    // The list scrolled to its middle.
    await typeName(page, 'Mare');
    await page.evaluate(() => document.activeElement.blur());
    assert.deepEqual(await checkLayout(page, 'dialog[data-template="131"]'), []);
    const dialog = await page.$eval('dialog[data-template="131"]', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(dialog.width <= size.width && dialog.right <= size.width, `the dialog fits ${at}`);
    await page.screenshot({ path: path.join(artifacts, `main-${at}.png`) });
    await page.click('dialog[data-template="131"] label.check ::-p-text(Hide Logo)');
    await page.waitForFunction(() => document.querySelector('dialog[data-template="131"] img').inert);
    assert.deepEqual(await checkLayout(page, 'dialog[data-template="131"]'), []);
    await page.screenshot({ path: path.join(artifacts, `main-no-logo-${at}.png`) });
    await page.click('dialog[data-template="131"] button ::-p-text(Options...)');
    await page.waitForSelector('dialog[data-template="128"][open]');
    assert.deepEqual(await checkLayout(page, 'dialog[data-template="128"]'), []);
    await page.screenshot({ path: path.join(artifacts, `options-${at}.png`) });
    await page.click('dialog[data-template="128"] button ::-p-text(OK)');
    await typeName(page, 'Nowhere');
    await page.keyboard.press('Enter');
    await messageBox(page);
    const box = await page.$eval('dialog.box[open]', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(box.left >= 0 && box.right <= size.width && box.bottom <= size.height, `the box fits ${at}`);
    await page.screenshot({ path: path.join(artifacts, `message-${at}.png`) });
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// ---- the learner's dialog

// The pixels of a PNG (8 bits a channel, RGB or RGBA, not interlaced), as
// a screenshot comes.
function decodePng(buffer) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'an 8-bit screenshot');
      assert.equal(body[12], 0, 'not interlaced');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = v & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// The picture tests/web/learner/learner_page.cc draws (tests/test_pictures.h):
// neighbouring pixels far apart in colour, so that any resampling shows.
function stripe(x, y) {
  return [(x & 1) ? 0xe0 : (x * 7) & 0x7f, (y & 1) ? 0xe0 : (y * 5) & 0x7f, (x + y * 3) & 0xff];
}

// Where the screenshot's pixels match the picture's, trying each device
// pixel the canvas may begin at: the number that differ there, or the least.
function pictureMismatches(shot, left, top, width, height) {
  let best = Infinity;
  for (const dx of [Math.floor(left), Math.ceil(left)]) {
    for (const dy of [Math.floor(top), Math.ceil(top)]) {
      let wrong = 0;
      for (let y = 0; y < height && wrong < best; ++y) {
        for (let x = 0; x < width; ++x) {
          const at = ((dy + y) * shot.width + dx + x) * shot.channels;
          const [r, g, b] = stripe(x, y);
          if (shot.pixels[at] !== r || shot.pixels[at + 1] !== g || shot.pixels[at + 2] !== b) ++wrong;
        }
      }
      best = Math.min(best, wrong);
    }
  }
  return best;
}

// Turns the map of the learner's dialog `dialog` on and waits until it is
// drawn; the dialog then still lays out whole and fits the screen `size`.
async function showMap(page, dialog, size, at) {
  await page.click(`${dialog} label.check ::-p-text(Show Map)`);
  await page.waitForFunction((d) => {
    const canvas = document.querySelector(`${d} canvas`);
    return canvas.checkVisibility() && canvas.width > 0;
  }, {}, dialog);
  await page.evaluate(() => document.activeElement.blur());
  assert.deepEqual(await checkLayout(page, dialog), []);
  const box = await page.$eval(dialog, (d) => d.getBoundingClientRect().toJSON());
  assert.ok(box.right <= size.width && box.bottom <= size.height, `the dialog with its map fits ${at}`);
}

// The controls Tab visits from the first of the learner's dialog to its
// last, by their names.
async function tabWalk(page) {
  const dialog = 'dialog[data-template="131"]';
  await page.$eval(`${dialog} select`, (select) => select.focus());
  const names = [];
  for (let i = 0; i < 20; ++i) {
    const name = await page.evaluate(() => {
      const at = document.activeElement;
      const label = at.closest('label');
      if (label) return label.textContent;
      if (at.getAttribute('role') === 'combobox') return 'names';
      return at.tagName === 'SELECT' ? `drop-down ${at.getAttribute('aria-label')}` : at.textContent;
    });
    names.push(name);
    if (name === 'Hide Logo') break;
    await page.keyboard.press('Tab');
  }
  return names;
}

for (const size of [{ width: 360, height: 740, deviceScaleFactor: 2 }, { width: 1280, height: 800 }]) {
  const at = `${size.width}x${size.height}`;
  test(`the learner's dialog at ${at}: the IPA whole, the map pixel for pixel, hidden controls passed by Tab`, async () => {
    const dialog = 'dialog[data-template="131"]';
    const { page, problems, context } = await openPage(browser, learnerSite.url, size);
    await page.waitForSelector(`${dialog}[open]`, { timeout: 15000 });
    const line = await page.$$eval(`${dialog} .label`, (labels) => labels.map((l) => l.textContent));
    assert.ok(line.includes('koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/'), line.join(' | '));
    assert.equal(await page.$eval(`${dialog} canvas`, (c) => c.checkVisibility()), false);
    assert.deepEqual(await checkLayout(page, dialog), []);
    await page.screenshot({ path: path.join(artifacts, `learner-${at}.png`) });
    const withoutMap = ['drop-down Choose from:', 'names', 'Say', 'Say Next', 'Say Many', 'Practice...', 'Options...', 'Show Map',
      'Slow', 'Exit', 'Hide Logo'];
    assert.deepEqual(await tabWalk(page), withoutMap);

    await showMap(page, dialog, size, at);
    // Drawn at the page's scale, each of its pixels on one of the screen's:
    // the area's program pixels (225 x 224 for the template's 150 x 138
    // units) at the density times the page's fit.
    const scale = size.deviceScaleFactor || 1;
    const unit = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--u')));
    const width = Math.trunc(225 * unit * scale);
    const height = Math.trunc(224 * unit * scale);
    const canvas = await page.$eval(`${dialog} canvas`, (c) => {
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, left: r.left, top: r.top, shown: r.width, label: c.getAttribute('aria-label') };
    });
    assert.equal(canvas.label, 'Copernicus on the near side, north up');
    assert.ok(canvas.width >= width && canvas.width <= width + scale, `${canvas.width} pixels for a picture of ${width}`);
    assert.ok(canvas.height >= height && canvas.height <= height + scale, `${canvas.height} pixels for a picture of ${height}`);
    assert.equal(canvas.shown * scale, canvas.width, 'one of the canvas\'s pixels to one of the screen\'s');
    const given = await page.$eval(`${dialog} canvas`, (c, w, h) => {
      const data = c.getContext('2d').getImageData(0, 0, w, h).data;
      let wrong = 0;
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          const i = (y * w + x) * 4;
          const want = [(x & 1) ? 0xe0 : (x * 7) & 0x7f, (y & 1) ? 0xe0 : (y * 5) & 0x7f, (x + y * 3) & 0xff, 0xff];
          if (want.some((v, k) => data[i + k] !== v)) ++wrong;
        }
      }
      return wrong;
    }, width, height);
    assert.equal(given, 0, 'the canvas holds the picture as drawn');
    const shot = decodePng(await page.screenshot({ type: 'png' }));
    assert.equal(pictureMismatches(shot, canvas.left * scale, canvas.top * scale, width, height), 0,
      'the screen shows each of the picture\'s pixels as it is');
    await page.screenshot({ path: path.join(artifacts, `learner-map-${at}.png`) });
    // The map's view choice, shown now, after Exit on its line.
    const views = await page.$$eval(`${dialog} select`, (all) => all.map((select) => select.getAttribute('aria-label')));
    const view = `drop-down ${views[1]}`;
    assert.deepEqual(await tabWalk(page), [...withoutMap.slice(0, -1), view, 'Hide Logo']);

    // Hidden by the program: neither seen nor reached.
    await page.click(`${dialog} label.check ::-p-text(Slow)`);
    await page.waitForFunction((d) => ![...document.querySelectorAll(`${d} button`)].some(
      (b) => b.textContent === 'Practice...' && b.checkVisibility()), {}, dialog);
    const withoutPractice = await tabWalk(page);
    assert.ok(!withoutPractice.includes('Practice...'), withoutPractice.join(', '));
    await page.click(`${dialog} label.check ::-p-text(Slow)`);
    await page.click(`${dialog} label.check ::-p-text(Show Map)`);
    await page.waitForFunction((d) => !document.querySelector(`${d} canvas`).checkVisibility(), {}, dialog);
    await page.evaluate(() => document.activeElement.blur());
    assert.deepEqual(await checkLayout(page, dialog), []);
    assert.deepEqual(await tabWalk(page), withoutMap);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// The offset from UTC the back-end reads in the browser's zone, east and
// west (the browser's own offset has the other sign), against node's.
test('the offset from UTC is the browser\'s zone\'s, east and west of Greenwich', async () => {
  const { page, problems, context } = await openPage(browser, learnerSite.url);
  for (const zone of ['Asia/Kolkata', 'America/St_Johns']) {
    await page.emulateTimezone(zone);
    await page.reload();
    await page.waitForSelector('dialog[data-template="131"][open]', { timeout: 15000 });
    const named = new Intl.DateTimeFormat('en', { timeZone: zone, timeZoneName: 'longOffset' })
      .formatToParts(new Date()).find((part) => part.type === 'timeZoneName').value;
    const [, sign, hours, minutes] = named.match(/GMT([+-])(\d\d):(\d\d)/);
    const seconds = (sign === '-' ? -1 : 1) * (Number(hours) * 3600 + Number(minutes) * 60);
    assert.equal(await page.$eval('dialog[data-template="131"] [data-item="1166"]', (e) => e.textContent),
      `UTC offset ${seconds}`, zone);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// ---- the practice, on the real page

const kMain = 'dialog.window[data-template="131"]';
const kPractice = 'dialog.window[data-template="132"]';

// Which of `names` a sound handed to Web Audio says, by its samples.
function whichName(sound, names) {
  return names.find((name) => {
    const samples = recordingSamples(`Audio/${name}.QebA`);
    return samples.length === sound.samples.length && samples.every((v, i) => v === sound.samples[i]);
  });
}

for (const size of [{ width: 360, height: 740, deviceScaleFactor: 2 }, { width: 1280, height: 800 }]) {
  const at = `${size.width}x${size.height}`;
  test(`Practice on the real page at ${at}: a pick, Enter, a grade, the progress kept across a reload`, async () => {
    // The welcome off, so that the first sound is the name asked.
    const context = await browser.createBrowserContext();
    const setup = await context.newPage();
    await setup.goto(`${site.url}library.txt`);
    await setup.evaluate((text) => localStorage.setItem('Zeror Parlomat/User Prefs', text), prefsText({ IntroSongOn: 0 }));
    await setup.close();
    const { page, problems } = await openPage(browser, site.url, size, context);
    await mainDialogReady(page);
    const item = (id) => `${kPractice} [data-item="${id}"]`;
    const text = (id) => page.$eval(item(id), (e) => e.textContent);
    const seen = (id) => page.$eval(item(id), (e) => e.checkVisibility());
    const choices = () => Promise.all([1173, 1174, 1175, 1176].map(text));
    await page.click(`${kMain} button ::-p-text(Practice...)`);
    await page.waitForSelector(`${kPractice}[open]`);

    // The first name plays once the dialog is on the page.
    const first = (await played(page, 1))[0];
    assert.deepEqual(first.open, ['131', '132']);
    const shownAt = await page.evaluate(() => performance.getEntriesByName('parlomat-shown-132')[0].startTime);
    assert.ok(shownAt <= first.at, 'played before the dialog showed');
    assert.equal(await text(1172), 'Which name is it?');
    const offered = await choices();
    const asked = whichName(first, offered);
    assert.ok(asked, `the name played is one of ${offered.join(', ')}`);
    assert.deepEqual(await checkLayout(page, kPractice), []);
    await page.screenshot({ path: path.join(artifacts, `practice-listen-${at}.png`) });

    // A wrong pick: the right name again and Next; the focus stays in the
    // dialog, so that Enter is Next and Tab goes on from the choice.
    await page.click(item(1173 + offered.findIndex((name) => name !== asked)));
    await page.waitForFunction((next) => document.querySelector(next).checkVisibility(), {}, item(1182));
    assert.equal(await text(1177), `It was ${asked}.`);
    assert.equal(whichName((await played(page, 2))[1], [asked]), asked, 'the right name again');
    assert.ok(!(await seen(1173)));
    assert.match(await text(1178), /\/.+\//, 'the respelling and IPA');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.template), '132');
    assert.deepEqual(await checkLayout(page, kPractice), []);
    await page.screenshot({ path: path.join(artifacts, `practice-listen-answered-${at}.png`) });
    await page.keyboard.press('Enter');
    const next = (await played(page, 3))[2];
    assert.ok(!(await seen(1182)), 'Next gone with the new question');
    assert.equal(await text(1177), '');
    const second = whichName(next, await choices());
    assert.ok(second);
    const right = (await choices()).indexOf(second);
    await page.focus(item(1173 + right));
    await page.keyboard.press('Space');
    await page.waitForFunction((result) => document.querySelector(result).textContent !== '', {}, item(1177));
    assert.equal(await text(1177), `Right: ${second}.`);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.item), '1179', 'Tab on to Again');
    // Slow: the site's slow recording of the name, fetched when first played.
    const before = await page.evaluate(() => window.played.length);
    await page.click(item(1180));
    const slow = (await played(page, before + 1))[before];
    assert.deepEqual(slow.samples, recordingSamples(`Audio/Slow/${second}.QebA`), 'the slow recording');

    // The Say drill: a grade moves on.
    await page.$eval(item(1170), (select) => {
      select.selectedIndex = 1;
      select.dispatchEvent(new Event('change'));
    });
    await page.waitForFunction((prompt) => document.querySelector(prompt).textContent.startsWith('Say it aloud: '), {},
      item(1172));
    const said = await text(1172);
    await page.click(item(1181));
    await page.waitForFunction((saying) => document.querySelector(saying).textContent !== '', {}, item(1178));
    assert.deepEqual(await checkLayout(page, kPractice), []);
    await page.screenshot({ path: path.join(artifacts, `practice-say-${at}.png`) });
    await page.click(item(1185));
    await page.waitForFunction((prompt, before) => document.querySelector(prompt).textContent !== before, {},
      item(1172), said);
    const progress = await text(1171);
    const prompt = await text(1172);
    const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('zeror-parlomat/progress-'))
      .map((k) => localStorage.getItem(k).split('\n').length));
    assert.equal(kept.length, 1, 'one progress file for the site\'s library');
    assert.ok(kept[0] > 4, 'the answers kept in the browser\'s storage');

    // After a reload: the same counts, the same name asked next.
    await page.click(item(2));
    await page.waitForSelector(kPractice, { hidden: true });
    await page.reload();
    await mainDialogReady(page);
    await page.click(`${kMain} button ::-p-text(Practice...)`);
    await page.waitForSelector(`${kPractice}[open]`);
    assert.equal(await text(1171), progress);
    assert.equal(await text(1172), prompt);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('a library without a names file opens the plain main dialog', async () => {
  const listing = readFileSync(path.join(siteRoot, 'library.txt'), 'utf8');
  assert.match(listing, /^\d+ Names\.tsv$/m, 'the site lists its names file');
  site.answers.set('/library.txt', { status: 200, body: listing.replace(/^\d+ Names\.tsv\n/m, '') });
  try {
    const { page, problems, context } = await openPage(browser, site.url);
    await mainDialogReady(page, 129);
    assert.equal(await page.$$eval(kMain, (open) => open.length), 0);
    assert.deepEqual(await checkLayout(page, 'dialog.window[data-template="129"]'), []);
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    site.answers.delete('/library.txt');
  }
});

// ---- the learner's dialog on the real site, drawn by the program

// A name's row in the site's names file.
function namesRow(name) {
  const [header, ...rows] = readFileSync(path.join(siteRoot, 'Names.tsv'), 'utf8').split('\n');
  const keys = header.split('\t');
  const row = rows.map((line) => line.split('\t')).find((fields) => fields[0] === name);
  assert.ok(row, `${name} in the site's names file`);
  return Object.fromEntries(keys.map((key, i) => [key, row[i]]));
}

// The middle of the map's feature mark on the canvas: the pixels in the
// mark's orange, far from any of the Moon's greys.
async function markCentre(page) {
  return page.$eval(`${kMain} canvas`, (canvas) => {
    // Read from a copy, so that the page's canvas is not read back twice.
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    let x = 0;
    let y = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] >= 200 && data[i] - data[i + 1] >= 100 && data[i] - data[i + 2] >= 120) {
        const p = i / 4;
        x += p % canvas.width + 0.5;
        y += Math.floor(p / canvas.width) + 0.5;
        ++count;
      }
    }
    return { count, x: x / count, y: y / count, width: canvas.width, height: canvas.height };
  });
}

const kPicture = `${kMain} [data-item="1164"]`;
const kView = `${kMain} [data-item="1165"]`;

async function chooseView(page, index) {
  await page.$eval(kView, (select, i) => {
    select.selectedIndex = i;
    select.dispatchEvent(new Event('change'));
  }, index);
}

for (const size of [{ width: 360, height: 740, deviceScaleFactor: 2 }, { width: 1280, height: 800 }]) {
  const at = `${size.width}x${size.height}`;
  test(`the real site's learner's dialog at ${at}: a chosen name's line and map, every control reached by Tab`, async () => {
    const { page, problems, context } = await openPage(browser, site.url, size);
    await mainDialogReady(page);
    const withoutMap = ['drop-down Choose from:', 'names', 'Say', 'Say Next', 'Say Many', 'Practice...', 'Options...',
      'Show Map', 'Slow', 'Exit', 'Hide Logo'];
    assert.deepEqual(await tabWalk(page), withoutMap);

    const copernicus = namesRow('Copernicus');
    await typeName(page, 'Copernicus');
    await page.waitForFunction((line, want) => document.querySelector(line).textContent === want, { timeout: 5000 },
      `${kMain} [data-item="1160"]`, `${copernicus.respelling}   /${copernicus.ipa}/`);

    await showMap(page, kMain, size, at);
    // The dialog refitted to its new width still shows the typed name's row.
    assert.ok(await page.$eval(`${kMain} .rows`, (rows) => {
      const chosen = [...rows.children].find((row) => row.textContent === 'Copernicus').getBoundingClientRect();
      const shown = rows.getBoundingClientRect();
      return chosen.top >= shown.top - 0.5 && chosen.bottom <= shown.bottom + 0.5;
    }), 'the typed name\'s row in sight');
    // A screen reader reads the map as its caption says it.
    const told = () => page.$eval(kPicture, (c) => c.getAttribute('aria-label'));
    const caption = () => page.$eval(`${kMain} [data-item="1166"]`, (c) => c.textContent);
    assert.equal(await told(), 'Copernicus \u2014 Near side, north up');
    assert.equal(await told(), await caption());

    // The mark where Copernicus lies on the disc as seen from Earth (the
    // disc fills the picture but for a margin of 12 of the program's
    // pixels), then turned half round in the inverted view.
    const scale = (size.deviceScaleFactor || 1) *
      await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--u')));
    const eye = await markCentre(page);
    assert.ok(eye.count > 0, 'the mark is drawn');
    const radius = Math.min(eye.width, eye.height) / 2 - 12 * scale;
    const latitude = Number(copernicus.latitude) * Math.PI / 180;
    const longitude = Number(copernicus.longitude_east) * Math.PI / 180;
    const want = {
      x: eye.width / 2 + radius * Math.cos(latitude) * Math.sin(longitude),
      y: eye.height / 2 - radius * Math.sin(latitude),
    };
    const near = (got, expected, what) => assert.ok(Math.abs(got.x - expected.x) <= 2 * scale &&
      Math.abs(got.y - expected.y) <= 2 * scale, `${what}: the mark at ${got.x},${got.y}, not ${expected.x},${expected.y}`);
    near(eye, want, 'north up');
    await page.screenshot({ path: path.join(artifacts, `site-map-${at}.png`) });
    await chooseView(page, 1);
    await page.waitForFunction((picture) => /south up/.test(document.querySelector(picture).getAttribute('aria-label')),
      {}, kPicture);
    assert.equal(await told(), await caption());
    near(await markCentre(page), { x: eye.width - want.x, y: eye.height - want.y }, 'south up');
    const view = await page.$eval(kView, (select) => select.getAttribute('aria-label'));
    assert.deepEqual(await tabWalk(page), [...withoutMap.slice(0, -1), `drop-down ${view}`, 'Hide Logo']);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the learner\'s settings (the map, its view, Slow) are kept across a reload, in the browser\'s storage', async () => {
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  await page.click(`${kMain} label.check ::-p-text(Show Map)`);
  await page.waitForFunction((picture) => document.querySelector(picture).checkVisibility(), {}, kPicture);
  await chooseView(page, 2);
  await page.click(`${kMain} label.check ::-p-text(Slow)`);
  await page.reload();
  await mainDialogReady(page);
  assert.ok(await page.evaluate(() => localStorage.getItem('Zeror Parlomat/Learning Prefs')), 'a file of their own');
  const checked = (name) => page.$eval(`${kMain} label.check ::-p-text(${name})`,
    (label) => label.closest('label').querySelector('input').checked);
  assert.equal(await checked('Show Map'), true);
  assert.equal(await checked('Slow'), true);
  await page.waitForFunction((picture) => document.querySelector(picture).checkVisibility(), {}, kPicture);
  assert.equal(await page.$eval(kView, (select) => select.selectedIndex), 2);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a recording is fetched when its name is first said, then kept while the page is open', async () => {
  site.requests.length = 0;
  const { page, problems, context } = await openPage(browser, site.url);
  await mainDialogReady(page);
  const recordings = () => site.requests.filter((address) => address.startsWith('/Audio/'));
  assert.deepEqual(recordings(), [], 'none fetched at start');
  for (const [name, count] of [['Tycho', 2], ['Copernicus', 3], ['Tycho', 4]]) {
    await typeName(page, name);
    await page.keyboard.press('Enter');
    await played(page, count);
  }
  assert.deepEqual(recordings(), ['/Audio/Tycho.QebA', '/Audio/Copernicus.QebA']);
  assert.deepEqual(problems, []);
  await context.close();
});
