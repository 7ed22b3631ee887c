'use strict';
// What the page's stores in IndexedDB share: one object store of an open database, transactions on
// it, and a channel that tells the other tabs of each change.
var Volandra = Volandra || {};

Volandra.StoredObjects = class {
  // Resolves to what an IndexedDB request gives; rejects with its error.
  static request(make) {
    return new Promise((resolve, reject) => {
      const request = make();
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  constructor(database, storeName, channelName) {
    this.database = database;
    this.storeName = storeName;
    this.onOtherTab = null;
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(channelName) : null;
    if (this.channel) this.channel.onmessage = () => this.onOtherTab && this.onOtherTab();
  }

  // Runs `work(objectStore)` in one transaction; resolves to its result once the transaction
  // has completed (a write is then on disk), rejects if the transaction fails (quota).
  transaction(mode, work) {
    return new Promise((resolve, reject) => {
      let result;
      let transaction;
      try {
        transaction = this.database.transaction(this.storeName, mode);
        result = work(transaction.objectStore(this.storeName));
      } catch (error) {
        reject(error);
        return;
      }
      transaction.oncomplete = async () => resolve(await result);
      transaction.onabort = () => reject(transaction.error || new Error('the write was refused'));
    });
  }

  // Tells the other tabs that the store changed.
  tell() {
    if (this.channel) this.channel.postMessage('changed');
  }
};
