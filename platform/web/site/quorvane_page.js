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
    resumeAudio();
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
  // Resolves when an event is queued, or after timeout (ms; -1: never).
  Module.qvEventArrived = (timeout) => {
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

  // For the page's tests: whether the reader is waiting for a key with nothing queued.
  window.quorvane = {
    frame,
    idle: () => finished || (wakeReader !== null && queue.length === 0),
    finished: () => finished,
  };

  layout();
})();
