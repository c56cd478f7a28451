// The loop runs a frame only when there is something to do: input, a paint that waits, or the
// game's next due time (every display frame while something moves, else its next timer).

const FRAME_MS = 50;
const START_MS = 5000; // after the navigation: a first view that never rests has started by then
const ART_WAIT_MS = 250;

// `shared.lastInput` is when the player last pressed, moved or typed; `afterFirstPicture()` is
// called once, when the first view is shown at rest.
export function createLoop({ call, painter, storage, shared, afterFirstPicture }) {
  let last = performance.now(), idleSent = false, listSince = last;
  let started = false, frameAsked = false, wakeTimer = 0, newList = false;

  function wake() {
    if (frameAsked) return;
    frameAsked = true;
    clearTimeout(wakeTimer);
    requestAnimationFrame(frame);
  }

  function sleep(now) {
    if (painter.dirty) { wake(); return; } // a paint still waits for its pictures or a resize
    let wait = call("wh_next_wake", "number", [], []);
    if (wait < 0) wait = Infinity;
    // The first picture is the first view at rest: the boot frame the game passes through on
    // its way there would otherwise have the sounds compete with the view's own files.
    if (!started && ((wait >= FRAME_MS && !painter.artPending()) || now >= START_MS)) {
      started = true;
      afterFirstPicture();
    }
    const motion = call("wh_motion_wake", "number", ["number"], [now]);
    if (motion >= 0) wait = Math.min(wait, motion);
    const idle = call("wh_idle_seconds", "number", [], []);
    if (idle > 0 && !idleSent) wait = Math.min(wait, shared.lastInput + idle * 1000 - now);
    if (wait < FRAME_MS) wake();
    else if (wait < 2 ** 31 - 1) wakeTimer = setTimeout(wake, wait); // past that a timer fires at once
  }

  // The time slept passes here, all of it, so the game keeps the real clock (once ahead of it,
  // it waits until the real one has caught up).
  function passTime(now) {
    call("wh_advance", null, ["number"], [Math.max(0, Math.min(now - last, 2000))]);
    const idle = call("wh_idle_seconds", "number", [], []);
    if (idle > 0 && !idleSent && now - shared.lastInput >= idle * 1000) { call("wh_notice", null, ["number"], [0]); idleSent = true; }
    if (now - shared.lastInput < 1000) idleSent = false;
  }

  // Whether the root shows a view. Nothing is shown on the boot frame it passes through on its
  // way to the start page, so the game's time runs on to its next due time at once instead of
  // the page waiting a timeline frame of the real clock for it: the game's clock is that much
  // ahead of the real one until the real one catches up.
  function onAViewAtOnce() {
    const scene = () => call("wh_scene", "string", [], []);
    if (scene() !== "") return true;
    const due = call("wh_next_wake", "number", [], []);
    if (!(due > 0 && due <= FRAME_MS)) return false;
    call("wh_advance", null, ["number"], [due]);
    last += due;
    return scene() !== "";
  }

  function frame() {
    // Not the frame's own time stamp: that is when the display frame began, which can be before
    // the timer that asked for it fired, and the game would then fall short of its due time.
    const now = performance.now();
    frameAsked = false;
    if (document.visibilityState === "visible") passTime(now);
    last = Math.max(last, now);
    // The first list and paint wait for a view (a labelled frame of the root).
    const onAView = started || now >= START_MS || onAViewAtOnce();
    const list = onAView ? call("wh_draw_list", "string", ["number"], [now]) : "";
    if (list) { painter.apply(JSON.parse(list)); listSince = now; newList = true; }
    // A new view waits a moment for its pictures rather than showing without them.
    if (painter.dirty && onAView && (!painter.waitsForArt() || now - listSince > ART_WAIT_MS)) painter.paint();
    setTimeout(afterFrame, 0);
    sleep(now);
  }

  // What the screen does not wait for goes in a task of its own once the frame is drawn. The game
  // saves only in a frame or on input, which wakes one: what it wrote goes to local storage
  // then, and no timer of its own wakes the page for it. A new list may show a new view, whose
  // neighbours' art is then fetched.
  function afterFrame() {
    storage.flush();
    if (newList) painter.fetchArtNear();
    newList = false;
  }

  return {
    wake,
    // The page is shown again: the time it was hidden does not pass in the game.
    resumeClock() { last = performance.now(); },
  };
}
