// The page's side of the reader, put in front of the compiled program: it starts the reader on a
// click, queues keys for it, shows its screen sharply at any size, sounds its bell and keeps
// its text for screen readers. Nothing here runs while the reader waits for a key.
(function () {
  'use strict';

  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const frame = document.getElementById('frame');
  const keybar = document.getElementById('keybar');
  const statusBox = document.getElementById('status');
  const statusText = document.getElementById('status-text');
  const screenText = document.getElementById('screen-text');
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

  // Keys without a character: their character, or 0 and the PC's scan code.
  const NAMED_KEYS = {
    Escape: [27], Enter: [13], Backspace: [8], Tab: [9],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64], F7: [0, 65],
    F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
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
  let runtimeReady = false;

  function press(codes) {
    if (!started || finished) return;
    resumeAudio();
    queue.push(...codes);
    if (wakeReader) {
      const wake = wakeReader;
      wakeReader = null;
      wake();
    }
  }

  function onKeyDown(event) {
    if (!started) {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        start();
      }
      return;
    }
    const codes = keyCodes(event);
    if (codes === null || finished) return;
    event.preventDefault();
    press(codes);
  }

  // --- Showing the screen --------------------------------------------------------------------
  const frameContext = frame.getContext('2d');
  const viewContext = view.getContext('2d');
  let prescaledContext = prescaled.getContext('2d');
  // The picture as the program last handed it over: an ImageData over the program's own memory,
  // kept while the memory and the size stay the same.
  let frameImage = null;

  // The screen is always shown at 4:3 (640x480 has square pixels, 640x350 and the text screen
  // are stretched as on a PC monitor), as large as the window allows, at the device's own
  // resolution: enlarged by whole numbers without smoothing, then smoothly to the exact size,
  // which keeps every pixel row even and the edges sharp.
  function layout() {
    const room = keybar.getBoundingClientRect().height + 16;
    const width = Math.max(160, Math.min(window.innerWidth - 16, (window.innerHeight - room) * 4 / 3));
    stage.style.width = Math.floor(width) + 'px';
    stage.style.height = Math.floor(width * 3 / 4) + 'px';
    const ratio = window.devicePixelRatio || 1;
    const viewWidth = Math.round(Math.floor(width) * ratio);
    const viewHeight = Math.round(Math.floor(width * 3 / 4) * ratio);
    if (view.width !== viewWidth || view.height !== viewHeight) {
      view.width = viewWidth;
      view.height = viewHeight;
    }
    drawView();
  }

  function drawView() {
    const width = frame.width * Math.max(1, Math.floor(view.width / frame.width));
    const height = frame.height * Math.max(1, Math.floor(view.height / frame.height));
    if (width === view.width && height === view.height) {
      // Enlarged by whole numbers to the exact size: one draw without smoothing.
      viewContext.imageSmoothingEnabled = false;
      viewContext.drawImage(frame, 0, 0, width, height);
      return;
    }
    if (prescaled.width !== width || prescaled.height !== height) {
      prescaled.width = width;  // a new size clears the canvas and its settings
      prescaled.height = height;
      prescaledContext = prescaled.getContext('2d');
    }
    prescaledContext.imageSmoothingEnabled = false;
    prescaledContext.drawImage(frame, 0, 0, width, height);
    viewContext.imageSmoothingEnabled = true;
    viewContext.imageSmoothingQuality = 'low';  // bilinear
    viewContext.drawImage(prescaled, 0, 0, view.width, view.height);  // opaque: covers it all
  }

  // --- Sound ---------------------------------------------------------------------------------
  // Made at the first bell, not at the start: opening the audio device can take the browser
  // hundreds of milliseconds, which the title would otherwise wait for. The reader has been
  // clicked by then, so the page may sound; a browser that still holds the sound back lets it
  // out at the next key.
  let audio = null;
  function openAudio() {
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!audio && AudioContextType) {
      try { audio = new AudioContextType(); } catch (e) { audio = null; }
    }
    return audio;
  }
  function resumeAudio() {
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }
  function bell() {
    if (!openAudio()) return;
    const now = audio.currentTime;
    const tone = audio.createOscillator();
    const level = audio.createGain();
    tone.type = 'sine';
    tone.frequency.value = 880;
    level.gain.setValueAtTime(0, now);  // soft edges: no click
    level.gain.linearRampToValueAtTime(0.12, now + 0.01);
    level.gain.setValueAtTime(0.12, now + 0.12);
    level.gain.linearRampToValueAtTime(0, now + 0.16);
    tone.connect(level).connect(audio.destination);
    tone.start(now);
    tone.stop(now + 0.17);
  }

  // --- Starting ------------------------------------------------------------------------------
  function setStatus(text, ready) {
    statusText.textContent = text;
    statusBox.classList.toggle('ready', ready);
    statusBox.hidden = false;
  }

  function start() {
    stage.focus();
    if (started || !runtimeReady) return;
    started = true;
    statusBox.hidden = true;
    Module.callMain([]);
  }

  stage.addEventListener('click', start);
  stage.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', layout);

  // The on-screen keys keep the keyboard focus on the reader.
  keybar.addEventListener('pointerdown', (event) => { if (event.target.closest('button')) event.preventDefault(); });
  keybar.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    if (!started) { start(); return; }
    if (button.hasAttribute('data-keyboard')) {
      typing.value = '';
      typing.focus();  // opens the device's own keyboard for letters and digits
      return;
    }
    const key = button.getAttribute('data-key');
    const codes = NAMED_KEYS[key] || [characterCode(key)];
    stage.focus();
    press(codes);
  });
  typing.addEventListener('input', () => {
    for (const character of typing.value) {
      const code = characterCode(character);
      if (code !== null) press([code]);
    }
    typing.value = '';
  });
  typing.addEventListener('keydown', (event) => {
    if (NAMED_KEYS[event.key]) onKeyDown(event);
  });

  // --- What the program calls ----------------------------------------------------------------
  Module.noInitialRun = true;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  Module.onRuntimeInitialized = () => {
    runtimeReady = true;
    setStatus('Click here to read The Quorvane', true);
  };
  Module.onAbort = () => setStatus('The reader stopped unexpectedly. Reload the page to read again.', true);

  Module.qvPresent = (pixels, width, height) => {
    if (frame.width !== width || frame.height !== height) {
      frame.width = width;
      frame.height = height;
    }
    // A grown memory is a new buffer, and the picture may have moved: a new view then.
    if (!frameImage || frameImage.width !== width || frameImage.height !== height ||
        frameImage.data.buffer !== pixels.buffer || frameImage.data.byteOffset !== pixels.byteOffset) {
      frameImage = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, width * height * 4),
                                 width, height);
    }
    frameContext.putImageData(frameImage, 0, 0);
    drawView();
  };
  Module.qvTakeKey = () => (queue.length ? queue.shift() : -1);
  Module.qvKeyArrived = () => (queue.length ? Promise.resolve() : new Promise((resolve) => { wakeReader = resolve; }));
  Module.qvBell = bell;
  Module.qvSetText = (text) => { if (screenText.textContent !== text) screenText.textContent = text; };
  Module.qvFinished = () => {
    finished = true;
    stage.setAttribute('aria-label', 'The Quorvane reader has ended. Reload the page to read again.');
  };

  // For the page's tests: whether the reader is waiting for a key with nothing queued.
  window.quorvane = {
    frame,
    idle: () => finished || (wakeReader !== null && queue.length === 0),
    finished: () => finished,
  };

  layout();
})();
