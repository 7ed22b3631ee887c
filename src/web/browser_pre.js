// Runs inside the generated loader before the program starts: B: is the folder kept in the
// browser's IndexedDB, read back in full before main begins.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/B');
  FS.mount(IDBFS, {}, '/B');
  addRunDependency('stored-drive');
  FS.syncfs(true, function (error) {
    if (error) console.error('B: could not be read from the browser storage', error);
    removeRunDependency('stored-drive');
  });
});
