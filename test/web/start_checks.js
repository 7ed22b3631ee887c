'use strict';
// How the page starts where students open it: installable, again with the network gone, from a
// folder (file://, as from a USB stick), and what it says when it cannot start (a file that does
// not load, a bad ?seed=) or its sample tests do not come.
const fs = require('fs');
const path = require('path');

const TITLE = 'V O L A N D R A';

const screenText = (page) => page.$eval('#screen', (s) => s.textContent);
const status = (page) => page.$eval('#status', (s) => s.textContent);

// Waits until the program runs and shows its title, or the page says why not; the page's state.
async function started(page) {
  await page.waitForFunction((title) => document.body.dataset.state === 'failed' ||
      document.getElementById('screen').textContent.includes(title),
  {timeout: 20000}, TITLE).catch(() => {});
  return page.evaluate(() => document.body.dataset.state);
}

// From the title to Alabama's test opened on A: (to "The number of questions for" when it is
// there).
async function openSampleTest(page) {
  const steps = [
    ['Press the <ENTER> Key to Continue', ['Enter']],
    ['Enter your choice (0 to 8', ['T']],
    ['TEST MENU FOR VOLANDRA', ['3']],
    ['Select the STATE by number (1-50)', ['1', 'Enter']],
    ['Enter the Drive (& Path) [A:] ?', ['A', 'Enter']],
    ['Be sure A:', ['Enter']],
  ];
  for (const [expect, keys] of steps) {
    await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
                               {timeout: 20000, polling: 50}, expect);
    for (const key of keys) {
      if (key.length === 1) await page.keyboard.type(key);
      else await page.keyboard.press(key);
    }
  }
  return page.waitForFunction(
      () => document.getElementById('screen').textContent.includes('The number of questions for'),
      {timeout: 5000, polling: 50}).then(() => true, () => false);
}

// In the browser's own profile: Chromium installs nothing from an incognito context.
async function checkOffline(chromium, siteUrl, siteFolder, check) {
  const page = await chromium.newPage();
  try {
    await page.goto(`${siteUrl}?seed=5&sound=none`);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    const kept = await page.evaluate(async () => {
      const names = [];
      for (const name of await caches.keys()) {
        for (const request of await (await caches.open(name)).keys()) {
          names.push(decodeURIComponent(new URL(request.url).pathname.slice(1)));
        }
      }
      return names;
    });
    const wanted = fs.readdirSync(siteFolder).filter(
        (name) => !['volandra-folder.js', 'service_worker.js'].includes(name));
    check('the service worker keeps every file of the site the served page uses',
          wanted.every((name) => kept.includes(name)) && kept.includes(''),
          `kept: ${kept.join()}`);
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    check('Chromium finds the page installable', installabilityErrors.length === 0,
          JSON.stringify(installabilityErrors));
    await page.setOfflineMode(true);
    await page.reload();
    const state = await started(page);
    check('with the network gone, the page opened again runs the program',
          state === 'running' && (await screenText(page)).includes(TITLE),
          `${state}: ${await status(page)}`);
    check('with the network gone, the sample tests on A: open', await openSampleTest(page),
          await screenText(page));
    await page.setOfflineMode(false);
  } finally {
    await page.close();
  }
}

async function checkFolder(chromium, siteFolder, check) {
  const context = await chromium.createBrowserContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`file://${path.join(siteFolder, 'index.html')}?seed=5&sound=none`);
    const state = await started(page);
    check('index.html opened from a folder (file://) runs the program',
          state === 'running' && (await screenText(page)).includes(TITLE) && errors.length === 0,
          `${state}: ${await status(page)} ${errors.join('; ')}`);
    // The map is handed over once the title is painted.
    await page.waitForFunction(
        () => document.querySelectorAll('#state-map path[data-state] title').length === 50,
        {timeout: 5000}).catch(() => {});
    const mapPaths = await page.$$eval('#state-map path[data-state] title', (t) => t.length);
    check('from a folder, the map has a path for each of the fifty states', mapPaths === 50,
          `${mapPaths} paths`);
    const kept = await page.$eval('#drive-kept', (p) => p.textContent);
    check('from a folder, the page says whether B: is kept',
          /^Drive B: is (kept in this browser|not kept: )/.test(kept), kept);
    check('from a folder, the sample tests on A: open', await openSampleTest(page),
          await screenText(page));
    // As browsers that give file:// pages no storage do.
    const bare = await context.newPage();
    await bare.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('Access to storage is not allowed', 'SecurityError');
      };
    });
    await bare.goto(`file://${path.join(siteFolder, 'index.html')}?sound=none`);
    const bareState = await started(bare);
    const notKept = await bare.$eval('#drive-kept', (p) => p.textContent);
    check('from a folder without storage, the program runs and the page says B: is not kept',
          bareState === 'running' && notKept.startsWith('Drive B: is not kept: '), notKept);
  } finally {
    await context.close();
  }
}

