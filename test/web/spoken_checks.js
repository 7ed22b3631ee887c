'use strict';
// A blind student's run, taken from what the live region says alone: a whole sample test from
// A: (each question with all its letters and choices, the right answer after each, the counts)
// and a quiz (the question, the typed answer, right or wrong with the right answer, the score),
// with no frame or decoration glyph said anywhere.
const {BrowserEdition} = require('./browser_edition');

// Box drawing, blocks, shades, the frame's dots and marks, rules of = - _ * # ~. The browser
// edition records what the live region is given (browser_edition.js).
const FRAME = /[\u2500-\u25ff\u00b0\u2219\u00b7\u2261\u00ab\u00bb\u2248\u0398]|([=\-_*#~])\1\1/u;

// What the live region says, from the `from`-th text on.
class Listener {
  constructor(page) {
    this.page = page;
    this.from = 0;
    this.all = [];
  }

  // Waits until a text said since the last hearing matches `pattern`; returns the texts said
  // since, joined, and hears on from after them.
  async hear(pattern, timeout = 15000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const said = await this.page.evaluate((from) => window.volandraHeard.slice(from), this.from);
      const at = said.findIndex((text) => pattern.test(text));
      if (at >= 0) {
        this.from += at + 1;
        const heard = said.slice(0, at + 1).join('\n');
        this.all.push(heard);
        return heard;
      }
      if (Date.now() > deadline) {
        throw new Error(`the live region never said ${pattern}; it said:\n${said.join('\n--\n')}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

async function type(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

const PROMPT = /Type your Answer by letter \(A-D\) or \/ & ENTER\.\?\s*$/;

// The sample test of Alabama from A:, answered A at every question.
async function checkTest(page, listener, check) {
  await listener.hear(/Press the <ENTER> Key to Continue/);
  await page.keyboard.press('Enter');
  await listener.hear(/Enter your choice/);
  await page.keyboard.type('T');
  await listener.hear(/Select one \(0-5\)/);
  await page.keyboard.type('1');
  await listener.hear(/Select the STATE by number/);
  await type(page, '1');
  await listener.hear(/Enter the Drive \(& Path\) \[A:\] \?/);
  await type(page, '');
  await listener.hear(/Be sure A:AL\.TST is correct\?/);
  await page.keyboard.press('Enter');
  const problems = [];
  let [right, wrong, asked] = [0, 0, 0];
  for (let expected = 1; ; ++expected) {
    const said = await listener.hear(/Type your Answer by letter|Press the <ENTER> Key/);
    if (!PROMPT.test(said)) break;
    ++asked;
    const counts = said.match(/QUESTION:\s+(\d+)\s+CORRECT:\s+(\d+)\s+WRONG:\s+(\d+)/);
    if (!counts || counts.slice(1).join() !== [expected, right, wrong].join()) {
      problems.push(`question ${expected}: the counts said are ${counts && counts[0]}`);
    }
    const choices = Object.fromEntries(
        [...said.matchAll(/^([A-D])\) (.+)$/gm)].map(([, letter, text]) => [letter, text.trim()]));
    if (Object.keys(choices).join('') !== 'ABCD') {
      problems.push(`question ${expected}: the choices said are ${JSON.stringify(choices)}`);
    }
    await type(page, 'A');
    const answer = await listener.hear(/The Correct answer is: [A-D]\] /);
    const [, letter, text] = answer.match(/The Correct answer is: ([A-D])\] (.+)/);
    if (choices[letter] !== text.trim()) {
      problems.push(`question ${expected}: the right answer said is ${letter}] ${text}, the ` +
                    `choice said under ${letter} ${choices[letter]}`);
    }
    if (!/\? A$/m.test(answer)) problems.push(`question ${expected}: the typed A is not said`);
    if (letter === 'A') ++right;
    else ++wrong;
  }
  check('a whole test from A: by the live region: every question with its count, its four ' +
        'letters and choices, the typed answer and the right answer',
        asked === 20 && problems.length === 0,
        `${asked} questions said; ${problems.slice(0, 8).join('\n')}`);
  await page.keyboard.press('Enter');
  await listener.hear(/TEST MENU FOR VOLANDRA/);
}

// The capitals quiz from the title: Colorado answered right, New Jersey wrong, then the score.
async function checkQuiz(page, listener, check) {
  await listener.hear(/Press the <ENTER> Key to Continue/);
  await page.keyboard.press('Enter');
  await listener.hear(/Enter your choice/);
  await page.keyboard.type('2');
  await listener.hear(/Guess The Capital:/);
  await page.keyboard.press('Enter');
  const first = await listener.hear(/The Capital of Colorado is \.\.\.\?/);
  await type(page, 'Denver');
  const praise = await listener.hear(/Press the <ENTER> Key to Continue/);
  await page.keyboard.press('Enter');
  const second = await listener.hear(/The Capital of New Jersey is \.\.\.\?/);
  await type(page, 'Boston');
  const missed = await listener.hear(/Review Question \(Y\/N\)/);
  await page.keyboard.type('Y');
  const review = await listener.hear(/Press the <ENTER> Key to Continue/);
  await page.keyboard.press('Enter');
  await listener.hear(/Question\s+3/);
  await type(page, '@');
  const score = await listener.hear(/Press the <ENTER> Key|\(Y\/N\)/);
  check('a quiz by the live region: the question, the typed answer, right or wrong with the ' +
        'right answer, and the score',
        /Question\s+1/.test(first) && /Denver/.test(praise) &&
            /Question\s+2/.test(second) && /Boston/.test(missed) && /Bad Guess/.test(missed) &&
            /The Correct Answer was Trenton/.test(review) &&
            /You got\s+1\s+Correct out of\s+2/.test(score),
        [first, praise, second, missed, review, score].join('\n----\n'));
}

async function checkSpokenRun(chromium, siteUrl, check) {
  // With this seed the capitals quiz asks Colorado first, then New Jersey.
  const url = `${siteUrl}?seed=7&sound=none`;
  const page = await chromium.newPage();
  try {
    const browser = new BrowserEdition(page);
    await browser.open(url);
    const test = new Listener(page);
    await checkTest(page, test, check);
    await browser.open(url);
    const quiz = new Listener(page);
    await checkQuiz(page, quiz, check);
    const framed = [...test.all, ...quiz.all].join('\n').split('\n')
        .filter((line) => FRAME.test(line));
    check('the live region says no frame or decoration glyph in the whole run',
          framed.length === 0, framed.slice(0, 10).join('\n'));
  } finally {
    await page.close();
  }
}

module.exports = {FRAME, checkSpokenRun};
