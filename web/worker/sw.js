// The page's service worker: it keeps every file of the site (SITE, written
// above by scripts/web.sh: the site's version and its files) in a cache of
// that version, so that the page opens, and opens its samples, without the
// network. The browser fetches this script anew when the page loads; a site
// served with other files has another version, which installs beside the
// last, takes over at once and drops the caches of the versions before it;
// the page then says that a new version is ready.
/* global SITE */
const CACHE = `virelap-${SITE.version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache: the files of this version, not older ones.
    await cache.addAll(SITE.files.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('virelap-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's files from the cache, the page itself for every address of it
// (with ?draw= or #sample=); anything else from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = request.mode === 'navigate'
      ? await cache.match('index.html')
      : await cache.match(request, { ignoreSearch: true });
    return cached ?? fetch(request);
  })());
});
