// The first tap's sound in a browser that lets a page sound only after a user activation, as the
// phones' do: a touch's press is no activation in Chromium, only its end is, so the audio must be
// resumed then too, and the button sound asked for at the press still heard.
// Playwright's evaluations count as user gestures, so the page is only watched here: its spy
// reports on the console, and the tap's place is measured on another page of the same size.
import { readFileSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import { run, launch, phone, openPage, gameReady, scene } from "./harness.mjs";
import { spyOnSound, soundSeconds } from "./sound_spy.mjs";

// Reports what the spy sees, and when the game stands on its start page.
const report = () => {
  const say = (what, detail) => console.log("wrenholt-test " + what + " " + JSON.stringify(detail));
  const made = window.audioContexts.push.bind(window.audioContexts);
  window.audioContexts.push = context => {
    say("context", context.state);
    context.addEventListener("statechange", () => say("state", context.state));
    return made(context);
  };
  const started = window.startedSounds.push.bind(window.startedSounds);
  window.startedSounds.push = sound => { say("sound", sound); return started(sound); };
  const decode = BaseAudioContext.prototype.decodeAudioData;
  let decoded = 0;
  BaseAudioContext.prototype.decodeAudioData = function (...args) {
    return decode.apply(this, args).then(buffer => { say("decoded", ++decoded); return buffer; });
  };
  const ready = setInterval(() => {
    if (window.wrenholt && window.wrenholt.ready && window.wrenholt.scene() === "startPage") {
      clearInterval(ready);
      say("ready", true);
    }
  }, 50);
};

await run("Chromium's activation policy: the first tap resumes the audio at its end, and its button sound is heard",
          async ({ site, browser, failures, dist }) => {
  const sounds = JSON.parse(readFileSync(path.join(dist, "land/stage.json"))).sounds;
  const btn = soundSeconds(path.join(dist, "land", sounds.btn));

  const measuring = await browser.newContext(phone);
  const measure = await openPage(measuring, failures);
  await measure.goto(site.url);
  await gameReady(measure);
  const at = await measure.evaluate(() => {
    const e = window.wrenholt.element("start_btn"), [w, h] = window.wrenholt.stageSize();
    const r = document.getElementById("stage").getBoundingClientRect();
    return [r.left + (e.bounds[0] + e.bounds[2] / 2) * r.width / w, r.top + (e.bounds[1] + e.bounds[3] / 2) * r.height / h];
  });
  await measuring.close();

  // Chromium's own policy, named so that no default of a headless browser stands in for it.
  const strict = await launch(["--autoplay-policy=document-user-activation-required"]);
  try {
    const context = await strict.newContext(phone);
    await context.addInitScript(spyOnSound);
    await context.addInitScript(report);
    const page = await openPage(context, failures);
    const seen = [];
    page.on("console", m => {
      const [mark, what, detail] = m.text().split(" ");
      if (mark === "wrenholt-test") seen.push([what, JSON.parse(detail)]);
    });
    const waitFor = async (what, ms, detail) => {
      for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50))
        if (seen.some(([w, d]) => w === what && (detail === undefined || d === detail))) return;
      assert.fail(`no ${what} ${detail ?? ""} in ${ms} ms: ${JSON.stringify(seen)}`);
    };
    await page.goto(site.url);
    await waitFor("ready", 15000);
    await waitFor("context", 3000);
    assert.deepEqual(seen.filter(([w]) => w === "context"), [["context", "suspended"]],
                     "the page's audio waits for the player's first gesture");
    // Every sound is there before the tap, so only the audio's state decides what is heard.
    await waitFor("decoded", 10000, Object.keys(sounds).length);

    await page.touchscreen.tap(at[0], at[1]);
    await waitFor("sound", 3000);
    await waitFor("state", 2000, "running"); // the tap resumed the audio
    const first = seen.find(([w]) => w === "sound")[1];
    assert.ok(Math.abs(first.seconds - btn) < 0.01 && !first.loop && first.running,
              `the first tap's "btn" sound, started while the audio runs: ${JSON.stringify(first)}`);
    assert.equal(await scene(page), "aboutpage", "the tap was the start button's");
  } finally {
    await strict.close();
  }
});
