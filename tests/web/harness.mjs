// What the page's browser scripts share: a small static server for the built page, and
// headless Chromium on its software GPU with a phone's screen.
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// Serves `pageDir` on 127.0.0.1 at a free port; resolves to the page's address and a closer.
export async function servePage(pageDir) {
  const root = resolve(pageDir);
  if (!existsSync(join(root, 'vantraxis.html'))) {
    throw new Error(`no vantraxis.html in ${root}: build the web preset first`);
  }
  const server = createServer((request, response) => {
    let path = join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    // A folder answers with its index page, as any web server does.
    if (existsSync(path) && statSync(path).isDirectory()) path = join(path, 'index.html');
    if (!path.startsWith(root) || !existsSync(path)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
    response.end(readFileSync(path));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/vantraxis.html`,
           close: () => server.close() };
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.VX_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A phone held upright: 390x844 CSS pixels at a pixel ratio of 3, with a touch screen.
export function phone(browser, pixelRatio = 3) {
  return browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, isMobile: true,
    hasTouch: true,
  });
}
