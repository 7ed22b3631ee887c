'use strict';
// A .zip archive of whole files, stored without compression (exam files are small text).
var Volandra = Volandra || {};

Volandra.crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

Volandra.crc32 = function (bytes) {
  let crc = 0xffffffff;
  for (const b of bytes) crc = Volandra.crcTable[(crc ^ b) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
};

// files: [{name, data: Uint8Array, date: Date}] -> Uint8Array
Volandra.makeZip = function (files) {
  const encoder = new TextEncoder();
  const parts = [];
  const central = [];
  let offset = 0;
  const dosTime = (d) => (d.getHours() << 11) | (d.getMinutes() << 5) | (d.getSeconds() >> 1);
  const dosDate = (d) => ((Math.max(d.getFullYear(), 1980) - 1980) << 9) |
      ((d.getMonth() + 1) << 5) | d.getDate();
  // The fields both headers share, from "version needed" to "extra field length".
  const common = (view, at, file, name, crc) => {
    view.setUint16(at, 10, true);            // version needed: 1.0, stored
    view.setUint16(at + 2, 0x0800, true);    // names in UTF-8
    view.setUint16(at + 4, 0, true);         // stored
    view.setUint16(at + 6, dosTime(file.date), true);
    view.setUint16(at + 8, dosDate(file.date), true);
    view.setUint32(at + 10, crc, true);
    view.setUint32(at + 14, file.data.length, true);
    view.setUint32(at + 18, file.data.length, true);
    view.setUint16(at + 22, name.length, true);
    view.setUint16(at + 24, 0, true);
  };
  for (const file of files) {
    const name = encoder.encode(file.name);
    const crc = Volandra.crc32(file.data);
    const local = new Uint8Array(30 + name.length);
    const localView = new DataView(local.buffer);
    localView.setUint32(0, 0x04034b50, true);
    common(localView, 4, file, name, crc);
    local.set(name, 30);
    const entry = new Uint8Array(46 + name.length);
    const entryView = new DataView(entry.buffer);
    entryView.setUint32(0, 0x02014b50, true);
    entryView.setUint16(4, 20, true);        // made by: MS-DOS, 2.0
    common(entryView, 6, file, name, crc);
    // comment length, disk, internal and external attributes stay 0
    entryView.setUint32(42, offset, true);
    entry.set(name, 46);
    parts.push(local, file.data);
    central.push(entry);
    offset += local.length + file.data.length;
  }
  const centralSize = central.reduce((sum, e) => sum + e.length, 0);
  const end = new Uint8Array(22);
  const endView = new DataView(end.buffer);
  endView.setUint32(0, 0x06054b50, true);
  endView.setUint16(8, files.length, true);
  endView.setUint16(10, files.length, true);
  endView.setUint32(12, centralSize, true);
  endView.setUint32(16, offset, true);
  const all = new Uint8Array(offset + centralSize + end.length);
  let at = 0;
  for (const part of [...parts, ...central, end]) {
    all.set(part, at);
    at += part.length;
  }
  return all;
};
