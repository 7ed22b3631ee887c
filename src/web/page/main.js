'use strict';
// Puts the page together and starts the program: parameters ?seed=N, ?mono and ?sound=none.
(function () {
  const $ = (id) => document.getElementById(id);
  const parameters = new URLSearchParams(location.search);
  const programArguments = [];
  if (parameters.has('seed')) programArguments.push('--seed=' + parameters.get('seed'));
  if (parameters.has('mono')) programArguments.push('--mono');

  const screen = new Volandra.Screen($('screen'), $('cursor'), $('viewport'),
                                     parameters.has('mono'));
  const spoken = new Volandra.SpokenScreen($('spoken'));
  new Volandra.Contrast($('high-contrast'), (on) => screen.setHighContrast(on));
  new Volandra.FullScreen($('full-screen'), $('status'));
  const sound = new Volandra.Sound(parameters.get('sound') !== 'none');
  const printed = new Volandra.PrintedList({
    list: $('printed'), view: $('print-view'), pages: $('print-pages'),
    printButton: $('print-now'), textLink: $('print-text'), closeButton: $('print-close'),
  });
  const map = new Volandra.StateMap($('state-map'), $('map-caption'), $('map-toggle'), $('map-box'));
  // The map's palette follows the screen's.
  document.documentElement.classList.toggle('mono', parameters.has('mono'));
  let drive = null;

  // The program's one wait: woken by a key typed during it, or by its time-out.
  let waiting = null;
  const wakeWaiting = () => {
    if (!waiting) return;
    const wait = waiting;
    waiting = null;
    clearTimeout(wait.timer);
    wait.wakeUp();
  };
  const keys = new Volandra.Keys({
    display: $('display'), touchField: $('touch-keys'),
    buttons: document.querySelectorAll('#touch-buttons button'),
    firstControl: () => document.querySelector('#page-buttons button:not([hidden])'),
    onKey: wakeWaiting,
  });
  $('open-files-button').addEventListener('click', () => $('open-files').click());
  for (const gesture of ['keydown', 'pointerdown']) {
    document.addEventListener(gesture, () => sound.start(), {capture: true});
  }

  window.Module = {
    arguments: programArguments,
    page: {
      wait(timeout, wakeUp) {
        // Waiting for the next key: all that the last one changed is on the screen.
        if (timeout < 0) spoken.speak(screen.text());
        waiting = {wakeUp, timer: timeout >= 0 ? setTimeout(wakeWaiting, timeout) : undefined};
      },
      takeKey: () => keys.take(),
      present: (cells, row, column) => screen.present(cells, row, column),
      setGlyphs: (glyphs) => screen.setGlyphs(glyphs),
      soundNow: () => sound.now(),
      playTone: (frequency, start, duration) => sound.play(frequency, start, duration),
      driveChanged: () => drive && drive.changed(),
      printJob: (title, text) => printed.add(title, text),
      showStates: (states) => map.highlight(states),
      ended() {
        document.body.dataset.state = 'ended';
        $('status').textContent = 'VOLANDRA has ended. Reload the page to start it again.';
      },
    },
    onRuntimeInitialized() {
      drive = new Volandra.StoredDrive(window.Module.FS, {
        list: $('exam-files'), allLink: $('all-files'), opener: $('open-files'),
      });
      drive.show();
      document.body.dataset.state = 'running';
      $('status').textContent = '';
    },
    printErr: (text) => console.error(text),
  };
  const loader = document.createElement('script');
  loader.src = 'volandra.js';
  document.body.appendChild(loader);
})();
