// One run of the reader in headless Chromium, for measure_frames.py: starts the reader, lets
// the title draw, goes to page 4 and watches the doodle, and prints one JSON line with the
// frames and the CPU time of each phase. Frames are the page's puts of a new screen picture
// into its #frame canvas; CPU time is the sum over all of the browser's processes.
//
// The page starts the reader as soon as its program has loaded; the title's figures run from
// its first frame, and the page's load time is given apart (navigation to first frame).
//
// Usage: node measure_browser.mjs <site dir> [WIDTHxHEIGHT[@RATIO]]  (the view; 1300x1080 unless given)
import { launchChromium, startSiteServer } from '../../tests/web/site_server.mjs';

const server = await startSiteServer(process.argv[2]);
const browser = await launchChromium();
const cdp = await browser.newBrowserCDPSession();
async function browserCpu_s() {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

// A 4:3 view of about 1280x960 CSS pixels, as the window's, unless another is asked for.
const [, width, height, ratio] = /^(\d+)x(\d+)(?:@([\d.]+))?$/.exec(process.argv[3] || '1300x1080');
const page = await browser.newPage({ viewport: { width: +width, height: +height }, deviceScaleFactor: +(ratio || 1),
                                     serviceWorkers: 'block' });
await page.addInitScript(() => {
  const measure = { frames: [], inputs: [] };
  window.qvMeasure = measure;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    if (this.canvas.id === 'frame') measure.frames.push(performance.now());
    return result;
  };
  addEventListener('keydown', (event) => measure.inputs.push([event.key, performance.now()]), true);
});
await page.goto(server.base);
await page.waitForFunction(() => window.qvMeasure.frames.length > 0, null, { timeout: 60000, polling: 'raf' });

const idle = () => page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null,
                                        { timeout: 60000, polling: 20 });
const measure = () => page.evaluate(() => window.qvMeasure);

// Frames from `since_ms` on: how many, the first and the last.
function phase(frames, since_ms) {
  const mine = frames.filter((t) => t >= since_ms);
  return { presents: mine.length, first_ms: mine[0], last_ms: mine[mine.length - 1] };
}

const cpuBeforeTitle = await browserCpu_s();
await idle();
const cpuAfterTitle = await browserCpu_s();
let seen = await measure();
const title = phase(seen.frames, 0);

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
  load_to_first_frame_ms: title.first_ms,
  title_span_s: (title.last_ms - title.first_ms) / 1000,
  title_cpu_s: cpuAfterTitle - cpuBeforeTitle,
  title_presents: title.presents,
  doodle_span_s: (doodle.last_ms - d_ms) / 1000,
  doodle_cpu_s: cpuAfterDoodle - cpuBeforeDoodle,
  doodle_presents: doodle.presents,
}));
await browser.close();
server.close();
