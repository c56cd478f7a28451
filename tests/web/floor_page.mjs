// The floor under the page's start, for the measuring scripts: the same core fetched, compiled
// and started, and the canvas filled once, with no land to read and no game to launch. Served
// beside the build's own files as floor.html.
import { mkdtempSync, readdirSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

export const FLOOR_PAGE = `<!doctype html><meta charset="utf-8"><canvas id="stage" style="width:100vw;height:100vh"></canvas>
<script src="wrenholt-core.js"></script>
<script>(async () => {
  await WrenholtCore({ page: {} });
  requestAnimationFrame(() => {
    const c = document.getElementById("stage");
    c.width = c.clientWidth * devicePixelRatio; c.height = c.clientHeight * devicePixelRatio;
    c.getContext("2d").fillRect(0, 0, c.width, c.height);
  });
})();</script>`;

// A folder of the build's files, linked, with floor.html beside them.
export function withFloorPage(dist) {
  const dir = mkdtempSync(path.join(tmpdir(), "wrenholt-measure-"));
  for (const entry of readdirSync(dist)) symlinkSync(path.join(dist, entry), path.join(dir, entry));
  writeFileSync(path.join(dir, "floor.html"), FLOOR_PAGE);
  return dir;
}
