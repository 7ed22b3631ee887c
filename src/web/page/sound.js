'use strict';
// The tone generator: square waves through Web Audio. Browsers allow sound only after the first
// key or tap, so until then (and with ?sound=none) the sound clock is the page's clock and tones
// pass in silence; from then on it is the audio clock, kept continuous across the switch. The
// page's Sound button turns it off and on: off, nothing sounds and tones take no time at all.
var Volandra = Volandra || {};

Volandra.Sound = class {
  static VOLUME = 0.08;

  constructor(enabled, on) {
    this.enabled = enabled;
    this.on = on;
    this.sounding = new Set();
    this.context = null;
    this.output = null;
    this.source = 'page';
    this.offset = 0;
    this.waiting = [];  // tones on the page's clock, to be scheduled once audio runs
  }

  // Called on every key and tap; the first one (a user gesture) opens the audio output.
  start() {
    if (!this.enabled || this.context) return;
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    this.context = new AudioContext();
    this.output = this.context.createGain();
    this.output.gain.value = Volandra.Sound.VOLUME;
    this.output.connect(this.context.destination);
    this.context.resume();
  }

  raw(source) {
    return source === 'audio' ? this.context.currentTime : performance.now() / 1000;
  }

  now() {
    const wanted = this.context && this.context.state === 'running' ? 'audio' : 'page';
    if (wanted !== this.source) {
      const before = this.raw(this.source) + this.offset;
      this.source = wanted;
      this.offset = before - this.raw(wanted);
      if (wanted === 'audio') {
        const waiting = this.waiting;
        this.waiting = [];
        for (const tone of waiting) this.schedule(tone);
      }
    }
    return this.raw(this.source) + this.offset;
  }

  heard() {
    return this.enabled && this.on;
  }

  // Off cuts short every tone scheduled.
  setOn(on) {
    this.on = on;
    if (on) return;
    this.waiting = [];
    for (const oscillator of this.sounding) oscillator.stop();
    this.sounding.clear();
  }

  play(frequency, start, duration) {
    if (!this.heard()) return;
    const tone = {frequency, start, duration};
    if (this.now() >= start + duration) return;
    if (this.source === 'audio') {
      this.schedule(tone);
    } else {
      const now = this.now();
      this.waiting = this.waiting.filter((t) => t.start + t.duration > now);
      this.waiting.push(tone);
    }
  }

  schedule({frequency, start, duration}) {
    const begin = start - this.offset;
    const end = begin + duration;
    if (end <= this.context.currentTime) return;
    const oscillator = this.context.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = Math.min(frequency, this.context.sampleRate / 2);
    oscillator.connect(this.output);
    this.sounding.add(oscillator);
    oscillator.onended = () => this.sounding.delete(oscillator);
    oscillator.start(Math.max(begin, this.context.currentTime));
    oscillator.stop(end);
  }
};
