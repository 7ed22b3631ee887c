'use strict';
// How the page starts where students open it: installable, again with the network gone, from a
// folder (file://, as from a USB stick), and what it says when it cannot start (a file that does
// not load, a bad ?seed=).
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
    const mapPaths = await page.$$eval('#state-map path[data-state] title', (t) => t.length);
    check('from a folder, the map has a path for each of the fifty states', mapPaths === 50,
          `${mapPaths} paths`);
    const kept = await page.$eval('#drive-kept', (p) => p.textContent);
    check('from a folder, the page says whether B: is kept',
          /^Drive B: is (kept in this browser|not kept: )/.test(kept), kept);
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

async function checkStart(chromium, siteUrl, siteFolder, check) {
  await checkOffline(chromium, siteUrl, siteFolder, check);
  await checkFolder(chromium, siteFolder, check);
  await checkFailures(chromium, siteUrl, check);
}

module.exports = {checkStart};
