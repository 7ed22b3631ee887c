// Runs inside the generated loader before the program starts: B: is a folder in memory, filled
// from the browser's storage by the page before main begins; files are written in /writing.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/B');
  FS.mkdir('/writing');
  addRunDependency('stored-drive');
  Module.page.loadDrive(FS).then(function () {
    removeRunDependency('stored-drive');
  });
});
