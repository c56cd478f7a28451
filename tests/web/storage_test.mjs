// The web page's save in a hostile browser. Local storage filled to its quota: the game plays
// on, says in one line that it is not saved, writes what waited once there is room, and a reload
// continues the last whole save. A saved game of an earlier build (one key per value) continues.
// A value edited out of shape (not JSON, or nested a million deep) is kept aside whole, said in
// one line, and a new game starts. A page refused local storage plays and says it is not saved.
import path from "node:path";
import assert from "node:assert/strict";
import { run, openGame, gameReady, scene, tap, savedGame } from "./harness.mjs";

const FULL = "The browser's storage is full: the game is not being saved.";
const DAMAGED = "The saved game was damaged: it is kept aside, and a new game starts.";
const notice = page => page.evaluate(() => window.wrenholt.notice());
const clock = async page => (await page.evaluate(() => window.wrenholt.element("time_txt"))).text;

// Fills local storage until not one more character fits; the filler keys, to free it again.
const fill = page => page.evaluate(() => {
  const keys = [];
  for (let size = 1 << 20; size >= 1; size >>= 2) {
    for (;;) {
      const key = "filler-" + keys.length;
      try { localStorage.setItem(key, "x".repeat(size)); keys.push(key); } catch (e) { break; }
    }
  }
  return keys;
});
const free = (page, keys) => page.evaluate(keys => keys.forEach(k => localStorage.removeItem(k)), keys);

await run("with local storage full the game plays on, says so once, saves what waited when there is room, and a reload continues a whole save",
          async ({ site, browser, failures, shots }) => {
  const { page } = await openGame({ site, browser, failures }, { play: true });
  await tap(page, "s2");
  await page.waitForTimeout(1300);
  assert.equal((await savedGame(page)).savedValue, "s2");

  let filler = await fill(page);
  await tap(page, "s1");
  await tap(page, "s31");
  const before = await clock(page);
  await page.waitForTimeout(2500);
  assert.notEqual(await clock(page), before, "the clock runs on untouched");
  assert.equal(await notice(page), FULL);
  await page.screenshot({ path: path.join(shots, "storage-full.png") });
  assert.equal((await savedGame(page)).savedValue, "s2", "the last whole save stands");

  await free(page, filler);
  await page.waitForTimeout(1300);
  assert.equal(await notice(page), "", "the line goes once the save is written");
  assert.equal((await savedGame(page)).savedValue, "s31", "what waited is written");

  // A shorter value can take the place of a longer one in a full store: the write that fails
  // here grows the save, by a piece picked up.
  await tap(page, "s1");
  await page.waitForTimeout(1300);
  assert.equal((await savedGame(page)).savedValue, "s1");
  filler = await fill(page);
  await tap(page, "Gobj21");
  await page.waitForTimeout(1300);
  assert.equal(await notice(page), FULL);
  await page.reload();
  await gameReady(page);
  assert.equal((await page.evaluate(() => window.wrenholt.element("dead"))).frame, 2);
  await tap(page, "dead");
  assert.equal(await scene(page), "s1", "the last whole save continues");
  assert.equal((await page.evaluate(() => window.wrenholt.element("Gobj21"))).visible, true,
               "the piece picked in the full store was not saved as taken");
  await free(page, filler);
});

await run("an earlier build's save continues; one edited out of shape is kept aside, said in one line, and a new game starts",
          async ({ site, browser, failures, shots }) => {
  const { page } = await openGame({ site, browser, failures }, { play: true });
  await tap(page, "s2");
  await page.waitForTimeout(1300);
  const values = await savedGame(page);
  const asEarlierBuild = (values, spoil) => page.evaluate(([values, spoil]) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(values)) localStorage.setItem("wrenholt:" + key, JSON.stringify(value));
    for (const [key, text] of Object.entries(spoil)) localStorage.setItem(key, text);
    return Object.fromEntries(Object.keys(localStorage).map(k => [k, localStorage.getItem(k)]));
  }, [values, spoil]);

  await asEarlierBuild(values, {});
  await page.reload();
  await gameReady(page);
  assert.equal(await notice(page), "");
  await tap(page, "dead");
  assert.equal(await scene(page), "s2");
  await page.waitForTimeout(1300);
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith("wrenholt:"))), [],
                   "the earlier build's keys give way to the record");
  assert.equal((await savedGame(page)).savedValue, "s2");

  const deep = "[".repeat(1000000) + "]".repeat(1000000);
  for (const spoil of [{ "wrenholt:chk3": "tru" }, { "wrenholt:IOArr1": deep }, { "wrenholt:IOArr1": "[1]" }]) {
    const damaged = await asEarlierBuild(values, spoil);
    await page.reload();
    await gameReady(page);
    assert.equal(await notice(page), DAMAGED);
    assert.equal((await page.evaluate(() => window.wrenholt.element("dead"))).frame, 1, "no continue");
    if (spoil["wrenholt:chk3"]) await page.screenshot({ path: path.join(shots, "storage-damaged.png") });
    await page.waitForTimeout(300);
    const aside = await page.evaluate(() => localStorage.getItem("wrenholt/damaged-1"));
    assert.ok(aside, "kept aside");
    assert.deepEqual(JSON.parse(aside), damaged);
    await tap(page, "start_btn");
    await tap(page, "play_btn");
    assert.equal(await scene(page), "s1");
    await page.waitForTimeout(1300);
    assert.equal((await savedGame(page)).savedValue, "s1", "the new game is saved");
  }
  // A record edited the same way.
  await page.evaluate(deep => {
    localStorage.clear();
    localStorage.setItem("wrenholt/save", '{"generation": 1, "values": {"savedValue": ' + deep + "}}");
  }, deep);
  await page.reload();
  await gameReady(page);
  assert.equal(await notice(page), DAMAGED);
  await tap(page, "start_btn");
  await tap(page, "play_btn");
  assert.equal(await scene(page), "s1");
});

await run("a browser that refuses local storage to the page: the game plays and says it is not saved",
          async ({ site, browser, failures }) => {
  const refuseStorage = () => {
    Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });
  };
  const { page } = await openGame({ site, browser, failures }, { scripts: [refuseStorage] });
  assert.equal(await notice(page), "This browser keeps no saved game for this page: the game is not saved.");
  await tap(page, "start_btn");
  await tap(page, "play_btn");
  await tap(page, "s2");
  await page.waitForTimeout(1300);
  assert.equal(await scene(page), "s2");
});
