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
  // The land's documents come down while the core compiles; neither waits for the other.
  const fetched = fetch("land/manifest.json").then(r => r.json()).then(manifest => Promise.all(
    manifest.documents.map(file => fetch("land/" + file).then(r => r.text()).then(text => [file, text]))));
  const core = await WrenholtCore({ page });
  const call = (name, ret, args, values) => core.ccall(name, ret, args, values);

  for (const [file, text] of await fetched) {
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
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; dirty = true; }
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
      .then(() => { art.image = image; dirty = true; wake(); })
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

  function paint() {
    fitCanvas();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = background;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    const sx = canvas.width / stageW, sy = canvas.height / stageH;
    const glows = [];
    for (const it of items) {
      if (it.k === "g") {
        ctx.save();
        if (it.m) { ctx.setTransform(sx, 0, 0, sy, 0, 0); ctx.beginPath(); ctx.rect(...it.m); ctx.clip(); }
        glows.push(it.glow || null);
        continue;
      }
      if (it.k === "end") { ctx.restore(); glows.pop(); continue; }
      const t = it.t;
      ctx.globalAlpha = Math.max(0, Math.min(1, it.a));
      if (it.svg) { drawArt(it, sx, sy); continue; }
      ctx.setTransform(sx * t[0], 0, 0, sy * t[1], sx * t[2], sy * t[3]);
      const glow = glows.findLast ? glows.findLast(g => g) : [...glows].reverse().find(g => g);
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
    ctx.globalAlpha = 1;
    dirty = false;
  }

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
  let last = performance.now(), idleSent = false, listSince = last;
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
    if (wait < FRAME_MS) wake();
    else if (wait < 2 ** 31 - 1) wakeTimer = setTimeout(wake, wait); // past that a timer fires at once
  }

  function frame() {
    // Not the frame's own time stamp: that is when the display frame began, which can be before
    // the timer that asked for it fired, and the game would then fall short of its due time.
    const now = performance.now();
    frameAsked = false;
    if (document.visibilityState === "visible") {
      // The time slept passes here, all of it, so the game keeps the real clock.
      call("wh_advance", null, ["number"], [Math.max(0, Math.min(now - last, 2000))]);
      const idle = call("wh_idle_seconds", "number", [], []);
      if (idle > 0 && !idleSent && now - lastInput >= idle * 1000) { call("wh_notice", null, ["number"], [0]); idleSent = true; }
      if (now - lastInput < 1000) idleSent = false;
    }
    last = now;
    // The game saves only in a frame or on input, which wakes one: what it wrote goes to local
    // storage at once, and no timer of its own wakes the page for it.
    flushSave();
    const list = call("wh_draw_list", "string", [], []);
    if (list) { const change = JSON.parse(list); items.splice(change.from, change.to - change.from, ...change.items); dirty = true; listSince = now; fetchArtNear(); }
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
    ready: true,
  };
})();
