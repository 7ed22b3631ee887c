'use strict';
// The map beside the screen: one path per state (data-state, its number in the state table),
// named by its <title>, drawn when the program gives its outlines at start-up (the same the
// review's braille map uses, so the site carries them once). The states whose facts the screen
// shows are highlighted (aria-current) and named in the map's accessible name and its caption.
// `paths` finds a state's path by its number, for colourings of other kinds (classes of their own).
var Volandra = Volandra || {};

Volandra.StateMap = class {
  constructor(svg, caption, toggle, box) {
    this.svg = svg;
    this.caption = caption;
    this.paths = new Map();
    toggle.addEventListener('click', () => {
      const open = toggle.getAttribute('aria-expanded') !== 'true';
      toggle.setAttribute('aria-expanded', String(open));
      box.hidden = !open;
    });
    this.highlight([]);
  }

  // Draws state `state` (a number), named `name`, from its SVG path data; its capital is kept
  // for the map quiz's hint (data-capital).
  add(state, name, capital, pathData) {
    const SVG = 'http://www.w3.org/2000/svg';
    const path = document.createElementNS(SVG, 'path');
    path.dataset.state = String(state);
    path.dataset.capital = capital;
    path.setAttribute('d', pathData);
    const title = document.createElementNS(SVG, 'title');
    title.textContent = name;
    path.appendChild(title);
    this.svg.appendChild(path);
    this.paths.set(state, path);
  }

  // Highlights exactly these states (numbers, in the order they are to be named).
  highlight(states) {
    const shown = states.filter((state) => this.paths.has(state));
    for (const [state, path] of this.paths) {
      if (shown.includes(state)) path.setAttribute('aria-current', 'true');
      else path.removeAttribute('aria-current');
    }
    const names = shown.map((state) => this.paths.get(state).querySelector('title').textContent);
    const said = names.length === 0 ? 'No state is highlighted.'
                                    : `Highlighted: ${Volandra.StateMap.list(names)}.`;
    this.caption.textContent = said;
    this.svg.setAttribute('aria-label', `Map of the fifty states. ${said}`);
  }

  // "A", "A and B", "A, B and C".
  static list(names) {
    if (names.length < 2) return names.join('');
    return `${names.slice(0, -1).join(', ')} and ${names[names.length - 1]}`;
  }
};
