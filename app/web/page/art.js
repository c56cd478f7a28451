// The land's SVG art. The browser draws the files itself. Each file is fetched and decoded once,
// and each picture kept as a bitmap of the size it is shown at, so a frame only copies pixels.
// The bitmaps are bounded by what the screen shows: the view's and, rendered ahead while the
// player looks, the pictures of the views one tap away; past that the least recently drawn go
// first, never one the last paint drew. The decoded files are bounded likewise.
import { artPlacement } from "./damage.js";

const SCREENS = 3; // the view shown and the views a tap away, each a screen of pixels at most
const SPARE_FILES = 2; // decoded files kept past the near ones and those of the view just left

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
  return { canvas, place, bytes: canvas.width * canvas.height * 4, used: 0, opaque: null }; // null: not looked at yet
}

// Whether every pixel of a bitmap is opaque (reading them renders it now, not when first drawn).
function opaque(canvas) {
  const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  for (let i = 3; i < d.length; i += 4) if (d[i] !== 255) return false;
  return true;
}

// A picture at whole pixels lies on the canvas as its bitmap is: no edge of it is blended.
const whole = place => Number.isInteger(place.x) && Number.isInteger(place.y);

// The bitmaps kept within `budget()` bytes.
function createBitmaps(budget) {
  const kept = new Map(); // key -> { canvas, place, bytes, used, opaque }
  let bytes = 0;
  return {
    get: key => kept.get(key),
    all: () => [...kept.values()],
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

// The pictures the core names a tap away ([file, x, y, w, h, sx, sy, tx, ty] on a stage of
// `stage`) at the scale of `canvas`, backdrops first.
function placed(pictures, stage, canvas) {
  const sx = canvas.width / stage.width, sy = canvas.height / stage.height;
  return pictures.map(([name, x, y, w, h, ...t]) => {
    const box = [x, y, w, h], place = artPlacement({ box, t }, sx, sy);
    return { name, box, place, key: keyOf(name, box, place) };
  });
}

// An opaque picture as large as a backdrop on `canvas` hides what a paint draws under it: each
// is looked at once, in a task of its own. Any other is only rendered now, not when first drawn.
function lookAt(made, canvas) {
  if (whole(made.place) && made.place.w * made.place.h * 4 >= canvas.width * canvas.height) made.opaque = opaque(made.canvas);
  else { made.opaque = false; made.canvas.getContext("2d").getImageData(0, 0, 1, 1); }
}

// Decodes the picture at `src` into `art` ({ image, failed }), then tells `done` whether it can be drawn.
function decode(art, src, done) {
  const image = new Image();
  image.src = src;
  image.decode()
    .then(() => { art.image = image; done(true); })
    .catch(() => { art.failed = true; console.error("Wrenholt: cannot draw " + src); done(false); });
}

const inputWaits = () => !!(navigator.scheduling && navigator.scheduling.isInputPending && navigator.scheduling.isInputPending());

// `arrived(name)` is told each time a file can be drawn that could not before; `busy()` whether
// a paint waits, which goes before rendering ahead; `canvas` the stage's, whose size bounds
// the bitmaps.
export function createArt(base, arrived, busy, canvas) {
  const files = new Map(); // file -> { image, failed, used }
  const budget = () => SCREENS * canvas.width * canvas.height * 4;
  const bitmaps = createBitmaps(budget);
  let clock = 0, pending = 0;
  let shown = new Set(); // the bitmaps the last paint drew
  let nearFiles = new Set(), nearPictures = [], nearStage = null; // what the core named last, and its stage
  let ahead = false, asked = 0; // rendering ahead began (after the first picture); one is asked
  const renderedInPaints = []; // for tests: the bitmaps a paint had to render afresh

  function file(name) {
    let art = files.get(name);
    if (art) { art.used = ++clock; return art; }
    art = { image: null, failed: false, used: ++clock };
    files.set(name, art);
    pending++;
    decode(art, base + name, ok => { pending--; if (ok) { arrived(name); soon(); } });
    return art;
  }

  // Forgets the decoded files neither near, nor in `list` (the view left fades over the new one
  // there, and a way back leads to it), nor among the most recently used.
  function trimFiles(list) {
    const listed = new Set(list.filter(it => it.svg).map(it => it.svg));
    const spare = [...files].filter(([name, art]) => !nearFiles.has(name) && !listed.has(name) && art.image)
      .sort((a, b) => b[1].used - a[1].used);
    for (const [name] of spare.slice(SPARE_FILES)) files.delete(name);
  }

  const picturesNear = () => placed(nearPictures, nearStage, canvas);

  // Renders ahead, one a task while the page has nothing else to do, each picture of the views a
  // tap away at the size the canvas will show it, so that the tap only copies its pixels. One
  // the budget holds only by dropping what is shown or another of them is left out, and a
  // smaller one after it tried. A picture is drawn whole in its task, so none starts while a
  // press or a lift waits for the page.
  const idle = window.requestIdleCallback || (fn => setTimeout(fn, 50));
  const soon = () => { if (ahead && !asked) asked = idle(renderOne); };
  function renderOne() {
    asked = 0;
    if (busy() || inputWaits()) { soon(); return; } // the view shown goes first
    const unseen = bitmaps.all().find(b => b.opaque === null); // one a paint had to render
    if (unseen) { lookAt(unseen, canvas); soon(); return; }
    const near = picturesNear();
    const spared = new Set([...shown, ...near.map(b => b.key)]);
    for (const { name, box, place, key } of near) {
      const art = files.get(name);
      if (!art || !art.image || bitmaps.get(key) || !place.dw || !place.dh) continue;
      const made = bitmaps.keep(key, art.image, box, place, spared, false);
      if (!made) continue;
      made.used = ++clock;
      lookAt(made, canvas);
      soon();
      return;
    }
  }
  return {
    file,
    pending: () => pending,
    // Whether the list shows a picture still on its way.
    arriving: list => list.some(it => it.svg && !file(it.svg).image && !file(it.svg).failed),
    // What the core names near the view ({files, views}, see wh_art_near), on a stage of `stage`,
    // which `list` shows.
    near(named, stage, list) {
      nearFiles = new Set(named.files);
      nearPictures = named.views;
      nearStage = stage;
      for (const name of named.files) file(name);
      trimFiles(list);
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
    // From the first picture on, the pictures a tap away are rendered ahead.
    renderAhead() { ahead = true; soon(); },
    // The bitmaps the coming paint of `list` at scale (sx, sy) draws: kept through it.
    showing(list, sx, sy) {
      shown = new Set(list.filter(it => it.svg).map(it => keyOf(it.svg, it.box, artPlacement(it, sx, sy))));
    },
    // Where the picture of `it` hides all under it once drawn ([x, y, w, h], canvas pixels), or
    // null: its bitmap is kept and opaque, drawn at full alpha and at whole pixels.
    hides(it, sx, sy) {
      if (!(it.a >= 1)) return null;
      const place = artPlacement(it, sx, sy), made = bitmaps.get(keyOf(it.svg, it.box, place));
      return made && made.opaque === true && whole(place) ? [place.x, place.y, place.w, place.h] : null;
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
        renderedInPaints.push(key);
        soon();
      }
      made.used = ++clock;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.shadowBlur = 0;
      g.drawImage(made.canvas, place.x, place.y);
    },
    // For tests: the bitmaps kept against their budget (bytes), the files of the pictures a tap
    // away and those pictures' bitmaps, which files have a bitmap, the bitmaps the paints
    // rendered afresh and those found opaque.
    state: () => ({ bytes: bitmaps.bytes(), budget: budget(), kept: bitmaps.keys(), shown: [...shown],
                    near: nearPictures.map(([name]) => name), nearKeys: nearStage ? picturesNear().map(p => p.key) : [],
                    prepared: [...new Set(bitmaps.keys().map(k => k.split(" ")[0]))], renderedInPaints,
                    opaque: bitmaps.keys().filter(k => bitmaps.get(k).opaque === true) }),
  };
}
