'use strict';
// What a screen reader hears: a polite live region that is given, each time the program waits
// for the next key, the text that changed on the screen since it last spoke, row by row from the
// top, without the frames and decorations. The drawn screen itself is hidden from readers, so
// that this text is the only copy of it they meet.
var Volandra = Volandra || {};

Volandra.SpokenScreen = class {
  // Box drawing, blocks, shades, geometric shapes, the frame dots and the CP437 symbols.
  static GLYPHS = /[\u2500-\u25ff\u2219\u00b7\u2022\u263a-\u266b\u2190-\u21ff]/gu;
  // A word made of these alone is decoration: lines of = + - _, of the frame's degree signs and
  // the like.
  static DECORATION = /^[=+\-_*#~.:|^<>\u00b0\u2261]+$/u;
  static RUN = /[=+\-_*#~.\u00b0\u2261]{3,}/gu;

  constructor(region) {
    this.region = region;
    this.spoken = null;
  }

  static clean(text) {
    return text.replace(Volandra.SpokenScreen.GLYPHS, ' ').replace(Volandra.SpokenScreen.RUN, ' ')
        .split(/\s+/u).filter((word) => word && !Volandra.SpokenScreen.DECORATION.test(word))
        .join(' ');
  }

  // The changed part of a row (CP437's glyphs are one UTF-16 unit each), widened to whole words.
  static changed(before, after) {
    let first = 0;
    while (first < after.length && before[first] === after[first]) ++first;
    if (first === after.length) return '';
    let last = after.length - 1;
    while (before[last] === after[last]) --last;
    while (first > 0 && after[first - 1] !== ' ') --first;
    while (last < after.length - 1 && after[last + 1] !== ' ') ++last;
    return after.slice(first, last + 1);
  }

  // `rows`: the screen's rows as text.
  speak(rows) {
    const before = this.spoken || rows.map((row) => ' '.repeat(row.length));
    const lines = rows.map((row, r) => Volandra.SpokenScreen.clean(
        Volandra.SpokenScreen.changed(before[r], row))).filter((line) => line);
    this.spoken = rows;
    if (lines.length === 0) return;
    // Readers stay silent when a live region is given the text it holds already (the same
    // message after a second wrong key): a trailing no-break space makes it new.
    let text = lines.join('\n');
    if (text === this.region.textContent) text += '\u00a0';
    this.region.textContent = text;
  }
};
