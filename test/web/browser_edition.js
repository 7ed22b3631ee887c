'use strict';
// The browser edition in a page of headless Chromium, seen as the user sees it: the rows of
// #screen, the cells' colours, the cursor, the keyboard and touch buttons, the side panel.
const path = require('path');

// The touch buttons by their labels.
const BUTTONS = {
  Escape: 'ESC', Enter: 'Enter', F10: 'F10', F1: 'F1', F2: 'F2', F3: 'F3', F4: 'F4',
  ArrowLeft: 'Left', ArrowUp: 'Up', ArrowDown: 'Down', ArrowRight: 'Right',
  F11: 'F11', F12: 'F12', 'Control+Enter': 'Ctrl+Enter',
};

// Runs in the page before its own scripts: every key event as it ends, and whether the page kept
// its default action from the browser; every text the live region is given, in order.
function recordPage() {
  window.volandraKeyDowns = [];
  window.addEventListener('keydown', (event) => {
    window.volandraKeyDowns.push({key: event.key, kept: event.defaultPrevented});
  });
  window.volandraHeard = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('spoken');
    new MutationObserver(() => window.volandraHeard.push(region.textContent))
        .observe(region, {childList: true, characterData: true, subtree: true});
  });
}

class BrowserEdition {
  constructor(page) {
    this.page = page;
    this.navigations = 0;
    this.loaded = [];
    page.on('framenavigated', (frame) => {
      if (frame === page.mainFrame()) ++this.navigations;
    });
    page.on('response', (response) => this.loaded.push(
        {url: response.url(), status: response.status()}));
  }

  // Opens the page and waits until the program runs; `navigations` and `loaded` start again.
  async open(url) {
    if (!this.recording) this.recording = await this.page.evaluateOnNewDocument(recordPage);
    this.loaded = [];
    await this.page.goto(url);
    await this.page.waitForSelector('body[data-state="running"]', {timeout: 20000});
    this.navigations = 0;
  }

  async rows() {
    return this.page.$$eval('#screen > .row', (rows) => rows.map((r) => r.textContent.trimEnd()));
  }

  // The cursor's 0-based column and row, as the page was told.
  async cursor() {
    return this.page.$eval('#cursor', (c) => [Number(c.style.getPropertyValue('--column')),
                                              Number(c.style.getPropertyValue('--row'))]);
  }

  // Where the cursor is drawn: its box and, in the same coordinates, the cell's it is told.
  async cursorBoxes() {
    const [column, row] = await this.cursor();
    return {cursor: await this.page.$eval('#cursor', (c) => c.getBoundingClientRect().toJSON()),
            cell: (await this.cell(row + 1, column + 1)).box};
  }

  async press(key) {
    if (typeof key === 'string') {
      await this.page.keyboard.press(key);
    } else if (key.text !== undefined) {
      await this.page.keyboard.type(key.text);
    } else if (key.soft !== undefined) {
      // An on-screen keyboard sends text into the focused field, with no key events.
      for (const character of key.soft) await this.page.keyboard.sendCharacter(character);
    } else if (key.tap) {
      const button = await this.page.evaluateHandle((label) => [
        ...document.querySelectorAll('#touch-buttons button')].find(
          (b) => (b.getAttribute('aria-label') || b.textContent) === label), BUTTONS[key.tap]);
      await button.asElement().click();
      await button.dispose();
    } else {
      const name = path.basename(key.open);
      await (await this.page.$('#open-files')).uploadFile(key.open);
      await this.page.waitForFunction((n) => [...document.querySelectorAll('#exam-files a')].some(
          (a) => a.download === n), {}, name);
    }
  }

  // A tap on the screen, as a touch; returns the id of the element that then has the focus.
  async tapScreen() {
    const box = await (await this.page.$('#display')).boundingBox();
    await this.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    return this.page.evaluate(() => document.activeElement.id);
  }

  // The cell at a 1-based row and column: its colours as drawn, whether it blinks (an animation
  // that hides its text runs on it), and its box.
  async cell(row, column) {
    return this.page.evaluate((row, column) => {
      let start = 0;
      for (const span of document.querySelectorAll(`#screen > .row:nth-child(${row}) > span`)) {
        const length = span.textContent.length;
        if (column - 1 < start + length) {
          const range = document.createRange();
          range.setStart(span.firstChild, column - 1 - start);
          range.setEnd(span.firstChild, column - start);
          const style = getComputedStyle(span);
          const hides = (frame) => ['transparent', 'rgba(0, 0, 0, 0)'].includes(frame.color);
          return {
            foreground: style.color, background: style.backgroundColor,
            blinking: span.getAnimations().some(
                (a) => a.playState === 'running' && a.effect.getKeyframes().some(hides)),
            box: range.getBoundingClientRect().toJSON(),
          };
        }
        start += length;
      }
      return null;
    }, row, column);
  }

  // The class names of each run of one colour in a row (0-based).
  async rowClasses(row) {
    return this.page.$$eval(`#screen > .row:nth-child(${row + 1}) > span`,
                            (spans) => spans.map((s) => s.className));
  }

  // The keys typed since the page was opened: [{key, kept}], kept when the page kept the key's
  // default action from the browser.
  async keyDowns() {
    return this.page.evaluate(() => window.volandraKeyDowns);
  }

  // The texts the live region was given since the last mark (none yet: since the page opened).
  async heardSinceMark() {
    return this.page.evaluate(() => window.volandraHeard.slice(window.volandraHeardMark || 0));
  }

  async markHeard() {
    await this.page.evaluate(() => {
      window.volandraHeardMark = window.volandraHeard.length;
    });
  }

  async listedFiles() {
    return this.page.$$eval('#exam-files a', (links) => links.map((a) => a.download));
  }
}

module.exports = {BrowserEdition};
