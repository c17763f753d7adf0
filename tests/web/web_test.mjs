// The reader in the browser, served as `./run --web` serves it: after the same keys the page's
// 640-pixel-wide screen bitmap must equal, pixel for pixel, the PNG quorvane-shot writes (the
// keys: the key tours of tests/parity/key_tours.txt, which the window runs as well); and the
// page around the picture must serve everyone: failures said plainly, the screen's words for
// screen readers, the keyboard, touch, the address, reading offline, a small download.
//
// Usage: node web_test.mjs <site dir> <quorvane-shot> <issue dir> [key tours] [issue files dir]
// QV_WEB_ONLY=<regular expression> runs only the tests whose names match it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import net from 'node:net';
import path from 'node:path';
import { launchChromium, startSiteServer, throttleServiceWorkers } from './site_server.mjs';

const [siteDir, shotTool, issueDir, toursFile, issueFilesDir] = process.argv.slice(2).map((p) => path.resolve(p));
const shotsDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-web-'));
// Removed however the run ends, a failed start included.
process.on('exit', () => fs.rmSync(shotsDir, { recursive: true, force: true }));
const server = await startSiteServer(siteDir);
const base = server.base;
const browser = await launchChromium();

// Keys as the snapshot tool's script names them, as Playwright presses them: characters as
// they are, "{Ctrl+Left}" as "Control+ArrowLeft".
const KEY_NAMES = { Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
                    PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', Space: 'Space',
                    Ctrl: 'Control', Break: 'Control+Pause' };
function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ++i) {
    if (script.startsWith('{{', i)) {
      keys.push('{');
      ++i;
    } else if (script[i] === '{') {
      const end = script.indexOf('}', i);
      keys.push(script.slice(i + 1, end).split('+').map((part) =>
        /^[A-Z]$/.test(part) ? `Key${part}` : /^[0-9]$/.test(part) ? `Digit${part}` : KEY_NAMES[part] || part).join('+'));
      i = end;
    } else {
      const character = String.fromCodePoint(script.codePointAt(i));
      keys.push(character);
      i += character.length - 1;
    }
  }
  return keys;
}

// The key tours: regions drawn in random colours, and tours of steps (keys, screen, region).
function readTours(file) {
  const regions = {};
  const tours = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [first, ...rest] = line.trim().split(/\s+/);
    if (first === 'region') {
      const [name, left, top, right, bottom] = rest;
      regions[name] = { left: +left, top: +top, right: +right, bottom: +bottom };
    } else if (first === 'tour') {
      tours.push({ name: rest.join(' '), steps: [] });
    } else {
      const screen = rest.join(' ');
      const random = /\[(\w+)\]$/.exec(screen);
      const listed = /(?:^|\s)=([\w-]+)/.exec(screen);
      tours[tours.length - 1].steps.push({ keys: first, screen, random: random ? regions[random[1]] : null,
                                           listed: listed ? listed[1] : null });
    }
  }
  // Each listed screen no step names: a tour of its own (as the window's tests add it,
  // tests/parity/key_tours.h).
  const named = new Set(tours.flatMap((tour) => tour.steps.map((step) => step.listed)));
  const list = JSON.parse(fs.readFileSync(new URL('../../reader/screens.json', import.meta.url), 'utf8'));
  for (const screen of list.screens) {
    if (screen.keys === '' || named.has(screen.name)) continue;
    tours.push({ name: `screen ${screen.name}`,
                 steps: [{ keys: screen.keys, screen: screen.name, random: screen.random ? regions[screen.random] : null }] });
  }
  return tours;
}

// A fresh page (its own browser context) with the reader started and waiting for a key.
async function openReader({ viewport = { width: 1000, height: 800 }, address = '', context = {} } = {}) {
  const page = await browser.newPage({ viewport, serviceWorkers: 'block', ...context });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(base + address);
  await waitIdle(page);
  return { page, errors };
}

async function waitIdle(page) {
  await page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 30000 });
}

async function press(page, keys) {
  for (const key of keys) {
    if ([...key].length === 1) await page.keyboard.type(key);  // the character, whatever the layout
    else await page.keyboard.press(key);
    await waitIdle(page);
  }
}

// The PNG quorvane-shot writes after the keys of `script`: on the issue it was built with, or
// on the issue file `issueFile`.
const shots = new Map();
function shotOf(script, issueFile = null) {
  const key = JSON.stringify([script, issueFile]);
  if (!shots.has(key)) {
    const png = path.join(shotsDir, `shot${shots.size}.png`);
    execFileSync(shotTool, [...(issueFile ? ['--issue', issueFile] : []), '--keys', script, '--png', png], { cwd: issueDir });
    shots.set(key, fs.readFileSync(png).toString('base64'));
  }
  return shots.get(key);
}

// The difference between the page's screen bitmap and quorvane-shot's after `script`, outside
// the region `random`: null when equal.
async function compareWithShot(page, script, random = null, issueFile = null) {
  return page.evaluate(async ([png, random]) => {
    const frame = window.quorvane.frame;
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const shot = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    if (shot.width !== frame.width || shot.height !== frame.height) {
      return `size ${frame.width}x${frame.height}, expected ${shot.width}x${shot.height}`;
    }
    const canvas = new OffscreenCanvas(shot.width, shot.height);
    const context = canvas.getContext('2d');
    context.drawImage(shot, 0, 0);
    const want = context.getImageData(0, 0, shot.width, shot.height).data;
    const have = frame.getContext('2d').getImageData(0, 0, frame.width, frame.height).data;
    let differing = 0;
    let first = -1;
    for (let i = 0; i < want.length; i += 4) {
      const x = (i / 4) % shot.width;
      const y = Math.floor(i / 4 / shot.width);
      if (random && x >= random.left && x <= random.right && y >= random.top && y <= random.bottom) continue;
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
        if (first < 0) first = i / 4;
        ++differing;
      }
    }
    return differing ? `${differing} pixels differ, first at (${first % shot.width}, ${Math.floor(first / shot.width)})` : null;
  }, [shotOf(script, issueFile), random]);
}

