'use strict';
// The keyboard: browser key events become the program's key numbers (a Unicode character, or
// minus a scan code for cursor, editing and function keys), queued until the program reads them.
// On touch screens a hidden field brings up the on-screen keyboard and buttons give the keys it
// lacks.
var Volandra = Volandra || {};

Volandra.Keys = class {
  static NAMED = {
    Enter: 13, Backspace: 8, Escape: 27, Tab: 9,
    Home: -71, ArrowUp: -72, PageUp: -73, ArrowLeft: -75, ArrowRight: -77, End: -79,
    ArrowDown: -80, PageDown: -81, Insert: -82, Delete: -83,
    F1: -59, F2: -60, F3: -61, F4: -62, F5: -63, F6: -64, F7: -65, F8: -66, F9: -67, F10: -68,
  };

  // `ownControls`: keys typed into these (the side panel, the print view) are theirs.
  constructor({display, touchField, buttons, ownControls, onKey}) {
    this.queue = [];
    this.onKey = onKey;
    document.addEventListener('keydown', (event) => {
      if (ownControls.some((element) => element.contains(event.target))) return;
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
    // Characters from an on-screen keyboard arrive as text, not as key events.
    touchField.addEventListener('beforeinput', (event) => {
      event.preventDefault();
      if (event.inputType === 'deleteContentBackward') this.push(8);
      else if (event.inputType === 'insertLineBreak') this.push(13);
      else if (event.data) for (const c of event.data) this.push(c.codePointAt(0));
    });
    touchField.addEventListener('input', () => {
      for (const c of touchField.value) this.push(c.codePointAt(0));
      touchField.value = '';
    });
    for (const button of buttons) {
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => this.push(Number(button.dataset.key)));
    }
  }

  static numberOf(event) {
    if (event.isComposing) return null;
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
