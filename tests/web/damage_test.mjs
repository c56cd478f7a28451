// The page repaints only the rectangles that changed; after each step of play (the clock's
// tick, a pointer drag across the scene, a change of view) what it shows must equal, pixel for
// pixel, a repaint of everything. At least one step must have been a partial repaint, or the
// comparison proves nothing.
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, tap } from "./harness.mjs";

await run("a repaint of the damaged rectangles equals a full repaint, pixel for pixel",
          async ({ site, browser, failures }) => {
  for (const deviceScaleFactor of [1, 3]) {
    const context = await browser.newContext({ ...phone, deviceScaleFactor });
    const page = await openPage(context, failures);
    await page.goto(site.url);
    await gameReady(page);
    await page.waitForFunction(() => window.wrenholt.artPending() === 0, null, { timeout: 5000 });
    let partial = 0;
    const check = async what => {
      await page.waitForTimeout(100);
      const result = await page.evaluate(() => {
        const canvas = document.getElementById("stage");
        const ctx = canvas.getContext("2d");
        const damage = window.wrenholt.lastDamage();
        const shown = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        window.wrenholt.repaintAll();
        const whole = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        let differ = 0, first = -1;
        for (let i = 0; i < shown.length; i++) {
          if (shown[i] !== whole[i]) { differ++; if (first < 0) first = i >> 2; }
        }
        return { differ, at: first < 0 ? null : [first % canvas.width, Math.floor(first / canvas.width)],
                 partial: damage !== null && damage.length > 0, damage };
      });
      assert.equal(result.differ, 0, `dpr ${deviceScaleFactor}, ${what}: ${result.differ} channels differ, the first at ${result.at}, damage ${JSON.stringify(result.damage)}`);
      if (result.partial) partial++;
    };
    await check("the start page");
    await tap(page, "start_btn");
    await tap(page, "play_btn");
    await check("the first scene");
    await page.waitForTimeout(1100);
    await check("the clock's tick");
    const box = await page.evaluate(() => {
      const r = document.getElementById("stage").getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    for (const [fx, fy] of [[0.2, 0.5], [0.5, 0.9], [0.8, 0.3], [0.5, 0.95]]) {
      await page.mouse.move(box[0] + box[2] * fx, box[1] + box[3] * fy);
      await page.mouse.down();
      for (let i = 1; i <= 10; i++) await page.mouse.move(box[0] + box[2] * (fx + (0.5 - fx) * i / 10), box[1] + box[3] * fy);
      await page.mouse.up();
      await check(`a drag from ${fx}, ${fy}`);
    }
    await page.waitForTimeout(1100);
    await check("another tick");
    await tap(page, "s2");
    await check("the next view");
    await page.waitForTimeout(1100);
    await check("a tick in the next view");
    assert.ok(partial > 0, `dpr ${deviceScaleFactor}: no step repainted only a part`);
    await context.close();
  }
});
