// The page's own keys, for touch screens and pointers: a key bar with the keys the current
// screen asks for, a swipe to turn pages, the device keyboard for the crossword's letters, and
// "Read again" once the reader has ended.
(function () {
  'use strict';

  const page = Module.qvPage;
  const keybar = document.getElementById('keybar');
  const readAgain = document.getElementById('read-again');
  const typing = page.typing;

  // [key as KeyboardEvent.key names it, label, what it does]; "keyboard" opens the device's. A
  // button is named by its label where the label is a word or a letter, so that what a person
  // sees is what they say to a voice control; a symbol is named by what it does.
  const NEXT = ['+', '+', 'Next page'];
  const PREVIOUS = ['-', '\u2212', 'Previous page'];
  const INDEX = ['/', '/', 'Index'];
  const QUIT = ['Escape', 'Esc', 'Quit'];
  const SKIP = ['+', '+', 'Skip'];
  const KEY_SETS = {
    start: [[' ', 'Continue', '']],
    index: [['a', 'A', 'Section 1: editorial'], ['b', 'B', 'Section 2: number grid'], ['c', 'C', 'Section 2: crossword'],
            ['d', 'D', 'Section 3: short story'], QUIT],
    reading: [PREVIOUS, INDEX, NEXT, QUIT],
    'doodle-offer': [['d', 'D', 'Watch the doodle'], SKIP],
    'number-grid-offer': [['p', 'P', 'Play'], SKIP],
    'crossword-offer': [['p', 'P', 'Solve the crossword'], SKIP],
    'number-grid': [
      [' ', 'Space', 'Select the next hidden number'], ['s', 'S', 'Solve the selected number'],
      ['a', 'A', 'See the solution'], ['q', 'Q', 'Quit the puzzle'],
      ...'123456789'.split('').map((digit) => [digit, digit, '']),
      ['Enter', 'Enter', ''], ['Backspace', '\u232b', 'Backspace'],
    ],
    crossword: [
      ['keyboard', 'abc', 'Type letters'], ['Enter', 'Enter', 'Accept the answer'],
      ['Backspace', '\u232b', 'Take back a letter'], ['+', '+', 'Next clue'],
      ['-', '\u2212', 'Previous clue'], [']', ']', 'Across or Down'], ['/', '/', 'Solution'],
      ['0', '0', 'Quit the crossword'],
    ],
  };

  function keySetOf(screen) {
    if (!screen || !page.running()) return 'none';
    if (screen.screen === 'title' || screen.screen === 'help') return 'start';
    if (screen.screen === 'index') return 'index';
    if (screen.screen === 'page') return screen.keys;
    return 'none';
  }

  const WORD = /[\p{L}\p{N}]/u;
  let shownSet = 'none';
  function showKeys(name) {
    if (name === shownSet) return;
    shownSet = name;
    // A key of the bar that had the focus hands it to the same key of the new bar, else to the
    // bar's first key or the picture: never to the page as a whole.
    const focused = keybar.contains(document.activeElement) ? document.activeElement.dataset.key : null;
    keybar.replaceChildren(...(KEY_SETS[name] || []).map(([key, label, action]) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = key;
      button.textContent = label;
      if (action) {
        button.title = action;  // read as the button's description
        if (!WORD.test(label)) button.setAttribute('aria-label', `${action} (${label})`);
      }
      return button;
    }));
    if (focused !== null) {
      (keybar.querySelector(`button[data-key="${CSS.escape(focused)}"]`) || keybar.firstElementChild || page.stage).focus();
    }
    // Leaving the crossword closes the device keyboard.
    if (name !== 'crossword' && name !== 'crossword-offer') closeDeviceKeyboard();
  }

  document.addEventListener('quorvane-screen', (event) => showKeys(keySetOf(event.detail)));
  document.addEventListener('quorvane-start', () => {
    readAgain.hidden = true;
    showKeys('none');
  });
  document.addEventListener('quorvane-finished', () => {
    showKeys('none');
    readAgain.hidden = false;
    readAgain.focus();
  });
  readAgain.addEventListener('click', () => page.readAgain());

  // A tap on a key leaves the focus where it was: on the reader, or in the field the device
  // keyboard types into, which therefore stays open.
  let tappedWith = '';
  keybar.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('button')) return;
    event.preventDefault();
    tappedWith = event.pointerType;
  });
  keybar.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button || !page.running()) return;
    const key = button.dataset.key;
    if (key === 'keyboard') {
      openDeviceKeyboard();
    } else {
      // A finger that chooses the crossword wants its letters next: the device keyboard
      // opens with the tap (phones open it only in answer to one).
      if (key === 'p' && shownSet === 'crossword-offer' && tappedWith === 'touch') openDeviceKeyboard();
      page.tapKey(key);
    }
    tappedWith = '';
  });

  // --- The device keyboard ------------------------------------------------------------------
  // Letters come from the field as committed text only: while a phone keyboard composes a
  // word it rewrites it letter by letter, and only the word it settles on is typed. The field
  // keeps one blank so that Backspace always has something to delete, and so reports it.
  const KEEP = ' ';
  let composing = false;

  function emptyField() {
    typing.value = KEEP;
    typing.setSelectionRange(KEEP.length, KEEP.length);
  }

  // The field is there only while it takes letters: on other screens it is no control at all.
  function openDeviceKeyboard() {
    typing.hidden = false;
    emptyField();
    typing.focus();
  }

  function closeDeviceKeyboard() {
    if (document.activeElement === typing) page.stage.focus();
    typing.hidden = true;
  }

  // The field cannot be seen: while it has the focus, the picture wears the ring.
  typing.addEventListener('focus', () => page.stage.classList.add('typing'));
  typing.addEventListener('blur', () => page.stage.classList.remove('typing'));

  typing.addEventListener('compositionstart', () => { composing = true; });
  typing.addEventListener('compositionend', (event) => {
    composing = false;
    page.typeText(event.data || '');
    emptyField();
  });
  typing.addEventListener('input', (event) => {
    if (composing || event.isComposing || /Composition/.test(event.inputType)) return;  // taken at its end
    if (event.inputType.startsWith('delete')) page.tapKey('Backspace');
    else if (event.data) page.typeText(event.data);
    emptyField();
  });

  // --- Swiping --------------------------------------------------------------------------------
  // In the reading loop a swipe to the left turns to the next page, to the right to the previous.
  const SWIPE_PX = 50;
  const SWIPE_MS = 800;
  let swipe = null;
  page.stage.addEventListener('pointerdown', (event) => {
    swipe = event.pointerType === 'mouse' ? null : { id: event.pointerId, x: event.clientX, y: event.clientY, at: event.timeStamp };
  });
  page.stage.addEventListener('pointercancel', () => { swipe = null; });
  page.stage.addEventListener('pointerup', (event) => {
    if (!swipe || swipe.id !== event.pointerId) return;
    const dx = event.clientX - swipe.x;
    const dy = event.clientY - swipe.y;
    const quick = event.timeStamp - swipe.at <= SWIPE_MS;
    swipe = null;
    if (!quick || Math.abs(dx) < SWIPE_PX || Math.abs(dx) < 2 * Math.abs(dy)) return;
    if (!page.running() || keySetOf(page.screen()) !== 'reading') return;
    page.tapKey(dx < 0 ? '+' : '-');
  });
})();
