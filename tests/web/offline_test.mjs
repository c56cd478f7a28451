// The page installed for offline play: after one visit it reloads with no network at all and
// continues the saved game; a new build's files then replace the old ones, cache and all.
import { cpSync, mkdtempSync, appendFileSync, readFileSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import { run, phone, openPage, gameReady, scene, tap, savedGame } from "./harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const cacheName = dist => readFileSync(path.join(dist, "sw.js"), "utf8").match(/const CACHE = "([^"]+)"/)[1];
const caches = page => page.evaluate(async () => (await window.caches.keys()).filter(n => n.startsWith("wrenholt-")));

await run("the game reloads offline and continues, and a new build replaces the cached one",
          async ({ site, browser, failures, dist }) => {
  const context = await browser.newContext(phone);
  let persistCalls = 0;
  await context.exposeFunction("persistAsked", () => { persistCalls++; });
  // This browser refuses to keep the storage: the save must not care.
  await context.addInitScript(() => {
    navigator.storage.persist = () => { window.persistAsked(); return Promise.resolve(false); };
  });
  const page = await openPage(context, failures);
  await page.goto(site.url);
  await gameReady(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  assert.deepEqual(await caches(page), [cacheName(dist)]);
  const twice = site.requests.filter((file, i) => site.requests.indexOf(file) !== i);
  assert.deepEqual(twice, [], "the worker keeps what the page fetched without fetching it again");
  const isPicture = file => /^\/walkthrough\/.*\.jpg$/.test(file);
  assert.ok(!site.requests.some(isPicture), "the walkthrough's pictures wait until it is opened");

  // Opened once, the walkthrough is kept with its pictures.
  const walkthrough = await context.newPage();
  await walkthrough.goto(site.url + "walkthrough/wrenholt/12702/");
  await walkthrough.waitForLoadState("load");
  // Each picture comes as its hint is opened; here all of them at once.
  await walkthrough.evaluate(() => Promise.all([...document.images].map(img => { img.loading = "eager"; return img.decode().catch(() => {}); })));
  const pictures = site.requests.filter(isPicture).length;
  assert.ok(pictures > 0, "the walkthrough shows its pictures");
  for (let waited = 0; await walkthrough.evaluate(async () =>
    (await (await caches.open((await caches.keys())[0])).keys()).filter(r => r.url.endsWith(".jpg")).length) < pictures; waited += 100) {
    assert.ok(waited < 10000, "the walkthrough's pictures are not kept");
    await walkthrough.waitForTimeout(100);
  }

  // Installable: the manifest the page names, its icons at their sizes, the land's colours.
  const installable = await page.evaluate(async () => {
    const href = document.querySelector('link[rel="manifest"]').href;
    const manifest = await (await fetch(href)).json();
    const sizes = [];
    for (const icon of manifest.icons) {
      const img = new Image();
      img.src = new URL(icon.src, href).href;
      await img.decode();
      sizes.push(`${icon.purpose} ${img.naturalWidth}x${img.naturalHeight} ${icon.sizes}`);
    }
    const touch = new Image();
    touch.src = document.querySelector('link[rel="apple-touch-icon"]').href;
    await touch.decode();
    return { manifest, sizes, touch: touch.naturalWidth, land: getComputedStyle(document.body).backgroundColor };
  });
  const m = installable.manifest;
  assert.deepEqual([m.name, m.short_name, m.display, m.orientation], ["Wrenholt", "Wrenholt", "fullscreen", "landscape"]);
  assert.deepEqual(installable.sizes, ["any 192x192 192x192", "any 512x512 512x512", "maskable 512x512 512x512"]);
  assert.equal(installable.touch, 180);
  const rgb = hex => `rgb(${[1, 3, 5].map(i => parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;
  assert.equal(rgb(m.background_color), installable.land, "the manifest's colours are the land's");
  assert.equal(m.theme_color, m.background_color);
  assert.equal(persistCalls, 0, "nothing to keep before the first save");

  await tap(page, "start_btn");
  await tap(page, "play_btn");
  await tap(page, "s2");
  assert.equal(await scene(page), "s2");
  await page.waitForTimeout(1300);
  assert.equal(persistCalls, 1, "the first save asks to keep the storage, once");
  assert.equal((await savedGame(page)).pFrame, "s1", "a refusal leaves the save working");

  site.offline = true;
  const asked = site.requests.length;
  await page.reload();
  await gameReady(page);
  await tap(page, "dead");
  assert.equal(await scene(page), "s2", "offline, the saved game continues");
  assert.equal(site.requests.length, asked, "and nothing reached the server");
  await walkthrough.reload();
  const shown = await walkthrough.evaluate(async () => {
    const images = [...document.images];
    await Promise.all(images.map(img => { img.loading = "eager"; return img.decode().catch(() => {}); }));
    return { drawn: images.every(img => img.naturalWidth > 0), files: new Set(images.map(img => img.src)).size };
  });
  assert.deepEqual(shown, { drawn: true, files: pictures }, "offline, the walkthrough opens with all its pictures");
  assert.equal(site.requests.length, asked);
  await walkthrough.close();
  site.offline = false;

  // The next build differs in one file; its worker takes over and drops the old cache.
  const next = mkdtempSync(path.join(os.tmpdir(), "wrenholt-next-build-"));
  try {
    cpSync(dist, next, { recursive: true });
    appendFileSync(path.join(next, "wrenholt.js"), '\nwindow.wrenholtBuild = "next";\n');
    execFileSync("python3", [path.join(repo, "tools/web_offline.py"), "--template", path.join(repo, "app/web/page/sw.js"), next]);
    execFileSync("python3", [path.join(repo, "tools/web_compress.py"), next]);
    assert.notEqual(cacheName(next), cacheName(dist), "a changed file names a new cache");
    site.root = next;
    await page.reload();
    await gameReady(page);
    // The browser looks for a new worker as it navigates; it installs and drops the old cache.
    for (let waited = 0; JSON.stringify(await caches(page)) !== JSON.stringify([cacheName(next)]); waited += 100) {
      assert.ok(waited < 10000, `the caches stay ${await caches(page)}`);
      await page.waitForTimeout(100);
    }
    await page.reload();
    await gameReady(page);
    assert.equal(await page.evaluate(() => window.wrenholtBuild), "next", "the page runs the new build's files");
    site.offline = true;
    await page.reload();
    await gameReady(page);
    assert.equal(await page.evaluate(() => window.wrenholtBuild), "next", "and keeps them offline");
    await tap(page, "dead");
    assert.equal(await scene(page), "s2", "with the same saved game");
    site.offline = false;
  } finally {
    site.root = dist;
    rmSync(next, { recursive: true, force: true });
  }
});
