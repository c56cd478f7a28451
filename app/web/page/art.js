// The land's SVG art. The browser draws the files itself. Each file is fetched and decoded once,
// and each picture kept as a bitmap of the size it is shown at, so a frame only copies pixels.
// The bitmaps are bounded by what the screen shows: the view's and, rendered ahead while the
// player looks, the backdrops of the views one tap away; past that the least recently drawn go
// first, never one the last paint drew. The decoded files are bounded likewise.
import { artPlacement } from "./damage.js";

const SCREENS = 3; // the view shown and the views a tap away, each a screen of pixels at most
const SPARE_FILES = 2; // decoded files kept past the near ones: a view just left

// A picture's bitmap, by its file and the size it is shown at.
export const keyOf = (name, box, place) =>
  name + " " + box[2] + " " + box[3] + " " + Math.round(place.dw * 64) + " " + Math.round(place.dh * 64);

export function bitmap(image, box, place) {
  const canvas = document.createElement("canvas");
  canvas.width = place.w;
  canvas.height = place.h;
  const g = canvas.getContext("2d");
  // A flipped placement shows the picture mirrored, as its shapes are.
  g.setTransform(place.dw / box[2], 0, 0, place.dh / box[3], place.dw < 0 ? -place.dw : 0, place.dh < 0 ? -place.dh : 0);
  g.drawImage(image, 0, 0, box[2], box[3]);
  return { canvas, bytes: canvas.width * canvas.height * 4, used: 0 };
}

// The bitmaps kept within `budget()` bytes.
function createBitmaps(budget) {
  const kept = new Map(); // key -> { canvas, bytes, used }
  let bytes = 0;
  return {
    get: key => kept.get(key),
    keys: () => [...kept.keys()],
    adopt(key, made) { kept.set(key, made); bytes += made.bytes; },
    bytes: () => bytes,
    // Keeps a new bitmap, making room for it without dropping those `spared`; one the screen
    // must show is kept even past the budget, one rendered ahead only within it (else null).
    keep(key, image, box, place, spared, mustShow) {
      const size = place.w * place.h * 4;
      const spare = [...kept].filter(([k]) => !spared.has(k)).sort((a, b) => a[1].used - b[1].used);
      if (!mustShow && size > budget() - bytes + spare.reduce((n, [, b]) => n + b.bytes, 0)) return null;
      while (bytes + size > budget() && spare.length) {
        const [k, b] = spare.shift();
        kept.delete(k);
        bytes -= b.bytes;
      }
      const made = bitmap(image, box, place);
      kept.set(key, made);
      bytes += made.bytes;
      return made;
    },
  };
}

// `arrived(name)` is told each time a file can be drawn that could not before; `busy()` whether
// a paint waits, which goes before rendering ahead; `canvas` the stage's, whose size bounds
// the bitmaps.
export function createArt(base, arrived, busy, canvas) {
  const files = new Map(); // file -> { image, failed, used }
  const budget = () => SCREENS * canvas.width * canvas.height * 4;
  const bitmaps = createBitmaps(budget);
  let clock = 0, pending = 0;
  let shown = new Set(); // the bitmaps the last paint drew
  let nearFiles = new Set(), nearViews = [], nearStage = null; // what the core named last, and its stage
  let ahead = false, asked = 0; // rendering ahead began (after the first picture); one is asked
  const renderedInPaints = []; // for tests: the files a paint had to render afresh

  function file(name) {
    let art = files.get(name);
    if (art) { art.used = ++clock; return art; }
    art = { image: null, failed: false, used: ++clock };
    files.set(name, art);
    const image = new Image();
    image.src = base + name;
    pending++;
    image.decode()
      .then(() => { art.image = image; arrived(name); soon(); })
      .catch(() => { art.failed = true; console.error("Wrenholt: cannot draw " + base + name); })
      .finally(() => { pending--; });
    return art;
  }

  // Forgets the decoded files neither near nor among the most recently used.
  function trimFiles() {
    const spare = [...files].filter(([name, art]) => !nearFiles.has(name) && art.image)
      .sort((a, b) => b[1].used - a[1].used);
    for (const [name] of spare.slice(SPARE_FILES)) files.delete(name);
  }

  // Renders ahead, one a task while the page has nothing else to do, the backdrop of each view
  // a tap away at the size the canvas will show it, so that the tap only copies its pixels. Stops
  // where the budget would take what is shown or another of them.
  const idle = window.requestIdleCallback || (fn => setTimeout(fn, 50));
  function soon() {
    if (ahead && !asked) asked = idle(renderOne);
  }
  function renderOne() {
    asked = 0;
    if (busy()) { soon(); return; } // the view shown goes first
    const sx = canvas.width / nearStage.width, sy = canvas.height / nearStage.height;
    const backdrops = nearViews.map(([name, ...box]) => {
      const place = artPlacement({ box, t: [1, 1, 0, 0] }, sx, sy);
      return { name, box, place, key: keyOf(name, box, place) };
    });
    const spared = new Set([...shown, ...backdrops.map(b => b.key)]);
    for (const { name, box, place, key } of backdrops) {
      const art = files.get(name);
      if (!art || !art.image || bitmaps.get(key)) continue;
      const made = bitmaps.keep(key, art.image, box, place, spared, false);
      if (!made) return;
      made.used = ++clock;
      made.canvas.getContext("2d").getImageData(0, 0, 1, 1); // rendered now, not when first drawn
      soon();
      return;
    }
  }
  return {
    file,
    pending: () => pending,
    // Whether the list shows a picture still on its way.
    arriving: list => list.some(it => it.svg && !file(it.svg).image && !file(it.svg).failed),
    // What the core names near the view ({files, views}, see wh_art_near), on a stage of `stage`.
    near(named, stage) {
      nearFiles = new Set(named.files);
      nearViews = named.views;
      nearStage = stage;
      for (const name of named.files) file(name);
      trimFiles();
      soon();
    },
    // Pictures decoded and rendered before the core ran ([{ name, image, key, made }], see
    // start_picture.js), kept as if drawn here.
    adopt(prepared) {
      for (const { name, image, key, made } of prepared) {
        files.set(name, { image, failed: false, used: ++clock });
        made.used = clock;
        bitmaps.adopt(key, made);
      }
    },
    // From the first picture on, the backdrops a tap away are rendered ahead.
    renderAhead() { ahead = true; soon(); },
    // The bitmaps the coming paint of `list` at scale (sx, sy) draws: kept through it.
    showing(list, sx, sy) {
      shown = new Set(list.filter(it => it.svg).map(it => keyOf(it.svg, it.box, artPlacement(it, sx, sy))));
    },
    draw(g, it, sx, sy) {
      const art = file(it.svg);
      if (!art.image) return;
      const box = it.box, place = artPlacement(it, sx, sy);
      if (!place.dw || !place.dh) return;
      const key = keyOf(it.svg, box, place);
      let made = bitmaps.get(key);
      if (!made) {
        made = bitmaps.keep(key, art.image, box, place, shown, true);
        renderedInPaints.push(it.svg);
      }
      made.used = ++clock;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.shadowBlur = 0;
      g.drawImage(made.canvas, place.x, place.y);
    },
    // For tests: the bitmaps kept against their budget (bytes), the backdrops of the views a tap
    // away and which files have a bitmap, and the files the paints rendered afresh.
    state: () => ({ bytes: bitmaps.bytes(), budget: budget(), kept: bitmaps.keys(), shown: [...shown],
                    near: nearViews.map(([name]) => name), prepared: [...new Set(bitmaps.keys().map(k => k.split(" ")[0]))],
                    renderedInPaints }),
  };
}
