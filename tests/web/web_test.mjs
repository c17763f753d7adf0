// The reader in the browser against the snapshot tool: after the same keys, the page's
// 640-pixel-wide screen bitmap must equal, pixel for pixel, the PNG quorvane-shot writes. The
// keys are the key tours of tests/parity/key_tours.txt, which the window runs as well.
//
// Usage: node web_test.mjs <site dir> <quorvane-shot> <issue dir> [key tours]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [siteDir, shotTool, issueDir, toursFile] = process.argv.slice(2).map((p) => path.resolve(p));
const shotsDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-web-'));

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://localhost');
  const root = url.pathname.startsWith('/shots/') ? shotsDir : siteDir;
  const name = url.pathname.startsWith('/shots/') ? url.pathname.slice(7) : url.pathname.slice(1) || 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// The keys of a key script, one string each: a character, or a {Name}.
function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ++i) {
    if (script.startsWith('{{', i)) {
      keys.push('{');
      ++i;
    } else if (script[i] === '{') {
      const end = script.indexOf('}', i);
      keys.push(script.slice(i, end + 1));
      i = end;
    } else {
      const character = String.fromCodePoint(script.codePointAt(i));
      keys.push(character);
      i += character.length - 1;
    }
  }
  return keys;
}

// A named key of a key script as Playwright presses it: "{Ctrl+Left}" is "Control+ArrowLeft".
const KEY_NAMES = { Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
                    PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', Space: 'Space',
                    Break: 'Control+Pause' };
function playwrightKey(named) {
  return named.slice(1, -1).split('+').map((part) => {
    if (part === 'Ctrl') return 'Control';
    if (/^[A-Z]$/.test(part)) return `Key${part}`;
    if (/^[0-9]$/.test(part)) return `Digit${part}`;
    return KEY_NAMES[part] || part;
  }).join('+');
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
      tours[tours.length - 1].steps.push({ keys: first, screen, random: random ? regions[random[1]] : null });
    }
  }
  return tours;
}

async function openReader(viewport = { width: 1000, height: 800 }) {
  const page = await browser.newPage({ viewport });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(base);
  await page.waitForSelector('#status.ready');
  await page.click('#stage');
  await waitIdle(page);
  return { page, errors };
}

async function waitIdle(page) {
  await page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 30000 });
}

async function press(page, keys) {
  for (const key of keys) {
    if (key.startsWith('{')) await page.keyboard.press(playwrightKey(key));
    else await page.keyboard.type(key);  // the character, whatever the layout
    await waitIdle(page);
  }
}

// The difference between the page's screen bitmap and a PNG, outside the region `random`:
// null when equal.
async function compareWithShot(page, png, random = null) {
  return page.evaluate(async ([url, random]) => {
    const frame = window.quorvane.frame;
    const shot = await createImageBitmap(await (await fetch(url)).blob());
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
  }, [`${base}shots/${png}`, random]);
}

// What quorvane-shot shows after the keys of `script`.
let shots = 0;
function shot(script) {
  const png = `shot${shots++}.png`;
  execFileSync(shotTool, ['--keys', script, '--png', path.join(shotsDir, png)], { cwd: issueDir });
  return png;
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

{
  // What a visitor downloads, compressed as a web server sends it.
  const files = ['index.html', 'quorvane.js', 'quorvane.wasm', 'quorvane.data'];
  const bytes = files.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(siteDir, name)), { level: 9 }).length, 0);
  console.log(`     compressed download: ${Math.round(bytes / 1024)} KB`);
  check('the compressed download stays under 500 KB', bytes < 500 * 1024 ? null : `${bytes} bytes`);
}

{
  // The title, before any key.
  const { page, errors } = await openReader();
  check('the title shows what quorvane-shot shows', (await compareWithShot(page, shot(''))) || errors.join('; '));
  await page.close();
}

// Every step of every key tour.
for (const tour of readTours(toursFile || path.join(path.dirname(new URL(import.meta.url).pathname), '../parity/key_tours.txt'))) {
  const { page, errors } = await openReader();
  let script = '';
  let problems = 0;
  for (const step of tour.steps) {
    await press(page, scriptKeys(step.keys));
    script += step.keys;
    // Comparing takes a while, during which the reader must sleep: it goes to sleep once per
    // event, and no event comes.
    const waits = await page.evaluate(() => window.quorvane.waits());
    const problem = (await compareWithShot(page, shot(script), step.random)) || errors.join('; ') ||
      ((await page.evaluate(() => window.quorvane.waits())) !== waits ? 'the reader woke while nothing happened' : null);
    if (problem) {
      ++problems;
      check(`${tour.name}: "${step.keys}", ${step.screen}`, problem);
    }
  }
  check(`${tour.name}: every screen as quorvane-shot shows it (${tour.steps.length} steps)`, problems ? 'see above' : null);
  await page.close();
}

{
  // The on-screen key bar's "+" works like the key.
  const { page, errors } = await openReader();
  await press(page, scriptKeys('xyD'));
  await page.click('#keybar button[data-key="+"]');
  await waitIdle(page);
  check('"+" on the key bar turns the page', (await compareWithShot(page, shot('xyD+'))) || errors.join('; '));
  await page.close();
}

{
  // Keys the reader uses never scroll the page while it has the focus.
  const { page } = await openReader({ width: 420, height: 300 });
  // Make the page longer than its window, as on a small screen with more around the reader.
  const scrollable = await page.evaluate(() => {
    document.body.style.minHeight = '300vh';
    return document.documentElement.scrollHeight > window.innerHeight;
  });
  await press(page, scriptKeys('xy'));
  await press(page, ['PageDown', 'ArrowDown', ' ', 'End']);
  const scrolled = await page.evaluate(() => window.scrollY);
  check('reader keys do not scroll the page', !scrollable ? 'the page did not overflow its window' :
        scrolled !== 0 ? `the page scrolled to ${scrolled}` : null);
  await page.close();
}

await browser.close();
server.close();
fs.rmSync(shotsDir, { recursive: true, force: true });
process.exit(failures ? 1 : 0);
