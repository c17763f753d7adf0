// How soon the web page shows its first frame on a poor network, with Chromium's own throttling
// (DevTools' presets): a first visit on Slow 3G, and repeat visits with the offline copy
// installed on Slow 3G, on a link of 30 s latency, and with no server at all (the floor: what
// the stored copy alone costs). Each case is run several times, the cases in turn; the medians
// are printed, from the start of the navigation to the page's first picture on its canvas.
//
// Usage: node tools/measure/measure_network.mjs <site dir> [--runs 5]
// Needs: chromium and tests/web's node modules (npm ci there).
import { launchChromium, startSiteServer, throttleServiceWorkers } from '../../tests/web/site_server.mjs';

const args = process.argv.slice(2);
const siteDir = args[0];
const RUNS = args.includes('--runs') ? Number(args[args.indexOf('--runs') + 1]) : 5;
// DevTools' "Slow 3G": 400 kbit/s down and up, 2 s latency.
const SLOW_3G = { latency: 2000, downloadThroughput: 50000, uploadThroughput: 50000 };
const LONG_LINK = { latency: 30000, downloadThroughput: -1, uploadThroughput: -1 };

const browser = await launchChromium();

async function throttled(page, conditions) {
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', { offline: false, ...conditions });
}

// Milliseconds from the navigation's start to the first picture put on the page's canvas. The
// page says when on its console: waiting through the page itself would put Playwright's own
// script on the page's thread while it loads.
async function firstFrame_ms(page, load) {
  await page.addInitScript(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    let told = false;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      const result = put.apply(this, args);
      if (this.canvas.id === 'frame' && !told) {
        told = true;
        console.log(`qv-first-frame ${performance.now()}`);
      }
      return result;
    };
  });
  const shown = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no frame in 180 s')), 180000);
    page.on('console', (message) => {
      const said = /^qv-first-frame (\S+)$/.exec(message.text());
      if (said) {
        clearTimeout(timer);
        resolve(Number(said[1]));
      }
    });
  });
  await load();
  return shown;
}

async function firstVisit(conditions) {
  const server = await startSiteServer(siteDir);
  const page = await browser.newPage({ serviceWorkers: 'block' });
  await throttled(page, conditions);
  const ms = await firstFrame_ms(page, () => page.goto(server.base, { waitUntil: 'commit', timeout: 180000 }));
  await page.close();
  server.close();
  return ms;
}

// A visit after the first, which installed the offline copy; `conditions` null: no server.
async function repeatVisit(conditions) {
  const server = await startSiteServer(siteDir);
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.base);
  await page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 60000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker's own requests are throttled apart from the page's.
  const unthrottle = conditions ? await throttleServiceWorkers(browser, conditions) : () => {};
  if (!conditions) server.close();
  const again = await context.newPage();
  if (conditions) await throttled(again, conditions);
  const ms = await firstFrame_ms(again, () => again.goto(server.base, { waitUntil: 'commit', timeout: 180000 }));
  await unthrottle();
  await context.close();
  server.close();
  return ms;
}

const CASES = [
  ['first visit, Slow 3G', () => firstVisit(SLOW_3G)],
  ['repeat visit, no server (floor)', () => repeatVisit(null)],
  ['repeat visit, Slow 3G', () => repeatVisit(SLOW_3G)],
  ['repeat visit, 30 s latency', () => repeatVisit(LONG_LINK)],
];
const results = CASES.map(() => []);
for (let run = 0; run < RUNS; ++run) {
  for (const [index, [, measure]] of CASES.entries()) results[index].push(await measure());
}
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
console.log(`navigation to first frame, median of ${RUNS} runs`);
for (const [index, [name]] of CASES.entries()) {
  console.log(`${name.padEnd(34)} ${median(results[index]).toFixed(0).padStart(6)} ms   [${results[index].map((ms) => ms.toFixed(0)).join(', ')}]`);
}
await browser.close();
