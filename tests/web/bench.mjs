// The page's figures: its size on the wire, the time from loading to the menu's first frame, and
// frames per second under Chromium's software GPU during an autopilot run, on a phone held
// upright (390x844 at a pixel ratio of 3) and on its side (844x390). Prints min/median/max.
// With the scale chosen by the frames' clock (the page's default) it also prints the scales the
// page settled on (the one it drew the last second of each run at) and, for every drop below 55
// frames a second from the first frame on, how long until a half second ran at 58 or more.
//
//   node tests/web/bench.mjs [PAGE_DIR] [ROUNDS] [OPTIONS]
// OPTIONS join the page's address, e.g. "render-scale=0.5".
// (VX_CHROMIUM may name a wrapper that pins the browser to cores, e.g. with taskset;
// VX_PIXEL_RATIO sets another pixel ratio, for comparison; VX_COMPOSITING=gpu and VX_UNPACED=1
// choose how the browser draws, see harness.mjs.)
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

// Half-second windows of the samples: a drop is a window under 55 fps, its recovery the end of
// the first window after it at 58 or more. Returns the milliseconds from each drop's start.
const recoveries = (samples) => {
  const found = [];
  let dropAt = null;
  for (let i = 2; i < samples.length; i += 1) {
    const from = samples[i - 2];
    const to = samples[i];
    const fps = (to.frames - from.frames) / ((to.t - from.t) / 1000);
    if (dropAt === null && fps < 55) dropAt = from.t;
    if (dropAt !== null && fps >= 58) {
      found.push(to.t - dropAt);
      dropAt = null;
    }
  }
  if (dropAt !== null) found.push(Infinity);  // not recovered before the run ended
  return found;
};

const server = await servePage(pageDir);
const browser = await launchBrowser();
const firstFrames = [];
const rates = { '390x844': [], '844x390': [] };
const settled = { '390x844': [], '844x390': [] };
const changes = { '390x844': [], '844x390': [] };
const recovered = { '390x844': [], '844x390': [] };
let automatic = false;
for (let round = 0; round < rounds; round += 1) {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const context = await phone(browser, pixelRatio);
    const page = await context.newPage();
    await page.setViewportSize({ width, height });
    await page.goto(`${server.url}?autopilot&controls=buttons&seed=${round + 1}${extra}`);
    const state = () => page.evaluate(() => window.vantraxis?.state() ?? null).catch(() => null);
    const size = `${width}x${height}`;
    let now = null;
    while (!(now && now.frames > 0)) now = await state();
    firstFrames.push(now.firstFrameMs);
    const samples = [];
    const sample = async () => {
      const at = await state();
      if (at) samples.push({ t: Date.now(), frames: at.frames, scale: at.renderScale });
      return at;
    };
    while (!(now && now.canMove)) {
      await page.waitForTimeout(250);
      now = (await sample()) ?? now;
    }
    const from = await sample();
    const started = Date.now();
    while (Date.now() - started < seconds * 1000) {
      await page.waitForTimeout(250);
      now = (await sample()) ?? now;
    }
    const to = await sample();
    rates[size].push((to.frames - from.frames) / ((Date.now() - started) / 1000));
    automatic = to.renderScaleAuto;
    settled[size].push(to.renderScale);
    changes[size].push(to.renderScaleChanges);
    recovered[size].push(...recoveries(samples));
    await context.close();
  }
}
console.log(`compositing: ${process.env.VX_COMPOSITING === 'gpu' ? 'gpu' : 'software'}` +
            `${process.env.VX_UNPACED === '1' ? ', unpaced' : ''}`);
console.log(`menu's first frame after ${summary(firstFrames, 'ms')} (${firstFrames.length} loads)`);
for (const [size, values] of Object.entries(rates)) {
  console.log(`autopilot run at ${size}, pixel ratio ${pixelRatio}: ${summary(values, 'fps')}`);
  if (!automatic) {
    console.log(`  render scale ${settled[size].join(', ')}`);
    continue;
  }
  console.log(`  render scale auto: settled on ${settled[size].join(', ')}; ` +
              `changes ${changes[size].join(', ')}`);
  const times = recovered[size];
  const lost = times.filter((t) => t === Infinity).length;
  const back = times.filter((t) => t !== Infinity);
  console.log(`  drops below 55 fps: ${times.length}` +
              (back.length ? `, back at 58 after ${summary(back, 'ms')}` : '') +
              (lost ? `, ${lost} not recovered before the run ended` : ''));
}
await browser.close();
server.close();
