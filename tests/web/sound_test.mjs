// The page's sounds, heard through a spy on Web Audio's source nodes: the first button sound of a
// fresh page plays, the background loop starts after a reload and a press on Continue, a page
// turn of the bar sounds its own feedback sound, and sounds
// whose files arrive late start then, the loop still, a one-shot gone stale not at all.
import { readFileSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, openGame, gameReady, scene, tap } from "./harness.mjs";
import { spyOnSound as spy, soundSeconds } from "./sound_spy.mjs";

const started = page => page.evaluate(() => window.startedSounds);
const isSound = (s, seconds) => Math.abs(s.seconds - seconds) < 0.01;

await run("the first button sound plays, the loop starts after Continue, a page turn sounds, late files start the loop and drop stale clicks",
          async ({ site, browser, failures, dist }) => {
  const land = JSON.parse(readFileSync(path.join(dist, "land/stage.json"))).sounds;
  const btn = soundSeconds(path.join(dist, "land", land.btn));
  const loop = soundSeconds(path.join(dist, "land", land.bgSnd));
  assert.ok(Math.abs(btn - loop) > 0.05, "the test tells the two sounds apart by their length");

  const { page } = await openGame({ site, browser, failures }, { scripts: [spy] });
  await tap(page, "start_btn");
  await page.waitForFunction(() => window.startedSounds.length > 0, null, { timeout: 3000 });
  const first = (await started(page))[0];
  assert.ok(isSound(first, btn) && !first.loop && first.running, `the first press sounds "btn": ${JSON.stringify(first)}`);
  await tap(page, "play_btn");
  assert.equal(await scene(page), "s1");
  await page.waitForTimeout(1300); // the save

  await page.reload();
  await gameReady(page);
  assert.deepEqual(await started(page), [], "nothing sounds before a press");
  await tap(page, "dead");
  assert.equal(await scene(page), "s1");
  await page.waitForFunction(() => window.startedSounds.some(s => s.loop), null, { timeout: 3000 });
  const loops = (await started(page)).filter(s => s.loop);
  assert.equal(loops.length, 1);
  assert.ok(isSound(loops[0], loop) && loops[0].running, `the loop is the background loop: ${JSON.stringify(loops[0])}`);

  // A feedback sound comes from the land's list like the others: the bar's page turned.
  const turn = soundSeconds(path.join(dist, "land", land.pageSnd));
  assert.ok(Math.abs(turn - btn) > 0.05 && Math.abs(turn - soundSeconds(path.join(dist, "land", land.clickSnd))) > 0.05,
            "the test tells the page sound from the button and the click by its length");
  await tap(page, "rmove");
  await page.waitForFunction(t => window.startedSounds.some(s => !s.loop && Math.abs(s.seconds - t) < 0.01), turn,
                             { timeout: 3000 });

  // The sound files take a second and a half to arrive, long after the presses that asked for them.
  const slow = await browser.newContext(phone);
  await slow.addInitScript(spy);
  await slow.route(/\.(wav|flac)$/, async route => {
    try {
      const response = await route.fetch();
      await new Promise(r => setTimeout(r, 1500));
      await route.fulfill({ response });
    } catch { /* the test ended while a file was held back (the offline cache fetches them all) */ }
  });
  const late = await openPage(slow, failures);
  await late.goto(site.url);
  await gameReady(late);
  await tap(late, "start_btn");
  await tap(late, "play_btn");
  assert.equal(await scene(late), "s1");
  assert.deepEqual(await started(late), [], "the files are not there yet");
  await late.waitForFunction(() => window.startedSounds.some(s => s.loop), null, { timeout: 5000 });
  await late.waitForTimeout(300);
  const heard = await started(late);
  assert.equal(heard.filter(s => s.loop).length, 1, "the loop starts once its file is there");
  assert.deepEqual(heard.filter(s => !s.loop), [], "the button sounds asked for long before are dropped");
});
