// The page shows the start page on the land's first documents, its picture rendered before
// the core ran, and reads the rest after its first picture. A press before the rest is in waits for it, then does what it does on the
// whole land; one after it plays on; a rest that cannot be read says so in one line.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { run, openPage, phone, gameReady, scene, tap } from "./harness.mjs";

const landWhole = page => page.evaluate(() => window.wrenholt.landWhole());

// Counts the animation frames the page ran until the first that drew a picture on the stage.
function countFramesToStage() {
  window.framesToStage = null;
  let frames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => { frames++; fn(t); });
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...a) {
    if (this.canvas.id === "stage" && window.framesToStage === null) window.framesToStage = frames;
    return draw.apply(this, a);
  };
}

// The page opened with the land's rest documents held back until `release()`.
async function withRestHeld(browser, failures, site) {
  const manifest = JSON.parse(readFileSync(path.join(site.root, "land/manifest.json"), "utf8"));
  const rest = manifest.documents.slice(manifest.first);
  assert.ok(rest.length > 0, "the build streams part of its land");
  const context = await browser.newContext(phone);
  const page = await openPage(context, failures);
  let release;
  const released = new Promise(r => { release = r; });
  await page.route(url => rest.some(d => url.pathname.endsWith("/land/" + d)), async route => { await released; await route.continue(); });
  await page.goto(site.url);
  await gameReady(page);
  return { context, page, release };
}

await run("a press on the start page before the rest of the land is in waits for it; one after plays on; " +
          "a rest that cannot be read says so in one line", async ({ site, browser, failures, shots }) => {
  {
    const { context, page, release } = await withRestHeld(browser, failures, site);
    assert.equal(await landWhole(page), false, "the start page shown before the rest came");
    await tap(page, "start_btn");
    assert.equal(await scene(page), "startPage", "the press waits for the whole land");
    release();
    await page.waitForFunction(() => window.wrenholt.scene() === "aboutpage", null, { timeout: 10000 });
    assert.equal(await landWhole(page), true);
    await tap(page, "play_btn");
    assert.equal(await scene(page), "s1");
    await context.close();
  }
  {
    const context = await browser.newContext(phone);
    await context.addInitScript(countFramesToStage);
    const page = await openPage(context, failures);
    await page.goto(site.url);
    await gameReady(page);
    // Nothing is shown on the boot frame: the first frame after the launch paints the start page.
    assert.equal(await page.evaluate(() => window.framesToStage), 1, "animation frames until the start page was painted");
    // The start page's picture was rendered while the core was on its way: its paint only copied it.
    const art = await page.evaluate(() => window.wrenholt.art());
    assert.ok(art.prepared.includes("art/views/startPage.svg"), JSON.stringify(art));
    assert.ok(!art.renderedInPaints.includes("art/views/startPage.svg"), JSON.stringify(art.renderedInPaints));
    await page.waitForFunction(() => window.wrenholt.landWhole(), null, { timeout: 15000 });
    await tap(page, "start_btn");
    await tap(page, "play_btn");
    assert.equal(await scene(page), "s1");
    await tap(page, "s2");
    assert.equal(await scene(page), "s2", "a hotspot of the rest of the land leads on");
    await context.close();
  }
  {
    const context = await browser.newContext(phone);
    const page = await openPage(context, failures);
    await page.route(url => url.pathname.endsWith("/land/hud.json"), route =>
      route.fulfill({ status: 200, contentType: "application/json", body: '{"symbols": {"Root": {}}}' }));
    await page.goto(site.url);
    await gameReady(page);
    const line = 'hud.json: /symbols/Root: symbol "Root" is defined in first.json too';
    await page.waitForFunction(l => document.getElementById("status")?.textContent === l, line, { timeout: 15000 });
    await page.screenshot({ path: path.join(shots, "streamed_start_bad_rest.png") });
    const stage = await page.evaluate(() => getComputedStyle(document.getElementById("stage")).visibility);
    assert.equal(stage, "hidden", "the line stands alone");
    await context.close();
  }
});
