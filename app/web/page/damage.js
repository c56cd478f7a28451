// What the page repaints when the draw list changes, found as the native painter finds it
// (src/render/damage.cpp): the drawing items of the new list are paired in order with those of
// the list painted last, and the device boxes of the unpaired ones are repainted. Outside those
// boxes every pixel is drawn by the same items in the same order.
//
// Inside them the repaint must come out as a full one would, and a clip can break that: Skia
// antialiases an outline that a clip cuts (a rounded slot of the bar, a stroke, a text, a shadow)
// a few levels otherwise than the same outline drawn whole, inside the clip as well. So a
// rectangle grows until no outline crosses its border. Only pictures and plain filled
// rectangles, whose every pixel depends on that pixel alone, may be cut. Under a clip of several
// rectangles Skia antialiases otherwise even what none cuts, so the page paints one at a time.
//
// The numbers of that finding are the native painter's, handed over by the core
// (wh_damage_rules): { margin, lookAhead, mostRects, mostlyChanged }, see render::DamageRules.

// Where a picture's bitmap lies on the canvas: its top left corner (fractional) and its size in
// whole device pixels, which the painter draws it at; a flip mirrors it in place.
export function artPlacement(it, sx, sy) {
  const t = it.t, box = it.box;
  const dw = sx * t[0] * box[2], dh = sy * t[1] * box[3];
  const x0 = sx * (t[0] * box[0] + t[2]), y0 = sy * (t[1] * box[1] + t[3]);
  return { x: Math.min(x0, x0 + dw), y: Math.min(y0, y0 + dh), dw, dh,
           w: Math.max(1, Math.ceil(Math.abs(dw) - 1e-6)), h: Math.max(1, Math.ceil(Math.abs(dh) - 1e-6)) };
}

// Where a text field's text is set: its anchor for the alignment and its baseline.
export function fieldAnchor(f) {
  return [f.align === "center" ? f.w / 2 : f.align === "right" ? f.w : 0, f.h / 2 + f.size * 0.36];
}

// How far a glow's shadow reaches past the ink, in device pixels, for a canvas shadowBlur: the
// blur's deviation is half of it, and three deviations are all that round to a visible level.
const shadowReach = shadowBlur => Math.ceil(1.5 * shadowBlur);

const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
const contains = (a, b) => a[0] <= b[0] && a[1] <= b[1] && b[0] + b[2] <= a[0] + a[2] && b[1] + b[3] <= a[1] + a[3];
const united = (a, b) => {
  const l = Math.min(a[0], b[0]), t = Math.min(a[1], b[1]);
  return [l, t, Math.max(a[0] + a[2], b[0] + b[2]) - l, Math.max(a[1] + a[3], b[1] + b[3]) - t];
};
const transparent = p => !p || (p.c !== undefined && /,0\)$/.test(p.c));

// Whether a clip may cut the item without changing a pixel it draws inside the clip.
function cuttable(it, glow) {
  if (it.svg) return true;
  const s = it.shape;
  if (!s || s.k !== "r" || s.s || glow) return false;
  return !(Math.min(s.r || 0, s.g[2] / 2, s.g[3] / 2) > 0);
}

function deviceBox(xa, xb, ya, yb, pad, width, height) {
  const l = Math.max(0, Math.floor(Math.min(xa, xb) - pad)), r = Math.min(width, Math.ceil(Math.max(xa, xb) + pad));
  const t = Math.max(0, Math.floor(Math.min(ya, yb) - pad)), b = Math.min(height, Math.ceil(Math.max(ya, yb) + pad));
  return r > l && b > t ? [l, t, r - l, b - t] : null;
}

// A group's mask, a box of stage space, in device pixels rounded outwards, with the margin its
// antialiased edge needs; a mask off the canvas lets nothing through.
const NOWHERE = [0, 0, 0, 0];
function maskBox(m, sx, sy, width, height, margin) {
  return deviceBox(sx * m[0], sx * (m[0] + m[2]), sy * m[1], sy * (m[1] + m[3]), margin, width, height) || NOWHERE;
}

