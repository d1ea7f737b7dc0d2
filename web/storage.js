// Joined to quorva.js (--pre-js): the binders' folder in the browser's storage (IndexedDB
// through IDBFS), read back before the program starts and written after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/faldoni');
  FS.mount(IDBFS, {}, '/faldoni');
  addRunDependency('faldoni');
  FS.syncfs(true, function (error) {
    Module.quorvaStorageFailure = error ? String(error) : null;
    removeRunDependency('faldoni');
  });
});

Module.quorvaFiles = (function () {
  var folder = '/faldoni/';
  // What the program says on its bottom row when the storage fails (after "non riuscito: ").
  function reason(error) {
    var name = error && (error.name || (error.target && error.target.error && error.target.error.name));
    return name === 'QuotaExceededError' ? 'memoria del browser piena'
                                         : 'archivio del browser non disponibile';
  }
  function sync(populate) {
    return new Promise(function (resolve) {
      try {
        FS.syncfs(populate, function (error) { resolve(error ? reason(error) : ''); });
      } catch (error) {
        resolve(reason(error));
      }
    });
  }
  return {
    load: function () { return sync(true); },
    store: function () { return sync(false); },
    // The bytes of a binder, as saved (none when it was never written or was emptied).
    read: function (name) {
      try {
        return FS.readFile(folder + name);
      } catch (error) {
        return new Uint8Array(0);
      }
    },
    // Empties a binder: the file goes, in memory and in the storage. Empty or why not.
    empty: function (name) {
      return sync(true).then(function (failure) {
        if (failure) return failure;
        try {
          FS.unlink(folder + name);
        } catch (error) {
          // Already absent: nothing to empty.
        }
        return sync(false);
      });
    },
  };
})();
