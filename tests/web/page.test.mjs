// The page in headless Chromium on its software GPU, as a phone held upright (390x844 CSS
// pixels at a pixel ratio of 3, touch on): from the menu into runs with the buttons and with
// tilt, two fingers at once, progress across a reload, and the phone turned on its side. The game
// is read through the page's own hook (window.vantraxis), not from pixels. A failing step saves a
// screenshot of the page.
//
//   node tests/web/page.test.mjs PAGE_DIR [SCREENSHOT_DIR]
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync,
         writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchApp, launchBrowser, phone, servePage } from './harness.mjs';

const pageDir = process.argv[2] ?? 'build/web/src/frontend/web';
const shotDir = resolve(process.argv[3] ?? 'build/web-page-test');
// What the build runs to stamp the page's service worker (the page test makes a second build).
const stamper = join(dirname(fileURLToPath(import.meta.url)), '../../src/frontend/web/stamp_worker.mjs');
let server;
try {
  server = await servePage(pageDir);
} catch (error) {
  console.error(`page test: ${error.message}`);
  process.exit(2);
}
const url = server.url;
const browser = await launchBrowser();
const context = await phone(browser);
const problems = [];
function watch(tab) {
  tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  tab.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
}
let page = await context.newPage();
watch(page);
let cdp = await context.newCDPSession(page);

let failures = 0;
let stepName = '';

async function step(name, body) {
  stepName = name;
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures += 1;
    mkdirSync(shotDir, { recursive: true });
    const file = join(shotDir, `failed-${name.replace(/[^a-z0-9]+/gi, '-')}.png`);
    await page.screenshot({ path: file }).catch(() => {});
    console.log(`FAIL ${name}: ${error.message}\n     state: ${JSON.stringify(await state())}` +
                `\n     screenshot: ${file}`);
  }
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const state = () => page.evaluate(() => window.vantraxis?.state() ?? null).catch(() => null);
const widget = (name) => page.evaluate((n) => window.vantraxis.widget(n), name);
const setting = (key) => page.evaluate((k) => window.vantraxis.setting(k), key);

// Waits for `test(state)` to hold, checking each animation frame's worth of time.
async function until(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state();
    if (now && (await test(now))) return now;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

async function centre(name, seconds = 20) {
  let place = null;
  await until(`the widget ${name}`, async () => (place = await widget(name)) !== null, seconds);
  return { x: place.x + place.width / 2, y: place.y + place.height / 2 };
}

// Fingers through the browser's own touch input, each with an id, held until lifted.
const fingers = new Map();
// A start lists every finger down, the new one among them.
async function press(id, at) {
  fingers.set(id, at);
  const touchPoints = [...fingers.entries()].map(([i, p]) => ({ x: p.x, y: p.y, id: i }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
}
async function lift(id) {
  const at = fingers.get(id);
  fingers.delete(id);
  // An end names the fingers that lift; the others stay down.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ ...at, id }] });
}
async function tap(name) {
  const at = await centre(name);
  await page.touchscreen.tap(at.x, at.y);
}

// Holds the phone tilted (m/s² along the device's axes, as the browser reports it) until told
// otherwise, as a motion sensor reports many times a second.
async function tilt(x, y, z) {
  await page.evaluate(([ax, ay, az]) => {
    clearInterval(window.vxTestTilt);
    const send = () => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: ax, y: ay, z: az }, interval: 16,
    }));
    send();
    window.vxTestTilt = setInterval(send, 50);
  }, [x, y, z]);
}

async function startRun(controls) {
  await tap('PlayButton');
  await tap('Galaxy: Milky Way');
  await tap(controls);
  return until('the run to start', (s) => s.ship && s.ship.enabled && !s.ship.dead && s.canMove,
               90);
}

// Waits for the page to draw `count` more frames: a slow machine takes longer, never fewer frames.
async function frames(count) {
  const from = (await state()).frames;
  return until(`${count} frames`, (s) => s.frames >= from + count, 60);
}

async function shipMoves(direction, count = 12) {
  const from = (await state()).ship.x;
  const to = (await frames(count)).ship.x;
  check(Math.sign(to - from) === direction,
        `the ship went from x ${from} to ${to}, expected it to move ${direction > 0 ? 'right' : 'left'}`);
}

