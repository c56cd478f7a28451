// Prints what play costs on a phone, each figure beside a reference taken in the same run, on the
// phone profile (Chromium's CPU slowed 4 times, a 1.6 Mbit/s link with a 150 ms round trip,
// device pixel ratio 3 on an 844x390 screen). Each run walks every main scene by taps, as
// tools/walk_scenes.py plans the walk for the desktop, on a saved game that continues in the
// first scene:
// - a tap that changes the view: from the finger's lift (the event's own time) to the end of the
//   first animation frame that painted the stage after it, against the two frames (33 ms) the
//   player may wait, and against the floor of this browser so slowed, a page that only fills
//   its canvas in the frame after a lift (its runs alternate with the walks); the next view's
//   art has had the time a player takes to look to come;
// - the page's renderer: its resident memory (the process's own count) after the walk, against
//   the same on the start page before it; and, apart, the same once a collection was forced
//   after that, which tells what the page holds from garbage the renderer has not collected yet.
// Not a test: it prints figures.
//   node tests/web/measure_play.mjs build/web/dist WRENHOLT_CLI [series]
import { readFileSync } from "node:fs";
import path from "node:path";
import { serve, launch, phone, LINK, onPhone, gameReady, scene } from "./harness.mjs";
import { withFloorPage } from "./floor_page.mjs";
import { planWalk } from "./walk_plan.mjs";

const dist = path.resolve(process.argv[2] || "build/web/dist");
const cli = path.resolve(process.argv[3] || "build/release/wrenholt-cli");
const series = Number(process.argv[4] || 5);
const TWO_FRAMES_MS = 2000 / 60;
const LOOK_MS = 1200; // a player looks at a view before tapping on: the desktop walk's pause

// Marks the end of each animation frame that painted the stage, and the time of each lift.
function probe() {
  window.lifts = [];
  window.paints = [];
  let painting = false;
  const mark = name => {
    const f = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...a) {
      if (this.canvas.id === "stage") painting = true;
      return f.apply(this, a);
    };
  };
  mark("fillRect");
  mark("drawImage");
  window.addEventListener("pointerup", e => window.lifts.push(e.timeStamp), { capture: true });
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => {
    painting = false;
    fn(t);
    if (painting) window.paints.push(performance.now());
  });
}

// The resident memory of the page's renderer in MiB: Chromium names its processes and their
// ids; the renderer is the largest one of its kind (a spare one waits empty beside it).
async function rendererMiB(browserCdp) {
  const { processInfo } = await browserCdp.send("SystemInfo.getProcessInfo");
  const rss = pid => {
    try { return Number(readFileSync(`/proc/${pid}/status`, "utf8").match(/VmRSS:\s+(\d+)/)[1]) / 1024; } catch { return 0; }
  };
  return Math.max(...processInfo.filter(p => p.type === "renderer").map(p => rss(p.id)));
}

// The time from each lift to the end of the first frame that painted after it.
const sinceLift = page => page.evaluate(() => window.paints.find(p => p >= window.lifts[0]) - window.lifts[0]);

// As many taps on the floor page, at the centre.
async function floorTaps(browser, site, count) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  await context.addInitScript(probe);
  try {
    const page = await onPhone(context);
    await page.goto(site.url + "floor_tap.html");
    await page.waitForFunction(() => window.ready);
    const delays = [];
    for (let i = 0; i < count; i++) {
      await page.evaluate(() => { window.lifts = []; window.paints = []; });
      await page.touchscreen.tap(phone.viewport.width / 2, phone.viewport.height / 2);
      await page.waitForTimeout(300);
      delays.push(await sinceLift(page));
    }
    return delays;
  } finally {
    await context.close();
  }
}

