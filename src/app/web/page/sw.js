// The site's service worker: keeps every file of this build in a cache named after the build's
// content hash, so the game starts without a network once it has loaded once. A new build has a
// new name: it caches its files, then drops the caches of older builds. The game's data (the
// save on IndexedDB) is never touched here.
'use strict';
const kCache = 'farmstead-@BUILD_HASH@';
const kFiles = [@BUILD_FILES@];

// The folder's own address ("./") is the page too: kept from the same answer, not fetched twice.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)
    .then(() => cache.match('index.html'))
    .then((page) => page && cache.put('./', page)))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('farmstead-') && n !== kCache)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// This build's files from the cache, the rest from the network (then from any cache).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request).catch(() => caches.match(request, { ignoreSearch: true }))));
});
