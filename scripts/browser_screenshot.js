'use strict';
// node scripts/browser_screenshot.js URL FILE [MAP_FILE]: the page in headless Chromium once the
// program's title screen is on it, as a PNG; with MAP_FILE also the review of all summaries at its
// second state, highlighted on the map. Uses the browser test's puppeteer-core (test/web).
const path = require('path');
const {launchChromium} = require(path.join(__dirname, '../test/web/chromium.js'));

(async () => {
  const [url, file, mapFile] = process.argv.slice(2);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.goto(url);
    await page.waitForFunction(
        () => document.getElementById('screen').textContent.includes('Press the <ENTER> Key'),
        {timeout: 30000});
    await page.screenshot({path: file});
    if (mapFile) {
      const shows = (text) => page.waitForFunction(
          (t) => document.getElementById('screen').textContent.includes(t), {timeout: 30000}, text);
      for (const [key, text] of [['Enter', 'Enter your choice'], ['8', 'Review of all Data:'],
        ['Enter', 'STATE # 1'], ['ArrowDown', 'STATE # 2']]) {
        await page.keyboard.press(key);
        await shows(text);
      }
      await page.waitForSelector('#state-map path[aria-current="true"]', {timeout: 30000});
      await page.screenshot({path: mapFile});
    }
  } finally {
    await browser.close();
  }
})().catch((error) => {
  console.error(`browser_screenshot: ${error.message}`);
  process.exit(1);
});