async function checkFailures(chromium, siteUrl, check) {
  const context = await chromium.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) request.abort();
      else request.continue();
    });
    await page.goto(siteUrl);
    check('a file of the program that does not load is told on the page',
          (await started(page)) === 'failed' && /could not be started/.test(await status(page)),
          await status(page));
    await page.close();
    const seeded = await context.newPage();
    await seeded.goto(`${siteUrl}?seed=12x`);
    check('a bad ?seed= is told on the page, and the program does not start',
          (await started(seeded)) === 'failed' &&
              (await status(seeded)).includes('bad value for ?seed: 12x') &&
              !(await screenText(seeded)).includes(TITLE),
          await status(seeded));
  } finally {
    await context.close();
  }
}

// The sample tests are fetched the first time the program opens one, not before; a pack that does
// not come is told on the page, and the program finds no file.
async function checkSamples(chromium, siteUrl, check) {
  const context = await chromium.createBrowserContext();
  try {
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (request) => {
      if (request.url().endsWith('/samples.pack')) fetched.push(request.url());
    });
    await page.goto(`${siteUrl}?sound=none`);
    await started(page);
    check('the sample tests are not fetched to start', fetched.length === 0, fetched.join());
    const unpacked = await page.evaluate(() => {
      const packs = {
        whole: 'VOLANDRA SAMPLES\nAL.TST 3\nAK.TST 0\n\nabc',
        empty: 'VOLANDRA SAMPLES\n\n',
        noList: 'VOLANDRA SAMPLES\nAL.TST 3\nabc',
        notAPack: 'VOLANDRA TESTS\nAL.TST 3\n\nabc',
        cutShort: 'VOLANDRA SAMPLES\nAL.TST 4\n\nabc',
        tooLong: 'VOLANDRA SAMPLES\nAL.TST 2\n\nabc',
        badSize: 'VOLANDRA SAMPLES\nAL.TST -1\n\nabc',
        upward: 'VOLANDRA SAMPLES\n.. 3\n\nabc',
      };
      return Object.fromEntries(Object.entries(packs).map(([name, text]) => {
        try {
          const files = Volandra.SampleDisk.unpack(new TextEncoder().encode(text));
          return [name, files.map(([file, data]) => `${file}=${new TextDecoder().decode(data)}`)
              .join()];
        } catch (error) {
          return [name, 'refused'];
        }
      }));
    });
    check('a pack of sample tests is read whole or refused', JSON.stringify(unpacked) ===
          JSON.stringify({whole: 'AL.TST=abc,AK.TST=', empty: '', noList: 'refused',
            notAPack: 'refused', cutShort: 'refused', tooLong: 'refused', badSize: 'refused',
            upward: 'refused'}), JSON.stringify(unpacked));
    check('the sample tests come when the program first opens one, once',
          (await openSampleTest(page)) && fetched.length === 1, fetched.join());

    // Apart from the first, whose service worker would hand the pack over, and without one.
    const cutContext = await chromium.createBrowserContext();
    const cut = await cutContext.newPage();
    await cut.setBypassServiceWorker(true);
    await cut.setRequestInterception(true);
    cut.on('request', (request) => {
      if (request.url().endsWith('/samples.pack')) request.abort();
      else request.continue();
    });
    await cut.goto(`${siteUrl}?sound=none`);
    await started(cut);
    const opened = await openSampleTest(cut);
    const said = await cut.$eval('#drive-message', (m) => m.textContent);
    check('sample tests that cannot be fetched are told on the page and no test opens',
          !opened && said.startsWith('The sample tests on A: could not be fetched ('),
          `opened: ${opened}, said: "${said}"`);
    await cutContext.close();
  } finally {
    await context.close();
  }
}

async function checkStart(chromium, siteUrl, siteFolder, check) {
  await checkSamples(chromium, siteUrl, check);
  await checkOffline(chromium, siteUrl, siteFolder, check);
  await checkFolder(chromium, siteFolder, check);
  await checkFailures(chromium, siteUrl, check);
}

module.exports = {checkStart};
