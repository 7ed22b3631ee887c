'use strict';
// Draws the program's 80 x 25 screen model into #screen: one row element per screen row whose
// text is the row's 80 glyphs, in runs of one colour; a row is redrawn only when it changed.
// Where the window is narrower than the screen, #viewport pans to keep the cursor's cell in view.
var Volandra = Volandra || {};

Volandra.Screen = class {
  static ROWS = 25;
  static COLUMNS = 80;

  constructor(screen, cursor, viewport, monochrome) {
    this.cursor = cursor;
    this.viewport = viewport;
    this.monochrome = monochrome;
    this.highContrast = false;
    this.cursorAt = [1, 1];
    this.glyphs = [];
    this.classes = new Map();
    this.shown = null;
    this.blinkAgain = false;
    this.following = false;
    this.rows = [];
    for (let r = 0; r < Volandra.Screen.ROWS; ++r) {
      const row = document.createElement('div');
      row.className = 'row';
      screen.appendChild(row);
      this.rows.push(row);
    }
  }

  setGlyphs(codes) {
    this.glyphs = Array.from(codes, (c) => String.fromCodePoint(c));
  }

  present(cells, cursorRow, cursorColumn) {
    const width = Volandra.Screen.COLUMNS * 2;
    for (let r = 0; r < Volandra.Screen.ROWS; ++r) {
      const start = r * width;
      if (this.shown && Volandra.Screen.same(cells, this.shown, start, width)) continue;
      this.drawRow(this.rows[r], cells, start);
    }
    this.shown = Uint16Array.from(cells);
    this.cursorAt = [cursorRow, cursorColumn];
    const under = cells[((cursorRow - 1) * Volandra.Screen.COLUMNS + cursorColumn - 1) * 2 + 1];
    // A new animation name starts the cursor's few seconds of blinking again.
    this.blinkAgain = !this.blinkAgain;
    this.cursor.className =
        this.classOf(under & 0x0f) + (this.blinkAgain ? ' blink-again' : ' blink');
    this.cursor.style.setProperty('--row', cursorRow - 1);
    this.cursor.style.setProperty('--column', cursorColumn - 1);
    // Once a frame: reading where the cursor stands lays the page out, which a screen drawn in
    // several steps (the title) would otherwise pay at every step.
    if (!this.following) {
      this.following = true;
      requestAnimationFrame(() => {
        this.following = false;
        this.followCursor();
      });
    }
  }

  // Draws the screen again in the other palette.
  setHighContrast(on) {
    this.highContrast = on;
    this.classes.clear();
    if (!this.shown) return;
    const cells = this.shown;
    this.shown = null;
    this.present(cells, ...this.cursorAt);
  }

  // Keeps a few cells beside the cursor in view too, so that what is typed shows with its line.
  // Nothing to follow while the reading view stands in for the grid.
  followCursor() {
    if (this.cursor.offsetParent === null) return;
    const view = this.viewport.getBoundingClientRect();
    const cursor = this.cursor.getBoundingClientRect();
    const margin = Math.min(4 * cursor.width, view.width / 4);
    if (cursor.left < view.left + margin) {
      this.viewport.scrollLeft -= view.left + margin - cursor.left;
    } else if (cursor.right > view.right - margin) {
      this.viewport.scrollLeft += cursor.right - (view.right - margin);
    }
  }

  static same(a, b, start, length) {
    for (let i = start; i < start + length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  drawRow(row, cells, start) {
    const runs = document.createDocumentFragment();
    let text = '';
    let attribute = cells[start + 1];
    const flush = () => {
      const span = document.createElement('span');
      span.className = this.classOf(attribute);
      span.textContent = text;
      runs.appendChild(span);
      text = '';
    };
    for (let c = 0; c < Volandra.Screen.COLUMNS; ++c) {
      const code = cells[start + 2 * c];
      const cellAttribute = cells[start + 2 * c + 1];
      if (cellAttribute !== attribute) {
        flush();
        attribute = cellAttribute;
      }
      text += code < 256 ? this.glyphs[code] : String.fromCodePoint(code);  // braille
    }
    flush();
    row.replaceChildren(runs);
  }

  // Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7. The
  // monochrome palette shows what a monochrome display (and the terminal edition without
  // colour) shows: bright as white, dark on light as reverse video.
  classOf(attribute) {
    let name = this.classes.get(attribute);
    if (name !== undefined) return name;
    const foreground = attribute & 0x0f;
    const background = (attribute >> 4) & 0x07;
    if (this.monochrome) {
      if (background > (foreground & 0x07)) name = 'f0 b7';
      else name = foreground >= 8 ? 'f15 b0' : 'f7 b0';
    } else if (this.highContrast) {
      name = 'f' + Volandra.Contrast.readable(foreground, background) + ' b' + background;
    } else {
      name = 'f' + foreground + ' b' + background;
    }
    if (attribute & 0x80) name += ' k';
    this.classes.set(attribute, name);
    return name;
  }
};