let failures = 0;
function check(name, problem) {
  if (problem) {
    ++failures;
    console.log(`FAIL ${name}: ${problem}`);
  } else {
    console.log(`ok   ${name}`);
  }
}

// Runs one test; an exception (a time-out waiting for the reader, ...) fails it, not the run.
const only = process.env.QV_WEB_ONLY ? new RegExp(process.env.QV_WEB_ONLY) : null;
async function test(name, body) {
  if (only && !only.test(name)) return;
  try {
    check(name, await body());
  } catch (error) {
    check(name, String(error).split('\n')[0]);
  }
}

const screenOf = (page) => page.evaluate(() => window.quorvane.screen());
const BOX_DRAWING = /[\u2500-\u25a0]/;

// --- The picture ----------------------------------------------------------------------------

await test('the title shows what quorvane-shot shows', async () => {
  const { page, errors } = await openReader();
  const problem = (await compareWithShot(page, '')) || errors.join('; ');
  await page.close();
  return problem;
});

// Every step of every key tour. Comparing takes a while, during which the reader must sleep:
// it goes to sleep once for each event, and no event comes.
const tours = readTours(toursFile || new URL('../parity/key_tours.txt', import.meta.url).pathname);
for (const tour of tours) {
  await test(`key tour "${tour.name}": every screen as quorvane-shot shows it`, async () => {
    const { page, errors } = await openReader();
    const problems = [];
    let script = '';
    for (const step of tour.steps) {
      await press(page, scriptKeys(step.keys));
      script += step.keys;
      const waits = await page.evaluate(() => window.quorvane.waits());
      const problem = (await compareWithShot(page, script, step.random)) || errors.join('; ') ||
        ((await page.evaluate(() => window.quorvane.waits())) !== waits ? 'the reader woke while nothing happened' : null);
      if (problem) problems.push(`after "${step.keys}" (${step.screen}): ${problem}`);
    }
    await page.close();
    return problems.join('; ') || null;
  });
}

await test('keys typed anywhere on the page go to the reader; a click beside it focuses it', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyD'));
  await page.evaluate(() => document.activeElement.blur());
  await press(page, ['+']);
  const turned = await compareWithShot(page, 'xyD+');
  await page.mouse.click(5, 5);
  const focused = await page.evaluate(() => document.activeElement.id);
  await page.close();
  return turned || (focused !== 'stage' ? `the focus is on "${focused}"` : null);
});

await test('reader keys do not scroll the page', async () => {
  const { page } = await openReader({ viewport: { width: 420, height: 300 } });
  // Make the page longer than its window, as on a small screen with more around the reader.
  const scrollable = await page.evaluate(() => {
    document.body.style.overflow = 'visible';
    document.body.style.minHeight = '300vh';
    return document.documentElement.scrollHeight > window.innerHeight;
  });
  await press(page, scriptKeys('xy'));
  await press(page, ['PageDown', 'ArrowDown', ' ', 'End']);
  const scrolled = await page.evaluate(() => window.scrollY);
  await page.close();
  return !scrollable ? 'the page did not overflow its window' : scrolled !== 0 ? `the page scrolled to ${scrolled}` : null;
});

const PHONE = { viewport: { width: 390, height: 844 }, context: { hasTouch: true, isMobile: true } };

// --- Failures said plainly --------------------------------------------------------------------

