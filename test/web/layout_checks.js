'use strict';
// The screen on phones, tablets and a zoomed window: large enough text, the cursor's cell (or
// the whole screen) in view without scrolling by hand, rows without seams between them, text
// from a composing on-screen keyboard typed once, and the reading view of narrow windows.
const {PNG} = require('pngjs');
const {BrowserEdition} = require('./browser_edition');

const SCREENS = {
  phone: {width: 390, height: 844, hasTouch: true, isMobile: true},
  'phone in landscape': {width: 844, height: 390, hasTouch: true, isMobile: true},
  tablet: {width: 1024, height: 768, hasTouch: true, isMobile: true},
  'window at 200 % zoom': {width: 683, height: 384, deviceScaleFactor: 2},
};

// Where the screen is drawn, in the window's coordinates, and its text size in CSS px.
async function geometry(page) {
  return page.evaluate(async () => {
    // The page follows the cursor in the animation frame after a change of the screen.
    await new Promise((done) => {
      requestAnimationFrame(() => done());
      setTimeout(done, 500);
    });
    const display = document.getElementById('display');
    const viewport = document.getElementById('viewport');
    const cursor = document.getElementById('cursor');
    return {
      window: {width: innerWidth, height: innerHeight, scrollX, scrollY},
      display: display.getBoundingClientRect().toJSON(),
      viewport: viewport.getBoundingClientRect().toJSON(),
      cursor: cursor.getBoundingClientRect().toJSON(),
      fontSize: parseFloat(getComputedStyle(display).fontSize),
    };
  });
}

const inside = (box, area) => box.left >= area.left - 0.5 && box.top >= area.top - 0.5 &&
                              box.right <= area.right + 0.5 && box.bottom <= area.bottom + 0.5;
const windowBox = (g) => ({left: 0, top: 0, right: g.window.width, bottom: g.window.height});

// Every row boundary, at every blank cell whose neighbour below is blank too: each pixel between
// the middles of the two cells has the colour of one of them.
async function checkSeams(page, what, check) {
  const cells = await page.evaluate(() => [...document.querySelectorAll('#screen > .row')].map(
      (row) => [...row.children].flatMap((span) => [...span.textContent].map(
          (c) => ({blank: c === ' ', background: getComputedStyle(span).backgroundColor})))));
  const g = await geometry(page);
  const png = PNG.sync.read(await page.screenshot());
  const scale = png.width / g.window.width;
  const pixel = (x, y) => {
    const i = (Math.floor(y * scale) * png.width + Math.floor(x * scale)) * 4;
    return `rgb(${png.data[i]}, ${png.data[i + 1]}, ${png.data[i + 2]})`;
  };
  const [cellWidth, rowHeight] = [g.display.width / 80, g.display.height / 25];
  const cursorCell = [Math.round((g.cursor.top - g.display.top) / rowHeight - 0.5),
                      Math.round((g.cursor.left - g.display.left) / cellWidth)];
  const seams = [];
  let looked = 0;
  for (let r = 0; r + 1 < 25; ++r) {
    for (let c = 0; c < 80; ++c) {
      const [upper, lower] = [cells[r][c], cells[r + 1][c]];
      if (!upper.blank || !lower.blank || (cursorCell[0] === r && cursorCell[1] === c)) continue;
      const x = g.display.left + (c + 0.5) * cellWidth;
      if (x < g.viewport.left || x >= g.viewport.right || x >= g.window.width) continue;
      ++looked;
      const from = g.display.top + (r + 0.5) * rowHeight;
      for (let y = from; y < from + rowHeight && y < g.window.height; y += 1 / scale) {
        const colour = pixel(x, y);
        if (colour !== upper.background && colour !== lower.background) {
          seams.push(`rows ${r + 1}/${r + 2}, column ${c + 1}: ${colour} between ` +
                     `${upper.background} and ${lower.background}`);
          break;
        }
      }
    }
  }
  check(`${what}: no seam between rows (${looked} cells looked at)`,
        looked > 100 && seams.length === 0, seams.slice(0, 10).join('\n'));
}

// Waits until the program waits for a key with `text` new on the screen: the live region is
// given the new text then.
function waitingAt(page, text) {
  return page.waitForFunction(
      (t) => document.getElementById('spoken').textContent.includes(t), {}, text);
}

