// Painting: the draw list the core hands over, kept and painted with Canvas 2D. A change
// repaints only where the new list differs from the one painted last (see damage.js): clipped
// to those rectangles, the background filled there and only the items that touch them drawn. A
// new size of the canvas, a picture of the list that arrives and the first paint repaint all.
import { createArt } from "./art.js";
import { createDamage, fieldAnchor } from "./damage.js";
import { drawShape, drawText, font } from "./shapes.js";

// The shadow a glow casts, in device pixels, whatever the item's transform.
const shadowBlur = (glow, sx) => glow.blur * sx * 2;

// Measures texts' ink on `g`, each text once.
function inkMeter(g) {
  const inks = new Map();
  return (text, size, bold, align) => {
    const key = size + (bold ? "b" : "") + align + text;
    let m = inks.get(key);
    if (!m) {
      g.font = font(size, bold);
      g.textAlign = align;
      g.textBaseline = "alphabetic";
      const t = g.measureText(text);
      m = [t.actualBoundingBoxLeft, t.actualBoundingBoxRight, t.actualBoundingBoxAscent, t.actualBoundingBoxDescent];
      inks.set(key, m);
    }
    return m;
  };
}

// One drawing item, at scale (sx, sy), under the glow of the groups round it; `art` draws the pictures.
function paintItem(g, it, sx, sy, glow, art) {
  g.globalAlpha = Math.min(1, it.a);
  if (it.svg) { art.draw(g, it, sx, sy); return; }
  const t = it.t;
  g.setTransform(sx * t[0], 0, 0, sy * t[1], sx * t[2], sy * t[3]);
  if (glow) { g.shadowColor = glow.c; g.shadowBlur = shadowBlur(glow, sx); }
  else g.shadowBlur = 0;
  if (it.shape) drawShape(g, it.shape);
  else {
    const f = it.field, [x, y] = fieldAnchor(f);
    drawText(g, f.text, x, y, f.size, f.bold, f.align, f.c);
  }
}

// The canvas's pixels made those of the screen it takes; true when its size changed. Done
// before the core runs too, so that the first paint finds the canvas made.
export function fitToScreen(canvas) {
  const ratio = window.devicePixelRatio || 1;
  const w = Math.round(canvas.clientWidth * ratio), h = Math.round(canvas.clientHeight * ratio);
  if (canvas.width === w && canvas.height === h) return false;
  canvas.width = w;
  canvas.height = h;
  return true;
}

// A canvas in the document, hidden, as the stage is: this Chromium resolves the fonts of a canvas
// outside the document apart from the document's own, and once an SVG image was decoded before
// the page's first text, the two set the same text a fraction of a pixel apart.
function hiddenCanvas() {
  const made = document.createElement("canvas");
  made.style.display = "none";
  document.body.append(made);
  return made;
}

// The faces the page sets its texts in, loaded while the core is still on its way: else the
// first paint's measuring of its texts loads them. (Making the canvas's pixels then too paid on
// the network's start and cost the one from the worker's cache more, which has no time to spare.)
export function loadFaces(canvas) {
  const g = canvas.getContext("2d");
  for (const bold of [false, true]) {
    g.font = font(24, bold);
    g.measureText("Wrenholt");
  }
}

// The texts the land's first documents set (any object with a text and its size), shaped while
// the core is still on its way, so that the first paint's measuring of them finds them shaped.
export function shapeTexts(canvas, documents) {
  const g = canvas.getContext("2d");
  const shape = (key, v) => {
    if (v && typeof v.text === "string" && v.size > 0) { g.font = font(v.size, v.bold); g.measureText(v.text); }
    return v;
  };
  for (const text of documents) {
    try { JSON.parse(text, shape); } catch { /* the core says what is wrong with it */ }
  }
}

// The canvas's pixels made and filled with the land's colour, which the first paint would
// otherwise make (at ratio 3 the largest single cost of it): the next frame shows the fill, so
// it makes them. No read of them to make them at once: a read can move a phone's canvas off its
// GPU. Only while the core comes over the network: a start from the worker's cache has no idle
// moment for it.
export function makePixels(canvas, background) {
  const g = canvas.getContext("2d");
  g.fillStyle = background;
  g.fillRect(0, 0, canvas.width, canvas.height);
}

