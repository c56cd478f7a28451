// The walk through every main scene that tools/walk_scenes.py plans in the headless driver for
// the desktop's measure: the stage points to tap, from the start page's continue button on, and
// the saved game it is planned on, for the page's local storage.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const tools = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../tools");

export function planWalk(cli) {
  const work = mkdtempSync(path.join(tmpdir(), "wrenholt-walk-"));
  try {
    const taps = execFileSync("python3", [path.join(tools, "walk_scenes.py"), cli, path.join(work, "save.db")]).toString()
      .trim().split("\n").map(line => line.split(" ").map(Number));
    const save = JSON.parse(execFileSync("python3", ["-c", "import json, walk_scenes; print(json.dumps(walk_scenes.save()))"],
                                         { cwd: tools }).toString());
    return { taps, save };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
