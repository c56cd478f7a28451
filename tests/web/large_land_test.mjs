// A land far larger than the game's: 32 times its views (tools/grow_land.py) loads on the page and
// plays; a document past the loader's bound stops the page with one line that says so.
import { mkdtempSync, readdirSync, symlinkSync, writeFileSync, readFileSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import { run, serve, phone, openPage, gameReady, scene, tap } from "./harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const DOCUMENT_BOUND = 32 * 1024 * 1024;

// The build with another land: its own files linked, the land written by `makeLand(folder)`.
function withLand(dist, makeLand) {
  const dir = mkdtempSync(path.join(os.tmpdir(), "wrenholt-large-land-"));
  for (const entry of readdirSync(dist)) if (entry !== "land") symlinkSync(path.join(dist, entry), path.join(dir, entry));
  makeLand(path.join(dir, "land"));
  return dir;
}

const grown = (dist, times) => withLand(dist, land =>
  execFileSync("python3", [path.join(repo, "tools/grow_land.py"), "--land", path.join(dist, "land"), "--times", String(times), "--out", land]));

async function onLand(browser, failures, dir, body) {
  const site = await serve(dir);
  const context = await browser.newContext(phone);
  try {
    await body(await openPage(context, failures), site);
  } finally {
    await context.close();
    await site.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

await run("a land of 32 times the views loads and plays; a document past the bound says so in one line",
          async ({ browser, failures, dist, shots }) => {
  await onLand(browser, failures, grown(dist, 32), async (page, site) => {
    const land = path.join(site.root, "land");
    const documents = readdirSync(land).filter(f => f.endsWith(".json")).map(f => readFileSync(path.join(land, f), "utf8"));
    assert.ok(documents.some(d => d.includes('"s80~31"')), "the land holds the last copy's views");
    await page.goto(site.url);
    await page.waitForFunction(() => window.wrenholt && window.wrenholt.ready, null, { timeout: 60000 });
    await gameReady(page);
    await tap(page, "start_btn");
    await tap(page, "play_btn");
    assert.equal(await scene(page), "s1");
  });

  await onLand(browser, failures, grown(dist, 1), async (page, site) => {
    // Blanks before the document: still valid JSON, one byte past the bound.
    const file = path.join(site.root, "land/props.json");
    const text = readFileSync(file, "utf8");
    writeFileSync(file, " ".repeat(DOCUMENT_BOUND + 1 - Buffer.byteLength(text)) + text);
    await page.goto(site.url);
    const line = `props.json: ${DOCUMENT_BOUND + 1} bytes, more than the ${DOCUMENT_BOUND} a document may have`;
    await page.waitForFunction(l => document.getElementById("status").textContent === l, line, { timeout: 30000 });
    await page.screenshot({ path: path.join(shots, "large_land_bound.png") });
    const shown = await page.evaluate(() => ({ text: document.getElementById("status").textContent, ready: Boolean(window.wrenholt) }));
    assert.equal(shown.text, line, "one line, and nothing after it");
    assert.equal(shown.ready, false, "the game does not start on a land it could not read");
  });
});
