'use strict';
// Keeps the page, the program and its data for offline play. The build writes this file's list of
// files with their digests and a version made of them, so every new build is a new cache, filled
// whole and checked before it is used: an old program never meets new data.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'tether-' + VERSION;

async function digest(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(Object.entries(FILES).map(async ([file, sha256]) => {
      // Revalidated, so that a stale copy in the browser's cache cannot slip in.
      const response = await fetch(file, { cache: 'no-cache' });
      if (!response.ok) throw new Error(file + ': ' + response.status);
      const body = await response.clone().arrayBuffer();
      if (await digest(body) !== sha256) throw new Error(file + ' is not of version ' + VERSION);
      await cache.put(file, response);
    }));
    await self.skipWaiting();
  })().catch(async (e) => {
    // A half-filled cache is never used: the version before stays in charge.
    await caches.delete(CACHE);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('tether-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  let file = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (file === '') file = 'index.html';
  if (file === null || !(file in FILES)) return;
  // The page's address may carry options (?trace&script=...): the file is the same.
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(file))
    .then((cached) => cached || fetch(event.request)));
});
