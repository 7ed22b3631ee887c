'use strict';
// The map quiz on the page's map, in two ways. "Name the state": a state is highlighted (class
// asked, its <title> taken away so that no tooltip answers) and its name is typed, judged as the
// State Name quiz judges a name: letters in either case, blanks as typed, no punctuation.
// "Find the state": a name is given and the state is tapped or clicked, or chosen with the arrow
// keys (class chosen) and Enter. Each step is told in the quiz's status line, a polite live
// region, and the score is kept until the quiz is stopped. Each name typed goes to `keepName`,
// which hands it to the program to judge again for the study record.
var Volandra = Volandra || {};

Volandra.MapQuiz = class {
  // `seed` (?seed=N) makes the states asked repeat; without it they are random.
  constructor(map, parts, seed, keepName) {
    this.draw = Number.isSafeInteger(seed) ? Volandra.MapQuiz.generator(seed) : Math.random;
    this.keepName = keepName;
    this.map = map;
    this.parts = parts;
    this.mode = null;
    this.asked = null;
    this.chosen = null;
    this.judged = false;
    parts.nameButton.addEventListener('click', () => this.start('name'));
    parts.findButton.addEventListener('click', () => this.start('find'));
    parts.stopButton.addEventListener('click', () => this.stop());
    parts.nextButton.addEventListener('click', () => this.next());
    parts.hintButton.addEventListener('click', () => this.hint());
    parts.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.answerName(parts.answer.value);
    });
    map.svg.addEventListener('click', (event) => {
      const path = event.target.closest('path[data-state]');
      if (path) this.answerFind(Number(path.dataset.state));
    });
    map.svg.addEventListener('keydown', (event) => this.onMapKey(event));
  }

  // A small linear congruential generator of numbers in [0, 1).
  static generator(seed) {
    let x = seed % 2147483647 || 1;
    return () => {
      x = x * 16807 % 2147483647;
      return (x - 1) / 2147483646;
    };
  }

  static sameName(typed, name) {
    const capitals = (text) => text.replace(/[a-z]/g, (c) => c.toUpperCase());
    return capitals(typed) === capitals(name);
  }

  nameOf(state) {
    return this.map.paths.get(state).dataset.name;
  }

  tell(text) {
    // A live region given the text it holds is silent: a no-break space makes it new.
    this.parts.said.textContent = text === this.parts.said.textContent ? text + '\u00a0' : text;
  }

  start(mode) {
    this.stop(false);
    for (const path of this.map.paths.values()) {
      path.dataset.name = path.querySelector('title').textContent;
    }
    this.mode = mode;
    this.questions = 0;
    this.right = 0;
    this.parts.box.hidden = false;
    this.parts.answerLine.hidden = mode !== 'name';
    this.parts.hintButton.hidden = mode !== 'name';
    if (mode === 'find') {
      this.map.svg.setAttribute('tabindex', '0');
      this.map.svg.classList.add('choosing');
      // A pointer resting on a state would name it.
      for (const path of this.map.paths.values()) path.querySelector('title')?.remove();
    }
    this.next();
  }

  stop(tellScore = true) {
    if (this.mode === null) return;
    this.unmark();
    this.restoreTitles();
    this.map.svg.removeAttribute('tabindex');
    this.map.svg.classList.remove('choosing');
    this.setChosen(null);
    this.parts.box.hidden = true;
    this.mode = null;
    if (tellScore) {
      this.parts.score.textContent = '';
      this.tell(`Map quiz over: ${this.right} right of ${this.questions}.`);
      this.parts.nameButton.focus();
    }
  }

  // The asked state back as it was: highlight off, and in Name the state its name's title back.
  unmark() {
    if (this.asked === null) return;
    this.map.paths.get(this.asked).classList.remove('asked');
    if (this.mode === 'name') this.restoreTitles();
  }

  restoreTitles() {
    for (const path of this.map.paths.values()) {
      if (path.querySelector('title')) continue;
      const title = document.createElementNS('http://www.w3.org/2000/svg', 'title');
      title.textContent = path.dataset.name;
      path.appendChild(title);
    }
  }

  next() {
    this.unmark();
    const last = this.asked;
    do {
      this.asked = 1 + Math.floor(this.draw() * 50);
    } while (this.asked === last);
    ++this.questions;
    this.judged = false;
    this.hints = 0;
    this.parts.nextButton.hidden = true;
    this.showScore();
    const name = this.nameOf(this.asked);
    if (this.mode === 'name') {
      const path = this.map.paths.get(this.asked);
      path.classList.add('asked');
      path.querySelector('title')?.remove();
      this.parts.question.textContent = `Question ${this.questions}: Name the state`;
      this.parts.answer.value = '';
      this.parts.answer.disabled = false;
      this.tell(`Question ${this.questions}: Name the state highlighted on the map.`);
      this.parts.answer.focus();
    } else {
      this.parts.question.textContent = `Question ${this.questions}: Find ${name}`;
      this.tell(`Question ${this.questions}: Find ${name}. Tap or click it on the map, or ` +
                'choose it with the arrow keys and Enter.');
      if (this.chosen === null) this.setChosen(this.middleState());
      this.map.svg.focus();
    }
  }

  showScore() {
    const answered = this.questions - (this.judged ? 0 : 1);
    this.parts.score.textContent = `Score: ${this.right} right of ${answered}`;
  }

  hint() {
    if (this.mode !== 'name' || this.judged) return;
    const path = this.map.paths.get(this.asked);
    this.tell(this.hints === 0 ? `Its Capital: ${path.dataset.capital}`
                               : `It begins: ${path.dataset.name.slice(0, 2)}`);
    this.hints = 1;
    this.parts.answer.focus();
  }

  judge(right, told) {
    this.judged = true;
    if (right) ++this.right;
    this.showScore();
    this.tell(`${told} Score: ${this.right} right of ${this.questions}.`);
    this.parts.nextButton.hidden = false;
    this.parts.nextButton.focus();
  }

  answerName(typed) {
    if (this.mode !== 'name' || this.judged || typed === '') return;
    if (/[.,]/.test(typed)) {
      this.tell('No Punctuation, Please');
      return;
    }
    const name = this.nameOf(this.asked);
    this.keepName({state: this.asked, typed, hintShown: this.hints > 0});
    this.parts.answer.disabled = true;
    this.judge(Volandra.MapQuiz.sameName(typed, name),
               Volandra.MapQuiz.sameName(typed, name) ? `Right: ${name}.` : `No: it is ${name}.`);
  }

  answerFind(state) {
    if (this.mode !== 'find' || this.judged) return;
    this.setChosen(state);
    const name = this.nameOf(this.asked);
    if (state === this.asked) {
      this.judge(true, `Right: that is ${name}.`);
      return;
    }
    // The right state is shown, highlighted, until the next question.
    this.map.paths.get(this.asked).classList.add('asked');
    this.judge(false, `No: that is ${this.nameOf(state)}. ${name} is highlighted.`);
  }

  setChosen(state) {
    if (this.chosen !== null) this.map.paths.get(this.chosen).classList.remove('chosen');
    this.chosen = state;
    if (state !== null) this.map.paths.get(state).classList.add('chosen');
  }

  centre(state) {
    const box = this.map.paths.get(state).getBBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  }

  middleState() {
    let best = 1;
    let bestDistance = Infinity;
    for (const state of this.map.paths.keys()) {
      const c = this.centre(state);
      const distance = (c.x - 487) ** 2 + (c.y - 305) ** 2;
      if (distance < bestDistance) [best, bestDistance] = [state, distance];
    }
    return best;
  }

  // The nearest state in the direction (dx, dy), sideways distance counting double: one within
  // 60 degrees of it when there is one, else any ahead (so that a key always moves where it can).
  neighbour(dx, dy) {
    const from = this.centre(this.chosen);
    let best = null;
    let bestCost = Infinity;
    for (const state of this.map.paths.keys()) {
      if (state === this.chosen) continue;
      const c = this.centre(state);
      const ahead = (c.x - from.x) * dx + (c.y - from.y) * dy;
      const aside = Math.abs((c.x - from.x) * dy - (c.y - from.y) * dx);
      if (ahead <= 0) continue;
      const cost = ahead + 2 * aside + (aside > ahead * 1.8 ? 1e6 : 0);
      if (cost < bestCost) [best, bestCost] = [state, cost];
    }
    return best;
  }

  onMapKey(event) {
    if (this.mode !== 'find') return;
    const moves = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]};
    if (event.key in moves) {
      event.preventDefault();
      const next = this.neighbour(...moves[event.key]);
      if (next !== null && !this.judged) this.setChosen(next);
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      if (this.judged) this.next();
      else this.answerFind(this.chosen);
    }
  }
};
