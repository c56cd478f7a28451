// The page's sources, read as the browser reads them: every script of app/web/page is an ES
// module that parses, each is reached by the imports from the one the page starts from (the
// build ships them all), every imported name is exported where it is imported from, and no
// function is longer than a reader can hold (120 lines). Uses Debian's acorn (node-acorn).
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const ACORN = process.env.ACORN_DIR || "/usr/share/nodejs";
const { parse } = await import(path.join(ACORN, "acorn/dist/acorn.mjs"));
const { full } = await import(path.join(ACORN, "acorn-walk/dist/walk.mjs"));

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.join(here, "../../app/web/page");
const ENTRY = "wrenholt.js", WORKER = "sw.js", MOST_LINES = 120;

const modules = new Map(); // file -> { imports: [[from, [names]]], exports: Set }
const failures = [];
for (const file of readdirSync(pageDir).filter(f => f.endsWith(".js")).sort()) {
  // The worker's placeholders, filled in by the build (tools/web_offline.py).
  const source = readFileSync(path.join(pageDir, file), "utf8").replace("@FILES@", "[]").replace("@BUILD@", "build");
  let tree;
  try {
    tree = parse(source, { ecmaVersion: "latest", sourceType: file === WORKER ? "script" : "module", locations: true });
  } catch (e) {
    failures.push(`${file}: does not parse: ${e.message}`);
    continue;
  }
  full(tree, node => {
    if (!/Function/.test(node.type)) return;
    const lines = node.loc.end.line - node.loc.start.line + 1;
    if (lines > MOST_LINES) failures.push(`${file}:${node.loc.start.line}: a function of ${lines} lines`);
  });
  if (file === WORKER) continue;
  const imports = [], exports = new Set();
  for (const node of tree.body) {
    if (node.type === "ImportDeclaration")
      imports.push([node.source.value, node.specifiers.map(s => s.type === "ImportSpecifier" ? s.imported.name : "*")]);
    if (node.type === "ExportNamedDeclaration") {
      const d = node.declaration;
      if (d && d.id) exports.add(d.id.name);
      if (d && d.declarations) for (const v of d.declarations) exports.add(v.id.name);
      for (const s of node.specifiers) exports.add(s.exported.name);
    }
  }
  modules.set(file, { imports, exports });
}

// What the page reaches from its first module, and whether each import finds what it names.
const reached = new Set();
const visit = file => {
  if (reached.has(file)) return;
  reached.add(file);
  for (const [from, names] of modules.get(file).imports) {
    const target = path.basename(from);
    if (!from.startsWith("./") || !modules.has(target)) { failures.push(`${file}: imports ${from}, no module of the page`); continue; }
    for (const name of names)
      if (name !== "*" && !modules.get(target).exports.has(name)) failures.push(`${file}: imports ${name}, which ${target} does not export`);
    visit(target);
  }
};
assert.ok(modules.has(ENTRY), `no ${ENTRY} in ${pageDir}`);
visit(ENTRY);
for (const file of modules.keys()) if (!reached.has(file)) failures.push(`${file}: shipped, but no module imports it`);

assert.deepEqual(failures, []);
console.log(`the page's ${modules.size} modules parse, import what they export and keep every function within ${MOST_LINES} lines`);
