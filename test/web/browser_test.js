'use strict';
// The browser edition in headless Chromium against the terminal edition in tmux: the scripted
// run must show the same screens and cursor in both, and the files downloaded from the page (one
// by one and as a .zip) must be byte for byte those on the terminal edition's B:. The page runs
// as on a touch screen, so that its buttons can be tapped; what only the page shows (colours,
// blinking, the cursor as drawn, the keys kept from the browser, the site folder) is checked too.
// Usage: node test/web/browser_test.js [SITE_DIR] [TERMINAL_BINARY]
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {checkAccessStep, checkAxe, checkHighContrastSwitch} = require('./a11y_checks');
const {BrowserEdition} = require('./browser_edition');
const {launchChromium} = require('./chromium');
const {checkKeyboardAlone, checkViewKeys} = require('./keyboard_checks');
const {checkLink} = require('./link_checks');
const {checkNarrow, checkScreens, checkSeams} = require('./layout_checks');
const {checkMap} = require('./map_checks');
const {checkSite, checkStep} = require('./page_checks');
const {checkRecord} = require('./record_checks');
const {SEED, STEPS, DRIVE_B} = require('./scenario');
const {checkSoundAndMotion} = require('./sound_motion_checks');
const {checkSpokenRun} = require('./spoken_checks');
const {checkStart} = require('./start_checks');
const {checkStorage} = require('./storage_checks');
const {serve} = require('./static_server');
const {TerminalEdition} = require('./terminal_edition');

const root = path.resolve(__dirname, '../..');
const siteFolder = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const binary = path.resolve(process.argv[3] || path.join(root, 'build/volandra'));

const failures = [];
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `\n${detail}`}`);
  if (!ok) failures.push(`${what}\n${detail}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `expected` (a text, or texts that must all show) is on the screen and the screen
// has stopped changing.
async function settled(edition, expected) {
  const texts = [expected].flat();
  const deadline = Date.now() + 20000;
  let before = null;
  while (Date.now() < deadline) {
    const rows = await edition.rows();
    const joined = rows.join('\n');
    const shows = texts.every((text) => joined.includes(text));
    if (shows && joined === before) return rows;
    before = shows ? joined : null;
    await sleep(100);
  }
  throw new Error(`"${texts.join('", "')}" never showed; the screen was:\n` +
                  (await edition.rows()).join('\n'));
}

// Clicks a download link and returns the downloaded file's bytes once Chromium has finished
// writing it (the file may stand under its name, not yet whole, before that).
async function download(page, cdp, selector, folder, name) {
  const finished = new Promise((resolve, reject) => {
    let guid = null;
    const begins = (event) => {
      if (event.suggestedFilename === name) guid = event.guid;
    };
    const progresses = (event) => {
      if (event.guid !== guid || event.state === 'inProgress') return;
      cdp.off('Browser.downloadWillBegin', begins);
      cdp.off('Browser.downloadProgress', progresses);
      if (event.state === 'completed') resolve();
      else reject(new Error(`the download of ${name} was ${event.state}`));
    };
    cdp.on('Browser.downloadWillBegin', begins);
    cdp.on('Browser.downloadProgress', progresses);
    // Only so that a download that never comes fails the test instead of holding it.
    setTimeout(() => reject(new Error(`the download of ${name} never finished`)), 20000).unref();
  });
  await page.click(selector);
  await finished;
  return fs.readFileSync(path.join(folder, name));
}

// The members of a .zip as {name: Buffer}, read (and their CRCs checked) by Python's zipfile.
function unzip(file) {
  const script = 'import json,sys,zipfile\n' +
      'z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n' +
      'print(json.dumps({n: z.read(n).hex() for n in z.namelist()}))';
  const members = JSON.parse(execFileSync('python3', ['-c', script, file], {encoding: 'utf8'}));
  return Object.fromEntries(Object.entries(members).map(([n, hex]) => [n, Buffer.from(hex, 'hex')]));
}

async function runScenario(browser, terminal) {
  for (const step of STEPS) {
    const [terminalRows, browserRows] =
        [await settled(terminal, step.expect), await settled(browser, step.expect)];
    if (step.name) {
      const differences = terminalRows.flatMap((row, i) => row === browserRows[i] ? [] :
          [`row ${i + 1}\n  terminal: ${row}\n  browser:  ${browserRows[i]}`]);
      check(`${step.name}: the same screen as the terminal edition`, differences.length === 0,
            differences.join('\n'));
      const [terminalCursor, browserCursor] = [terminal.cursor(), await browser.cursor()];
      check(`${step.name}: the cursor where the terminal edition has it`,
            terminalCursor.join() === browserCursor.join(),
            `terminal ${terminalCursor}, browser ${browserCursor}`);
      await checkStep(browser, step.name, check);
      await checkAccessStep(browser, step.name, check);
      if (['title', 'menu'].includes(step.name)) await checkSeams(browser.page, step.name, check);
      if (step.name === 'menu') await checkKeyboardAlone(browser, check);
    }
    await browser.markHeard();
    for (const key of step.keys) {
      await terminal.press(key);
      await browser.press(key);
    }
  }
}

