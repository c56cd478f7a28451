// Two pages of the game open on one save: the first holds it and saves, the second says in one
// line that the game is open elsewhere and plays without saving, so their games never mix; a
// page opened after the first is closed saves again. Once with the browser's Web Locks, once
// with them taken away (the mark in local storage).
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, scene, tap, savedGame } from "./harness.mjs";

const ELSEWHERE = "Wrenholt is open in another tab or window: this one plays without saving.";
const notice = page => page.evaluate(() => window.wrenholt.notice());

async function play(page, ...hotspots) {
  await tap(page, "start_btn");
  await tap(page, "play_btn");
  for (const h of hotspots) await tap(page, h);
}

for (const locks of [true, false]) {
  await run(`two pages on one save: one saves, the other says so and plays unsaved (${locks ? "Web Locks" : "no Web Locks"})`,
            async ({ site, browser, failures, shots }) => {
    const context = await browser.newContext(phone);
    if (!locks) await context.addInitScript(() => { Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }); });
    const first = await openPage(context, failures);
    await first.goto(site.url);
    await gameReady(first);
    assert.equal(await first.evaluate(() => !!navigator.locks), locks);
    const second = await openPage(context, failures);
    await second.goto(site.url);
    await gameReady(second);
    assert.equal(await notice(first), "");
    assert.equal(await notice(second), ELSEWHERE);
    assert.ok(await second.evaluate(() => {
      const line = document.getElementById("notice"), r = line.getBoundingClientRect();
      return r.height > 0 && r.height < 40 && getComputedStyle(line).visibility === "visible";
    }), "the line is shown, on one line");
    await second.screenshot({ path: path.join(shots, `tabs-second-${locks ? "locks" : "mark"}.png`) });

    // Each plays its own game; only the first one's reaches the save.
    await play(first, "s2");
    await play(second, "s30");
    await first.waitForTimeout(2500);
    assert.equal(await scene(second), "s30");
    assert.equal(await notice(second), ELSEWHERE);
    const saved = await savedGame(first);
    assert.equal(saved.savedValue, "s2");
    assert.ok(saved.timecount >= 2, "the first page's clock is saved");

    // The first page closed, a page opened anew holds the save and continues its game.
    await first.close();
    await second.close();
    const third = await openPage(context, failures);
    await third.goto(site.url);
    await gameReady(third);
    assert.equal(await notice(third), "");
    await tap(third, "dead");
    assert.equal(await scene(third), "s2");
    await tap(third, "s1");
    await third.waitForTimeout(1300);
    assert.equal((await savedGame(third)).savedValue, "s1");
  });
}
