// The start page's pictures as the last visit rendered them, kept as PNG by the service worker
// (see sw.js): a return visit decodes one off the main thread (createImageBitmap) instead of
// parsing and rendering its SVG there while the core starts. The worker answers only with one
// made from the same file, as the same key (the size it is shown at), and whole.

const address = (name, key) => "kept/" + name + "?" + encodeURIComponent(key);

// Resolves to the ImageBitmap of `name` rendered as `key` (w x h pixels), or null.
export async function keptPicture(name, key, w, h) {
  if (!navigator.serviceWorker || !navigator.serviceWorker.controller || !window.createImageBitmap) return null;
  const kept = await fetch(address(name, key)).catch(() => null);
  const image = kept && kept.ok && await createImageBitmap(await kept.blob(), { colorSpaceConversion: "none" }).catch(() => null);
  return image && image.width === w && image.height === h ? image : null;
}

// Hands what `canvas` shows, `name` rendered as `key`, to the worker to keep, once it runs.
export function keepPicture(name, key, canvas) {
  if (navigator.serviceWorker) {
    canvas.toBlob(png => navigator.serviceWorker.ready.then(r => r.active.postMessage({ keep: name, key, png })), "image/png");
  }
}
