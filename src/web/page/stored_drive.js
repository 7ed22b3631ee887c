'use strict';
// Drive B: beside the screen: every file on it with a download link, all of them as one .zip,
// and "Open test files" to copy files from the user's device onto it. The folder lives in
// IndexedDB; every change is written back there.
var Volandra = Volandra || {};

Volandra.StoredDrive = class {
  static FOLDER = '/B';

  constructor(fs, {list, allLink, opener}) {
    this.fs = fs;
    this.list = list;
    this.allLink = allLink;
    this.urls = [];
    this.saving = false;
    this.saveAgain = false;
    opener.addEventListener('change', async () => {
      for (const file of opener.files) {
        const name = file.name.replace(/[\\/]/g, '_');
        this.fs.writeFile(Volandra.StoredDrive.FOLDER + '/' + name,
                          new Uint8Array(await file.arrayBuffer()));
      }
      opener.value = '';
      this.changed();
    });
  }

  changed() {
    this.show();
    this.save();
  }

  // Names starting with "." are files being written.
  files() {
    const folder = Volandra.StoredDrive.FOLDER;
    return this.fs.readdir(folder).filter((name) => !name.startsWith('.')).sort().flatMap((name) => {
      const path = folder + '/' + name;
      const status = this.fs.stat(path);
      if (!this.fs.isFile(status.mode)) return [];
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
      item.append(a, ' (' + file.data.length + ' bytes)');
      return item;
    }));
    this.allLink.hidden = files.length === 0;
    if (files.length > 0) this.allLink.href = link(Volandra.makeZip(files));
  }

  save() {
    if (this.saving) {
      this.saveAgain = true;
      return;
    }
    this.saving = true;
    this.fs.syncfs(false, (error) => {
      if (error) console.error('B: could not be kept in the browser storage', error);
      this.saving = false;
      if (this.saveAgain) {
        this.saveAgain = false;
        this.save();
      }
    });
  }
};
