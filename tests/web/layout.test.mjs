// The page's layout on a phone held upright (390x844 at a pixel ratio of 3), on its side
// (844x390) and on a tablet (820x1180 at 2), with and without a notch's insets (47 CSS pixels at
// the top and 34 at the bottom upright, 47 at each side and 21 at the bottom on its side), and on
// a smaller 16:9 phone without a notch (375x667 at 2, and on its side at 667x375): on
// every screen it visits, every widget that takes a press (the page's full-screen button too) is
// at least 44x44 CSS pixels and inside the safe area, every text is at least 11 CSS pixels tall,
// the full-screen button covers neither the counters nor another button, the menu offers no EXIT,
// the canvas still fills the page, the pause card's MENU answers a tap, and the upgrades screen
// passes the same checks and its CLOSE a tap.
// The game is read through the page's hook (window.vantraxis.widgets()).
//
//   node tests/web/layout.test.mjs PAGE_DIR [SCREENSHOT_DIR]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchBrowser, servePage } from './harness.mjs';

const pageDir = process.argv[2] ?? 'build/web/src/frontend/web';
const shotDir = resolve(process.argv[3] ?? 'build/web-layout-test');
const kSmallestTarget = 44;
const kSmallestText = 11;

const server = await servePage(pageDir);
const browser = await launchBrowser();
let failures = 0;
const smallest = [];

const sizes = [
  { name: 'upright', width: 390, height: 844, ratio: 3,
    notch: { top: 47, bottom: 34, left: 0, right: 0 } },
  { name: 'on its side', width: 844, height: 390, ratio: 3,
    notch: { top: 0, bottom: 21, left: 47, right: 47 } },
  { name: 'tablet', width: 820, height: 1180, ratio: 2,
    notch: { top: 24, bottom: 20, left: 0, right: 0 } },
  // A smaller phone of 16:9, which has no notch: the least room a phone gives either way.
  { name: 'small upright', width: 375, height: 667, ratio: 2, notch: null },
  { name: 'small on its side', width: 667, height: 375, ratio: 2, notch: null },
];

function fail(what) {
  failures += 1;
  console.log(`FAIL ${what}`);
}

