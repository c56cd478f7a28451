// The draw list's wire format, app/web/draw_list_schema.json, from the page's side. While the game
// is played (views, the bar, a drag, a board, the menu), every change the core hands the page is
// kept; each must be of the schema. Then the page's own painter (paint.js, damage.js, from their
// sources: the build bundles them) is handed those changes again with every object of them
// watched: each key it reads must be one the schema names for that kind of record (reading a key
// a record lacks, to tell kinds apart, is fine), every key the schema names must be read
// somewhere, unless the schema says the page leaves it unread, and those must not be. Last, what
// the short keys save is measured.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { run, openGame, scenarioSave, tap } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const schema = JSON.parse(readFileSync(path.join(here, "../../app/web/draw_list_schema.json"), "utf8"));
const pageSources = path.join(here, "../../app/web/page");
const records = schema.records;

// The records `name` may be: itself, or what it is one of, each in turn.
const kinds = name => records[name]["one of"] ? records[name]["one of"].flatMap(kinds) : [name];
// The family a record belongs to: the records of the union that holds it, or itself alone.
const family = new Map();
for (const [name, r] of Object.entries(records)) if (r["one of"]) for (const k of kinds(name)) family.set(k, kinds(name));

const COLOUR = /^rgba\(\d{1,3},\d{1,3},\d{1,3},[-+.e0-9]+\)$/;
const primitives = {
  number: v => typeof v === "number",
  count: v => Number.isInteger(v) && v >= 0,
  boolean: v => typeof v === "boolean",
  text: v => typeof v === "string",
  colour: v => typeof v === "string" && COLOUR.test(v),
  alignment: v => ["left", "center", "right"].includes(v),
};
assert.deepEqual(Object.keys(primitives).sort(), Object.keys(schema.types).sort(), "the schema's types are these");

// Checks `v` against `type`; returns "" or why not. `at` is the value's path, and `classes`
// gets, for each object the value holds, its path and the record it is.
function check(type, v, at, classes) {
  if (typeof type === "object" && "is" in type) return v === type.is ? "" : `${at}: not ${type.is}`;
  if (typeof type === "object") return checkList(type, v, at, classes);
  if (primitives[type]) return primitives[type](v) ? "" : `${at}: not a ${type}: ${JSON.stringify(v)}`;
  const r = records[type];
  if (r["one of"]) {
    const fits = r["one of"].map(k => { const own = new Map(); return [check(k, v, at, own), own]; }).filter(([why]) => !why);
    if (fits.length !== 1) return `${at}: ${type} matched by ${fits.length}`;
    for (const [p, k] of fits[0][1]) classes.set(p, k);
    return "";
  }
  if (r.tuple) {
    if (!Array.isArray(v) || v.length !== r.tuple.length) return `${at}: not a ${type}`;
    return r.tuple.map((t, i) => check(t, v[i], `${at}.${i}`, classes)).find(Boolean) || "";
  }
  if (r.list) return checkList(r, v, at, classes);
  if (typeof v !== "object" || v === null || Array.isArray(v)) return `${at}: ${type} not an object`;
  for (const key of Object.keys(v)) if (!(key in r.keys)) return `${at}: ${type} with a key it has not: ${key}`;
  for (const [key, wanted] of Object.entries(r.keys)) {
    if (!(key in v)) { if (wanted.optional) continue; return `${at}: ${type} without ${key}`; }
    const why = check(wanted.type, v[key], `${at}.${key}`, classes);
    if (why) return why;
  }
  classes.set(at, type);
  return "";
}

function checkList(t, v, at, classes) {
  if (!Array.isArray(v)) return `${at}: not a list`;
  if (t.length !== undefined && v.length !== t.length) return `${at}: not ${t.length} long`;
  if (t.even && v.length % 2) return `${at}: of an odd length`;
  return v.map((e, i) => check(t.list, e, `${at}.${i}`, classes)).find(Boolean) || "";
}

