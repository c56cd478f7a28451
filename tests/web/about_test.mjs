// The maker's logo on the start page, in a build that names no maker's site: it opens the game's
// own about page, shipped beside the game, never the site's home (a second game on the same save).
import assert from "node:assert/strict";
import { run, openGame, scene, tap } from "./harness.mjs";

await run("the maker's logo opens the shipped about page: name, version, licences and credits",
          async ({ site, browser, failures }) => {
  const { context, page } = await openGame({ site, browser, failures });

  const opened = context.waitForEvent("page");
  await tap(page, "logo_mc");
  const about = await opened;
  about.on("pageerror", e => failures.push("about page: " + e.message));
  await about.waitForLoadState("load");
  assert.equal(new URL(about.url()).origin, new URL(site.url).origin, "the page's own site");
  assert.match(new URL(about.url()).pathname, /^\/about\/wrenholt\/?$/);
  assert.equal(await about.evaluate(() => typeof window.WrenholtCore), "undefined", "no second game");
  assert.equal(await scene(page), "startPage", "the game stays where it was");

  assert.match(await about.textContent("h1"), /Wrenholt/);
  assert.match(await about.textContent("#version"), /^Version \d+\.\d+/);
  const licences = await about.textContent("#licences");
  for (const licence of ["GPL-3.0-or-later", "CC-BY-SA-4.0"]) assert.ok(licences.includes(licence), licence);
  assert.ok((await about.$$("#credits li")).length >= 3, "the credits");
  // The code's licence text is shipped with the page.
  const text = await about.evaluate(async () => {
    const r = await fetch(document.querySelector("#licences a[href$='.txt']").href);
    return r.ok ? r.text() : "";
  });
  assert.match(text, /GNU GENERAL PUBLIC LICENSE\s+Version 3/);
});
