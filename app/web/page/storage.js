// The saved game in local storage: which page may write it, what it holds at launch, and the
// core's writes carried out in every frame.
import { NOTICES } from "./notice.js";

const SAVE_PREFIX = "wrenholt"; // every key of the saved game starts so (see web_store.hpp)
const DAMAGED_MS = 10000; // long enough to read once

// Two pages writing one save in turn would mix their games, so only the page that holds the
// save writes it; another plays unsaved. The answer is a test of whether this page still
// holds it, or null. Where the browser has no Web Locks, a page holds the save by writing its
// mark under OPEN_KEY every second; a mark older than OPEN_STALE_MS is a page gone.
const OPEN_KEY = "wrenholt-open", OPEN_BEAT_MS = 1000, OPEN_STALE_MS = 4000;
function holdTheSave() {
  if (navigator.locks && navigator.locks.request) {
    return new Promise(resolve => {
      navigator.locks.request("wrenholt-save", { ifAvailable: true }, lock => {
        resolve(lock ? () => true : null);
        // Held for as long as the page is open.
        return lock ? new Promise(() => {}) : undefined;
      }).catch(() => resolve(null));
    });
  }
  return holdByMark();
}

async function holdByMark() {
  const me = Math.random().toString(36).slice(2) + "-" + Date.now();
  const mark = () => { try { return JSON.parse(localStorage.getItem(OPEN_KEY)); } catch (e) { return null; } };
  const mine = () => { const m = mark(); return !!m && m.id === me; };
  const beat = () => localStorage.setItem(OPEN_KEY, JSON.stringify({ id: me, at: Date.now() }));
  const other = mark();
  if (other && Date.now() - other.at < OPEN_STALE_MS) return null;
  try { beat(); } catch (e) { return null; }
  // Two pages that started together both wrote their mark: the later one holds the save.
  await new Promise(r => setTimeout(r, 2 * OPEN_BEAT_MS / 10));
  if (!mine()) return null;
  setInterval(() => { if (mine()) try { beat(); } catch (e) {} }, OPEN_BEAT_MS);
  window.addEventListener("pagehide", () => { if (mine()) localStorage.removeItem(OPEN_KEY); });
  return mine;
}

// Asks for the save as soon as it is made, so the answer comes while the core compiles.
export function createStorage(notices) {
  const holding = holdTheSave();
  let saving = null; // whether this page still holds the save; null: it does not
  let call = null;   // the core's, once it runs
  let persistAsked = false;

  // Browsers may clear the storage of a site left unvisited for days; once there is a game worth
  // keeping, ask to keep it. A refusal changes nothing: the save goes on in local storage.
  function askToPersist() {
    persistAsked = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  return {
    // Every key of the saved game, as it stands: the core reads it, by the rules a save file is
    // read by, and decides what it is.
    async stored() {
      const stored = {};
      saving = await holding;
      try {
        for (let i = 0; i < localStorage.length; i++) {
          const key = localStorage.key(i);
          if (key.startsWith(SAVE_PREFIX) && key !== OPEN_KEY) stored[key] = localStorage.getItem(key);
        }
      } catch (e) {
        saving = null;
        notices.set("storage", NOTICES.noStorage);
      }
      if (!saving && !notices.any()) notices.set("elsewhere", NOTICES.elsewhere);
      return stored;
    },

    // What the core made of the stored keys; `coreCall` is how this page calls it from now on.
    launched(found, coreCall) {
      call = coreCall;
      if (found === "damaged" && saving) {
        notices.set("damaged", NOTICES.damaged);
        setTimeout(() => notices.set("damaged", ""), DAMAGED_MS);
      }
    },

    // A write refused (the storage full) loses nothing: the core asks for it again, with all that
    // changed meanwhile, at the next flush; the player is told until one goes through.
    flush() {
      if (!saving || !call) return;
      if (!saving()) { saving = null; notices.set("elsewhere", NOTICES.elsewhere); return; }
      const text = call("wh_store_writes", "string", [], []);
      if (!text) return;
      const writes = JSON.parse(text);
      let done = 0, refusal = null;
      try {
        for (const [key, value] of writes) {
          if (value === null) localStorage.removeItem(key); else localStorage.setItem(key, value);
          done++;
        }
      } catch (e) {
        refusal = e;
      }
      call("wh_store_written", null, ["number"], [done]);
      if (refusal) {
        if (!notices.has("full")) console.log("wrenholt: the save is not written: " + refusal);
        notices.set("full", refusal.name === "QuotaExceededError" ? NOTICES.full : NOTICES.refused);
        return;
      }
      notices.set("full", "");
      if (!persistAsked) askToPersist();
    },
  };
}
