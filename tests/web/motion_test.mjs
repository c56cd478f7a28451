// A change of view cross-fades: frames within 150 ms of its first step show the old view fading,
// and from then on the page shows the still frame, the same as a page asked for less motion shows.
// A long press of a finger on a control rings what can be tapped, and a loose item glints round itself.
import assert from "node:assert/strict";
import { run, openGame, scene, tap } from "./harness.mjs";

// The play area's pixels (the bar, where the clock runs on, left out) as one number.
const PLAY_AREA = () => {
  const c = document.getElementById("stage");
  const h = Math.floor(c.height * 600 / 720);
  const data = new Uint32Array(c.getContext("2d").getImageData(0, 0, c.width, h).data.buffer);
  let hash = 2166136261;
  for (let i = 0; i < data.length; i++) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
  return hash;
};

await run("a change of view cross-fades for 150 ms and then shows the still frame",
          async test => {
  const still = {};
  for (const reducedMotion of ["reduce", "no-preference"]) {
    const { context, page } = await openGame(test, { context: { reducedMotion }, play: true });
    assert.equal(await scene(page), "s1");
    await page.waitForTimeout(600);
    await page.evaluate(hashOf => {
      const hash = new Function("return (" + hashOf + ")()");
      window.samples = [];
      window.tappedAt = null;
      document.getElementById("stage").addEventListener("pointerup", () => { window.tappedAt = performance.now(); }, { capture: true });
      const sample = () => {
        window.samples.push({ t: performance.now(), hash: hash() });
        if (window.samples.length < 90) requestAnimationFrame(sample);
      };
      window.before = hash();
      requestAnimationFrame(sample);
    }, PLAY_AREA.toString());
    await tap(page, "s2");
    assert.equal(await scene(page), "s2");
    await page.waitForTimeout(900);
    const { samples, tappedAt, before } = await page.evaluate(() => ({ samples: window.samples, tappedAt: window.tappedAt, before: window.before }));
    const final = await page.evaluate(PLAY_AREA);
    still[reducedMotion] = final;
    const after = samples.filter(s => s.t > tappedAt);
    assert.ok(after.length > 10, `only ${after.length} frames sampled after the tap`);
    const between = after.filter(s => s.hash !== before && s.hash !== final);
    if (reducedMotion === "reduce") {
      assert.deepEqual(between, [], "asked for less motion, no frame is between the views");
    } else {
      assert.ok(between.length > 0, "no frame showed the views fading");
      // Timed from its first frame: how long the tap waited for one is the tap's measure, and a
      // loaded machine stretches it.
      const began = after.find(s => s.hash !== before).t;
      const last = Math.max(...between.map(s => s.t - began));
      assert.ok(last <= 150 + 20, `the fade still showed ${last.toFixed(0)} ms after its first frame`);
      for (const s of after.filter(s => s.t - began > 150 + 20))
        assert.equal(s.hash, final, `${(s.t - began).toFixed(0)} ms after the fade began the frame is not the still one`);
    }
    await context.close();
  }
  assert.equal(still["no-preference"], still.reduce, "after the fade the view is the still frame");
});

// Each animation frame that paints the stage leaves, as it ends, the play area it painted.
function framesPainted(hashOf) {
  const hash = new Function("return (" + hashOf + ")()");
  window.painted = [];
  let painting = false;
  for (const name of ["fillRect", "drawImage"]) {
    const f = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...a) {
      if (this.canvas.id === "stage") painting = true;
      return f.apply(this, a);
    };
  }
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = fn => ask(t => {
    painting = false;
    fn(t);
    if (painting) window.painted.push({ t: performance.now(), hash: hash() });
  });
}

// The frame before showed the view left whole: the first frame painted after the lift must
// already show the new one coming, not the view left once more.
await run("the first frame painted after a tap that changes the view shows the change", async test => {
  const { context, page } = await openGame(test, { play: true, scripts: [[framesPainted, PLAY_AREA.toString()]] });
  for (const to of ["s2", "s4"]) {
    const from = await scene(page);
    await page.waitForTimeout(600);
    const before = await page.evaluate(hash => {
      window.painted = [];
      document.getElementById("stage").addEventListener("pointerup", () => { window.liftedAt = performance.now(); }, { capture: true, once: true });
      return new Function("return (" + hash + ")()")();
    }, PLAY_AREA.toString());
    await tap(page, to);
    await page.waitForTimeout(600);
    assert.notEqual(await scene(page), from, `the tap on ${to} left the page in ${from}`);
    const { painted, liftedAt } = await page.evaluate(() => ({ painted: window.painted, liftedAt: window.liftedAt }));
    const first = painted.find(p => p.t > liftedAt);
    assert.ok(first, `no frame painted after the tap on ${to}`);
    assert.notEqual(first.hash, before, `the first frame painted after the tap on ${to} showed the view left unchanged`);
  }
  await context.close();
});

// A finger held on a control, as Chromium's touch input delivers it: pointer events of a touch.
async function holdFinger(page, name, ms) {
  const at = await page.evaluate(n => {
    const e = window.wrenholt.element(n), [w, h] = window.wrenholt.stageSize();
    const r = document.getElementById("stage").getBoundingClientRect();
    return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
  }, name);
  const cdp = await page.context().newCDPSession(page);
  const pressedAt = await page.evaluate(() => performance.now());
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at[0], y: at[1] }] });
  await page.waitForTimeout(ms);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  return pressedAt;
}

