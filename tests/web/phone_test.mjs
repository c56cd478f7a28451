// The web build on a phone-sized touch screen in headless Chromium: taps through the start
// screens into the first scene and on, checks the save reaches local storage, and continues
// the game after the page is loaded again.
import path from "node:path";
import assert from "node:assert/strict";
import { run, openGame, gameReady, scene, tap, savedGame } from "./harness.mjs";

await run("the web build walks from the start page to s2 on a phone screen and continues there after a reload",
          async ({ site, browser, failures, shots }) => {
  const { page } = await openGame({ site, browser, failures });

  await tap(page, "start_btn");
  assert.equal(await scene(page), "aboutpage");
  await tap(page, "play_btn");
  assert.equal(await scene(page), "s1");
  assert.equal((await page.evaluate(() => window.wrenholt.element("time_txt"))).text, "00:00");
  await page.screenshot({ path: path.join(shots, "phone-s1.png") });
  await tap(page, "s2");
  assert.equal(await scene(page), "s2");
  await page.waitForTimeout(1300);
  assert.equal((await savedGame(page)).pFrame, "s1", "the save reaches local storage");
  await page.screenshot({ path: path.join(shots, "phone-s2.png") });

  // Closing the page and coming back offers to continue where the player was.
  await page.reload();
  await gameReady(page);
  assert.equal((await page.evaluate(() => window.wrenholt.element("dead"))).frame, 2);
  await tap(page, "dead");
  assert.equal(await scene(page), "s2");
});
