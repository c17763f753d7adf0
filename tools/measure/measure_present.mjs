// What one present of the screen costs the web page's main thread, at window sizes from a small
// laptop to 4K and at pixel ratio 2, against a floor: a minimal page that only puts a 640x480
// picture on a canvas of its own size, shown at the same size, the same number of frames.
//
// Each present hands the page a new picture (Module.qvPresent, as the program does) and waits
// for the frame that shows it. Two costs: the present call itself (its median), and the main
// thread's task time over the frames (Chromium's own TaskDuration: the call, the page's paint
// and everything else a frame costs the thread) divided by their number. Floor and page take
// turns, run after run; the medians are printed, with the page's multiple of the floor.
//
// Usage: node tools/measure/measure_present.mjs <site dir> [--runs 5] [--frames 120]
// Needs: chromium and tests/web's node modules (npm ci there).
import { launchChromium, startSiteServer } from '../../tests/web/site_server.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : fallback);
const siteDir = args[0];
const RUNS = option('--runs', 5);
const FRAMES = option('--frames', 120);
const SIZES = [
  { name: '1000x800', width: 1000, height: 800, ratio: 1 },
  { name: '1284x963', width: 1284, height: 963, ratio: 1 },
  { name: '1920x1080', width: 1920, height: 1080, ratio: 1 },
  { name: '3840x2160', width: 3840, height: 2160, ratio: 1 },
  { name: '2560x1440 at ratio 2', width: 2560, height: 1440, ratio: 2 },
];

const FLOOR_PAGE = `<!doctype html><html><body style="margin:0;background:#000">
<canvas id="frame" width="640" height="480" style="display:block"></canvas>
<script>
  const frame = document.getElementById('frame');
  const context = frame.getContext('2d');
  window.present = (pixels) => context.putImageData(new ImageData(pixels, 640, 480), 0, 0);
</script></body></html>`;

const server = await startSiteServer(siteDir);
const browser = await launchChromium();

// Presents `FRAMES` pictures, each a frame apart, through `present` (a function of the page
// taking RGBA pixels); returns the milliseconds of the median call and the main thread's per frame.
async function costPerPresent(page, presentName) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const taskTime_s = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const before = await taskTime_s();
  const call_ms = await page.evaluate(async ([name, frames]) => {
    const present = name === 'floor' ? window.present : (pixels) => Module.qvPresent(pixels, 640, 480);
    const pictures = [0, 1].map((shade) => {
      const pixels = new Uint8ClampedArray(640 * 480 * 4);
      for (let i = 0; i < pixels.length; i += 4) {
        pixels[i] = ((i >> 2) % 640) * shade & 0xff;
        pixels[i + 1] = 0xaa * shade;
        pixels[i + 2] = 0x55;
        pixels[i + 3] = 0xff;
      }
      return pixels;
    });
    const calls = [];
    for (let frame = 0; frame < frames; ++frame) {
      const start = performance.now();
      present(pictures[frame % 2]);
      calls.push(performance.now() - start);
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    }
    return calls.sort((a, b) => a - b)[calls.length >> 1];
  }, [presentName, FRAMES]);
  const after = await taskTime_s();
  await session.detach();
  return { call_ms, frame_ms: ((after - before) * 1000) / FRAMES };
}

async function floorRun(size) {
  const page = await browser.newPage({ viewport: { width: size.width, height: size.height }, deviceScaleFactor: size.ratio });
  await page.setContent(FLOOR_PAGE);
  // Shown as large as the reader's picture would be: 4:3 in the window.
  await page.evaluate(() => {
    const width = Math.min(innerWidth - 16, (innerHeight - 80) * 4 / 3);
    Object.assign(document.getElementById('frame').style, { width: `${width}px`, height: `${width * 3 / 4}px` });
  });
  const cost = await costPerPresent(page, 'floor');
  await page.close();
  return cost;
}

async function readerRun(size) {
  const page = await browser.newPage({ viewport: { width: size.width, height: size.height }, deviceScaleFactor: size.ratio,
                                       serviceWorkers: 'block' });
  await page.goto(server.base);
  await page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 60000 });
  const cost = await costPerPresent(page, 'reader');
  await page.close();
  return cost;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
console.log(`ms per present, medians of ${RUNS} runs of ${FRAMES} frames (floor: putImageData alone)`);
console.log(`${''.padEnd(22)} ${'call: page'.padStart(10)} ${'floor'.padStart(7)}   ${'main thread per frame: page'.padStart(27)} ${'floor'.padStart(7)} ${'ratio'.padStart(6)}`);
for (const size of SIZES) {
  const floor = [];
  const reader = [];
  for (let run = 0; run < RUNS; ++run) {
    floor.push(await floorRun(size));
    reader.push(await readerRun(size));
  }
  const figure = (runs, key) => median(runs.map((run) => run[key]));
  const [fc, rc, ff, rf] = [figure(floor, 'call_ms'), figure(reader, 'call_ms'), figure(floor, 'frame_ms'), figure(reader, 'frame_ms')];
  console.log(`${size.name.padEnd(22)} ${rc.toFixed(2).padStart(10)} ${fc.toFixed(2).padStart(7)}   ${rf.toFixed(2).padStart(27)} ` +
              `${ff.toFixed(2).padStart(7)} ${(rf / ff).toFixed(2).padStart(5)}x`);
}
await browser.close();
server.close();
