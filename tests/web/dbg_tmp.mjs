import { serve, launch, phone } from "./harness.mjs";
const site = await serve(process.argv[2]);
const browser = await launch();
const warm = process.argv[3] === "warm";
const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
async function go() {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
  await page.goto(site.url);
  await page.waitForFunction(() => window.wrenholt && window.wrenholt.scene() === "startPage" && window.wrenholt.artPending() === 0, null, {timeout: 30000});
  await page.waitForTimeout(3000);
  return page;
}
let page = await go();
if (warm) { await page.waitForFunction(() => navigator.serviceWorker.controller !== null); await page.close(); page = await go(); }
console.log(await page.evaluate(() => [...performance.getEntriesByType("navigation").map(r => `nav ${r.responseStart.toFixed(0)}-${r.responseEnd.toFixed(0)} ${r.transferSize}`),
  ...performance.getEntriesByType("resource").map(r => `${r.name.replace(location.origin, "")} ${r.startTime.toFixed(0)} req ${r.requestStart.toFixed(0)} resp ${r.responseStart.toFixed(0)}-${r.responseEnd.toFixed(0)} ${r.transferSize}`),
  ...performance.getEntriesByType("mark").map(m => `mark ${m.name} ${m.startTime.toFixed(0)}`)].join("\n")));
await browser.close(); await site.close();
