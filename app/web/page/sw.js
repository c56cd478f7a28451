// The service worker: keeps the files of one build, so the game starts and plays offline. The
// cache is named after the build's content; a new build installs beside the old one and, once
// active, deletes it, so a page never mixes the files of two builds. Every file is checked
// against its SHA-256 before it is kept.
"use strict";

const CACHE = "wrenholt-@BUILD@";
// { urls, sha256, install }: the addresses of each file, its content's digest, and whether play
// needs it (kept at install) or it is kept once first asked for (the walkthrough's pictures).
const FILES = @FILES@;
const fileAt = new Map(FILES.flatMap(file => file.urls.map(url => [new URL(url, self.location).href, file])));

async function sha256(response) {
  const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, "0")).join("");
}

// The page has fetched most files before it registers the worker: the browser's own cache
// holds them, whatever their age, and a copy of this build's content is taken from there.
// Only a file missing there, or left there by another build, comes again from the network.
// A page is in that cache under the address it was opened at, the folder's or its own.
async function thisBuilds(file) {
  const tries = [...file.urls.map(url => [url, "only-if-cached"]), [file.urls[0], "reload"]];
  for (const [url, cache] of tries) {
    const response = await fetch(url, { cache, mode: "same-origin" }).catch(() => null); // null: not in that cache
    if (response && response.ok && await sha256(response) === file.sha256) return response;
  }
  throw new Error(`${file.urls[0]}: the server holds another build's file`);
}

async function keep(cache, file, response) {
  await Promise.all(file.urls.map(url => cache.put(url, response.clone())));
}

self.addEventListener("install", event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.filter(file => file.install).map(async file => keep(cache, file, await thisBuilds(file))));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith("wrenholt-") && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    // A folder asked for without its slash: send the browser to it, so its page's links resolve.
    if (!url.pathname.endsWith("/") && await cache.match(url.origin + url.pathname + "/")) {
      return Response.redirect(url.pathname + "/", 301);
    }
    const response = await fetch(request);
    // A file of this build not kept at install is kept once it came whole.
    const file = fileAt.get(url.origin + url.pathname);
    if (file && response.ok) {
      const copy = response.clone();
      event.waitUntil(sha256(copy).then(sum => sum === file.sha256 ? keep(cache, file, copy) : undefined));
    }
    return response;
  })());
});
