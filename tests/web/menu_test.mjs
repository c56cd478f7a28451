// The pause menu on a phone's touch screen: each page opens and leads back, the hint tells its
// three levels one tap at a time, and the map walks to a place been to, as its hotspot would.
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, scene, tap } from "./harness.mjs";

const text = (page, name) => page.evaluate(n => window.wrenholt.element(n).text, name);
const shown = (page, name) => page.evaluate(n => window.wrenholt.element(n).visible, name);
const clock = page => page.evaluate(() => window.wrenholt.element("time_txt").text);

await run("on a phone the menu opens each page, tells a hint in three levels and walks by its map",
          async ({ site, browser, failures, shots }) => {
  const context = await browser.newContext(phone);
  const page = await openPage(context, failures);
  await page.goto(site.url);
  await gameReady(page);
  await tap(page, "start_btn");
  await tap(page, "play_btn");
  assert.equal(await scene(page), "s1");
  await page.waitForTimeout(1200);
  await tap(page, "s2");
  assert.equal(await scene(page), "s2");
  await tap(page, "s1");

  await tap(page, "pause_btn");
  const stood = await clock(page);
  for (const name of ["journal", "map", "settings", "hint"]) {
    await tap(page, `menu_${name}`);
    assert.ok(await shown(page, "menu_back"), `the ${name} page leads back`);
    await tap(page, "menu_back");
    assert.ok(await shown(page, "menu_hint"), "back on the menu");
  }
  await tap(page, "menu_hint");
  const levels = [await text(page, "hint_txt")];
  for (let i = 0; i < 2; ++i) {
    await tap(page, "hint_more");
    levels.push(await text(page, "hint_txt"));
  }
  assert.match(levels[0], /is where to look\.$/, "first the place");
  assert.equal(new Set(levels).size, 3, `three levels, each its own: ${levels.join(" | ")}`);
  await page.screenshot({ path: path.join(shots, "phone-menu-hint.png") });
  await page.waitForTimeout(1500);
  assert.equal(await clock(page), stood, "the clock stands on the menu's pages");
  await tap(page, "menu_back");

  await tap(page, "menu_map");
  assert.ok(await shown(page, "map_s2"), "the Long Hall has been visited");
  assert.ok(!(await shown(page, "map_s3")), "the Blue Cloister has not");
  await page.screenshot({ path: path.join(shots, "phone-menu-map.png") });
  await tap(page, "map_s2");
  assert.equal(await scene(page), "s2", "the map walks there");
  assert.ok(!(await shown(page, "pauseBg")), "and the game runs again");
  await tap(page, "s1");
  assert.equal(await scene(page), "s1", "the Long Hall's own ways lead on");
});
