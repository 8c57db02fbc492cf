// Replays between the page and the native game: a session the autopilot plays in the page (a
// phone held upright) is taken as a .vxr file and played by the native headless runner and by
// node, which must print the same summary byte for byte and find that it matches; the page
// opens a picked replay file to watch, leaves it at a tap, and refuses a file that is none.
//
//   node tests/web/page_replay.test.mjs PAGE_DIR NATIVE NODE_JS
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, phone, servePage } from './harness.mjs';

const [pageDir, native, nodeRunner] = process.argv.slice(2).map((p) => resolve(p));
const work = mkdtempSync(join(tmpdir(), 'vx-page-replay-'));
const server = await servePage(pageDir);
const browser = await launchBrowser();
const page = await (await phone(browser)).newPage();
let failed = 0;

function check(ok, what) {
  if (!ok) throw new Error(what);
}
async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    // Until the game has started, the page cannot answer yet.
    const value = await test().catch(() => null);
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}
async function step(name, body) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}
function verify(command, args) {
  const run = spawnSync(command, args, { encoding: 'utf8' });
  return { code: run.status, out: run.stdout, err: run.stderr };
}

try {
  await page.goto(`${server.url}?autopilot&seed=5&mute`);
  const file = join(work, 'page.vxr');

  await step('a session the autopilot plays in the page is recorded', async () => {
    await until('20 s of play', () => page.evaluate(() => vantraxis.state()?.frames >= 1200), 90);
    const bytes = await page.evaluate(() => Array.from(vantraxis.replayFile()));
    check(bytes.length > 100, `the page's replay has ${bytes.length} bytes`);
    writeFileSync(file, Buffer.from(bytes));
  });

  await step('the native game and node play it to the same summary, and it matches', async () => {
    const mine = verify(native, ['--headless', '--replay', file, '--verify']);
    const node = verify('node', ['--no-experimental-fetch', nodeRunner, '--headless', '--replay',
                                 file, '--verify']);
    check(mine.code === 0, `the native game says ${mine.code}: ${mine.out}${mine.err}`);
    check(node.code === 0, `node says ${node.code}: ${node.out}${node.err}`);
    check(mine.out === node.out, `the summaries differ:\n${mine.out}\n---\n${node.out}`);
    check(mine.out.includes('replay matches'), mine.out);
    check(/runs = [1-9]/.test(mine.out), `no run in the replay:\n${mine.out}`);
  });

  await step('a picked replay file is watched, and a tap leaves it', async () => {
    await page.setInputFiles('#replay-file', file);
    await until('the replay to show', () => page.evaluate(() => vantraxis.watching()), 30);
    await page.touchscreen.tap(195, 420);
    await until('the replay to close', () => page.evaluate(() => !vantraxis.watching()), 10);
  });

  await step('a file that is no replay is refused with one line', async () => {
    const foreign = join(work, 'notes.vxr');
    writeFileSync(foreign, 'these are my notes, not a replay\n');
    await page.setInputFiles('#replay-file', foreign);
    const notice = await until('the refusal', () => page.evaluate(() => {
      const line = document.getElementById('notice');
      return !line.hidden && line.textContent;
    }), 10);
    check(notice === 'That file is not a replay of this game', `the page said "${notice}"`);
    check(!(await page.evaluate(() => vantraxis.watching())), 'it is being watched');
  });
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(failed ? `${failed} failed` : 'page replays: all passed');
process.exit(failed ? 1 : 0);
