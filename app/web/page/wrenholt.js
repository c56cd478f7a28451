// The page of the web build, started here: loads the core and the land, launches the game on
// the saved one and hands over to the loop. Its parts: the land's documents (land.js), the save
// (storage.js), painting (paint.js), the loop (loop.js), input (input.js) and sound (sound.js).
// It holds no rule of the game.
import { createNotices } from "./notice.js";
import { createStorage } from "./storage.js";
import { addDocuments, documentText, fetchLand, fetchManifest, streamRest } from "./land.js";
import { prepareStartPictures } from "./start_picture.js";
import { createSound } from "./sound.js";
import { createPainter, fitToScreen, loadFaces } from "./paint.js";
import { createLoop } from "./loop.js";
import { listenForInput } from "./input.js";

const canvas = document.getElementById("stage");
const status = document.getElementById("status");
const notices = createNotices(document.getElementById("notice"));
const storage = createStorage(notices);

// What more than one part of the page reads and changes.
const shared = {
  sound: null, // made as soon as the land names its sounds, opened after the first picture (see sound.js)
  lastInput: performance.now(), // the player's last press, move or key: an idle game pauses
};

// What the core asks of the page.
const services = {
  playSound(name, volume, loops) { return shared.sound ? shared.sound.play(name, volume, loops) : 0; },
  stopSound(handle) { if (shared.sound) shared.sound.stop(handle); },
  stopAllSounds() { if (shared.sound) shared.sound.stopAll(); },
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
// alone can hold the page up for tens of milliseconds). The worker comes once the rest of the
// land is in, so that it takes those documents from the browser's cache, not a second time from
// the network.
function afterFirstPicture(rest) {
  if (shared.sound) shared.sound.open();
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  const register = () => navigator.serviceWorker.register("sw.js").catch(e => console.log("wrenholt: no offline play: " + e));
  if (rest) rest.whenWhole(register); else register();
}

// The core running with the land's first documents read into it (all of them when there is
// no rest to stream), or the line that says why it cannot.
async function loadGame(manifest) {
  // The land's first documents come down while the core compiles; neither waits for the other (land.js).
  const fetched = fetchLand("land/", manifest);
  const core = await window.wrenholtCore; // started by index.html
  core.page = services;
  const call = (name, ret, args, values) => core.ccall(name, ret, args, values);
  const land = await fetched;
  const stageDoc = land.documents && land.documents.find(([file]) => file === "stage.json");
  if (stageDoc) shared.sound = createSound(JSON.parse(documentText(stageDoc[1])).sounds || {}, "land/");
  let error = land.error || addDocuments(core, land.documents);
  if (!error && !land.rest.length) error = call("wh_finish_land", "string", [], []);
  return error ? { error } : { core, call, rest: land.rest };
}

// A land that cannot be read whole, said in one line where the stage was.
function stopOn(line) {
  status.textContent = line;
  document.body.append(status);
  canvas.style.visibility = "hidden";
}

// The player's input reaches the game only on the whole land: input before the rest is read
// reads what has come at once, and what has not come yet holds it until it has.
function inputOnTheWholeLand(call, rest, wake) {
  if (!rest) return call;
  const held = [];
  const input = new Set(["wh_pointer", "wh_key", "wh_notice"]);
  rest.whenWhole(line => { if (!line) { for (const c of held.splice(0)) call(...c); wake(); } });
  return (name, ret, args, values) => {
    if (!input.has(name) || rest.whole() || rest.readAll()) return call(name, ret, args, values);
    held.push([name, ret, args, values]);
    return null;
  };
}

// The rest of the land read a document per idle moment, from the first picture on.
function readRestWhenIdle(rest) {
  const idle = window.requestIdleCallback || (fn => setTimeout(fn, 50));
  const next = () => {
    if (rest.step()) { idle(next); return; }
    const coming = rest.arrival();
    if (coming) coming.then(() => idle(next));
  };
  idle(next);
}

// A text of any length, handed over in the core's heap: ccall would copy it onto its stack.
function callWithText(core, name, args, text) {
  const size = core.lengthBytesUTF8(text) + 1, at = core._malloc(size);
  core.stringToUTF8(text, at, size);
  try { return core.ccall(name, "string", args.map(() => "string").concat("number"), args.concat(at)); }
  finally { core._free(at); }
}

// The land's stage, its colour round it and the player's wish for less motion, given to the page.
function fitPageToLand(call) {
  const stage = {
    width: call("wh_stage_width", "number", [], []),
    height: call("wh_stage_height", "number", [], []),
    background: call("wh_background", "string", [], []),
  };
  const root = document.documentElement.style;
  root.setProperty("--land", stage.background);
  root.setProperty("--stage-w", stage.width);
  root.setProperty("--stage-h", stage.height);
  return stage;
}

// Motion is for a player who watches; one who asks the browser for less gets still pictures.
function followMotionWish(call, wake) {
  const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");
  const fitMotion = () => call("wh_set_motion", null, ["number"], [lessMotion.matches ? 0 : 1]);
  fitMotion();
  lessMotion.addEventListener("change", () => { fitMotion(); wake(); });
}

async function start() {
  const manifest = fetchManifest("land/");
  fitToScreen(canvas);
  loadFaces(canvas);
  const prepared = prepareStartPictures("land/", manifest, canvas);
  const loaded = await loadGame(manifest);
  if (loaded.error) { status.textContent = loaded.error; return; }
  const { core, call } = loaded;
  const launched = JSON.parse(callWithText(core, "wh_launch", [], JSON.stringify(await storage.stored())));
  if (launched.error) { status.textContent = launched.error; return; }
  storage.launched(launched.found, call);
  status.remove();
  const stage = fitPageToLand(call);
  let loop = null;
  const painter = createPainter(canvas, call, stage, () => loop.wake());
  painter.adopt(await prepared);
  const rest = loaded.rest.length ? streamRest(core, "land/", loaded.rest) : null;
  if (rest) rest.whenWhole(line => { if (line) stopOn(line); else painter.fetchArtNear(); });
  // After the frame that shows the first picture, not in it: the audio context and the worker
  // would hold up its presentation.
  loop = createLoop({ call, painter, storage, shared, afterFirstPicture: () => setTimeout(() => {
    if (rest) { rest.fetch(); readRestWhenIdle(rest); }
    afterFirstPicture(rest);
    painter.renderAhead();
  }, 0) });
  followMotionWish(call, loop.wake);
  listenForInput({ canvas, call: inputOnTheWholeLand(call, rest, loop.wake), stage, painter, loop, storage, shared });
  painter.fitStage();
  loop.wake();

  // For tests and bug reports: what the game shows, by the names the rules use.
  window.wrenholt = {
    scene: () => call("wh_scene", "string", [], []),
    element: name => { const j = call("wh_element", "string", ["string"], [name]); return j ? JSON.parse(j) : null; },
    stageSize: () => [stage.width, stage.height],
    // The line the player is told something in, or "" while none is shown.
    notice: notices.text,
    artPending: painter.artPending,
    // The kept art against its budget, and what was rendered ahead (see art.js).
    art: painter.art,
    // The rectangles the last paint repainted, what it left out, and that list painted whole (see paint.js).
    lastDamage: painter.lastDamage,
    lastHidden: painter.lastHidden,
    paintedWhole: painter.paintedWhole,
    // Whether the whole land is read (the rest streams in after the first picture, see land.js).
    landWhole: () => !rest || rest.whole(),
    ready: true,
  };
}

start();
