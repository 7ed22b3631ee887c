'use strict';
// The study record in IndexedDB. Each append is one entry of whole lines, added by a transaction
// of its own, so tabs keeping answers at once never tear or overwrite each other's lines; the
// record's text is its entries in the order they were added. Each change is told to the other
// tabs on a channel.
var Volandra = Volandra || {};

Volandra.RecordStore = class extends Volandra.StoredObjects {
  static DATABASE = 'volandra-record';
  static LINES = 'lines';

  // The store; null when there is none yet and `create` is false, so that a page that keeps
  // nothing writes nothing. Rejects when the browser gives the page no storage.
  static async open(create) {
    const name = Volandra.RecordStore.DATABASE;
    if (!create && indexedDB.databases &&
        !(await indexedDB.databases()).some((database) => database.name === name)) {
      return null;
    }
    const database = await Volandra.StoredObjects.request(() => {
      const request = indexedDB.open(name, 1);
      request.onupgradeneeded = () =>
        request.result.createObjectStore(Volandra.RecordStore.LINES, {autoIncrement: true});
      return request;
    });
    return new Volandra.RecordStore(database);
  }

  constructor(database) {
    super(database, Volandra.RecordStore.LINES, 'volandra-record');
  }

  // Runs `work(lines, result)` in one transaction; resolves to what it put in `result` once the
  // transaction has completed, rejects if it fails (quota).
  transaction(mode, work) {
    return super.transaction(mode, (lines) => {
      const result = {};
      work(lines, result);
      return result;
    });
  }

  // {text, last}: the record's text and the key of its last entry.
  read() {
    return this.transaction('readonly', (lines, result) => {
      const texts = lines.getAll();
      const keys = lines.getAllKeys();
      texts.onsuccess = () => {
        result.text = texts.result.join('');
      };
      keys.onsuccess = () => {
        result.last = keys.result[keys.result.length - 1];
      };
    });
  }

  // `header` goes first when the record is empty. Resolves to the key of the new entry.
  async append(header, text) {
    const {key} = await this.transaction('readwrite', (lines, result) => {
      const count = lines.count();
      count.onsuccess = () => {
        const added = lines.add(count.result === 0 ? header + text : text);
        added.onsuccess = () => {
          result.key = added.result;
        };
      };
    });
    this.tell();
    return key;
  }

  // Only while `last` is still the last entry: what another tab added since is never lost.
  async replace(text, last) {
    await this.transaction('readwrite', (lines) => {
      const newest = lines.openCursor(null, 'prev');
      newest.onsuccess = () => {
        if (!newest.result || newest.result.key !== last) return;
        lines.clear();
        lines.add(text);
      };
    });
    this.tell();
  }

  async clear() {
    await this.transaction('readwrite', (lines) => lines.clear());
    this.tell();
  }
};
