'use strict';
// The study record in the browser as a student meets it: "Keep my progress" off until turned on
// (nothing kept before), the lines of scripted answers, the record kept across visits (each one
// session), "Download my record" read by the terminal edition's --progress to the same report as
// the page's Progress view, "Practice what I miss" asking the most-missed capital first, the
// Progress view's map by box, and "Forget my progress" after its confirmation; two tabs at once,
// and a record compacted.
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// The header of the records the program writes, and of the older ones it still reads.
const HEADER = 'time\tsession\tkind\tstate\tresult\tnotes\n';
const OLD_HEADER = '# volandra study record\tversion 1\ttime\tsession\tkind\tstate\tresult\tnotes\n';
const PRESS_ENTER = 'Press the <ENTER> Key to Continue';
// The first two questions of the capitals quiz with the test's seed.
const COLORADO = 'The Capital of Colorado is ...?';
const NEW_JERSEY = 'The Capital of New Jersey is ...?';
const TIME = '\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ';

const screenText = (page) => page.$eval('#screen', (s) => [...s.children].map(
    (row) => row.textContent.trimEnd()).join('\n'));

async function screenShows(page, text) {
  await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
                             {timeout: 20000, polling: 50}, text).catch(async () => {
    throw new Error(`"${text}" never showed; the screen was:\n${await screenText(page)}`);
  });
}

// Each step: the text to wait for, then the keys: Enter and Escape pressed, other text typed.
async function run(page, steps) {
  for (const [expect, keys] of steps) {
    await screenShows(page, expect);
    for (const key of keys) {
      if (key === 'Enter' || key === 'Escape') await page.keyboard.press(key);
      else await page.keyboard.type(key);
    }
  }
}

const toCapitals = [
  [PRESS_ENTER, ['Enter']],
  ['Enter your choice (0 to 8', ['2']],
  ['Guess The Capital:', ['Enter']],
];

// The program reads the record once its title is painted: its report then stands in the view.
async function openRunning(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  await page.waitForFunction(() => document.getElementById('progress-report').textContent !== '',
                             {timeout: 20000});
}

const pressed = (page, id) => page.$eval(`#${id}`, (b) => b.getAttribute('aria-pressed'));
const report = (page) => page.$eval('#progress-report', (pre) => pre.textContent);

// What the browser's storage holds of the record once the page's writes are done: its text, or
// null when there is no store.
const stored = (page) => page.evaluate(async () => {
  await Module.page.record.queue;
  const store = await Volandra.RecordStore.open(false);
  return store && (await store.read()).text;
});

// Waits until the page's Progress view holds `answers` answers in all.
async function reportCounts(page, answers, timeout = 10000) {
  await page.waitForFunction((n) => new RegExp(`\\n  all +${n} `).test(
      document.getElementById('progress-report').textContent), {timeout}, answers)
      .catch(() => {});
}

// "Download my record", read once Chromium reports the download completed; the page asks the
// student's name when it has none, and `name` is the answer given. Resolves to the file and the
// questions the page asked.
async function downloaded(page, cdp, folder, name = '') {
  const asked = [];
  const answer = (dialog) => {
    asked.push(dialog.message());
    dialog.accept(name);
  };
  page.on('dialog', answer);
  let suggested = null;
  const finished = new Promise((resolve, reject) => {
    const begins = (event) => {
      suggested = event.suggestedFilename;
    };
    const progresses = (event) => {
      if (event.state === 'inProgress') return;
      cdp.off('Browser.downloadWillBegin', begins);
      cdp.off('Browser.downloadProgress', progresses);
      if (event.state === 'completed') resolve();
      else reject(new Error(`the download of the record was ${event.state}`));
    };
    cdp.on('Browser.downloadWillBegin', begins);
    cdp.on('Browser.downloadProgress', progresses);
    // Only so that a download that never comes fails the test instead of holding it.
    setTimeout(() => reject(new Error('the download of the record never finished')), 20000)
        .unref();
  });
  await page.click('#download-record');
  await finished;
  page.off('dialog', answer);
  return {file: path.join(folder, suggested), asked};
}

function terminalReport(binary, file) {
  return execFileSync(binary, ['--progress', `--record=${file}`], {encoding: 'utf8'});
}

