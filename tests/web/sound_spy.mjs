// What the sound tests share: a spy on Web Audio, put into a page before its scripts run, and the
// length of a sound file, by which a test tells the sounds apart.
import { readFileSync } from "node:fs";

// Every audio context made (`audioContexts`) and every source node started, with what it plays
// (`startedSounds`).
export const spyOnSound = () => {
  window.audioContexts = [];
  window.startedSounds = [];
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      window.audioContexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.startedSounds.push({ loop: this.loop, seconds: this.buffer ? this.buffer.duration : 0,
                                running: this.context.state === "running" });
    return start.apply(this, args);
  };
};

// The length of a WAV or FLAC file's sound, from its header.
export function soundSeconds(file) {
  const b = readFileSync(file);
  if (b.toString("ascii", 0, 4) === "fLaC") {
    // STREAMINFO, the first metadata block: 20 bits of sample rate, then channels, bits, 36 bits of samples.
    const rate = (b[18] << 12) | (b[19] << 4) | (b[20] >> 4);
    return ((b[21] & 0x0f) * 2 ** 32 + b.readUInt32BE(22)) / rate;
  }
  let rate = 0, blockAlign = 0;
  for (let at = 12; at + 8 <= b.length;) {
    const id = b.toString("ascii", at, at + 4), size = b.readUInt32LE(at + 4);
    if (id === "fmt ") { rate = b.readUInt32LE(at + 12); blockAlign = b.readUInt16LE(at + 20); }
    if (id === "data") return size / blockAlign / rate;
    at += 8 + size + (size & 1);
  }
  throw new Error(`${file}: no sound data`);
}
