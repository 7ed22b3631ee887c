'use strict';
// The terminal edition in tmux, run through the same steps: its screens and the files it
// writes on B: are what the browser edition must match.
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const TMUX_KEYS = {
  Enter: 'Enter', Escape: 'Escape', Tab: 'Tab', Backspace: 'BSpace', Insert: 'IC', Delete: 'DC',
  Home: 'Home', End: 'End', PageUp: 'PPage', PageDown: 'NPage', ArrowUp: 'Up', ArrowDown: 'Down',
  ArrowLeft: 'Left', ArrowRight: 'Right', 'Control+Enter': 'C-j',
  ...Object.fromEntries(Array.from({length: 12}, (_, i) => [`F${i + 1}`, `F${i + 1}`])),
};

class TerminalEdition {
  constructor(binary, seed) {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'volandra-terminal-'));
    this.socket = path.join(this.folder, 'tmux.socket');
    this.drive = path.join(this.folder, 'B');
    this.printed = path.join(this.folder, 'printed.txt');
    fs.mkdirSync(this.drive);
    this.tmux('new-session', '-d', '-x', '80', '-y', '25', '-s', 'volandra',
              `${binary} --seed ${seed} --sound=none --drive B=${this.drive} ` +
                  `--printer=file:${this.printed}`);
  }

  tmux(...args) {
    return execFileSync('tmux', ['-S', this.socket, '-f', '/dev/null', ...args],
                        {encoding: 'utf8', env: {...process.env, TERM: 'xterm-256color',
                                                 LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8'}});
  }

  // The 25 rows, trailing blanks removed.
  rows() {
    const lines = this.tmux('capture-pane', '-p', '-t', 'volandra').split('\n').slice(0, 25);
    while (lines.length < 25) lines.push('');
    return lines.map((line) => line.trimEnd());
  }

  // The cursor's 0-based column and row.
  cursor() {
    return this.tmux('display-message', '-p', '-t', 'volandra', '#{cursor_x} #{cursor_y}')
        .trim().split(' ').map(Number);
  }

  // A touch button is its key here, and text is text however it is typed.
  async press(key) {
    const name = typeof key === 'string' ? key : key.tap;
    if (name) this.tmux('send-keys', '-t', 'volandra', TMUX_KEYS[name]);
    else if (key.open) fs.copyFileSync(key.open, path.join(this.drive, path.basename(key.open)));
    else this.tmux('send-keys', '-t', 'volandra', '-l', key.text ?? key.soft);
  }

  files() {
    return fs.readdirSync(this.drive).sort();
  }

  read(name) {
    return fs.readFileSync(path.join(this.drive, name));
  }

  close() {
    try {
      this.tmux('kill-server');
    } catch (error) {
      // the session has already gone
    }
    fs.rmSync(this.folder, {recursive: true, force: true});
  }
}

module.exports = {TerminalEdition};
