// The start page's own pictures, made at the size the canvas will show them while the core is
// still on its way (the page has nothing else to do then), so that the first paint of the start
// page only copies their pixels (art.js keeps them as its own): as the last visit rendered them
// when they are kept (kept_picture.js), else decoded and rendered from their SVG, and kept then.
import { artPlacement } from "./damage.js";
import { bitmap, keptBitmap, keyOf } from "./art.js";
import { keepPicture, keptPicture } from "./kept_picture.js";

// Decoded and rendered from the SVG at `base + svg`, or null when it cannot be drawn (left to
// art.js, which says so).
function rendered(base, svg, box, place) {
  const image = new Image();
  image.src = base + svg;
  return image.decode().then(() => {
    const made = bitmap(image, box, place);
    made.canvas.getContext("2d").getImageData(0, 0, 1, 1); // rendered now, not when first drawn
    return { image, made, kept: false };
  }, () => null);
}

// Resolves to [{ name, image, key, made, kept }] for the pictures the manifest names
// (see land.js): `image` the decoded SVG (null when `made` was kept from the last visit).
export function prepareStartPictures(base, manifest, canvas) {
  return manifest.then(m => Promise.all((m && m.stage && m.startPicture || []).map(({ svg, box }) => {
    // At the size the canvas has for its first paint (fitToScreen, paint.js).
    const place = artPlacement({ box, t: [1, 1, 0, 0] }, canvas.width / m.stage[0], canvas.height / m.stage[1]);
    const key = keyOf(svg, box, place);
    return keptPicture(base + svg, key, place.w, place.h)
      .then(kept => (kept ? { image: null, made: keptBitmap(kept, place), kept: true } : rendered(base, svg, box, place)))
      .then(picture => picture && { name: svg, key, ...picture });
  })).then(pictures => pictures.filter(Boolean)));
}

// The pictures rendered from their SVG this time kept for the next visit.
export function keepStartPictures(base, prepared) {
  for (const p of prepared) if (!p.kept) keepPicture(base + p.name, p.key, p.made.canvas);
}
