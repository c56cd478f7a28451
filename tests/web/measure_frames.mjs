// Prints what the page costs the main thread: the time from navigation to its first painted
// frame on loopback, and, at device pixel ratio 1 and 3, the time of each animation frame that
// painted while a piece is dragged from the bar across the scene (a saved game holding one,
// continued). Not a test: it prints figures.
//   node tests/web/measure_frames.mjs build/web/dist [series]
import { serve, launch, phone, gameReady, tap } from "./harness.mjs";
import path from "node:path";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const save = JSON.parse(readFileSync(path.join(here, "../scenarios/one_piece_in_blue.json"), "utf8"));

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
  await page.waitForFunction(() => window.firstPaint !== null);
  const firstPaint = await page.evaluate(() => window.firstPaint);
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
  return { firstPaint, costs };
}

const site = await serve(dist);
const browser = await launch();
try {
  for (const ratio of [1, 3]) {
    const firsts = [], perFrame = [], painted = [];
    for (let i = 0; i < series; i++) {
      const { firstPaint, costs } = await measure(browser, site, ratio);
      firsts.push(firstPaint);
      painted.push(costs.length);
      if (costs.length) perFrame.push(median(costs));
    }
    console.log(`dpr ${ratio}: first painted frame ${median(firsts).toFixed(0)} ms (median of ${series}, ` +
                `${Math.min(...firsts).toFixed(0)} to ${Math.max(...firsts).toFixed(0)}); during the drag ` +
                `${median(painted)} painted frames, main-thread time per painted frame ` +
                `${perFrame.length ? median(perFrame).toFixed(2) : "n/a"} ms (median of the series' medians)`);
  }
} finally {
  await browser.close();
  await site.close();
}
