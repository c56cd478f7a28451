"""How the detail views' words are set: a note of the land's story, or, in the views that hold a
clue, which lock or board the clue belongs to. The words themselves stand in each view's record
(views.py); the generator draws them over the view's art (closeups.py), and tools/art/detail_views.py
draws the paper, plaque or tag they sit on.
"""
from .views import VIEWS

SIZE = 24  # 13 CSS px on an 844 x 390 phone
LEADING = 32

# label -> (kind, x, y, lines): kind "story" or "clue"; (x, y) is the baseline of the first line, centred.
TEXTS = {label: v["words"] for label, v in VIEWS.items() if v.get("words")}
