'use strict';
// The page by keyboard alone: F6 between the screen and the page's buttons, Tab through every
// control with a visible focus ring and out of the page, the keys the program has no use for
// left to the browser, and the views over the page keeping the focus and every key.

// The focused element, as a name for the report, and whether a focus ring is drawn around it.
async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body) return {name: 'body', ring: false};
    // The screen's ring is drawn on the box it pans in.
    const ringed = element.id === 'display' ? element.parentElement : element;
    const style = getComputedStyle(ringed);
    return {
      name: element.id === 'display' ? 'display' :
          element.getAttribute('aria-label') || element.textContent.trim() || element.id,
      ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
      control: element.matches('button, a[href]'),
    };
  });
}

// The screen's rows, to show that keys went nowhere near the program.
const screenText = (page) => page.$eval('#screen', (screen) => screen.textContent);

// At the menu: the keys the page leaves to the browser, then F6 and Tab through the controls.
async function checkKeyboardAlone(browser, check) {
  const page = browser.page;
  check('the screen has the focus when the page starts',
        (await focused(page)).name === 'display', (await focused(page)).name);
  const before = await screenText(page);
  const recorded = await page.evaluate(() => window.volandraKeyDowns.length);
  for (const key of ['F7', 'F8', 'F9']) await page.keyboard.press(key);
  // A real F5 would reload the page: one made in the page does nothing but ask.
  const f5Left = await page.$eval('#display', (display) => display.dispatchEvent(
      new KeyboardEvent('keydown', {key: 'F5', bubbles: true, cancelable: true})));
  const left = await page.evaluate((from) => window.volandraKeyDowns.splice(from), recorded);
  check('F5, F7, F8 and F9 are left to the browser and do not reach the program',
        f5Left && left.length === 4 && left.every((k) => !k.kept) &&
            await screenText(page) === before, JSON.stringify(left));

  const hint = await page.evaluate(() => {
    const line = document.getElementById('f6-hint');
    const box = line.getBoundingClientRect();
    return {text: line.textContent, shown: box.width > 0 && box.height > 0 &&
            document.getElementById('display').getAttribute('aria-describedby') === line.id};
  });
  check('a line beside the screen says what F6 does, and describes the screen to readers',
        hint.shown && /F6/.test(hint.text), JSON.stringify(hint));

  // The Tabs below go to the page, not to the program: out of the record of keys typed to it.
  const tabbing = await page.evaluate(() => window.volandraKeyDowns.length);
  await page.keyboard.press('F6');
  const stops = [];
  for (let i = 0; i < 60; ++i) {
    const stop = await focused(page);
    if (stop.name === 'body' || stop.name === 'display') break;
    stops.push(stop);
    await page.keyboard.press('Tab');
  }
  const names = stops.map((stop) => stop.name);
  check('F6 takes the focus from the screen to the page\'s buttons',
        names[0] === 'Full screen' || names[0] === 'High contrast', names.join(', '));
  check('Tab goes on through the controls and out of them (no keyboard trap)',
        stops.length > 0 && stops.length < 60 && names.includes('Open test files') &&
            names.includes('High contrast'), names.join(', '));
  check('every stop of Tab is a button or a link with a visible focus ring',
        stops.every((stop) => stop.control && stop.ring),
        stops.filter((stop) => !stop.control || !stop.ring).map((stop) => stop.name).join(', '));
  await page.focus('#open-files-button');
  await page.keyboard.press('F6');
  const back = await focused(page);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check('Shift+Tab leaves the screen', (await focused(page)).name !== 'display');
  await page.focus('#display');
  check('F6 from a control takes the focus back to the screen', back.name === 'display', back.name);
  await page.focus('#open-files-button');
  await page.click('#display');
  check('a click on the screen gives it the focus, not the on-screen keyboard\'s field',
        (await focused(page)).name === 'display', (await focused(page)).name);
  check('keys among the controls do not reach the program', await screenText(page) === before);
  await page.evaluate((from) => window.volandraKeyDowns.splice(from), tabbing);
}

// The views over the page (the print view on the "Printed" job, the Progress view): the focus
// stays in the view whatever Tab and Shift+Tab do, Escape and Close each close it, and the keys
// typed while it is open go nowhere near the program.
const VIEWS = [
  {name: 'print view', view: '#print-view', opener: '#printed button', close: '#print-close'},
  {name: 'Progress view', view: '#progress-view', opener: '#show-progress',
   close: '#progress-close'},
];

async function checkViewKeys(browser, check) {
  const page = browser.page;
  for (const {name, view, opener, close} of VIEWS) {
    const open = async () => {
      await page.click(opener);
      await page.waitForSelector(`${view}:not([hidden])`);
    };
    const inView = () => page.evaluate((v) => document.querySelector(v).contains(
        document.activeElement), view);
    await open();
    check(`the opened ${name} has the focus`, await inView());
    const before = await screenText(page);
    // Not Enter: on the focused Close button it closes the view, as it should.
    for (const key of ['1', 'ArrowDown', 'F10', 'x']) await page.keyboard.press(key);
    const stops = [];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      stops.push(await inView());
    }
    await page.keyboard.down('Shift');
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press('Tab');
      stops.push(await inView());
    }
    await page.keyboard.up('Shift');
    check(`Tab and Shift+Tab keep the focus in the ${name}`, stops.every((stop) => stop),
          stops.join());
    for (const key of ['2', 'y', 'Backspace']) await page.keyboard.press(key);
    // A click on the view's text leaves the focus on no control at all.
    await page.mouse.click(300, 400);
    for (const key of ['3', 'Enter', 'z']) await page.keyboard.press(key);
    check(`keys typed in the ${name} do not reach the program`,
          await screenText(page) === before);
    await page.keyboard.press('Escape');
    check(`Escape closes the ${name} and gives the focus back`,
          await page.$eval(view, (element) => element.hidden) &&
              await page.evaluate((o) => document.activeElement === document.querySelector(o),
                                  opener));
    check(`Escape that closed the ${name} did not reach the program`,
          await screenText(page) === before);
    await open();
    await page.click(close);
    check(`Close closes the ${name}`, await page.$eval(view, (element) => element.hidden));
  }
}

module.exports = {checkKeyboardAlone, checkViewKeys};