const FAILURES = {
  404: (route) => route.fulfill({ status: 404, body: '' }),
  'a reset connection': (route) => route.abort('connectionreset'),
  'a broken program': (route) => route.fulfill({ status: 200, contentType: 'application/wasm', body: 'no program' }),
  // A network's sign-in page, answered in the file's place with 200.
  'a captive portal': (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<!doctype html><p>Sign in</p>' }),
  // The right size, one wrong byte.
  'one wrong byte': async (route) => {
    const body = await (await route.fetch()).body();
    body[body.length >> 1] ^= 0x20;
    await route.fulfill({ status: 200, contentType: 'application/octet-stream', body });
  },
  'no answer at all': () => {},
};
for (const [file, failure, expected] of [['quorvane.data', 404, /quorvane\.data.*404/],
                                         ['quorvane.wasm', 'a reset connection', /quorvane\.wasm.*no connection/],
                                         ['quorvane.js', 404, /quorvane\.js/],
                                         ['quorvane.wasm', 'a broken program', /quorvane\.wasm.*damaged/],
                                         ['quorvane.js', 'a captive portal', /quorvane\.js.*a web page came.*sign in/],
                                         ['quorvane.data', 'one wrong byte', /quorvane\.data.*damaged/],
                                         ['quorvane.data', 'no answer at all', /quorvane\.data.*did not answer for 30 seconds/]]) {
  await test(`${file} and ${failure}: the page says what failed, and Retry starts the reader`, async () => {
    const page = await browser.newPage({ serviceWorkers: 'block' });
    await page.clock.install();
    await page.route(`**/${file}`, FAILURES[failure]);
    await page.goto(base);
    if (failure === 'no answer at all') {
      await page.waitForFunction(() => document.getElementById('status-text').textContent !== '');
      await page.clock.fastForward(29000);
      if (await page.isVisible('#retry')) return 'gave up before its time';
      await page.clock.fastForward(2000);
    }
    await page.waitForSelector('#retry:visible', { timeout: 10000 });
    const message = await page.textContent('#status-text');
    await page.unroute(`**/${file}`);
    await page.click('#retry');
    await waitIdle(page);
    const started = await compareWithShot(page, '');
    await page.close();
    return !expected.test(message) ? `the message was "${message}"` : started;
  });
}

await test('without JavaScript the page says it needs it, and nothing spins', async () => {
  const page = await browser.newPage({ javaScriptEnabled: false });
  await page.goto(base);
  const text = await page.evaluate(() => document.body.innerText);
  const statusShown = await page.isVisible('#status');
  await page.close();
  return !/needs JavaScript/.test(text) ? `the page reads "${text.trim().slice(0, 80)}"` :
         statusShown ? 'the loading notice shows' : null;
});

for (const [end, keys] of [['the closing screen', ['x', 'y', 'Escape']], ['a break', ['x', 'y', 'Control+Pause', 'x']]]) {
  await test(`after ${end}, "Read again" starts the reader from its title`, async () => {
    const { page } = await openReader();
    await press(page, keys);
    await page.click('#read-again');
    await waitIdle(page);
    await press(page, scriptKeys('xy'));
    const problem = await compareWithShot(page, 'xy');
    const hidden = await page.isHidden('#read-again');
    await page.close();
    return problem || (hidden ? null : '"Read again" still shows');
  });
}

// --- The screen in words ----------------------------------------------------------------------

await test('an article page reads as a heading, the story column, then the panel', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyD'));
  const words = await page.evaluate(() => ({
    heading: document.querySelector('#screen-heading').textContent,
    regions: [...document.querySelectorAll('#screen-regions p')].map((p) => p.textContent),
    title: document.title,
  }));
  await page.close();
  const all = words.regions.join('\n');
  // A line of the issue's first story page (one of plain ASCII, so it reads the same in both).
  const storyLine = fs.readFileSync(path.join(issueDir, 'S1'), 'latin1').split('\r\n')
    .map((line) => line.trim()).find((line) => line.length >= 20 && /^[\x20-\x7e]+$/.test(line));
  const story = words.regions.findIndex((text) => text.includes(storyLine));
  const panel = words.regions.findIndex((text) => text.includes('This panel stands beside every'));
  if (words.heading !== 'Page 8 of 19, section 3') return `the heading is "${words.heading}"`;
  if (!words.title.startsWith('Page 8 of 19')) return `the title is "${words.title}"`;
  if (BOX_DRAWING.test(all)) return 'box drawing or shading is read out';
  if (/SECTION:|PrevPage|VOL \d+ - \d+/.test(all)) return 'the header or the status line is read out';
  if (story < 0 || panel <= story) return `not in reading order: ${JSON.stringify(words.regions)}`;
  return null;
});

await test('the crossword reads its clue, then the answer, without box drawing', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyCp'));
  const regions = await page.evaluate(() => [...document.querySelectorAll('#screen-regions p')].map((p) => p.textContent));
  await page.close();
  const clue = regions.findIndex((text) => /(^|\n)\s*1 +[A-Za-z]/.test(text));  // 1 Across and its clue
  const answer = regions.findIndex((text) => text.includes('Your Answer (3 letters)'));
  if (BOX_DRAWING.test(regions.join('\n'))) return 'box drawing or shading is read out';
  if (clue < 0 || answer <= clue) return `not in reading order: ${JSON.stringify(regions)}`;
  return null;
});

const wordsOf = (page) => page.evaluate(() => [...document.querySelectorAll('#screen-regions p')].map((p) => p.textContent));

await test('the title reads its drawn masthead first and its letter-spaced line as words', async () => {
  const { page } = await openReader();
  const regions = await wordsOf(page);
  await page.close();
  return regions[0] !== 'The Quorvane' ? `it begins "${regions[0]}"` :
         !regions.includes('YOUR WEEKLY E-ZINE') ? `no "YOUR WEEKLY E-ZINE" in ${JSON.stringify(regions)}` : null;
});

// After each key: the region that says the selected cell, and whether the five grid rows are
// read one after the other.
await test('the number grid says its selected cell and reads its rows together, marks as words', async () => {
  const { page } = await openReader();
  const problems = [];
  for (const [keys, selected] of [['xyBp', null], [' ', 'Selected: row 1, column 2, hidden'], [' ', 'Selected: row 1, column 4, hidden'],
                                  ['s', 'Selected: row 1, column 4, hidden'], ['9{Enter}', 'Selected: row 1, column 4, your answer 9']]) {
    await press(page, scriptKeys(keys));
    const regions = await wordsOf(page);
    const rows = regions.map((text, index) => (/= \d+$/.test(text) ? index : -1)).filter((index) => index >= 0);
    const said = regions.find((text) => text.startsWith('Selected:')) || null;
    if (said !== selected) problems.push(`after "${keys}" the words say ${JSON.stringify(said)}`);
    if (rows.length !== 5 || rows[4] - rows[0] !== 4) problems.push(`after "${keys}" the rows are regions ${rows}`);
    if (said && regions.indexOf(said) !== rows[4] + 1) problems.push(`after "${keys}" the selected cell is not read after the rows`);
    if (!regions[rows[0]].startsWith('5   hidden   8')) problems.push(`the first row reads "${regions[rows[0]]}"`);
    if (/[\u2591\u25a0]/.test(regions.join())) problems.push(`after "${keys}" a mark is read as a glyph`);
  }
  await page.close();
  return problems.join('; ') || null;
});

