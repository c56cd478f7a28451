// The page of the web build: loads the land, turns pointer, key and page events into calls of
// the game, paints its draw list with Canvas 2D, plays sounds with Web Audio and keeps the save
// in local storage. It holds no rule of the game.
"use strict";

(async () => {
  const SAVE_PREFIX = "wrenholt:";
  const canvas = document.getElementById("stage");
  const status = document.getElementById("status");
  const ctx = canvas.getContext("2d");

  // ------------------------------------------------------------ sound
  let sound = null; // made as soon as the land names its sounds (see sound.js)

  const page = {
    playSound(name, volume, loops) { return sound ? sound.play(name, volume, loops) : 0; },
    stopSound(handle) { if (sound) sound.stop(handle); },
    stopAllSounds() { if (sound) sound.stopAll(); },
    // A link must not take the player away from the game: every page opens beside it. A bare
    // path is a page this build ships beside the game (the walkthrough).
    openPage(url, target) {
      const href = url.startsWith("/") ? new URL(url.slice(1), document.baseURI).href : url;
      window.open(href, target || "_blank", "noopener");
    },
  };

  // Every file of the build is kept for playing offline (see sw.js); asked for once the first
  // picture is on the screen, so the copying never slows the start.
  let offlineAsked = false;
  function keepForOffline() {
    offlineAsked = true;
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("sw.js").catch(e => console.log("wrenholt: no offline play: " + e));
    }
  }

  // ------------------------------------------------------------ the core
  const core = await WrenholtCore({ page });
  const call = (name, ret, args, values) => core.ccall(name, ret, args, values);

  const manifest = await (await fetch("land/manifest.json")).json();
  for (const file of manifest.documents) {
    const text = await (await fetch("land/" + file)).text();
    if (file === "stage.json") sound = createSound(JSON.parse(text).sounds || {}, "land/");
    const error = call("wh_add_document", "string", ["string", "string"], [file, text]);
    if (error) { status.textContent = error; return; }
  }
  const saved = {};
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key.startsWith(SAVE_PREFIX)) {
      try { saved[key.slice(SAVE_PREFIX.length)] = JSON.parse(localStorage.getItem(key)); } catch (e) {}
    }
  }
  const error = call("wh_launch", "string", ["string"], [JSON.stringify(saved)]);
  if (error) { status.textContent = error; return; }
  status.remove();
  const stageW = call("wh_stage_width", "number", [], []);
  const stageH = call("wh_stage_height", "number", [], []);
  const background = call("wh_background", "string", [], []);
  document.documentElement.style.setProperty("--land", background);

  // Browsers may clear the storage of a site left unvisited for days; once there is a game worth
  // keeping, ask to keep it. A refusal changes nothing: the save goes on in local storage.
  let persistAsked = false;
  function askToPersist() {
    persistAsked = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  function flushSave() {
    const changes = call("wh_store_changes", "string", [], []);
    if (!changes) return;
    for (const [key, value] of Object.entries(JSON.parse(changes))) {
      if (value === null) localStorage.removeItem(SAVE_PREFIX + key);
      else localStorage.setItem(SAVE_PREFIX + key, JSON.stringify(value));
    }
    if (!persistAsked) askToPersist();
  }

  // ------------------------------------------------------------ painting
  let items = [];
  let dirty = true;

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.round(canvas.clientWidth * ratio), h = Math.round(canvas.clientHeight * ratio);
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; dirty = true; painted = null; }
  }

  function style(p) {
    if (p.c) return p.c;
    const g = p.lin ? ctx.createLinearGradient(p.lin[0], p.lin[1], p.lin[2], p.lin[3])
                    : ctx.createRadialGradient(p.rad[0], p.rad[1], 0, p.rad[0], p.rad[1], p.rad[2]);
    for (const [offset, color] of p.st) g.addColorStop(Math.min(Math.max(offset, 0), 1), color);
    return g;
  }

  function tracePath(s) {
    ctx.beginPath();
    const g = s.g;
    if (s.k === "r") {
      const r = Math.min(s.r || 0, g[2] / 2, g[3] / 2);
      if (r > 0) {
        ctx.moveTo(g[0] + r, g[1]);
        ctx.arcTo(g[0] + g[2], g[1], g[0] + g[2], g[1] + g[3], r);
        ctx.arcTo(g[0] + g[2], g[1] + g[3], g[0], g[1] + g[3], r);
        ctx.arcTo(g[0], g[1] + g[3], g[0], g[1], r);
        ctx.arcTo(g[0], g[1], g[0] + g[2], g[1], r);
        ctx.closePath();
      } else ctx.rect(g[0], g[1], g[2], g[3]);
    } else if (s.k === "e") {
      if (g[2] > 0 && g[3] > 0) ctx.ellipse(g[0] + g[2] / 2, g[1] + g[3] / 2, g[2] / 2, g[3] / 2, 0, 0, 2 * Math.PI);
    } else {
      ctx.moveTo(g[0], g[1]);
      for (let i = 2; i + 1 < g.length; i += 2) ctx.lineTo(g[i], g[i + 1]);
      if (s.k === "p") ctx.closePath();
    }
  }

  function font(size, bold) { return (bold ? "bold " : "") + size + 'px "DejaVu Sans", Verdana, sans-serif'; }

  function drawShape(s) {
    if (s.k === "t") {
      ctx.font = font(s.size, s.bold);
      ctx.textAlign = s.align;
      ctx.textBaseline = "alphabetic";
      ctx.fillStyle = s.f ? style(s.f) : "#fff";
      ctx.fillText(s.text, s.x, s.y);
      return;
    }
    tracePath(s);
    if (s.f) { ctx.fillStyle = style(s.f); ctx.fill(); }
    if (s.s) {
      ctx.strokeStyle = style(s.s.p);
      ctx.lineWidth = s.s.w;
      ctx.lineJoin = "round";
      ctx.lineCap = "round";
      ctx.stroke();
    }
  }

  // ------------------------------------------------------------ SVG art
  // The browser draws the land's SVG files itself. Each file is fetched and decoded once, and
  // each picture kept as a bitmap of the size it is shown at, so a frame only copies pixels.
  // Bitmaps past the budget go, least recently drawn first.
  const ART_BUDGET = 96 << 20; // bytes
  const artFiles = new Map(); // file -> { image, failed }
  const artBitmaps = new Map(); // file and sizes -> { canvas, bytes, used }
  let artBytes = 0, artClock = 0, artPending = 0;

  function artFile(file) {
    let art = artFiles.get(file);
    if (art) return art;
    art = { image: null, failed: false };
    artFiles.set(file, art);
    const image = new Image();
    image.src = "land/" + file;
    artPending++;
    image.decode()
      .then(() => { art.image = image; dirty = true; painted = null; wake(); })
      .catch(() => { art.failed = true; console.error("Wrenholt: cannot draw land/" + file); })
      .finally(() => { artPending--; });
    return art;
  }

  // Whether the list shows a picture still on its way.
  function artArriving(list) {
    return list.some(it => it.svg && !artFile(it.svg).image && !artFile(it.svg).failed);
  }

  function artBitmap(image, box, dw, dh) {
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.ceil(Math.abs(dw) - 1e-6));
    canvas.height = Math.max(1, Math.ceil(Math.abs(dh) - 1e-6));
    const g = canvas.getContext("2d");
    // A flipped placement shows the picture mirrored, as its shapes are.
    g.setTransform(dw / box[2], 0, 0, dh / box[3], dw < 0 ? -dw : 0, dh < 0 ? -dh : 0);
    g.drawImage(image, 0, 0, box[2], box[3]);
    return { canvas, bytes: canvas.width * canvas.height * 4, used: 0 };
  }

  function drawArt(it, sx, sy) {
    const art = artFile(it.svg);
    if (!art.image) return;
    const t = it.t, box = it.box;
    const dw = sx * t[0] * box[2], dh = sy * t[1] * box[3];
    if (!dw || !dh) return;
    const key = it.svg + " " + box[2] + " " + box[3] + " " + Math.round(dw * 64) + " " + Math.round(dh * 64);
    let bitmap = artBitmaps.get(key);
    if (!bitmap) {
      bitmap = artBitmap(art.image, box, dw, dh);
      artBitmaps.set(key, bitmap);
      artBytes += bitmap.bytes;
      while (artBytes > ART_BUDGET && artBitmaps.size > 1) {
        let oldest = null;
        for (const [k, b] of artBitmaps) if (k !== key && (!oldest || b.used < oldest[1].used)) oldest = [k, b];
        artBitmaps.delete(oldest[0]);
        artBytes -= oldest[1].bytes;
      }
    }
    bitmap.used = ++artClock;
    const x0 = sx * (t[0] * box[0] + t[2]), y0 = sy * (t[1] * box[1] + t[3]);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.shadowBlur = 0;
    ctx.drawImage(bitmap.canvas, Math.min(x0, x0 + dw), Math.min(y0, y0 + dh));
  }

  // The art of the view shown and of the views one hotspot away, fetched before it is needed.
  function fetchArtNear() {
    const near = call("wh_art_near", "string", [], []);
    if (near) for (const file of JSON.parse(near)) artFile(file);
  }

  // ------------------------------------------------------------ damage
  // A change repaints only the device rectangles where the new list differs from the one
  // painted last. Items are paired in the order of both lists; what is left unpaired changed,
  // and outside its boxes every pixel is drawn by the same items in the same order, so the
  // clipped repaint gives what a full one would.
  const LOOK_AHEAD = 48, MOST_RECTS = 16, MOSTLY_CHANGED = 0.6;
  let painted = null; // { sigs, boxes, width, height } of the last paint; null: repaint all
  const inkCache = new Map();

  function ink(text, size, bold, align) {
    const key = size + (bold ? "b" : "") + align + text;
    let m = inkCache.get(key);
    if (!m) {
      ctx.font = font(size, bold);
      ctx.textAlign = align;
      ctx.textBaseline = "alphabetic";
      const t = ctx.measureText(text);
      m = [t.actualBoundingBoxLeft, t.actualBoundingBoxRight, t.actualBoundingBoxAscent, t.actualBoundingBoxDescent];
      inkCache.set(key, m);
    }
    return m;
  }

  // The box an item can touch in its own space: [left, top, right, bottom], or null.
  function localBox(it) {
    if (it.svg) return [it.box[0], it.box[1], it.box[0] + it.box[2], it.box[1] + it.box[3]];
    const textBox = (x, y, text, size, bold, align) => {
      const [l, r, a, d] = ink(text, size, bold, align), pad = size * 0.15;
      return [x - l - pad, y - a - pad, x + r + pad, y + d + pad];
    };
    if (it.field) {
      const f = it.field, x = f.align === "center" ? f.w / 2 : f.align === "right" ? f.w : 0;
      return textBox(x, f.h / 2 + f.size * 0.36, f.text, f.size, f.bold, f.align);
    }
    const s = it.shape, g = s.g;
    if (s.k === "t") return textBox(s.x, s.y, s.text, s.size, s.bold, s.align);
    let box;
    if (s.k === "r" || s.k === "e") box = [g[0], g[1], g[0] + g[2], g[1] + g[3]];
    else {
      box = [Infinity, Infinity, -Infinity, -Infinity];
      for (let i = 0; i + 1 < g.length; i += 2) {
        box = [Math.min(box[0], g[i]), Math.min(box[1], g[i + 1]), Math.max(box[2], g[i]), Math.max(box[3], g[i + 1])];
      }
      if (box[0] > box[2]) return null;
    }
    const w = s.s ? s.s.w / 2 : 0;
    return [box[0] - w, box[1] - w, box[2] + w, box[3] + w];
  }

  const lastGlow = glows => { for (let i = glows.length - 1; i >= 0; i--) if (glows[i]) return glows[i]; return null; };

  // Each drawing item with what pairs it (itself and the groups around it) and its device box.
  function describe(list, sx, sy, width, height) {
    const sigs = [], boxes = [], groups = [], glows = [];
    for (const it of list) {
      if (it.k === "g") { groups.push(JSON.stringify(it)); glows.push(it.glow || null); continue; }
      if (it.k === "end") { groups.pop(); glows.pop(); continue; }
      sigs.push(groups.join("") + JSON.stringify(it));
      const b = localBox(it), t = it.t;
      if (!b) { boxes.push(null); continue; }
      const glow = lastGlow(glows);
      const pad = 2 + (glow ? glow.blur * sx * 4 : 0);
      const xa = sx * (t[0] * b[0] + t[2]), xb = sx * (t[0] * b[2] + t[2]);
      const ya = sy * (t[1] * b[1] + t[3]), yb = sy * (t[1] * b[3] + t[3]);
      const l = Math.max(0, Math.floor(Math.min(xa, xb) - pad)), r = Math.min(width, Math.ceil(Math.max(xa, xb) + pad));
      const tp = Math.max(0, Math.floor(Math.min(ya, yb) - pad)), bt = Math.min(height, Math.ceil(Math.max(ya, yb) + pad));
      boxes.push(r > l && bt > tp ? [l, tp, r - l, bt - tp] : null);
    }
    return { sigs, boxes, width, height };
  }

  const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  const united = (a, b) => {
    const l = Math.min(a[0], b[0]), t = Math.min(a[1], b[1]);
    return [l, t, Math.max(a[0] + a[2], b[0] + b[2]) - l, Math.max(a[1] + a[3], b[1] + b[3]) - t];
  };

  // The rectangles to repaint, not overlapping; null when repainting everything costs no more.
  function damage(before, after) {
    let rects = [];
    const add = box => { if (box) rects.push(box); };
    let i = 0, j = 0;
    const a = before.sigs, b = after.sigs;
    while (i < a.length && j < b.length) {
      if (a[i] === b[j]) { i++; j++; continue; }
      let found = false;
      for (let step = 1; step <= LOOK_AHEAD && !found; step++) {
        for (let di = 0; di <= step; di++) {
          const dj = step - di;
          if (i + di < a.length && j + dj < b.length && a[i + di] === b[j + dj]) {
            for (let k = 0; k < di; k++) add(before.boxes[i + k]);
            for (let k = 0; k < dj; k++) add(after.boxes[j + k]);
            i += di; j += dj; found = true;
            break;
          }
        }
      }
      if (!found) break;
    }
    for (; i < a.length; i++) add(before.boxes[i]);
    for (; j < b.length; j++) add(after.boxes[j]);
    for (let merged = true; merged;) {
      merged = false;
      for (let x = 0; x < rects.length && !merged; x++) {
        for (let y = x + 1; y < rects.length; y++) {
          if (overlaps(rects[x], rects[y])) { rects[x] = united(rects[x], rects[y]); rects.splice(y, 1); merged = true; break; }
        }
      }
    }
    if (rects.length > MOST_RECTS) rects = [rects.reduce(united)];
    const area = rects.reduce((s, r) => s + r[2] * r[3], 0);
    return area > MOSTLY_CHANGED * after.width * after.height ? null : rects;
  }

  // ------------------------------------------------------------ the paint
  function paint(whole) {
    fitCanvas();
    const sx = canvas.width / stageW, sy = canvas.height / stageH;
    const now = describe(items, sx, sy, canvas.width, canvas.height);
    const fresh = whole || !painted || painted.width !== now.width || painted.height !== now.height;
    const rects = fresh ? null : damage(painted, now);
    painted = now;
    dirty = false;
    lastDamage = rects;
    if (rects && !rects.length) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.save();
    if (rects) {
      ctx.beginPath();
      for (const r of rects) ctx.rect(r[0], r[1], r[2], r[3]);
      ctx.clip();
    }
    ctx.fillStyle = background;
    if (rects) for (const r of rects) ctx.fillRect(r[0], r[1], r[2], r[3]);
    else ctx.fillRect(0, 0, canvas.width, canvas.height);
    const glows = [];
    let n = -1;
    for (const it of items) {
      if (it.k === "g") {
        ctx.save();
        if (it.m) { ctx.setTransform(sx, 0, 0, sy, 0, 0); ctx.beginPath(); ctx.rect(...it.m); ctx.clip(); }
        glows.push(it.glow || null);
        continue;
      }
      if (it.k === "end") { ctx.restore(); glows.pop(); continue; }
      n++;
      const box = now.boxes[n];
      if (!box || (rects && !rects.some(r => overlaps(r, box)))) continue;
      const t = it.t;
      ctx.globalAlpha = Math.max(0, Math.min(1, it.a));
      if (it.svg) { drawArt(it, sx, sy); continue; }
      ctx.setTransform(sx * t[0], 0, 0, sy * t[1], sx * t[2], sy * t[3]);
      const glow = lastGlow(glows);
      if (glow) { ctx.shadowColor = glow.c; ctx.shadowBlur = glow.blur * sx * 2; }
      else ctx.shadowBlur = 0;
      if (it.shape) drawShape(it.shape);
      else {
        const f = it.field;
        ctx.font = font(f.size, f.bold);
        ctx.textAlign = f.align;
        ctx.textBaseline = "alphabetic";
        ctx.fillStyle = f.c;
        const x = f.align === "center" ? f.w / 2 : f.align === "right" ? f.w : 0;
        ctx.fillText(f.text, x, f.h / 2 + f.size * 0.36);
      }
    }
    ctx.restore();
    ctx.globalAlpha = 1;
    ctx.shadowBlur = 0;
  }
  let lastDamage = null;

  // ------------------------------------------------------------ input and time
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * stageW / r.width, (e.clientY - r.top) * stageH / r.height];
  }
  let lastInput = performance.now();
  const pointer = kind => e => {
    e.preventDefault();
    if (kind === 0) { if (sound) sound.resume(); canvas.setPointerCapture(e.pointerId); }
    const [x, y] = stagePoint(e);
    call("wh_pointer", null, ["number", "number", "number"], [kind, x, y]);
    if (kind === 1) canvas.style.cursor = call("wh_hand_cursor", "number", ["number", "number"], [x, y]) ? "pointer" : "default";
    lastInput = performance.now();
    wake();
  };
  canvas.addEventListener("pointerdown", pointer(0), { passive: false });
  canvas.addEventListener("pointermove", pointer(1), { passive: false });
  canvas.addEventListener("pointerup", pointer(2), { passive: false });
  canvas.addEventListener("contextmenu", e => e.preventDefault());
  window.addEventListener("keyup", e => {
    if (sound) sound.resume();
    const code = e.key.length === 1 ? e.key.toUpperCase().charCodeAt(0) : e.keyCode;
    call("wh_key", null, ["number"], [code]);
    lastInput = performance.now();
    wake();
  });
  window.addEventListener("resize", () => { dirty = true; wake(); });
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      call("wh_notice", null, ["number"], [1]);
      flushSave();
    } else {
      call("wh_notice", null, ["number"], [2]);
      last = performance.now();
      wake();
    }
  });
  window.addEventListener("pagehide", flushSave);

  const ART_WAIT_MS = 250;
  let last = performance.now(), lastFlush = last, idleSent = false, listSince = last;
  // The loop runs a frame only when there is something to do: input, a paint that waits, or the
  // game's next due time (every display frame while something moves, else its next timer).
  const FRAME_MS = 50;
  let frameAsked = false, wakeTimer = 0;
  function wake() {
    if (frameAsked) return;
    frameAsked = true;
    clearTimeout(wakeTimer);
    requestAnimationFrame(frame);
  }
  function sleep(now) {
    if (dirty) { wake(); return; } // a paint still waits for its pictures or a resize
    if (!offlineAsked) keepForOffline();
    let wait = call("wh_next_wake", "number", [], []);
    if (wait < 0) wait = Infinity;
    const idle = call("wh_idle_seconds", "number", [], []);
    if (idle > 0 && !idleSent) wait = Math.min(wait, lastInput + idle * 1000 - now);
    wait = Math.min(wait, 1000); // at least once a second, for the save's flush
    if (wait < FRAME_MS) wake();
    else wakeTimer = setTimeout(wake, wait);
  }

  function frame(now) {
    frameAsked = false;
    if (document.visibilityState === "visible") {
      // The time slept passes here, all of it, so the game keeps the real clock.
      call("wh_advance", null, ["number"], [Math.max(0, Math.min(now - last, 2000))]);
      const idle = call("wh_idle_seconds", "number", [], []);
      if (idle > 0 && !idleSent && now - lastInput >= idle * 1000) { call("wh_notice", null, ["number"], [0]); idleSent = true; }
      if (now - lastInput < 1000) idleSent = false;
    }
    last = now;
    if (now - lastFlush >= 1000) { flushSave(); lastFlush = now; }
    const list = call("wh_draw_list", "string", [], []);
    if (list) { items = JSON.parse(list); dirty = true; listSince = now; fetchArtNear(); }
    // A new view waits a moment for its pictures rather than showing without them.
    if (dirty && (!artArriving(items) || now - listSince > ART_WAIT_MS)) paint();
    sleep(now);
  }
  wake();

  // For tests and bug reports: what the game shows, by the names the rules use.
  window.wrenholt = {
    scene: () => call("wh_scene", "string", [], []),
    element: name => { const j = call("wh_element", "string", ["string"], [name]); return j ? JSON.parse(j) : null; },
    stageSize: () => [stageW, stageH],
    artPending: () => artPending,
    // The rectangles the last paint repainted ([x, y, w, h] in canvas pixels), null when it
    // repainted everything; and a repaint of everything, to compare a damaged repaint with.
    lastDamage: () => lastDamage,
    repaintAll: () => paint(true),
    ready: true,
  };
})();
