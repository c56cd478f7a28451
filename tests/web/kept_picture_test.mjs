// A return visit shows the start page's picture as the last visit rendered it, kept by the
// service worker, without rendering its SVG: the picture its first painted frame drew equals, pixel
// for pixel, the one a visit rendered from the SVG at that size, and that frame equals its list
// painted whole. A kept picture made from another file, at another size of the canvas, damaged,
// of other pixels or no picture at all is not shown: that visit renders the SVG, and keeps its own in its place,
// which the next visit shows. (Two visits' first frames are not compared whole: this Chromium
// sets the same text a fraction of a pixel apart in some starts, with or without a kept picture.)
import assert from "node:assert/strict";
import { run, openPage, phone, gameReady } from "./harness.mjs";

const PICTURE = "land/art/views/startPage.svg";
const STORE = "start-pictures"; // the worker's (sw.js)

// In the page: what its first painted frame drew, the pixels of the start picture it drew, and
// how many channels of the stage differ from its list painted whole then.
function watchFirstFrame(picture) {
  window.firstFrame = null;
  const kept = new WeakSet(), fromSvg = new WeakSet();
  // Heard before the page's own listener: the worker's answer with the kept picture, decoded.
  navigator.serviceWorker.addEventListener("message", ({ data }) => {
    if (data && data.image && data.kept === picture) kept.add(data.image);
  });
  let svgRendered = false, drewKept = false, shown = null;
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (image, ...rest) {
    if (image instanceof HTMLImageElement && image.src.endsWith(picture)) { svgRendered = true; fromSvg.add(this.canvas); }
    if (this.canvas.id === "stage" && !window.firstFrame) {
      if (kept.has(image)) drewKept = true;
      if (kept.has(image) || fromSvg.has(image)) shown = image;
    }
    return draw.call(this, image, ...rest);
  };
  const pixelsOf = source => {
    const c = document.createElement("canvas");
    c.width = source.width;
    c.height = source.height;
    c.getContext("2d").drawImage(source, 0, 0);
    return c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  };
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => {
    fn(t);
    if (!shown || window.firstFrame) return;
    const stage = document.getElementById("stage"), whole = window.wrenholt.paintedWhole();
    const a = stage.getContext("2d").getImageData(0, 0, stage.width, stage.height).data;
    const b = whole.getContext("2d").getImageData(0, 0, whole.width, whole.height).data;
    let differ = 0;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) differ++;
    window.firstFrame = { svgRendered, drewKept, size: shown.width + "x" + shown.height, notWhole: differ, pixels: pixelsOf(shown) };
  });
}

// In the page: the first frame's start picture kept as the reference of its size, or compared with it.
async function reference(keep) {
  const cache = await caches.open("test-reference"), { size, pixels } = window.firstFrame;
  if (keep) { await cache.put("/" + size, new Response(pixels)); return null; }
  const expected = new Uint8Array(await (await cache.match("/" + size)).arrayBuffer());
  let differ = 0;
  for (let i = 0; i < pixels.length; i++) if (pixels[i] !== expected[i]) differ++;
  return { differ, of: expected.length };
}

// In the page: the kept picture's headers and its bytes' digest, or null.
async function keptEntry([store, picture]) {
  const hit = await (await caches.open(store)).match(new URL("kept/" + picture, location.href).href);
  if (!hit) return null;
  const digest = await crypto.subtle.digest("SHA-256", await hit.clone().arrayBuffer());
  return { made: hit.headers.get("x-made"), png: hit.headers.get("x-png"), bytes: String(new Uint8Array(digest)) };
}

