// The page's own forms of C library calls.
mergeInto(LibraryManager.library, {
  // fsync: the game's folder lives in memory and the page copies it to IndexedDB in whole transactions,
  // so a sync asks for that copy now instead of making the game wait for it inside a frame.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    if (Module.zorbelPersist) setTimeout(Module.zorbelPersist, 0);
    return 0;
  },
});