// The part of `box` inside `clip` (null: no clip); null when none of it is.
function clipped(clip, box) {
  if (!clip) return box;
  if (!box) return null;
  const l = Math.max(clip[0], box[0]), t = Math.max(clip[1], box[1]);
  const r = Math.min(clip[0] + clip[2], box[0] + box[2]), b = Math.min(clip[1] + clip[3], box[1] + box[3]);
  return r > l && b > t ? [l, t, r - l, b - t] : null;
}

function merge(rects) {
  for (let merged = true; merged;) {
    merged = false;
    for (let x = 0; x < rects.length && !merged; x++) {
      for (let y = x + 1; y < rects.length; y++) {
        if (overlaps(rects[x], rects[y])) { rects[x] = united(rects[x], rects[y]); rects.splice(y, 1); merged = true; break; }
      }
    }
  }
}

// Grows the rectangles until none cuts an outline of `view`, merging them as they meet.
function enclose(rects, view, mostRects) {
  for (let grown = true; grown;) {
    grown = false;
    merge(rects);
    if (rects.length > mostRects) rects.splice(0, rects.length, rects.reduce(united));
    for (let n = 0; n < view.boxes.length; n++) {
      const box = view.boxes[n];
      if (!box || view.cuts[n]) continue;
      for (let k = 0; k < rects.length; k++) {
        if (overlaps(rects[k], box) && !contains(rects[k], box)) { rects[k] = united(rects[k], box); grown = true; }
      }
    }
  }
}

// The rectangles to repaint, few and not overlapping; null when repainting everything costs no more.
function damageOf(before, after, rules) {
  const rects = [];
  const add = box => { if (box) rects.push(box); };
  const a = before.sigs, b = after.sigs, n = a.length, m = b.length;
  const same = (i, j) => a[i] === b[j] && before.within[i] === after.within[j];
  let i = 0, j = 0;
  while (i < n && j < m) {
    if (same(i, j)) { i++; j++; continue; }
    let found = false;
    for (let step = 1; step <= rules.lookAhead && !found; step++) {
      for (let di = 0; di <= step; di++) {
        const dj = step - di;
        if (i + di < n && j + dj < m && same(i + di, j + dj)) {
          for (let k = 0; k < di; k++) add(before.boxes[i + k]);
          for (let k = 0; k < dj; k++) add(after.boxes[j + k]);
          i += di; j += dj; found = true;
          break;
        }
      }
    }
    if (!found) break;
  }
  for (; i < n; i++) add(before.boxes[i]);
  for (; j < m; j++) add(after.boxes[j]);
  enclose(rects, after, rules.mostRects);
  const area = rects.reduce((s, r) => s + r[2] * r[3], 0);
  return area > rules.mostlyChanged * after.width * after.height ? null : rects;
}

