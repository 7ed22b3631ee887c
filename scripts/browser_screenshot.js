'use strict';
// node scripts/browser_screenshot.js URL FILE: the page in headless Chromium once the program's
// title screen is on it, as a PNG. Uses the browser test's puppeteer-core (test/web).
const path = require('path');
const {launchChromium} = require(path.join(__dirname, '../test/web/chromium.js'));

(async () => {
  const [url, file] = process.argv.slice(2);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.goto(url);
    await page.waitForFunction(
        () => document.getElementById('screen').textContent.includes('Press the <ENTER> Key'),
        {timeout: 30000});
    await page.screenshot({path: file});
  } finally {
    await browser.close();
  }
})().catch((error) => {
  console.error(`browser_screenshot: ${error.message}`);
  process.exit(1);
});
