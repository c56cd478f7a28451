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

// The floor under a tap's answer: a canvas of the stage's size that a lift fills anew in the
// next animation frame, nothing more.
export const FLOOR_TAP_PAGE = `<!doctype html><meta charset="utf-8"><canvas id="stage" style="width:100vw;height:100vh;touch-action:none"></canvas>
<script>
  const c = document.getElementById("stage"), g = c.getContext("2d");
  c.width = c.clientWidth * devicePixelRatio; c.height = c.clientHeight * devicePixelRatio;
  let shade = 0;
  c.addEventListener("pointerup", () => requestAnimationFrame(() => {
    g.fillStyle = (shade = 1 - shade) ? "#14161f" : "#1d2233";
    g.fillRect(0, 0, c.width, c.height);
  }));
  window.ready = true;
</script>`;

// A folder of the build's files, linked, with floor.html and floor_tap.html beside them.
export function withFloorPage(dist) {
  const dir = mkdtempSync(path.join(tmpdir(), "wrenholt-measure-"));
  for (const entry of readdirSync(dist)) symlinkSync(path.join(dist, entry), path.join(dir, entry));
  writeFileSync(path.join(dir, "floor.html"), FLOOR_PAGE);
  writeFileSync(path.join(dir, "floor_tap.html"), FLOOR_TAP_PAGE);
  return dir;
}
