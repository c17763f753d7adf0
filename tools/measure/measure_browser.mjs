// One run of the reader in headless Chromium, for measure_frames.py: clicks the page, lets the
// title draw, goes to page 4 and watches the doodle, and prints one JSON line with the frames
// and the CPU time of each phase. Frames are the page's puts of a new screen picture into its
// #frame canvas; CPU time is the sum over all of the browser's processes.
//
// Usage: node measure_browser.mjs <site dir>
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
// Playwright as the page's tests install it (tests/web: npm ci).
const { chromium } = createRequire(path.join(here, '../../tests/web/package.json'))('playwright-core');

const siteDir = path.resolve(process.argv[2]);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
  const file = path.join(siteDir, path.normalize(name));
  if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const cdp = await browser.newBrowserCDPSession();
async function browserCpu_s() {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

// A 4:3 view of 1280x960 CSS pixels, as the window's.
const page = await browser.newPage({ viewport: { width: 1300, height: 1040 } });
await page.addInitScript(() => {
  window.qvMeasure = { frames: [], inputs: [] };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    if (this.canvas.id === 'frame') window.qvMeasure.frames.push(performance.now());
    return result;
  };
  addEventListener('mousedown', () => window.qvMeasure.inputs.push(['click', performance.now()]), true);
  addEventListener('keydown', (event) => window.qvMeasure.inputs.push([event.key, performance.now()]), true);
});
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForSelector('#status.ready');

const idle = () => page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null,
                                        { timeout: 60000, polling: 20 });
const measure = () => page.evaluate(() => window.qvMeasure);

// Frames from `since_ms` on: how many, the first and the last.
function phase(frames, since_ms) {
  const mine = frames.filter((t) => t >= since_ms);
  return { presents: mine.length, first_ms: mine[0], last_ms: mine[mine.length - 1] };
}

const cpuBeforeTitle = await browserCpu_s();
await page.click('#stage');
await idle();
const cpuAfterTitle = await browserCpu_s();
let seen = await measure();
const click_ms = seen.inputs.find(([key]) => key === 'click')[1];
const title = phase(seen.frames, click_ms);

for (const key of ['x', 'y', 'A', '+', '+', '+']) {
  await page.keyboard.type(key);
  await idle();
}
const cpuBeforeDoodle = await browserCpu_s();
await page.keyboard.type('d');
await idle();
const cpuAfterDoodle = await browserCpu_s();
seen = await measure();
const d_ms = seen.inputs.filter(([key]) => key === 'd').pop()[1];
const doodle = phase(seen.frames, d_ms);

console.log(JSON.stringify({
  click_to_first_frame_ms: title.first_ms - click_ms,
  title_span_s: (title.last_ms - title.first_ms) / 1000,
  title_cpu_s: cpuAfterTitle - cpuBeforeTitle,
  title_presents: title.presents,
  doodle_span_s: (doodle.last_ms - d_ms) / 1000,
  doodle_cpu_s: cpuAfterDoodle - cpuBeforeDoodle,
  doodle_presents: doodle.presents,
}));
await browser.close();
server.close();
