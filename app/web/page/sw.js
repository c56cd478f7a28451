// The service worker: keeps every file of one build, so the game starts and plays offline. The
// cache is named after the build's content; a new build installs beside the old one and, once
// active, deletes it, so a page never mixes the files of two builds.
"use strict";

const CACHE = "wrenholt-@BUILD@";
const FILES = @FILES@;

self.addEventListener("install", event => {
  // Past the browser's HTTP cache: it may still hold the files of the build being replaced.
  const fresh = FILES.map(file => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith("wrenholt-") && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    // A folder asked for without its slash: send the browser to it, so its page's links resolve.
    const url = new URL(request.url);
    if (!url.pathname.endsWith("/") && await cache.match(url.origin + url.pathname + "/")) {
      return Response.redirect(url.pathname + "/", 301);
    }
    return fetch(request);
  })());
});
