// Where the page puts the stage: stretched over the rectangle a notched phone leaves clear, with
// the land's background colour beyond it, and behind a hint to turn the device on any upright
// screen, a tablet's as much as a phone's.
import { readFileSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady } from "./harness.mjs";

const stageRect = page => page.evaluate(() => {
  const r = document.getElementById("stage").getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
});
const hintShown = page => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");

await run("the stage fills the safe area with the land's colour around it, and every upright screen is asked to turn",
          async ({ browser, site, failures, dist, shots }) => {
  const stage = JSON.parse(readFileSync(path.join(dist, "land/stage.json")));
  const hex = stage.palette[stage.stage.background] || stage.stage.background;
  const rgb = `rgb(${[1, 3, 5].map(i => parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;

  const context = await browser.newContext(phone);
  const page = await openPage(context, failures);
  const cdp = await context.newCDPSession(page);
  const insets = { top: 0, left: 44, bottom: 21, right: 30 };
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
  await page.goto(site.url);
  await gameReady(page);
  const [x, y, w, h] = await stageRect(page);
  assert.deepEqual([x, y, w, h], [insets.left, insets.top, 844 - insets.left - insets.right, 390 - insets.top - insets.bottom],
                   "the stage lies exactly in the safe area");
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), rgb);
  assert.equal(await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content), hex);
  assert.equal(await hintShown(page), false);
  await page.screenshot({ path: path.join(shots, "phone-notch.png") });
  // Beyond the stage, beside the notch, the land's colour shows: read back from a real screenshot.
  const shot = (await page.screenshot()).toString("base64");
  const pixels = await page.evaluate(async png => {
    const img = new Image();
    img.src = "data:image/png;base64," + png;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const at = (x, y) => `rgb(${Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3)).join(", ")})`;
    return [at(10, 200), at(830, 100), at(400, 385)];
  }, shot);
  assert.deepEqual(pixels, [rgb, rgb, rgb], "left, right and below the stage");

  for (const [name, viewport] of [["a phone", { width: 390, height: 844 }], ["a tablet", { width: 820, height: 1180 }],
                                  ["a large tablet", { width: 1024, height: 1366 }]]) {
    const upright = await browser.newContext({ viewport, isMobile: true, hasTouch: true });
    const p = await openPage(upright, failures);
    await p.goto(site.url);
    await gameReady(p);
    assert.equal(await hintShown(p), true, `${name} held upright is asked to turn`);
    await p.setViewportSize({ width: viewport.height, height: viewport.width });
    assert.equal(await hintShown(p), false, `${name} held sideways plays`);
    await upright.close();
  }
});
