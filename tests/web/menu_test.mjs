// The pause menu on a phone's touch screen: each page opens and leads back, the hint tells its
// three levels one tap at a time, the map walks to a place been to, as its hotspot would, and the
// settings scale the gains the sounds are played through.
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, scene, tap } from "./harness.mjs";

const text = (page, name) => page.evaluate(n => window.wrenholt.element(n).text, name);
const shown = (page, name) => page.evaluate(n => window.wrenholt.element(n).visible, name);
const clock = page => page.evaluate(() => window.wrenholt.element("time_txt").text);

// The gain each started sound is played through, as the page connects it.
const spyOnGains = () => {
  window.playedGains = [];
  const connect = AudioBufferSourceNode.prototype.connect;
  AudioBufferSourceNode.prototype.connect = function (target, ...rest) {
    if (target instanceof GainNode) window.playedGains.push({ loop: this.loop, gain: target.gain.value });
    return connect.call(this, target, ...rest);
  };
};
const gains = page => page.evaluate(() => window.playedGains.splice(0));

await run("on a phone the menu opens each page, tells a hint in three levels, walks by its map and sets both volumes",
          async ({ site, browser, failures, shots }) => {
  const context = await browser.newContext(phone);
  await context.addInitScript(spyOnGains);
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

  await tap(page, "pause_btn");
  await tap(page, "menu_settings");
  for (const name of ["music_down", "music_down", "effects_down"]) await tap(page, name);
  assert.equal(await text(page, "music_txt"), "Music: 50%");
  await page.screenshot({ path: path.join(shots, "phone-menu-settings.png") });
  await gains(page);
  await page.keyboard.press("p");
  await page.waitForTimeout(300);
  await tap(page, "s2");
  await page.waitForTimeout(300);
  const played = await gains(page);
  assert.ok(played.some(p => p.loop && Math.abs(p.gain - 0.6) < 1e-6), `the loop at half of 1.2: ${JSON.stringify(played)}`);
  assert.ok(played.some(p => !p.loop && Math.abs(p.gain - 2.25) < 1e-6), `an effect at three quarters of 3: ${JSON.stringify(played)}`);
});
