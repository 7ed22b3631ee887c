'use strict';
// A test file a teacher's link names beside the site (?test=tests/CAPS.TST): fetched when the
// page opens and put on drive A: with the sample tests, under its own name and in the place of a
// sample of that name, before the program first opens a file there. Only a path inside the page's
// own folder is taken: no other site, no absolute path, no "..", no query, a plain file name.
var Volandra = Volandra || {};

Volandra.LinkedTest = class {
  // The file's URL and name, for `value` as the link gives it and the page at `page` (a URL);
  // throws an Error that says why a path is not taken.
  static resolve(value, page) {
    const folder = new URL('.', page);
    if (folder.protocol === 'file:') {
      throw new Error('the page is opened from a folder, not served, so it fetches no file');
    }
    if (value === '' || /[\\\u0000-\u001f\u007f?#]/u.test(value) || value.startsWith('/') ||
        /^[a-z][a-z0-9+.-]*:/i.test(value)) {
      throw new Error('only a path beside the site is taken, as tests/CAPS.TST');
    }
    let parts;
    try {
      parts = value.split('/').map(decodeURIComponent);
    } catch (error) {
      throw new Error('the path is not properly encoded');
    }
    if (parts.some((part) => part === '' || part === '.' || part === '..' || /[\\/]/.test(part))) {
      throw new Error('the path may not leave the site\'s folder');
    }
    const url = new URL(value, folder);
    if (url.origin !== folder.origin || !url.pathname.startsWith(folder.pathname)) {
      throw new Error('the path may not leave the site\'s folder');
    }
    const name = parts[parts.length - 1];
    if (!/^[A-Za-z0-9][A-Za-z0-9_.-]{0,63}$/.test(name)) {
      throw new Error('the file name must be letters, digits, "_", "-" and "." only');
    }
    return {url, name};
  }

  // `value`: the link's path, or null for none. `tell(text)`: a line for the page.
  constructor(value, tell) {
    this.value = value;
    this.tell = tell;
    this.name = null;
    this.fetched = Promise.resolve(null);
    if (value === null) return;
    let url;
    try {
      ({url, name: this.name} = Volandra.LinkedTest.resolve(value, location.href));
    } catch (error) {
      this.refuse(error.message);
      return;
    }
    this.fetched = fetch(url, {redirect: 'error', credentials: 'same-origin', cache: 'no-cache'})
        .then(async (response) => {
          if (!response.ok) throw new Error(`the server answered ${response.status}`);
          return new Uint8Array(await response.arrayBuffer());
        }).catch((error) => {
          this.refuse(error.message || String(error));
          return null;
        });
    this.fetched.then((data) => {
      if (data) this.tell(`${this.name} (from ${value}) is ready on A:.`);
    });
  }

  refuse(why) {
    this.tell(`The test of this page's link, ${this.value}, cannot be loaded: ${why}. ` +
              'The sample tests are on A: as ever.');
  }

  // Puts the fetched file into `fs`'s `folder` once it has come, if it holds at most `limit`
  // bytes; never rejects.
  async place(fs, folder, limit) {
    const data = await this.fetched;
    if (!data) return;
    if (data.length > limit) {
      this.refuse(`it has ${data.length} bytes, and a test file may have at most ${limit}`);
      return;
    }
    // A sample of the same name in any case would be found first or instead.
    for (const name of fs.readdir(folder)) {
      if (name.toUpperCase() === this.name.toUpperCase()) fs.unlink(`${folder}/${name}`);
    }
    fs.writeFile(`${folder}/${this.name}`, data);
  }
};
