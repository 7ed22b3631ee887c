'use strict';
// Puts the page together and starts the program: parameters ?seed=N, ?mono, ?sound=none and
// ?test=PATH (a test file beside the site, put on A:).
(function () {
  const $ = (id) => document.getElementById(id);
  const parameters = new URLSearchParams(location.search);
  const programArguments = [];
  if (parameters.has('seed')) programArguments.push('--seed=' + parameters.get('seed'));
  if (parameters.has('mono')) programArguments.push('--mono');

  const status = $('status');
  const fail = (text) => {
    document.body.dataset.state = 'failed';
    status.textContent = text;
  };

  const screen = new Volandra.Screen($('screen'), $('cursor'), $('viewport'),
                                     parameters.has('mono'));
  const spoken = new Volandra.SpokenScreen($('spoken'));
  const reading = new Volandra.ReadingView($('reading'), $('grid-view'),
                                           () => screen.followCursor());
  new Volandra.Contrast($('high-contrast'), (on) => screen.setHighContrast(on));
  new Volandra.FullScreen($('full-screen'), status);
  const soundSetting = new Volandra.SoundSetting($('sound'), parameters.get('sound') !== 'none');
  const sound = new Volandra.Sound(parameters.get('sound') !== 'none', soundSetting.on);
  const printed = new Volandra.PrintedList({
    list: $('printed'), view: $('print-view'), pages: $('print-pages'),
    printButton: $('print-now'), textLink: $('print-text'), closeButton: $('print-close'),
  });
  const map = new Volandra.StateMap($('state-map'), $('map-caption'), $('map-toggle'), $('map-box'));
  // Names typed in the map quiz, until the program takes them for the study record.
  const mapAnswers = [];
  new Volandra.MapQuiz(map, {
    nameButton: $('map-name-quiz'), findButton: $('map-find-quiz'), box: $('map-quiz-box'),
    question: $('map-quiz-question'), form: $('map-quiz-form'),
    answerLine: $('map-quiz-answer-line'),
    answer: $('map-quiz-answer'), hintButton: $('map-quiz-hint'), nextButton: $('map-quiz-next'),
    stopButton: $('map-quiz-stop'), score: $('map-quiz-score'), said: $('map-quiz-said'),
  }, parameters.has('seed') ? Number(parameters.get('seed')) : undefined, (answer) => {
    mapAnswers.push(answer);
    wakeWaiting();
  });
  // The map's palette follows the screen's.
  document.documentElement.classList.toggle('mono', parameters.has('mono'));
  const drive = new Volandra.StoredDrive({
    list: $('exam-files'), allLink: $('all-files'), opener: $('open-files'),
    kept: $('drive-kept'), message: $('drive-message'), refusedList: $('refused-files'),
    onStored: () => wakeWaiting(),
  });

  const record = new Volandra.StudyRecord({
    keepButton: $('keep-progress'), practiceButton: $('practice'), showButton: $('show-progress'),
    downloadButton: $('download-record'), forgetButton: $('forget-record'),
    message: $('record-message'), view: $('progress-view'), closeButton: $('progress-close'),
    report: $('progress-report'),
    boxMap: new Volandra.BoxMap($('state-map'), $('progress-map'), $('progress-legend')),
  }, () => wakeWaiting());

  // From a folder (file://) the program comes as one file with everything inside, since the
  // browser fetches nothing there; served, as separate files that the service worker keeps.
  const fromFolder = location.protocol === 'file:';
  const linked = new Volandra.LinkedTest(parameters.get('test'),
                                         (text) => { $('linked-test').textContent = text; });
  const samples = new Volandra.SampleDisk({
    embedded: fromFolder, url: 'samples.pack', tell: (text) => drive.tell(text),
    onArrived: () => wakeWaiting(), linked, limit: () => drive.limit,
  });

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
  // A program waiting for a tune to end goes on at once when the sound goes off.
  soundSetting.onChange = (on) => {
    sound.setOn(on);
    wakeWaiting();
  };

  window.Module = {
    arguments: programArguments,
    page: {
      wait(timeout, wakeUp) {
        spoken.flush();
        waiting = {wakeUp, timer: timeout >= 0 ? setTimeout(wakeWaiting, timeout) : undefined};
      },
      takeKey: () => keys.take(),
      present: (cells, row, column) => screen.present(cells, row, column),
      screenText(lines, rows, presenting) {
        spoken.add(lines.split('\n').slice(0, -1), presenting, screen.cursorAt[0]);
        reading.present(rows.split('\n').slice(0, -1), screen.cursorAt[0], presenting);
      },
      setGlyphs: (glyphs) => screen.setGlyphs(glyphs),
      soundNow: () => sound.now(),
      soundOn: () => sound.heard(),
      playTone: (frequency, start, duration) => sound.play(frequency, start, duration),
      loadDrive: (fs) => drive.load(fs),
      storeFile: (path, written) => drive.storeFile(path, written),
      fileStored: (number) => drive.fileStored(number),
      driveChanged: () => drive.changed(),
      loadRecord: (fs) => record.load(fs),
      takeMapAnswer: () => mapAnswers.shift() ?? null,
      record,
      setUploadLimit(bytes) {
        drive.limit = bytes;
      },
      printJob: (title, text) => printed.add(title, text),
      addMapState: (state, name, capital, pathData) => map.add(state, name, capital, pathData),
      showStates: (states) => map.highlight(states),
      samplesReady: () => samples.ready(window.Module.FS),
      refused: (reason) => fail('VOLANDRA did not start: ' + reason),
      ended() {
        document.body.dataset.state = 'ended';
        status.textContent = 'VOLANDRA has ended. Reload the page to start it again.';
      },
    },
    onRuntimeInitialized() {
      drive.show();
      document.body.dataset.state = 'running';
      status.textContent = '';
      // Once the program is in, so that keeping the files offline never slows the first start.
      if (location.protocol !== 'file:' && 'serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js').catch((error) => {
          console.error('VOLANDRA will not start without the network', error);
        });
      }
    },
    // The loader could not fetch or start the program (a missing file, no WebAssembly).
    onAbort: (what) => fail('VOLANDRA could not be started: ' + what),
    printErr: (text) => console.error(text),
  };
  // The loader leaves some failures (a .wasm that cannot be fetched) as unhandled rejections.
  const failedStart = (why) => {
    if (document.body.dataset.state !== 'running') fail('VOLANDRA could not be started: ' + why);
  };
  window.addEventListener('error', (event) => failedStart(event.message));
  window.addEventListener('unhandledrejection', (event) => failedStart(
      event.reason && event.reason.message ? event.reason.message : String(event.reason)));

  const loader = document.createElement('script');
  loader.src = fromFolder ? 'volandra-folder.js' : 'volandra.js';
  loader.onerror = () => fail(`VOLANDRA could not be started: ${loader.src} did not load.`);
  document.body.appendChild(loader);
})();
