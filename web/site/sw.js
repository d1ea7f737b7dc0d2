// The page's service worker: every file of the page kept in the browser's cache, so that the
// page opens and works without a network once it has been loaded. The network is asked first
// (a new version of the page is taken at once), the cache answers when there is none.
'use strict';
const kCache = 'quorva-page';
const kFiles = ['./', 'index.html', 'quorva.css', 'quorva_page.js', 'quorva.js', 'quorva.wasm',
                'xterm/xterm.js', 'xterm/xterm.css', 'fonts/DejaVuSansMono.ttf'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then(
      (cached) => cached || Response.error())));
});
