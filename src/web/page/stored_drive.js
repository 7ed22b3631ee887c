'use strict';
// Drive B: beside the screen: every file on it with a download link and a Delete button, all of
// them as one .zip, and "Open test files" to copy files from the user's device onto it. The
// program sees B: as the folder /B of its file system; each file the program or the page writes
// there is kept on its own in the browser's storage (DriveStore), and the files other tabs wrote
// are brought in when they tell of them. A file the program writes stands on B: only once the
// storage has kept it; every file the storage refuses (it is full) is named and offered for
// download, and the program is told, as of a full disk.
var Volandra = Volandra || {};

Volandra.StoredDrive = class {
  static FOLDER = '/B';

  constructor({list, allLink, opener, kept, message, refusedList, onStored}) {
    this.list = list;
    this.allLink = allLink;
    this.kept = kept;
    this.message = message;
    this.refusedList = refusedList;
    this.onStored = onStored;
    this.refused = new Map();  // name -> {data, reason, url} of files the storage refused
    this.storing = new Map();  // number -> 0 while stored, 1 kept, -1 refused
    this.stores = 0;
    this.fs = null;
    this.store = null;
    this.limit = Infinity;
    this.urls = [];
    this.known = new Map();    // name -> version of the record this tab holds or is writing
    this.writing = new Map();  // name -> writes of this tab not yet stored
    this.refreshing = Promise.resolve();
    // Opened at once, while the program is still being fetched.
    this.opening = Volandra.DriveStore.open();
    this.opening.catch(() => {});
    opener.addEventListener('change', () => {
      const files = [...opener.files];
      opener.value = '';
      this.copyIn(files);
    });
  }

  // Reads B: from the browser's storage into `fs` before the program starts; never rejects.
  async load(fs) {
    this.fs = fs;
    try {
      this.store = await this.opening;
    } catch (error) {
      this.kept.textContent = 'Drive B: is not kept: this browser gives the page no storage (' +
          Volandra.StoredDrive.reason(error) + '). Download your files before you close the page.';
      return;
    }
    this.store.onOtherTab = () => this.refresh();
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) this.refresh();
    });
    window.addEventListener('focus', () => this.refresh());
    await this.refresh();
  }

  static reason(error) {
    if (!error || !error.name) return String(error);
    return error.message ? `${error.name}: ${error.message}` : error.name;
  }

  static path(name) {
    return Volandra.StoredDrive.FOLDER + '/' + name;
  }

  tell(text) {
    this.message.textContent = text;
  }

  // Brings in what other tabs wrote or deleted since; this tab's writes in progress stay.
  refresh() {
    this.refreshing = this.refreshing.then(async () => {
      let records;
      try {
        records = await this.store.all();
      } catch (error) {
        this.tell('B: could not be read from this browser\'s storage (' +
                  Volandra.StoredDrive.reason(error) + ').');
        return;
      }
      const stored = new Set();
      for (const record of records) {
        stored.add(record.name);
        if (this.writing.has(record.name) || this.known.get(record.name) === record.version) {
          continue;
        }
        this.place(record.name, record.data, record.date);
        this.known.set(record.name, record.version);
      }
      for (const name of [...this.known.keys()]) {
        if (stored.has(name) || this.writing.has(name)) continue;
        this.known.delete(name);
        this.unlink(name);
      }
      this.show();
    });
    return this.refreshing;
  }

  // A new file (not the one a reader may still have open) under the name.
  place(name, data, date) {
    const path = Volandra.StoredDrive.path(name);
    const there = this.fs.analyzePath(path);
    if (there.exists && !this.fs.isFile(there.object.mode)) return false;
    if (there.exists) this.fs.unlink(path);
    this.fs.writeFile(path, data);
    this.fs.utime(path, date.getTime(), date.getTime());
    return true;
  }

  unlink(name) {
    const path = Volandra.StoredDrive.path(name);
    if (this.fs.analyzePath(path).exists) this.fs.unlink(path);
  }

  // The program wrote a file whole in `written`, to stand on B: as `path`: kept in the storage
  // first (files outside B:'s own folder are not kept). The number tells how it went.
  storeFile(path, written) {
    const number = ++this.stores;
    const name = path.slice(Volandra.StoredDrive.FOLDER.length + 1);
    if (!this.store || !path.startsWith(Volandra.StoredDrive.FOLDER + '/') || name.includes('/')) {
      this.storing.set(number, 1);
      return number;
    }
    this.storing.set(number, 0);
    const data = this.fs.readFile(written);
    this.keep(name, data, new Date(this.fs.stat(written).mtime), 'program').then((kept) => {
      this.storing.set(number, kept ? 1 : -1);
      this.onStored();
    });
    return number;
  }

  fileStored(number) {
    const stored = this.storing.get(number);
    if (stored !== 0) this.storing.delete(number);
    return stored;
  }

  // A file stands on B: now.
  changed() {
    this.show();
  }

  async copyIn(files) {
    const refused = [];
    for (const file of files) {
      const name = file.name.replace(/[\\/]/g, '_');
      if (file.size > this.limit) {
        refused.push(`${name} is not copied onto B: (it has ${file.size} bytes, and a test file ` +
                     `may have at most ${this.limit}).`);
        continue;
      }
      const data = new Uint8Array(await file.arrayBuffer());
      const date = new Date(file.lastModified || Date.now());
      if (!this.place(name, data, date)) {
        refused.push(`${name} is not copied onto B: (a folder has that name).`);
        continue;
      }
      this.keep(name, data, date, 'upload');
    }
    this.show();
    if (refused.length > 0) this.tell(refused.join(' '));
  }

  // Resolves to whether the storage kept the file; `from` is 'program' for a file that is not on
  // B: until it is kept, 'upload' for one copied onto it already.
  async keep(name, data, date, from) {
    if (!this.store) return true;
    const before = this.known.get(name);
    const version = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
    this.known.set(name, version);
    this.writing.set(name, (this.writing.get(name) || 0) + 1);
    try {
      await this.store.put({name, data, date, version});
    } catch (error) {
      if (this.known.get(name) === version) {
        if (before === undefined) this.known.delete(name);
        else this.known.set(name, before);
      }
      this.refuse(name, data, from, Volandra.StoredDrive.reason(error));
      return false;
    } finally {
      const left = this.writing.get(name) - 1;
      if (left > 0) this.writing.set(name, left);
      else this.writing.delete(name);
    }
    this.forgetRefused(name);
    return true;
  }

  // Every refused file is listed with its download until it is written again and kept.
  refuse(name, data, from, reason) {
    this.forgetRefused(name);
    const url = URL.createObjectURL(new Blob([data], {type: 'application/octet-stream'}));
    this.refused.set(name, {url, from, reason});
    this.showRefused();
  }

  forgetRefused(name) {
    const refused = this.refused.get(name);
    if (!refused) return;
    URL.revokeObjectURL(refused.url);
    this.refused.delete(name);
    this.showRefused();
  }

  showRefused() {
    this.refusedList.replaceChildren(...[...this.refused].map(([name, {url, from}]) => {
      const item = document.createElement('li');
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.textContent = `Download ${name}`;
      item.append(a, from === 'program' ? ' (not written on B:)' : ' (on B: until the page closes)');
      return item;
    }));
    const names = [...this.refused.keys()];
    if (names.length === 0) return;
    const one = names.length === 1;
    this.tell(`${names.join(', ')} could not be kept in this browser's storage ` +
              `(${[...this.refused.values()].pop().reason}). Download ${one ? 'it' : 'them'} ` +
              'below before you close the page.');
  }

  async remove(name) {
    if (!window.confirm(`Delete ${name} from drive B:? It cannot be brought back.`)) return;
    const version = this.known.get(name);
    if (this.store && version !== undefined) {
      let removed;
      try {
        removed = await this.store.removeIf(name, version);
      } catch (error) {
        this.tell(`${name} could not be deleted (${Volandra.StoredDrive.reason(error)}).`);
        return;
      }
      if (!removed) {
        this.tell(`${name} is not deleted: another tab has written it since. Here it is as ` +
                  'that tab wrote it.');
        await this.refresh();
        return;
      }
      if (this.known.get(name) === version) this.known.delete(name);
    }
    this.unlink(name);
    this.show();
    this.tell(`${name} is deleted.`);
  }

  // Every file on B:, whatever its name.
  files() {
    if (!this.fs) return [];
    const folder = Volandra.StoredDrive.FOLDER;
    return this.fs.readdir(folder).sort().flatMap((name) => {
      const path = folder + '/' + name;
      if (name === '.' || name === '..' || !this.fs.isFile(this.fs.stat(path).mode)) return [];
      const status = this.fs.stat(path);
      return [{name, data: this.fs.readFile(path), date: new Date(status.mtime)}];
    });
  }

  show() {
    for (const url of this.urls) URL.revokeObjectURL(url);
    this.urls = [];
    const link = (data) => {
      const url = URL.createObjectURL(new Blob([data], {type: 'application/octet-stream'}));
      this.urls.push(url);
      return url;
    };
    const files = this.files();
    this.list.replaceChildren(...files.map((file) => {
      const item = document.createElement('li');
      const a = document.createElement('a');
      a.href = link(file.data);
      a.download = file.name;
      a.textContent = file.name;
      const remove = document.createElement('button');
      remove.className = 'delete';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', `Delete ${file.name}`);
      remove.addEventListener('click', () => this.remove(file.name));
      item.append(a, ' (' + file.data.length + ' bytes) ', remove);
      return item;
    }));
    this.allLink.hidden = files.length === 0;
    if (files.length > 0) this.allLink.href = link(Volandra.makeZip(files));
  }
};
