// The page of the web build: loads the land, turns pointer, key and page events into calls of
// the game, paints its draw list with Canvas 2D, plays sounds with Web Audio and keeps the save
// in local storage. It holds no rule of the game.
"use strict";

(async () => {
  const SAVE_PREFIX = "wrenholt"; // every key of the saved game starts so (see web_store.hpp)
  const canvas = document.getElementById("stage");
  const status = document.getElementById("status");
  const ctx = canvas.getContext("2d");

  // ------------------------------------------------------------ what the player is told
  // One line over the stage, when the game is not being saved as the player would think, or a
  // saved game could not be continued. Taps go through it.
  const noticeLine = document.getElementById("notice");
  const notices = new Map(); // reason -> text
  const NOTICE_ORDER = ["storage", "elsewhere", "full", "damaged"]; // the first set is shown
  const DAMAGED_MS = 10000; // long enough to read once
  function notice(reason, text) {
    if (text) notices.set(reason, text); else notices.delete(reason);
    const first = NOTICE_ORDER.find(r => notices.has(r));
    const shown = first ? notices.get(first) : "";
    noticeLine.textContent = shown;
    noticeLine.hidden = !shown;
  }
  const ELSEWHERE = "Wrenholt is open in another tab or window: this one plays without saving.";
  const NO_STORAGE = "This browser keeps no saved game for this page: the game is not saved.";
  const FULL = "The browser's storage is full: the game is not being saved.";
  const REFUSED = "The browser refuses to keep the save: the game is not being saved.";
  const DAMAGED = "The saved game was damaged: it is kept aside, and a new game starts.";

  // ------------------------------------------------------------ one page saves
  // Two pages writing one save in turn would mix their games, so only the page that holds the
  // save writes it; another plays unsaved. The answer is a test of whether this page still
  // holds it, or null. Where the browser has no Web Locks, a page holds the save by writing its
  // mark under OPEN_KEY every second; a mark older than OPEN_STALE_MS is a page gone.
  const OPEN_KEY = "wrenholt-open", OPEN_BEAT_MS = 1000, OPEN_STALE_MS = 4000;
  function holdTheSave() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise(resolve => {
        navigator.locks.request("wrenholt-save", { ifAvailable: true }, lock => {
          resolve(lock ? () => true : null);
          // Held for as long as the page is open.
          return lock ? new Promise(() => {}) : undefined;
        }).catch(() => resolve(null));
      });
    }
    return holdByMark();
  }
  async function holdByMark() {
    const me = Math.random().toString(36).slice(2) + "-" + Date.now();
    const mark = () => { try { return JSON.parse(localStorage.getItem(OPEN_KEY)); } catch (e) { return null; } };
    const mine = () => { const m = mark(); return !!m && m.id === me; };
    const beat = () => localStorage.setItem(OPEN_KEY, JSON.stringify({ id: me, at: Date.now() }));
    const other = mark();
    if (other && Date.now() - other.at < OPEN_STALE_MS) return null;
    try { beat(); } catch (e) { return null; }
    // Two pages that started together both wrote their mark: the later one holds the save.
    await new Promise(r => setTimeout(r, 2 * OPEN_BEAT_MS / 10));
    if (!mine()) return null;
    setInterval(() => { if (mine()) try { beat(); } catch (e) {} }, OPEN_BEAT_MS);
    window.addEventListener("pagehide", () => { if (mine()) localStorage.removeItem(OPEN_KEY); });
    return mine;
  }
  const holding = holdTheSave();

  // ------------------------------------------------------------ sound
  let sound = null; // made as soon as the land names its sounds, opened after the first picture (see sound.js)

  const page = {
    playSound(name, volume, loops) { return sound ? sound.play(name, volume, loops) : 0; },
    stopSound(handle) { if (sound) sound.stop(handle); },
    stopAllSounds() { if (sound) sound.stopAll(); },
    vibrate(ms) { if (navigator.vibrate) navigator.vibrate(ms); },
    // A link must not take the player away from the game: every page opens beside it. A bare
    // path is a page this build ships beside the game (the walkthrough).
    openPage(url, target) {
      const href = url.startsWith("/") ? new URL(url.slice(1), document.baseURI).href : url;
      window.open(href, target || "_blank", "noopener");
    },
  };

  // Once the first picture is on the screen, what would have slowed the start: every file of the
  // build kept for playing offline (see sw.js), and the sound opened (making the audio context
  // alone can hold the page up for tens of milliseconds).
  let started = false;
  function afterFirstPicture() {
    started = true;
    prepareSoon();
    if (sound) sound.open();
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("sw.js").catch(e => console.log("wrenholt: no offline play: " + e));
    }
  }

  // ------------------------------------------------------------ the core
  // The land's documents come down while the core compiles; neither waits for the other (land.js).
  const fetched = fetchLand("land/");
  const core = await WrenholtCore({ page });
  const call = (name, ret, args, values) => core.ccall(name, ret, args, values);
  // A text of any length, handed over in the core's heap: ccall would copy it onto its stack.
  function callWithText(name, args, text) {
    const size = core.lengthBytesUTF8(text) + 1, at = core._malloc(size);
    core.stringToUTF8(text, at, size);
    try { return call(name, "string", args.map(() => "string").concat("number"), args.concat(at)); }
    finally { core._free(at); }
  }

  const land = await fetched;
  const stageDoc = land.documents && land.documents.find(([file]) => file === "stage.json");
  if (stageDoc) sound = createSound(JSON.parse(documentText(stageDoc[1])).sounds || {}, "land/");
  const landError = land.error || addDocuments(core, land.documents);
  if (landError) { status.textContent = landError; return; }
  // Every key of the saved game goes to the core as it stands: the core reads it, by the rules
  // a save file is read by, and decides what it is.
  const stored = {};
  let saving = await holding;
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key.startsWith(SAVE_PREFIX) && key !== OPEN_KEY) stored[key] = localStorage.getItem(key);
    }
  } catch (e) {
    saving = null;
    notice("storage", NO_STORAGE);
  }
  if (!saving && !notices.size) notice("elsewhere", ELSEWHERE);
  const launched = JSON.parse(callWithText("wh_launch", [], JSON.stringify(stored)));
  if (launched.error) { status.textContent = launched.error; return; }
  if (launched.found === "damaged" && saving) {
    notice("damaged", DAMAGED);
    setTimeout(() => notice("damaged", ""), DAMAGED_MS);
  }
  status.remove();
  const stageW = call("wh_stage_width", "number", [], []);
  const stageH = call("wh_stage_height", "number", [], []);
  const background = call("wh_background", "string", [], []);
  // Motion is for a player who watches; one who asks the browser for less gets still pictures.
  const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");
  const fitMotion = () => call("wh_set_motion", null, ["number"], [lessMotion.matches ? 0 : 1]);
  fitMotion();
  lessMotion.addEventListener("change", () => { fitMotion(); wake(); });
  document.documentElement.style.setProperty("--land", background);
  document.documentElement.style.setProperty("--stage-w", stageW);
  document.documentElement.style.setProperty("--stage-h", stageH);
  // The stage stretched over the safe area, or kept in proportion with the land's colour round
  // it (index.html), as the player's setting has it; asked at launch and after every press.
  let keepProportions = null;
  function fitStage() {
    const keep = call("wh_keep_proportions", "number", [], []) === 1;
    if (keep === keepProportions) return;
    keepProportions = keep;
    canvas.classList.toggle("keep", keep);
    dirty = true;
  }

  // Browsers may clear the storage of a site left unvisited for days; once there is a game worth
  // keeping, ask to keep it. A refusal changes nothing: the save goes on in local storage.
  let persistAsked = false;
  function askToPersist() {
    persistAsked = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // A write refused (the storage full) loses nothing: the core asks for it again, with all that
  // changed meanwhile, at the next flush; the player is told until one goes through.
  function flushSave() {
    if (!saving) return;
    if (!saving()) { saving = null; notice("elsewhere", ELSEWHERE); return; }
    const text = call("wh_store_writes", "string", [], []);
    if (!text) return;
    const writes = JSON.parse(text);
    let done = 0, refusal = null;
    try {
      for (const [key, value] of writes) {
        if (value === null) localStorage.removeItem(key); else localStorage.setItem(key, value);
        done++;
      }
    } catch (e) {
      refusal = e;
    }
    call("wh_store_written", null, ["number"], [done]);
    if (refusal) {
      if (!notices.has("full")) console.log("wrenholt: the save is not written: " + refusal);
      notice("full", refusal.name === "QuotaExceededError" ? FULL : REFUSED);
      return;
    }
    notice("full", "");
    if (!persistAsked) askToPersist();
  }

  // ------------------------------------------------------------ painting
  // A change repaints only where the new list differs from the one painted last (see damage.js):
  // clipped to those rectangles, the background filled there and only the items that touch them
  // drawn. A new size of the canvas, a picture that arrives and the first paint repaint all.
  let items = [];
  let dirty = true;
  let painted = null; // the list last painted, as damage.js describes it; null: repaint all
  let lastDamage = null;

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.round(canvas.clientWidth * ratio), h = Math.round(canvas.clientHeight * ratio);
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; dirty = true; painted = null; }
  }

  function style(g, p) {
    if (p.c) return p.c;
    const grad = p.lin ? g.createLinearGradient(p.lin[0], p.lin[1], p.lin[2], p.lin[3])
                       : g.createRadialGradient(p.rad[0], p.rad[1], 0, p.rad[0], p.rad[1], p.rad[2]);
    for (const [offset, color] of p.st) grad.addColorStop(Math.min(Math.max(offset, 0), 1), color);
    return grad;
  }

  function tracePath(g, s) {
    g.beginPath();
    const p = s.g;
    if (s.k === "r") {
      const r = Math.min(s.r || 0, p[2] / 2, p[3] / 2);
      if (r > 0) {
        g.moveTo(p[0] + r, p[1]);
        g.arcTo(p[0] + p[2], p[1], p[0] + p[2], p[1] + p[3], r);
        g.arcTo(p[0] + p[2], p[1] + p[3], p[0], p[1] + p[3], r);
        g.arcTo(p[0], p[1] + p[3], p[0], p[1], r);
        g.arcTo(p[0], p[1], p[0] + p[2], p[1], r);
        g.closePath();
      } else g.rect(p[0], p[1], p[2], p[3]);
    } else if (s.k === "e") {
      if (p[2] > 0 && p[3] > 0) g.ellipse(p[0] + p[2] / 2, p[1] + p[3] / 2, p[2] / 2, p[3] / 2, 0, 0, 2 * Math.PI);
    } else {
      g.moveTo(p[0], p[1]);
      for (let i = 2; i + 1 < p.length; i += 2) g.lineTo(p[i], p[i + 1]);
      if (s.k === "p") g.closePath();
    }
  }

  function font(size, bold) { return (bold ? "bold " : "") + size + 'px "DejaVu Sans", Verdana, sans-serif'; }

  function drawText(g, text, x, y, size, bold, align, fill) {
    g.font = font(size, bold);
    g.textAlign = align;
    g.textBaseline = "alphabetic";
    g.fillStyle = fill;
    g.fillText(text, x, y);
  }

  function drawShape(g, s) {
    if (s.k === "t") { drawText(g, s.text, s.x, s.y, s.size, s.bold, s.align, s.f ? style(g, s.f) : "#fff"); return; }
    tracePath(g, s);
    if (s.f) { g.fillStyle = style(g, s.f); g.fill(); }
    if (s.s) {
      g.strokeStyle = style(g, s.s.p);
      g.lineWidth = s.s.w;
      g.lineJoin = "round";
      g.lineCap = "round";
      g.stroke();
    }
  }

  // The shadow a glow casts, in device pixels, whatever the item's transform.
  const shadowBlur = (glow, sx) => glow.blur * sx * 2;

  const inks = new Map();
  const damage = createDamage((text, size, bold, align) => {
    const key = size + (bold ? "b" : "") + align + text;
    let m = inks.get(key);
    if (!m) {
      ctx.font = font(size, bold);
      ctx.textAlign = align;
      ctx.textBaseline = "alphabetic";
      const t = ctx.measureText(text);
      m = [t.actualBoundingBoxLeft, t.actualBoundingBoxRight, t.actualBoundingBoxAscent, t.actualBoundingBoxDescent];
      inks.set(key, m);
    }
    return m;
  }, shadowBlur);

  // ------------------------------------------------------------ SVG art
  // The browser draws the land's SVG files itself. Each file is fetched and decoded once, and
  // each picture kept as a bitmap of the size it is shown at, so a frame only copies pixels.
  // The bitmaps are bounded by what the screen shows: the view's and, rendered ahead while the
  // player looks, the backdrops of the views one tap away; past that the least recently drawn
  // go first, never one the last paint drew. The decoded files are bounded likewise.
  const ART_SCREENS = 3; // the view shown and the views a tap away, each a screen of pixels at most
  const ART_FILES_KEPT = 8; // decoded files kept past the near ones
  const artFiles = new Map(); // file -> { image, failed, used }
  const artBitmaps = new Map(); // file and sizes -> { canvas, bytes, used }
  let artBytes = 0, artClock = 0, artPending = 0;
  let shownArt = new Set(); // the bitmaps the last paint drew
  let nearFiles = new Set(), nearViews = []; // what wh_art_near named last
  let renderedInPaints = []; // for tests: the files a paint had to render afresh
  const artBudget = () => ART_SCREENS * canvas.width * canvas.height * 4;

  function artFile(file) {
    let art = artFiles.get(file);
    if (art) { art.used = ++artClock; return art; }
    art = { image: null, failed: false, used: ++artClock };
    artFiles.set(file, art);
    const image = new Image();
    image.src = "land/" + file;
    artPending++;
    image.decode()
      .then(() => {
        art.image = image;
        // Only a picture the list shows repaints; one fetched ahead waits to be shown.
        if (items.some(it => it.svg === file)) { dirty = true; painted = null; wake(); }
        else prepareSoon();
      })
      .catch(() => { art.failed = true; console.error("Wrenholt: cannot draw land/" + file); })
      .finally(() => { artPending--; });
    return art;
  }

  // Forgets the decoded files neither near nor among the most recently used.
  function trimArtFiles() {
    const spare = [...artFiles].filter(([file, art]) => !nearFiles.has(file) && !art.failed && art.image)
      .sort((a, b) => b[1].used - a[1].used);
    for (const [file] of spare.slice(ART_FILES_KEPT)) artFiles.delete(file);
  }

  // Whether the list shows a picture still on its way.
  function artArriving(list) {
    return list.some(it => it.svg && !artFile(it.svg).image && !artFile(it.svg).failed);
  }

  const bitmapKey = (file, box, place) =>
    file + " " + box[2] + " " + box[3] + " " + Math.round(place.dw * 64) + " " + Math.round(place.dh * 64);

  function artBitmap(image, box, place) {
    const canvas = document.createElement("canvas");
    canvas.width = place.w;
    canvas.height = place.h;
    const g = canvas.getContext("2d");
    // A flipped placement shows the picture mirrored, as its shapes are.
    g.setTransform(place.dw / box[2], 0, 0, place.dh / box[3], place.dw < 0 ? -place.dw : 0, place.dh < 0 ? -place.dh : 0);
    g.drawImage(image, 0, 0, box[2], box[3]);
    return { canvas, bytes: canvas.width * canvas.height * 4, used: 0 };
  }

  // Keeps a new bitmap of `bytes`, making room for it without dropping those `spared`; one the
  // screen must show is kept even past the budget, one rendered ahead only within it. Returns
  // whether it was kept.
  function keepBitmap(key, bytes, make, spared, mustShow) {
    const spare = [...artBitmaps].filter(([k]) => !spared.has(k)).sort((a, b) => a[1].used - b[1].used);
    const room = artBudget() - artBytes + spare.reduce((n, [, b]) => n + b.bytes, 0);
    if (!mustShow && bytes > room) return null;
    while (artBytes + bytes > artBudget() && spare.length) {
      const [k, b] = spare.shift();
      artBitmaps.delete(k);
      artBytes -= b.bytes;
    }
    const bitmap = make();
    artBitmaps.set(key, bitmap);
    artBytes += bitmap.bytes;
    return bitmap;
  }

  function drawArt(g, it, sx, sy) {
    const art = artFile(it.svg);
    if (!art.image) return;
    const box = it.box, place = artPlacement(it, sx, sy);
    if (!place.dw || !place.dh) return;
    const key = bitmapKey(it.svg, box, place);
    let bitmap = artBitmaps.get(key);
    if (!bitmap) {
      bitmap = keepBitmap(key, place.w * place.h * 4, () => artBitmap(art.image, box, place), shownArt, true);
      renderedInPaints.push(it.svg);
    }
    bitmap.used = ++artClock;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.shadowBlur = 0;
    g.drawImage(bitmap.canvas, place.x, place.y);
  }

  // The art of the view shown and of the views one hotspot away, fetched before it is needed.
  function fetchArtNear() {
    const near = call("wh_art_near", "string", [], []);
    if (!near) return;
    const { files, views } = JSON.parse(near);
    nearFiles = new Set(files);
    nearViews = views;
    for (const file of files) artFile(file);
    trimArtFiles();
    prepareSoon();
  }

  // Renders ahead, one a task while the page has nothing else to do, the backdrop of each view
  // a tap away at the size the canvas will show it, so that the tap only copies its pixels. Stops
  // where the budget would take a bitmap the view shown draws.
  let preparing = 0;
  const idle = window.requestIdleCallback || (fn => setTimeout(fn, 50));
  function prepareSoon() {
    if (!preparing && started) preparing = idle(prepareOne);
  }
  function prepareOne() {
    preparing = 0;
    if (dirty || frameAsked) { prepareSoon(); return; } // the view shown goes first
    const sx = canvas.width / stageW, sy = canvas.height / stageH;
    const backdrops = nearViews.map(([file, ...box]) => {
      const place = artPlacement({ box, t: [1, 1, 0, 0] }, sx, sy);
      return { file, box, place, key: bitmapKey(file, box, place) };
    });
    // Neither what is shown nor another backdrop a tap away makes room for one.
    const spared = new Set([...shownArt, ...backdrops.map(b => b.key)]);
    for (const { file, box, place, key } of backdrops) {
      const art = artFiles.get(file);
      if (!art || !art.image || artBitmaps.has(key)) continue;
      const bitmap = keepBitmap(key, place.w * place.h * 4, () => artBitmap(art.image, box, place), spared, false);
      if (!bitmap) return;
      bitmap.used = ++artClock;
      bitmap.canvas.getContext("2d").getImageData(0, 0, 1, 1); // rendered now, not when first drawn
      prepareSoon();
      return;
    }
  }

  // ------------------------------------------------------------ the paint
  // Draws `view` on `g`, all of it or only inside `only` ([x, y, w, h] in canvas pixels).
  function paintView(g, view, only) {
    const sx = view.width / stageW, sy = view.height / stageH;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.save();
    g.fillStyle = background;
    if (only) {
      g.beginPath();
      g.rect(only[0], only[1], only[2], only[3]);
      g.clip();
      g.fillRect(only[0], only[1], only[2], only[3]);
    } else g.fillRect(0, 0, view.width, view.height);
    const glows = [];
    let n = -1;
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
      g.globalAlpha = Math.min(1, it.a);
      if (it.svg) { drawArt(g, it, sx, sy); continue; }
      const t = it.t, glow = glows[glows.length - 1];
      g.setTransform(sx * t[0], 0, 0, sy * t[1], sx * t[2], sy * t[3]);
      if (glow) { g.shadowColor = glow.c; g.shadowBlur = shadowBlur(glow, sx); }
      else g.shadowBlur = 0;
      if (it.shape) drawShape(g, it.shape);
      else {
        const f = it.field, [x, y] = fieldAnchor(f);
        drawText(g, f.text, x, y, f.size, f.bold, f.align, f.c);
      }
    }
    g.restore();
    g.globalAlpha = 1;
    g.shadowBlur = 0;
  }

  function paint() {
    fitCanvas();
    const sx = canvas.width / stageW, sy = canvas.height / stageH;
    shownArt = new Set(items.filter(it => it.svg).map(it => bitmapKey(it.svg, it.box, artPlacement(it, sx, sy))));
    const view = damage.describe(items, sx, sy, canvas.width, canvas.height);
    const rects = painted ? damage.damage(painted, view) : null;
    painted = view;
    dirty = false;
    lastDamage = rects;
    // One rectangle at a time (see damage.js).
    if (!rects) paintView(ctx, view, null);
    else for (const r of rects) paintView(ctx, view, r);
  }

  // For tests: the list last painted, painted whole on a canvas of its own.
  let wholeCanvas = null;
  function paintedWhole() {
    if (!wholeCanvas) wholeCanvas = document.createElement("canvas");
    wholeCanvas.width = painted.width;
    wholeCanvas.height = painted.height;
    paintView(wholeCanvas.getContext("2d"), painted, null);
    return wholeCanvas;
  }

  // ------------------------------------------------------------ input and time
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * stageW / r.width, (e.clientY - r.top) * stageH / r.height];
  }
  let lastInput = performance.now();
  // A finger held still where it pressed a control shows what can be tapped (the game says
  // which controls, asked before it hears the press, which may change what lies there).
  const LONG_PRESS_MS = 500, LONG_PRESS_SLACK = 12; // stage units a held finger may wander
  let held = null;
  function holdFinger(kind, e, x, y) {
    if (held && (kind !== 1 || Math.hypot(x - held.x, y - held.y) > LONG_PRESS_SLACK)) {
      clearTimeout(held.timer);
      held = null;
    }
    if (kind === 0 && e.pointerType === "touch" && call("wh_hint_control", "number", ["number", "number"], [x, y])) {
      held = { x, y, timer: setTimeout(() => { held = null; call("wh_show_tappable", null, [], []); wake(); }, LONG_PRESS_MS) };
    }
  }
  const pointer = kind => e => {
    e.preventDefault();
    if (kind === 0) canvas.setPointerCapture(e.pointerId);
    const [x, y] = stagePoint(e);
    holdFinger(kind, e, x, y);
    call("wh_pointer", null, ["number", "number", "number"], [kind, x, y]);
    if (kind !== 1) fitStage();
    if (kind === 1) canvas.style.cursor = call("wh_hand_cursor", "number", ["number", "number"], [x, y]) ? "pointer" : "default";
    lastInput = performance.now();
    wake();
  };
  canvas.addEventListener("pointerdown", pointer(0), { passive: false });
  canvas.addEventListener("pointermove", pointer(1), { passive: false });
  canvas.addEventListener("pointerup", pointer(2), { passive: false });
  canvas.addEventListener("contextmenu", e => e.preventDefault());
  // A browser lets the audio start only in an event that is a user activation: a mouse's press,
  // but a touch's only at its end. Every such event resumes it (a phone may suspend it again).
  for (const type of ["pointerdown", "pointerup", "touchend", "click", "keydown"])
    window.addEventListener(type, () => { if (sound) sound.resume(); }, { capture: true, passive: true });
  window.addEventListener("keyup", e => {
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
  // Upright, the "turn your device" screen hides the stage (index.html): a game in play pauses
  // there as it does when left idle, and shows its pause once turned back.
  const upright = window.matchMedia("(orientation: portrait)");
  upright.addEventListener("change", () => {
    if (upright.matches) { call("wh_notice", null, ["number"], [0]); wake(); }
  });

  const ART_WAIT_MS = 250;
  let last = performance.now(), idleSent = false, listSince = last;
  // The loop runs a frame only when there is something to do: input, a paint that waits, or the
  // game's next due time (every display frame while something moves, else its next timer).
  const FRAME_MS = 50;
  const START_MS = 5000; // after the navigation: a first view that never rests has started by then
  let frameAsked = false, wakeTimer = 0;
  function wake() {
    if (frameAsked) return;
    frameAsked = true;
    clearTimeout(wakeTimer);
    requestAnimationFrame(frame);
  }
  function sleep(now) {
    if (dirty) { wake(); return; } // a paint still waits for its pictures or a resize
    let wait = call("wh_next_wake", "number", [], []);
    if (wait < 0) wait = Infinity;
    // The first picture is the first view at rest: the boot frame the game passes through on
    // its way there would otherwise have the sounds compete with the view's own files.
    if (!started && ((wait >= FRAME_MS && !artPending) || now >= START_MS)) afterFirstPicture();
    const motion = call("wh_motion_wake", "number", ["number"], [now]);
    if (motion >= 0) wait = Math.min(wait, motion);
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
    const list = call("wh_draw_list", "string", ["number"], [now]);
    if (list) { const change = JSON.parse(list); items.splice(change.from, change.to - change.from, ...change.items); dirty = true; listSince = now; fetchArtNear(); }
    // A new view waits a moment for its pictures rather than showing without them.
    if (dirty && (!artArriving(items) || now - listSince > ART_WAIT_MS)) paint();
    sleep(now);
  }
  fitStage();
  wake();

  // For tests and bug reports: what the game shows, by the names the rules use.
  window.wrenholt = {
    scene: () => call("wh_scene", "string", [], []),
    element: name => { const j = call("wh_element", "string", ["string"], [name]); return j ? JSON.parse(j) : null; },
    stageSize: () => [stageW, stageH],
    // The line the player is told something in, or "" while none is shown.
    notice: () => (noticeLine.hidden ? "" : noticeLine.textContent),
    artPending: () => artPending,
    // The bitmaps kept against their budget (bytes), the backdrops of the views a tap away and
    // which of them are rendered ahead, and the files the paints rendered afresh.
    art: () => ({ bytes: artBytes, budget: artBudget(), kept: [...artBitmaps.keys()], shown: [...shownArt],
                  near: nearViews.map(([file]) => file), prepared: [...new Set([...artBitmaps.keys()].map(k => k.split(" ")[0]))],
                  renderedInPaints }),
    // The rectangles the last paint repainted ([x, y, w, h] in canvas pixels), null when it
    // repainted all; and that list painted whole, to compare the canvas with.
    lastDamage: () => lastDamage,
    paintedWhole,
    ready: true,
  };
})();