await test('the words are rewritten only where the screen changed', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyCp'));
  await page.evaluate(() => {
    window.changedWords = [];
    new MutationObserver((changes) => {
      for (const change of changes) window.changedWords.push(change.target.textContent || change.target.nodeValue);
    }).observe(document.querySelector('#screen-text'), { subtree: true, childList: true, characterData: true });
  });
  await press(page, ['a']);
  const changed = await page.evaluate(() => window.changedWords);
  await page.close();
  return changed.length === 1 && /Your Answer.*a/.test(changed[0]) ? null : `changed: ${JSON.stringify(changed)}`;
});

// --- The keyboard -----------------------------------------------------------------------------

await test('Tab and Shift+Tab leave the picture, with a focus ring on it', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyD'));
  const ring = await page.evaluate(() => getComputedStyle(document.querySelector('#stage')).outlineStyle);
  await page.keyboard.press('Tab');
  const after = await page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
  await page.focus('#stage');
  await page.keyboard.press('Shift+Tab');
  const before = await page.evaluate(() => document.activeElement.id);
  const unchanged = await compareWithShot(page, 'xyD');
  await page.close();
  if (!ring || ring === 'none') return 'no focus ring';
  if (after === 'stage' || before === 'stage') return 'the focus stayed on the picture';
  return unchanged;
});

await test('F11 and Alt+Enter switch full screen and never reach the reader', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyD'));
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  await waitIdle(page);
  const problem = await compareWithShot(page, 'xyD');
  await page.close();
  return problem;
});

await test('the focus shows wherever the keys go: on the picture under forced colours, and while typing crossword letters', async () => {
  const { page } = await openReader({ context: { forcedColors: 'active' } });
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');  // to the picture, by the keyboard
  const ring = () => page.evaluate(() => {
    const style = getComputedStyle(document.querySelector('#stage'));
    return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
  });
  const forced = await ring();
  await page.emulateMedia({ forcedColors: 'none' });
  await press(page, scriptKeys('xyCp'));
  await page.click('#keybar button[data-key="keyboard"]');
  const typing = await page.evaluate(() => document.activeElement.id);
  const typingRing = await ring();
  await page.close();
  return !forced ? 'no focus ring under forced colours' : typing !== 'typing' ? `typing into "${typing}"` :
         !typingRing ? 'no focus ring while typing crossword letters' : null;
});

await test('a key of the bar keeps the focus when the bar changes under it', async () => {
  const { page } = await openReader();
  await page.focus('#keybar button');
  const focused = [];
  for (let step = 0; step < 3; ++step) {  // title, help, then the index's bar
    await page.keyboard.press('Enter');
    await waitIdle(page);
    focused.push(await page.evaluate(() => (document.activeElement.closest('#keybar') ? document.activeElement.dataset.key
                                                                                      : document.activeElement.tagName)));
  }
  const reached = await compareWithShot(page, 'xyA');
  await page.close();
  return reached || (JSON.stringify(focused) === JSON.stringify([' ', 'a', '-']) ? null : `the focus went to ${JSON.stringify(focused)}`);
});

// Content outside the reader's screens is checked too: axe-core's WCAG and best-practice rules,
// the experimental ones (visible labels in accessible names) included.
const AXE = fs.readFileSync(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
async function axeFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: AXE });
  return page.evaluate(async () => {
    const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice', 'experimental'];
    const { violations } = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return violations.filter((finding) => ['critical', 'serious', 'moderate'].includes(finding.impact))
      .map((finding) => `${finding.id} (${finding.impact}) at ${finding.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
}

await test('axe finds nothing serious or moderate on any kind of screen', async () => {
  const { page } = await openReader();
  const findings = [];
  for (const [keys, screen] of [['', 'the title'], ['x', 'the help'], ['y', 'the index'], ['B', 'the number grid\'s offer'],
                                ['p ', 'the number grid'], ['q+p', 'the crossword'], ['0{Esc}', 'the closing screen']]) {
    await press(page, scriptKeys(keys));
    if (screen === 'the crossword') await page.click('#keybar button[data-key="keyboard"]');
    for (const finding of await axeFindings(page)) findings.push(`${screen}: ${finding}`);
  }
  await page.close();
  return findings.join('; ') || null;
});

await test('the typing field is no control outside the crossword', async () => {
  const { page } = await openReader();
  const present = () => page.evaluate(() => !document.querySelector('#typing').hidden);
  const seen = [];
  for (const keys of ['', 'xyCp', '0']) {
    await press(page, scriptKeys(keys));
    if (keys === 'xyCp') await page.click('#keybar button[data-key="keyboard"]');
    seen.push(await present());
  }
  await page.close();
  return JSON.stringify(seen) === '[false,true,false]' ? null : `there (title, crossword, page 7): ${JSON.stringify(seen)}`;
});

// Browser zoom makes the window smaller in CSS pixels and the pixel ratio larger.
const WINDOWS = [
  ['a phone', PHONE],
  ['400 % zoom of 1000x800', { viewport: { width: 250, height: 200 }, context: { deviceScaleFactor: 4 } }],
  ['300 % zoom of 1000x800', { viewport: { width: 333, height: 267 }, context: { deviceScaleFactor: 3 } }],
  ['a 200x150 window', { viewport: { width: 200, height: 150 } }],
];
for (const [name, options] of WINDOWS) {
  await test(`in ${name} the whole picture shows and every key of the number grid can be reached and is 44 pixels`, async () => {
    const { page } = await openReader(options);
    await press(page, scriptKeys('xyBp'));
    const problems = await page.evaluate(() => {
      const inside = (box) => box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5;
      const found = [];
      if (!inside(document.querySelector('#stage').getBoundingClientRect())) found.push('the picture is cut off');
      for (const button of document.querySelectorAll('#keybar button')) {
        button.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const box = button.getBoundingClientRect();
        if (!inside(box)) found.push(`"${button.textContent}" cannot be reached`);
        if (box.width < 44 || box.height < 44) found.push(`"${button.textContent}" is ${box.width}x${box.height}`);
      }
      return found;
    });
    await page.close();
    return problems.join('; ') || null;
  });
}

// --- Touch ------------------------------------------------------------------------------------


await test('on a touch screen the key bar reaches page 1 through the index', async () => {
  const { page } = await openReader(PHONE);
  const bars = [];
  for (const label of ['Continue', 'Continue', 'A']) {
    bars.push(await page.textContent('#keybar'));
    await page.tap(`#keybar button:text-is("${label}")`);
    await waitIdle(page);
  }
  const problem = await compareWithShot(page, 'xyA');
  await page.close();
  return problem || (bars[2].includes('B') && bars[2].includes('Esc') ? null : `the index's bar: "${bars[2]}"`);
});