async function checkKeeping(page, cdp, url, binary, folder, check) {
  await openRunning(page, url);
  check('"Keep my progress" and "Practice what I miss" are off until turned on',
        await pressed(page, 'keep-progress') === 'false' &&
            await pressed(page, 'practice') === 'false');
  await run(page, [...toCapitals, [COLORADO, ['Denver', 'Enter']], [PRESS_ENTER, ['Enter']]]);
  await screenShows(page, NEW_JERSEY);
  check('with "Keep my progress" off, an answer leaves nothing in the browser\'s storage',
        await stored(page) === null &&
            await page.$eval('#download-record', (b) => b.disabled), String(await stored(page)));

  await page.click('#keep-progress');
  // Back to the screen, as the student clicks it, so that keys go to the program again.
  await page.click('#display');
  await run(page, [[NEW_JERSEY, ['Boston', 'Enter']],
                   ['## Bad Guess  - Review Question (Y/N) <N>?', ['Y']],
                   ['STATE # 3 : New Jersey', ['Enter']], ['Question  3', ['Escape']],
                   ['Enter your choice (0 to 8', []]]);
  await reportCounts(page, 1);
  const first = await stored(page);
  check('turned on, the wrong answer and its review are kept as the record\'s line',
        new RegExp(`^${HEADER}${TIME}\\t1\\tcapital\\tNJ\\twrong\\treview\\n$`).test(first), first);

  // The next visit is session 2, and the seed repeats the run: Colorado is asked first again.
  await openRunning(page, url);
  check('"Keep my progress" is remembered', await pressed(page, 'keep-progress') === 'true');
  await reportCounts(page, 1);
  check('the record is kept across visits: the Progress view counts the first visit\'s answer',
        /\n  capital +1 +0% +0\n/.test(await report(page)), await report(page));
  await run(page, [...toCapitals, [COLORADO, ['Denver', 'Enter']], [PRESS_ENTER, []]]);
  await reportCounts(page, 2);
  const {file, asked} = await downloaded(page, cdp, folder, 'María José O\'Brien');
  const again = await downloaded(page, cdp, folder);
  check('"Download my record" asks the student\'s name once and names the file after it',
        asked.length === 1 && again.asked.length === 0 &&
            path.basename(file) === 'record-María-José-O-Brien.tsv' && again.file === file,
        `${asked.join()}; ${again.asked.join()}; ${file}, then ${again.file}`);
  const bytes = fs.readFileSync(file, 'utf8');
  check('"Download my record" gives the record\'s lines, one session per visit, and the name ' +
        'given after them',
        new RegExp(`^${HEADER}${TIME}\\t1\\tcapital\\tNJ\\twrong\\treview\\n` +
                   `${TIME}\\t2\\tcapital\\tCO\\tright\\nname\\tMaría José O'Brien\\n$`)
            .test(bytes), bytes);
  await page.click('#show-progress');
  const shown = await page.evaluate(() => ({
    open: !document.getElementById('progress-view').hidden,
    focus: document.activeElement.id,
    text: document.getElementById('progress-report').innerText,
  }));
  const terminal = terminalReport(binary, file);
  check('the terminal edition\'s --progress reads the downloaded record to the report the ' +
        'Progress view shows', shown.open && terminal !== '' && terminal === shown.text,
        `terminal:\n${terminal}\npage:\n${shown.text}`);
  await page.keyboard.press('Escape');
  check('the Progress view opens on its Close button, and Escape closes it and goes back',
        shown.focus === 'progress-close' &&
            await page.evaluate(() => document.getElementById('progress-view').hidden &&
                                document.activeElement.id === 'show-progress'));
}

async function checkForget(page, check) {
  page.once('dialog', (dialog) => dialog.dismiss());
  await page.click('#forget-record');
  check('"Forget my progress" not confirmed keeps the record', (await stored(page) || '') !== '');
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#forget-record');
  await reportCounts(page, 0);
  // The terminal edition says in words that nothing is recorded; the view shows its empty tables.
  const emptied = await report(page);
  check('"Forget my progress" confirmed empties the record and the Progress view',
        await stored(page) === '' && emptied.startsWith('Answers by kind of question') &&
            emptied.includes('\n  all              0        -') &&
            emptied.includes('\n  sessions: 0\n') &&
            await page.$eval('#download-record', (b) => b.disabled),
        `${await stored(page)}\n${await report(page)}`);
}

