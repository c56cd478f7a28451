"""What every container holds on its open frame and what each reveal clip uncovers: the game's
contents table (`wrenholt-cli --rules-json`), which make_land hands here before anything is drawn."""

HOLDS = {}  # container -> what it holds
SMALL = set()  # what stands small in its scene inside a lock, the grid or a board, and what it reveals


def use(rules):
    HOLDS.clear()
    HOLDS.update({c["container"]: c["holds"] for c in rules.doc["contents"]})
    held = {h for c, h in HOLDS.items() if c.startswith(("drw", "puz", "bwa"))}
    SMALL.clear()
    SMALL.update(held | {HOLDS[h] for h in held if h in HOLDS})


def reveals():
    """Reveal clip -> what it uncovers, in the table's order."""
    return {c: h for c, h in HOLDS.items() if c.startswith("op")}


def kits():
    return {c: h for c, h in HOLDS.items() if c.startswith("kit")}
