// Prints how the page starts on a phone, each figure beside a reference taken in the same run:
// Chromium's CPU slowed 4 times, a 1.6 Mbit/s link with a 150 ms round trip, device pixel
// ratio 3 on an 844x390 screen. Every run is a first visit and then a return:
// - cold start: navigation to the first frame painted with the start page's picture, against
//   the link's limit: the bytes fetched until then, as served, over the bandwidth, plus the two
//   round trips no page can avoid (the page, then the files it names);
// - first visit: the bytes the server sent until the service worker took the page over, against
//   the distinct files the worker keeps, each in its smallest encoding;
// - warm start (the worker's cache): the same, against a page that only starts the same core
//   from the same cache and fills its canvas once.
// Not a test: it prints figures.
//   node tests/web/measure_start.mjs build/web/dist [series]
import { readFileSync, statSync, existsSync } from "node:fs";
import path from "node:path";
import { serve, launch, phone, LINK, onPhone } from "./harness.mjs";
import { FLOOR_PAGE, withFloorPage } from "./floor_page.mjs";

const dist = path.resolve(process.argv[2] || "build/web/dist");
const series = Number(process.argv[3] || 5);
const UNAVOIDABLE_ROUNDS = 2;
// The picture of the view the game opens on.
const START_PICTURE = "land/art/views/startPage.svg";

// Marks the first animation frame that painted the start page's picture on the stage: the page
// draws each picture into a canvas of its own first, then that canvas onto the stage.
function probe(picture) {
  window.startPicture = null;
  const holding = new WeakSet();
  let drawn = false;
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (image, ...rest) {
    if (image instanceof HTMLImageElement && image.src.endsWith(picture)) holding.add(this.canvas);
    if (this.canvas.id === "stage" && (holding.has(image) || image instanceof HTMLImageElement && image.src.endsWith(picture))) drawn = true;
    return draw.call(this, image, ...rest);
  };
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => {
    fn(t);
    if (drawn && window.startPicture === null) window.startPicture = performance.now();
  });
}

// The floor's first painted frame: its one fill, in an animation frame.
function floorProbe() {
  window.startPicture = null;
  const fill = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function (...a) {
    const result = fill.apply(this, a);
    if (this.canvas.id === "stage" && window.startPicture === null) window.startPicture = performance.now();
    return result;
  };
}

// The time the page took to its first picture, and the bytes of what it fetched until then.
async function start(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.startPicture !== null, null, { timeout: 60000, polling: 50 });
  return page.evaluate(() => {
    const at = window.startPicture;
    const [nav] = performance.getEntriesByType("navigation");
    const before = performance.getEntriesByType("resource").filter(r => r.responseEnd <= at);
    return { ms: at, bytes: nav.transferSize + before.reduce((n, r) => n + r.transferSize, 0), requests: 1 + before.length };
  });
}

// A first visit, then returns with the worker's cache: the game, then the floor page.
async function visit(browser, site) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  await context.addInitScript(`(${probe})(${JSON.stringify(START_PICTURE)})`);
  try {
    let page = await onPhone(context);
    site.sent = 0;
    const askedBefore = site.requests.length;
    const cold = await start(page, site.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000, polling: 100 });
    const asked = site.requests.slice(askedBefore);
    const firstVisit = { bytes: site.sent, requests: asked.length, twice: asked.filter((p, i) => asked.indexOf(p) !== i) };
    // The floor page kept in the worker's cache as if it were one of the build's pages.
    await page.evaluate(async floor => {
      const name = (await caches.keys()).find(n => n.startsWith("wrenholt-"));
      await (await caches.open(name)).put("floor.html", new Response(floor, { headers: { "content-type": "text/html" } }));
    }, FLOOR_PAGE);
    await page.close();
    page = await onPhone(context);
    const warm = await start(page, site.url);
    await page.close();
    page = await onPhone(context);
    await page.addInitScript(floorProbe);
    const floor = await start(page, site.url + "floor.html");
    await page.close();
    return { cold, firstVisit, warm, floor };
  } finally {
    await context.close();
  }
}

// What the worker keeps, each distinct file once, in the smallest form the server sends.
function distinctCompressed() {
  const sw = readFileSync(path.join(dist, "sw.js"), "utf8");
  const files = JSON.parse(sw.match(/const FILES = (.*);\n/)[1]);
  const smallest = rel => Math.min(...["", ".br", ".gz"].map(s => path.join(dist, rel + s)).filter(existsSync).map(f => statSync(f).size));
  // The worker of an older build listed bare paths, all kept at install.
  const kept = files.map(f => typeof f === "string" ? { urls: [f], sha256: f, install: true } : f).filter(f => f.install);
  const seen = new Map();
  for (const f of kept) if (!f.urls[0].endsWith("/")) seen.set(f.sha256, smallest(f.urls[0]));
  return [...seen.values()].reduce((a, b) => a + b, 0);
}

const median = xs => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = bytes => (bytes / 1000).toFixed(1) + " KB";
const range = xs => `${Math.min(...xs).toFixed(0)} to ${Math.max(...xs).toFixed(0)}`;

const site = await serve(withFloorPage(dist));
const browser = await launch();
try {
  const runs = [];
  for (let i = 0; i < series; i++) runs.push(await visit(browser, site));
  const cold = runs.map(r => r.cold.ms), bytes = runs.map(r => r.cold.bytes);
  const limits = runs.map(r => r.cold.bytes * 8 / LINK.bitsPerSecond * 1000 + UNAVOIDABLE_ROUNDS * LINK.roundTripMs);
  const [c, l, b] = [median(cold), median(limits), median(bytes)];
  console.log(`cold start to the start page's picture: ${c.toFixed(0)} ms (median of ${series}, ${range(cold)}), against the ` +
              `link's limit ${l.toFixed(0)} ms (${kb(b)} as served in ${median(runs.map(r => r.cold.requests))} requests / 1.6 Mbit/s ` +
              `+ ${UNAVOIDABLE_ROUNDS} x ${LINK.roundTripMs} ms): ${(c / l).toFixed(2)} times it (mark: at most 1.25, and at most 160 KB)`);
  const warm = runs.map(r => r.warm.ms), floor = runs.map(r => r.floor.ms);
  console.log(`warm start from the worker's cache: ${median(warm).toFixed(0)} ms (${range(warm)}), against ${median(floor).toFixed(0)} ms ` +
              `(${range(floor)}) for the core alone started from it: ${(median(warm) / median(floor)).toFixed(2)} times it (mark: at most 1.5)`);
  const sent = runs.map(r => r.firstVisit.bytes), distinct = distinctCompressed();
  console.log(`first visit until the worker took over: ${kb(median(sent))} sent in ${median(runs.map(r => r.firstVisit.requests))} requests, ` +
              `against ${kb(distinct)} for the distinct files it keeps, compressed: ${(median(sent) / distinct).toFixed(2)} times it ` +
              `(mark: at most 1.1); asked for twice: ${[...new Set(runs.flatMap(r => r.firstVisit.twice))].join(", ") || "nothing"}`);
} finally {
  await browser.close();
  await site.close();
}
