// Pauses a phone player meets on the web page: the page hidden (another tab, a call) and shown
// again leaves the game behind its invisible overlay, and the first tap, wherever it lands,
// resumes it without acting on the scene; turned upright during play, the game pauses behind
// the "turn your device" screen as if left idle, and shows its pause once turned back.
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openGame, scene, tap } from "./harness.mjs";

const clock = page => page.evaluate(() => window.wrenholt.element("time_txt").text);
const overlay = page => page.evaluate(() => {
  const e = window.wrenholt.element("pauseBg");
  return { visible: e.visible, alpha: e.alpha };
});

// Headless Chromium keeps a page visible, so its visibility is set as a browser would set it, and
// the page's own listener hears the change.
const setVisibility = (page, state) => page.evaluate(s => {
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => s });
  Object.defineProperty(document, "hidden", { configurable: true, get: () => s === "hidden" });
  document.dispatchEvent(new Event("visibilitychange"));
}, state);

async function newGame(test) {
  const { page } = await openGame(test, { play: true });
  assert.equal(await scene(page), "s1");
  await page.waitForTimeout(2200);
  return page;
}
await run("hidden and shown again, the first tap anywhere resumes; upright, the clock stands behind the turn screen and the pause shows once turned back",
          async (t) => {
  const { shots } = t;

  const away = await newGame(t);
  await setVisibility(away, "hidden");
  await setVisibility(away, "visible");
  assert.deepEqual(await overlay(away), { visible: true, alpha: 0 }, "paused, the game still in view");
  const stood = await clock(away);
  await away.waitForTimeout(2200);
  assert.equal(await clock(away), stood, "the clock stands");
  await tap(away, "s31"); // a hotspot far from the resume controls
  assert.deepEqual(await overlay(away), { visible: false, alpha: 1 });
  assert.equal(await scene(away), "s1", "the tap that resumes does not walk");
  await away.waitForTimeout(2200);
  assert.notEqual(await clock(away), stood, "the clock runs again");

  const turned = await newGame(t);
  await turned.setViewportSize({ width: 390, height: 844 });
  assert.ok(await turned.isVisible("#turn"), "upright, the page asks to be turned");
  await turned.waitForTimeout(300); // the browser tells the page at its next rendering
  const upright = await clock(turned);
  await turned.waitForTimeout(2500);
  assert.equal(await clock(turned), upright, "the clock stands while upright");
  await turned.setViewportSize(phone.viewport);
  assert.ok(!(await turned.isVisible("#turn")));
  await turned.waitForTimeout(1500);
  assert.equal(await clock(turned), upright, "turned back, the game waits for the player");
  assert.deepEqual(await overlay(turned), { visible: true, alpha: 1 }, "and shows its pause");
  await turned.screenshot({ path: path.join(shots, "phone-turned-back.png") });
  await tap(turned, "btn1");
  assert.deepEqual(await overlay(turned), { visible: false, alpha: 1 });
  await turned.waitForTimeout(2200);
  assert.notEqual(await clock(turned), upright, "resumed, the clock runs");
});