// `stage`: { width, height, background } of the land; `wake()` asks the loop for a frame.
export function createPainter(canvas, call, stage, wake) {
  const ctx = canvas.getContext("2d");
  const damage = createDamage(inkMeter(ctx), shadowBlur, JSON.parse(call("wh_damage_rules", "string", [], [])));
  // Only a picture the list shows repaints; one fetched ahead waits to be shown.
  const art = createArt("land/", file => {
    if (items.some(it => it.svg === file)) { dirty = true; painted = null; wake(); }
  }, () => dirty, canvas);
  const items = [];
  let dirty = true;     // a paint waits
  let painted = null;   // the list last painted, as damage.js describes it; null: repaint all
  let lastDamage = null, paints = 0;
  let keepProportions = null;

  function fitCanvas() {
    if (fitToScreen(canvas)) { dirty = true; painted = null; }
  }

  // Draws `view` on `g`, all of it or only inside `only` ([x, y, w, h] in canvas pixels).
  function paintView(g, view, only) {
    const sx = view.width / stage.width, sy = view.height / stage.height;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.save();
    g.fillStyle = stage.background;
    if (only) {
      g.beginPath();
      g.rect(only[0], only[1], only[2], only[3]);
      g.clip();
      g.fillRect(only[0], only[1], only[2], only[3]);
    } else g.fillRect(0, 0, view.width, view.height);
    // Only a group's mask needs the canvas's state kept round it: each item sets all it draws with.
    const glows = [], masked = [];
    let n = -1;
    for (let i = 0; i < view.list.length; i++) {
      const it = view.list[i];
      if (it.k === "g") {
        const group = view.groups[i];
        if (only && !(group.box && damage.overlaps(only, group.box))) { n += group.items; i = group.end; continue; }
        if (it.m) { g.save(); g.setTransform(sx, 0, 0, sy, 0, 0); g.beginPath(); g.rect(...it.m); g.clip(); }
        masked.push(!!it.m);
        glows.push(it.glow || glows[glows.length - 1] || null);
        continue;
      }
      if (it.k === "end") { if (masked.pop()) g.restore(); glows.pop(); continue; }
      const box = view.boxes[++n];
      if (!box || (only && !damage.overlaps(only, box))) continue;
      paintItem(g, it, sx, sy, glows[glows.length - 1], art);
    }
    g.restore();
    g.globalAlpha = 1;
    g.shadowBlur = 0;
  }

  let wholeCanvas = null;

  return {
    get dirty() { return dirty; },
    invalidate() { dirty = true; },
    artPending: art.pending,
    adopt: art.adopt,
    // From the first picture on: the pictures a tap away rendered ahead (see art.js).
    renderAhead: art.renderAhead,
    art: art.state,

    // The core's change of the list ({from, to, items}, see draw_list_json.hpp).
    apply(change) {
      items.splice(change.from, change.to - change.from, ...change.items);
      dirty = true;
    },

    // Whether the list shows a picture still on its way.
    waitsForArt: () => art.arriving(items),

    // The art of the view shown and of the views one hotspot away, fetched before it is needed.
    fetchArtNear() {
      const near = call("wh_art_near", "string", [], []);
      if (near) art.near(JSON.parse(near), stage, items);
    },

    // The stage stretched over the safe area, or kept in proportion with the land's colour round
    // it (index.html), as the player's setting has it; asked at launch and after every press.
    fitStage() {
      const keep = call("wh_keep_proportions", "number", [], []) === 1;
      if (keep === keepProportions) return;
      keepProportions = keep;
      canvas.classList.toggle("keep", keep);
      dirty = true;
    },

    paint() {
      fitCanvas();
      const sx = canvas.width / stage.width, sy = canvas.height / stage.height;
      art.showing(items, sx, sy);
      const view = damage.describe(items, sx, sy, canvas.width, canvas.height);
      const rects = painted ? damage.damage(painted, view) : null;
      painted = view;
      dirty = false;
      lastDamage = rects, paints++;
      // One rectangle at a time (see damage.js).
      if (!rects) paintView(ctx, view, null);
      else for (const r of rects) paintView(ctx, view, r);
    },

    // For tests: the rectangles the last paint repainted ([x, y, w, h] in canvas pixels), null
    // when it repainted all; the paints so far; and that list painted whole on a canvas of its own.
    lastDamage: () => lastDamage,
    paints: () => paints,
    paintedWhole() {
      if (!wholeCanvas) wholeCanvas = hiddenCanvas();
      wholeCanvas.width = painted.width;
      wholeCanvas.height = painted.height;
      paintView(wholeCanvas.getContext("2d"), painted, null);
      return wholeCanvas;
    },
  };
}