// In the page: the core's changes kept as they come, before the page reads them.
function keepTheWire() {
  window.wire = [];
  let real;
  Object.defineProperty(window, "WrenholtCore", {
    configurable: true,
    get: () => real,
    set: made => {
      real = options => made(options).then(core => {
        const ccall = core.ccall;
        core.ccall = (name, ...rest) => {
          const answer = ccall.call(core, name, ...rest);
          if (name === "wh_draw_list" && answer) window.wire.push(answer);
          return answer;
        };
        return core;
      });
    },
  });
}

// In the page: the page's painter handed the kept changes, every object of them watched; gives
// [path, key] for each key read, as "change.items.n.key...".
async function readsOfThePainter() {
  const { createPainter } = await import("./page-src/paint.js");
  // Another core for the painter's questions, not the game's, which stays as it is.
  const core = await WrenholtCore({ page: {} });
  const canvas = document.createElement("canvas");
  canvas.style.width = "844px";
  canvas.style.height = "390px";
  document.body.append(canvas);
  const answers = { wh_art_near: "", wh_keep_proportions: 0 };
  const call = (name, ...rest) => (name in answers ? answers[name] : core.ccall(name, ...rest));
  const [width, height] = window.wrenholt.stageSize();
  const painter = createPainter(canvas, call, { width, height, background: "#000" }, () => {});
  const reads = [];
  // JSON.stringify lists an object's keys, then gets each: those gets are no reading of a key.
  const watch = (v, at) => {
    if (typeof v !== "object" || v === null) return v;
    if (Array.isArray(v)) return v.map((e, i) => watch(e, `${at}.${i}`));
    const watched = Object.fromEntries(Object.entries(v).map(([k, e]) => [k, watch(e, `${at}.${k}`)]));
    let listed = [];
    return new Proxy(watched, {
      ownKeys: target => { listed = Reflect.ownKeys(target); return listed; },
      get: (target, key) => {
        if (typeof key === "string" && key !== "toJSON") {
          if (listed[0] === key) listed.shift(); else reads.push([at, key]);
        }
        return target[key];
      },
    });
  };
  window.wire.forEach((text, n) => {
    painter.apply(watch(JSON.parse(text), String(n)));
    painter.paint();
  });
  return reads;
}

const save = scenarioSave("new_game.json", "one_piece_in_blue.json");

// Drags an element with the mouse to a point of the stage, given as shares of its size.
async function drag(page, name, [x, y]) {
  const [from, to] = await page.evaluate(([n, x, y]) => {
    const e = window.wrenholt.element(n), [w, h] = window.wrenholt.stageSize();
    const r = document.getElementById("stage").getBoundingClientRect();
    return [[r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h],
            [r.left + x * r.width, r.top + y * r.height]];
  }, [name, x, y]);
  await page.mouse.move(...from);
  await page.mouse.down();
  for (let i = 1; i <= 8; i++) await page.mouse.move(from[0] + (to[0] - from[0]) * i / 8, from[1] + (to[1] - from[1]) * i / 8);
  await page.mouse.up();
  await page.waitForTimeout(800);
}

const readable = name => name.replace(/[^a-z0-9]+([a-z0-9])/gi, (_, c) => c.toUpperCase());

// The wire with every key the schema's readable name instead, as the page would be sent it.
function withReadableKeys(type, v) {
  if (typeof type === "object" && "is" in type) return v;
  if (typeof type === "object") return v.map(e => withReadableKeys(type.list, e));
  if (primitives[type]) return v;
  const r = records[type];
  if (r["one of"]) return withReadableKeys(r["one of"].find(k => !check(k, v, "", new Map())), v);
  if (r.tuple) return v.map((e, i) => withReadableKeys(r.tuple[i], e));
  if (r.list) return v.map(e => withReadableKeys(r.list, e));
  return Object.fromEntries(Object.entries(v).map(([k, e]) => [readable(r.keys[k].name), withReadableKeys(r.keys[k].type, e)]));
}

