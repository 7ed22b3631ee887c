'use strict';
// Drive B: in the browser's storage as students meet it: two tabs writing exam forms at once and
// a third seeing both; uploads whatever their names; an upload too large for a test; a save the
// storage refuses; storage that is full while the program writes forms; a file deleted after its
// confirmation.
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const MOST_TEST_BYTES = 8 * 1024 * 1024;

// Waits until the screen shows `text`.
async function screenShows(page, text) {
  await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
                             {timeout: 20000, polling: 50}, text);
}

async function openRunning(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  return page;
}

async function press(page, keys) {
  for (const key of keys) {
    if (key.length === 1) await page.keyboard.type(key);
    else await page.keyboard.press(key);
  }
}

// From the title: two forms of the state numbered `state` written onto B: by the program, up to
// the screen that says how it went.
async function writeForms(page, state, end = 'Your exam(s) has been printed.') {
  await page.bringToFront();
  const steps = [
    ['Press the <ENTER> Key to Continue', ['Enter']],
    ['Enter your choice (0 to 8', ['T']],
    ['TEST MENU FOR VOLANDRA', ['3']],
    ['Select the STATE by number (1-50)', [String(state), 'Enter']],
    ['Enter the Drive (& Path) [A:] ?', ['A', 'Enter']],
    ['Be sure A:', ['Enter']],
    ['The number of questions for', ['Y']],
    ['How many versions do you wish', ['2', 'Enter']],
    ['Do you wish the answer key (Y/N) [N]', ['Y']],
    ['Enter drive on which you wish the test printed [B]', ['Enter']],
    [end, []],
  ];
  for (const [expect, keys] of steps) {
    await screenShows(page, expect);
    await press(page, keys);
  }
}

const listed = (page) => page.$$eval('#exam-files a', (links) => links.map((a) => a.download));

async function waitListed(page, wanted, what) {
  await page.waitForFunction((names, present) => {
    const shown = [...document.querySelectorAll('#exam-files a')].map((a) => a.download);
    return names.every((n) => shown.includes(n) === present);
  }, {timeout: 10000}, wanted, what !== 'gone').catch(() => {});
}

// The names in the page's .zip of all files, read by Python's zipfile (CRCs checked).
async function zippedNames(page) {
  const bytes = await page.evaluate(async () => {
    const data = new Uint8Array(await (await fetch(document.getElementById('all-files').href))
        .arrayBuffer());
    return Array.from(data);
  });
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-zip-')), 'all.zip');
  fs.writeFileSync(file, Buffer.from(bytes));
  const script = 'import json,sys,zipfile\n' +
      'z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n' +
      'print(json.dumps(z.namelist()))';
  const names = JSON.parse(execFileSync('python3', ['-c', script, file], {encoding: 'utf8'}));
  fs.rmSync(path.dirname(file), {recursive: true, force: true});
  return names;
}

const message = (page) => page.$eval('#drive-message', (m) => m.textContent);

async function checkTabs(context, url, check) {
  const [first, second] = [await openRunning(context, url), await openRunning(context, url)];
  await writeForms(first, 1);
  await writeForms(second, 2);
  const both = ['AK_A.EXM', 'AK_B.EXM', 'AL_A.EXM', 'AL_B.EXM'];
  const third = await openRunning(context, url);
  check('a third tab lists the forms both tabs wrote at once',
        (await listed(third)).join() === both.join(), (await listed(third)).join());
  await waitListed(first, both);
  check('the first tab lists the forms the second wrote after it opened',
        (await listed(first)).join() === both.join(), (await listed(first)).join());
  await first.close();
  await second.close();
  return third;
}

