// The game offline: each build keeps its files in a cache of its own, the page's starting files
// taken at install and the level packs put there by the page as it fetches them. Requests are
// answered from that cache first; a new build takes over once no page of the old one is open.
const cacheName = `dralen-${self.dralenBuild.id}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(self.dralenBuild.start)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('dralen-') && name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The start address and the page itself are one file.
  const key = request.mode === 'navigate' ? new URL('dralen.html', self.registration.scope).href : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
