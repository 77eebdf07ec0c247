// The engine for the browser, played under node through the page's own
// driver (src/web-play/engine.js), against varnox-play itself: the example's
// walkthroughs on every machine, turn by turn; the trace, input by input,
// against --trace's; Undo, SAVE and LOAD; and a damaged game.
//
//   node play_test.js MODULE VARNOX_PLAY SOURCE_DIR NAME=SNAPSHOT:IMAGE...
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert');
const { spawnSync } = require('child_process');

const [moduleFile, playBin, sourceDir, ...games] = process.argv.slice(2);
const engine = require(path.join(sourceDir, 'src/web-play/engine.js'));
const moduleBytes = fs.readFileSync(moduleFile);
const latin1 = (file) => fs.readFileSync(file).toString('latin1');
const walkthrough = (name) => path.join(sourceDir, 'tests/varnox-play/walkthroughs', name);

function varnoxPlay(snapshot, lines, args = []) {
  const r = spawnSync(playBin, ['--seed', '1', ...args, snapshot], {
    input: lines.map((l) => l + '\n').join(''), encoding: 'latin1' });
  assert.strictEqual(r.status, 0, r.stderr);
  return { transcript: r.stdout, trace: r.stderr };
}

function memoryStorage() {
  const files = new Map();
  return { files, get: (n) => (files.has(n) ? files.get(n) : null), set: (n, b) => { files.set(n, b); } };
}

const tests = [];
const test = (name, body) => tests.push({ name, body });

let failures = 0;
async function main() {
  for (const { name, body } of tests) {
    try {
      await body();
      console.log(`ok   ${name}`);
    } catch (e) {
      failures++;
      console.log(`FAIL ${name}\n${e.stack || e}`);
    }
  }
  process.exit(failures ? 1 : 0);
}

const game = {};
for (const g of games) {
  const [name, files] = g.split('=');
  const [snapshot, image] = files.split(':');
  game[name] = { snapshot, image: new Uint8Array(fs.readFileSync(image)) };
}
const start = (g, options) => engine.start(moduleBytes, g.image, memoryStorage(), options);

// Each line typed as the page types it, and after each one the screen so far
// is the start of varnox-play's transcript; at the end, the whole of it.
for (const name of ['win', 'loss']) {
  for (const [machine, g] of Object.entries(game).filter(([m]) => m !== 'damaged')) {
    test(`${name} walkthrough on ${machine}`, async () => {
      const lines = latin1(walkthrough(name + '.in')).split('\n').slice(0, -1);
      const want = varnoxPlay(g.snapshot, lines).transcript;
      assert.strictEqual(want, latin1(walkthrough(name + '.out')));
      const p = await start(g);
      let traced = p.result.trace;
      for (const [i, line] of lines.entries()) {
        const r = p.send(line);
        traced += r.trace;
        assert.ok(want.startsWith(r.transcript), `after line ${i + 1} "${line}"`);
      }
      assert.strictEqual(p.result.transcript, want);
      // The newest input's trace, input by input, is --trace's whole trace.
      assert.strictEqual(traced, varnoxPlay(g.snapshot, lines, ['--trace']).trace);
    });
  }
}

test('the state after "dry match" and the trace of that turn', async () => {
  const p = await start(game.spectrum);
  for (const line of ['e', 'get wick', 'w', 'n', 'w', 'get lantern and get coat']) p.send(line);
  const before = p.result.report;
  const r = p.send('dry match');
  assert.match(r.trace, /^local 3, condition 1: IF \( VERB \( 17\b/m);
  assert.ok(r.report.markers.includes(11) && !before.markers.includes(11));
  assert.strictEqual(r.report.room, 3);
  // SWAP put the dried matches (object 8) where the damp ones (1) were.
  assert.ok(before.carried.includes(1) && !before.carried.includes(8));
  assert.ok(r.report.carried.includes(8) && !r.report.carried.includes(1));
  assert.strictEqual(r.report.waiting, 'line');
});

test('Undo goes back to the turn before, keys and all; Restart takes a seed', async () => {
  const p = await start(game.spectrum);
  p.send('e');
  const atBoathouse = p.result;
  p.send('get wick');
  assert.deepStrictEqual(p.undo(), atBoathouse);
  p.send('quit');
  assert.strictEqual(p.result.report.waiting, 'key');
  p.send('n');
  assert.deepStrictEqual(p.undo(), atBoathouse);
  assert.strictEqual(p.restart(7).transcript, p.restart(7).transcript);
  assert.strictEqual(p.seed, 7);
  assert.strictEqual(p.inputs.length, 0);
  assert.strictEqual(p.undo(), null);
});

test('SAVE and LOAD keep the game in the storage by the name typed', async () => {
  const storage = memoryStorage();
  const p = await engine.start(moduleBytes, game.spectrum.image, storage);
  for (const line of ['e', 'get wick', 'save', 'boat']) p.send(line);
  assert.ok(storage.files.get('boat').length > 0);
  const saved = p.result.report;
  p.send('w');
  p.send('drop wick');
  p.send('load');
  const r = p.send('boat');
  assert.deepStrictEqual([r.report.room, r.report.carried], [saved.room, saved.carried]);
  // A replay loads what was loaded then, whatever the storage holds now.
  storage.files.set('boat', 'junk');
  assert.deepStrictEqual(p.play(), r);
  const q = await engine.start(moduleBytes, game.spectrum.image, storage);
  q.send('load');
  assert.match(q.send('boat').transcript, /Not a saved game\nPRESS A KEY$/);
  assert.strictEqual(q.result.report.waiting, 'key');
  q.send('');
  q.send('load');
  assert.match(q.send('elsewhere').transcript, /File not found\nPRESS A KEY$/);
});

test('a damaged game: ERROR IN ADVENTURE, a new game, and the next command answered', async () => {
  const g = game.damaged;
  const lines = ['look', 'break', 'x', 'look'];
  const want = varnoxPlay(g.snapshot, lines).transcript;
  assert.match(want, /ERROR IN ADVENTURE\n/);
  const p = await start(g);
  const answers = lines.map((l) => p.send(l));
  assert.strictEqual(answers[1].report.waiting, 'key');
  assert.match(answers[1].trace, /error: Message not found; the game is over/);
  assert.strictEqual(p.result.transcript, want);
  assert.match(want, /look\nThe cell is cold\.\n\nWhat now\? $/);
});

test('the module imports only what the driver gives it', () => {
  const imports = WebAssembly.Module.imports(new WebAssembly.Module(moduleBytes));
  assert.deepStrictEqual(imports.map((i) => `${i.module}.${i.name}`).sort(), [
    'env.load_file', 'env.save_file', 'wasi_snapshot_preview1.fd_close',
    'wasi_snapshot_preview1.fd_seek', 'wasi_snapshot_preview1.fd_write']);
});

main();