// The build beside the page's module sources, at page-src/: the build ships them as one, and the
// painter is taken from its own source.
function withPageSources(dist) {
  const dir = mkdtempSync(path.join(os.tmpdir(), "wrenholt-wire-"));
  for (const entry of readdirSync(dist)) symlinkSync(path.join(dist, entry), path.join(dir, entry));
  symlinkSync(pageSources, path.join(dir, "page-src"));
  return dir;
}

await run("what the core hands the page and what the page reads of it are the wire schema's", async test => {
  test.site.root = withPageSources(test.dist);
  const { context, page } = await openGame(test, { context: { deviceScaleFactor: 2 }, scripts: [keepTheWire], save });
  // The cloister with a piece in the bar, dragged; a board, a tile of it chosen (it glows); the menu.
  await tap(page, "dead");
  await drag(page, "obj1", [0.4, 0.5]);
  for (const step of ["s35", "puz2.b6", "bck_btn", "pause_btn", "menu_hint"]) {
    await tap(page, step);
    await page.waitForTimeout(400);
  }
  const wire = await page.evaluate(() => window.wire);
  const classes = new Map();
  wire.forEach((text, n) => {
    const why = check(schema.start, JSON.parse(text), String(n), classes);
    assert.equal(why, "", `change ${n} is not of the schema`);
  });
  const shown = [...classes.values()];
  for (const kind of ["group", "group end", "glow", "shape item", "picture", "text field"])
    assert.ok(shown.includes(kind), `no ${kind} in ${wire.length} changes: the play shows too little to check the page by`);

  const unknown = new Set(), read = new Set();
  for (const [at, key] of await page.evaluate(readsOfThePainter)) {
    const kind = classes.get(at);
    assert.ok(kind, `the page read ${key} of ${at}, which the wire does not hold`);
    const named = (family.get(kind) || [kind]).some(k => records[k].keys && key in records[k].keys);
    if (!named) unknown.add(`${kind}.${key}`);
    if (records[kind].keys[key]) read.add(`${kind}.${key}`);
  }
  assert.deepEqual([...unknown], [], "the page reads keys the schema does not name");
  const present = new Set(), unread = new Set();
  for (const text of wire) collectKeys(schema.start, JSON.parse(text), present);
  for (const [name, r] of Object.entries(records)) for (const [key, wanted] of Object.entries(r.keys || {})) if (wanted.unread) unread.add(`${name}.${key}`);
  const neverRead = [...present].filter(k => !read.has(k) && !unread.has(k));
  assert.deepEqual(neverRead, [], "keys the core writes and the page never reads: the schema should say why");
  assert.deepEqual([...unread].filter(k => read.has(k)), [], "keys the schema calls unread, which the page reads");

  const long = t => JSON.stringify(withReadableKeys(schema.start, JSON.parse(t))).length;
  const bytes = wire.reduce((s, t) => s + t.length, 0), longer = wire.reduce((s, t) => s + long(t), 0);
  const kb = n => (n / 1000).toFixed(1) + " KB";
  const largest = wire.reduce((a, b) => (b.length > a.length ? b : a));
  console.log(`${wire.length} changes, ${kb(bytes / wire.length)} each on average with the short keys, ${kb(longer / wire.length)} ` +
              `with readable ones (${((longer / bytes - 1) * 100).toFixed(0)}% more); the largest ${kb(largest.length)} against ` +
              `${kb(long(largest))}`);
  await context.close();
  rmSync(test.site.root, { recursive: true });
});

// Every "record.key" the value holds.
function collectKeys(type, v, into) {
  const classes = new Map();
  check(type, v, "", classes);
  const walk = (at, value) => {
    const kind = classes.get(at);
    if (kind && typeof value === "object" && !Array.isArray(value)) for (const key of Object.keys(value)) into.add(`${kind}.${key}`);
    if (typeof value === "object" && value !== null) for (const [k, e] of Object.entries(value)) walk(`${at}.${k}`, e);
  };
  walk("", v);
}
