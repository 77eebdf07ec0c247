// The Play section in a real browser: varnox-explore's page of a game, with
// a script of the test's added at its end that types into #play-command as
// a player does (a key where the engine waits for one) and leaves what it
// saw in the page; headless Chromium runs it (its clock virtual, so HOLDs
// pass at once) and prints the page, and the test compares what the page
// showed with varnox-play's transcripts, turn by turn.
//
//   node browser_test.js CHROMIUM VARNOX_EXPLORE VARNOX_PLAY SOURCE_DIR EXAMPLE DAMAGED WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert');
const { spawnSync } = require('child_process');

const [chromium, explore, playBin, sourceDir, example, damaged, work] = process.argv.slice(2);
fs.mkdirSync(work, { recursive: true });
const latin1 = (file) => fs.readFileSync(file).toString('latin1');
const walkthrough = (name) =>
  latin1(path.join(sourceDir, 'tests/varnox-play/walkthroughs', name + '.in')).split('\n').slice(0, -1);

function varnoxPlay(snapshot, lines, seed = 1, args = []) {
  const r = spawnSync(playBin, ['--seed', String(seed), ...args, snapshot], {
    input: lines.map((l) => l + '\n').join(''), encoding: 'latin1' });
  assert.strictEqual(r.status, 0, r.stderr);
  return r.stdout;
}
const screenOf = (transcript) => transcript.slice(transcript.lastIndexOf('\f') + 1);

// What the page does for the test, in the page: `steps` is the body of an
// async function given `type` (a line, or a key when the engine waits for
// one), `look` (what the Play section shows now) and `note` (keeps a value
// for the test under a name).
const driver = `
(async () => {
  const seen = { errors: [], notes: {} };
  window.addEventListener('error', (e) => seen.errors.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => seen.errors.push(String(e.reason)));
  const finish = () => {
    const out = document.createElement('pre');
    out.id = 'test-result';
    out.textContent = btoa(unescape(encodeURIComponent(JSON.stringify(seen))));
    document.body.appendChild(out);
  };
  try {
    await window.varnox.play.ready;
    const command = document.getElementById('play-command');
    const type = async (line) => {
      if (window.varnox.play.state().waiting === 'key') {
        command.dispatchEvent(new KeyboardEvent('keydown',
          { key: line === '' ? 'Enter' : line[0], bubbles: true, cancelable: true }));
      } else {
        command.value = line;
        command.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
      }
      await window.varnox.play.idle();
    };
    const look = () => ({
      screen: document.getElementById('play-screen').textContent,
      transcript: window.varnox.transcript(),
      state: window.varnox.play.state(),
      trace: Array.from(document.querySelectorAll('#play-trace a'), (a) => a.getAttribute('href')),
      changed: Array.from(document.querySelectorAll('#play-state .play-changed'),
        (e) => e.closest('.play-row').id + ':' + e.dataset.n),
      here: Array.from(document.querySelectorAll('.map-room.here'), (e) => e.id),
    });
    const note = (name, value) => { seen.notes[name] = value; };
    await (async () => { STEPS })();
  } catch (e) {
    seen.errors.push(String(e.stack || e));
  }
  finish();
})();`;

// The page of the snapshot, the steps run in it; what they noted.
function inPage(snapshot, name, steps, args = []) {
  const page = path.join(work, name + '.html');
  const r = spawnSync(explore, [...args, '-o', page, snapshot], { encoding: 'utf8' });
  assert.strictEqual(r.status, 0, r.stderr);
  const html = fs.readFileSync(page, 'utf8');
  const script = driver.replace('STEPS', steps);
  fs.writeFileSync(page, html.replace('</body>', `<script>${script}</script>\n</body>`));
  const c = spawnSync(chromium, ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
    `--user-data-dir=${path.join(work, 'profile-' + name)}`, '--virtual-time-budget=600000',
    '--dump-dom', 'file://' + page], { encoding: 'utf8', maxBuffer: 64 << 20, timeout: 120000 });
  const m = /<pre id="test-result">([^<]*)<\/pre>/.exec(c.stdout || '');
  assert.ok(m, `Chromium printed no result for ${name}: ${c.stderr}`);
  const seen = JSON.parse(Buffer.from(m[1], 'base64').toString('utf8'));
  assert.deepStrictEqual(seen.errors, [], `errors in the page of ${name}`);
  return seen.notes;
}

const tests = [];
const test = (name, body) => tests.push({ name, body });

