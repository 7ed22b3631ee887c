'use strict';
// B:'s files in IndexedDB, one record per file: {name, data, date, version}. A tab writes only the
// records of files it wrote itself, and deletes one only while it holds the version the tab last
// saw, so no tab's copy of B: ever replaces another tab's files. Each change is told to the other
// tabs on a channel, and each tab reads the records again when it is told or comes to the front.
var Volandra = Volandra || {};

Volandra.DriveStore = class extends Volandra.StoredObjects {
  static DATABASE = 'volandra';
  static FILES = 'drive-b';
  // Where earlier versions of the page kept B: (Emscripten's IDBFS, the whole folder at once).
  static OLD_DATABASE = '/B';

  // Resolves to the store; rejects when the browser gives the page no storage.
  static async open() {
    let created = false;
    const database = await Volandra.DriveStore.request(() => {
      const request = indexedDB.open(Volandra.DriveStore.DATABASE, 1);
      request.onupgradeneeded = () => {
        created = true;
        request.result.createObjectStore(Volandra.DriveStore.FILES, {keyPath: 'name'});
      };
      return request;
    });
    const store = new Volandra.DriveStore(database);
    if (created) await store.takeOldFiles();
    return store;
  }

  constructor(database) {
    super(database, Volandra.DriveStore.FILES, 'volandra-drive-b');
  }

  all() {
    return this.transaction('readonly', (files) => Volandra.DriveStore.request(() => files.getAll()));
  }

  async put(record) {
    await this.transaction('readwrite', (files) => {
      files.put(record);
    });
    this.tell();
  }

  // Deletes the file only if its record is still `version`; false when another tab wrote it since.
  async removeIf(name, version) {
    const removed = await this.transaction('readwrite', (files) =>
      Volandra.DriveStore.request(() => files.get(name)).then((record) => {
        if (record && record.version !== version) return false;
        files.delete(name);
        return true;
      }));
    if (removed) this.tell();
    return removed;
  }

  // Copies the files of the old whole-folder database once, when this store is new; the old one
  // is left as it was.
  async takeOldFiles() {
    if (indexedDB.databases) {
      const names = (await indexedDB.databases()).map((database) => database.name);
      if (!names.includes(Volandra.DriveStore.OLD_DATABASE)) return;
    }
    let old;
    try {
      old = await Volandra.DriveStore.request(() => indexedDB.open(Volandra.DriveStore.OLD_DATABASE));
    } catch (error) {
      return;
    }
    if (!old.objectStoreNames.contains('FILE_DATA')) {
      // Opening it made it: there was none.
      old.close();
      indexedDB.deleteDatabase(Volandra.DriveStore.OLD_DATABASE);
      return;
    }
    try {
      const entries = await new Promise((resolve, reject) => {
        const found = [];
        const request = old.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return resolve(found);
          found.push([String(cursor.key), cursor.value]);
          cursor.continue();
        };
        request.onerror = () => reject(request.error);
      });
      const prefix = Volandra.DriveStore.OLD_DATABASE + '/';
      await this.transaction('readwrite', (files) => {
        for (const [key, value] of entries) {
          const name = key.slice(prefix.length);
          if (!key.startsWith(prefix) || name.includes('/') || !value.contents) continue;
          // Files that an old page was still writing.
          if (/^\..*\.new$/.test(name)) continue;
          files.put({name, data: new Uint8Array(value.contents), date: new Date(value.timestamp),
                     version: 'kept before'});
        }
      });
    } finally {
      old.close();
    }
  }
};
