'use strict';
// The study record beside the screen: "Keep my progress" and "Practice what I miss" (switches,
// off until the student turns them on, remembered in this browser), "Download my record" (the
// same record as the terminal edition's, in a file named after the student, whose name is asked
// once), "Forget my progress" and the Progress view. The
// program reads the record from the file MIRROR, written before it starts and again (with a new
// `version`) when another tab or "Forget" changes the record; it hands over each answer's lines,
// kept here only while "Keep my progress" is on, and the progress report after every change, with
// each state's box for the view's map.
var Volandra = Volandra || {};

Volandra.StudyRecord = class {
  static MIRROR = '/record/record.tsv';
  static KEEP = 'volandra-keep-progress';
  static PRACTICE = 'volandra-practice';
  static NAME = 'volandra-student-name';

  constructor(controls, wakeProgram) {
    Object.assign(this, controls);
    this.wakeProgram = wakeProgram;
    this.version = 0;
    this.text = '';
    this.last = undefined;
    this.store = null;
    this.fs = null;
    // The store's work, one step after another, so that every read sees this tab's appends.
    this.queue = Promise.resolve();
    this.name = Volandra.StudyRecord.rememberedName();
    this.nameVersion = 0;
    this.keeping = Volandra.StudyRecord.remembered(Volandra.StudyRecord.KEEP);
    this.practice = this.keeping && Volandra.StudyRecord.remembered(Volandra.StudyRecord.PRACTICE);
    this.showSwitches();
    this.keepButton.addEventListener('click', () => this.setSwitches(!this.keeping, false));
    this.practiceButton.addEventListener('click', () =>
      this.setSwitches(this.keeping || !this.practice, !this.practice));
    this.downloadButton.addEventListener('click', () => this.download());
    this.forgetButton.addEventListener('click', () => this.forget());
    this.modal = new Volandra.ModalView(this.view);
    this.showButton.addEventListener('click', () => {
      this.boxMap.copy();
      this.modal.open(this.closeButton);
    });
    this.closeButton.addEventListener('click', () => this.modal.close());
  }

  static remembered(key) {
    try {
      return localStorage.getItem(key) === 'on';
    } catch (error) {
      return false;
    }
  }

  // Reads the record into `fs` before the program starts; never rejects.
  async load(fs) {
    this.fs = fs;
    fs.mkdir('/record');
    try {
      await this.open(this.keeping);
    } catch (error) {
      this.keepButton.disabled = this.practiceButton.disabled = true;
      this.keeping = this.practice = false;
      this.showSwitches();
      this.tell('Progress cannot be kept: this browser gives the page no storage (' +
                Volandra.StoredDrive.reason(error) + ').');
      return;
    }
    await this.work(() => this.read());
  }

  async open(create) {
    this.store = this.store || await Volandra.RecordStore.open(create);
    if (this.store) this.store.onOtherTab = () => this.changed(() => this.read());
  }

  // Runs `step` after the steps before it; a failure is told on the page.
  work(step) {
    this.queue = this.queue.then(step).catch((error) => this.tell(
        'The study record could not be kept in this browser\'s storage (' +
        Volandra.StoredDrive.reason(error) + ').'));
    return this.queue;
  }

  // The record as stored, into the mirror for the program.
  async read() {
    if (this.store) ({text: this.text, last: this.last} = await this.store.read());
    this.fs.writeFile(Volandra.StudyRecord.MIRROR, this.text);
    ++this.version;
    this.downloadButton.disabled = this.forgetButton.disabled = this.text === '';
  }

  // After `step`, the program reads the record again.
  changed(step) {
    return this.work(async () => {
      await step();
      this.wakeProgram();
    });
  }

  // Whether the lines are kept (the program's call).
  keep(header, lines) {
    if (!this.keeping) return false;
    this.work(async () => {
      await this.open(true);
      this.last = await this.store.append(header, lines);
    });
    this.text += (this.text === '' ? header : '') + lines;
    this.downloadButton.disabled = this.forgetButton.disabled = false;
    return true;
  }

  // The compacted record, only while progress is kept: a page that keeps nothing writes nothing.
  replace(text) {
    if (!this.keeping) return;
    this.work(async () => {
      await this.store.replace(text, this.last);
      ({text: this.text, last: this.last} = await this.store.read());
    });
  }

  practising() {
    return this.practice;
  }

  setSwitches(keeping, practice) {
    this.keeping = keeping;
    this.practice = keeping && practice;
    try {
      localStorage.setItem(Volandra.StudyRecord.KEEP, this.keeping ? 'on' : 'off');
      localStorage.setItem(Volandra.StudyRecord.PRACTICE, this.practice ? 'on' : 'off');
    } catch (error) {
      // No storage for this page: the choice lasts a visit.
    }
    this.showSwitches();
    this.wakeProgram();
  }

  showSwitches() {
    this.keepButton.setAttribute('aria-pressed', String(this.keeping));
    this.practiceButton.setAttribute('aria-pressed', String(this.practice));
  }

  // The student's name, asked the first time and remembered; '' when none is given.
  static rememberedName() {
    try {
      return localStorage.getItem(Volandra.StudyRecord.NAME) || '';
    } catch (error) {
      return '';  // no storage for this page: asked at each visit's first download
    }
  }

  // The name asked the first time; the program, woken (it runs at once, since it waits), keeps it
  // in the record if the record does not hold it yet.
  askName() {
    if (!this.name) {
      this.name = (window.prompt('Your name, for your record and its file:') || '').trim();
      try {
        if (this.name) localStorage.setItem(Volandra.StudyRecord.NAME, this.name);
      } catch (error) {
        // As above.
      }
    }
    ++this.nameVersion;
    this.wakeProgram();
  }

  // record-NAME.tsv, the name's letters and digits kept and the rest made dashes.
  static fileName(name) {
    const safe = name.normalize('NFC').replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '')
        .slice(0, 60);
    return safe ? `record-${safe}.tsv` : 'record.tsv';
  }

  download() {
    this.askName();
    const fileName = Volandra.StudyRecord.fileName(this.name);
    this.work(async () => {
      // As stored, with what other tabs have kept.
      const {text} = this.store ? await this.store.read() : {text: this.text};
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'text/tab-separated-values'}));
      link.download = fileName;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    });
  }

  forget() {
    if (!window.confirm('Forget your progress? Every answer kept in this browser is deleted, ' +
                        'and cannot be brought back.')) {
      return;
    }
    this.changed(async () => {
      if (this.store) await this.store.clear();
      this.text = '';
      await this.read();
      this.tell('Your progress is forgotten.');
    });
  }

  showReport(text, boxes) {
    this.report.textContent = text;
    this.boxMap.show(boxes);
  }

  tell(words) {
    this.message.textContent = words;
  }
};
