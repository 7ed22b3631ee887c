'use strict';
// The map beside the screen, in a page of its own: which states it highlights (aria-current, its
// accessible name, a colour 3:1 against the others) on a review page, at each find of a search
// with several results and at its report, and in a quiz none while a question waits and the
// state once it is answered; the map in the monochrome and high-contrast palettes, axe-core on
// its panel, and its fold on a phone; the map quiz, named and found by click, keys and tap.
const fs = require('fs');
const zlib = require('zlib');
const {BrowserEdition} = require('./browser_edition');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const PRESS_ENTER = 'Press the <ENTER> Key to Continue';
const NEW_STATES = ['New Jersey', 'New Hampshire', 'New York', 'New Mexico'];

// Waits until the screen shows every text. The program tells the map what it shows before it
// waits for a key, so the map is as it will stay once the screen's last words are there.
async function showing(page, texts) {
  await page.waitForFunction((t) => {
    const screen = document.getElementById('screen').textContent;
    return t.every((text) => screen.includes(text));
  }, {timeout: 20000}, [texts].flat());
}

async function type(page, keys) {
  for (const key of keys) {
    if (key.length === 1) await page.keyboard.type(key);
    else await page.keyboard.press(key);
  }
}

// The highlighted states' names, the map's accessible name, and the contrast of a highlighted
// state's fill against another's.
async function mapState(page) {
  return page.evaluate(() => {
    const svg = document.getElementById('state-map');
    const paths = [...svg.querySelectorAll('path[data-state]')];
    const current = paths.filter((p) => p.getAttribute('aria-current') === 'true');
    const other = paths.find((p) => p.getAttribute('aria-current') !== 'true');
    const luminance = (path) => {
      const channels = getComputedStyle(path).fill.match(/\d+/g).map(Number);
      const [r, g, b] = channels.map((c) => {
        const v = c / 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    let contrast = null;
    if (current.length > 0) {
      const [a, b] = [luminance(current[0]), luminance(other)];
      contrast = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }
    return {
      paths: paths.length,
      titled: paths.filter((p) => p.querySelector('title')?.textContent).length,
      highlighted: current.map((p) => p.querySelector('title').textContent),
      name: svg.getAttribute('aria-label'),
      contrast,
      fills: [...new Set(paths.map((p) => getComputedStyle(p).fill))],
    };
  });
}

// Checks that exactly `states` are highlighted, named in the map's name, in a colour that
// stands out.
async function checkHighlighted(page, what, states, check) {
  const map = await mapState(page);
  const named = states.length === 0 ? map.name.includes('No state is highlighted') :
      states.every((state) => map.name.includes(state));
  check(`map, ${what}: ${states.length === 0 ? 'nothing' : states.join(', ')} highlighted ` +
        '(aria-current and the map\'s name)',
        map.highlighted.join() === states.join() && named,
        `highlighted: ${map.highlighted.join(', ')}; name: ${map.name}`);
  if (states.length > 0) {
    check(`map, ${what}: the highlight stands 3:1 against the other states`, map.contrast >= 3,
          `${map.contrast?.toFixed(2)}:1`);
  }
}

async function checkAxeInPanel(page, what, check) {
  if (!await page.evaluate(() => window.axe !== undefined)) await page.evaluate(AXE);
  const found = await page.evaluate(async () => {
    const results = await window.axe.run({include: [['#map-section']]}, {runOnly: {type: 'tag',
        values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}});
    return results.violations.map((rule) => `${rule.id}: ${rule.help}\n  ` +
        rule.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('\n  '));
  });
  check(`map, ${what}: axe-core finds no violation in the map's panel`, found.length === 0,
        found.join('\n'));
}

// The quiz of capitals; the seed asks for Colorado's first. The second question is answered
// wrongly, and its review names the state to be highlighted.
async function checkQuiz(page, check) {
  await type(page, ['2']);
  await showing(page, 'Guess The Capital:');
  await type(page, ['Enter']);
  await showing(page, ['The Capital of Colorado is ...?', 'Type in your']);
  await checkHighlighted(page, 'a question waiting for its answer', [], check);
  await type(page, [...'Denver', 'Enter']);
  await showing(page, PRESS_ENTER);
  await checkHighlighted(page, 'a right answer', ['Colorado'], check);
  await type(page, ['Enter']);
  await showing(page, ['Question  2', 'Type in your']);
  await checkHighlighted(page, 'the next question', [], check);
  await type(page, [...'Nowhere', 'Enter']);
  await showing(page, 'Review Question (Y/N) <N>?');
  await checkHighlighted(page, 'a wrong answer before its review', [], check);
  await type(page, ['y']);
  await showing(page, ['STATE # ', PRESS_ENTER]);
  const reviewed = await page.$eval('#screen',
                                   (s) => s.textContent.match(/STATE # \d+ : ([^;]+);/)[1]);
  await checkHighlighted(page, 'the review of a wrong answer', [reviewed], check);
  await type(page, ['Enter']);
  await showing(page, ['Question  3', 'Type in your']);
  await checkHighlighted(page, 'the question after the review', [], check);
  await type(page, ['Escape']);
  await showing(page, 'Enter your choice (0 to 8');
}

// States whose names begin with "NEW": four finds, one after the other, then the report.
async function checkSearch(page, check) {
  await type(page, ['s']);
  await showing(page, 'Enter your Choice (1-12 [or /])');
  await type(page, ['1', 'Enter']);
  await showing(page, 'Enter the Search Key');
  await type(page, [...'new', 'Enter']);
  await showing(page, 'Enter Logic');
  await type(page, ['=', 'Enter']);
  for (let found = 1; found <= NEW_STATES.length; ++found) {
    await showing(page, [`We found ${NEW_STATES[found - 1]}`, 'rest of the State digest?']);
    await checkHighlighted(page, `the search's find ${found}`, NEW_STATES.slice(0, found), check);
    await type(page, ['n']);
  }
  await showing(page, ['Records. That\'s All!', 'Another Key in this same area?']);
  await checkHighlighted(page, 'the search\'s report', NEW_STATES, check);
  await checkAxeInPanel(page, 'four states highlighted', check);
  await type(page, ['n']);
  await showing(page, 'Enter your Choice (1-12 [or /])');
  await checkHighlighted(page, 'a new search', [], check);
  await type(page, ['/', 'Enter']);
  await showing(page, 'Enter your choice (0 to 8');
}

// The palettes besides the PC's colours: what the map's colours must be in each.
const PALETTES = {
  'monochrome': {says: 'in greys only', holds: (map) => map.fills.every(
      (fill) => new Set(fill.match(/\d+/g)).size === 1)},
  'high contrast': {says: 'its highlight at 7:1 at least', holds: (map) => map.contrast >= 7},
};

// The review's first page, Delaware, and its second, Pennsylvania, then the end.
async function checkReview(page, palette, check) {
  const what = palette ? ` in ${palette}` : '';
  await type(page, ['8']);
  await showing(page, 'Review of all Data:');
  await type(page, ['Enter']);
  await showing(page, 'STATE # 1 : Delaware');
  await checkHighlighted(page, `the review${what}`, ['Delaware'], check);
  if (palette) {
    const map = await mapState(page);
    check(`map, the review${what}: ${PALETTES[palette].says}`, PALETTES[palette].holds(map),
          `fills ${map.fills.join(', ')}; contrast ${map.contrast?.toFixed(2)}:1`);
  }
  await checkAxeInPanel(page, `the review${what}`, check);
  await type(page, ['PageDown']);
  await showing(page, 'STATE # 2 : Pennsylvania');
  await checkHighlighted(page, `the review's next page${what}`, ['Pennsylvania'], check);
  await type(page, ['Escape']);
  await showing(page, 'End of State Data Review.');
  await checkHighlighted(page, `the review's end${what}`, [], check);
  await type(page, ['Enter']);
  await showing(page, 'Enter your choice (0 to 8');
}

async function openAtMenu(browser, url) {
  await browser.open(url);
  await showing(browser.page, PRESS_ENTER);
  await type(browser.page, ['Enter']);
  await showing(browser.page, 'Enter your choice (0 to 8');
}

// The map folds away behind its button and fits a phone's width.
async function checkOnPhone(browser, url, check) {
  const page = browser.page;
  await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await browser.open(url);
  const fold = () => page.evaluate(() => ({
    expanded: document.getElementById('map-toggle').getAttribute('aria-expanded'),
    shown: document.getElementById('state-map').getBoundingClientRect().height > 0,
    right: document.getElementById('state-map').getBoundingClientRect().right,
    width: document.documentElement.clientWidth,
  }));
  const open = await fold();
  await page.click('#map-toggle');
  const folded = await fold();
  await page.click('#map-toggle');
  const again = await fold();
  check('map on a phone: within the window\'s width', open.shown && open.right <= open.width,
        JSON.stringify(open));
  check('map on a phone: its button folds it away and back (aria-expanded)',
        open.expanded === 'true' && folded.expanded === 'false' && !folded.shown &&
            again.expanded === 'true' && again.shown,
        JSON.stringify([open, folded, again]));
  await checkMapQuizOnPhone(page, check);
}

// The map quiz's parts as the page has them: the state asked and the state chosen (numbers), the
// status line, and whether the asked state has lost its title.
async function quizState(page) {
  return page.evaluate(() => {
    const path = (selector) => document.querySelector(`#state-map path${selector}`);
    return {
      asked: Number(path('.asked')?.dataset.state ?? 0),
      untitled: path('.asked') ? path('.asked').querySelector('title') === null : null,
      chosen: Number(path('.chosen')?.dataset.state ?? 0),
      said: document.getElementById('map-quiz-said').textContent,
      question: document.getElementById('map-quiz-question').textContent,
      live: document.getElementById('map-quiz-said').getAttribute('role'),
    };
  });
}

// A point inside the state's outline, in the page's pixels.
async function pointIn(page, name) {
  return page.evaluate((n) => {
    const svg = document.getElementById('state-map');
    const path = [...svg.querySelectorAll('path')].find((p) => p.dataset.name === n);
    path.scrollIntoView({block: 'center'});
    const box = path.getBBox();
    const point = svg.createSVGPoint();
    for (let i = 1; i < 10; ++i) {
      for (let j = 1; j < 10; ++j) {
        point.x = box.x + box.width * i / 10;
        point.y = box.y + box.height * j / 10;
        if (!path.isPointInFill(point)) continue;
        const screen = point.matrixTransform(path.getScreenCTM());
        const top = document.elementFromPoint(screen.x, screen.y);
        if (top === path) return {x: screen.x, y: screen.y};
      }
    }
    return null;
  }, name);
}

// The state that Find the state asks for, from its question.
async function findTarget(page) {
  return (await quizState(page)).question.replace(/^Question \d+: Find /, '');
}

// Name the state: a wrong name, a hint, the right name in small letters; Find the state: a click
// on another state and on the right one, then the arrow keys and Enter; the score at the end.
async function checkMapQuiz(page, check) {
  const names = await page.$$eval('#state-map path[data-state]', (paths) => paths.map(
      (p) => [Number(p.dataset.state), p.querySelector('title').textContent]));
  const nameOf = new Map(names);
  await page.click('#map-name-quiz');
  let quiz = await quizState(page);
  check('map quiz, Name the state: one state highlighted, its title taken away, told in a live ' +
        'region', quiz.asked > 0 && quiz.untitled && quiz.live === 'status' &&
            quiz.said.includes('Name the state'), JSON.stringify(quiz));
  const first = nameOf.get(quiz.asked);
  await page.type('#map-quiz-answer', 'Nowhere');
  await page.keyboard.press('Enter');
  quiz = await quizState(page);
  check('map quiz, Name the state: a wrong name is told with the right one',
        quiz.said.startsWith(`No: it is ${first}.`) && quiz.said.includes('0 right of 1'),
        quiz.said);
  await page.keyboard.press('Enter');  // the Next button has the focus
  quiz = await quizState(page);
  const second = nameOf.get(quiz.asked);
  await page.click('#map-quiz-hint');
  const capital = await page.$eval('#state-map path.asked', (p) => p.dataset.capital);
  check('map quiz, Name the state: the first hint is the capital',
        (await quizState(page)).said === `Its Capital: ${capital}`, (await quizState(page)).said);
  await page.click('#map-quiz-hint');
  check('map quiz, Name the state: the second hint, the first two letters',
        (await quizState(page)).said === `It begins: ${second.slice(0, 2)}`,
        (await quizState(page)).said);
  await page.type('#map-quiz-answer', 'St.Paul');
  await page.keyboard.press('Enter');
  check('map quiz, Name the state: punctuation is refused, as in the quizzes',
        (await quizState(page)).said === 'No Punctuation, Please', (await quizState(page)).said);
  await page.$eval('#map-quiz-answer', (input) => { input.value = ''; });
  await page.type('#map-quiz-answer', second.toLowerCase());
  await page.keyboard.press('Enter');
  quiz = await quizState(page);
  check('map quiz, Name the state: the name in small letters is right',
        quiz.said.startsWith(`Right: ${second}.`) && quiz.said.includes('1 right of 2'), quiz.said);
  await checkAxeInPanel(page, 'the map quiz', check);

  await page.click('#map-find-quiz');
  quiz = await quizState(page);
  let target = await findTarget(page);
  const titles = await page.$$eval('#state-map path title', (t) => t.length);
  check('map quiz, Find the state: a name is asked, in the live region, with no state ' +
        'highlighted or titled',
        [...nameOf.values()].includes(target) && quiz.asked === 0 && titles === 0 &&
            quiz.said.includes(`Find ${target}`),
        JSON.stringify({quiz, titles}));
  const other = target === 'Texas' ? 'Montana' : 'Texas';
  const otherPoint = await pointIn(page, other);
  await page.mouse.click(otherPoint.x, otherPoint.y);
  quiz = await quizState(page);
  check('map quiz, Find the state: a click on another state is told, and the right one shown',
        quiz.said.startsWith(`No: that is ${other}. ${target} is highlighted.`) &&
            nameOf.get(quiz.asked) === target, JSON.stringify(quiz));
  await page.click('#map-quiz-next');
  target = await findTarget(page);
  const point = await pointIn(page, target);
  check('map quiz, Find the state: the state asked has a point to click', point !== null, target);
  if (point) await page.mouse.click(point.x, point.y);
  quiz = await quizState(page);
  check('map quiz, Find the state: a click on the state asked is right',
        quiz.said.startsWith(`Right: that is ${target}.`) && quiz.said.includes('1 right of 2'),
        quiz.said);
  // The keyboard: arrows towards the state asked, then Enter.
  await page.click('#map-quiz-next');
  target = await findTarget(page);
  await page.$eval('#state-map', (svg) => svg.focus());
  const centre = (state) => page.$eval(`#state-map path[data-state="${state}"]`, (p) => {
    const box = p.getBBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  });
  const targetState = [...nameOf].find(([, n]) => n === target)[0];
  const goal = await centre(targetState);
  const seen = new Set();
  for (let step = 0; step < 60; ++step) {
    const chosen = (await quizState(page)).chosen;
    if (chosen === targetState) break;
    seen.add(chosen);
    const at = await centre(chosen);
    const [dx, dy] = [goal.x - at.x, goal.y - at.y];
    const keys = Math.abs(dx) > Math.abs(dy) ?
        [dx > 0 ? 'ArrowRight' : 'ArrowLeft', dy > 0 ? 'ArrowDown' : 'ArrowUp'] :
        [dy > 0 ? 'ArrowDown' : 'ArrowUp', dx > 0 ? 'ArrowRight' : 'ArrowLeft'];
    await page.keyboard.press(keys[seen.size % 7 === 0 ? 1 : 0]);
    if ((await quizState(page)).chosen === chosen) await page.keyboard.press(keys[1]);
  }
  quiz = await quizState(page);
  check('map quiz, Find the state: the arrow keys reach the state asked',
        quiz.chosen === targetState,
        `asked ${target}, chosen ${nameOf.get(quiz.chosen)}`);
  await page.keyboard.press('Enter');
  quiz = await quizState(page);
  check('map quiz, Find the state: Enter answers with the state chosen',
        quiz.said.startsWith(`Right: that is ${target}.`), quiz.said);
  await page.click('#map-quiz-stop');
  quiz = await quizState(page);
  const restored = await page.$$eval('#state-map path title', (t) => t.length);
  check('map quiz: stopped, it tells the score and gives the states their titles back',
        quiz.said === 'Map quiz over: 2 right of 3.' && restored === 50 && quiz.asked === 0,
        JSON.stringify({quiz, restored}));
}

// On a phone: Find the state by a tap.
async function checkMapQuizOnPhone(page, check) {
  await page.click('#map-find-quiz');
  const target = await findTarget(page);
  const point = await pointIn(page, target);
  if (point) await page.touchscreen.tap(point.x, point.y);
  const quiz = await quizState(page);
  check('map quiz on a phone: a tap on the state asked is right',
        point !== null && quiz.said.startsWith(`Right: that is ${target}.`),
        JSON.stringify({target, point, said: quiz.said}));
  const width = await page.evaluate(() => ({
    right: Math.max(...[...document.querySelectorAll('#map-quiz button')]
        .filter((b) => !b.hidden && b.offsetParent).map((b) => b.getBoundingClientRect().right)),
    width: document.documentElement.clientWidth,
  }));
  check('map quiz on a phone: its buttons within the window\'s width', width.right <= width.width,
        JSON.stringify(width));
  await page.click('#map-quiz-stop');
}

async function checkMap(chromium, url, check) {
  const page = await chromium.newPage();
  try {
    await page.setViewport({width: 1280, height: 800});
    const browser = new BrowserEdition(page);
    await openAtMenu(browser, url);
    const map = await mapState(page);
    check('map: one path per state, each with a title naming it',
          map.paths === 50 && map.titled === 50, `${map.paths} paths, ${map.titled} titled`);
    // The page draws the paths from the program's outlines: each state's box lies on the map,
    // but for Alaska's westmost islands, which reach about 6 units past its left edge.
    const boxes = await page.$$eval('#state-map path[data-state]', (paths) => paths.map((p) => {
      const box = p.getBBox();
      return {state: p.dataset.state, x: box.x, y: box.y, width: box.width, height: box.height};
    }));
    const outside = boxes.filter((b) => !(b.width > 0 && b.height > 0 && b.x >= -10 &&
        b.y >= 0 && b.x + b.width <= 975 && b.y + b.height <= 610));
    check('map: every state\'s path has an area within the map\'s 975 x 610 units',
          boxes.length === 50 && outside.length === 0, JSON.stringify(outside));
    const svg = await page.$eval('#state-map', (s) => s.outerHTML);
    const compressed = zlib.gzipSync(svg, {level: 9}).length;
    check('map: it adds at most 40 KB to the site, compressed', compressed <= 40 * 1024,
          `${compressed} bytes`);
    await checkHighlighted(page, 'the menu', [], check);
    await checkQuiz(page, check);
    await checkSearch(page, check);
    await checkReview(page, null, check);
    await checkMapQuiz(page, check);

    await openAtMenu(browser, `${url}&mono`);
    await checkReview(page, 'monochrome', check);

    // "High contrast" is remembered: switched on here, it holds when the page opens again.
    await page.click('#high-contrast');
    await openAtMenu(browser, url);
    const high = await page.$eval('#high-contrast', (b) => b.getAttribute('aria-pressed'));
    check('map: the page is in high contrast', high === 'true', high);
    await checkReview(page, 'high contrast', check);
    await page.click('#high-contrast');

    await checkOnPhone(browser, url, check);
  } finally {
    await page.close();
  }
}

module.exports = {checkMap};
