'use strict';
// The browser edition in a page of headless Chromium, seen as the user sees it: the rows of
// #screen, the cursor, the keyboard, the side panel's links.
const KEYS = {Enter: 'Enter', Escape: 'Escape', ArrowDown: 'ArrowDown', End: 'End'};

class BrowserEdition {
  constructor(page) {
    this.page = page;
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  }

  async rows() {
    return this.page.$$eval('#screen > .row', (rows) => rows.map((r) => r.textContent.trimEnd()));
  }

  // The cursor's 0-based column and row, as drawn.
  async cursor() {
    return this.page.$eval('#cursor', (c) => [Number(c.style.getPropertyValue('--column')),
                                              Number(c.style.getPropertyValue('--row'))]);
  }

  async press(key) {
    if (typeof key === 'string') await this.page.keyboard.press(KEYS[key]);
    else await this.page.keyboard.type(key.text);
  }

  // The class names of each run of one colour in a row (0-based).
  async rowClasses(row) {
    return this.page.$$eval(`#screen > .row:nth-child(${row + 1}) > span`,
                            (spans) => spans.map((s) => s.className));
  }

  async listedFiles() {
    return this.page.$$eval('#exam-files a', (links) => links.map((a) => a.download));
  }
}

module.exports = {BrowserEdition};
