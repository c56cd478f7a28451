"""The land's colours: the stage palette and the three-tone materials of docs/art-guide.md."""

NAMED = {
    "ink": "#14161f", "shadow": "#0b0c12", "night": "#1d2233", "dusk": "#2c3350", "slate": "#46506e",
    "mist": "#8d97b5", "paper": "#f3ecd8", "parchment": "#e2d3ad", "bone": "#cfc6b0", "gold": "#e8b84a",
    "amber": "#d9822b", "ember": "#ff6a3d", "rust": "#a8492e", "rose": "#d27a8c", "plum": "#7a4a80",
    "moss": "#5b7d4a", "sage": "#90b07a", "teal": "#3d8c8a", "sky": "#7fb6d9", "glass": "#b9e3f0",
}

# material: (shadow, base, light)
MATERIALS = {
    "stone": ("#3b3f4d", "#5e6475", "#8e94a6"),
    "brick": ("#5a3a30", "#8a5a46", "#b98a6a"),
    "wood": ("#3e2a1e", "#6e4a30", "#a0744a"),
    "brass": ("#7a5a1e", "#c08f2e", "#e8b84a"),
    "iron": ("#23262e", "#3c414d", "#6a7080"),
    "foliage": ("#24402a", "#5b7d4a", "#90b07a"),
    "water": ("#12283a", "#2f6a7a", "#7fb6d9"),
    "plaster": ("#8f8470", "#c9bb98", "#e2d3ad"),
    "cloth": ("#5e2420", "#a8492e", "#d27a6a"),
}


def c(name):
    """A palette name or a material tone ("wood.2" is wood's light) to its hex value."""
    if name.startswith("#"):
        return name
    if "." in name:
        m, i = name.split(".")
        return MATERIALS[m][int(i)]
    return NAMED[name]