await test('the key bar offers the keys each screen asks for', async () => {
  const { page } = await openReader();
  const bar = () => page.evaluate(() => [...document.querySelectorAll('#keybar button')].map((b) => b.dataset.key).join('|'));
  const reading = '-|/|+|Escape';
  const expected = [
    ['', ' '], ['x', ' '], ['y', 'a|b|c|d|Escape'], ['B', 'p|+'], ['p', ' |s|a|q|1|2|3|4|5|6|7|8|9|Enter|Backspace'],
    ['q', reading], ['+', 'p|+'], ['p', 'keyboard|Enter|Backspace|+|-|]|/|0'], ['0', reading],
    ['-', 'p|+'], ['-', reading], ['-', reading], ['-', 'd|+'], ['Escape', reading], ['Escape', ''],
  ];
  const wrong = [];
  for (const [key, keys] of expected) {
    if (key) await press(page, [key]);
    const shown = await bar();
    if (shown !== keys) wrong.push(`after "${key}": "${shown}", not "${keys}"`);
  }
  await page.close();
  return wrong.join('; ') || null;
});

await test('a swipe turns the page, left to the next, right to the previous', async () => {
  const { page } = await openReader(PHONE);
  await press(page, scriptKeys('xyD'));
  const session = await page.context().newCDPSession(page);
  const box = await page.locator('#stage').boundingBox();
  async function swipe(fromX, toX) {
    const y = box.y + box.height / 2;
    const at = (x) => [{ x, y }];
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(fromX) });
    for (let step = 1; step <= 5; ++step) {
      await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(fromX + ((toX - fromX) * step) / 5) });
    }
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitIdle(page);
  }
  await swipe(box.x + box.width * 0.8, box.x + box.width * 0.2);
  const next = await compareWithShot(page, 'xyD+');
  await swipe(box.x + box.width * 0.2, box.x + box.width * 0.8);
  const back = await compareWithShot(page, 'xyD');
  await page.close();
  return next || back;
});

