'use strict';
// What a screen reader hears: a polite live region given, each time the program waits (for a
// key, or through a pause), the screen text of what the screens since the last wait changed (the
// program reads it: rows whole, without decoration, a question with its choices, the place of
// the answer last). While a line is typed only its row changes at each key: that row, the echo
// of what is typed, is said once the typing stops, or before what the next screen says. The drawn
// screen itself is hidden from readers, so that this text is the only copy of it they meet.
var Volandra = Volandra || {};

Volandra.SpokenScreen = class {
  static LINE_ENTRY = 1;
  static ECHO_MS = 700;

  constructor(region) {
    this.region = region;
    this.lines = [];
    this.echo = null;
    this.entryRow = 0;  // the cursor's row while a line is typed, else 0
    this.timer = undefined;
  }

  // The lines a screen presented changed, with the cursor on `cursorRow`; `presenting` is what
  // the program does meanwhile.
  add(lines, presenting, cursorRow) {
    const entering = presenting === Volandra.SpokenScreen.LINE_ENTRY;
    const typing = entering && this.entryRow === cursorRow && lines.length === 1 &&
        this.lines.length === 0;
    this.entryRow = entering ? cursorRow : 0;
    if (lines.length === 0) return;
    if (typing) {
      this.echo = lines[0];
      return;
    }
    if (this.echo !== null) this.lines.push(this.echo);
    this.echo = null;
    this.lines.push(...lines);
  }

  // The program waits.
  flush() {
    clearTimeout(this.timer);
    if (this.lines.length > 0) {
      this.speak(this.lines.join('\n'));
      this.lines = [];
    } else if (this.echo !== null) {
      this.timer = setTimeout(() => {
        if (this.echo === null) return;
        this.speak(this.echo);
        this.echo = null;
      }, Volandra.SpokenScreen.ECHO_MS);
    }
  }

  speak(text) {
    // Readers stay silent when a live region is given the text it holds already (the same
    // message after a second wrong key): a trailing no-break space makes it new.
    if (text === this.region.textContent) text += '\u00a0';
    this.region.textContent = text;
  }
};
