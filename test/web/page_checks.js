'use strict';
// What the browser edition shows beyond the text the terminal edition shares: the PC's colours,
// blinking, the touch screen's keyboard, and the site folder as the product.
const fs = require('fs');
const path = require('path');

// The PC's sixteen colours, by number.
const PALETTE = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0],
  [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85],
  [255, 85, 255], [255, 255, 85], [255, 255, 255],
].map(([r, g, b]) => `rgb(${r}, ${g}, ${b})`);

// Cells of a screen and their colours: [row, column, foreground, background, what].
const MENU_IN_COLOUR = [[1, 10, 4, 1, 'the frame'], [2, 24, 7, 1, 'the heading']];
const COLOURS = {
  'title': [[1, 3, 4, 1, 'the outermost outline'], [2, 6, 1, 4, 'the second outline'],
            [11, 15, 0, 7, 'the title']],
  'menu': MENU_IN_COLOUR,
  'menu without colour': [[1, 10, 7, 0, 'the frame'], [2, 24, 7, 0, 'the heading']],
  'menu in colour again': MENU_IN_COLOUR,
  'review of all summaries': [[1, 1, 7, 1, 'the key help'], [13, 1, 2, 0, 'the frame'],
                              [14, 3, 14, 6, 'the summary']],
};

async function checkColours(browser, step, check) {
  for (const [row, column, foreground, background, what] of COLOURS[step] || []) {
    const cell = await browser.cell(row, column);
    check(`${step}: ${what} is in PC colours ${foreground} on ${background}`,
          cell.foreground === PALETTE[foreground] && cell.background === PALETTE[background],
          `${cell.foreground} on ${cell.background}`);
  }
}

// Checks made on the browser edition at the named steps of the scenario, after its own.
const PROBES = {
  async 'title'(browser, check) {
    const drawn = await browser.page.evaluate(() => {
      const probe = document.createElement('span');
      document.getElementById('display').appendChild(probe);
      const colours = [];
      for (let n = 0; n < 16; ++n) {
        probe.className = `f${n} b${n % 8}`;
        colours.push([getComputedStyle(probe).color, getComputedStyle(probe).backgroundColor]);
      }
      probe.remove();
      return colours;
    });
    check('the page draws the PC\'s sixteen colours exactly',
          drawn.every(([f, b], n) => f === PALETTE[n] && b === PALETTE[n % 8]),
          drawn.map(([f, b], n) => `${n}: ${f} on ${b}`).join('\n'));
    const font = await browser.page.evaluate(async () => {
      const faces = await document.fonts.load('1em "VOLANDRA Mono"');
      return faces.map((face) => face.status).join();
    });
    check('the font that ships with the page is loaded', font === 'loaded', font);
    const licence = await browser.page.evaluate(async () => {
      const link = document.querySelector('#licence a[href]');
      if (!link) return 'no link';
      const response = await fetch(link.href);
      return `${new URL(link.href).pathname} ${response.status} ` +
          (await response.text()).split('\n')[0];
    });
    check('the page links the program\'s licence', licence === '/LICENSE 200 MIT License',
          licence);
  },
  async 'menu in colour again'(browser, check) {
    const focused = await browser.tapScreen();
    check('a tap on the screen focuses the field of the on-screen keyboard',
          focused === 'touch-keys', `the focus is on "${focused}"`);
    // What takes the focus is never hidden from readers, and says what it is.
    const field = await browser.page.$eval('#touch-keys', (input) => [
      input.closest('[aria-hidden="true"]') === null, input.getAttribute('aria-label') || '']);
    check('the field the focus goes to is not hidden from screen readers and has a name',
          field[0] && field[1] !== '', JSON.stringify(field));
  },
  async 'praise'(browser, check) {
    const rows = await browser.rows();
    const row = rows.findIndex((r) => r.includes('**  In the Grove **'));
    const column = rows[row].indexOf('**  In the Grove **');
    const [praise, question] = [await browser.cell(row + 1, column + 1), await browser.cell(1, 16)];
    check('praise: the praise blinks and the question does not',
          praise.blinking && !question.blinking);
  },
};

// The cursor is drawn over the bottom of the cell it is told.
async function checkCursor(browser, step, check) {
  const {cursor, cell} = await browser.cursorBoxes();
  check(`${step}: the cursor is drawn in its cell`,
        cursor.width > 0 && Math.abs(cursor.left - cell.left) < 1 &&
            Math.abs(cursor.right - cell.right) < 1 && cursor.top >= cell.top &&
            cursor.bottom <= cell.bottom + 1 && cursor.top > (cell.top + cell.bottom) / 2,
        `cursor ${JSON.stringify(cursor)}\ncell ${JSON.stringify(cell)}`);
}

async function checkStep(browser, step, check) {
  await checkCursor(browser, step, check);
  await checkColours(browser, step, check);
  if (PROBES[step]) await PROBES[step](browser, check);
}

const LICENCE = 'DejaVuSansMono-LICENSE.txt';
// What the page does not load to start: the one-file program for file://, what the browser
// fetches to install the page and keep it offline, and the sample tests (when first opened).
const NOT_LOADED = ['volandra-folder.js', 'service_worker.js', 'volandra.webmanifest',
                    'icon-192.png', 'icon-512.png', 'samples.pack'];

// The site folder holds what the page loaded (nothing missing), the font's licence and the
// program's (which the page links), nothing else.
function checkSite(folder, site, loaded, check) {
  const served = loaded.filter((r) => r.url.startsWith(site.url));
  const names = served.map((r) => decodeURIComponent(new URL(r.url).pathname.slice(1)) ||
                                  'index.html');
  check('every file the page loads is served', served.every((r) => r.status === 200),
        served.map((r) => `${r.status} ${r.url}`).join('\n'));
  const expected = [...new Set([...names, LICENCE, 'LICENSE', ...NOT_LOADED])].sort();
  const present = fs.readdirSync(folder).sort();
  check('the site folder holds what the page loads and the licences, nothing else',
        present.join() === expected.join(), `folder: ${present}\nexpected: ${expected}`);
  const licence = fs.readFileSync(path.join(folder, LICENCE), 'utf8');
  check('the font\'s licence ships with it',
        names.includes('DejaVuSansMono.woff2') && /DejaVu[\s\S]*Bitstream Vera/.test(licence));
}

module.exports = {checkStep, checkSite};
