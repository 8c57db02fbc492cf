// The page's figures: its size on the wire, the time from loading to the menu's first frame, and
// frames per second under Chromium's software GPU during an autopilot run, on a phone held
// upright (390x844 at a pixel ratio of 3) and on its side (844x390). Prints min/median/max.
//
//   node tests/web/bench.mjs [PAGE_DIR] [ROUNDS] [OPTIONS]
// OPTIONS join the page's address, e.g. "render-scale=0.5".
// (VX_CHROMIUM may name a wrapper that pins the browser to cores, e.g. with taskset;
// VX_PIXEL_RATIO sets another pixel ratio, for comparison.)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, phone, servePage } from './harness.mjs';

const pageDir = process.argv[2] ?? 'build/web/src/frontend/web';
const rounds = Number(process.argv[3] ?? 3);
const extra = process.argv[4] ? `&${process.argv[4]}` : '';
const pixelRatio = Number(process.env.VX_PIXEL_RATIO ?? 3);
const seconds = 8;

let raw = 0;
let packed = 0;
for (const name of ['vantraxis.html', 'vantraxis.js', 'vantraxis.wasm', 'vantraxis.data']) {
  const bytes = readFileSync(join(pageDir, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(15)} ${String(bytes.length).padStart(9)} bytes, gzipped ${gz}`);
}
console.log(`${'total'.padEnd(15)} ${String(raw).padStart(9)} bytes, gzipped ${packed}`);

const summary = (values, unit) => {
  const sorted = [...values].sort((a, b) => a - b);
  const f = (v) => v.toFixed(1);
  return `min ${f(sorted[0])} / median ${f(sorted[Math.floor(sorted.length / 2)])} / ` +
         `max ${f(sorted[sorted.length - 1])} ${unit}`;
};

const server = await servePage(pageDir);
const browser = await launchBrowser();
const firstFrames = [];
const rates = { '390x844': [], '844x390': [] };
for (let round = 0; round < rounds; round += 1) {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const context = await phone(browser, pixelRatio);
    const page = await context.newPage();
    await page.setViewportSize({ width, height });
    await page.goto(`${server.url}?autopilot&controls=buttons&seed=${round + 1}${extra}`);
    const state = () => page.evaluate(() => window.vantraxis?.state() ?? null).catch(() => null);
    let now = null;
    while (!(now && now.frames > 0)) now = await state();
    firstFrames.push(now.firstFrameMs);
    while (!(now && now.canMove)) {
      await page.waitForTimeout(100);
      now = await state();
    }
    const from = await state();
    const started = Date.now();
    await page.waitForTimeout(seconds * 1000);
    const to = await state();
    rates[`${width}x${height}`].push((to.frames - from.frames) / ((Date.now() - started) / 1000));
    await context.close();
  }
}
console.log(`menu's first frame after ${summary(firstFrames, 'ms')} (${firstFrames.length} loads)`);
for (const [size, values] of Object.entries(rates)) {
  console.log(`autopilot run at ${size}, pixel ratio ${pixelRatio}: ${summary(values, 'fps')}`);
}
await browser.close();
server.close();
