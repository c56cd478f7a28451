// The same SVG art drawn both ways: the web page in headless Chromium, with the land of
// art_land/, against the PNG the headless driver paints with Cairo and librsvg. They must agree
// within a small tolerance; and the page fetches the art it shows and the art one hotspot away.
//   node art_test.mjs [DIST] [OUT_DIR]; the driver is $WRENHOLT_CLI, or the asan build's.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile, readdir, mkdtemp } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const here = path.dirname(new URL(import.meta.url).pathname);
const dist = path.resolve(process.argv[2] || path.join(here, "../../build/web/dist"));
const out = process.argv[3] || await mkdtemp(path.join(tmpdir(), "wrenholt-art-"));
const cli = path.resolve(process.env.WRENHOLT_CLI || path.join(here, "../../build/asan/wrenholt-cli"));
const land = path.join(here, "art_land");

// Cairo's picture of the land.
const nativePng = path.join(out, "art-cairo.png");
execFileSync(cli, ["--content", land], { input: `wait 100\nscreenshot ${nativePng}\n` });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".json": "application/json", ".svg": "image/svg+xml", ".png": "image/png" };
const fetched = [];
const server = createServer(async (req, res) => {
  const url = decodeURIComponent(new URL(req.url, "http://x").pathname);
  let file;
  if (url === "/land/manifest.json") {
    const documents = (await readdir(land)).filter(f => f.endsWith(".json"));
    res.writeHead(200, { "content-type": types[".json"] }).end(JSON.stringify({ documents }));
    return;
  }
  if (url === "/art-cairo.png") file = nativePng;
  else if (url.startsWith("/land/")) { file = path.join(land, url.slice(6)); fetched.push(url.slice(6)); }
  else file = path.join(dist, url.replace(/\/$/, "/index.html"));
  if (!file.startsWith(land) && !file.startsWith(dist) && file !== nativePng) { res.writeHead(403).end(); return; }
  try {
    let body = await readFile(file);
    // The build's page names its own land's first files; this land is another.
    if (url === "/") body = body.toString().replace(/<link rel="preload"[^>]*>\n/g, "");
    res.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream" }).end(body);
  } catch { res.writeHead(404).end(); }
});
await new Promise(r => server.listen(0, "127.0.0.1", r));
const base = `http://127.0.0.1:${server.address().port}/`;

const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const browser = await chromium.launch({ executablePath, headless: true, args: ["--disable-gpu", "--disable-dev-shm-usage"] });
try {
  // One canvas pixel for one stage pixel, as Cairo painted it. No service worker: it would fetch
  // every file of the build, the game's own art among them, and this test counts the page's fetches.
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1,
                                       serviceWorkers: "block" });
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  await page.goto(base);
  await page.waitForFunction(() => window.wrenholt && window.wrenholt.ready, null, { timeout: 15000 });
  await page.waitForFunction(() => window.wrenholt.artPending() === 0, null, { timeout: 5000 });
  await page.waitForTimeout(300); // a few frames: the picture arrived, the page painted again
  await page.screenshot({ path: path.join(out, "art-chromium.png") });
  const result = await page.evaluate(async () => {
    const stage = document.getElementById("stage");
    const web = stage.getContext("2d").getImageData(0, 0, stage.width, stage.height).data;
    const img = new Image();
    img.src = "art-cairo.png";
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const cairo = g.getImageData(0, 0, c.width, c.height).data;
    if (stage.width !== c.width || stage.height !== c.height)
      return { size: [stage.width, stage.height, c.width, c.height] };
    let sum = 0, far = 0;
    for (let i = 0; i < web.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs(web[i + k] - cairo[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 40) far++;
    }
    const pixels = web.length / 4;
    // A few places of the picture, to show both drew it and not only the background.
    const at = (d, x, y) => Array.from(d.slice((y * c.width + x) * 4, (y * c.width + x) * 4 + 3));
    return { mean: sum / (pixels * 3), farShare: far / pixels,
             moon: [at(web, 1010, 130), at(cairo, 1010, 130)], house: [at(web, 340, 400), at(cairo, 340, 400)] };
  });
  assert.equal(result.size, undefined, `canvas and PNG differ in size: ${result.size}`);
  for (const [name, [web, cairo]] of [["moon", result.moon], ["house", result.house]]) {
    assert.ok(web.some(v => Math.abs(v - 0x14) > 40), `the page shows no ${name}: ${web}`);
    assert.ok(cairo.some(v => Math.abs(v - 0x14) > 40), `Cairo shows no ${name}: ${cairo}`);
  }
  // Antialiasing and gradient dithering differ a little between the two; nothing more may.
  assert.ok(result.mean < 1.5, `mean difference ${result.mean.toFixed(3)} of 255 per channel`);
  assert.ok(result.farShare < 0.003, `${(result.farShare * 100).toFixed(3)}% of the pixels differ by more than 40`);
  // The yard's own picture, and the shed's, one hotspot away; not the loft's, two away.
  assert.deepEqual(fetched.filter(f => f.endsWith(".svg")).sort(), ["art/sample.svg", "art/shed.svg"],
                   "the page fetches the pictures of this view and the next, each once");
  assert.deepEqual(errors, []);
  console.log(`the page and Cairo draw the sample art alike: mean difference ${result.mean.toFixed(3)} of 255, ` +
              `${(result.farShare * 100).toFixed(3)}% of the pixels off by more than 40`);
} finally {
  await browser.close();
  server.close();
}