await test('a composing phone keyboard types "aft" once into the crossword', async () => {
  const { page } = await openReader(PHONE);
  await press(page, scriptKeys('xyCp'));
  await page.tap('#keybar button[data-key="keyboard"]');
  const session = await page.context().newCDPSession(page);
  for (const text of ['a', 'af', 'aft']) {
    await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
  await session.send('Input.insertText', { text: 'aft' });
  await waitIdle(page);
  const typed = await compareWithShot(page, 'xyCpaft');
  await page.tap('#keybar button[data-key="Enter"]');
  await waitIdle(page);
  const keptOpen = await page.evaluate(() => document.activeElement.id);
  const accepted = await compareWithShot(page, 'xyCpaft{Enter}');
  await page.close();
  return typed || accepted || (keptOpen !== 'typing' ? 'a key of the bar closed the device keyboard' : null);
});

// --- Where you are ----------------------------------------------------------------------------

await test('#page=9 in the address opens page 9, and the address follows the reader', async () => {
  const { page } = await openReader({ address: '#page=9' });
  // Past the title and the help, the index's A, then "+" the shorter way round, which also
  // skips the offers on pages 4, 6 and 7.
  const opened = await compareWithShot(page, `  a${'+'.repeat(11)}`);
  const title = await page.title();
  await press(page, ['+']);
  const address = await page.evaluate(() => location.hash);
  await page.evaluate(() => { location.hash = '#page=8'; });  // typed into the address bar
  await page.waitForFunction(() => window.quorvane.screen().page === 8 && window.quorvane.idle(), null, { timeout: 10000 })
    .catch(() => {});
  const typedTo = await page.evaluate(() => window.quorvane.screen().page);
  await press(page, ['/']);
  const atIndex = await page.evaluate(() => location.hash);
  await page.close();
  if (opened) return opened;
  if (!title.startsWith('Page 9 of 19')) return `the title is "${title}"`;
  return address !== '#page=10' ? `after "+" the address says "${address}"` :
         typedTo !== 8 ? `"#page=8" typed in led to page ${typedTo}` :
         atIndex !== '' ? `at the index the address says "${atIndex}"` : null;
});

await test('an address typed in during a puzzle is put back to the page shown', async () => {
  const { page } = await openReader();
  await press(page, scriptKeys('xyBp '));
  await page.evaluate(() => { location.hash = '#page=9'; });
  const address = await page.waitForFunction(() => location.hash === '#page=6', null, { timeout: 5000 })
    .then(() => null, () => page.evaluate(() => `the address says "${location.hash}"`));
  await waitIdle(page);
  const unchanged = await compareWithShot(page, 'xyBp ');
  await page.close();
  return address || unchanged;
});

// --- Offline and small ------------------------------------------------------------------------

await test('what a first visit downloads is compressed and under 150 KB, and every file it asks for is there', async () => {
  const page = await browser.newPage({ serviceWorkers: 'block' });
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  let bytes = 0;
  const encodings = new Map();
  const missing = [];
  session.on('Network.responseReceived', ({ response }) => {
    encodings.set(new URL(response.url).pathname, response.headers['content-encoding'] || response.headers['Content-Encoding'] || '');
    if (response.status >= 400) missing.push(`${new URL(response.url).pathname} (${response.status})`);
  });
  session.on('Network.loadingFinished', ({ encodedDataLength }) => { bytes += encodedDataLength; });
  await page.goto(base);
  await waitIdle(page);
  await page.waitForLoadState('networkidle');
  await page.close();
  console.log(`     first visit: ${(bytes / 1024).toFixed(1)} KB over the network`);
  const plain = ['/', '/quorvane.js', '/quorvane.wasm', '/quorvane.data'].filter((file) => !encodings.get(file));
  if (missing.length) return `not found: ${missing.join(', ')}`;
  const manifest = await (await fetch(new URL('manifest.webmanifest', base))).json();
  for (const icon of manifest.icons) {
    const response = await fetch(new URL(icon.src, base));
    if (!response.ok) return `the manifest's ${icon.src}: ${response.status}`;
  }
  return plain.length ? `sent uncompressed: ${plain.join(', ')}` : bytes >= 150 * 1024 ? `${bytes} bytes` : null;
});

await test('the service worker opens the issue without a network after the first visit', async () => {
  const ownServer = await startSiteServer(siteDir);
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(ownServer.base);
  await waitIdle(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  ownServer.close();  // the network is gone
  await page.reload();
  await waitIdle(page);
  const problem = await compareWithShot(page, '');
  await context.close();
  return problem;
});

// Chromium's own throttling of the page's network, as DevTools sets it: latency in ms, throughput
// in bytes a second (-1: as fast as it goes).
async function throttle(page, latency_ms, throughput = -1) {
  if (!page.qvNetwork) {
    page.qvNetwork = await page.context().newCDPSession(page);
    await page.qvNetwork.send('Network.enable');
  }
  await page.qvNetwork.send('Network.emulateNetworkConditions',
                            { offline: false, latency: latency_ms, downloadThroughput: throughput, uploadThroughput: throughput });
}

await test('a repeat visit opens from the stored copy at once on a 30-second link; a new edition shows on the visit after', async () => {
  const site = fs.mkdtempSync(path.join(shotsDir, 'site-'));
  fs.cpSync(siteDir, site, { recursive: true });
  const ownServer = await startSiteServer(site);
  const context = await browser.newContext();
  const page = await context.newPage();
  try {
    await page.goto(ownServer.base);
    await waitIdle(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The page's requests and the service worker's own are 30 s late.
    await throttle(page, 30000);
    const unthrottle = await throttleServiceWorkers(browser, { latency: 30000, downloadThroughput: -1, uploadThroughput: -1 });
    // One round trip takes 30 s: a page that waited for the network would not be here.
    const waited = await page.reload({ timeout: 20000 })
      .then(() => page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 20000 }))
      .then(() => null, () => 'the repeat visit waited for the network');
    const shown = waited || (await compareWithShot(page, ''));
    await unthrottle();
    if (shown) return shown;
    // A new edition on the server: the visit after it still opens the stored one (a worker that
    // asked the network first would show the new one) and stores the new one behind it; the
    // next visit opens the new one.
    await throttle(page, 0);
    const description = () => page.evaluate(() => document.querySelector('meta[name="description"]').content);
    for (const name of ['index.html', 'service_worker.js']) {
      for (const suffix of ['.br', '.gz']) fs.rmSync(path.join(site, name + suffix));
    }
    const edit = (name, from, to) => {
      const file = path.join(site, name);
      fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace(from, to));
      const later = new Date(Date.now() + 60000);  // dates to the second: the edit must be seen as newer
      fs.utimesSync(file, later, later);
    };
    edit('index.html', /<meta name="description" content="/, '$&The new edition. ');
    edit('service_worker.js', /quorvane-[0-9a-f]+/, 'quorvane-new-edition');
    await page.reload();
    await waitIdle(page);
    if ((await description()).startsWith('The new edition')) return 'the new edition showed before it was stored';
    let stored = false;
    for (let tries = 0; tries < 200 && !stored; ++tries) {
      stored = (await page.evaluate(async () => (await caches.keys()).join())) === 'quorvane-new-edition';
      if (!stored) await page.waitForTimeout(100);
    }
    if (!stored) return 'the new edition was not stored in the background';
    await page.reload();
    await waitIdle(page);
    return (await description()).startsWith('The new edition') ? null : 'the visit after the update opened the old edition';
  } finally {
    await context.close();
    ownServer.close();
  }
});

// tools/serve_site, as `./run --web` serves the page.
await test('the server sends only the folder\'s own files, no brotli refused with q=0, and closes idle connections', async () => {
  const site = fs.mkdtempSync(path.join(shotsDir, 'served-'));
  fs.cpSync(siteDir, site, { recursive: true });
  fs.symlinkSync('/etc/hostname', path.join(site, 'elsewhere'));
  fs.symlinkSync(site, path.join(site, 'again'));
  const ownServer = await startSiteServer(site, ['--idle-timeout', '1']);
  try {
    const answer = async (name, headers = {}) => {
      const response = await fetch(new URL(name, ownServer.base), { headers });
      await response.arrayBuffer();
      return `${response.status} ${response.headers.get('content-encoding') || 'plain'}`;
    };
    const answers = {
      elsewhere: await answer('elsewhere'),
      'again/index.html': await answer('again/index.html'),
      '%00': await answer('%00'),
      'index.html%00.br': await answer('index.html%00.br'),
      'br;q=0': await answer('quorvane.js', { 'Accept-Encoding': 'br;q=0, gzip' }),
      'br;q=0.5': await answer('quorvane.js', { 'Accept-Encoding': 'br;q=0.5, gzip' }),
    };
    const expected = { elsewhere: '404 plain', 'again/index.html': '404 plain', '%00': '400 plain', 'index.html%00.br': '400 plain',
                       'br;q=0': '200 gzip', 'br;q=0.5': '200 br' };
    const wrong = Object.keys(expected).filter((key) => answers[key] !== expected[key]).map((key) => `${key}: ${answers[key]}`);
    const closed = await new Promise((resolve) => {
      const socket = net.connect(new URL(ownServer.base).port, '127.0.0.1');
      const timer = setTimeout(() => { socket.destroy(); resolve(false); }, 5000);
      socket.on('close', () => { clearTimeout(timer); resolve(true); });
      socket.on('error', () => {});
    });
    if (!closed) wrong.push('an idle connection stayed open');
    return wrong.join('; ') || null;
  } finally {
    ownServer.close();
  }
});

await test('no audio runs until the bell rings, and it rests after', async () => {
  const { page } = await openReader();
  const before = await page.evaluate(() => window.quorvane.audio());
  await press(page, scriptKeys('xyBp s'));
  await page.keyboard.type('1'.repeat(256));  // one past the longest entry rings the bell
  await waitIdle(page);
  await page.waitForTimeout(1500);
  const after = await page.evaluate(() => window.quorvane.audio());
  await page.close();
  return before !== 'none' ? `before the bell: ${before}` : after !== 'suspended' ? `after the bell: ${after}` : null;
});

// --- Other issues ---------------------------------------------------------------------------

// The site with the sample issue files beside it, and broken ones: served on a server of its own.
async function withIssueSite(body) {
  const site = fs.mkdtempSync(path.join(shotsDir, 'issues-'));
  fs.cpSync(siteDir, site, { recursive: true });
  for (const name of fs.readdirSync(issueFilesDir)) fs.copyFileSync(path.join(issueFilesDir, name), path.join(site, name));
  const good = fs.readFileSync(path.join(issueFilesDir, 'quorvane-1995-01-16.qvz'));
  fs.writeFileSync(path.join(site, 'truncated.qvz'), good.subarray(0, good.length >> 1));
  // An issue file whose member steps out of the issue, and one whose letter holds a line too long.
  execFileSync('python3', ['-c', `
import sys, zipfile
source = zipfile.ZipFile(sys.argv[1])
def copy(target, change):
    with zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as out:
        for info in source.infolist():
            name, data = change(info.filename, source.read(info))
            out.writestr(name, data)
copy(sys.argv[2] + '/trick.qvz', lambda name, data: ('../' + name if name == 'S1' else name, data))
copy(sys.argv[2] + '/badtext.qvz', lambda name, data: (name, b'|' + b'X' * 90 + b'|\\n' if name == 'text/letter.txt' else data))
`, path.join(issueFilesDir, 'quorvane-1995-01-16.qvz'), site]);
  const ownServer = await startSiteServer(site);
  try {
    return await body(ownServer.base, site);
  } finally {
    ownServer.close();
  }
}

const ISSUE_SCREENS = ['', 'xy', 'xyA'];  // the title, the index, the first page
async function compareScreens(page, issueFile) {
  const problems = [];
  let done = '';
  for (const script of ISSUE_SCREENS) {
    await press(page, scriptKeys(script.slice(done.length)));
    done = script;
    const problem = await compareWithShot(page, script, null, issueFile);
    if (problem) problems.push(`after "${script}": ${problem}`);
  }
  return problems.join('; ') || null;
}

async function shownStatus(page) {
  await page.waitForFunction(() => !document.getElementById('status').hidden &&
                             !document.getElementById('status').classList.contains('busy'), null, { timeout: 30000 });
  return page.evaluate(() => document.getElementById('status-text').textContent);
}

if (issueFilesDir) {
  for (const name of ['quorvane-1995-01-09.qvz', 'quorvane-1995-01-16.qvz']) {
    await test(`?issue=${name} opens it: its screens as quorvane-shot --issue shows them, its title on the page`, async () => {
      return withIssueSite(async (siteBase) => {
        const page = await browser.newPage({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        await page.goto(`${siteBase}?issue=${name}`);
        await waitIdle(page);
        const file = path.join(issueFilesDir, name);
        const date = execFileSync('python3', ['-c', `import sys, zipfile; print([l.split(' = ', 1)[1] for l in zipfile.ZipFile(sys.argv[1]).read('facts.txt').decode().splitlines() if l.startswith('date = ')][0])`, file]).toString().trim();
        const title = await page.title();
        const problem = (await compareScreens(page, file)) || errors.join('; ') ||
          (title.includes(date) ? null : `the page's title "${title}" does not name ${date}`);
        await page.close();
        return problem;
      });
    });
  }

  await test('an issue file chosen with "Open an issue file" or dropped on the page opens at its title', async () => {
    return withIssueSite(async (siteBase, site) => {
      const file = path.join(site, 'quorvane-1995-01-16.qvz');
      const problems = [];
      for (const how of ['chosen', 'dropped']) {
        const page = await browser.newPage({ viewport: { width: 1000, height: 800 }, serviceWorkers: 'block' });
        await page.goto(siteBase);
        await waitIdle(page);
        const opened = page.waitForURL(/\?issue=/);
        if (how === 'chosen') {
          await page.getByLabel('Open an issue file').setInputFiles(file);
        } else {
          const bytes = fs.readFileSync(file).toString('base64');
          await page.evaluate((bytes) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], 'quorvane-1995-01-16.qvz'));
            document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
          }, bytes);
        }
        await opened;
        await waitIdle(page);
        const problem = await compareWithShot(page, '', null, file);
        if (problem) problems.push(`${how}: ${problem}`);
        await page.close();
      }
      return problems.join('; ') || null;
    });
  });

  await test('a broken issue file gets its message, and a cross-origin ?issue= is refused', async () => {
    return withIssueSite(async (siteBase, site) => {
      const expected = {
        'truncated.qvz': /^truncated\.qvz: this is not an issue file \(not a zip archive\)$/,
        'trick.qvz': /^trick\.qvz: the issue file is refused: "\.\.\/S1" steps out of the issue with "\.\."$/,
        'badtext.qvz': /^\/issue\/text\/letter\.txt:1:.*90 characters/,
        'http://elsewhere.example/quorvane-1995-01-16.qvz': /is refused: this page opens issues from its own site only\.$/,
      };
      const problems = [];
      for (const [address, words] of Object.entries(expected)) {
        const page = await browser.newPage({ serviceWorkers: 'block' });
        await page.goto(`${siteBase}?issue=${encodeURIComponent(address)}`);
        const said = await shownStatus(page);
        if (!words.test(said)) problems.push(`${address}: "${said}"`);
        await page.close();
      }
      // A local file that is no issue leaves the reader as it was, and says why.
      const page = await browser.newPage({ serviceWorkers: 'block' });
      await page.goto(siteBase);
      await waitIdle(page);
      await page.getByLabel('Open an issue file').setInputFiles(path.join(site, 'trick.qvz'));
      await page.waitForFunction(() => !document.getElementById('issue-notice').hidden);
      const notice = await page.evaluate(() => document.getElementById('issue-notice').textContent);
      if (!expected['trick.qvz'].test(notice)) problems.push(`chosen trick.qvz: "${notice}"`);
      if (page.url().includes('?issue=')) problems.push('the page left the reader for a refused file');
      await page.close();
      return problems.join('; ') || null;
    });
  });

  await test('a site quorvane-issue publish makes opens its issue by default, and offline after the first visit', async () => {
    const out = fs.mkdtempSync(path.join(shotsDir, 'published-'));
    const issueTool = path.join(path.dirname(shotTool), '..', 'quorvane_issue', 'quorvane-issue');
    execFileSync(issueTool, ['publish', new URL('../../issues/1995-01-16', import.meta.url).pathname, out, '--site', siteDir]);
    const ownServer = await startSiteServer(path.join(out, 'web'));
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
    try {
      const page = await context.newPage();
      await page.goto(ownServer.base);
      await waitIdle(page);
      const file = path.join(out, 'quorvane-1995-01-16.qvz');
      const first = await compareWithShot(page, '', null, file);
      await page.evaluate(() => navigator.serviceWorker.ready);
      ownServer.close();  // the network is gone
      await page.reload();
      await waitIdle(page);
      const offline = await compareWithShot(page, '', null, file);
      return first ? `first visit: ${first}` : offline ? `offline: ${offline}` : null;
    } finally {
      await context.close();
      ownServer.close();
    }
  });

  await test('an issue opened once opens again without a network', async () => {
    return withIssueSite(async (siteBase, site) => {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(`${siteBase}?issue=quorvane-1995-01-16.qvz`);
      await waitIdle(page);
      await page.evaluate(() => navigator.serviceWorker.register('service_worker.js').then(() => navigator.serviceWorker.ready));
      await page.reload();  // the worker, now in charge, stores what the page fetches
      await waitIdle(page);
      await context.setOffline(true);
      await page.reload();
      await waitIdle(page);
      const problem = await compareWithShot(page, '', null, path.join(site, 'quorvane-1995-01-16.qvz'));
      await context.close();
      return problem;
    });
  });
}

await browser.close();
server.close();
process.exit(failures ? 1 : 0);
