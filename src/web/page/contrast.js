'use strict';
// High contrast: each text colour of the screen that stands less than 4.5:1 against its
// background is drawn in black or white instead, whichever stands out more. The "High contrast"
// switch turns it on and off and is remembered; until it is used, the system's wish for more
// contrast decides.
var Volandra = Volandra || {};

Volandra.Contrast = class {
  // The PC's sixteen colours as in volandra.css.
  static PALETTE = [
    0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
    0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
  ];
  static STORED = 'volandra-high-contrast';

  static luminance(rgb) {
    const linear = (shift) => {
      const c = ((rgb >> shift) & 0xff) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
  }

  static ratio(a, b) {
    const [x, y] = [Volandra.Contrast.luminance(a), Volandra.Contrast.luminance(b)];
    return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
  }

  // The colour number a foreground is drawn in on a background, in high contrast.
  static readable(foreground, background) {
    const [f, b] = [Volandra.Contrast.PALETTE[foreground], Volandra.Contrast.PALETTE[background]];
    if (Volandra.Contrast.ratio(f, b) >= 4.5) return foreground;
    return Volandra.Contrast.ratio(0x000000, b) > Volandra.Contrast.ratio(0xffffff, b) ? 0 : 15;
  }

  // `onChange(on)` is called now and whenever the switch or the system's setting changes it.
  constructor(button, onChange) {
    this.button = button;
    this.onChange = onChange;
    this.system = window.matchMedia('(prefers-contrast: more)');
    this.system.addEventListener('change', () => this.apply());
    button.addEventListener('click', () => {
      const on = !this.on();
      try {
        localStorage.setItem(Volandra.Contrast.STORED, on ? 'on' : 'off');
      } catch {
        // Storage refused (private mode, file://): the switch holds for this visit only.
        this.unstored = on;
      }
      this.apply();
    });
    this.apply();
  }

  on() {
    if (this.unstored !== undefined) return this.unstored;
    let stored = null;
    try {
      stored = localStorage.getItem(Volandra.Contrast.STORED);
    } catch {
      // As above: no storage, no remembered choice.
    }
    return stored === null ? this.system.matches : stored === 'on';
  }

  apply() {
    const on = this.on();
    this.button.setAttribute('aria-pressed', String(on));
    this.onChange(on);
  }
};
