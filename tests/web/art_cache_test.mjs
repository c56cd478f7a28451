// The page's kept art on a phone at device pixel ratio 3, along the walk through the main scenes
// (tools/walk_scenes.py plans it in the headless driver): at every view the bitmaps stay within
// their budget and keep all the last paint drew, and the backdrop of the next view and the
// pictures placed on it were rendered ahead while the player looked, so the tap only copies them.
//   node art_cache_test.mjs [DIST] [OUT_DIR]; the driver is $WRENHOLT_CLI, or the asan build's.
import assert from "node:assert/strict";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { run, phone, openPage, gameReady, scene } from "./harness.mjs";
import { planWalk } from "./walk_plan.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const cli = path.resolve(process.env.WRENHOLT_CLI || path.join(here, "../../build/asan/wrenholt-cli"));
const TAPS = 24; // far enough for the backdrops of many more views than the budget holds

await run("the kept art stays within its budget, keeps what is shown, and the next view's pictures are ready before the tap",
          async ({ browser, site, failures }) => {
  const walk = planWalk(cli), taps = walk.taps.slice(0, TAPS), save = walk.save;
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  await context.addInitScript(save => {
    for (const [key, value] of Object.entries(save)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
  }, save);
  const page = await openPage(context, failures);
  await page.goto(site.url);
  await gameReady(page);
  const art = () => page.evaluate(() => window.wrenholt.art());
  // The view's pictures drawn and each backdrop a tap away rendered, or left out for the budget.
  const settled = async () => {
    await page.waitForFunction(() => window.wrenholt.artPending() === 0, null, { timeout: 10000 });
    await page.waitForTimeout(600);
  };
  await settled();
  let ready = 0, arrivals = 0, kept = new Set(), placedNear = 0, placedReady = 0;
  for (const [x, y] of taps) {
    const before = await art();
    const from = await scene(page);
    const at = await page.evaluate(([x, y]) => {
      const r = document.getElementById("stage").getBoundingClientRect(), [w, h] = window.wrenholt.stageSize();
      return [r.left + x * r.width / w, r.top + y * r.height / h];
    }, [x, y]);
    await page.touchscreen.tap(at[0], at[1]);
    await settled();
    const now = await art(), to = await scene(page);
    assert.notEqual(to, from, `the tap at ${x} ${y} left the page in ${from}`);
    assert.ok(now.bytes <= now.budget, `in ${to}: ${now.bytes} bytes of bitmaps kept, past the budget of ${now.budget}`);
    assert.deepEqual(now.shown.filter(k => !now.kept.includes(k)), [], `in ${to}: a bitmap the last paint drew was dropped`);
    // The backdrop the new view shows, among those that were a tap away.
    const backdrop = before.near.find(file => now.shown.some(k => k.startsWith(file + " ")));
    const fresh = now.renderedInPaints.slice(before.renderedInPaints.length);
    if (backdrop) {
      arrivals++;
      if (before.prepared.includes(backdrop)) {
        assert.ok(!fresh.some(k => k.startsWith(backdrop + " ")), `${backdrop} was rendered ahead, yet the tap to ${to} rendered it again`);
        ready++;
      }
    }
    // The pictures the new view shows as the core named them a tap away, backdrops and what is
    // placed on them: each one rendered ahead is only copied.
    for (const key of now.shown.filter(k => before.nearKeys.includes(k))) {
      placedNear++;
      if (!before.kept.includes(key)) continue;
      assert.ok(!fresh.includes(key), `${key} was rendered ahead, yet the tap to ${to} rendered it again`);
      placedReady++;
    }
    for (const k of now.kept) kept.add(k);
  }
  assert.ok(arrivals >= taps.length / 2, `only ${arrivals} of ${taps.length} taps led to a view whose backdrop was a tap away`);
  assert.ok(ready >= arrivals * 0.8, `only ${ready} of ${arrivals} views had their backdrop rendered before the tap`);
  assert.ok(placedNear >= 1.5 * arrivals, `the views a tap away named only ${placedNear} of the pictures the taps' ${arrivals} views showed`);
  assert.ok(placedReady >= placedNear * 0.8, `only ${placedReady} of ${placedNear} pictures a tap away were rendered before the tap`);
  // A bitmap's key ends in its size in 64ths of a pixel.
  const bytes = [...kept].reduce((n, k) => { const [w, h] = k.split(" ").slice(-2).map(Number); return n + Math.abs(w * h) / 4096 * 4; }, 0);
  const { budget } = await art();
  assert.ok(bytes > 1.5 * budget, `the walk made ${bytes} bytes of bitmaps, too few to try the budget of ${budget}`);
  await context.close();
});
