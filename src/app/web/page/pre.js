// Runs before the game starts, in the page only (the worker threads load this file too): the page's
// address becomes the game's command line, the stored data is mounted from IndexedDB, and a run that
// ends hands its stored settings to the page.
if (typeof window !== 'undefined' && !Module.zorbelPage) {
  Module.zorbelPage = true;
  const query = new URLSearchParams(window.location.search);
  const fresh = query.get('fresh') === '1';
  const scripted = query.has('script') || query.has('frames');
  const result = document.getElementById('zorbel-result');
  const status = document.getElementById('zorbel-status');

  // Only files of this page's own site are read: an address in the link cannot make the game load
  // anything from elsewhere.
  const sameSite = (path) => {
    const url = new URL(path, window.location.href);
    if (url.origin !== window.location.origin) throw new Error(path + ': not on this site');
    return url.href;
  };
  const fetchText = (path) =>
    fetch(sameSite(path)).then((r) => {
      if (!r.ok) throw new Error(path + ': ' + r.status);
      return r.text();
    });

  const args = ['--data-dir', '/data'];
  for (const name of ['map', 'mode', 'scene', 'frames']) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  }
  if (query.has('script')) args.push('--script', '/run/script.txt');
  if (scripted) args.push('--dump-settings', '/run/result.json');
  Module.arguments = args;
  Module.zorbelFast = query.get('fast') === '1';
  Module.canvas = document.getElementById('canvas');
  Module.zorbelFirstFrame = () => {
    window.zorbelFirstFrameMs = performance.now();
    if (status) status.hidden = true;
  };

  // IndexedDB keeps /data: everything the game writes there is copied over in one transaction at a time
  // (the browser's unit of an atomic write), a second after it changed and when the page is hidden.
  let syncing = null;
  const persist = () => {
    if (fresh) return Promise.resolve();
    if (syncing) return syncing.then(persist);
    syncing = new Promise((resolve) =>
      FS.syncfs(false, (error) => {
        if (error) console.error('zorbel: cannot store the game data: ' + error);
        syncing = null;
        resolve();
      })
    );
    return syncing;
  };
  Module.zorbelPersist = persist;

  const publish = (text, code) => {
    result.textContent = text;
    result.dataset.status = String(code);
    if (Module.zorbelSummary) result.dataset.summary = Module.zorbelSummary;
    document.title = 'zorbel: done';
  };
  Module.onExit = (code) => {
    let text = '{}';
    try {
      text = FS.readFile('/run/result.json', { encoding: 'utf8' });
    } catch (e) {}
    persist().then(() => publish(text, code));
  };
  Module.onAbort = (what) => {
    if (status) status.textContent = 'The game stopped: ' + what;
    publish('{}', 'abort');
  };

  // Sound may start only after a touch; SDL opens the device then, and a suspended context resumes here.
  const resumeSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  for (const kind of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(kind, resumeSound);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.ZORBEL_ASSETS = '/assets';
    FS.mkdir('/data');
    FS.mkdir('/run');
    if (!fresh) FS.mount(IDBFS, {}, '/data');
    addRunDependency('zorbel-data');
    const loaded = fresh
      ? Promise.resolve()
      : new Promise((resolve, reject) => FS.syncfs(true, (e) => (e ? reject(e) : resolve())));
    loaded
      .then(() =>
        Promise.all([
          query.has('script') &&
            fetchText(query.get('script')).then((t) => FS.writeFile('/run/script.txt', t)),
          query.has('settings') &&
            fetchText(query.get('settings')).then((t) => FS.writeFile('/data/settings.json', t)),
        ])
      )
      .then(() => {
        if (!fresh) setInterval(persist, 1000);
        document.addEventListener('visibilitychange', () => document.hidden && persist());
        window.addEventListener('pagehide', persist);
        removeRunDependency('zorbel-data');
      })
      .catch((e) => {
        if (status) status.textContent = 'Cannot start: ' + e.message;
        publish('{}', 'error: ' + e.message);
      });
  });
}