async function walk(browser, site, { taps, save }) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  await context.addInitScript(probe);
  await context.addInitScript(save => {
    for (const [key, value] of Object.entries(save)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
  }, save);
  const browserCdp = await browser.newBrowserCDPSession();
  try {
    const page = await onPhone(context);
    await page.goto(site.url);
    await gameReady(page);
    const settled = () => page.waitForFunction(() => window.wrenholt.artPending() === 0, null, { timeout: 30000, polling: 100 });
    await settled();
    await page.waitForTimeout(2000);
    const atStart = await rendererMiB(browserCdp);
    const delays = [];
    const scenes = new Set();
    for (const [x, y] of taps) {
      const before = await scene(page);
      const at = await page.evaluate(([x, y]) => {
        const r = document.getElementById("stage").getBoundingClientRect(), [w, h] = window.wrenholt.stageSize();
        window.lifts = [];
        window.paints = [];
        return [r.left + x * r.width / w, r.top + y * r.height / h];
      }, [x, y]);
      await page.touchscreen.tap(at[0], at[1]);
      await page.waitForTimeout(LOOK_MS);
      const now = await scene(page);
      if (now === before) throw new Error(`the tap at ${x} ${y} left the page in ${before}`);
      scenes.add(now);
      delays.push(await sinceLift(page));
      await settled();
    }
    await page.waitForTimeout(2000);
    const after = await rendererMiB(browserCdp);
    // Then what of it is garbage the renderer had not collected yet: a collection forced.
    await (await context.newCDPSession(page)).send("HeapProfiler.collectGarbage");
    await page.waitForTimeout(1000);
    const collected = await rendererMiB(browserCdp);
    return { delays, atStart, after, collected, scenes: scenes.size };
  } finally {
    await browserCdp.detach();
    await context.close();
  }
}

const median = xs => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const range = (xs, digits = 0) => `${Math.min(...xs).toFixed(digits)} to ${Math.max(...xs).toFixed(digits)}`;

const walkPlan = planWalk(cli);
const site = await serve(withFloorPage(dist));
const browser = await launch();
try {
  const runs = [], floors = [];
  for (let i = 0; i < series; i++) {  // alternated, so a busy stretch of the machine touches both
    runs.push(await walk(browser, site, walkPlan));
    floors.push(median(await floorTaps(browser, site, 20)));
  }
  const perRun = runs.map(r => median(r.delays)), worst = runs.map(r => Math.max(...r.delays));
  const [tapMs, floorMs] = [median(perRun), median(floors)];
  console.log(`a tap that changes the view, to the end of the first frame that painted it: ${tapMs.toFixed(1)} ms ` +
              `(median of ${series} walks' medians of ${walkPlan.taps.length} taps, ${range(perRun, 1)}; the slowest tap of ` +
              `each walk ${range(worst)}), against two animation frames, ${TWO_FRAMES_MS.toFixed(1)} ms: ` +
              `${(tapMs / TWO_FRAMES_MS).toFixed(2)} times it (mark: at most 1); a page that only fills its canvas after a ` +
              `lift takes ${floorMs.toFixed(1)} ms (${range(floors, 1)}) here, ${(tapMs / floorMs).toFixed(2)} times it`);
  const ratios = runs.map(r => r.after / r.atStart);
  const [start, after] = [median(runs.map(r => r.atStart)), median(runs.map(r => r.after))];
  console.log(`the page's renderer after walking ${runs[0].scenes} scenes at ratio 3: ${after.toFixed(1)} MiB resident, ` +
              `against ${start.toFixed(1)} MiB on the start page before the walk: ${median(ratios).toFixed(2)} times it ` +
              `(median of ${series}, ${range(ratios.map(r => r * 100))} %; mark: at most 1.3)`);
  const collected = runs.map(r => r.collected), held = runs.map(r => r.collected / r.atStart);
  console.log(`the same renderer once a collection was forced after that: ${median(collected).toFixed(1)} MiB ` +
              `(${range(collected, 1)}), ${median(held).toFixed(2)} times the start page (the rest was garbage not collected yet)`);
} finally {
  await browser.close();
  await site.close();
}
