// Runs inside the generated loader before the program starts: B: is a folder in memory, filled
// from the browser's storage by the page before main begins; files are written in /writing. The
// study record's text is put in /record the same way. A: is filled when first opened (unless the
// one-file program brought it).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (!FS.analyzePath('/A').exists) FS.mkdir('/A');
  FS.mkdir('/B');
  FS.mkdir('/writing');
  addRunDependency('stored-drive');
  Module.page.loadDrive(FS).then(function () {
    removeRunDependency('stored-drive');
  });
  addRunDependency('study-record');
  Module.page.loadRecord(FS).then(function () {
    removeRunDependency('study-record');
  });
});
