// What the phone keeps of the page and how much sooner it starts from it: the size of every file
// the service worker keeps (raw and gzipped), then, in a fresh browser profile each round, the time
// from navigation to the menu's first frame on the first load (from the network) against a second
// load (from the worker's cache) and a load with the network off. Prints min/median/max.
//
//   node tests/web/cached_load.mjs [PAGE_DIR] [ROUNDS]
// (VX_CHROMIUM may name a wrapper that pins the browser to cores, e.g. with taskset.)
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchApp, servePage } from './harness.mjs';

const pageDir = process.argv[2] ?? 'build/web/src/frontend/web';
const rounds = Number(process.argv[3] ?? 5);

const worker = readFileSync(join(pageDir, 'service-worker.js'), 'utf8');
const files = JSON.parse(/const FILES = (\[[^\]]*\])/.exec(worker)[1]);
let raw = 0;
let packed = 0;
for (const name of [...files, 'service-worker.js']) {
  const bytes = readFileSync(join(pageDir, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(28)} ${String(bytes.length).padStart(9)} bytes, gzipped ${gz}`);
}
console.log(`${'kept on the phone'.padEnd(28)} ${String(raw).padStart(9)} bytes, gzipped ${packed}`);

const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(0);
  return `min ${f(sorted[0])} / median ${f(sorted[Math.floor(sorted.length / 2)])} / ` +
         `max ${f(sorted[sorted.length - 1])} ms`;
};

const server = await servePage(pageDir);
const times = { 'first load (network)': [], 'second load (kept copy)': [], 'offline load': [] };
for (let round = 0; round < rounds; round += 1) {
  const profile = mkdtempSync(join(tmpdir(), 'vx-cached-load-'));
  const app = await launchApp(profile);
  const page = app.pages()[0] ?? await app.newPage();
  const menuAfter = async () => {
    for (;;) {
      const now = await page.evaluate(() => {
        const s = window.vantraxis?.state();
        return s && s.frames > 0 && window.vantraxis.widget('PlayButton') ? s.firstFrameMs : null;
      }).catch(() => null);
      if (now !== null) return now;
      await page.waitForTimeout(20);
    }
  };
  await page.goto(server.url);
  times['first load (network)'].push(await menuAfter());
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload();
  times['second load (kept copy)'].push(await menuAfter());
  await app.setOffline(true);
  await page.reload();
  times['offline load'].push(await menuAfter());
  await app.close();
  rmSync(profile, { recursive: true, force: true });
}
for (const [what, values] of Object.entries(times)) {
  console.log(`menu's first frame, ${what.padEnd(24)} ${summary(values)} (${values.length} loads)`);
}
server.close();
