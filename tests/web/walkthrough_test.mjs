// The walkthrough the "?" button opens: this build's own page beside the game, one section per
// thing to work with its picture, every hint hidden until the player opens it, each hint's row a
// finger's height on a phone.
import assert from "node:assert/strict";
import { run, openGame, scene, tap } from "./harness.mjs";

await run("the \"?\" button opens the shipped walkthrough, and its hints show one at a time",
          async ({ site, browser, failures }) => {
  const { context, page } = await openGame({ site, browser, failures }, { play: true });
  assert.equal(await scene(page), "s1");

  const opened = context.waitForEvent("page");
  await tap(page, "walkthrough_btn");
  const guide = await opened;
  guide.on("pageerror", e => failures.push("walkthrough: " + e.message));
  await guide.waitForLoadState("load");
  assert.equal(new URL(guide.url()).origin, new URL(site.url).origin, "the page's own site");
  assert.match(new URL(guide.url()).pathname, /^\/walkthrough\/wrenholt\/12702\/?$/);
  assert.equal(await scene(page), "s1", "the game stays where it was");

  const sections = await guide.$$eval("section", all => all.map(s => ({
    kind: s.dataset.kind, hints: s.querySelectorAll("details").length,
    picture: s.querySelector("img") && s.querySelector("img").getAttribute("src") })));
  assert.ok(sections.length >= 10, `a section for each thing to work: ${sections.length}`);
  for (const kind of ["dial lock", "tile board", "holder", "socket"])
    assert.ok(sections.some(s => s.kind === kind), `a ${kind} among the sections`);
  for (const s of sections) {
    assert.ok(s.hints >= 2 && s.hints <= 3, `two or three hints: ${JSON.stringify(s)}`);
    assert.ok(s.picture, `a picture: ${JSON.stringify(s)}`);
  }
  // The pictures are there: each one drawn at its size.
  await guide.$$eval("img", all => all.forEach(i => { i.loading = "eager"; }));
  await guide.waitForFunction(() => [...document.images].every(i => i.complete), null, { timeout: 10000 });
  assert.deepEqual(await guide.$$eval("img", all => all.filter(i => i.naturalWidth === 0).map(i => i.src)), []);

  // On the phone every hint's row is a finger's height, and no two sections share a title.
  const rows = await guide.$$eval("summary", all => all.map(r => r.getBoundingClientRect().height));
  assert.ok(rows.length >= 20 && rows.every(h => h >= 44), `hint rows of ${Math.min(...rows)} px`);
  const titles = await guide.$$eval("h2", all => all.map(h => h.textContent.replace(/^\d+\. /, "")));
  assert.equal(new Set(titles).size, titles.length, `titles shared: ${titles}`);

  const visibleHints = () => guide.$$eval("details.hint p", all => all.filter(p => p.checkVisibility()).length);
  assert.equal(await visibleHints(), 0, "no hint shows before it is asked for");
  const first = guide.locator("section").first();
  await first.locator("summary").first().click();
  assert.equal(await visibleHints(), 1, "asking shows that hint alone");
  assert.ok((await first.locator("details.hint p").first().innerText()).length > 20);
});