// A page of its own in each of the screens above.
async function checkScreens(chromium, url, check) {
  for (const [what, viewport] of Object.entries(SCREENS)) {
    const page = await chromium.newPage();
    try {
      await page.setViewport(viewport);
      const browser = new BrowserEdition(page);
      await browser.open(url);
      await waitingAt(page, 'Press the <ENTER> Key');
      const g = await geometry(page);
      check(`${what}: the text is at least 12 CSS px`, g.fontSize >= 12, `${g.fontSize} px`);
      if (what === 'phone') {
        await checkPhone(browser, check);
      } else if (what === 'tablet') {
        check('tablet: the screen uses at least 80 % of the width or the height',
              g.display.width >= 0.8 * g.window.width || g.display.height >= 0.8 * g.window.height,
              JSON.stringify(g.display));
      } else {
        check(`${what}: all 25 rows and 80 columns in view without scrolling`,
              g.window.scrollX === 0 && g.window.scrollY === 0 &&
                  inside(g.display, windowBox(g)) && inside(g.display, g.viewport),
              JSON.stringify(g));
      }
      if (what === 'window at 200 % zoom') await checkSeams(page, what, check);
    } finally {
      await page.close();
    }
  }
}

// The phone in portrait with the 80 x 25 grid chosen: to a quiz question with the touch buttons
// and an on-screen keyboard that composes, the cursor's cell staying in view all the way.
async function checkPhone(browser, check) {
  const page = browser.page;
  await page.click('#grid-view');
  const cursorInView = async (when) => {
    const g = await geometry(page);
    check(`phone: the cursor's cell is in view ${when}`,
          inside(g.cursor, windowBox(g)) && inside(g.cursor, g.viewport), JSON.stringify(g));
  };
  const showing = (text) => waitingAt(page, text);
  await cursorInView('at the title');
  await browser.press({tap: 'Enter'});
  await showing('Enter your choice (0 to 8');
  await cursorInView('at the menu');
  await checkSeams(page, 'phone', check);
  check('phone: a tap on the screen focuses the field of the on-screen keyboard',
        await browser.tapScreen() === 'touch-keys');
  await browser.press({soft: '2'});
  await showing('Guess The Capital:');
  await browser.press({tap: 'Enter'});
  await showing('Score: 0.00');
  await cursorInView('at the question');
  const cdp = await page.createCDPSession();
  for (const text of ['C', 'Co', 'Con']) {
    await cdp.send('Input.imeSetComposition',
                   {text, selectionStart: text.length, selectionEnd: text.length});
  }
  await cdp.send('Input.insertText', {text: 'Con'});
  for (const text of ['c', 'co', 'cor', 'cord']) {
    await cdp.send('Input.imeSetComposition',
                   {text, selectionStart: text.length, selectionEnd: text.length});
  }
  await cdp.send('Input.insertText', {text: 'cord'});
  // Typed twice or more, the word never shows: the check below tells what did.
  await showing('Concord').catch(() => {});
  const rows = await browser.rows();
  const row = rows.find((r) => r.includes('Concord'));
  check('phone: words composed on the on-screen keyboard are typed once, as committed',
        rows.filter((r) => r.includes('Con')).length === 1 && !/CC|Coc|ConC/.test(row), row);
  await cursorInView('after the composed answer');
  // On past the window's right edge: the screen pans.
  await browser.press({soft: ' of New Hampshire, I think'});
  await showing('think');
  await cursorInView('after a long answer');
  check('phone: the screen has panned to follow the cursor',
        await page.$eval('#viewport', (viewport) => viewport.scrollLeft) > 0);

  const fullScreen = () => page.evaluate(() => [!!document.fullscreenElement,
      document.getElementById('full-screen').getAttribute('aria-pressed')].join());
  // The button is told by the fullscreenchange event, which follows the change.
  const changed = (to) => page.waitForFunction((t) => !!document.fullscreenElement === t &&
      document.getElementById('full-screen').getAttribute('aria-pressed') === String(t), {}, to)
      .catch(() => {});
  await page.click('#full-screen');
  await changed(true);
  const on = await fullScreen();
  await page.click('#full-screen');
  await changed(false);
  check('phone: "Full screen" fills the display and brings the page back',
        on === 'true,true' && await fullScreen() === 'false,false', `${on}; ${await fullScreen()}`);
  await page.click('#grid-view');
}

