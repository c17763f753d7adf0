// The reader in the browser against the snapshot tool: after the same keys, the page's
// 640-pixel-wide screen bitmap must equal, pixel for pixel, the PNG quorvane-shot writes.
//
// Usage: node web_test.mjs <site dir> <quorvane-shot> <issue dir>
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [siteDir, shotTool, issueDir] = process.argv.slice(2).map((p) => path.resolve(p));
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

// Keys as the snapshot tool's script names them, as Playwright presses them.
function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ++i) {
    if (script[i] === '{') {
      const end = script.indexOf('}', i);
      keys.push({ Esc: 'Escape' }[script.slice(i + 1, end)] || script.slice(i + 1, end));
      i = end;
    } else {
      keys.push(script[i]);
    }
  }
  return keys;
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
    if ([...key].length === 1) await page.keyboard.type(key);  // the character, whatever the layout
    else await page.keyboard.press(key);
    await waitIdle(page);
  }
}

// The difference between the page's screen bitmap and a PNG: null when equal.
async function compareWithShot(page, png) {
  return page.evaluate(async (url) => {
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
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
        if (first < 0) first = i / 4;
        ++differing;
      }
    }
    return differing ? `${differing} pixels differ, first at (${first % shot.width}, ${Math.floor(first / shot.width)})` : null;
  }, `${base}shots/${png}`);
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

const scripts = ['', 'xy', 'xyD+', 'xyB', 'xyCp', 'xy{Esc}'];
for (const [index, script] of scripts.entries()) {
  const png = `shot${index}.png`;
  execFileSync(shotTool, ['--keys', script, '--png', path.join(shotsDir, png)], { cwd: issueDir });
  const { page, errors } = await openReader();
  await press(page, scriptKeys(script));
  check(`keys "${script}" show what quorvane-shot shows`, (await compareWithShot(page, png)) || errors.join('; '));
  await page.close();
}

{
  // The on-screen key bar's "+" works like the key.
  const { page, errors } = await openReader();
  await press(page, scriptKeys('xyD'));
  await page.click('#keybar button[data-key="+"]');
  await waitIdle(page);
  check('"+" on the key bar turns the page', (await compareWithShot(page, 'shot2.png')) || errors.join('; '));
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