async function checkUploads(page, check) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-uploads-'));
  try {
    const names = ['.hidden.TST', '.AL_A.EXM.1.new'];
    for (const name of names) fs.writeFileSync(path.join(folder, name), `${name}\r\n`);
    await (await page.$('#open-files')).uploadFile(...names.map((n) => path.join(folder, n)));
    await waitListed(page, names);
    const shown = await listed(page);
    check('uploads whose names start with "." are listed', names.every((n) => shown.includes(n)),
          shown.join());
    const zipped = await zippedNames(page);
    check('uploads whose names start with "." are in the .zip',
          names.every((n) => zipped.includes(n)), zipped.join());

    const large = path.join(folder, 'LARGE.TST');
    fs.writeFileSync(large, '');
    fs.truncateSync(large, MOST_TEST_BYTES + 1);
    await (await page.$('#open-files')).uploadFile(large);
    await page.waitForFunction(() => document.getElementById('drive-message').textContent !== '',
                               {timeout: 10000}).catch(() => {});
    check('an upload larger than a test may be is refused on the page',
          /LARGE\.TST is not copied onto B:/.test(await message(page)) &&
              !(await listed(page)).includes('LARGE.TST'),
          await message(page));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Chromium refuses the write, as when the storage is full.
function refuseWrites() {
  IDBObjectStore.prototype.put = function () {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  };
}

async function checkRefusedSave(context, url, check) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(refuseWrites);
  await page.goto(url);
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-refused-'));
  const file = path.join(folder, 'REFUSED.TST');
  fs.writeFileSync(file, 'x\r\n');
  await (await page.$('#open-files')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('drive-message').textContent !== '',
                             {timeout: 10000}).catch(() => {});
  check('a save the browser\'s storage refuses is told on the page',
        /REFUSED\.TST could not be kept .*QuotaExceededError/.test(await message(page)),
        await message(page));
  fs.rmSync(folder, {recursive: true, force: true});
  await page.close();
}

const DISK_REPORT = 'The disk or drive is not available.  Check and try again.';

// The storage full (its quota lowered below what it holds) while a test file is opened and the
// program writes forms: the program reports the full disk as on the terminal, every refused file
// is named on the page at once with a download of its bytes, and nothing refused is listed on B:
// as kept. With room again, the forms are written and the names go.
async function checkFullStorage(context, url, check) {
  const page = await openRunning(context, url);
  const cdp = await page.createCDPSession();
  const origin = new URL(url).origin;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-full-'));
  try {
    await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1000});
    const upload = path.join(folder, 'MINE.TST');
    fs.writeFileSync(upload, 'mine\r\n');
    await (await page.$('#open-files')).uploadFile(upload);
    await writeForms(page, 4, DISK_REPORT);
    await page.waitForFunction(() => document.querySelectorAll('#refused-files a').length === 2,
                               {timeout: 10000}).catch(() => {});
    const said = await message(page);
    const offered = await page.$$eval('#refused-files a', (links) => links.map((a) => a.download));
    check('full storage: the program reports the form it could not write as a full disk',
          (await page.$eval('#screen', (s) => s.textContent)).includes(DISK_REPORT));
    check('full storage: every refused file is named on the page at once',
          /MINE\.TST, AR_A\.EXM could not be kept .*QuotaExceededError/.test(said) &&
              offered.join() === 'MINE.TST,AR_A.EXM', `${said}; offered ${offered}`);
    const bytes = await page.evaluate(async () => Promise.all(
        [...document.querySelectorAll('#refused-files a')].map(async (a) =>
          new TextDecoder().decode(await (await fetch(a.href)).arrayBuffer()))));
    check('full storage: the refused files are offered for download whole',
          bytes[0] === 'mine\r\n' && bytes[1].includes('Arkansas') && bytes[1].endsWith('\r\n'),
          JSON.stringify(bytes.map((b) => b.slice(0, 40))));
    check('full storage: a form the storage refused is not listed on B:',
          !(await listed(page)).includes('AR_A.EXM'), (await listed(page)).join());

    await cdp.send('Storage.overrideQuotaForOrigin', {origin});
    await press(page, ['Enter']);
    await screenShows(page, 'Enter drive on which you wish the test printed [B]');
    await press(page, ['Enter']);
    await screenShows(page, 'Your exam(s) has been printed.');
    await waitListed(page, ['AR_A.EXM', 'AR_B.EXM']);
    const [onB, offeredAfter] = [await listed(page),
      await page.$$eval('#refused-files a', (links) => links.map((a) => a.download))];
    check('full storage: with room again the forms are written, and only the upload is still ' +
          'offered as not kept',
          ['AR_A.EXM', 'AR_B.EXM'].every((n) => onB.includes(n)) &&
              offeredAfter.join() === 'MINE.TST', `B: ${onB}; offered ${offeredAfter}`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
    await cdp.detach();
    await page.close();
  }
}