// `ink(text, size, bold, align)` gives a text's measured ink, [left, right, ascent, descent],
// from its anchor; `shadowBlur(glow, sx)` what the painter gives a glow; `rules` the core's.
export function createDamage(ink, shadowBlur, rules) {
  for (const name of ["margin", "lookAhead", "mostRects", "mostlyChanged"])
    if (typeof rules[name] !== "number") throw new Error(`the core gives no damage rule ${name}`);
  // A text's ink set at (x, baseline y) in its own space, with room for hinting.
  function textBox(x, y, text, size, bold, align) {
    const [l, r, a, d] = ink(text, size, bold, align), pad = 1 + size * 0.1;
    return [x - l - pad, y - a - pad, x + r + pad, y + d + pad];
  }

  // What an item can touch in its own space, [left, top, right, bottom]; null when it draws nothing.
  function localBox(it) {
    if (it.field) {
      const f = it.field, [x, y] = fieldAnchor(f);
      return textBox(x, y, f.text, f.size, f.bold, f.align);
    }
    const s = it.shape, g = s.g;
    if (s.k === "t") return textBox(s.x, s.y, s.text, s.size, s.bold, s.align);
    if (transparent(s.f) && !s.s) return null;
    let box;
    if (s.k === "r" || s.k === "e") {
      box = [Math.min(g[0], g[0] + g[2]), Math.min(g[1], g[1] + g[3]), Math.max(g[0], g[0] + g[2]), Math.max(g[1], g[1] + g[3])];
    } else {
      if (g.length < 2) return null;
      box = [Infinity, Infinity, -Infinity, -Infinity];
      for (let i = 0; i + 1 < g.length; i += 2) {
        box = [Math.min(box[0], g[i]), Math.min(box[1], g[i + 1]), Math.max(box[2], g[i]), Math.max(box[3], g[i + 1])];
      }
    }
    const w = s.s ? s.s.w / 2 : 0; // round joins and caps stay within half the width
    return [box[0] - w, box[1] - w, box[2] + w, box[3] + w];
  }

  // An item's text, what pairs it with an item of the other list: the page keeps the objects of
  // the items that did not change, so each is written out once.
  const texts = new WeakMap();
  function text(it) {
    let t = texts.get(it);
    if (t === undefined) { t = JSON.stringify(it); texts.set(it, t); }
    return t;
  }

  function itemBox(it, glow, sx, sy, width, height) {
    if (!(it.a > 0)) return null;
    if (it.svg) {
      const p = artPlacement(it, sx, sy);
      return deviceBox(p.x, p.x + p.w, p.y, p.y + p.h, rules.margin, width, height);
    }
    const b = localBox(it), t = it.t;
    if (!b) return null;
    const pad = rules.margin + (glow ? shadowReach(shadowBlur(glow, sx)) : 0);
    return deviceBox(sx * (t[0] * b[0] + t[2]), sx * (t[0] * b[2] + t[2]),
                     sy * (t[1] * b[1] + t[3]), sy * (t[1] * b[3] + t[3]), pad, width, height);
  }

  // The list as painted at scale (sx, sy) on a canvas of width x height: for each drawing item
  // what pairs it (its text and those of the groups round it), its device box (null: it draws
  // nothing) and whether a clip may cut it; for each group, by its place in the list, where it
  // ends, how many drawing items it holds and the box round them, so a repaint elsewhere passes
  // it by. The list itself is copied, as the page changes it.
  function describe(list, sx, sy, width, height) {
    const sigs = [], within = [], boxes = [], cuts = [], groups = [], open = [];
    const prefixes = [""], glows = [null], masks = [null];
    for (let i = 0; i < list.length; i++) {
      const it = list[i];
      if (it.k === "g") {
        prefixes.push(prefixes[prefixes.length - 1] + text(it));
        glows.push(it.glow || glows[glows.length - 1]);
        const outer = masks[masks.length - 1];
        masks.push(it.m ? clipped(outer, maskBox(it.m, sx, sy, width, height, rules.margin)) || NOWHERE : outer);
        groups[i] = { end: list.length, items: sigs.length, box: null };
        open.push(groups[i]);
        continue;
      }
      if (it.k === "end") {
        prefixes.pop();
        glows.pop();
        masks.pop();
        const g = open.pop();
        if (!g) continue;
        g.end = i;
        g.items = sigs.length - g.items;
        const outer = open[open.length - 1];
        if (outer && g.box) outer.box = outer.box ? united(outer.box, g.box) : g.box;
        continue;
      }
      const glow = it.svg ? null : glows[glows.length - 1];
      // Nothing an item draws reaches past the masks round it: a page of the bar scrolled out of
      // sight touches no pixel, and a change beside it need not grow round its outline.
      const box = clipped(masks[masks.length - 1], itemBox(it, glow, sx, sy, width, height));
      sigs.push(text(it));
      within.push(prefixes[prefixes.length - 1]);
      cuts.push(cuttable(it, glow));
      boxes.push(box);
      const g = open[open.length - 1];
      if (g && box) g.box = g.box ? united(g.box, box) : box;
    }
    // A group left open holds everything after it.
    for (const g of open) { g.items = sigs.length - g.items; g.box = [0, 0, width, height]; }
    return { list: list.slice(), sigs, within, boxes, cuts, groups, width, height };
  }

  return { describe, damage: (before, after) => damageOf(before, after, rules), overlaps };
}
