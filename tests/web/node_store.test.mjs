// The node runner's data folder against what happens to it from outside: a settings file that
// cannot be read, a second copy on the same folder, a copy killed while it holds the folder,
// saves that fail, and SIGKILL at random moments while it flushes (every value it said was
// flushed must be there when the folder is opened again).
//
//   node tests/web/node_store.test.mjs RUNNER_JS
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, lstatSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const runner = process.argv[2];
if (!runner || !existsSync(runner)) {
  console.error(`node store test: no runner at ${runner}`);
  process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), 'vx-node-store-'));
let failures = 0;
let folderCount = 0;

function freshFolder() {
  const folder = join(work, `data${++folderCount}`);
  mkdirSync(folder);
  return folder;
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// One launch with `script` on its standard input, to its end.
function run(folder, script) {
  const done = spawnSync(process.execPath, ['--no-experimental-fetch', runner, '--headless',
                                            '--data-dir', folder, '--script', '-'],
                         { input: script, encoding: 'utf8', timeout: 60000 });
  return { code: done.status, out: done.stdout, err: done.stderr };
}

// A launch left running; lines are sent as the test goes.
function start(folder) {
  const child = spawn(process.execPath, ['--no-experimental-fetch', runner, '--headless',
                                         '--data-dir', folder, '--script', '-']);
  const game = { child, out: '', err: '', ended: null };
  child.stdout.on('data', (data) => { game.out += data; });
  child.stderr.on('data', (data) => { game.err += data; });
  game.ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return game;
}

async function waitForOutput(game, text, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (!game.out.includes(text)) {
    if (Date.now() > end) throw new Error(`no "${text}" in ${JSON.stringify(game.out.slice(-200))}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

async function test(name, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures += 1;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

await test('a settings file that cannot be read is never written over', async () => {
  const folder = freshFolder();
  // Every read of it fails with an I/O error, as a failing disk's would.
  symlinkSync('/proc/self/mem', join(folder, 'settings.txt'));
  const launch = run(folder, 'pref set maxScore int 10\npref flush\n');
  check(launch.code === 0, `exit ${launch.code}: ${launch.err}`);
  check(/kept in memory only/.test(launch.err), `nothing said: ${JSON.stringify(launch.err)}`);
  check(lstatSync(join(folder, 'settings.txt')).isSymbolicLink(), 'the file was replaced');
});

await test('a second copy on the same folder is turned away', async () => {
  const folder = freshFolder();
  const first = start(folder);
  first.child.stdin.write('pref set maxScore int 5\npref get ready\n');
  await waitForOutput(first, 'ready absent');
  const second = run(folder, 'pref set maxScore int 9\npref flush\n');
  check(second.code === 1, `the second copy ended with ${second.code}`);
  check(/in use by another copy/.test(second.err), `the second copy said ${second.err}`);
  first.child.stdin.end();
  const ended = await first.ended;
  check(ended.code === 0, `the first copy ended with ${ended.code}: ${first.err}`);
  const after = run(folder, 'pref get maxScore\n');
  check(after.out.includes('maxScore = 5 (int)'), `the folder holds ${after.out}`);
  check(!existsSync(join(folder, 'settings.lock')), 'the lock file stayed after the copy ended');
});

await test('the lock of a killed copy is taken over', async () => {
  const folder = freshFolder();
  const killed = start(folder);
  killed.child.stdin.write('pref get ready\n');
  await waitForOutput(killed, 'ready absent');
  killed.child.kill('SIGKILL');
  await killed.ended;
  check(existsSync(join(folder, 'settings.lock')), 'no lock file to take over');
  const next = run(folder, 'pref set maxScore int 3\npref flush\npref get maxScore\n');
  check(next.code === 0, `the next copy ended with ${next.code}: ${next.err}`);
  check(next.out.includes('maxScore = 3 (int)'), next.out);
});

await test('a save that fails says why', async () => {
  const folder = freshFolder();
  const game = start(folder);
  game.child.stdin.write('pref get ready\n');
  await waitForOutput(game, 'ready absent');
  rmSync(folder, { recursive: true });
  game.child.stdin.end('pref set maxScore int 3\npref flush\n');
  await game.ended;
  check(/No such file or directory/.test(game.err), `it said ${JSON.stringify(game.err)}`);
});

await test('kills at random moments while flushing lose nothing reported flushed', async () => {
  const folder = freshFolder();
  const kills = 16;
  const writesPerLife = 150;
  let seed = 20261225;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  let saved = -1;
  for (let life = 0; life < kills; ++life) {
    const game = start(folder);
    let script = '';
    for (let i = 0; i < writesPerLife; ++i) {
      const value = life * writesPerLife + i;
      script += `pref set n int ${value}\npref set text string v${value}\npref sync\npref get n\n`;
    }
    game.child.stdin.write(script);
    await waitForOutput(game, 'n = ');
    await new Promise((resolve) => setTimeout(resolve, random() * 60));
    game.child.kill('SIGKILL');
    await game.ended;
    const last = game.out.lastIndexOf('n = ');
    if (last >= 0) saved = parseInt(game.out.slice(last + 4), 10);
    const reopened = run(folder, 'pref get n\npref get text\n');
    check(reopened.err === '', `life ${life}: the store said ${JSON.stringify(reopened.err)}`);
    const n = parseInt(/n = (-?\d+)/.exec(reopened.out)?.[1] ?? '-1', 10);
    check(n >= saved, `life ${life}: ${n} back after ${saved} was reported flushed`);
    check(reopened.out.includes(`text = v${n} (string)`), `life ${life}: ${reopened.out}`);
  }
  check(saved > 0, 'no write was ever reported flushed');
});

rmSync(work, { recursive: true, force: true });
console.log(failures ? `node store test: ${failures} failed` : 'node store test: all passed');
process.exit(failures ? 1 : 0);
