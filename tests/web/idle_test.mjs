// The page left standing sleeps: on the start page and in a scene it runs a frame only when the
// game next needs time (the clock's second), not every display frame, and the game's clock
// still keeps real time.
import assert from "node:assert/strict";
import { run, openGame, scene, tap } from "./harness.mjs";

await run("the page left standing wakes a few times a second at most, and its clock keeps time",
          async test => {
  const countFrames = () => {
    window.framesRun = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = fn => ask(t => { window.framesRun++; fn(t); });
  };
  const { page } = await openGame(test, { scripts: [countFrames] });
  const framesIn = async ms => {
    const before = await page.evaluate(() => window.framesRun);
    await page.waitForTimeout(ms);
    return (await page.evaluate(() => window.framesRun)) - before;
  };
  await page.waitForTimeout(500);
  const onStart = await framesIn(3000);
  assert.ok(onStart <= 12, `the start page left standing ran ${onStart} frames in 3 s`);

  await tap(page, "start_btn");
  await tap(page, "play_btn");
  assert.equal(await scene(page), "s1");
  await page.waitForTimeout(500);
  const inScene = await framesIn(4000);
  assert.ok(inScene <= 20, `the first scene left standing ran ${inScene} frames in 4 s`);
  const clock = (await page.evaluate(() => window.wrenholt.element("time_txt"))).text;
  assert.match(clock, /^00:0[45]$/, `after four and a half seconds the clock shows ${clock}`);

  // A tap wakes it at once: the next view shows without waiting for a timer.
  await tap(page, "s2");
  assert.equal(await scene(page), "s2");
});
