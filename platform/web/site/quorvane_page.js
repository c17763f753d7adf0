// The page's side of the reader, put in front of the compiled program: it starts the reader once
// loaded, queues keys for it from anywhere on the page, and shows its screen sharply at any
// size. The other page scripts (page_*.js, after this one) build on Module.qvPage and on the
// events it sends. Nothing here runs while the reader waits for a key.
(function () {
  'use strict';

  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const frame = document.getElementById('frame');
  const screenArea = document.getElementById('screen-area');
  const typing = document.getElementById('typing');
  const prescaled = document.createElement('canvas');

  // Besides character codes 0..255 the queue carries these (the program knows them too).
  const BREAK = -2;
  const PAUSE = -3;

  // Code page 437 characters 128..255, so typed characters arrive as the PC's codes.
  const CP437_HIGH =
    '\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec\u00c4\u00c5' +
    '\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2\u00a3\u00a5\u20a7\u0192' +
    '\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac\u00bd\u00bc\u00a1\u00ab\u00bb' +
    '\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255d\u255c\u255b\u2510' +
    '\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569\u2566\u2560\u2550\u256c\u2567' +
    '\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c\u2588\u2584\u258c\u2590\u2580' +
    '\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9\u03b4\u221e\u03c6\u03b5\u2229' +
    '\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7\u221a\u207f\u00b2\u25a0\u00a0';

  // Keys without a character: their character, or 0 and the PC's scan code. Tab, F6 and F12
  // are the browser's (focus and its tools; no page of the reader needs them), F11 and
  // Alt+Enter the page's full screen (page_fullscreen.js).
  const NAMED_KEYS = {
    Escape: [27], Enter: [13], Backspace: [8],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F7: [0, 65],
    F8: [0, 66], F9: [0, 67], F10: [0, 68],
  };
  const ALT_LETTER_SCAN = {
    Q: 16, W: 17, E: 18, R: 19, T: 20, Y: 21, U: 22, I: 23, O: 24, P: 25,
    A: 30, S: 31, D: 32, F: 33, G: 34, H: 35, J: 36, K: 37, L: 38,
    Z: 44, X: 45, C: 46, V: 47, B: 48, N: 49, M: 50,
  };

  function characterCode(text) {
    if ([...text].length !== 1) return null;
    const point = text.codePointAt(0);
    if (point < 128) return point;
    const high = CP437_HIGH.indexOf(text);
    return high >= 0 ? 128 + high : null;
  }

  // The codes a key event stands for, or null when the reader does not use the key (the
  // browser then keeps it: its own shortcuts, the Tab order outside the reader, ...).
  function keyCodes(event) {
    const key = event.key;
    if (event.ctrlKey && (key === 'Pause' || key === 'Cancel' || key === 'ScrollLock')) return [BREAK];
    if (key === 'Pause') return [PAUSE];
    if (event.metaKey) return null;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.altKey && !event.ctrlKey && !altGraph && /^Key[A-Z]$/.test(event.code || '')) {
      return [0, ALT_LETTER_SCAN[event.code.slice(3)]];
    }
    if (NAMED_KEYS[key]) return event.ctrlKey && !event.altKey && key !== 'Enter' ? null : NAMED_KEYS[key];
    if (event.ctrlKey && !event.altKey && !altGraph) return null;  // the browser's shortcuts
    const code = characterCode(key);
    return code === null ? null : [code];
  }

  // --- The key queue the reader reads ------------------------------------------------------
  const queue = [];
  let wakeReader = null;
  let started = false;
  let finished = false;

  function press(codes) {
    if (!started || finished) return;
    queue.push(...codes);
    if (wakeReader) {
      const wake = wakeReader;
      wakeReader = null;
      wake();
    }
  }

  // While the reader runs, keys typed anywhere on the page are its keys, except a control's
  // own Enter and Space, and the device keyboard's characters, which arrive as typed text.
  function readerTakes(event) {
    if (!started || finished || event.defaultPrevented) return false;
    if (event.target === typing) return [...event.key].length !== 1 && event.key !== 'Unidentified';
    const control = event.target.closest && event.target.closest('button, a, input, select, textarea');
    return !(control && (event.key === 'Enter' || event.key === ' '));
  }

  function onKeyDown(event) {
    if (!readerTakes(event)) return;
    const codes = keyCodes(event);
    if (codes === null) return;
    event.preventDefault();
    press(codes);
  }

  // A key as KeyboardEvent.key names it ('+', 'a', 'Enter', 'Escape', ...), pressed on the
  // page's own keys.
  function tapKey(key) {
    const codes = NAMED_KEYS[key] || [characterCode(key)];
    if (codes[0] !== null) press(codes);
  }

  // Characters the device keyboard typed.
  function typeText(text) {
    for (const character of text) {
      const code = characterCode(character);
      if (code !== null) press([code]);
    }
  }

  // --- Showing the screen --------------------------------------------------------------------
  const frameContext = frame.getContext('2d');

  // The screen is always shown at 4:3 (640x480 has square pixels, 640x350 and the text screen
  // are stretched as on a PC monitor), as large as the room the controls leave allows, at the
  // device's own resolution: enlarged by whole numbers without smoothing, then smoothly to the
  // exact size, which keeps every pixel row even and the edges sharp.
  function layout() {
    const room = screenArea.getBoundingClientRect();
    const width = Math.max(160, Math.min(room.width - 16, (room.height - 16) * 4 / 3));
    stage.style.width = Math.floor(width) + 'px';
    stage.style.height = Math.floor(width * 3 / 4) + 'px';
    const ratio = window.devicePixelRatio || 1;
    view.width = Math.round(Math.floor(width) * ratio);
    view.height = Math.round(Math.floor(width * 3 / 4) * ratio);
    drawView();
  }

  function drawView() {
    const scaleX = Math.max(1, Math.floor(view.width / frame.width));
    const scaleY = Math.max(1, Math.floor(view.height / frame.height));
    prescaled.width = frame.width * scaleX;
    prescaled.height = frame.height * scaleY;
    const pre = prescaled.getContext('2d');
    pre.imageSmoothingEnabled = false;
    pre.drawImage(frame, 0, 0, prescaled.width, prescaled.height);
    const out = view.getContext('2d');
    out.imageSmoothingEnabled = true;
    out.imageSmoothingQuality = 'low';  // bilinear
    out.clearRect(0, 0, view.width, view.height);
    out.drawImage(prescaled, 0, 0, view.width, view.height);
  }

  // --- Starting ------------------------------------------------------------------------------
  function tell(name, detail) {
    document.dispatchEvent(new CustomEvent(name, { detail }));
  }

  // Runs the reader from its title screen: at once when loaded, again on "Read again".
  function run() {
    started = true;
    finished = false;
    queue.length = 0;
    Module.qvHideStatus();
    if (!stage.contains(document.activeElement) && document.activeElement !== typing) stage.focus();
    tell('quorvane-start');
    Module.callMain([]);
  }

  document.addEventListener('keydown', onKeyDown);
  // A click beside the controls puts the focus, and its ring, back on the reader.
  document.addEventListener('pointerdown', (event) => {
    if (started && !event.target.closest('button, a, input, #stage')) {
      event.preventDefault();
      stage.focus();
    }
  });
  window.addEventListener('resize', layout);
  new ResizeObserver(layout).observe(screenArea);

  // --- What the program calls ----------------------------------------------------------------
  Module.noInitialRun = true;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  Module.onRuntimeInitialized = run;
  Module.onAbort = (what) => {
    const failed = started ? 'The reader could not go on' : 'The reader could not start';
    finished = true;
    Module.qvShowFailure(`${failed}${what ? ` (${what})` : ''}.`);
  };

  Module.qvPresent = (pixels, width, height) => {
    if (frame.width !== width || frame.height !== height) {
      frame.width = width;
      frame.height = height;
    }
    frameContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    drawView();
  };
  Module.qvTakeKey = () => (queue.length ? queue.shift() : -1);
  Module.qvKeyArrived = () => (queue.length ? Promise.resolve() : new Promise((resolve) => { wakeReader = resolve; }));
  // Where the reader is, the keys it asks for and its screen's text (screen_description.h).
  let shownScreen = null;
  Module.qvShowScreen = (screen) => {
    shownScreen = screen;
    tell('quorvane-screen', screen);
  };
  Module.qvFinished = () => {
    finished = true;
    tell('quorvane-finished');
  };

  // For the other page scripts.
  Module.qvPage = {
    stage,
    typing,
    tapKey,
    typeText,
    readAgain: run,
    running: () => started && !finished,
    screen: () => shownScreen,
    turning: false,  // keys are being pressed to reach the page the address names
  };

  // For the page's tests: whether the reader is waiting for a key with nothing queued.
  window.quorvane = {
    frame,
    idle: () => finished || (wakeReader !== null && queue.length === 0 && !Module.qvPage.turning),
    finished: () => finished,
    screen: () => shownScreen,
  };

  layout();
})();
