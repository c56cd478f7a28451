// The start page's own pictures, decoded and rendered at the size the canvas will show them
// while the core is still on its way (the page has nothing else to do then), so that the first
// paint of the start page only copies their pixels (art.js keeps them as its own).
import { artPlacement } from "./damage.js";
import { bitmap, keyOf } from "./art.js";

// Resolves to [{ name, image, key, made }] for the pictures the manifest names (see land.js);
// one that cannot be drawn is left to art.js, which says so.
export function prepareStartPictures(base, manifest, canvas) {
  return manifest.then(m => Promise.all((m && m.stage && m.startPicture || []).map(({ svg, box }) => {
    const image = new Image();
    image.src = base + svg;
    return image.decode().then(() => {
      // At the size the canvas has for its first paint (fitToScreen, paint.js).
      const place = artPlacement({ box, t: [1, 1, 0, 0] }, canvas.width / m.stage[0], canvas.height / m.stage[1]);
      const made = bitmap(image, box, place);
      made.canvas.getContext("2d").getImageData(0, 0, 1, 1); // rendered now, not when first drawn
      return { name: svg, image, key: keyOf(svg, box, place), made };
    }, () => null);
  })).then(pictures => pictures.filter(Boolean)));
}
