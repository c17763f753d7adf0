// The page's side of the reader, put in front of the compiled program: it starts the reader once
// loaded, queues key events for it from anywhere on the page, and shows its screen sharply at
// any size. The other page scripts (page_*.js, after this one) build on Module.qvPage and on
// the events it sends. Nothing here runs while the reader waits for a key.
(function () {
  'use strict';

  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const frame = document.getElementById('frame');
  const screenArea = document.getElementById('screen-area');
  const typing = document.getElementById('typing');

  // The key events the reader takes, as the browser reports them; the reader translates them
  // itself, as the window does. Kinds and modifier bits as the program numbers them.
  const KEY_DOWN = 0;
  const KEY_UP = 1;
  const TEXT = 2;
  const FOCUS_LOST = 3;
  function modifiers(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (altGraph ? 8 : 0);
  }

  // Keys the browser keeps as well: its shortcuts (Ctrl with a character: copy, find, ...) and
  // F11, its full screen where the page has none (page_fullscreen.js takes F11 and Alt+Enter
  // where it has). Every other key is the reader's alone.
  function browserKeeps(event) {
    return (event.ctrlKey && !event.altKey && [...event.key].length === 1) || event.key === 'F11';
  }

  // Keys that are the browser's only: Tab and Shift+Tab move the focus on, F6 to the address
  // bar, F12 opens its tools. No page of the reader asks for them.
  const BROWSER_ONLY = new Set(['Tab', 'F6', 'F12']);

  // --- The key queue the reader reads ------------------------------------------------------
  const queue = [];
  let wakeReader = null;
  let started = false;
  let finished = false;

  function queueEvent(kind, key, code, mods, repeat) {
    if (!started || finished) return;
    queue.push({ kind, key, code, modifiers: mods, repeat });
    if (wakeReader) {
      const wake = wakeReader;
      wakeReader = null;
      wake();
    }
  }

  // While the reader runs, keys typed anywhere on the page are its keys, except the browser's
  // own, a control's Enter and Space, and the device keyboard's characters, which arrive as
  // typed text (page_keys.js).
  function readerTakes(event) {
    if (!started || finished || event.defaultPrevented || BROWSER_ONLY.has(event.key)) return false;
    if (event.metaKey) return false;  // Cmd and the Windows key belong to the system
    if (event.target === typing) return [...event.key].length !== 1 && event.key !== 'Unidentified';
    const control = event.target.closest && event.target.closest('button, a, input, select, textarea');
    return !(control && (event.key === 'Enter' || event.key === ' '));
  }

  function onKeyDown(event) {
    if (!readerTakes(event)) return;
    if (!browserKeeps(event)) event.preventDefault();
    queueEvent(KEY_DOWN, event.key, event.code, modifiers(event), event.repeat);
  }

  function onKeyUp(event) {
    queueEvent(KEY_UP, event.key, event.code, modifiers(event), false);
  }

  // A key of the page's own (the key bar, a swipe), as KeyboardEvent.key names it ('+', 'a',
  // 'Enter', 'Escape', ...): pressed and let go at once; it has no place on the keyboard, so it
  // does not repeat.
  function tapKey(key) {
    queueEvent(KEY_DOWN, key, '', 0, false);
    queueEvent(KEY_UP, key, '', 0, false);
  }

  // Characters the device keyboard typed.
  function typeText(text) {
    for (const character of text) queueEvent(TEXT, character, '', 0, false);
  }

  // --- Showing the screen --------------------------------------------------------------------
  // The screen is always shown at 4:3 (640x480 has square pixels, 640x350 and the text screen
  // are stretched as on a PC monitor), as large as the room the controls leave allows. The page
  // puts each picture on a canvas of the screen's own size and the browser's compositor enlarges
  // it, off the page's thread, so a present costs the same at any size and pixel ratio:
  //   three times or more, or all but a whole multiple: without smoothing (a row one device
  //     pixel taller now and then is not seen at that size);
  //   less than twice: smoothly, as a monitor's picture;
  //   between twice and three times: twice without smoothing on the page (the one size where
  //     the page draws more than the picture), then smoothly to the exact size, which keeps
  //     every pixel row even and the edges sharp.
  const frameContext = frame.getContext('2d');
  const viewContext = view.getContext('2d');
  // The picture as the program last handed it over: an ImageData over the program's own memory,
  // kept while the memory and the size stay the same.
  let frameImage = null;
  let doubled = false;  // shown through the twice-enlarged view

  function layout() {
    const room = screenArea.getBoundingClientRect();
    const width = Math.floor(Math.max(32, Math.min(room.width - 16, (room.height - 16) * 4 / 3)));
    const height = Math.floor(width * 3 / 4);
    stage.style.width = width + 'px';
    stage.style.height = height + 'px';
    const ratio = window.devicePixelRatio || 1;
    const scales = [width * ratio / frame.width, height * ratio / frame.height];
    const whole = scales.every((scale) => scale >= 3 || scale - Math.floor(scale) <= 0.05);
    doubled = !whole && scales.every((scale) => scale >= 2);
    frame.style.imageRendering = whole ? 'pixelated' : 'auto';
    frame.hidden = doubled;
    view.hidden = !doubled;
    drawView();
  }

  function drawView() {
    if (!doubled) return;
    if (view.width !== frame.width * 2 || view.height !== frame.height * 2) {
      view.width = frame.width * 2;  // a new size clears the canvas and its settings
      view.height = frame.height * 2;
    }
    viewContext.imageSmoothingEnabled = false;
    viewContext.drawImage(frame, 0, 0, view.width, view.height);
  }

  // --- Starting ------------------------------------------------------------------------------
  function tell(name, detail) {
    document.dispatchEvent(new CustomEvent(name, { detail }));
  }

  // The program's arguments: none for the issue it was built with, the folder of an issue the
  // page unpacked (page_issue.js) for another.
  let programArguments = [];

  // Runs the reader from its title screen: at once when loaded, again on "Read again".
  function run() {
    started = true;
    finished = false;
    queue.length = 0;
    Module.qvHideStatus();
    if (!stage.contains(document.activeElement) && document.activeElement !== typing) stage.focus();
    tell('quorvane-start');
    Module.callMain(programArguments);
  }

  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('keyup', onKeyUp);
  // Keys let go while the page has no focus never report it: the reader lets them all go.
  window.addEventListener('blur', () => queueEvent(FOCUS_LOST, '', '', 0, false));
  // A click beside the controls puts the focus, and its ring, back on the reader.
  document.addEventListener('pointerdown', (event) => {
    if (started && !event.target.closest('button, a, input, label, #stage')) {
      event.preventDefault();
      stage.focus();
    }
  });
  window.addEventListener('resize', layout);
  new ResizeObserver(layout).observe(screenArea);

  // --- What the program calls ----------------------------------------------------------------
  Module.noInitialRun = true;
  Module.print = (text) => console.log(text);
  // The program's own complaint (an issue it cannot show) is the page's message: it says it
  // once, plainly, and the reader does not start.
  Module.printErr = (text) => {
    console.warn(text);
    const complaint = /^quorvane: (.*)$/.exec(text);
    if (complaint) {
      finished = true;
      Module.qvShowStatus(complaint[1], false);
    }
  };
  // Page scripts with work to finish before the reader starts (page_issue.js: the issue to
  // unpack into the program's files) add it to Module.qvBeforeStart; a failure is the message.
  Module.qvBeforeStart = [];
  Module.onRuntimeInitialized = () => {
    Promise.all(Module.qvBeforeStart.map((step) => step()))
      .then(run, (error) => Module.qvShowStatus(error.message, false));
  };
  Module.onAbort = (what) => {
    const failed = started ? 'The reader could not go on' : 'The reader could not start';
    finished = true;
    Module.qvShowFailure(`${failed}${what ? ` (${what})` : ''}.`);
  };

  Module.qvPresent = (pixels, width, height) => {
    if (frame.width !== width || frame.height !== height) {
      frame.width = width;
      frame.height = height;
      layout();  // the enlargement depends on the screen's size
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
  Module.qvTakeEvent = () => queue.shift() || null;
  let waits = 0;  // how often the reader has gone to sleep
  // Resolves when an event is queued, or after timeout (ms; -1: never).
  Module.qvEventArrived = (timeout) => {
    ++waits;
    if (queue.length) return Promise.resolve();
    return new Promise((resolve) => {
      wakeReader = resolve;
      if (timeout >= 0) {
        setTimeout(() => {
          if (wakeReader === resolve) wakeReader = null;
          resolve();
        }, timeout);
      }
    });
  };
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
    startWith: (args) => { programArguments = args; },
    running: () => started && !finished,
    screen: () => shownScreen,
    turning: false,  // keys are being pressed to reach the page the address names
  };

  // For the page's tests: whether the reader is waiting for a key with nothing queued, and how
  // often it has gone to sleep (an idle reader does not).
  window.quorvane = {
    frame,
    idle: () => finished || (wakeReader !== null && queue.length === 0 && !Module.qvPage.turning),
    finished: () => finished,
    screen: () => shownScreen,
    waits: () => waits,
  };

  layout();
})();
