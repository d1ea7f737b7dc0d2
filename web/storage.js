// Joined to quorva.js (--pre-js): the binders uscita.txt and listato.txt kept in the browser's
// storage (IndexedDB, one record a binder holding its bytes), copied into the program's folder
// /faldoni before the program starts and before every save, and written back after it. Each
// write is one transaction: the storage holds a binder as it was or as it is, never half.
Module.quorvaFiles = (function () {
  var folder = '/faldoni/';
  var names = ['uscita.txt', 'listato.txt'];
  var kDatabase = 'quorva';
  var kStore = 'faldoni';
  // A storage that does not answer must not hang the program.
  var kPatience = 15000;
  var stored = {};  // the length of each binder as the storage has it

  // What the program says after "non riuscito: " when the storage fails.
  function reason(error) {
    return error && error.name === 'QuotaExceededError' ? 'memoria del browser piena'
                                                        : 'archivio del browser non disponibile';
  }

  function open() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = function () { request.result.createObjectStore(kStore); };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
      request.onblocked = function () { reject(new Error('blocked')); };
    });
  }

  // Runs `work` on the store in one transaction; resolves with '' once it is committed, or with
  // why not.
  function transaction(mode, work) {
    var finished = open().then(function (db) {
      return new Promise(function (resolve) {
        var tx = db.transaction(kStore, mode);
        var result = work(tx.objectStore(kStore));
        tx.oncomplete = function () { db.close(); resolve({ failure: '', result: result }); };
        tx.onabort = function () { db.close(); resolve({ failure: reason(tx.error) }); };
        tx.onerror = function (event) { event.preventDefault(); tx.abort(); };
      });
    }).catch(function (error) {
      return { failure: reason(error) };
    });
    var late = new Promise(function (resolve) {
      setTimeout(function () { resolve({ failure: 'archivio del browser non disponibile' }); },
                 kPatience);
    });
    return Promise.race([finished, late]);
  }

  function localBytes(name) {
    try {
      return FS.readFile(folder + name);
    } catch (error) {
      return new Uint8Array(0);
    }
  }

  // The binders from the storage into the folder, replacing what the folder had.
  function load() {
    var records = {};
    return transaction('readonly', function (store) {
      names.forEach(function (name) {
        var request = store.get(name);
        request.onsuccess = function () { records[name] = request.result; };
      });
    }).then(function (done) {
      if (done.failure) return done.failure;
      names.forEach(function (name) {
        var bytes = records[name];
        if (bytes instanceof Uint8Array && bytes.length > 0) {
          FS.writeFile(folder + name, bytes);
        } else if (FS.analyzePath(folder + name).exists) {
          FS.unlink(folder + name);
        }
        stored[name] = bytes instanceof Uint8Array ? bytes.length : 0;
      });
      return '';
    });
  }

  // The binders that changed since the storage last had them, written in one transaction.
  function store() {
    var changed = names.filter(function (name) { return localBytes(name).length !== stored[name]; });
    if (changed.length === 0) return Promise.resolve('');
    var lengths = {};
    return transaction('readwrite', function (objects) {
      changed.forEach(function (name) {
        var bytes = localBytes(name);
        lengths[name] = bytes.length;
        objects.put(bytes, name);
      });
    }).then(function (done) {
      if (done.failure) return done.failure;
      changed.forEach(function (name) { stored[name] = lengths[name]; });
      return '';
    });
  }

  // Empties a binder, in the storage and in the folder. Resolves with '' or why not.
  function empty(name) {
    return transaction('readwrite', function (objects) { objects.delete(name); })
        .then(function (done) {
          if (done.failure) return done.failure;
          if (FS.analyzePath(folder + name).exists) FS.unlink(folder + name);
          stored[name] = 0;
          return '';
        });
  }

  // One at a time: emptying from the page's button waits for a save that is under way.
  var queue = Promise.resolve();
  function serial(work) {
    return function () {
      var args = arguments;
      var next = queue.then(function () { return work.apply(null, args); });
      queue = next.catch(function () {});
      return next;
    };
  }

  return { load: serial(load), store: serial(store), read: localBytes, empty: serial(empty) };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/faldoni');
  addRunDependency('faldoni');
  Module.quorvaFiles.load().then(function (failure) {
    Module.quorvaStorageFailure = failure || null;
    removeRunDependency('faldoni');
  });
});
