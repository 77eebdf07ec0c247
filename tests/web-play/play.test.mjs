// The Play section in a real browser (the explorer's browser helper):
// varnox-explore's page of the example and of a damaged game, typed into as
// a player types (a key where the engine waits for one), and what the page
// shows compared with varnox-play itself, turn by turn.
//   node play.test.mjs VARNOX_EXPLORE VARNOX_PLAY SOURCE_DIR EXAMPLE DAMAGED DIRECTORY
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { check, open, run, same, test } from "../varnox-explore/browser/browser.mjs";

const [explore, playBin, sourceDir, example, damaged, dir] = process.argv.slice(2);
fs.mkdirSync(dir, { recursive: true });

function page(snapshot, name, args = []) {
  const file = path.join(dir, name + ".html");
  execFileSync(explore, [...args, "-o", file, snapshot]);
  return file;
}
const skerry = page(example, "skerry"), broken = page(damaged, "damaged");

const walkthrough = (name) =>
  fs.readFileSync(path.join(sourceDir, "tests/varnox-play/walkthroughs", name + ".in"), "latin1")
    .split("\n").slice(0, -1);
function varnoxPlay(snapshot, lines, args = []) {
  return execFileSync(playBin, ["--seed", "1", ...args, snapshot],
    { input: lines.map((l) => l + "\n").join(""), encoding: "latin1" });
}
const screenOf = (transcript) => transcript.slice(transcript.lastIndexOf("\f") + 1);

async function opened(browser, file) {
  const p = await open(browser, file);
  await p.evaluate(() => window.varnox.play.ready);
  return p;
}

// A line typed and Return, or a key when the engine waits for one; a HOLD
// in the output is ended with Shift, which types nothing; then the page has
// shown the turn.
async function type(p, line) {
  await p.focus("#play-command");
  if (await p.evaluate(() => window.varnox.play.state().waiting === "key")) {
    await p.keyboard.press(line === "" ? "Enter" : line[0]);
  } else {
    await p.keyboard.type(line);
    await p.keyboard.press("Enter");
  }
  while (await p.evaluate(() => document.getElementById("section-play").classList.contains("play-holding")))
    await p.keyboard.press("Shift");
  await p.evaluate(() => window.varnox.play.idle());
}

// What the Play section shows.
const look = (p) => p.evaluate(() => ({
  screen: document.getElementById("play-screen").textContent,
  transcript: window.varnox.transcript(),
  state: window.varnox.play.state(),
  trace: Array.from(document.querySelectorAll("#play-trace a"), (a) => a.getAttribute("href")),
  changed: Array.from(document.querySelectorAll("#play-state .play-changed"),
    (e) => e.closest(".play-row").id + ":" + e.dataset.n),
  here: Array.from(document.querySelectorAll(".map-room.here"), (e) => e.id),
}));

// After each line the screen is what varnox-play's transcript of the lines
// so far shows since its last clear; at the end the page's transcript is
// varnox-play's, byte for byte.
for (const name of ["win", "loss"]) {
  test(`the ${name} walkthrough typed into the page`, async (browser) => {
    const lines = walkthrough(name);
    const p = await opened(browser, skerry);
    same((await look(p)).screen, screenOf(varnoxPlay(example, [])), "the first screen");
    for (const [i, line] of lines.entries()) {
      await type(p, line);
      const want = screenOf(varnoxPlay(example, lines.slice(0, i + 1)));
      same((await look(p)).screen, want, `the screen after line ${i + 1}, "${line}"`);
    }
    check((await look(p)).transcript === varnoxPlay(example, lines), "the transcript is varnox-play's");
    same(p.errors(), [], "errors");
  });
}

test('the trace, the state and the map after "dry match"; Undo; SAVE and LOAD', async (browser) => {
  const p = await opened(browser, skerry);
  for (const line of ["e", "get wick", "w", "n", "w", "get lantern and get coat"]) await type(p, line);
  const before = await look(p);
  await type(p, "dry match");
  const dry = await look(p);
  check(dry.trace.includes("#local-3-1"), `the trace links local 3, condition 1: ${dry.trace}`);
  check(dry.state.markers.includes(11), "marker 11 is set");
  check(dry.changed.includes("play-state-markers:11"), `marker 11 is marked changed: ${dry.changed}`);
  same(dry.here, ["map-room-3"], "the room the map marks");
  await p.click("#play-undo");
  await p.evaluate(() => window.varnox.play.idle());
  const undone = await look(p);
  same(undone.state, before.state, "the state after Undo");
  same(undone.screen, before.screen, "the screen after Undo");
  await type(p, "save");
  await type(p, "kitchen");
  const saved = await look(p);
  same(await p.evaluate(() => Object.keys(localStorage).filter((k) => k.endsWith(":kitchen")).length),
    1, "saved games in local storage");
  for (const line of ["e", "drop lantern", "load", "kitchen"]) await type(p, line);
  const loaded = await look(p);
  for (const key of ["room", "carried", "markers", "counters"])
    same(loaded.state[key], saved.state[key], `${key} after LOAD`);
  same(loaded.here, ["map-room-3"], "the room the map marks after LOAD");
  same(p.errors(), [], "errors");
});

test("the command line's history, a new seed, a HOLD and the page's --width", async (browser) => {
  const p = await opened(browser, skerry);
  await type(p, "e");
  await type(p, "w");
  await p.focus("#play-command");
  await p.keyboard.press("ArrowUp");
  await p.keyboard.press("ArrowUp");
  same(await p.$eval("#play-command", (e) => e.value), "e", "two commands back");
  await p.$eval("#play-command", (e) => { e.value = ""; });
  await p.$eval("#play-seed", (e) => { e.value = "5"; e.dispatchEvent(new Event("change")); });
  await p.evaluate(() => window.varnox.play.idle());
  await type(p, "n");
  same((await look(p)).transcript, varnoxPlay(example, ["n"], ["--seed", "5"]), "seed 5's game");
  // WAIT holds for half a second: the screen shows what came before the HOLD
  // until then, and a key ends it.
  await p.focus("#play-command");
  await p.keyboard.type("wait");
  await p.keyboard.press("Enter");
  await p.waitForFunction(() => document.getElementById("section-play").classList.contains("play-holding"));
  const during = await look(p);
  await p.keyboard.press("Shift");
  await p.evaluate(() => window.varnox.play.idle());
  const after = await look(p);
  check(after.screen.startsWith(during.screen) && after.screen !== during.screen,
    "the rest of the turn after the HOLD");
  same(after.transcript, varnoxPlay(example, ["n", "wait"], ["--seed", "5"]), "the turn with its HOLD");
  const narrow = await opened(browser, page(example, "narrow", ["--width", "30"]));
  await type(narrow, "e");
  same((await look(narrow)).transcript, varnoxPlay(example, ["e"], ["--width", "30"]), "30 columns");
  same(p.errors().concat(narrow.errors()), [], "errors");
});

test("a damaged game: ERROR IN ADVENTURE, and the page answers the next command", async (browser) => {
  const p = await opened(browser, broken);
  await type(p, "break");
  const error = await look(p);
  check(/ERROR IN ADVENTURE\n/.test(error.screen), "ERROR IN ADVENTURE on the screen");
  same(error.state.waiting, "key", "what the engine waits for");
  await type(p, "x");
  await type(p, "look");
  const after = await look(p);
  same(after.transcript, varnoxPlay(damaged, ["break", "x", "look"]), "the transcript");
  check(/look\nThe cell is cold\.\n\nWhat now\? $/.test(after.screen), "LOOK answered");
  same(p.errors(), [], "errors");
});

run();
