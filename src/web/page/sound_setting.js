'use strict';
// The page's Sound button: pressed, tunes and beeps are heard; not pressed, none are. The choice
// is remembered in this browser; ?sound=none silences the page whatever it is.
var Volandra = Volandra || {};

Volandra.SoundSetting = class {
  static KEY = 'volandra-sound';

  constructor(button, allowed) {
    this.button = button;
    this.onChange = null;
    this.on = allowed && Volandra.SoundSetting.remembered() !== 'off';
    this.show();
    if (!allowed) {
      button.disabled = true;
      button.title = 'Silent: the address holds ?sound=none';
      return;
    }
    button.addEventListener('click', () => {
      this.on = !this.on;
      this.show();
      try {
        localStorage.setItem(Volandra.SoundSetting.KEY, this.on ? 'on' : 'off');
      } catch (error) {
        // No storage for this page (private mode, some file:// pages): the choice lasts a visit.
      }
      if (this.onChange) this.onChange(this.on);
    });
  }

  static remembered() {
    try {
      return localStorage.getItem(Volandra.SoundSetting.KEY);
    } catch (error) {
      return null;
    }
  }

  show() {
    this.button.setAttribute('aria-pressed', String(this.on));
  }
};
