"""What every container holds on its open frame, and what each reveal clip shows."""

# What every container holds on its open frame.
SOCKET_CONTENT = {"hole1": "op21", "hole2": "op28", "hole4": "Gobj63", "hole3": None}
KIT_CONTENT = {"kit5": "op24", "kit1": "Gobj44", "kit2": "Gobj45", "kit3": "Gobj61", "kit4": "Gobj83",
               "kit6": "Gobj111"}
LOCK_CONTENT = {1: "Gobj41", 2: "Gobj31", 4: "Gobj32", 5: "Gobj71", 6: "Gobj23", 7: "Gobj144", 8: "op23",
                13: "op25", 14: "Gobj94", 16: "op29", 17: "Gobj124"}
GRID_CONTENT = "Gobj142"
HOLDER_CONTENT = {"blue": "op1", "red": "op20", "cup": "op2", "pkhull": "op4", "yellow": "op19",
                  "dreen": "Gobj53", "atone": "Gobj113", "ash": "op18", "pyder": "op30", "vill": "op27",
                  "chin": "op31", "pri": "op32", "kaj": "op17"}
BOARD_CONTENT = {1: "Gobj42", 2: "Gobj62", 3: "Gobj24", 4: "Gobj72", 6: "Gobj102", 7: "Gobj132", 8: "Gobj103",
                 10: "Gobj131", 9: "Gobj126", 5: "op22"}
REVEALS = {"op1": "Gobj51", "op2": "Gobj52", "op4": "s7", "op17": "Gobj26", "op18": "Gobj74", "op19": "Gobj27",
           "op20": "tobj15", "op27": "tobj14", "op30": "Gobj125", "op31": "Gobj134", "op32": "khit6",
           "op22": "Gobj91", "op21": "s12", "op28": "s18", "op24": "Gobj92", "op23": "Gobj112", "op25": "Gobj93",
           "op29": "Gobj121"}