async function checkDelete(context, page, url, check) {
  const name = 'AK_A.EXM';
  // Clicked in the page at once: the list is drawn again when the window gets the focus back
  // from the dialog, which may come between finding the button and a click from outside.
  const click = () => page.$eval(`#exam-files button[aria-label="Delete ${name}"]`,
                                 (button) => button.click());
  page.once('dialog', (dialog) => dialog.dismiss());
  await click();
  check('a delete that is not confirmed keeps the file', (await listed(page)).includes(name));
  page.once('dialog', (dialog) => dialog.accept());
  await click();
  await waitListed(page, [name], 'gone');
  check('a confirmed delete takes the file off B:', !(await listed(page)).includes(name),
        (await listed(page)).join());
  const later = await openRunning(context, url);
  const kept = await listed(later);
  check('a deleted file is gone from the browser\'s storage, the others kept',
        !kept.includes(name) && kept.includes('AK_B.EXM') && kept.includes('AL_A.EXM'),
        kept.join());
  await later.close();
}

// B: as earlier versions of the page kept it (Emscripten's IDBFS database "/B"): its files come
// along into the new store.
async function checkOldFiles(chromium, siteUrl, check) {
  const context = await chromium.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`${siteUrl}DejaVuSansMono-LICENSE.txt`);
    await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('/B', 21);
      request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction('FILE_DATA', 'readwrite');
        const files = transaction.objectStore('FILE_DATA');
        files.put({timestamp: new Date(), mode: 16877}, '/B');
        files.put({timestamp: new Date(), mode: 33188, contents: new Uint8Array([65, 13, 10])},
                  '/B/OLD_A.EXM');
        transaction.oncomplete = () => {
          request.result.close();
          resolve();
        };
      };
    }));
    await page.goto(`${siteUrl}?sound=none`);
    await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
    check('files kept by an earlier version of the page are on B:',
          (await listed(page)).join() === 'OLD_A.EXM', (await listed(page)).join());
  } finally {
    await context.close();
  }
}

// A tab that has not yet heard of another tab's newer copy of a file (no channel between them)
// does not delete that copy.
async function checkStaleDelete(context, url, check) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-stale-'));
  const file = path.join(folder, 'BOTH.TST');
  try {
    const deaf = await context.newPage();
    await deaf.evaluateOnNewDocument(() => {
      delete window.BroadcastChannel;
      window.addEventListener('focus', (event) => event.stopImmediatePropagation(), true);
      document.addEventListener('visibilitychange', (event) => event.stopImmediatePropagation(),
                                true);
    });
    await deaf.goto(url);
    await deaf.waitForSelector('body[data-state="running"]', {timeout: 20000});
    fs.writeFileSync(file, 'first\r\n');
    await (await deaf.$('#open-files')).uploadFile(file);
    await waitListed(deaf, ['BOTH.TST']);
    const other = await openRunning(context, url);
    fs.writeFileSync(file, 'second\r\n');
    await (await other.$('#open-files')).uploadFile(file);
    await other.waitForFunction(() => [...document.querySelectorAll('#exam-files li')].some(
        (item) => item.textContent.startsWith('BOTH.TST (8 bytes)')), {timeout: 10000});
    await deaf.bringToFront();
    deaf.once('dialog', (dialog) => dialog.accept());
    await deaf.click('#exam-files button[aria-label="Delete BOTH.TST"]');
    await deaf.waitForFunction(() => document.getElementById('drive-message').textContent !== '',
                               {timeout: 10000}).catch(() => {});
    const later = await openRunning(context, url);
    check('a tab does not delete a file another tab has written since it looked',
          /BOTH\.TST is not deleted: another tab has written it since/.test(await message(deaf)) &&
              (await listed(later)).includes('BOTH.TST'),
          `${await message(deaf)}; B: holds ${await listed(later)}`);
    for (const page of [deaf, other, later]) await page.close();
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

async function checkStorage(chromium, siteUrl, check) {
  await checkOldFiles(chromium, siteUrl, check);
  const context = await chromium.createBrowserContext();
  const url = `${siteUrl}?seed=3&sound=none`;
  try {
    const page = await checkTabs(context, url, check);
    await checkUploads(page, check);
    await checkDelete(context, page, url, check);
    await checkStaleDelete(context, url, check);
    await checkRefusedSave(context, url, check);
  } finally {
    await context.close();
  }
  // A context of its own: the other checks' files are not needed to fill it.
  const full = await chromium.createBrowserContext();
  try {
    await checkFullStorage(full, url, check);
  } finally {
    await full.close();
  }
}

module.exports = {checkStorage};
