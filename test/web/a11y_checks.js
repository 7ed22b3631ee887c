'use strict';
// The page for screen readers and for eyes that need contrast: axe-core's WCAG 2.1 A and AA
// rules at the screens below, in the program's palette (where only its own colours may fall
// short of contrast) and in high contrast (where nothing may); what the live region says after
// keys; one copy of the screen's text for a reader; the "High contrast" switch, remembered.
const fs = require('fs');
const {BrowserEdition} = require('./browser_edition');
const {waitingAt} = require('./layout_checks');
const {FRAME} = require('./spoken_checks');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// Steps of the scenario where axe-core runs.
const AXE_AT = ['title', 'menu', 'right answer', 'review of all summaries', 'test menu'];

// What the live region says at steps of the scenario, from the keys of the step before: texts it
// says once each, and texts it must not say (what did not change).
const SPOKEN = {
  'menu': {says: ['VOLANDRA', 'QUIZ MENU:', '1. State Name', '8. Review All Summaries',
                  'Enter your choice (0 to 8, <D>, <S>, or <T>)']},
  'right answer': {says: ['Name the Capital of Virginia.']},
  'praise': {says: ['In the Grove']},
  // Rows are read whole: a changed row with its unchanged labels.
  'review of all summaries': {says: ['PRESS Home or End', 'STATE # 1 : Delaware; Region']},
  'PgDn in the review': {says: ['Pennsylvania; Region: Mid-Atlantic'],
                         not: ['PRESS Home or End', 'Delaware']},
};

async function violations(page, palette) {
  if (!await page.evaluate(() => window.axe !== undefined)) await page.evaluate(AXE);
  return page.evaluate(async (tags, palette) => {
    const results = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
    return results.violations.flatMap((rule) => {
      // In the PC's palette the program's own colours are as they are.
      const nodes = rule.nodes.filter((node) => palette === 'high contrast' ||
          rule.id !== 'color-contrast' ||
          !document.querySelector(node.target[0])?.closest('#screen'));
      return nodes.length === 0 ? [] : [`${rule.id}: ${rule.help}\n  ` +
          nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('\n  ')];
    });
  }, RULES, palette);
}

// Every run of text on the screen and its background, at 4.5:1 at least: axe-core leaves cells it
// cannot judge (text over the cursor, say) as incomplete.
async function lowContrast(page) {
  return page.evaluate(() => {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((c) => {
        const v = Number(c) / 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    return [...document.querySelectorAll('#screen span')].flatMap((span) => {
      if (span.textContent.trim() === '') return [];
      const style = getComputedStyle(span);
      const [f, b] = [luminance(style.color), luminance(style.backgroundColor)];
      const ratio = (Math.max(f, b) + 0.05) / (Math.min(f, b) + 0.05);
      return ratio >= 4.5 ? [] :
          [`"${span.textContent.trim()}": ${style.color} on ${style.backgroundColor}`];
    });
  });
}

async function checkAxe(page, what, check) {
  const found = await violations(page, 'PC colours');
  check(`${what}: axe-core finds no WCAG 2.1 A or AA violation beyond the palette's contrast`,
        found.length === 0, found.join('\n'));
  // Puppeteer's own emulateMediaFeatures does not know prefers-contrast.
  const cdp = await page.createCDPSession();
  const contrast = async (value, on) => {
    await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'prefers-contrast', value}]});
    await page.waitForFunction((o) => document.getElementById('high-contrast')
        .getAttribute('aria-pressed') === String(o), {}, on);
  };
  await contrast('more', true);
  const high = await violations(page, 'high contrast');
  const low = await lowContrast(page);
  await contrast('no-preference', false);
  await cdp.detach();
  check(`${what}: in high contrast axe-core finds no violation at all`,
        high.length === 0, high.join('\n'));
  check(`${what}: in high contrast every text on the screen stands 4.5:1 at least`,
        low.length === 0, low.slice(0, 10).join('\n'));
}

async function checkSpoken(browser, step, check) {
  const {says, not = []} = SPOKEN[step];
  const heard = async () => (await browser.heardSinceMark()).join('\n');
  // The last of the texts may come after the screen has settled: a wait ends the program's step.
  for (let tries = 0; tries < 100; ++tries) {
    const spoken = await heard();
    if (says.every((text) => spoken.includes(text))) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const spoken = await heard();
  const count = (text) => spoken.split(text).length - 1;
  check(`${step}: the live region says what changed, once, and nothing that did not`,
        says.every((text) => count(text) === 1) && not.every((text) => count(text) === 0),
        spoken);
  check(`${step}: the live region says no frame or decoration`,
        spoken.split('\n').every((line) => !FRAME.test(line)), spoken);
}

// A reader moving through the page meets the screen's text once: in the live region.
async function checkOneCopy(browser, check) {
  const tree = await browser.page.accessibility.snapshot({interestingOnly: false});
  const texts = [];
  const walk = (node) => {
    if (node.role === 'StaticText') texts.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(tree);
  const all = texts.join('\n');
  const copies = all.split('QUIZ MENU:').length - 1;
  check('menu: a reader meets the screen\'s text once', copies === 1, `${copies} copies`);
  const page = browser.page;
  const facts = await page.evaluate(() => ({
    lang: document.documentElement.lang, title: document.title,
    headings: document.querySelectorAll('h1').length,
    role: document.getElementById('display').getAttribute('role'),
    name: document.getElementById('display').getAttribute('aria-label'),
    live: document.getElementById('spoken').getAttribute('aria-live'),
  }));
  check('the page has a language, a descriptive title, one main heading; the screen a role and ' +
        'a name; the live region is polite',
        facts.lang === 'en' && facts.title.length > 'VOLANDRA'.length && facts.headings === 1 &&
            facts.role && facts.name && facts.live === 'polite', JSON.stringify(facts));
}

async function checkAccessStep(browser, step, check) {
  if (SPOKEN[step]) await checkSpoken(browser, step, check);
  if (step === 'menu') await checkOneCopy(browser, check);
  if (AXE_AT.includes(step)) await checkAxe(browser.page, step, check);
}

// The "High contrast" switch in a page of its own: pressed, it draws every text of the screen at
// 4.5:1 at least, and it is still pressed when the page is opened again.
async function checkHighContrastSwitch(chromium, url, check) {
  const page = await chromium.newPage();
  try {
    const browser = new BrowserEdition(page);
    await browser.open(url);
    await waitingAt(page, 'Press the <ENTER> Key');
    const pressed = () => page.$eval('#high-contrast', (b) => b.getAttribute('aria-pressed'));
    const before = await pressed();
    await page.click('#high-contrast');
    const after = await pressed();
    await browser.open(url);
    check('"High contrast" switches on (aria-pressed) and is remembered',
          before === 'false' && after === 'true' && await pressed() === 'true',
          `${before}, ${after}, ${await pressed()}`);
    const found = await violations(page, 'high contrast');
    check('title with "High contrast" on: axe-core finds no violation at all',
          found.length === 0, found.join('\n'));
    const low = await lowContrast(page);
    check('title with "High contrast" on: every text on the screen stands 4.5:1 at least',
          low.length === 0, low.join('\n'));
    await page.click('#high-contrast');
  } finally {
    await page.close();
  }
}

module.exports = {checkAccessStep, checkAxe, checkHighContrastSwitch};
