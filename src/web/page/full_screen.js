'use strict';
// The "Full screen" button, where the browser has the Fullscreen API: the whole page fills the
// display (on a phone the browser's bars go), and the button brings it back.
var Volandra = Volandra || {};

Volandra.FullScreen = class {
  constructor(button, status) {
    if (!document.fullscreenEnabled) return;
    button.hidden = false;
    const show = () => button.setAttribute('aria-pressed', String(!!document.fullscreenElement));
    document.addEventListener('fullscreenchange', show);
    show();
    button.addEventListener('click', () => {
      const change = document.fullscreenElement ? document.exitFullscreen()
                                                : document.documentElement.requestFullscreen();
      change.catch((error) => {
        status.textContent = 'Full screen was refused: ' + error.message;
      });
    });
  }
};
