// Debian's Chromium, headless, driven by puppeteer-core (which downloads no
// browser), and what the tests and the benchmark share: the page loaded
// from a local server with Web Audio watched.
import puppeteer from 'puppeteer-core';

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.PARLOMAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=user-gesture-required'],
  });
}

// Notes every buffer handed to Web Audio (its first channel), when, and
// which dialogs were open then.
function watchWebAudio() {
  window.played = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const buffer = this.buffer;
    window.played.push({
      rate: buffer.sampleRate, channels: buffer.numberOfChannels,
      samples: Array.from(buffer.getChannelData(0)), at: performance.now(),
      open: [...document.querySelectorAll('dialog.window[open]')].map((d) => d.dataset.template),
    });
    return start.apply(this, args);
  };
  // When the last key went down, for the time from a key to its sound.
  window.addEventListener('keydown', (event) => { window.lastKeyAt = event.timeStamp; }, true);
}

// A new page (in a context of its own: no cache, no storage shared with
// another) at `size`, its console errors and failures collected.
export async function openPage(browser, url, size = { width: 1280, height: 800 }, context = null) {
  const own = context || await browser.createBrowserContext();
  const page = await own.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.evaluateOnNewDocument(watchWebAudio);
  await page.setViewport(size);
  await page.goto(url);
  return { page, problems, context: own };
}

// Waits until the main dialog (the learner's, where the library has a names
// file; else the plain one, 129) shows its names and takes input.
export async function mainDialogReady(page, template = 131) {
  await page.waitForSelector(`dialog.window[data-template="${template}"][open] [role=option]`, { timeout: 15000 });
}
