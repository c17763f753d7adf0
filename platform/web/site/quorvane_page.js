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
  // F11, its full screen. Every other key is the reader's alone.
  function browserKeeps(event) {
    return (event.ctrlKey && !event.altKey && [...event.key].length === 1) || event.key === 'F11';
  }

  // --- The key queue the reader reads ------------------------------------------------------
  const queue = [];
  let wakeReader = null;
  let started = false;
  let finished = false;
  let runtimeReady = false;

  function queueEvent(kind, key, code, mods, repeat) {
    if (!started || finished) return;
    queue.push({ kind, key, code, modifiers: mods, repeat });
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
    if (finished || event.metaKey) return;  // Cmd and the Windows key belong to the system
    if (!browserKeeps(event)) event.preventDefault();
    queueEvent(KEY_DOWN, event.key, event.code, modifiers(event), event.repeat);
  }

  function onKeyUp(event) {
    queueEvent(KEY_UP, event.key, event.code, modifiers(event), false);
  }

  // A key of the key bar: pressed and let go at once; it has no place on the keyboard, so it
  // does not repeat.
  function tapKey(key) {
    queueEvent(KEY_DOWN, key, '', 0, false);
    queueEvent(KEY_UP, key, '', 0, false);
  }

  // --- Showing the screen --------------------------------------------------------------------
  const frameContext = frame.getContext('2d');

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

  // --- Sound ---------------------------------------------------------------------------------
  let audio = null;
  function bell() {
    if (!audio) return;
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
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (AudioContextType) {
      try { audio = new AudioContextType(); } catch (e) { audio = null; }
    }
    Module.callMain([]);
  }

  stage.addEventListener('click', start);
  stage.addEventListener('keydown', onKeyDown);
  stage.addEventListener('keyup', onKeyUp);
  stage.addEventListener('blur', () => queueEvent(FOCUS_LOST, '', '', 0, false));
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
    stage.focus();
    tapKey(button.getAttribute('data-key'));
  });
  // The device's own keyboard types into the hidden field: its characters as text, its keys
  // without a character (Enter, Backspace, ...) as keys.
  typing.addEventListener('input', () => {
    for (const character of typing.value) queueEvent(TEXT, character, '', 0, false);
    typing.value = '';
  });
  typing.addEventListener('keydown', (event) => {
    if ([...event.key].length !== 1) onKeyDown(event);
  });
  typing.addEventListener('keyup', onKeyUp);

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
    frameContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    drawView();
  };
  Module.qvTakeEvent = () => queue.shift() || null;
  // Resolves when an event is queued, or after timeout (ms; -1: never).
  let waits = 0;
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
  Module.qvBell = bell;
  Module.qvSetText = (text) => { if (screenText.textContent !== text) screenText.textContent = text; };
  Module.qvFinished = () => {
    finished = true;
    stage.setAttribute('aria-label', 'The Quorvane reader has ended. Reload the page to read again.');
  };

  // For the page's tests: whether the reader is waiting for a key with nothing queued, and how
  // often it has gone to sleep (an idle reader does not).
  window.quorvane = {
    frame,
    idle: () => finished || (wakeReader !== null && queue.length === 0),
    finished: () => finished,
    waits: () => waits,
  };

  layout();
})();
