#!/usr/bin/env python3
"""Fails when an include runs upward: every folder may include only the folders listed for it.

The table is the layering of docs/architecture.md; a new folder must be added here to build."""
import pathlib
import re
import sys

# folder -> the folders its files may include besides its own
MAY_INCLUDE = {
    "src/content": [],
    "src/platform": ["content"],
    "src/render": ["content", "platform"],
    "src/store": ["platform"],
    "src/shell": ["content", "platform"],
    "src/inventory": ["content", "platform", "shell"],
    "src/navigation": ["content", "platform", "shell", "inventory"],
    "src/scenes": ["content", "platform", "shell", "inventory", "navigation"],
    "src/puzzles": ["content", "platform", "shell"],
    "src/game": ["content", "platform", "shell", "inventory", "navigation", "scenes", "puzzles"],
}
# The front ends may also use app/data, the finder of the installed data beside the program.
APP = ["content", "platform", "render", "store", "shell", "game", "data"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def folder_rules(top):
    rules = {top / k: v + [k.split("/")[1]] for k, v in MAY_INCLUDE.items()}
    for app in (top / "app").iterdir():
        if app.is_dir():
            rules[app] = APP + [app.name]
    return rules


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    rules = folder_rules(top)
    problems = []
    for folder in sorted({p.parent for p in (top / "src").rglob("*.[ch]pp")} |
                         {p.parent for p in (top / "app").rglob("*.[ch]pp")}):
        owner = next((f for f in rules if folder == f or f in folder.parents), None)
        if owner is None:
            problems.append(f"{folder.relative_to(top)}: a folder the layering does not know")
            continue
        for path in sorted(folder.glob("*.[ch]pp")):
            for n, line in enumerate(path.read_text().splitlines(), 1):
                m = INCLUDE.match(line)
                if m and m.group(1) not in rules[owner]:
                    problems.append(f"{path.relative_to(top)}:{n}: includes {m.group(1)}/, "
                                    f"which {owner.relative_to(top)}/ may not")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
