// The land's SVG art. The browser draws the files itself. Each file is fetched and decoded once,
// and each picture kept as a bitmap of the size it is shown at, so a frame only copies pixels.
// Bitmaps past the budget go, least recently drawn first.
import { artPlacement } from "./damage.js";

const ART_BUDGET = 96 << 20; // bytes

// `arrived()` is told each time a picture can be drawn that could not before.
export function createArt(base, arrived) {
  const files = new Map(); // file -> { image, failed }
  const bitmaps = new Map(); // file and sizes -> { canvas, bytes, used }
  let bytes = 0, clock = 0, pending = 0;

  function file(name) {
    let art = files.get(name);
    if (art) return art;
    art = { image: null, failed: false };
    files.set(name, art);
    const image = new Image();
    image.src = base + name;
    pending++;
    image.decode()
      .then(() => { art.image = image; arrived(); })
      .catch(() => { art.failed = true; console.error("Wrenholt: cannot draw " + base + name); })
      .finally(() => { pending--; });
    return art;
  }

  function bitmap(image, box, place) {
    const canvas = document.createElement("canvas");
    canvas.width = place.w;
    canvas.height = place.h;
    const g = canvas.getContext("2d");
    // A flipped placement shows the picture mirrored, as its shapes are.
    g.setTransform(place.dw / box[2], 0, 0, place.dh / box[3], place.dw < 0 ? -place.dw : 0, place.dh < 0 ? -place.dh : 0);
    g.drawImage(image, 0, 0, box[2], box[3]);
    return { canvas, bytes: canvas.width * canvas.height * 4, used: 0 };
  }

  function keep(key, made) {
    bitmaps.set(key, made);
    bytes += made.bytes;
    while (bytes > ART_BUDGET && bitmaps.size > 1) {
      let oldest = null;
      for (const [k, b] of bitmaps) if (k !== key && (!oldest || b.used < oldest[1].used)) oldest = [k, b];
      bitmaps.delete(oldest[0]);
      bytes -= oldest[1].bytes;
    }
    return made;
  }

  return {
    file,
    pending: () => pending,
    // Whether the list shows a picture still on its way.
    arriving: list => list.some(it => it.svg && !file(it.svg).image && !file(it.svg).failed),
    draw(g, it, sx, sy) {
      const art = file(it.svg);
      if (!art.image) return;
      const box = it.box, place = artPlacement(it, sx, sy);
      if (!place.dw || !place.dh) return;
      const key = it.svg + " " + box[2] + " " + box[3] + " " + Math.round(place.dw * 64) + " " + Math.round(place.dh * 64);
      const shown = bitmaps.get(key) || keep(key, bitmap(art.image, box, place));
      shown.used = ++clock;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.shadowBlur = 0;
      g.drawImage(shown.canvas, place.x, place.y);
    },
  };
}
