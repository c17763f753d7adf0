// Full screen, as in the window: F11 or Alt+Enter, or the page's button; the key bar stays
// with the picture. Where the browser has no full screen for pages, F11 stays the browser's.
(function () {
  'use strict';

  const button = document.getElementById('fullscreen');
  if (!document.fullscreenEnabled) return;
  button.hidden = false;

  function toggle() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }

  button.addEventListener('pointerdown', (event) => event.preventDefault());  // the focus stays
  button.addEventListener('click', toggle);
  document.addEventListener('fullscreenchange', () => {
    button.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
  });
  // Before the reader's keys: these two are the page's, never the reader's.
  window.addEventListener('keydown', (event) => {
    const f11 = event.key === 'F11' && !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    const altEnter = event.key === 'Enter' && event.altKey && !event.ctrlKey && !event.metaKey;
    if (!f11 && !altEnter) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) toggle();
  }, true);
})();
