// The start page's pictures as the last visit rendered them, kept as PNG by the service worker
// (see sw.js): on a return visit the worker decodes one off the page's main thread and hands it
// over, instead of the page parsing and rendering its SVG there while the core starts. It answers
// only with one made from the same file, as the same key (the size it is shown at), and whole.

const ANSWER_MS = 1000; // a worker of an earlier build does not answer

// Resolves to the ImageBitmap of `name` rendered as `key` (w x h pixels), or null.
export function keptPicture(name, key, w, h) {
  const workers = navigator.serviceWorker, worker = workers && workers.controller;
  if (!worker) return Promise.resolve(null);
  return new Promise(resolve => {
    const answer = ({ data }) => {
      if (!data || data.kept !== name || data.key !== key) return;
      workers.removeEventListener("message", answer);
      resolve(data.image && data.image.width === w && data.image.height === h ? data.image : null);
    };
    workers.addEventListener("message", answer);
    workers.startMessages();
    worker.postMessage({ ask: name, key });
    setTimeout(() => answer({ data: { kept: name, key, image: null } }), ANSWER_MS);
  });
}

// Hands what `canvas` shows, `name` rendered as `key`, to the worker to keep, once it runs.
export function keepPicture(name, key, canvas) {
  if (navigator.serviceWorker) {
    canvas.toBlob(png => navigator.serviceWorker.ready.then(r => r.active.postMessage({ keep: name, key, png })), "image/png");
  }
}
