// Measures what the reader's page costs while it waits at the index: the CPU time of every
// Chromium process (renderer, audio, GPU, browser) over a quiet stretch, and the page's own
// main-thread task time. A measurement to read, not a test: it prints figures and passes.
//
// Usage: node measure_idle_cpu.mjs <site dir> [seconds, default 10]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium, startSiteServer } from './site_server.mjs';

const siteDir = path.resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 10);
const ticksPerSecond = 100;  // USER_HZ on Linux

// The process and all processes below it.
function processTree(root) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch { /* ended meanwhile */ }
  }
  const tree = [];
  for (let queue = [root]; queue.length;) {
    const pid = queue.pop();
    tree.push(pid);
    queue.push(...(children.get(pid) || []));
  }
  return tree;
}

// User and system CPU time of the processes, in milliseconds.
function cpuMs(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch { /* ended meanwhile */ }
  }
  return (ticks * 1000) / ticksPerSecond;
}

const server = await startSiteServer(siteDir);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
await page.goto(server.base);
const idle = () => page.waitForFunction(() => window.quorvane && window.quorvane.idle(), null, { timeout: 60000 });
// A page that waits to be started is started as a visitor would: with a click.
await page.waitForFunction(() => window.quorvane && (window.quorvane.idle() || document.querySelector('#status.ready')));
if (await page.$('#status.ready')) await page.click('#stage');
await idle();
for (const key of ['x', 'y']) {
  await page.keyboard.type(key);
  await idle();
}
await page.waitForTimeout(2000);  // let the last frame and any start-up work settle

// CPU time of Chromium's processes (those below this script that are not the server) and the
// page's main-thread task time, over `seconds` of quiet.
async function measure(measured) {
  const session = await measured.context().newCDPSession(measured);
  await session.send('Performance.enable');
  const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const pids = processTree(process.pid).filter((pid) => {
    try { return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('chrom'); } catch { return false; }
  });
  const cpuBefore = cpuMs(pids);
  const tasksBefore = await taskSeconds();
  await measured.waitForTimeout(seconds * 1000);
  return { processes: pids.length, cpu: Math.round(cpuMs(pids) - cpuBefore), tasks: Math.round((await taskSeconds() - tasksBefore) * 1000) };
}

const atIndex = await measure(page);
console.log(`the reader at the index, ${seconds} s of quiet on ${os.cpus().length} cores:`);
console.log(`  all Chromium processes (${atIndex.processes}): ${atIndex.cpu} ms CPU`);
console.log(`  the page's main thread: ${atIndex.tasks} ms of tasks`);
await browser.close();
server.close();
