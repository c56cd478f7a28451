// The web build on a phone-sized touch screen in headless Chromium: taps through the start
// screens into the first scene and on, checks the save reaches local storage, and continues
// the game after the page is loaded again.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";
import assert from "node:assert/strict";

const dist = path.resolve(process.argv[2] || "../../build/web/dist");
const shots = process.argv[3] || dist;
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
                ".wav": "audio/wav", ".flac": "audio/flac" };

const server = createServer(async (req, res) => {
  const file = path.join(dist, decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/\/$/, "/index.html"));
  if (!file.startsWith(dist)) { res.writeHead(403).end(); return; }
  try {
    const body = await readFile(file);
    res.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream" }).end(body);
  } catch { res.writeHead(404).end(); }
});
await new Promise(r => server.listen(0, "127.0.0.1", r));
const url = `http://127.0.0.1:${server.address().port}/`;

const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const browser = await chromium.launch({ executablePath, headless: true, args: ["--disable-gpu", "--disable-dev-shm-usage"] });
const failures = [];
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on("pageerror", e => failures.push("page error: " + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.wrenholt && window.wrenholt.ready, null, { timeout: 15000 });

  const scene = () => page.evaluate(() => window.wrenholt.scene());
  // Taps the centre of an element, from stage coordinates to the page's.
  async function tap(name) {
    const at = await page.evaluate(n => {
      const e = window.wrenholt.element(n);
      if (!e || !e.visible) return null;
      const [w, h] = window.wrenholt.stageSize();
      const r = document.getElementById("stage").getBoundingClientRect();
      return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
    }, name);
    assert.ok(at, `no visible ${name}`);
    await page.touchscreen.tap(at[0], at[1]);
    await page.waitForTimeout(150);
  }

  await page.waitForFunction(() => window.wrenholt.scene() === "startPage", null, { timeout: 5000 });
  await tap("start_btn");
  assert.equal(await scene(), "aboutpage");
  await tap("play_btn");
  assert.equal(await scene(), "s1");
  assert.equal((await page.evaluate(() => window.wrenholt.element("time_txt"))).text, "00:00");
  await page.screenshot({ path: path.join(shots, "phone-s1.png") });
  await tap("s2");
  assert.equal(await scene(), "s2");
  await page.waitForTimeout(1300);
  assert.equal(await page.evaluate(() => localStorage.getItem("wrenholt:pFrame")), '"s1"', "the save reaches local storage");
  await page.screenshot({ path: path.join(shots, "phone-s2.png") });

  // Closing the page and coming back offers to continue where the player was.
  await page.reload();
  await page.waitForFunction(() => window.wrenholt && window.wrenholt.ready, null, { timeout: 15000 });
  await page.waitForFunction(() => window.wrenholt.scene() === "startPage", null, { timeout: 5000 });
  assert.equal((await page.evaluate(() => window.wrenholt.element("dead"))).frame, 2);
  await tap("dead");
  assert.equal(await scene(), "s2");
  assert.deepEqual(failures, []);
  console.log("the web build walks from the start page to s2 on a phone screen and continues there after a reload");
} finally {
  await browser.close();
  server.close();
}
