// What the player is told: one line over the stage, when the game is not being saved as the
// player would think, or a saved game could not be continued. Taps go through it.

const ORDER = ["storage", "elsewhere", "full", "damaged"]; // the first set is shown

export const NOTICES = {
  elsewhere: "Wrenholt is open in another tab or window: this one plays without saving.",
  noStorage: "This browser keeps no saved game for this page: the game is not saved.",
  full: "The browser's storage is full: the game is not being saved.",
  refused: "The browser refuses to keep the save: the game is not being saved.",
  damaged: "The saved game was damaged: it is kept aside, and a new game starts.",
};

export function createNotices(line) {
  const shown = new Map(); // reason -> text
  return {
    // An empty text takes the reason's notice away.
    set(reason, text) {
      if (text) shown.set(reason, text); else shown.delete(reason);
      const first = ORDER.find(r => shown.has(r));
      line.textContent = first ? shown.get(first) : "";
      line.hidden = !first;
    },
    has: reason => shown.has(reason),
    any: () => shown.size > 0,
    // The line as the player sees it, or "" while none is shown.
    text: () => (line.hidden ? "" : line.textContent),
  };
}
