// The pause menu on a phone's touch screen: each page opens and leads back, the hint tells its
// three levels one tap at a time, the map walks to a place been to, as its hotspot would, and the
// settings scale the gains the sounds are played through.
import path from "node:path";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { run, phone, openPage, openGame, gameReady, scene, tap } from "./harness.mjs";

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
  const { page } = await openGame({ site, browser, failures }, { scripts: [spyOnGains], play: true });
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

const scenarios = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "scenarios");
const readSave = file => JSON.parse(readFileSync(path.join(scenarios, file), "utf8"));
const canvasBox = page => page.evaluate(() => {
  const r = document.getElementById("stage").getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
});
const centre = (page, name) => page.evaluate(n => {
  const e = window.wrenholt.element(n), [w, h] = window.wrenholt.stageSize();
  const r = document.getElementById("stage").getBoundingClientRect();
  return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
}, name);

await run("on a phone a refusal buzzes, and keeping proportions letterboxes the stage until set back",
          async ({ site, browser, failures, shots }) => {
  const context = await browser.newContext(phone);
  const save = { ...readSave("new_game.json"), ...readSave("three_pieces_in_blue.json") };
  await context.addInitScript(save => {
    if (!sessionStorage.getItem("seeded"))  // once: a reload finds what the game saved
      for (const [key, value] of Object.entries(save)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
    sessionStorage.setItem("seeded", "1");
    window.buzzes = [];
    navigator.vibrate = ms => { window.buzzes.push(ms); return true; };
  }, save);
  const page = await openPage(context, failures);
  await page.goto(site.url);
  await gameReady(page);
  await tap(page, "dead");
  assert.equal(await scene(page), "s3");
  const [from, to] = [await centre(page, "obj2"), await centre(page, "blue.a1")];
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await page.mouse.move(to[0], to[1], { steps: 8 });
  await page.mouse.up();
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.buzzes), [30], "the refusal buzzed once");

  const filled = await canvasBox(page);
  assert.deepEqual(filled, [0, 0, 844, 390], "the stage fills the screen at first");
  await tap(page, "pause_btn");
  await tap(page, "menu_settings");
  await tap(page, "stage_btn");
  assert.equal(await text(page, "stage_txt"), "Web page: keep proportions");
  const kept = await canvasBox(page);
  assert.ok(Math.abs(kept[2] / kept[3] - 16 / 9) < 0.01, `the stage's own shape: ${kept}`);
  assert.equal(kept[3], 390, "as tall as the screen");
  assert.ok(Math.abs(kept[0] - (844 - kept[2]) / 2) < 1, `centred: ${kept}`);
  await page.screenshot({ path: path.join(shots, "phone-menu-settings-kept.png") });
  await page.reload();
  await gameReady(page);
  assert.deepEqual(await canvasBox(page), kept, "a later launch keeps it");
  await tap(page, "dead");
  await tap(page, "pause_btn");
  await tap(page, "menu_settings");
  await tap(page, "stage_btn");
  assert.deepEqual(await canvasBox(page), filled, "set back, the stage fills again");
});