// Both walkthroughs typed into the page: after each line the screen is what
// varnox-play's transcript of the lines so far shows since its last clear,
// and at the end the page's transcript is varnox-play's, byte for byte.
for (const name of ['win', 'loss']) {
  test(`the ${name} walkthrough typed into the page`, () => {
    const lines = walkthrough(name);
    const notes = inPage(example, name, `
      const lines = ${JSON.stringify(lines)};
      note('screens', [look().screen]);
      for (const line of lines) {
        await type(line);
        seen.notes.screens.push(look().screen);
      }
      note('transcript', window.varnox.transcript());`);
    assert.strictEqual(notes.transcript, varnoxPlay(example, lines));
    notes.screens.forEach((screen, i) => {
      assert.strictEqual(screen, screenOf(varnoxPlay(example, lines.slice(0, i))),
        `the screen after ${i} lines (the last "${lines[i - 1]}")`);
    });
  });
}

test('the trace, the state and the map after "dry match"; Undo; SAVE and LOAD; history; the seed', () => {
  const notes = inPage(example, 'state', `
    for (const line of ['e', 'get wick', 'w', 'n', 'w', 'get lantern and get coat']) await type(line);
    const before = look();
    await type('dry match');
    note('dry', look());
    document.getElementById('play-undo').click();
    await window.varnox.play.idle();
    note('before', before);
    note('undone', look());
    await type('save');
    await type('kitchen');
    note('saved', look());
    note('stored', Object.keys(localStorage).filter((k) => k.endsWith(':kitchen')).length);
    await type('e');
    await type('drop lantern');
    await type('load');
    await type('kitchen');
    note('loaded', look());
    const up = new KeyboardEvent('keydown', { key: 'ArrowUp', bubbles: true, cancelable: true });
    document.getElementById('play-command').dispatchEvent(up);
    note('recalled', document.getElementById('play-command').value);
    const seed = document.getElementById('play-seed');
    seed.value = '5';
    seed.dispatchEvent(new Event('change'));
    await window.varnox.play.idle();
    await type('n');
    note('reseeded', look());`);
  assert.ok(notes.dry.trace.includes('#local-3-1'), notes.dry.trace);
  assert.ok(notes.dry.state.markers.includes(11));
  assert.ok(notes.dry.changed.includes('play-state-markers:11'), notes.dry.changed);
  assert.deepStrictEqual(notes.dry.here, ['map-room-3']);
  assert.deepStrictEqual(notes.undone.state, notes.before.state);
  assert.strictEqual(notes.undone.screen, notes.before.screen);
  assert.ok(!notes.undone.state.markers.includes(11));
  assert.strictEqual(notes.stored, 1);
  for (const key of ['room', 'carried', 'markers', 'counters'])
    assert.deepStrictEqual(notes.loaded.state[key], notes.saved.state[key], key);
  assert.deepStrictEqual(notes.loaded.here, ['map-room-3']);
  assert.strictEqual(notes.recalled, 'kitchen');
  assert.strictEqual(notes.reseeded.transcript, varnoxPlay(example, ['n'], 5));
});

test('a damaged game: ERROR IN ADVENTURE, and the page answers the next command', () => {
  const lines = ['break', 'x', 'look'];
  const notes = inPage(damaged, 'damaged', `
    await type('break');
    note('error', look());
    await type('x');
    await type('look');
    note('after', look());`);
  assert.match(notes.error.screen, /ERROR IN ADVENTURE\n/);
  assert.strictEqual(notes.error.state.waiting, 'key');
  assert.strictEqual(notes.after.transcript, varnoxPlay(damaged, lines));
  assert.match(notes.after.screen, /look\nThe cell is cold\.\n\nWhat now\? $/);
});

test("the page's --width is the screen's, as varnox-play's", () => {
  const lines = ['e', 'w'];
  const notes = inPage(example, 'width', `
    for (const line of ${JSON.stringify(lines)}) await type(line);
    note('transcript', window.varnox.transcript());`, ['--width', '30']);
  assert.strictEqual(notes.transcript, varnoxPlay(example, lines, 1, ['--width', '30']));
  assert.notStrictEqual(notes.transcript, varnoxPlay(example, lines));
});

let failures = 0;
for (const { name, body } of tests) {
  try {
    body();
    console.log(`ok   ${name}`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${name}\n${e.stack || e}`);
  }
}
process.exit(failures ? 1 : 0);
