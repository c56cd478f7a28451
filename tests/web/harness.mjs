// What the browser tests share: a loopback server for a build folder (which a test may swap for
// another build or take offline), headless Chromium with a phone-sized touch context, and taps on
// the game's elements by the names the rules use.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
                ".wav": "audio/wav", ".flac": "audio/flac", ".png": "image/png", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
                ".css": "text/css" };

// The compressed copies tools/web_compress.py writes beside a file, smallest first.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

async function isFile(file) {
  try { return (await stat(file)).isFile(); } catch { return false; }
}

// Serves `dist` as tools/web_serve.py does: a folder asked for without its slash is redirected to
// it, and a file compressed ahead is sent in the smallest encoding the browser accepts.
// `requests` holds each path asked for, `sent` the bytes of the bodies sent.
export async function serve(dist) {
  const site = { root: path.resolve(dist), offline: false, requests: [], sent: 0 };
  const server = createServer(async (req, res) => {
    if (site.offline) { req.socket.destroy(); return; }
    const pathname = decodeURIComponent(new URL(req.url, "http://x").pathname);
    site.requests.push(pathname);
    let file = path.join(site.root, pathname);
    if (!file.startsWith(site.root)) { res.writeHead(403).end(); return; }
    try {
      if ((await stat(file)).isDirectory()) {
        if (!pathname.endsWith("/")) { res.writeHead(301, { location: pathname + "/" }).end(); return; }
        file = path.join(file, "index.html");
      }
      const headers = { "content-type": types[path.extname(file)] || "application/octet-stream", "cache-control": "no-cache" };
      const accepted = (req.headers["accept-encoding"] || "").split(",").map(e => e.trim().split(";")[0]);
      let sent = file;
      for (const [name, suffix] of encodings) {
        if (!(await isFile(file + suffix))) continue;
        headers.vary = "Accept-Encoding";
        if (sent === file && accepted.includes(name)) { sent = file + suffix; headers["content-encoding"] = name; }
      }
      const body = await readFile(sent);
      site.sent += body.length;
      res.writeHead(200, headers).end(body);
    } catch { res.writeHead(404).end(); }
  });
  await new Promise(r => server.listen(0, "127.0.0.1", r));
  site.url = `http://127.0.0.1:${server.address().port}/`;
  site.close = () => new Promise(r => { server.closeAllConnections(); server.close(r); });
  return site;
}

// `args`: more of Chromium's switches, as a test needs them.
export async function launch(args = []) {
  const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({ executablePath, headless: true, args: ["--disable-gpu", "--disable-dev-shm-usage", ...args] });
}

export const phone = { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true };

// The phone profile the measuring scripts play on: a 1.6 Mbit/s link with a 150 ms round trip,
// and the CPU slowed 4 times.
export const LINK = { bitsPerSecond: 1.6e6, roundTripMs: 150 };

export async function onPhone(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: LINK.roundTripMs, downloadThroughput: LINK.bitsPerSecond / 8, uploadThroughput: 750e3 / 8 });
  return page;
}

// Opens a page that records its errors; `failures` collects them for the test's last check.
export async function openPage(context, failures) {
  const page = await context.newPage();
  page.on("pageerror", e => failures.push("page error: " + e.message));
  return page;
}

export async function gameReady(page, scene = "startPage") {
  await page.waitForFunction(() => window.wrenholt && window.wrenholt.ready, null, { timeout: 15000 });
  await page.waitForFunction(s => window.wrenholt.scene() === s, scene, { timeout: 5000 });
}

// A saved game as the driver's scenarios keep it (tests/scenarios), the files laid over each other
// in turn: a continued game holds every key of its bookkeeping, so a piece is laid over a whole
// new game.
export function scenarioSave(...files) {
  const scenarios = path.join(path.dirname(fileURLToPath(import.meta.url)), "../scenarios");
  return Object.assign({}, ...files.map(f => JSON.parse(readFileSync(path.join(scenarios, f), "utf8"))));
}

function laySave(save) {
  for (const [key, value] of Object.entries(save)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
}

// The game opened in a browser context of its own, at its start page. `context`: more options of
// the context than the phone's; `scripts`: run in every page before its own, each a function or
// [function, argument]; `save`: a saved game (see scenarioSave) laid in local storage at every
// load; `play`: on through the start and about pages into the first scene.
export async function openGame({ site, browser, failures }, { context: options = {}, scripts = [], save = null, play = false } = {}) {
  const context = await browser.newContext({ ...phone, ...options });
  if (save) await context.addInitScript(laySave, save);
  for (const script of scripts) await context.addInitScript(...[script].flat());
  const page = await openPage(context, failures);
  await page.goto(site.url);
  await gameReady(page);
  if (play) {
    await tap(page, "start_btn");
    await tap(page, "play_btn");
  }
  return { context, page };
}

// The saved game as local storage holds it: the record, and its journal when of the same
// generation (see app/web/web_store.hpp); null when there is none.
export const savedGame = page => page.evaluate(() => {
  const record = localStorage.getItem("wrenholt/save");
  if (!record) return null;
  const { generation, values } = JSON.parse(record);
  const journal = JSON.parse(localStorage.getItem("wrenholt/journal") || "null");
  if (journal && journal.generation === generation)
    for (const [key, value] of Object.entries(journal.values)) {
      if (value === null) delete values[key]; else values[key] = value;
    }
  return values;
});

export const scene = page => page.evaluate(() => window.wrenholt.scene());

// Taps the centre of an element, from stage coordinates to the page's.
export async function tap(page, name) {
  const at = await page.evaluate(n => {
    const e = window.wrenholt.element(n);
    if (!e || !e.visible) return null;
    const [w, h] = window.wrenholt.stageSize();
    const r = document.getElementById("stage").getBoundingClientRect();
    return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
  }, name);
  assert.ok(at, `no visible ${name}`);
  await page.touchscreen.tap(at[0], at[1]);
  await page.waitForTimeout(150);
}

// Runs one browser test: the build folder is the first argument, screenshots go to the second.
export async function run(description, body) {
  const dist = path.resolve(process.argv[2] || "../../build/web/dist");
  const shots = process.argv[3] || dist;
  const site = await serve(dist);
  const browser = await launch();
  const failures = [];
  try {
    await body({ site, browser, failures, shots, dist });
    assert.deepEqual(failures, []);
    console.log(description);
  } finally {
    await browser.close();
    await site.close();
  }
}
