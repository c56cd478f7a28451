// Pointer, key and page events, turned into calls of the game.

// A finger held still where it pressed a control shows what can be tapped (the game says
// which controls, asked before it hears the press, which may change what lies there).
const LONG_PRESS_MS = 500, LONG_PRESS_SLACK = 12; // stage units a held finger may wander

function listenToPointer({ canvas, call, stage, painter, loop, shared }) {
  function stagePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * stage.width / r.width, (e.clientY - r.top) * stage.height / r.height];
  }
  let held = null;
  function holdFinger(kind, e, x, y) {
    if (held && (kind !== 1 || Math.hypot(x - held.x, y - held.y) > LONG_PRESS_SLACK)) {
      clearTimeout(held.timer);
      held = null;
    }
    if (kind === 0 && e.pointerType === "touch" && call("wh_hint_control", "number", ["number", "number"], [x, y])) {
      held = { x, y, timer: setTimeout(() => { held = null; call("wh_show_tappable", null, [], []); loop.wake(); }, LONG_PRESS_MS) };
    }
  }
  const pointer = kind => e => {
    e.preventDefault();
    if (kind === 0) canvas.setPointerCapture(e.pointerId);
    const [x, y] = stagePoint(e);
    holdFinger(kind, e, x, y);
    call("wh_pointer", null, ["number", "number", "number"], [kind, x, y]);
    if (kind !== 1) painter.fitStage();
    if (kind === 1) canvas.style.cursor = call("wh_hand_cursor", "number", ["number", "number"], [x, y]) ? "pointer" : "default";
    shared.lastInput = performance.now();
    loop.wake();
  };
  canvas.addEventListener("pointerdown", pointer(0), { passive: false });
  canvas.addEventListener("pointermove", pointer(1), { passive: false });
  canvas.addEventListener("pointerup", pointer(2), { passive: false });
  canvas.addEventListener("contextmenu", e => e.preventDefault());
}

function listenToPage({ call, painter, loop, storage, shared }) {
  // A browser lets the audio start only in an event that is a user activation: a mouse's press,
  // but a touch's only at its end. Every such event resumes it (a phone may suspend it again).
  for (const type of ["pointerdown", "pointerup", "touchend", "click", "keydown"])
    window.addEventListener(type, () => { if (shared.sound) shared.sound.resume(); }, { capture: true, passive: true });
  window.addEventListener("keyup", e => {
    const code = e.key.length === 1 ? e.key.toUpperCase().charCodeAt(0) : e.keyCode;
    call("wh_key", null, ["number"], [code]);
    shared.lastInput = performance.now();
    loop.wake();
  });
  window.addEventListener("resize", () => { painter.invalidate(); loop.wake(); });
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      call("wh_notice", null, ["number"], [1]);
      storage.flush();
    } else {
      call("wh_notice", null, ["number"], [2]);
      loop.resumeClock();
      loop.wake();
    }
  });
  window.addEventListener("pagehide", () => storage.flush());
  // Upright, the "turn your device" screen hides the stage (index.html): a game in play pauses
  // there as it does when left idle, and shows its pause once turned back.
  const upright = window.matchMedia("(orientation: portrait)");
  upright.addEventListener("change", () => {
    if (upright.matches) { call("wh_notice", null, ["number"], [0]); loop.wake(); }
  });
}

// `parts`: { canvas, call, stage, painter, loop, storage, shared }.
export function listenForInput(parts) {
  listenToPointer(parts);
  listenToPage(parts);
}
