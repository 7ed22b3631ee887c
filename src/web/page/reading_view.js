'use strict';
// The reading view of narrow windows (a phone held upright, a page zoomed far), where the 80
// columns would be drawn below 12 px: the screen's text as the program reads it, row by row in
// lines that wrap at a readable size, the line being typed with its caret. The page's style sheet
// shows it instead of the grid there; "80 x 25 screen" switches to the grid and back, and the
// browser remembers the choice (the page's first lines read it, before anything is drawn).
var Volandra = Volandra || {};

Volandra.ReadingView = class {
  static STORED = 'volandra-view';
  static PAUSE = 2;

  // `onGrid()`: the grid is shown again.
  constructor(view, button, onGrid) {
    this.view = view;
    this.button = button;
    this.show();
    button.addEventListener('click', () => {
      const grid = !document.documentElement.classList.contains('grid');
      document.documentElement.classList.toggle('grid', grid);
      try {
        localStorage.setItem(Volandra.ReadingView.STORED, grid ? 'grid' : 'reading');
      } catch (error) {
        // No storage for this page: the choice lasts a visit.
      }
      this.show();
      if (grid) onGrid();
    });
  }

  show() {
    this.button.setAttribute('aria-pressed',
                             String(document.documentElement.classList.contains('grid')));
  }

  // `rows`: the 25 rows as read ('' for blank or decoration); the cursor on `cursorRow`, where
  // the caret stands while the program waits for a key.
  present(rows, cursorRow, presenting) {
    const lines = [];
    rows.forEach((text, i) => {
      const typing = i + 1 === cursorRow && presenting !== Volandra.ReadingView.PAUSE;
      if (text === '' && !typing) return;
      const line = document.createElement('div');
      line.textContent = text;
      if (typing) {
        line.className = 'typing';
        const caret = document.createElement('span');
        caret.className = 'caret';
        line.append(caret);
      }
      lines.push(line);
    });
    this.view.replaceChildren(...lines);
  }
};