async function main() {
  const site = await serve(siteFolder);
  const terminal = new TerminalEdition(binary, SEED);
  const chromium = await launchChromium();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-downloads-'));
  try {
    const page = await chromium.newPage();
    page.on('pageerror', (error) => check(`no error in the page: ${error.message}`, false));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior',
                   {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
    await page.setViewport({width: 1280, height: 800, hasTouch: true});
    const browser = new BrowserEdition(page);
    await browser.open(`${site.url}?seed=${SEED}`);
    checkSite(siteFolder, site, browser.loaded, check);
    await runScenario(browser, terminal);

    const keys = await browser.keyDowns();
    const left = keys.filter((k) => !k.kept).map((k) => k.key);
    check('every key typed to the program is kept from the browser',
          keys.length > 0 && left.length === 0, `left to the browser: ${left}`);
    check('no key made the browser leave or reload the page', browser.navigations === 0,
          `${browser.navigations} navigations`);
    check('the terminal edition wrote the forms beside the opened test',
          terminal.files().join() === DRIVE_B.join(), terminal.files().join());
    check('"Exam files" lists the files on B:',
          (await browser.listedFiles()).join() === DRIVE_B.join(),
          (await browser.listedFiles()).join());
    for (const name of DRIVE_B) {
      const bytes =
          await download(page, cdp, `#exam-files a[download="${name}"]`, downloads, name);
      check(`${name} downloaded is byte for byte the terminal edition's`,
            bytes.equals(terminal.read(name)),
            `${bytes.length} bytes, the terminal edition's ${terminal.read(name).length}`);
    }
    await download(page, cdp, '#all-files', downloads, 'volandra-files.zip');
    const members = unzip(path.join(downloads, 'volandra-files.zip'));
    check('the .zip holds the files byte for byte',
          Object.keys(members).join() === DRIVE_B.join() &&
              DRIVE_B.every((name) => members[name].equals(terminal.read(name))),
          Object.keys(members).join());

    const jobs = await page.$$eval('#printed button', (buttons) => buttons.map((b) => b.textContent));
    const printed = fs.readFileSync(terminal.printed);
    // Form feeds part the pages; nothing but a line end follows the last one, if anything.
    const pages = printed.toString().split('\f').filter((page) => page.trim() !== '').length;
    check('"Printed" lists the one job with its pages',
          jobs.length === 1 && jobs[0].endsWith(`(${pages} pages)`), jobs.join(', '));
    await page.click('#printed button');
    check('the opened job shows its pages',
          (await page.$$eval('#print-pages .page', (p) => p.length)) === pages);
    const name = await page.$eval('#print-text', (a) => a.download);
    const text = await download(page, cdp, '#print-text', downloads, name);
    check('the printed text downloaded is byte for byte what the terminal edition printed',
          text.equals(printed), `${text.length} bytes, the terminal edition's ${printed.length}`);
    await checkAxe(page, 'print view', check);
    await page.click('#print-close');
    await checkViewKeys(browser, check);

    await browser.open(`${site.url}?seed=${SEED}`);
    check('B: is still there after the page is opened again',
          (await browser.listedFiles()).join() === DRIVE_B.join());

    await browser.open(`${site.url}?seed=${SEED}&mono&sound=none`);
    await settled(browser, 'Press the <ENTER> Key to Continue');
    const monochrome = new Set();
    for (let row = 0; row < 25; ++row) {
      for (const name of await browser.rowClasses(row)) monochrome.add(name);
    }
    check('?mono draws in the monochrome palette only',
          [...monochrome].every((name) => ['f7 b0', 'f15 b0', 'f0 b7'].includes(name)),
          [...monochrome].join(', '));

    await checkScreens(chromium, `${site.url}?seed=${SEED}&sound=none`, check);
    await checkNarrow(chromium, site.url, check);
    await checkHighContrastSwitch(chromium, `${site.url}?seed=${SEED}&sound=none`, check);
    await checkMap(chromium, `${site.url}?seed=${SEED}&sound=none`, check);
    await checkSpokenRun(chromium, site.url, check);
    await checkStorage(chromium, site.url, check);
    await checkStart(chromium, site.url, siteFolder, check);
    await checkLink(chromium, siteFolder, check);
    await checkSoundAndMotion(chromium, site.url, check);
    await checkRecord(chromium, site.url, binary, check);
  } finally {
    await chromium.close();
    terminal.close();
    site.close();
    fs.rmSync(downloads, {recursive: true, force: true});
  }
  if (failures.length > 0) {
    console.error(`\n${failures.length} failed:\n\n${failures.join('\n\n')}`);
    process.exit(1);
  }
  console.log('\nall passed');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
