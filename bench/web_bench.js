'use strict';
// Figures of the browser edition in headless Chromium (run by hand: scripts/web bench; not a
// test): bytes transferred gzip-compressed, navigation to the title's first frame and to its Enter
// prompt (with ?sound=none, as the title's tune then takes no time), key to screen, and CPU while
// idle at the menu. Prints a Markdown table.
// Usage: node bench/web_bench.js [SITE_DIR]
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const web = path.resolve(__dirname, '../test/web');
const {launchChromium} = require(path.join(web, 'chromium'));
const {serve} = require(path.join(web, 'static_server'));

const siteFolder = path.resolve(process.argv[2] || path.join(__dirname, '../build-web/site'));
const LOADS = 9;
const KEYS = 41;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Installed before the page's own scripts: records when the title first shows (and the frame
// after it), and for every key the time from its event to the screen's change and to the next
// frame.
function instrument() {
  window.figures = {title: null, titleFrame: null, prompt: null, keys: []};
  let pending = null;
  document.addEventListener('keydown', (event) => {
    pending = {at: event.timeStamp};
  }, {capture: true});
  new MutationObserver(() => {
    const screen = document.getElementById('screen');
    if (!window.figures.title && screen.textContent.includes('V O L A N D R A  **=-')) {
      window.figures.title = performance.now();
      requestAnimationFrame(() => {
        window.figures.titleFrame = performance.now();
      });
    }
    if (!window.figures.prompt &&
        screen.textContent.includes('Press the <ENTER> Key to Continue')) {
      requestAnimationFrame(() => {
        window.figures.prompt = window.figures.prompt || performance.now();
      });
    }
    if (pending) {
      const key = pending;
      pending = null;
      key.drawn = performance.now() - key.at;
      requestAnimationFrame(() => {
        key.frame = performance.now() - key.at;
        window.figures.keys.push(key);
      });
    }
  }).observe(document, {subtree: true, childList: true, characterData: true});
}

async function screenHas(page, text) {
  await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
                             {timeout: 20000, polling: 50}, text);
}

async function main() {
  const site = await serve(siteFolder, {compress: true});
  const chromium = await launchChromium();
  const results = {bytes: 0, fontBytes: 0, title: [], titleFrame: [], prompt: []};
  try {
    for (let load = 0; load < LOADS; ++load) {
      const context = await chromium.createBrowserContext();
      const page = await context.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
      const urls = new Map();
      let bytes = 0;
      let fontBytes = 0;
      cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
      cdp.on('Network.loadingFinished', (e) => {
        if ((urls.get(e.requestId) || '').endsWith('.woff2')) fontBytes += e.encodedDataLength;
        else bytes += e.encodedDataLength;
      });
      await page.evaluateOnNewDocument(instrument);
      await page.goto(`${site.url}?seed=1&sound=none`, {waitUntil: 'networkidle0'});
      await page.waitForFunction(() => window.figures.prompt !== null, {timeout: 20000});
      const figures = await page.evaluate(() => window.figures);
      results.title.push(figures.title);
      results.titleFrame.push(figures.titleFrame);
      results.prompt.push(figures.prompt);
      results.bytes = bytes;
      results.fontBytes = fontBytes;

      if (load === LOADS - 1) {
        await screenHas(page, 'Press the <ENTER> Key to Continue');
        await page.keyboard.press('Enter');
        await screenHas(page, 'Enter your choice (0 to 8');
        // The cursor blinks for ten periods after the screen's last change, then stands still.
        await sleep(11000);
        await cdp.send('Performance.enable');
        const metric = async () => Object.fromEntries(
            (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
        const before = await metric();
        await sleep(10000);
        const after = await metric();
        results.idleTask = (after.TaskDuration - before.TaskDuration) * 1000;
        results.idleScript = (after.ScriptDuration - before.ScriptDuration) * 1000;

        await page.keyboard.type('2');
        await screenHas(page, 'Guess The Capital:');
        await page.keyboard.press('Enter');
        await screenHas(page, 'Type in your');
        await page.evaluate(() => {
          window.figures.keys = [];
        });
        for (let k = 0; k < KEYS; ++k) {
          await page.keyboard.press(k % 2 === 0 ? 'a' : 'Backspace');
          await sleep(60);
        }
        await sleep(200);
        const keys = await page.evaluate(() => window.figures.keys);
        results.keys = keys.length;
        results.keyDrawn = median(keys.map((k) => k.drawn));
        results.keyFrame = median(keys.map((k) => k.frame));
      }
      await context.close();
    }
  } finally {
    await chromium.close();
    site.close();
  }
  // The one-file program that index.html loads from a folder (file://) only: never served.
  const folderBytes = zlib.gzipSync(fs.readFileSync(path.join(siteFolder, 'volandra-folder.js')),
                                    {level: 9}).length;
  const ms = (v) => `${v.toFixed(1)} ms`;
  const kb = (v) => `${(v / 1024).toFixed(0)} KB`;
  console.log('| Figure | Measured | Goal |');
  console.log('|---|---|---|');
  console.log(`| Bytes transferred to start, gzip, without the font | ${kb(results.bytes)} | 140 KB |`);
  console.log(`| Bytes of the font (WOFF2) | ${kb(results.fontBytes)} | (not counted) |`);
  console.log(`| The one-file program for file://, gzip (not served) | ${kb(folderBytes)} | |`);
  console.log(`| Navigation to the title on the screen (median of ${LOADS}) | ` +
              `${ms(median(results.title))} | |`);
  console.log(`| Navigation to the title's first frame (median of ${LOADS}) | ` +
              `${ms(median(results.titleFrame))} | 300 ms |`);
  console.log(`| Navigation to the title's Enter prompt drawn (median of ${LOADS}) | ` +
              `${ms(median(results.prompt))} | 150 ms |`);
  console.log(`| Key to screen changed (median of ${results.keys}) | ${ms(results.keyDrawn)} | |`);
  console.log(`| Key to the next frame (median of ${results.keys}) | ${ms(results.keyFrame)} | 16 ms |`);
  console.log(`| CPU while idle 10 s at the menu, blinking over (TaskDuration) | ${ms(results.idleTask)} | 10 ms |`);
  console.log(`| of which script (ScriptDuration) | ${ms(results.idleScript)} | |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
