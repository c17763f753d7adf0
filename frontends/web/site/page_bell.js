// The reader's bell: a short soft tone. The audio context that plays it is made at the first
// bell and suspended when the tone has faded, so a page that does not ring costs no sound work.
(function () {
  'use strict';

  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  const TONE_S = 0.17;
  const QUIET_AFTER_MS = 1000;  // suspend once the last tone has faded
  let audio = null;
  let quietTimer = null;

  function sound() {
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
    tone.stop(now + TONE_S);
  }

  Module.qvBell = () => {
    if (!AudioContextType) return;
    if (!audio) {
      try {
        audio = new AudioContextType();
      } catch (error) {
        return;  // no sound on this device
      }
    }
    clearTimeout(quietTimer);
    quietTimer = setTimeout(() => audio.suspend(), QUIET_AFTER_MS);
    if (audio.state === 'running') sound();
    else audio.resume().then(sound, () => {});  // not allowed before the visitor has pressed anything
  };

  // For the page's tests: "none" before the first bell, else the audio context's state.
  window.quorvane.audio = () => (audio ? audio.state : 'none');
})();
