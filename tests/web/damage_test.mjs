// The page repaints only the rectangles where the draw list changed (damage.js). After every step
// of play (a view arriving, the clock's tick, each move of a piece dragged from the bar across the
// scene and its flight back, a board's close view, a tile chosen and moved, the way back), at device
// pixel ratio 1 and 3, the canvas must equal, pixel for pixel, the list it last painted painted whole. Most steps
// must have repainted only a part, or the comparison proves little. So too the first frame of the way
// back, the first step of its cross-fade, the view left over the one it fades to.
import assert from "node:assert/strict";
import { run, openGame, scenarioSave, tap } from "./harness.mjs";

const save = scenarioSave("new_game.json", "one_piece_in_blue.json");

// In the page: its canvas against the list it last painted painted whole, every item of it.
function comparing() {
  window.compareWithWhole = () => {
    const canvas = document.getElementById("stage");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const whole = window.wrenholt.paintedWhole();
    const expected = whole.getContext("2d").getImageData(0, 0, whole.width, whole.height).data;
    let differ = 0, first = -1;
    for (let i = 0; i < shown.length; i++) {
      if (shown[i] !== expected[i]) { differ++; if (first < 0) first = i >> 2; }
    }
    const damage = window.wrenholt.lastDamage();
    return { differ, at: first < 0 ? null : [first % canvas.width, Math.floor(first / canvas.width)],
             damage, share: damage ? damage.reduce((s, r) => s + r[2] * r[3], 0) / (canvas.width * canvas.height) : 1 };
  };
}

// Waits for the page's next frame, then compares its canvas with the same list painted whole.
async function compare(page) {
  await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => window.compareWithWhole());
}

// Taps `name` and compares the first frame that paints after the lift, as it ends, with the
// same list painted whole.
async function tapAndCompareFirstFrame(page, name) {
  await page.evaluate(() => {
    window.firstFrame = null;
    // Heard after the page's own handler, so this frame callback comes after the page's.
    window.addEventListener("pointerup", () => {
      const before = window.wrenholt.paints();
      requestAnimationFrame(function look() {
        if (window.wrenholt.paints() === before) { requestAnimationFrame(look); return; }
        window.firstFrame = window.compareWithWhole();
      });
    }, { once: true });
  });
  await tap(page, name);
  return (await page.waitForFunction(() => window.firstFrame)).jsonValue();
}

// The centre of an element in page coordinates.
const centre = (page, name) => page.evaluate(n => {
  const e = window.wrenholt.element(n), [w, h] = window.wrenholt.stageSize();
  const r = document.getElementById("stage").getBoundingClientRect();
  return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
}, name);

await run("a repaint of the damaged rectangles equals a full repaint, pixel for pixel", async test => {
  for (const deviceScaleFactor of [1, 3]) {
    const { context, page } = await openGame(test, { context: { deviceScaleFactor }, save, scripts: [comparing] });
    const steps = [];
    const check = async what => {
      const result = await compare(page);
      assert.equal(result.differ, 0, `dpr ${deviceScaleFactor}, ${what}: ${result.differ} channels differ, ` +
                   `the first at ${result.at}, the damage ${JSON.stringify(result.damage)}`);
      steps.push({ what, share: result.share });
    };
    const artDrawn = () => page.waitForFunction(() => window.wrenholt.artPending() === 0, null, { timeout: 5000 });

    await tap(page, "dead");
    await artDrawn();
    await check("the cloister arriving");
    await page.waitForTimeout(1100);
    await check("the clock's tick");

    const from = await centre(page, "obj1");
    const box = await page.evaluate(() => {
      const r = document.getElementById("stage").getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    await page.mouse.move(from[0], from[1]);
    await page.mouse.down();
    await check("the piece picked up from the bar");
    for (let i = 1; i <= 16; i++) {
      await page.mouse.move(from[0] + (box[0] + box[2] * (0.15 + 0.04 * i) - from[0]) * Math.min(1, i / 6),
                            from[1] + (box[1] + box[3] * (0.45 + 0.15 * Math.sin(i / 3)) - from[1]) * Math.min(1, i / 6));
      await check(`the piece dragged, step ${i}`);
    }
    await page.mouse.up();
    for (let i = 1; i <= 6; i++) {
      await check(`the piece flying back, step ${i}`);
      await page.waitForTimeout(40);
    }
    await page.waitForTimeout(600);
    await check("the piece back in the bar");

    await tap(page, "s35");
    await artDrawn();
    await check("the board's close view arriving");
    await page.waitForTimeout(1100);
    await check("a tick by the board");
    // A tile beside the empty place glows once chosen, then moves there.
    for (const [tile, what] of [["puz2.b6", "a tile chosen"], ["puz2.b7", "the tile moving"]]) {
      await tap(page, tile);
      for (let i = 1; i <= 4; i++) {
        await check(`${what}, step ${i}`);
        await page.waitForTimeout(80);
      }
    }

    // The way back's first frame: the cross-fade's first step, the board's view over the cloister.
    const first = await tapAndCompareFirstFrame(page, "bck_btn");
    assert.equal(first.differ, 0, `dpr ${deviceScaleFactor}, the way back's first frame: ${first.differ} channels differ, ` +
                 `the first at ${first.at}`);
    await artDrawn();
    await check("back in the cloister");

    const partial = steps.filter(s => s.share < 0.5);
    assert.ok(partial.length >= steps.length * 0.6,
              `dpr ${deviceScaleFactor}: only ${partial.length} of ${steps.length} steps repainted a part: ` +
              JSON.stringify(steps));
    await context.close();
  }
});