// A record from an earlier visit whose capital missed most is Vermont's, with a line that is none.
async function checkPractice(page, url, check) {
  const lines = ['VT\twrong', 'VT\twrong', 'NH\twrong', 'VT\twrong', 'VA\tright']
      .map((answer) => `2026-12-20T10:00:00Z\t1\tcapital\t${answer}\n`).join('');
  await page.evaluate(async (header, text) => {
    await (await Volandra.RecordStore.open(true)).append(header, text);
  }, OLD_HEADER, `${lines}no answer\n`);
  await openRunning(page, url);
  const message = await page.$eval('#record-message', (p) => p.textContent);
  check('a line of the record that is no answer is skipped and told on the page',
        message === 'The record kept in this browser, line 7: a torn or unknown line is skipped.',
        message);
  await page.click('#practice');
  await page.click('#display');
  check('"Practice what I miss" turns on "Keep my progress" too',
        await pressed(page, 'practice') === 'true' &&
            await pressed(page, 'keep-progress') === 'true');
  await run(page, toCapitals);
  await screenShows(page, 'Capital of');
  const rows = await screenText(page);
  check('practice asks the capital missed most first', /Capital of Vermont/.test(rows), rows);
  await run(page, [['Vermont', ['Montpelier', 'Enter']], [PRESS_ENTER, []]]);
  await reportCounts(page, 6);
  check('a right answer in practice moves the card up a box',
        /\n  VT Vermont +- +2 /.test(await report(page)), await report(page));
  await checkBoxMap(page, 'PC colours', check);
  await openRunning(page, url);
  check('"Practice what I miss" is remembered', await pressed(page, 'practice') === 'true');
  await openRunning(page, `${url}&mono`);
  await reportCounts(page, 6);
  await checkBoxMap(page, 'monochrome', check);
}

// Each state's box as the report's table "States by box" gives it: the lowest over its kinds of
// question, 0 for never asked; by the state's name.
function reportBoxes(text) {
  const table = text.slice(text.indexOf('\nStates by box'));
  const boxes = new Map();
  for (const row of table.split('\n').filter((line) => /^  [A-Z]{2} /.test(line))) {
    const asked = row.slice(24).trim().split(/ +/).filter((box) => box !== '-').map(Number);
    boxes.set(row.slice(5, 24).trim(), asked.length === 0 ? 0 : Math.min(...asked));
  }
  return boxes;
}

// The map's states and legend as the Progress view shows them, and axe-core's findings there.
const boxMap = (page) => page.evaluate(async () => {
  const fill = (path) => getComputedStyle(path).fill;
  const results = await window.axe.run({include: [['#progress-view']]}, {runOnly: {type: 'tag',
      values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}});
  return {
    states: [...document.querySelectorAll('#progress-map path[data-state]')].map((path) => ({
      title: path.querySelector('title').textContent, fill: fill(path)})),
    swatches: [...document.querySelectorAll('#progress-legend .swatch')].map(
        (swatch) => getComputedStyle(swatch).backgroundColor),
    legend: document.getElementById('progress-legend').innerText,
    violations: results.violations.map((rule) => `${rule.id}: ${rule.help}\n  ` +
        rule.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('\n  ')),
  };
});

