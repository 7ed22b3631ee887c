'use strict';
// The Sound button and motion: with the sound off no tone is started and a tune takes no time;
// the choice outlasts a reload; under prefers-reduced-motion nothing blinks.

// Runs in the page before its own scripts: counts the tones started on the audio output, and
// marks when the program waits for a key with no time limit (all it had to do is done).
function countTones() {
  window.volandraTones = 0;
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set(value) {
    if (value === module) return;
    module = value;
    const wait = value.page.wait;
    value.page.wait = (timeout, wakeUp) => {
      window.volandraWaitsForKey = timeout < 0;
      wait(timeout, wakeUp);
    };
  }});
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    ++window.volandraTones;
    return start.apply(this, args);
  };
}

const MENU = 'Enter your choice (0 to 8';

// Waits until the screen shows `text` and the program waits for the next key.
async function screenShows(page, text) {
  await page.waitForFunction((t) => window.volandraWaitsForKey &&
      document.getElementById('screen').textContent.includes(t), {timeout: 20000}, text);
}

async function press(page, key) {
  await page.evaluate(() => {
    window.volandraWaitsForKey = false;
  });
  await page.keyboard.press(key);
}

const pressed = (page) => page.$eval('#sound', (b) => b.getAttribute('aria-pressed'));

// A key the menu refuses beeps (Insert); returns the tones started meanwhile.
async function beep(page) {
  const before = await page.evaluate(() => window.volandraTones);
  await press(page, 'Insert');
  await screenShows(page, 'Try one of the single keys given in the list.');
  await press(page, 'Enter');
  await screenShows(page, MENU);
  return (await page.evaluate(() => window.volandraTones)) - before;
}

async function checkSound(context, siteUrl, check) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(countTones);
  await page.goto(`${siteUrl}?seed=2`);
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  check('the Sound button starts pressed', (await pressed(page)) === 'true');
  await screenShows(page, 'Press the <ENTER> Key to Continue');
  await press(page, 'Enter');
  await screenShows(page, MENU);
  const heard = await beep(page);
  await page.click('#sound');
  // Keys typed on the page's controls are theirs: back to the screen.
  await page.click('#display');
  const silenced = await beep(page);
  check('with the Sound button pressed a refused key beeps; released, it does not',
        heard > 0 && silenced === 0 && (await pressed(page)) === 'false',
        `${heard} tones before, ${silenced} after`);
  await page.reload();
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  check('the Sound button stays released after a reload', (await pressed(page)) === 'false');
  await page.click('#sound');
  await page.close();
}

// Whether the cursor and a blinking cell are animated.
const animations = (page) => page.evaluate(() => {
  const probe = document.createElement('span');
  probe.className = 'f7 b0 k';
  probe.textContent = 'x';
  document.getElementById('screen').appendChild(probe);
  const styles = [getComputedStyle(document.getElementById('cursor')), getComputedStyle(probe)];
  const names = styles.map((style) => style.animationName);
  probe.remove();
  return names;
});

async function checkMotion(context, siteUrl, check) {
  const page = await context.newPage();
  await page.goto(`${siteUrl}?seed=2&sound=none`);
  await page.waitForSelector('body[data-state="running"]', {timeout: 20000});
  const moving = await animations(page);
  const blinks = await page.$eval('#cursor', (c) => c.getAnimations().map(
      (a) => a.effect.getComputedTiming().iterations));
  check('the cursor blinks a few times, then stands still (no animation while the page waits)',
        blinks.length === 1 && blinks[0] <= 10, blinks.join());
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  const still = await animations(page);
  check('under prefers-reduced-motion neither the cursor nor blinking text is animated',
        moving.every((n) => n !== 'none') && still.every((n) => n === 'none'),
        `without: ${moving}, with: ${still}`);
  await page.close();
}

async function checkSoundAndMotion(chromium, siteUrl, check) {
  const context = await chromium.createBrowserContext();
  try {
    await checkSound(context, siteUrl, check);
    await checkMotion(context, siteUrl, check);
  } finally {
    await context.close();
  }
}

module.exports = {checkSoundAndMotion};
