// A change of view cross-fades: frames within 150 ms of the tap show the old view fading, and from
// then on the page shows the still frame, the same as a page asked for less motion shows.
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, scene, tap } from "./harness.mjs";

// The play area's pixels (the bar, where the clock runs on, left out) as one number.
const PLAY_AREA = () => {
  const c = document.getElementById("stage");
  const h = Math.floor(c.height * 600 / 720);
  const data = new Uint32Array(c.getContext("2d").getImageData(0, 0, c.width, h).data.buffer);
  let hash = 2166136261;
  for (let i = 0; i < data.length; i++) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
  return hash;
};

async function intoFirstScene(browser, failures, options) {
  const context = await browser.newContext({ ...phone, ...options });
  const page = await openPage(context, failures);
  return { context, page };
}

await run("a change of view cross-fades within 150 ms and then shows the still frame",
          async ({ site, browser, failures }) => {
  const still = {};
  for (const reducedMotion of ["reduce", "no-preference"]) {
    const { context, page } = await intoFirstScene(browser, failures, { reducedMotion });
    await page.goto(site.url);
    await gameReady(page);
    await tap(page, "start_btn");
    await tap(page, "play_btn");
    assert.equal(await scene(page), "s1");
    await page.waitForTimeout(600);
    await page.evaluate(hashOf => {
      const hash = new Function("return (" + hashOf + ")()");
      window.samples = [];
      window.tappedAt = null;
      document.getElementById("stage").addEventListener("pointerup", () => { window.tappedAt = performance.now(); }, { capture: true });
      const sample = () => {
        window.samples.push({ t: performance.now(), hash: hash() });
        if (window.samples.length < 90) requestAnimationFrame(sample);
      };
      window.before = hash();
      requestAnimationFrame(sample);
    }, PLAY_AREA.toString());
    await tap(page, "s2");
    assert.equal(await scene(page), "s2");
    await page.waitForTimeout(900);
    const { samples, tappedAt, before } = await page.evaluate(() => ({ samples: window.samples, tappedAt: window.tappedAt, before: window.before }));
    const final = await page.evaluate(PLAY_AREA);
    still[reducedMotion] = final;
    const after = samples.filter(s => s.t > tappedAt);
    assert.ok(after.length > 10, `only ${after.length} frames sampled after the tap`);
    const between = after.filter(s => s.hash !== before && s.hash !== final);
    if (reducedMotion === "reduce") {
      assert.deepEqual(between, [], "asked for less motion, no frame is between the views");
    } else {
      assert.ok(between.length > 0, "no frame showed the views fading");
      const last = Math.max(...between.map(s => s.t - tappedAt));
      assert.ok(last <= 150 + 20, `the fade still showed ${last.toFixed(0)} ms after the tap`);
      for (const s of after.filter(s => s.t - tappedAt > 150 + 20))
        assert.equal(s.hash, final, `${(s.t - tappedAt).toFixed(0)} ms after the tap the frame is not the still one`);
    }
    await context.close();
  }
  assert.equal(still["no-preference"], still.reduce, "after the fade the view is the still frame");
});