try {
  await page.goto(url);

  await step('the menu shows', async () => {
    const s = await until('the first frames', (s) => s.frames > 3, 30);
    check(s.screen[0] === 1170 && s.screen[1] === 2532,
          `the canvas draws at ${s.screen}, not 390x844 times 3`);
    check(s.orientation === 'Portrait', `orientation ${s.orientation}`);
    await centre('PlayButton');
  });

  await step('PLAY, a galaxy and BUTTONS start a run', async () => {
    const s = await startRun('ButtonsButton');
    check(!s.ship.tilt, 'the run steers by tilt');
  });

  await step('a held touch on the right button moves the ship right', async () => {
    await press(1, await centre('RightButton'));
    await shipMoves(1);
    await lift(1);
    const after = (await frames(2)).ship.x;
    check((await frames(10)).ship.x === after, 'the ship kept moving after the finger lifted');
  });

  await step('two fingers at once steer and fire', async () => {
    await press(2, await centre('LaserButton'));
    await until('the laser to fire', (s) => s.ship.firingLaser, 5);
    await press(1, await centre('LeftButton'));
    await shipMoves(-1, 6);
    check((await state()).ship.firingLaser, 'the laser stopped when the second finger landed');
    await lift(2);
    await until('the laser to stop', (s) => !s.ship.firingLaser, 5);
    const s = await state();
    check(s.ship.inputX < 0 || s.ship.x === -150, 'the steering let go with the laser finger');
    await lift(1);
  });

  await step('a gamepad steers and fires', async () => {
    // A pad in the browser's standard layout: d-pad right is button 15, A is button 0.
    const pad = (held) => page.evaluate((buttons) => {
      const state = {
        id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
        axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: buttons.includes(i),
                                                         value: buttons.includes(i) ? 1 : 0 })),
      };
      navigator.getGamepads = () => [state];
    }, held);
    await pad([15, 0]);
    await until('the missiles to fire', (s) => s.ship.firingMissiles, 5);
    await shipMoves(1, 6);
    await pad([]);
    await until('the missiles to stop', (s) => !s.ship.firingMissiles, 5);
  });

  // Values at the edges of what the store keeps, each with its type.
  const kept = [
    ['int', 'vx.test.most', 2147483647],
    ['int', 'vx.test.least', -2147483648],
    ['float', 'vx.test.tenth', Math.fround(0.1)],
    ['float', 'vx.test.largest', Math.fround(3.4028234663852886e38)],
    ['float', 'vx.test.tiniest', Math.fround(1.401298464324817e-45)],
    ['string', 'vx.test.text', 'He said "go"\tthen\t\\left: Ünïcødé 星 ✓'],
  ];
  async function keptAsStored(where) {
    for (const [kind, key, value] of kept) {
      const read = await setting(key);
      // Floats come back as their shortest decimal that is still the same float.
      const now = kind === 'float' && typeof read === 'number' ? Math.fround(read) : read;
      check(now === value, `${key} is ${JSON.stringify(now)} ${where}, not ${JSON.stringify(value)}`);
    }
  }

  await step('a reload keeps the progress', async () => {
    for (const [kind, key, value] of kept) {
      check(await page.evaluate(([k, n, v]) => window.vantraxis.store(k, n, v), [kind, key, value]),
            `the page would not store ${key}`);
    }
    await page.evaluate(() => window.vantraxis.store('int', 'vx.test.doomed', 7));
    await page.reload();
    await until('the first frames after the reload', (s) => s.frames > 3, 30);
    await keptAsStored('after a reload');
    check((await setting('vx.test.doomed')) === 7, 'a value stored before the reload is gone');
  });

  await step('a closed tab keeps the progress, deletions included', async () => {
    await page.evaluate(() => window.vantraxis.store('delete', 'vx.test.doomed', ''));
    await page.close({ runBeforeUnload: true });
    page = await context.newPage();
    watch(page);
    cdp = await context.newCDPSession(page);
    await page.goto(url);
    await until('the first frames in a new tab', (s) => s.frames > 3, 30);
    await keptAsStored('in a new tab');
    check((await setting('vx.test.doomed')) === null, 'a deleted value came back');
  });

  await step('a second tab says so and does not save', async () => {
    const second = await context.newPage();
    await second.goto(url);
    const told = await second.waitForFunction(() => window.vantraxis?.state()?.laterTab, null,
                                              { timeout: 20000 }).then(() => true, () => false);
    check(told, 'the second tab does not know it is the later one');
    check(!(await state()).laterTab, 'the first tab thinks it is the later one');
    const notice = await second.evaluate(() => document.getElementById('notice').textContent);
    check(/another tab/.test(notice), `the second tab says "${notice}"`);
    await second.evaluate(() => window.vantraxis.store('int', 'vx.test.second', 5));
    await second.close({ runBeforeUnload: true });
    await page.bringToFront();
    await page.reload();
    await until('the first frames after the reload', (s) => s.frames > 3, 30);
    check((await setting('vx.test.second')) === null, 'the second tab saved');
  });

  await step('a tilted phone steers in tilt mode', async () => {
    // Held flat until the run starts, the ship stays in the middle.
    await tilt(0, 0, 9.81);
    const s = await startRun('TiltButton');
    check(s.ship.tilt, 'the run does not steer by tilt');
    // The right edge down by 30 degrees: the force holding the phone up leans left.
    await tilt(-4.9, 0, 8.5);
    await until('full tilt to the right', (s) => s.acceleration[0] > 0.9, 5);
    await shipMoves(1, 6);
    await tilt(4.9, 0, 8.5);
    await until('full tilt to the left', (s) => s.acceleration[0] < -0.9, 5);
    await shipMoves(-1, 6);
  });

  await step('a hidden page pauses the run and saves at once', async () => {
    // In one go, so that no frame (which saves every few seconds) runs in between.
    const before = await page.evaluate(() => {
      window.vantraxis.store('int', 'vx.test.hidden', 42);
      return localStorage.getItem('vantraxis.settings');
    });
    check(!before.includes('vx.test.hidden'), 'the store wrote before the page was hidden');
    // What the browser sends as the page goes away (another app, the phone locked, closing).
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    await until('the run to pause', (s) => s.ship.paused, 10);
    const after = await page.evaluate(() => localStorage.getItem('vantraxis.settings'));
    check(after.includes('vx.test.hidden'), 'hiding the page did not save');
  });

  await step('on its side the phone shows the whole track', async () => {
    await page.evaluate(() => clearInterval(window.vxTestTilt));
    await page.setViewportSize({ width: 844, height: 390 });
    const s = await until('the canvas to turn', (s) => s.screen[0] === 2532, 10);
    check(s.screen[1] === 1170, `the canvas draws at ${s.screen} on its side`);
    check(s.orientation === 'LandscapeLeft', `orientation ${s.orientation} on its side`);
    check(s.track && s.track[0] >= -1 && s.track[1] <= 1,
          `the track spans ${s.track} across the screen (-1 to 1 fits)`);
  });

  await step("on its side the pause card's RESTART and MENU answer a tap", async () => {
    // The hidden page paused the run. An advert the network filled would lie over the card, and
    // a tap closes it first, as a player's would.
    const closeAdvert = async () => {
      if (await widget('InterstitialAdvert')) {
        await tap('InterstitialAdvert');
        await until('the advert to close', async () => (await widget('InterstitialAdvert')) === null, 10);
      }
    };
    await closeAdvert();
    await tap('RestartButton');
    await tap('ButtonsButton');
    await until('the run again', (s) => s.ship && s.ship.enabled && !s.ship.paused && s.canMove, 90);
    await tap('PauseBtn');
    await until('the pause', (s) => s.ship.paused, 10);
    await closeAdvert();
    await tap('MenuButton');
    await centre('PlayButton', 30);
  });

  await step('a scene at half scale is stretched by the browser under a sharp interface', async () => {
    const phoneTab = page;
    page = await context.newPage();
    watch(page);
    try {
      await page.goto(`${url}?render-scale=0.5`);
      await until('the menu at half scale', (s) => s.frames > 3 && s.renderScale === 0.5, 60);
      const canvases = () => page.evaluate(() => ['canvas', 'interface'].map((id) => {
        const c = document.getElementById(id);
        return { width: c.width, height: c.height, shown: !c.hidden };
      }));
      const [scene, layer] = await canvases();
      check(scene.width === 585 && scene.height === 1266,
            `the scene's canvas draws ${scene.width}x${scene.height}, not half of 1170x2532`);
      check(layer.shown && layer.width === 1170 && layer.height === 2532,
            `the interface's canvas is ${layer.width}x${layer.height}` +
            `${layer.shown ? '' : ', hidden'}, not the whole 1170x2532`);
      // Touches go through the interface's canvas to the game.
      await tap('PlayButton');
      await centre('Galaxy: Milky Way');
    } finally {
      await page.close();
      page = phoneTab;
    }
  });

  // The page as an app a phone keeps, in a browser profile that lasts, served from a copy of the
  // build that a second build then replaces.
  const appDir = mkdtempSync(join(tmpdir(), 'vx-app-page-'));
  for (const name of readdirSync(pageDir)) {
    if (name.startsWith('vantraxis.') || ['index.html', 'service-worker.js', 'icons'].includes(name)) {
      cpSync(join(pageDir, name), join(appDir, name), { recursive: true });
    }
  }
  const appServer = await servePage(appDir);
  const app = await launchApp(mkdtempSync(join(tmpdir(), 'vx-app-profile-')));
  // Its steps look at the app's tab; the phone's own tab is back for the steps after them.
  const phoneTab = page;
  const phoneDevtools = cdp;
  page = app.pages()[0] ?? await app.newPage();
  watch(page);
  const cacheNames = () => page.evaluate(() => caches.keys());
  const buildOf = (dir) =>
    `vantraxis-${/const BUILD = '([0-9a-f]+)'/.exec(readFileSync(join(dir, 'service-worker.js'), 'utf8'))[1]}`;
  const updateShown = () => page.evaluate(() => !document.getElementById('update').hidden);
  const firstFrames = (what) => until(what, (s) => s.frames > 3, 60);

  await step('the page can be installed', async () => {
    await page.goto(appServer.url);
    await firstFrames('the first frames');
    const devtools = await app.newCDPSession(page);
    let errors = null;
    const end = Date.now() + 15000;
    while (Date.now() < end) {
      errors = (await devtools.send('Page.getInstallabilityErrors')).installabilityErrors;
      if (errors.length === 0) break;
      await page.waitForTimeout(250);
    }
    check(errors.length === 0, `installability errors: ${JSON.stringify(errors)}`);
    const { url, data } = await devtools.send('Page.getAppManifest');
    await devtools.detach();
    check(url.endsWith('/vantraxis.webmanifest'), `the manifest is ${url}`);
    const manifest = JSON.parse(data);
    check(manifest.display === 'fullscreen' && manifest.orientation === 'any',
          `display ${manifest.display}, orientation ${manifest.orientation}`);
    for (const [size, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
      const icon = manifest.icons.find((i) => i.sizes === size && i.purpose === purpose);
      check(icon, `no ${purpose} icon of ${size}`);
      // The picture is as large as the manifest says, and not a blank square.
      const read = await page.evaluate(async (src) => {
        const picture = await createImageBitmap(await (await fetch(src)).blob());
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
        const colours = new Set();
        for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels.slice(i, i + 3).join());
        return { size: `${picture.width}x${picture.height}`, colours: colours.size };
      }, icon.src);
      check(read.size === size, `the ${purpose} icon ${icon.src} is ${read.size}, not ${size}`);
      check(read.colours > 50, `the ${purpose} icon ${icon.src} has ${read.colours} colours`);
    }
    check(await page.evaluate(() => !!document.querySelector('link[rel=apple-touch-icon]')),
          'no apple-touch-icon');
  });

  await step('the service worker keeps the whole build and controls the page', async () => {
    const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                  null, { timeout: 20000 })
      .then(() => true, () => false);
    check(controlled, 'no service worker controls the page after its first load');
    check(JSON.stringify(await cacheNames()) === JSON.stringify([buildOf(appDir)]),
          `the caches are ${JSON.stringify(await cacheNames())}, not the build's ${buildOf(appDir)}`);
    const kept = await page.evaluate(async (name) =>
      (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname), buildOf(appDir));
    for (const file of ['/vantraxis.html', '/vantraxis.js', '/vantraxis.wasm', '/vantraxis.data',
                        '/vantraxis.webmanifest', '/icons/icon-512.png']) {
      check(kept.includes(file), `the cache lacks ${file}: ${kept.join(' ')}`);
    }
  });

  await step('offline, a reload shows the menu, a run starts and progress is kept', async () => {
    await page.evaluate(() => window.vantraxis.store('int', 'vx.test.offline', 11));
    await app.setOffline(true);
    try {
      await page.reload();
      await firstFrames('the first frames offline');
      await centre('PlayButton');
      check((await setting('vx.test.offline')) === 11, 'progress was lost offline');
      const s = await startRun('ButtonsButton');
      check(!s.ship.dead, 'the run offline did not start');
      await page.evaluate(() => window.vantraxis.store('int', 'vx.test.offline', 12));
      await page.reload();
      await firstFrames('the first frames after an offline run');
      check((await setting('vx.test.offline')) === 12, 'progress made offline was lost');
    } finally {
      await app.setOffline(false);
    }
  });

  // navigator.vibrate stands in for the motor: it only records what it is asked for.
  await page.addInitScript(() => {
    window.vxBuzzes = [];
    navigator.vibrate = (pattern) => { window.vxBuzzes.push(pattern); return true; };
  });
  const buzzes = () => page.evaluate(() => window.vxBuzzes);
  // Something heavy put straight in the ship's way, as the console's spawn would.
  async function hitShip() {
    const before = (await state()).ship;
    check(await page.evaluate((x) => window.vantraxis.spawn('EnemyPlanet', x, -300, 200), before.x),
          'no planet to throw at the ship');
    await until('a hit', (s) => s.ship.health < before.health, 20);
    await frames(5);
  }
  async function flipVibration(shows) {
    await tap('SettingsButton');
    await centre('VibrationSwitch');
    await tap('VibrationSwitch');
    await until(`the switch to say ${shows}`, async () => (await setting('vibration')) === (shows === 'ON' ? 1 : 0), 5);
    await tap('BackButton');
  }

  await step('a hit is felt with VIBRATION on and not with it off', async () => {
    await page.reload();
    await firstFrames('the first frames');
    check((await setting('vibration')) === null, 'the vibration switch was stored before any touch');
    await startRun('ButtonsButton');
    await hitShip();
    check(JSON.stringify(await buzzes()) === '[[40]]',
          `on by default, a hit asked for ${JSON.stringify(await buzzes())}`);

    await page.reload();
    await firstFrames('the first frames');
    await flipVibration('OFF');
    await startRun('ButtonsButton');
    await hitShip();
    check((await buzzes()).length === 0, `switched off, a hit asked for ${JSON.stringify(await buzzes())}`);

    await page.reload();
    await firstFrames('the first frames');
    await flipVibration('ON');
    check((await buzzes()).length === 1, 'switching it on does not say so with a buzz');
    await startRun('ButtonsButton');
    await hitShip();
    check(JSON.stringify((await buzzes()).slice(1)) === '[[40]]',
          `switched on again, a hit asked for ${JSON.stringify(await buzzes())}`);
  });

  await step("a second build waits for the menu's reload button, never reloading a run", async () => {
    const first = buildOf(appDir);
    await page.reload();
    await firstFrames('the first frames');
    // The second build: a change to the page, and its worker stamped as the build does it.
    const html = join(appDir, 'vantraxis.html');
    writeFileSync(html, readFileSync(html, 'utf8')
      .replace('<title>', '<meta name="vx-test-build" content="second"><title>'));
    execFileSync(process.execPath, [stamper, appDir]);
    const second = buildOf(appDir);
    check(second !== first, 'the second build kept the first build\'s name');

    // Found during a run, the new build waits without a word.
    await startRun('ButtonsButton');
    await page.evaluate(() => { navigator.serviceWorker.getRegistration().then((r) => r.update()); });
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
                               null, { timeout: 60000 });
    await frames(10);
    check(!(await updateShown()), 'the update note shows during a run');
    const s = await state();
    check(s.ship.enabled && !s.ship.dead, 'the run was interrupted');
    check(!(await page.$('meta[name=vx-test-build]')), 'the second build took over during the run');
    await page.evaluate(() => window.vantraxis.store('int', 'vx.test.update', 21));

    // A plain reload keeps the first build, and its menu says a new one is ready. (Chromium can
    // take a minute after such a reload to hand the page its registration again.)
    await page.reload();
    await firstFrames('the first frames after a plain reload');
    check(!(await page.$('meta[name=vx-test-build]')), 'a plain reload took the second build');
    await until('the update note in the menu', async () => await updateShown(), 120);
    const note = await page.evaluate(() => document.getElementById('update').textContent);
    check(note.includes('a new version is ready'), `the note says "${note}"`);
    check(JSON.stringify((await cacheNames()).sort()) === JSON.stringify([first, second].sort()),
          `before the button the caches are ${JSON.stringify(await cacheNames())}`);

    const reloaded = page.waitForEvent('load', { timeout: 30000 });
    await page.tap('#update-reload');
    await reloaded;
    await firstFrames('the first frames of the second build');
    check(!!(await page.$('meta[name=vx-test-build]')), 'the button did not bring the second build');
    check(JSON.stringify(await cacheNames()) === JSON.stringify([second]),
          `after the button the caches are ${JSON.stringify(await cacheNames())}`);
    check((await setting('vx.test.update')) === 21, 'the update lost progress');
    check(!(await updateShown()), 'the note still shows after the update');
  });

  await app.close();
  appServer.close();
  rmSync(appDir, { recursive: true, force: true });
  page = phoneTab;
  cdp = phoneDevtools;

  // The store's steps each open tabs in a context of their own (a browser profile with its own
  // storage and tabs), so what they do to the store touches no other step.
  const storeItem = 'vantraxis.settings';
  async function storeTab(context, prepare) {
    const tab = await context.newPage();
    tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    if (prepare) await tab.addInitScript(prepare);
    await tab.goto(url);
    await drawing(tab);
    return tab;
  }
  // Until the page draws; its hook throws while the game is still loading.
  const drawing = (tab) => tab.waitForFunction(() => {
    try {
      return (window.vantraxis?.state()?.frames ?? 0) > 3;
    } catch (error) {
      return false;
    }
  }, null, { timeout: 30000 });
  const cornerOf = (tab) => tab.evaluate(() => {
    const corner = document.getElementById('store-notice');
    return corner && !corner.hidden ? corner.textContent : '';
  });
  async function cornerSays(tab, text, seconds = 15) {
    await tab.waitForFunction((t) => {
      const corner = document.getElementById('store-notice');
      return corner && (t === '' ? corner.hidden : !corner.hidden && corner.textContent === t);
    }, text, { timeout: seconds * 1000 }).catch(async () => {
      throw new Error(`the corner says "${await cornerOf(tab)}", not "${text}"`);
    });
  }
  const hide = (tab) => tab.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  const rawItem = (tab, name = storeItem) => tab.evaluate((n) => localStorage.getItem(n), name);
  const laterIn = (tab) => tab.evaluate(() => window.vantraxis.state().laterTab);

  await step('a store that cannot be read is left alone and the corner says so', async () => {
    const context = await phone(browser);
    try {
      const seed = await storeTab(context);
      const kept = 'vantraxis settings 1\ni\tmaxScore\t5000\nend 1\n';
      await seed.evaluate(([n, t]) => localStorage.setItem(n, t), [storeItem, kept]);
      await seed.close();
      // Reading the item throws, as a browser's storage may; writing still works.
      const tab = await storeTab(context, () => {
        const read = Storage.prototype.getItem;
        window.vxRead = (name) => read.call(localStorage, name);
        Storage.prototype.getItem = function(name) {
          if (name === 'vantraxis.settings') throw new DOMException('refused', 'SecurityError');
          return read.call(this, name);
        };
      });
      await cornerSays(tab, 'Progress is not being saved');
      const shown = await tab.evaluate(() => window.vantraxis.setting('maxScore'));
      check(shown === null, `the game shows ${shown} stars from a store it could not read`);
      await tab.evaluate(() => window.vantraxis.store('int', 'maxScore', 10));
      await hide(tab);
      const now = await tab.evaluate((n) => window.vxRead(n), storeItem);
      check(now === kept, `the stored progress became ${JSON.stringify(now)}`);
    } finally {
      await context.close();
    }
  });

  await step('a full store says progress is not saved until a save works again', async () => {
    const context = await phone(browser);
    try {
      const tab = await storeTab(context, () => {
        const write = Storage.prototype.setItem;
        window.vxFull = true;
        Storage.prototype.setItem = function(name, text) {
          if (window.vxFull) throw new DOMException('full', 'QuotaExceededError');
          return write.call(this, name, text);
        };
      });
      check((await cornerOf(tab)) === '', `the corner says "${await cornerOf(tab)}" at the start`);
      // A purchase, then the page hidden: the write is refused.
      await tab.evaluate(() => window.vantraxis.store('int', 'Lives', 2));
      await hide(tab);
      await cornerSays(tab, 'Progress is not being saved');
      check((await rawItem(tab)) === null, 'something was written to a full store');
      await tab.evaluate(() => { window.vxFull = false; });
      await hide(tab);
      await cornerSays(tab, '');
      check(/Lives\t2\n/.test(await rawItem(tab)), 'the purchase was not saved once space came back');
    } finally {
      await context.close();
    }
  });

  await step('a damaged item loses only its bad lines and is set aside byte for byte', async () => {
    const context = await phone(browser);
    try {
      const seed = await storeTab(context);
      // Windows line endings, a NUL in a name, a number out of range, and a cut-off tail.
      const damaged = 'vantraxis settings 1\r\ni\tmaxScore\t1234\r\ns\tname\tA\u0000da\r\n' +
                      'i\tLives\t99999999999\r\ni\tNoOfBombs\t1';
      await seed.evaluate(([n, t]) => localStorage.setItem(n, t), [storeItem, damaged]);
      await seed.close();
      const tab = await storeTab(context);
      const ask = (key) => tab.evaluate((k) => window.vantraxis.setting(k), key);
      check((await ask('maxScore')) === 1234, `maxScore reads ${await ask('maxScore')}`);
      check((await ask('name')) === 'A\u0000da', `name reads ${JSON.stringify(await ask('name'))}`);
      check((await ask('Lives')) === null, 'the out-of-range line was read');
      check((await ask('NoOfBombs')) === null, 'the cut-off line was read');
      const aside = await rawItem(tab, `${storeItem}.corrupt-1`);
      check(aside === damaged, `the copy set aside is ${JSON.stringify(aside)}`);
      await cornerSays(tab, 'Your saved progress was damaged and has been set aside');
      await cornerSays(tab, '', 20);
    } finally {
      await context.close();
    }
  });

  await step('the claim to save passes on when the tab holding it reloads or closes', async () => {
    const context = await phone(browser);
    try {
      const first = await storeTab(context);
      const second = await storeTab(context);
      await second.waitForFunction(() => window.vantraxis.state().laterTab, null, { timeout: 20000 });
      check(!(await laterIn(first)), 'the first tab counts as later');
      await first.reload();
      await drawing(first);
      await second.waitForFunction(() => !window.vantraxis.state().laterTab, null,
                                   { timeout: 20000 });
      check(await laterIn(first), 'after its reload the first tab does not wait for the second');
      await second.close({ runBeforeUnload: true });
      await first.waitForFunction(() => !window.vantraxis.state().laterTab, null,
                                  { timeout: 20000 });
      const said = await first.evaluate(() => {
        const n = document.getElementById('notice');
        return n.hidden ? '' : n.textContent;
      });
      check(!/another tab/.test(said), `the first tab still says "${said}"`);
      await first.evaluate(() => window.vantraxis.store('int', 'vx.test.claimed', 3));
      await hide(first);
      check(/vx\.test\.claimed\t3\n/.test(await rawItem(first)), 'the tab left did not save');
    } finally {
      await context.close();
    }
  });

  await step('changed values are saved within seconds as a run goes', async () => {
    const context = await phone(browser);
    try {
      const tab = await storeTab(context);
      await tab.evaluate(() => window.vantraxis.store('int', 'vx.test.running', 17));
      // No save point and no hiding: the page saves on its own.
      await tab.waitForFunction((n) => /vx\.test\.running\t17\n/.test(localStorage.getItem(n) ?? ''),
                                storeItem, { timeout: 10000 })
          .catch(() => { throw new Error('nothing was saved 10 s after the change'); });
    } finally {
      await context.close();
    }
  });

  await step('the page reports no errors', async () => {
    check(problems.length === 0, problems.join('\n'));
  });
} catch (error) {
  failures += 1;
  console.log(`FAIL ${stepName}: ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `page test: ${failures} failed` : 'page test: all passed');
process.exit(failures ? 1 : 0);
