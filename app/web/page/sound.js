// The page's sounds with Web Audio. The page opens them once its first picture is shown (or at
// the first press, if that comes sooner): then every file is fetched and decoded, and the
// context starts suspended until a user activation resumes it, as browsers require. A sound the
// game asks for before it can be heard waits: a loop starts as soon as it can, a one-shot only
// while it is still fresh, so a late click never sounds out of place.

const STALE_ONE_SHOT_MS = 400;

export function createSound(files, base) {
  const Context = window.AudioContext || window.webkitAudioContext;
  let audio = null;
  const buffers = new Map();
  const playing = new Map();  // handle -> source node
  const waiting = new Map();  // handle -> { name, volume, loop, askedAt }
  let nextHandle = 1;

  const ready = name => audio && audio.state === "running" && buffers.has(name);

  function start(handle, name, volume, loop) {
    const src = audio.createBufferSource();
    src.buffer = buffers.get(name);
    src.loop = loop;
    const gain = audio.createGain();
    gain.gain.value = volume; // a linear gain: 1 is the file's own level
    src.connect(gain).connect(audio.destination);
    src.onended = () => playing.delete(handle);
    src.start();
    playing.set(handle, src);
  }

  function startWaiting() {
    const now = performance.now();
    for (const [handle, w] of waiting) {
      if (!w.loop && now - w.askedAt > STALE_ONE_SHOT_MS) { waiting.delete(handle); continue; }
      if (!ready(w.name)) continue;
      waiting.delete(handle);
      start(handle, w.name, w.volume, w.loop);
    }
  }

  function open() {
    if (audio || !Context) return;
    audio = new Context();
    audio.addEventListener("statechange", startWaiting);
    for (const [name, file] of Object.entries(files)) {
      fetch(base + file).then(r => r.arrayBuffer()).then(b => audio.decodeAudioData(b))
        .then(buf => { buffers.set(name, buf); startWaiting(); })
        .catch(e => console.log(`wrenholt: sound ${name} cannot be played: ${e}`));
    }
  }

  return {
    open,
    // Called from every event that may be a user activation (a phone may suspend the context again).
    resume() {
      open();
      if (audio && audio.state !== "running") audio.resume().then(startWaiting, () => {});
    },
    // A sound asked for before the sound is open waits, as one whose file has not arrived.
    play(name, volume, loops) {
      const handle = nextHandle++;
      if (!Context) return handle;
      const loop = loops !== 0;
      if (ready(name)) start(handle, name, volume, loop);
      else waiting.set(handle, { name, volume, loop, askedAt: performance.now() });
      return handle;
    },
    stop(handle) {
      waiting.delete(handle);
      const src = playing.get(handle);
      if (src) { src.stop(); playing.delete(handle); }
    },
    stopAll() {
      waiting.clear();
      for (const src of playing.values()) src.stop();
      playing.clear();
    },
  };
}
