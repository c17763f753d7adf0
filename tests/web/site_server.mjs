// The reader's web page served as `./run --web` serves it (tools/serve_site/serve_site.py on a
// free port of 127.0.0.1), and Debian's Chromium, for the browser tests and measurements.
import { spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const serveScript = path.join(here, '..', '..', 'tools', 'serve_site', 'serve_site.py');

// Starts the server on `siteDir` (with more of its options); resolves to { base, close } once it listens.
export async function startSiteServer(siteDir, options = []) {
  const server = spawn('python3', [serveScript, siteDir, '--port', '0', '--quiet', ...options],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const firstLine = await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`serve_site.py ended with ${code}`)));
    readline.createInterface({ input: server.stdout }).once('line', resolve);
  });
  return { base: firstLine.trim(), close: () => server.kill() };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Chromium's network throttling for the service workers running now, which the page's own
// throttling does not reach: their requests are their own. `conditions` as
// Network.emulateNetworkConditions takes them; resolves to a function that ends the throttling.
export async function throttleServiceWorkers(browser, conditions) {
  const cdp = await browser.newBrowserCDPSession();
  const pending = new Map();
  let lastId = 0;
  cdp.on('Target.receivedMessageFromTarget', ({ message }) => {
    const answer = JSON.parse(message);
    if (pending.has(answer.id)) pending.get(answer.id)(answer);
    pending.delete(answer.id);
  });
  // A worker's session of its own, spoken to through the browser's.
  const send = (sessionId, method, params) => new Promise((resolve, reject) => {
    const id = ++lastId;
    pending.set(id, (answer) => (answer.error ? reject(new Error(answer.error.message)) : resolve(answer.result)));
    cdp.send('Target.sendMessageToTarget', { sessionId, message: JSON.stringify({ id, method, params }) }).catch(reject);
  });
  const { targetInfos } = await cdp.send('Target.getTargets');
  for (const target of targetInfos.filter((info) => info.type === 'service_worker')) {
    const { sessionId } = await cdp.send('Target.attachToTarget', { targetId: target.targetId, flatten: false });
    await send(sessionId, 'Network.enable', {});
    await send(sessionId, 'Network.emulateNetworkConditions', { offline: false, ...conditions });
  }
  return () => cdp.detach();
}
