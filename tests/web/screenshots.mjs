// The README's pictures of the page: a phone held upright at the menu and in a run, and the
// same run with the phone on its side, taken in headless Chromium at CSS size.
//
//   node tests/web/screenshots.mjs PAGE_DIR OUT_DIR
import { launchBrowser, phone, servePage } from './harness.mjs';

const [pageDir = 'build/web/src/frontend/web', outDir = 'docs'] = process.argv.slice(2);
const server = await servePage(pageDir);
const browser = await launchBrowser();
const page = await (await phone(browser)).newPage();
const state = () => page.evaluate(() => window.vantraxis?.state() ?? null);

async function until(test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state().catch(() => null);
    if (now && test(now)) return;
    if (Date.now() > end) throw new Error('the page did not get there');
    await page.waitForTimeout(100);
  }
}
async function tap(name) {
  let place = null;
  for (let i = 0; i < 200 && !place; i += 1) {
    place = await page.evaluate((n) => window.vantraxis.widget(n), name);
    if (!place) await page.waitForTimeout(100);
  }
  await page.touchscreen.tap(place.x + place.width / 2, place.y + place.height / 2);
}
const shoot = (name) => page.screenshot({ path: `${outDir}/${name}`, scale: 'css' });

await page.goto(server.url);
await until((s) => s.frames > 10);
await page.waitForTimeout(1000);
await shoot('web-phone-menu.png');
await tap('PlayButton');
await tap('Galaxy: Milky Way');
await tap('ButtonsButton');
await until((s) => s.canMove);
await page.waitForTimeout(3000);
await shoot('web-phone-upright.png');
await page.setViewportSize({ width: 844, height: 390 });
await until((s) => s.screen[0] > s.screen[1]);
await page.waitForTimeout(2000);
await shoot('web-phone-on-its-side.png');
await browser.close();
server.close();
console.log(`screenshots: ${outDir}/web-phone-menu.png, web-phone-upright.png, web-phone-on-its-side.png`);
