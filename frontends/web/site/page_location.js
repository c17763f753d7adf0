// Where the reader is, in the page's address: "#page=9" while page 9 is shown, nothing on the
// other screens. Opening such an address (a reload, a bookmark, a link, or the fragment typed
// in) brings the reader there by pressing the keys a reader would: any key past the title and
// the help, a section letter at the index, then "+" or "-", the shorter way round; an offer
// met on the way is skipped by the same "+" or "-".
(function () {
  'use strict';

  const page = Module.qvPage;
  let target = 0;  // the page to reach; 0 for none

  function pageInAddress() {
    const match = /^#page=(\d{1,2})$/.exec(location.hash);
    return match ? Number(match[1]) : 0;
  }

  function stopTurning() {
    target = 0;
    if (!page.turning) return;
    page.turning = false;
    Module.qvHideStatus();
    document.dispatchEvent(new CustomEvent('quorvane-turned'));
  }

  // The next key on the way to the target from this screen; null when there is none.
  function keyTowards(screen) {
    if (!target || target > screen.pages) return null;
    if (screen.screen === 'title' || screen.screen === 'help') return ' ';
    if (screen.screen === 'index') return 'a';
    const onTheWay = ['reading', 'doodle-offer', 'number-grid-offer', 'crossword-offer'];
    if (screen.screen !== 'page' || screen.page === target || !onTheWay.includes(screen.keys)) return null;
    const ahead = (target - screen.page + screen.pages) % screen.pages;
    return ahead <= screen.pages / 2 ? '+' : '-';
  }

  function turnTo(number) {
    target = number;
    if (page.screen()) follow(page.screen());
  }

  function follow(screen) {
    const key = keyTowards(screen);
    if (key === null) {
      // There, or no way from here (a puzzle, a page the issue lacks): the address says again
      // what is shown.
      stopTurning();
      showInAddress(screen);
      return;
    }
    if (!page.turning) {
      page.turning = true;
      Module.qvShowStatus(`Turning to page ${target}\u2026`, true);
    }
    page.tapKey(key);
  }

  function showInAddress(screen) {
    const fragment = screen.screen === 'page' ? `#page=${screen.page}` : '';
    if (location.hash !== fragment) history.replaceState(history.state, '', location.pathname + location.search + fragment);
  }

  document.addEventListener('quorvane-screen', (event) => {
    if (target) follow(event.detail);
    if (!target) showInAddress(event.detail);
  });
  document.addEventListener('quorvane-start', () => { target = pageInAddress(); });
  document.addEventListener('quorvane-finished', () => {
    stopTurning();
    history.replaceState(history.state, '', location.pathname + location.search);
  });
  window.addEventListener('hashchange', () => { if (page.running()) turnTo(pageInAddress()); });
  // A visitor's own key or touch takes over from the turning.
  for (const type of ['keydown', 'pointerdown']) {
    document.addEventListener(type, (event) => { if (event.isTrusted && page.turning) stopTurning(); }, true);
  }
})();
