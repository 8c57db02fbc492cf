// What the page's browser scripts share: a small static server for the built page, and
// headless Chromium on its software GPU with a phone's screen.
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png' };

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

// How the browser draws, on its software GPU. By default WebGL runs on SwiftShader and the page
// is composited in software, which reads every WebGL canvas back each frame. VX_COMPOSITING=gpu
// composites on SwiftShader too, as a phone composites on its GPU, with no readback.
// VX_UNPACED=1 lets the page draw as fast as it can instead of at the display's 60 a second.
function browserArgs() {
  const args = ['--no-sandbox', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--autoplay-policy=no-user-gesture-required'];
  args.push(...(process.env.VX_COMPOSITING === 'gpu'
    ? ['--use-gl=angle', '--use-angle=swiftshader'] : ['--use-gl=swiftshader']));
  if (process.env.VX_UNPACED === '1') args.push('--disable-gpu-vsync', '--disable-frame-rate-limit');
  return args;
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.VX_CHROMIUM ?? '/usr/bin/chromium',
    args: browserArgs(),
  });
}

// A phone held upright: 390x844 CSS pixels at a pixel ratio of 3, with a touch screen.
export function phone(browser, pixelRatio = 3) {
  return browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, isMobile: true,
    hasTouch: true,
  });
}

// The same phone in a browser profile of its own that lasts, as an installed app's does:
// installability is not judged in a private profile.
export function launchApp(profileDir, pixelRatio = 3) {
  return chromium.launchPersistentContext(profileDir, {
    executablePath: process.env.VX_CHROMIUM ?? '/usr/bin/chromium',
    args: browserArgs(),
    viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, isMobile: true,
    hasTouch: true,
  });
}
