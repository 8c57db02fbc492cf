// Writes the page's service worker into a built page's folder: the list of the page's files and
// a build name drawn from their content, so that any change to any file makes a new worker (and
// a new cache) and an unchanged build keeps its own.
//
//   node stamp_worker.mjs PAGE_DIR
// The page's files are its vantraxis.* files, the folder's index.html and everything under icons/.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const pageDir = process.argv[2];
if (!pageDir || !existsSync(join(pageDir, 'vantraxis.html'))) {
  console.error('usage: node stamp_worker.mjs PAGE_DIR (a folder holding vantraxis.html)');
  process.exit(2);
}
const files = readdirSync(pageDir)
  .filter((name) => name.startsWith('vantraxis.') || name === 'index.html');
if (existsSync(join(pageDir, 'icons'))) {
  for (const name of readdirSync(join(pageDir, 'icons'))) files.push(`icons/${name}`);
}
files.sort();

const build = createHash('sha256');
for (const file of files) {
  const content = createHash('sha256').update(readFileSync(join(pageDir, file))).digest('hex');
  build.update(`${file}\0${content}\n`);
}
const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'service_worker.js'),
                              'utf8');
const worker = template.replace('@BUILD@', build.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(files, null, 2));
writeFileSync(join(pageDir, 'service-worker.js'), worker);
