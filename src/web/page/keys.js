'use strict';
// The keyboard: browser key events become the program's key numbers (a Unicode character, or
// minus a scan code for cursor, editing and function keys), queued until the program reads them.
// On touch screens a hidden field brings up the on-screen keyboard and buttons give the keys it
// lacks. Keys go to the program only while the focus is on the screen; F6 moves the focus between
// the screen and the page's controls, and the keys the program has no use for (F5, F7 to F9) are
// left to the browser.
var Volandra = Volandra || {};

Volandra.Keys = class {
  static NAMED = {
    Enter: 13, Backspace: 8, Escape: 27, Tab: 9,
    Home: -71, ArrowUp: -72, PageUp: -73, ArrowLeft: -75, ArrowRight: -77, End: -79,
    ArrowDown: -80, PageDown: -81, Insert: -82, Delete: -83,
    F1: -59, F2: -60, F3: -61, F4: -62, F10: -68, F11: -133, F12: -134,
  };

  // `firstControl()`: where F6 takes the focus from the screen.
  constructor({display, touchField, buttons, firstControl, onKey}) {
    this.queue = [];
    this.onKey = onKey;
    const onScreen = (target) => target === display || target === touchField ||
                                 target === document.body || target === document.documentElement;
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F6' && !event.ctrlKey && !event.altKey && !event.metaKey) {
        event.preventDefault();
        if (onScreen(event.target)) firstControl().focus();
        else display.focus();
        return;
      }
      if (!onScreen(event.target)) return;
      const key = Volandra.Keys.numberOf(event);
      if (key === null) return;
      event.preventDefault();
      this.push(key);
    });
    display.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      // Else the tap's mouse events, which follow, take the focus away from the field again.
      event.preventDefault();
      touchField.focus({preventScroll: true});
    });
    // Characters from an on-screen keyboard arrive as text, not as key events. A keyboard that
    // composes words (an IME) shows each word in the field as it grows and commits it at the
    // end: only the committed text is typed.
    let composing = false;
    const typeField = () => {
      for (const c of touchField.value) this.push(c.codePointAt(0));
      touchField.value = '';
    };
    touchField.addEventListener('compositionstart', () => { composing = true; });
    touchField.addEventListener('compositionend', () => {
      composing = false;
      typeField();
    });
    touchField.addEventListener('beforeinput', (event) => {
      if (composing || event.isComposing || event.inputType === 'insertCompositionText') return;
      event.preventDefault();
      if (event.inputType === 'deleteContentBackward') this.push(8);
      else if (event.inputType === 'insertLineBreak') this.push(13);
      else if (event.data) for (const c of event.data) this.push(c.codePointAt(0));
    });
    // Browsers without beforeinput leave the text in the field.
    touchField.addEventListener('input', (event) => {
      if (!composing && !event.isComposing) typeField();
    });
    for (const button of buttons) {
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => this.push(Number(button.dataset.key)));
    }
  }

  static numberOf(event) {
    if (event.isComposing) return null;
    // Shift+Tab leaves the screen backwards, as on any page.
    if (event.key === 'Tab' && event.shiftKey) return null;
    // Ctrl+Enter is the line feed.
    if (event.key === 'Enter' && event.ctrlKey && !event.altKey && !event.metaKey) return 10;
    // The browser keeps its own shortcuts; AltGr (Ctrl+Alt on some systems) types characters.
    if ((event.ctrlKey || event.metaKey || event.altKey) && !event.getModifierState('AltGraph')) {
      return null;
    }
    if (Object.hasOwn(Volandra.Keys.NAMED, event.key)) return Volandra.Keys.NAMED[event.key];
    const characters = [...event.key];
    return characters.length === 1 ? characters[0].codePointAt(0) : null;
  }

  push(key) {
    this.queue.push(key);
    this.onKey();
  }

  take() {
    return this.queue.length > 0 ? this.queue.shift() : 0;
  }
};