// Narrow windows where the grid's 80 columns would fall below 12 px: the page's layout shift up
// to the title, then the reading view at a sample test's first question, read whole without
// scrolling sideways, and the choice of the grid, remembered.
const NARROW = {
  'phone upright': {width: 390, height: 844, hasTouch: true, isMobile: true},
  '320 CSS px (400 % zoom)': {width: 320, height: 256, deviceScaleFactor: 4},
};

function observeShifts() {
  window.volandraShift = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (!entry.hadRecentInput) window.volandraShift += entry.value;
    }
  }).observe({type: 'layout-shift', buffered: true});
}

// Where the reading view's text lies, its size, and how wide the page is.
function readingGeometry() {
  const reading = document.getElementById('reading');
  const boxes = [];
  const walker = document.createTreeWalker(reading, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const range = document.createRange();
    range.selectNodeContents(node);
    boxes.push(...[...range.getClientRects()].map((r) => [r.left, r.right]));
  }
  return {
    text: reading.innerText,
    shown: reading.getClientRects().length > 0 &&
        document.getElementById('screen').getClientRects().length === 0,
    fontSize: parseFloat(getComputedStyle(reading).fontSize),
    width: innerWidth,
    pageWidth: document.documentElement.scrollWidth,
    outside: boxes.filter(([left, right]) => left < -0.5 || right > innerWidth + 0.5).length,
    sideways: document.getElementById('sideways').getClientRects().length > 0 &&
        document.getElementById('sideways').textContent,
  };
}

const QUESTION = [/QUESTION:\s+1\s+CORRECT:\s+0\s+WRONG:\s+0/, /What is the state bird of Alabama\?/,
                  /A\) \S/, /B\) \S/, /C\) \S/, /D\) \S/,
                  /Type your Answer by letter \(A-D\) or \/ & ENTER\./];

async function checkNarrow(chromium, siteUrl, check) {
  for (const [what, viewport] of Object.entries(NARROW)) {
    const context = await chromium.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(viewport);
      await page.evaluateOnNewDocument(observeShifts);
      const browser = new BrowserEdition(page);
      await browser.open(`${siteUrl}?seed=7&sound=none`);
      await waitingAt(page, 'Press the <ENTER> Key');
      const shift = await page.evaluate(() => window.volandraShift);
      check(`${what}: the layout shifts by 0.1 at most before the title waits`, shift <= 0.1,
            String(shift));
      const keys = [['Enter'], ['T'], ['1'], ['1', 'Enter'], ['Enter'], ['Enter']];
      const waits = ['Enter your choice', 'Select one (0-5)', 'Select the STATE', 'Enter the Drive',
                     'Be sure A:AL.TST', 'Type your Answer'];
      for (let i = 0; i < keys.length; ++i) {
        for (const key of keys[i]) {
          if (key.length === 1) await page.keyboard.type(key);
          else await page.keyboard.press(key);
        }
        await waitingAt(page, waits[i]);
      }
      await page.keyboard.type('B');
      await page.waitForFunction(() => /\? B$/m.test(document.getElementById('reading').innerText))
          .catch(() => {});
      const g = await page.evaluate(readingGeometry);
      check(`${what}: the reading view stands for the grid, with a line about holding the phone ` +
            'sideways', g.shown && /sideways/.test(g.sideways), JSON.stringify(g));
      check(`${what}: a test question's counts, text, four choices and prompt are in the reading ` +
            'view, with the answer being typed', QUESTION.every((line) => line.test(g.text)) &&
            /\? B$/m.test(g.text), g.text);
      check(`${what}: the reading view is read without scrolling sideways, at 12 px or more`,
            g.outside === 0 && g.pageWidth <= g.width && g.fontSize >= 12, JSON.stringify(g));

      await page.click('#grid-view');
      const grid = await page.evaluate(readingGeometry);
      await browser.open(`${siteUrl}?seed=7&sound=none`);
      const remembered = await page.evaluate(readingGeometry);
      await page.click('#grid-view');
      await browser.open(`${siteUrl}?seed=7&sound=none`);
      const back = await page.evaluate(readingGeometry);
      check(`${what}: "80 x 25 screen" switches to the grid and back, remembered`,
            !grid.shown && !remembered.shown && back.shown,
            [grid, remembered, back].map((x) => x.shown).join());
    } finally {
      await context.close();
    }
  }
}

module.exports = {checkNarrow, checkScreens, checkSeams, waitingAt};