// In the page: the kept picture rewritten by `how`: made from another file, a byte of it
// damaged, other pixels under its headers (a whole PNG), or bytes that are no picture under their
// own digest.
async function spoil([store, picture, how]) {
  const cache = await caches.open(store), at = new URL("kept/" + picture, location.href).href;
  const hit = await cache.match(at);
  let bytes = new Uint8Array(await hit.arrayBuffer());
  const headers = new Headers(hit.headers);
  if (how === "another file") headers.set("x-made", "0".repeat(64) + headers.get("x-made").slice(64));
  if (how === "damaged") bytes[bytes.length >> 1] ^= 0x5a;
  if (how === "other pixels") {
    const image = await createImageBitmap(new Blob([bytes]));
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    g.fillRect(0, 0, 64, 64);
    bytes = new Uint8Array(await (await new Promise(r => c.toBlob(r, "image/png"))).arrayBuffer());
  }
  if (how === "no picture") {
    bytes = new TextEncoder().encode("no picture at all");
    const digest = await crypto.subtle.digest("SHA-256", bytes);
    headers.set("x-png", Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, "0")).join(""));
  }
  await cache.put(at, new Response(bytes, { headers }));
}

await run("a return visit paints the start picture the last visit kept, pixel for pixel as from its SVG; " +
          "one of another file, another size, damaged, of other pixels or no picture is not shown and is replaced", async ({ site, browser, failures }) => {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  await context.addInitScript(watchFirstFrame, PICTURE);
  let page = null;
  const entry = () => page.evaluate(keptEntry, [STORE, PICTURE]);
  // A visit at `viewport`: what its first frame drew, and its pixels against the reference.
  const visit = async (viewport, keepReference = false) => {
    if (page) await page.close();
    page = await openPage(context, failures);
    await page.setViewportSize(viewport);
    await page.goto(site.url);
    await gameReady(page);
    await page.waitForFunction(() => window.firstFrame, null, { timeout: 10000 });
    const { svgRendered, drewKept, size, notWhole } = await page.evaluate(() => ({ ...window.firstFrame, pixels: null }));
    assert.equal(notWhole, 0, `${size}: the first frame differs from its list painted whole in ${notWhole} channels`);
    return { svgRendered, drewKept, size, compared: await page.evaluate(reference, keepReference) };
  };
  const kept = async (what, other) => {
    for (let waited = 0; ; waited += 100) {
      const now = await entry();
      if (now && JSON.stringify(now) !== JSON.stringify(other)) return now;
      assert.ok(waited < 15000, `${what}: no picture kept in place of ${JSON.stringify(other)}`);
      await page.waitForTimeout(100);
    }
  };
  const same = (what, compared) =>
    assert.equal(compared.differ, 0, `${what}: ${compared.differ} of ${compared.of} channels differ from the picture rendered from its SVG`);

  const first = await visit(phone.viewport, true);
  assert.ok(first.svgRendered && !first.drewKept, `the first visit renders the SVG: ${JSON.stringify(first)}`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  let good = await kept("the first visit", null);

  const back = await visit(phone.viewport);
  assert.ok(back.drewKept && !back.svgRendered, `a return shows the kept picture, no SVG rendered: ${JSON.stringify(back)}`);
  same("a return", back.compared);

  const other = { width: 800, height: 360 };
  for (const { how, viewport } of [{ how: "another file" }, { how: "damaged" }, { how: "other pixels" }, { how: "no picture" },
                                   { how: "another size", viewport: other }, { how: "back to the first size" }]) {
    const spoilt = ["another size", "back to the first size"].includes(how) ? good : (await page.evaluate(spoil, [STORE, PICTURE, how]), await entry());
    const at = viewport || phone.viewport, fresh = viewport !== undefined;
    const shown = await visit(at, fresh);
    assert.ok(shown.svgRendered && !shown.drewKept, `${how}: the kept picture is not shown, the SVG is rendered: ${JSON.stringify(shown)}`);
    if (!fresh) same(how, shown.compared);
    good = await kept(how, spoilt);
    const next = await visit(at);
    assert.ok(next.drewKept && !next.svgRendered, `${how}: the next visit shows the picture kept anew: ${JSON.stringify(next)}`);
    same(`${how}, the next visit`, next.compared);
  }
  await context.close();
});