await run("a long press on a page arrow or mute rings what can be tapped for a second; on pause it only pauses",
          async test => {
  for (const [control, rings] of [["rmove", true], ["mute_btn", true], ["pause_btn", false]]) {
    const { context, page } = await openGame(test, { play: true });
    await page.waitForTimeout(400);
    await page.evaluate(hashOf => {
      const hash = new Function("return (" + hashOf + ")()");
      window.samples = [];
      const sample = () => { window.samples.push({ t: performance.now(), hash: hash() }); requestAnimationFrame(sample); };
      window.before = hash();
      requestAnimationFrame(sample);
    }, PLAY_AREA.toString());
    const pressedAt = await holdFinger(page, control, 800);
    await page.waitForTimeout(1500);
    const { samples, before } = await page.evaluate(() => ({ samples: window.samples, before: window.before }));
    const at = ms => samples.filter(s => s.t - pressedAt >= ms)[0].hash;
    // Before the press is long its own effect shows alone; held, the rings come, and a second
    // later they are gone.
    const pressed = at(350);
    if (rings) {
      assert.equal(pressed, before, `${control}: the press alone changes nothing in the play area`);
      assert.notEqual(at(900), before, `${control}: held, it rings what can be tapped`);
      assert.notEqual(at(1300), before, `${control}: the rings stand for a second`);
      assert.equal(at(2100), before, `${control}: and then they are gone`);
    } else {
      assert.equal(await page.evaluate(() => window.wrenholt.element("pauseBg").visible), true, "pause pauses");
      assert.notEqual(pressed, before, "the pause shows");
      for (const ms of [650, 1000, 1300, 2100])
        assert.equal(at(ms), pressed, `${control}: ${ms} ms after the press the paused view is unchanged`);
    }
    await context.close();
  }
});

await run("a loose item glints with the clock's frames and one of its own, repainting round it alone, and leaves the still frame",
          async test => {
  const recordPaints = () => {
    window.paints = [];
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = fn => ask(t => {
      const before = window.wrenholt && window.wrenholt.lastDamage();
      fn(t);
      const after = window.wrenholt && window.wrenholt.lastDamage();
      if (after !== before) window.paints.push({ t: performance.now(), rects: after });
    });
  };
  const { context, page } = await openGame(test, { scripts: [recordPaints], play: true });
  assert.equal(await scene(page), "s1");
  const shownAt = await page.evaluate(() => performance.now());
  await page.waitForTimeout(7000);
  const { paints, item, clock, size } = await page.evaluate(() => {
    const c = document.getElementById("stage"), [w, h] = window.wrenholt.stageSize();
    // Stage boxes in canvas pixels, grown by `by` stage units.
    const device = (b, by) => [(b[0] - by) * c.width / w, (b[1] - by) * c.height / h,
                               (b[2] + 2 * by) * c.width / w, (b[3] + 2 * by) * c.height / h];
    return { paints: window.paints, item: device(window.wrenholt.element("Gobj21").bounds, 20),
             clock: device(window.wrenholt.element("time_txt").bounds, 20), size: [c.width, c.height] };
  });
  const inside = (r, b) => r[0] >= b[0] && r[1] >= b[1] && r[0] + r[2] <= b[0] + b[2] && r[1] + r[3] <= b[1] + b[3];
  const glints = [], ownFrames = [];
  for (const p of paints.filter(p => p.t > shownAt + 1000)) {
    assert.ok(p.rects, `${(p.t - shownAt).toFixed(0)} ms after the view showed, the whole canvas was repainted`);
    for (const r of p.rects)
      assert.ok(inside(r, item) || inside(r, clock), `a repaint at ${JSON.stringify(r)} is neither round the item nor the clock`);
    if (p.rects.some(r => inside(r, item))) glints.push(p.t - shownAt);
    if (!p.rects.some(r => inside(r, clock))) ownFrames.push(p.t - shownAt);
  }
  assert.ok(glints.length > 0, "the loose item never glinted");
  assert.ok(glints[0] >= 4000 && glints[0] <= 6000, `the glint came ${glints[0].toFixed(0)} ms after the view showed`);
  assert.equal(glints.length, 3, `a glint comes, grows and goes: ${glints.map(t => t.toFixed(0))}`);
  assert.ok(glints[2] - glints[0] <= 1600, "a glint is over in a second or so");
  // It comes and goes with the clock's frames: the page wakes for it once.
  assert.equal(ownFrames.length, 1, `frames woken for nothing but the glint: ${ownFrames.map(t => t.toFixed(0))}`);
  const differ = await page.evaluate(() => {
    const canvas = document.getElementById("stage");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const whole = window.wrenholt.paintedWhole();
    const expected = whole.getContext("2d").getImageData(0, 0, whole.width, whole.height).data;
    let differ = 0;
    for (let i = 0; i < shown.length; i++) differ += shown[i] !== expected[i];
    return differ;
  });
  assert.equal(differ, 0, "after the glint the canvas is the still list painted whole");
  assert.ok(size[0] > 0);
  await context.close();
});
