// The page's service worker. It keeps every file of one build in a cache named after that build's
// content and answers from it before asking the network, so the game starts and plays with no
// network at all. A new build installs beside the old one and waits: the page tells it to take
// over (the menu's reload button), and only then are older builds' caches removed.
// (Written into the built page by stamp_worker.mjs: BUILD and FILES are filled in there.)
'use strict';

const BUILD = '@BUILD@';
const CACHE = `vantraxis-${BUILD}`;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so the files are this build's and not an older copy.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('vantraxis-') && name !== CACHE) await caches.delete(name);
    }
    // The first visit is served from here from now on, not only after a reload.
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  // The page's address carries the game's options; the page is the same file whatever they are.
  const folder = new URL(request.url).pathname.endsWith('/');
  const kept = await cache.match(folder ? 'index.html' : request, { ignoreSearch: true });
  if (kept) return kept;
  try {
    return await fetch(request);
  } catch (error) {
    // Offline, any address in the game's folder opens the game.
    if (request.mode === 'navigate') {
      const page = await cache.match('vantraxis.html');
      if (page) return page;
    }
    throw error;
  }
}
