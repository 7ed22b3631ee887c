'use strict';
// The Progress view's map: each state filled by its box (the lowest box of its cards, 0 for never
// asked), with a legend that counts the states of each. Its paths are copied from the panel's map
// when the view opens, whatever way the panel came by them; the report's table of the states by
// box says the same in text.
var Volandra = Volandra || {};

Volandra.BoxMap = class {
  static SVG = 'http://www.w3.org/2000/svg';

  constructor(source, svg, legend) {
    this.source = source;
    this.svg = svg;
    this.legend = legend;
    this.boxes = new Array(50).fill(0);
    this.paths = [];
    this.copied = false;
    this.counts = [];
    for (let box = 0; box <= 5; ++box) {
      const item = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = `swatch box-${box}`;
      swatch.setAttribute('aria-hidden', 'true');
      const count = document.createElement('span');
      item.append(swatch, count);
      legend.append(item);
      this.counts.push(count);
    }
    this.paint();
  }

  // The boxes' words, as the report's table "States by box" gives them.
  static WORDS = ['missed', 'learning', 'growing', 'nearly known', 'known'];

  static said(box) {
    return box === 0 ? 'never asked' : `${Volandra.BoxMap.WORDS[box - 1]} (box ${box})`;
  }

  // A fresh copy of the panel's states: only their outlines, with the transforms of the groups
  // they may stand in, so that nothing of the panel's own (highlight, ids) comes along.
  copy() {
    this.copied = true;
    const viewBox = this.source.getAttribute('viewBox');
    if (viewBox) this.svg.setAttribute('viewBox', viewBox);
    this.paths = [...this.source.querySelectorAll('path[data-state]')].map((path) => {
      const transforms = [];
      for (let node = path; node && node !== this.source; node = node.parentNode) {
        if (node.getAttribute('transform')) transforms.unshift(node.getAttribute('transform'));
      }
      const copy = document.createElementNS(Volandra.BoxMap.SVG, 'path');
      copy.setAttribute('d', path.getAttribute('d'));
      if (transforms.length > 0) copy.setAttribute('transform', transforms.join(' '));
      copy.dataset.state = path.dataset.state;
      copy.name = path.querySelector('title')?.textContent || `State ${path.dataset.state}`;
      copy.append(document.createElementNS(Volandra.BoxMap.SVG, 'title'));
      return copy;
    });
    this.svg.replaceChildren(...this.paths);
    this.paint();
  }

  // The states' boxes, entry k - 1 for state k.
  show(boxes) {
    this.boxes = boxes;
    // Copied before the panel had its paths (the view opened as the page started): again now.
    if (this.copied && this.paths.length === 0) this.copy();
    else this.paint();
  }

  paint() {
    for (const path of this.paths) {
      const box = this.boxes[Number(path.dataset.state) - 1] || 0;
      path.setAttribute('class', `box-${box}`);
      path.dataset.box = String(box);
      path.firstChild.textContent = `${path.name}: ${Volandra.BoxMap.said(box)}`;
    }
    this.counts.forEach((count, box) => {
      const states = this.boxes.filter((b) => b === box).length;
      const name = Volandra.BoxMap.said(box);
      count.textContent = `${name[0].toUpperCase()}${name.slice(1)}: ` +
          `${states} ${states === 1 ? 'state' : 'states'}`;
    });
  }
};
