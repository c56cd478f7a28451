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

// A test of whether the drawing item at `i` of `view`, of device box `box`, is covered: inside the
// rectangle an opaque picture in no mask drawn after it hides (see art.hides). The view left,
// still whole at a cross-fade's first step, covers the view it fades to.
function coverage(view, sx, sy, art, contains) {
  const found = [], open = [];
  let masks = 0, n = -1;
  for (let i = 0; i < view.list.length; i++) {
    const it = view.list[i];
    if (it.k === "g") { open.push(!!it.m); if (it.m) masks++; continue; }
    if (it.k === "end") { if (open.pop()) masks--; continue; }
    const rect = view.boxes[++n] && it.svg && !masks ? art.hides(it, sx, sy) : null;
    if (rect) found.push([i, rect]);
  }
  return (i, box) => found.some(([at, rect]) => at > i && contains(rect, box));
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
  let lastDamage = null, paints = 0, lastHidden = 0;
  let keepProportions = null;

  function fitCanvas() {
    if (fitToScreen(canvas)) { dirty = true; painted = null; }
  }

  // Draws `view` on `g`, all of it or only inside `only` ([x, y, w, h] in canvas pixels); what
  // a picture covers is left out unless `everything`. Answers how many drawing items were.
  function paintView(g, view, only, everything = false) {
    const sx = view.width / stage.width, sy = view.height / stage.height;
    const covered = everything ? () => false : coverage(view, sx, sy, art, damage.contains);
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.save();
    g.fillStyle = stage.background;
    if (only) {
      g.beginPath();
      g.rect(only[0], only[1], only[2], only[3]);
      g.clip();
      g.fillRect(only[0], only[1], only[2], only[3]);
    } else g.fillRect(0, 0, view.width, view.height);
    const glows = [];
    let n = -1, hidden = 0;
    for (let i = 0; i < view.list.length; i++) {
      const it = view.list[i];
      if (it.k === "g") {
        const group = view.groups[i];
        if (only && !(group.box && damage.overlaps(only, group.box))) { n += group.items; i = group.end; continue; }
        g.save();
        if (it.m) { g.setTransform(sx, 0, 0, sy, 0, 0); g.beginPath(); g.rect(...it.m); g.clip(); }
        glows.push(it.glow || glows[glows.length - 1] || null);
        continue;
      }
      if (it.k === "end") { g.restore(); glows.pop(); continue; }
      const box = view.boxes[++n];
      if (!box || (only && !damage.overlaps(only, box))) continue;
      if (covered(i, box)) { hidden++; continue; }
      paintItem(g, it, sx, sy, glows[glows.length - 1], art);
    }
    g.restore();
    g.globalAlpha = 1;
    g.shadowBlur = 0;
    return hidden;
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
      if (!rects) lastHidden = paintView(ctx, view, null);
      else lastHidden = rects.reduce((n, r) => n + paintView(ctx, view, r), 0);
    },

    // For tests: the rectangles the last paint repainted ([x, y, w, h] in canvas pixels), null
    // when it repainted all; the paints so far and the items the last left out as covered; and
    // that list painted whole on a canvas of its own, every item of it.
    lastDamage: () => lastDamage,
    lastHidden: () => ({ paints, hidden: lastHidden }),
    paintedWhole() {
      if (!wholeCanvas) wholeCanvas = hiddenCanvas();
      wholeCanvas.width = painted.width;
      wholeCanvas.height = painted.height;
      paintView(wholeCanvas.getContext("2d"), painted, null, true);
      return wholeCanvas;
    },
  };
}
