// Prints what the page costs the main thread, each figure beside a reference taken in the same
// run: the time from navigation to its first painted frame on loopback, against a page that only
// loads and starts the same compiled core and fills the canvas once; at device pixel ratio 1
// and 3, the time of each animation frame that painted while a piece is dragged from the bar
// across the scene (a saved game holding one, continued); and the main thread's busy time and
// frames a second while the page is left standing on the start page and in the first scene,
// against the time that passed. Not a test: it prints figures.
//   node tests/web/measure_frames.mjs build/web/dist [series]
import { serve, launch, phone, gameReady, scene, tap } from "./harness.mjs";
import path from "node:path";
import { readFileSync } from "node:fs";
import { withFloorPage } from "./floor_page.mjs";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
// A continued game holds every key of its bookkeeping: the piece laid over a whole new game.
const readSave = name => JSON.parse(readFileSync(path.join(here, "../scenarios", name), "utf8"));
const save = { ...readSave("new_game.json"), ...readSave("one_piece_in_blue.json") };

const dist = path.resolve(process.argv[2] || "build/web/dist");
const series = Number(process.argv[3] || 5);

// Times every animation-frame callback; a callback that filled on the stage's canvas painted.
function probe() {
  window.frameCosts = [];
  window.firstPaint = null;
  let painting = false;
  const fill = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function (...a) {
    if (this.canvas.id === "stage") painting = true;
    return fill.apply(this, a);
  };
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => {
    painting = false;
    const start = performance.now();
    fn(t);
    const end = performance.now();
    if (painting) {
      window.frameCosts.push(end - start);
      if (window.firstPaint === null) window.firstPaint = end;
    }
  });
}

const median = xs => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };

async function measure(browser, site, ratio) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
  await context.addInitScript(probe);
  await context.addInitScript(save => {
    for (const [key, value] of Object.entries(save)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
  }, save);
  const page = await context.newPage();
  await page.goto(site.url);
  await gameReady(page);
  await tap(page, "dead");
  await page.waitForTimeout(500);
  const [box, from] = await page.evaluate(() => {
    const r = document.getElementById("stage").getBoundingClientRect();
    const e = window.wrenholt.element("obj1"), [w, h] = window.wrenholt.stageSize();
    return [[r.left, r.top, r.width, r.height],
            [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h]];
  });
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.evaluate(() => { window.frameCosts = []; });
  for (let i = 1; i <= 60; i++) {
    await page.mouse.move(from[0] + (box[0] + box[2] * (0.2 + 0.6 * i / 60) - from[0]) * Math.min(1, i / 10),
                          box[1] + box[3] * (0.4 + 0.2 * Math.sin(i / 10)));
    await page.waitForTimeout(16);
  }
  const costs = await page.evaluate(() => window.frameCosts);
  await context.close();
  return costs;
}

async function firstPaintOf(browser, url) {
  const context = await browser.newContext(phone);
  await context.addInitScript(probe);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.firstPaint !== null, null, { timeout: 15000 });
  const firstPaint = await page.evaluate(() => window.firstPaint);
  await context.close();
  return firstPaint;
}

// The main thread's busy time (Chromium's own count of its tasks) and the animation frames run,
// a second, over `ms` of the page left alone.
async function standing(page, cdp, ms) {
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
  const frames = () => page.evaluate(() => window.framesRun);
  const [b0, f0, t0] = [await busy(), await frames(), Date.now()];
  await page.waitForTimeout(ms);
  const [b1, f1, t1] = [await busy(), await frames(), Date.now()];
  const seconds = (t1 - t0) / 1000;
  return { msPerSecond: (b1 - b0) * 1000 / seconds, framesPerSecond: (f1 - f0) / seconds };
}

async function measureStanding(browser) {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    window.framesRun = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = fn => ask(t => { window.framesRun++; fn(t); });
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  await page.goto(site.url);
  await gameReady(page);
  await page.waitForTimeout(1000);
  const onStart = await standing(page, cdp, 10000);
  await tap(page, "start_btn");
  await tap(page, "play_btn");
  if (await scene(page) !== "s1") throw new Error("the start page did not lead to the first scene");
  await page.waitForTimeout(1000);
  const inScene = await standing(page, cdp, 10000);
  await context.close();
  return { onStart, inScene };
}

const site = await serve(withFloorPage(dist));
const browser = await launch();
try {
  const firsts = [], floors = [];
  for (let i = 0; i < series; i++) {  // alternated, so a busy stretch of the machine touches both
    firsts.push(await firstPaintOf(browser, site.url));
    floors.push(await firstPaintOf(browser, site.url + "floor.html"));
  }
  const [first, floor] = [median(firsts), median(floors)];
  console.log(`first painted frame: ${first.toFixed(0)} ms (median of ${series}, ${Math.min(...firsts).toFixed(0)} to ` +
              `${Math.max(...firsts).toFixed(0)}; mark: at most 200 ms), against ${floor.toFixed(0)} ms for the core ` +
              `alone started: ${(first / floor).toFixed(2)} times it`);
  for (const ratio of [1, 3]) {
    const perFrame = [], painted = [];
    for (let i = 0; i < series; i++) {
      const costs = await measure(browser, site, ratio);
      painted.push(costs.length);
      if (costs.length) perFrame.push(median(costs));
    }
    console.log(`dpr ${ratio}: during the drag ${median(painted)} painted frames, main-thread time per painted frame ` +
                `${perFrame.length ? median(perFrame).toFixed(2) : "n/a"} ms (median of ${series} series' medians; ` +
                `mark at ratio 3: at most 3 ms)`);
  }
  const { onStart, inScene } = await measureStanding(browser);
  for (const [where, m] of [["on the start page", onStart], ["in the first scene", inScene]]) {
    console.log(`left standing ${where}: main thread busy ${m.msPerSecond.toFixed(2)} ms a second, ` +
                `${(m.msPerSecond / 10).toFixed(3)} % of the time that passed (mark: at most 5 ms, 0.5 %); ` +
                `${m.framesPerSecond.toFixed(1)} animation frames a second`);
  }
} finally {
  await browser.close();
  await site.close();
}