async function visit(size, insets) {
  const context = await browser.newContext({
    viewport: { width: size.width, height: size.height }, deviceScaleFactor: size.ratio,
    isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (insets) await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  const label = `${size.name}${insets ? ' with a notch' : ''}`;
  const ask = (fn, ...args) => page.evaluate(fn, ...args);
  const until = async (what, test, seconds = 30) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await ask(() => window.vantraxis?.state() ?? null).catch(() => null);
      if (value && (await test(value))) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await page.waitForTimeout(50);
    }
  };
  const place = (name) => ask((n) => window.vantraxis.widget(n), name);
  const tap = async (name) => {
    let at = null;
    await until(name, async () => (at = await place(name)) !== null);
    await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
  };
  const measure = async (screen) => {
    await page.waitForTimeout(300);  // a frame or two for layouts to settle
    const widgets = await ask(() => window.vantraxis.widgets());
    const safe = insets ?? { top: 0, bottom: 0, left: 0, right: 0 };
    let target = null;
    let text = null;
    for (const w of widgets) {
      if (w.presses && !w.name.endsWith('Advert')) {
        const side = Math.min(w.width, w.height);
        if (!target || side < target.side) target = { side, name: w.name };
        if (w.width < kSmallestTarget - 0.01 || w.height < kSmallestTarget - 0.01) {
          fail(`${label}, ${screen}: ${w.name} is ${w.width.toFixed(1)}x${w.height.toFixed(1)}`);
        }
        const inside = w.x >= safe.left - 0.5 && w.y >= safe.top - 0.5 &&
            w.x + w.width <= size.width - safe.right + 0.5 &&
            w.y + w.height <= size.height - safe.bottom + 0.5;
        if (!inside) {
          fail(`${label}, ${screen}: ${w.name} at ${w.x.toFixed(1)},${w.y.toFixed(1)} ` +
               `${w.width.toFixed(1)}x${w.height.toFixed(1)} leaves the safe area`);
        }
      }
      if (w.textPx > 0) {
        if (!text || w.textPx < text.px) text = { px: w.textPx, name: w.name, text: w.text };
        if (w.textPx < kSmallestText - 0.01) {
          fail(`${label}, ${screen}: "${w.text}" (${w.name}) is ${w.textPx.toFixed(1)} px tall`);
        }
      }
    }
    smallest.push({ label, screen, target, text });
    // The page's own full-screen button, over the canvas in the menus: as large as the game's,
    // inside the safe area, and over none of the counters, the banner or a button.
    const full = await ask(() => {
      const b = document.getElementById('fullscreen');
      if (b.hidden) return null;
      const r = b.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    if (full) {
      if (full.width < kSmallestTarget - 0.01 || full.height < kSmallestTarget - 0.01) {
        fail(`${label}, ${screen}: the full-screen button is ${full.width}x${full.height}`);
      }
      if (full.x < safe.left - 0.5 || full.y < safe.top - 0.5 ||
          full.x + full.width > size.width - safe.right + 0.5 ||
          full.y + full.height > size.height - safe.bottom + 0.5) {
        fail(`${label}, ${screen}: the full-screen button at ${full.x},${full.y} leaves the safe area`);
      }
      const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
          a.y < b.y + b.height && b.y < a.y + a.height;
      for (const w of widgets) {
        const counters = w.name === 'ScorePanels' || w.name === 'BannerAdvert';
        if ((w.presses || counters) && overlaps(full, w)) {
          fail(`${label}, ${screen}: the full-screen button covers ${w.name}`);
        }
      }
      for (const name of ['ScorePanels', 'BannerAdvert']) {
        const w = await place(name);
        if (w && overlaps(full, w)) fail(`${label}, ${screen}: the full-screen button covers ${name}`);
      }
    }
    const canvas = await ask(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    if (canvas[0] !== 0 || canvas[1] !== 0 || canvas[2] !== size.width ||
        canvas[3] !== size.height) {
      fail(`${label}, ${screen}: the canvas covers ${canvas}, not the whole page`);
    }
    mkdirSync(shotDir, { recursive: true });
    await page.screenshot({ path: join(shotDir, `${label}-${screen}.png`.replace(/ /g, '-')) });
  };
  try {
    await page.goto(server.url + '?ads=never');
    await until('the first frames', (s) => s.frames > 3);
    await measure('menu');
    // A page cannot close itself: its menu offers no EXIT that would do nothing.
    if ((await ask(() => window.vantraxis.widgets())).some((w) => w.name === 'ExitButton')) {
      fail(`${label}, menu: EXIT is offered, and a page cannot close itself`);
    }
    await tap('PlayButton');
    await until('the map', async () => (await place('Galaxy: Milky Way')) !== null);
    await measure('galaxy map');
    await tap('Galaxy: Milky Way');
    await until('the control choice', async () => (await place('ButtonsButton')) !== null);
    await measure('control choice');
    await tap('ButtonsButton');
    await until('the run', (s) => s.ship && s.ship.enabled && s.canMove, 90);
    await measure('run');
    await tap('PauseBtn');
    await until('the pause', (s) => s.ship.paused);
    await measure('pause');
    // The pause card's ways out answer a finger at every size. The menu it leads to has a
    // cleared galaxy behind it, so the shop opens there.
    await ask(() => window.vantraxis.store('int', 'Passed_Levels', '1'));
    await tap('MenuButton');
    await until('the menu after MENU', async () => (await place('PlayButton')) !== null, 30);
    // The upgrades screen: one column upright, two halves on its side.
    // MENU comes back to the galaxy map, over the main menu.
    await tap('BackButton');
    await until('the main menu', async () => (await place('Galaxy: Milky Way')) === null);
    await tap('UpgradesButton');
    await until('the upgrades', async () => (await place('CloseButton')) !== null);
    await measure('upgrades');
    await tap('CloseButton');
    await until('the menu after CLOSE', async () => (await place('CloseButton')) === null);
  } catch (error) {
    fail(`${label}: ${error.message}`);
    await page.screenshot({ path: join(shotDir, `failed-${label}.png`.replace(/ /g, '-')) })
        .catch(() => {});
  }
  await context.close();
}

try {
  for (const size of sizes) {
    await visit(size, null);
    if (size.notch) await visit(size, size.notch);
  }
  // The page's folder itself opens the game.
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url.replace(/vantraxis\.html$/, '') + '?ads=never');
  await page.waitForFunction(() => window.vantraxis?.state()?.frames > 0, null, { timeout: 30000 })
      .catch(() => fail(`the folder's address ${page.url()} does not open the game`));
  await context.close();
} finally {
  await browser.close();
  server.close();
}
for (const s of smallest) {
  console.log(`${s.label}, ${s.screen}: smallest target ${s.target?.side.toFixed(1)} px ` +
              `(${s.target?.name}), smallest text ${s.text?.px.toFixed(1)} px (${s.text?.name})`);
}
console.log(failures ? `layout test: ${failures} failed` : 'layout test: all passed');
process.exit(failures ? 1 : 0);
