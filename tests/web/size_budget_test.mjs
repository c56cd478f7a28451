// The bytes a phone fetches before the start page's first picture, as the server sends them
// (brotli, else gzip, else the file): the page, every file it names in its head and body (the
// core, the land's documents, the scripts and their modules), and the start page's picture. A
// build past a budget fails here, so that a grown core or a new file on the start's path is
// seen when it comes, not in the next measuring session; and its scripts marked to be compiled
// as they load. The budgets are a little above what the build weighs today; lower them when it
// shrinks.
//   node tests/web/size_budget_test.mjs build/web/dist
import assert from "node:assert/strict";
import { existsSync, readFileSync, statSync } from "node:fs";
import path from "node:path";

const dist = path.resolve(process.argv[2] || "build/web/dist");
const START_PICTURE = "land/art/views/startPage.svg";
const KB = 1000;
// The core alone, in each encoding a browser may be sent.
const CORE = { br: 140 * KB, gz: 175 * KB };
// Everything before the first picture, with brotli; the goal is at most 160 KB.
const START = 165 * KB;

const sizeAs = (file, suffix) => existsSync(file + suffix) ? statSync(file + suffix).size : statSync(file).size;
const served = file => Math.min(...["", ".br", ".gz"].filter(s => existsSync(file + s)).map(s => statSync(file + s).size));

// The files the page names, as the browser asks for them before it runs a line of script.
function named(html) {
  const refs = [];
  for (const tag of html.match(/<(link|script)\b[^>]*>/g) || []) {
    const ref = tag.match(/\b(?:href|src)="([^"]+)"/);
    if (!ref) continue;
    const rel = (tag.match(/\brel="([^"]+)"/) || [])[1] || "";
    // What the browser keeps for the home screen or a tab's icon is fetched beside the page's
    // own work, not before its picture.
    if (["manifest", "icon", "apple-touch-icon"].includes(rel)) continue;
    refs.push(ref[1]);
  }
  return [...new Set(refs)];
}

const failures = [];
const check = (what, bytes, budget) => {
  console.log(`${what}: ${(bytes / KB).toFixed(1)} KB (budget ${(budget / KB).toFixed(0)} KB)`);
  if (bytes > budget) failures.push(`${what}: ${(bytes / KB).toFixed(1)} KB, past its budget of ${budget / KB} KB`);
};

const core = path.join(dist, "wrenholt-core.wasm");
check("the core with brotli", sizeAs(core, ".br"), CORE.br);
check("the core with gzip", sizeAs(core, ".gz"), CORE.gz);

const index = path.join(dist, "index.html");
const files = [index, ...named(readFileSync(index, "utf8")).map(f => path.join(dist, f)), path.join(dist, START_PICTURE)];
const missing = files.filter(f => !existsSync(f));
assert.deepEqual(missing, [], "every file the start fetches is in the build");
assert.ok(files.includes(core), "the page names the core");
check(`the start's ${files.length} files as served`, files.reduce((n, f) => n + served(f), 0), START);

// The scripts the page names are compiled whole while they load (tools/web_dist.py): a
// script that lost the mark compiles each function on its first call, after the core has come.
for (const script of files.filter(f => f.endsWith(".js")))
  if (!readFileSync(script, "utf8").startsWith("//# allFunctionsCalledOnLoad\n"))
    failures.push(`${path.relative(dist, script)}: not marked to compile at load`);

assert.deepEqual(failures, []);
console.log("size budget: ok");