function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((c) => {
      const v = Number(c) / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [x, y] = [luminance(a), luminance(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

// The Progress view's map after the answers above: Vermont (missed, then right in practice) in
// the box the report gives it, Delaware never asked, every state as the report's table says, in
// the legend's colours, the legend's steps apart from their neighbours; the same in high contrast.
async function checkBoxMap(page, palette, check) {
  const boxes = reportBoxes(await report(page));
  // The words of the boxes as the report's table names them: "(1 missed: ..., 2 learning: ...".
  const words = new Map([...(await report(page)).matchAll(/(\d) ([a-z ]+): (?:back )?every/g)]
      .map((match) => [Number(match[1]), match[2]]));
  const said = (box) => box === 0 ? 'never asked' : `${words.get(box)} (box ${box})`;
  await page.click('#show-progress');
  await page.waitForFunction(() => document.querySelectorAll('#progress-map path').length > 0);
  if (!await page.evaluate(() => window.axe !== undefined)) await page.evaluate(AXE);
  const look = async (colours, least) => {
    const map = await boxMap(page);
    const titles = map.states.map((state) => state.title);
    const apart = map.swatches.slice(1).map((swatch, i) => contrast(map.swatches[i], swatch));
    check(`the Progress view's map in ${colours}: the five boxes with the report's words`,
          words.size === 5 && [1, 2, 3, 4, 5].every((box) => map.legend.includes(
              said(box).replace(/^./, (first) => first.toUpperCase()))),
          `${[...words].join(', ')}\n${map.legend}`);
    check(`the Progress view's map in ${colours}: Vermont in the box the report gives it ` +
          `(${said(boxes.get('Vermont'))}), Delaware never asked`,
          boxes.get('Vermont') > 0 && titles.includes(`Vermont: ${said(boxes.get('Vermont'))}`) &&
              boxes.get('Delaware') === 0 && titles.includes('Delaware: never asked'),
          titles.filter((title) => /^(Vermont|Delaware):/.test(title)).join(', '));
    const wrong = map.states.filter((state) => {
      const [name, box] = state.title.split(': ');
      const shown = box === 'never asked' ? 0 : Number(box.match(/\(box (\d)\)$/)[1]);
      return shown !== boxes.get(name) || state.fill !== map.swatches[shown];
    });
    check(`the Progress view's map in ${colours}: each of the 50 states titled with the box of ` +
          'the report\'s table and filled in that box\'s colour of the legend, which counts them',
          map.states.length === 50 && boxes.size === 50 && wrong.length === 0 &&
              [0, 1, 2, 3, 4, 5].every((box) => {
                const states = [...boxes.values()].filter((b) => b === box).length;
                const name = said(box).replace(/^./, (first) => first.toUpperCase());
                return map.legend.includes(`${name}: ${states} state${states === 1 ? '' : 's'}`);
              }),
          `${map.states.length} states; ${wrong.map((state) => state.title).join(', ')}\n` +
              map.legend);
    check(`the Progress view's map in ${colours}: each step of the legend stands ${least}:1 at ` +
          'least against its neighbours' + (palette === 'monochrome' ? ', in greys only' : ''),
          apart.every((ratio) => ratio >= least) && (palette !== 'monochrome' ||
              map.swatches.every((swatch) => new Set(swatch.match(/\d+/g)).size === 1)),
          `${map.swatches.join(', ')}: ${apart.map((ratio) => ratio.toFixed(2)).join(', ')}`);
    check(`the Progress view with its map in ${colours}: axe-core finds no violation`,
          map.violations.length === 0, map.violations.join('\n'));
  };
  await look(palette, 3);
  const highContrast = (on) => page.evaluate(async (o) => {
    const button = document.getElementById('high-contrast');
    if ((button.getAttribute('aria-pressed') === 'true') !== o) button.click();
  }, on);
  await highContrast(true);
  await look(`${palette} and high contrast`, 7);
  await highContrast(false);
  await page.keyboard.press('Escape');
}

// A record beyond 1 MB, kept from earlier visits, is compacted when the page opens: its oldest
// answers summed up in total lines, the report the same as the terminal edition's of the record
// before.
async function checkCompaction(context, url, binary, folder, check) {
  const page = await context.newPage();
  const states = ['VT', 'NH', 'ME', 'CO', 'NJ'];
  const lines = Array.from({length: 30000}, (_, i) =>
    `2026-12-20T10:00:00Z\t${1 + Math.floor(i / 1000)}\tcapital\t${states[i % 5]}\t` +
        `${i % 3 ? 'right' : 'wrong'}\n`).join('');
  const large = path.join(folder, 'large.tsv');
  fs.writeFileSync(large, OLD_HEADER + lines);
  await openRunning(page, url);
  await page.click('#keep-progress');
  await page.evaluate(async (header, text) => {
    await (await Volandra.RecordStore.open(true)).append(header, text);
  }, OLD_HEADER, lines);
  await openRunning(page, url);
  await reportCounts(page, 30000);
  const compacted = await stored(page);
  check('a record beyond 1 MB is compacted when the page opens, keeping its report',
        compacted.length < 600 * 1024 && compacted.startsWith(`${HEADER}total\t`) &&
            await report(page) === terminalReport(binary, large),
        `${compacted.length} characters; the page's report:\n${await report(page)}`);
  await page.close();
}

// Two tabs keeping answers at once: both lines kept whole, and each tab's Progress view counts
// the other's.
async function checkTabs(context, url, check) {
  const first = await context.newPage();
  await openRunning(first, url);
  await first.click('#keep-progress');
  await first.click('#display');
  const second = await context.newPage();
  await openRunning(second, url);
  for (const page of [first, second]) {
    await page.bringToFront();
    await run(page, [...toCapitals, [COLORADO, ['Denver', 'Enter']], [PRESS_ENTER, []]]);
  }
  // Looked at, as a student would: a tab behind another has its timers slowed down.
  await first.bringToFront();
  await reportCounts(first, 2, 30000);
  const text = await stored(second);
  check('two tabs keeping answers at once keep both lines whole',
        new RegExp(`^${HEADER}(${TIME}\\t1\\tcapital\\tCO\\tright\\n){2}$`).test(text), text);
  check('a tab\'s Progress view counts the answers another tab kept',
        /\n  all +2 /.test(await report(first)), await report(first));
}

// The map panel's "Name the state": its answer as the page asks it, typed as given.
async function nameOnMap(page, typed) {
  const name = await page.$eval('#state-map path.asked', (p) => p.dataset.name);
  await page.type('#map-quiz-answer', typed(name));
  await page.keyboard.press('Enter');
}

// The map panel's "Name the state" answers are kept as the screen's map quiz keeps its own,
// only while "Keep my progress" is on; "Find the state" answers are not kept.
async function checkMapPanel(context, url, check) {
  const page = await context.newPage();
  await openRunning(page, url);
  await page.click('#map-name-quiz');
  await nameOnMap(page, (name) => name);
  await page.click('#map-quiz-next');
  await page.waitForFunction(() => document.getElementById('map-quiz-said').textContent
      .includes('Question 2'));
  check('with "Keep my progress" off, a name on the map leaves nothing in the browser\'s storage',
        await stored(page) === null, String(await stored(page)));

  await page.click('#keep-progress');
  await nameOnMap(page, (name) => `${name} `);
  await page.click('#map-quiz-next');
  await page.click('#map-quiz-hint');
  await nameOnMap(page, (name) => name.toLowerCase());
  await page.click('#map-quiz-next');
  await page.click('#map-quiz-hint');
  await nameOnMap(page, () => 'St.Paul');
  await reportCounts(page, 2);
  await page.click('#map-find-quiz');
  await page.keyboard.press('Enter');
  const text = await stored(page);
  check('on, the map panel\'s names are kept under map, a slip as a near miss and a hint noted; ' +
        'punctuation refused and Find the state are not kept',
        new RegExp(`^${HEADER}${TIME}\\t1\\tmap\\t[A-Z]{2}\\twrong\\tnear-miss\\n` +
                   `${TIME}\\t1\\tmap\\t[A-Z]{2}\\tright\\thint\\n$`).test(text) &&
            /\n  map +2 +50% +1\n/.test(await report(page)),
        `${text}\n${await report(page)}`);
  await page.close();
}

async function checkRecord(chromium, siteUrl, binary, check) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-record-'));
  const url = `${siteUrl}?seed=7&sound=none`;
  // Each in a browser context of its own: a fresh storage.
  const inContext = async (work) => {
    const context = await chromium.createBrowserContext();
    try {
      await work(context);
    } finally {
      await context.close();
    }
  };
  try {
    await inContext(async (context) => {
      const page = await context.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder,
                                                     browserContextId: context.id,
                                                     eventsEnabled: true});
      await checkKeeping(page, cdp, url, binary, folder, check);
      await checkForget(page, check);
      await checkPractice(page, url, check);
    });
    await inContext((context) => checkTabs(context, url, check));
    await inContext((context) => checkMapPanel(context, url, check));
    await inContext((context) => checkCompaction(context, url, binary, folder, check));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

module.exports = {checkRecord};
