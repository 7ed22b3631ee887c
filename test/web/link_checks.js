'use strict';
// A teacher's link to one of her test files beside the site (?test=PATH): the file is on A: in
// the place of the sample of its name, and the test on the screen is hers; a file that is not
// there, and paths that would leave the site's folder or the site, are told on the page, fetch
// nothing, and leave the sample tests as they are.
const {BrowserEdition} = require('./browser_edition');
const {serve} = require('./static_server');

// Her Alabama test: one question the sample's has not.
const HER_TEST = '"Alabama - Our Class",1,4\r\n\\Which river runs past our school?\\\r\n' +
                 'Coosa\r\nHudson\r\nOhio\r\nYukon\r\n';

// Paths that are refused before anything is fetched.
const REFUSED = ['../AL.TST', '/tests/AL.TST', 'http://example.com/AL.TST',
                 '//example.com/AL.TST', 'tests/%2e%2e/%2e%2e/AL.TST', 'tests\\AL.TST',
                 'tests/', 'javascript:alert(1)', 'tests/AL.TST?x=1', 'tests/%2FAL.TST',
                 'tests/AL TST'];

const said = (page) => page.$eval('#linked-test', (line) => line.textContent);

async function screenShows(page, text) {
  await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
                             {timeout: 20000}, text);
}

// From the title to the first question of the state numbered 1 (Alabama) from A:.
async function takeAlabama(page) {
  const steps = [['Press the <ENTER> Key to Continue', ['Enter']], ['Enter your choice', ['T']],
                 ['TEST MENU FOR VOLANDRA', ['1']], ['Select the STATE', ['1', 'Enter']],
                 ['Enter the Drive (& Path) [A:] ?', ['Enter']], ['Be sure A:AL.TST', ['Enter']]];
  for (const [expect, keys] of steps) {
    await screenShows(page, expect);
    for (const key of keys) {
      if (key.length === 1) await page.keyboard.type(key);
      else await page.keyboard.press(key);
    }
  }
  await screenShows(page, 'Type your Answer by letter');
  return page.$eval('#screen', (screen) => screen.textContent);
}

async function checkLink(chromium, siteFolder, check) {
  const site = await serve(siteFolder, {beside: {'/tests/AL.TST': HER_TEST}});
  const page = await chromium.newPage();
  const browser = new BrowserEdition(page);
  // Opens the page with the link's path; what the page said of it once it has.
  const open = async (test) => {
    await browser.open(`${site.url}?seed=3&sound=none&test=${test}`);
    await page.waitForFunction(() => document.getElementById('linked-test').textContent !== '',
                               {timeout: 10000}).catch(() => {});
    return said(page);
  };
  try {
    const ready = await open('tests/AL.TST');
    const screen = await takeAlabama(page);
    check('a link\'s test is told ready on A:, and A:AL.TST is hers, not the sample\'s',
          /AL\.TST \(from tests\/AL\.TST\) is ready on A:/.test(ready) &&
              screen.includes('Which river runs past our school?'), `${ready}\n${screen}`);

    const missing = await open('tests/CO.TST');
    const sample = await takeAlabama(page);
    check('a link\'s test that the server does not have is told, and A: holds the samples',
          /tests\/CO\.TST, cannot be loaded: the server answered 404/.test(missing) &&
              !sample.includes('Which river'), `${missing}\n${sample}`);

    const wrong = [];
    for (const path of REFUSED) {
      const before = site.requested.length;
      const line = await open(encodeURIComponent(path));
      const fetched = site.requested.slice(before).filter((name) => /AL[ .]TST|example/.test(name));
      if (!/cannot be loaded: (only a path|the path|the file name)/.test(line) || fetched.length) {
        wrong.push(`${path}: "${line}", fetched ${fetched}`);
      }
    }
    check('a link\'s path outside the site\'s folder, to another site or with a query is ' +
          'refused on the page and fetches nothing', wrong.length === 0, wrong.join('\n'));
  } finally {
    await page.close();
    site.close();
  }
}

module.exports = {checkLink};
