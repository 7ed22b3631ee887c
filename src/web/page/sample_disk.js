'use strict';
// Drive A:, the sample tests: fetched as one pack (make_sample_pack.py) the first time the program
// opens a file there, and written into the program's folder /A. From a folder (file://) they come
// inside the one-file program instead. The test of a teacher's link (LinkedTest) joins them.
var Volandra = Volandra || {};

Volandra.SampleDisk = class {
  // The pack's files as [name, bytes]; throws on anything but a whole pack.
  static unpack(bytes) {
    let end = 0;
    while (end + 1 < bytes.length && !(bytes[end] === 10 && bytes[end + 1] === 10)) ++end;
    if (end + 1 >= bytes.length) throw new Error('the pack has no list of its files');
    const lines = new TextDecoder().decode(bytes.subarray(0, end)).split('\n');
    if (lines.shift() !== 'VOLANDRA SAMPLES') throw new Error('not a pack of sample tests');
    let offset = end + 2;
    const files = lines.map((line) => {
      const [name, size] = line.split(' ');
      const length = Number(size);
      if (!/^[^/]+$/.test(name) || name === '.' || name === '..') {
        throw new Error(`the pack names a file ${JSON.stringify(name)}`);
      }
      if (!/^\d+$/.test(size) || offset + length > bytes.length) {
        throw new Error('the pack is cut short');
      }
      offset += length;
      return [name, bytes.subarray(offset - length, offset)];
    });
    if (offset !== bytes.length) throw new Error('the pack is longer than its list');
    return files;
  }

  // `embedded`: the files are in the program already. `tell(text)`: a line for the page.
  // `linked`: the LinkedTest; `limit()`: the most bytes a test file may hold.
  constructor({embedded, url, tell, onArrived, linked, limit}) {
    this.embedded = embedded;
    this.linked = linked;
    this.limit = limit;
    this.done = embedded && linked.name === null;
    this.url = url;
    this.tell = tell;
    this.onArrived = onArrived;
    this.fetching = false;
  }

  // Whether A: is ready (filled, or known to be missing); the first call starts the fetch, and
  // onArrived is called once it has ended either way.
  ready(fs) {
    if (!this.done && !this.fetching) {
      this.fetching = true;
      (this.embedded ? Promise.resolve() : this.fill(fs)).catch((error) => {
        this.tell(`The sample tests on A: could not be fetched (${error.message || error}). ` +
                  'Reload the page to try again.');
      }).then(() => this.linked.place(fs, '/A', this.limit())).finally(() => {
        this.done = true;
        this.onArrived();
      });
    }
    return this.done;
  }

  async fill(fs) {
    const response = await fetch(this.url);
    if (!response.ok) throw new Error(`${this.url}: ${response.status} ${response.statusText}`);
    const files = Volandra.SampleDisk.unpack(new Uint8Array(await response.arrayBuffer()));
    for (const [name, data] of files) {
      fs.writeFile(`/A/${name}`, data);
    }
  }
};
