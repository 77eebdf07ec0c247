// The page's Play section: the game's screen and command line, played by
// the engine for the browser (engine.js), with the last turn's trace and the
// game's state beside it. The section's markup is the page's; the module and
// the game's image stand in it as base64 (#play-module, #play-image).
// window.varnox.play and window.varnox.transcript() are for scripts and tests.
(function () {
  "use strict";
  const varnox = (window.varnox = window.varnox || {});
  const $ = (id) => document.getElementById(id);
  const section = $("section-play");
  if (!section || !$("play-module") || !varnox.engine) return;

  // #play-screen holds the screen's lines, the line being written (the
  // prompt) and the command line after it.
  const terminal = $("play-screen"), command = $("play-command");
  const screen = terminal.querySelector(".play-lines"), prompt = terminal.querySelector(".play-prompt");
  const tracePane = $("play-trace"), statePane = $("play-state"), status = $("play-status");
  const seedBox = $("play-seed");
  const width = Number(section.querySelector(".play").dataset.width) || 40;

  const base64Bytes = (id) => {
    const s = atob($(id).textContent.trim());
    return varnox.engine.stringBytes(s);
  };
  const image = base64Bytes("play-image");

  // Saved games live in the browser's local storage, under the game's image
  // (one key a name typed at SAVE); where storage is refused, in the page.
  let imageKey = 0;
  for (let i = 0; i < image.length; i++) imageKey = (imageKey * 31 + image[i]) >>> 0;
  const keyOf = (name) => `varnox:${imageKey.toString(16)}:${name}`;
  const kept = new Map();
  const storage = {
    get(name) {
      try {
        const v = localStorage.getItem(keyOf(name));
        if (v !== null) return v;
      } catch (e) { /* storage refused: the page's own */ }
      return kept.has(name) ? kept.get(name) : null;
    },
    set(name, bytes) {
      kept.set(name, bytes);
      try { localStorage.setItem(keyOf(name), bytes); } catch (e) { /* kept in the page */ }
      return true;
    },
  };

  let player = null, previous = null, shownLength = 0;
  let holding = null; // {resolve, timer} while a HOLD waits
  let keyDuringHold = false; // ends every HOLD after it until the output is shown
  let idle = Promise.resolve();
  const history = [];
  let historyAt = 0;

  // A character of the screen as a terminal shows it: control characters in
  // caret notation.
  const shown = (s) =>
    s.replace(/[\x00-\x09\x0b-\x1f\x7f]/g, (c) =>
      c === "\x7f" ? "^?" : "^" + String.fromCharCode(c.charCodeAt(0) + 64));

  function showScreen(upTo) {
    const t = player.result.transcript.slice(0, upTo);
    const text = t.slice(t.lastIndexOf("\f") + 1);
    const cut = text.lastIndexOf("\n") + 1;
    screen.textContent = shown(text.slice(0, cut));
    prompt.textContent = shown(text.slice(cut));
  }

  // A link to the page's entry of that id, or the text alone when the page
  // has none.
  function linked(parent, text, id) {
    if (id && document.getElementById(id)) {
      const a = document.createElement("a");
      a.href = "#" + id;
      a.textContent = text;
      parent.appendChild(a);
    } else {
      parent.appendChild(document.createTextNode(text));
    }
  }

  const place = /\b(high|low) priority (\d+)|\blocal (\d+), condition (\d+)|\b(room|object|message|marker|counter|verb|noun|adverb) (\d+)/g;
  function showTrace(trace) {
    tracePane.textContent = "";
    for (const line of trace.split("\n").slice(0, -1)) {
      const item = document.createElement("div");
      item.className = line.startsWith("    ") ? "play-change" : "play-ran";
      let at = 0;
      for (const m of line.matchAll(place)) {
        item.appendChild(document.createTextNode(line.slice(at, m.index)));
        const id = m[1] ? `${m[1]}-${m[2]}` : m[3] ? `local-${m[3]}-${m[4]}` : `${m[5]}-${m[6]}`;
        linked(item, m[0], id);
        at = m.index + m[0].length;
      }
      item.appendChild(document.createTextNode(line.slice(at)));
      tracePane.appendChild(item);
    }
  }

  // One line of the state pane: a label and the items, each a link, those
  // that changed this turn marked.
  function stateRow(id, label, kind, items, changed) {
    const row = document.createElement("div");
    row.className = "play-row";
    row.id = "play-state-" + id;
    const name = document.createElement("span");
    name.className = "play-label";
    name.textContent = label;
    row.appendChild(name);
    if (items.length === 0) row.appendChild(document.createTextNode("none"));
    items.forEach(([n, text], i) => {
      if (i) row.appendChild(document.createTextNode(", "));
      const item = document.createElement("span");
      item.dataset.n = n;
      if (changed(n)) item.className = "play-changed";
      linked(item, text, `${kind}-${n}`);
      row.appendChild(item);
    });
    statePane.appendChild(row);
  }

  // A room or an object by its number and the start of its text, as the
  // page's entry for it holds it.
  function named(kind, n) {
    const text = document.querySelector(`#${kind}-${n} .text`);
    if (!text) return `${kind} ${n}`;
    const t = text.textContent.trim();
    return `${n}: ${t.length > 40 ? t.slice(0, 40) + "..." : t}`;
  }

  function showState(now, before) {
    statePane.textContent = "";
    const was = before || now;
    const has = (list, n) => list.includes(n);
    stateRow("room", "Room", "room", [[now.room, named("room", now.room)]], () => now.room !== was.room);
    stateRow("turn", "TURN", "turn", [[now.turn, String(now.turn)]], () => now.turn !== was.turn);
    stateRow("markers", "Markers set", "marker", now.markers.map((n) => [n, String(n)]),
      (n) => !has(was.markers, n));
    const cleared = was.markers.filter((n) => !has(now.markers, n));
    if (cleared.length) stateRow("reset", "Markers reset", "marker", cleared.map((n) => [n, String(n)]), () => true);
    stateRow("counters", "Counters", "counter",
      Object.entries(now.counters).map(([n, v]) => [Number(n), `${n} = ${v}`]),
      (n) => now.counters[n] !== was.counters[n]);
    stateRow("carried", "Carried", "object", now.carried.map((n) => [n, named("object", n)]),
      (n) => !has(was.carried, n));
    stateRow("here", "Here", "object", now.here.map((n) => [n, named("object", n)]), (n) => !has(was.here, n));
    if (varnox.setHere) varnox.setHere(now.room);
  }

  function waitFor(centiseconds) {
    return new Promise((resolve) => {
      holding = { resolve, timer: setTimeout(resolve, centiseconds * 10) };
    }).then(() => {
      if (holding) clearTimeout(holding.timer);
      holding = null;
    });
  }

  // The newest output, its HOLDs waited out (a key ends each), then the rest.
  // quiet: the screen at once, its HOLDs not waited for again (Undo).
  async function show(quiet) {
    const r = player.result;
    command.placeholder = r.report.waiting === "key" ? "Press a key" : "";
    section.classList.toggle("play-key", r.report.waiting === "key");
    seedBox.value = player.seed;
    showTrace(r.trace);
    showState(r.report, previous);
    keyDuringHold = !!quiet;
    for (const [at, centiseconds] of r.report.holds) {
      if (at < shownLength || keyDuringHold) continue;
      showScreen(at);
      section.classList.add("play-holding");
      await waitFor(centiseconds);
    }
    section.classList.remove("play-holding");
    showScreen(r.transcript.length);
    shownLength = r.transcript.length;
    terminal.scrollTop = terminal.scrollHeight;
  }

  function run(step, quiet) {
    idle = idle.then(async () => {
      const before = player.result && player.result.report;
      status.textContent = "";
      try {
        step();
      } catch (e) {
        // The module itself stopped (it ran out of memory, say): the input
        // that did it is dropped and the game stands where it was.
        status.textContent = "The engine stopped: " + e.message;
        player.inputs.pop();
        player.play();
      }
      previous = before;
      if (player.result.transcript.length < shownLength) shownLength = 0;
      await show(quiet);
    });
    return idle;
  }

  // A line at the prompt, or a key when the engine waits for one.
  function send(text) {
    if (player.result.report.waiting === "line" && text !== "") {
      history.push(text);
      historyAt = history.length;
    }
    return run(() => player.send(text));
  }

  command.addEventListener("keydown", (event) => {
    // A key ends a HOLD and is then taken as typed, as on the machine,
    // where it waits for the next read (the engine has already run on to
    // it: the screen is catching up).
    if (holding) {
      keyDuringHold = true;
      holding.resolve();
    }
    if (player.result.report.waiting === "key") {
      if (event.key.length !== 1 && event.key !== "Enter") return;
      event.preventDefault();
      send(event.key === "Enter" ? "" : event.key);
    } else if (event.key === "Enter") {
      event.preventDefault();
      const text = command.value;
      command.value = "";
      send(text);
    } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      historyAt = Math.max(0, Math.min(history.length, historyAt + (event.key === "ArrowUp" ? -1 : 1)));
      command.value = history[historyAt] || "";
    }
  });
  terminal.addEventListener("click", () => command.focus());

  function restart() {
    const seed = Math.max(0, Math.min(0xffffff, Math.floor(Number(seedBox.value)) || 0));
    previous = null;
    shownLength = 0;
    return run(() => player.restart(seed));
  }
  $("play-restart").addEventListener("click", restart);
  seedBox.addEventListener("change", restart);
  $("play-undo").addEventListener("click", () => run(() => {
    if (player.undo() === null) status.textContent = "Nothing to undo.";
  }, true));

  varnox.transcript = () => (player ? player.result.transcript : "");
  $("play-save-transcript").addEventListener("click", () => {
    const blob = new Blob([varnox.engine.stringBytes(varnox.transcript())], { type: "text/plain" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = "transcript.txt";
    document.body.appendChild(a);
    a.click();
    a.remove();
    URL.revokeObjectURL(a.href);
  });

  varnox.play = {
    ready: varnox.engine.start(base64Bytes("play-module"), image, storage, { width, log: console.warn })
      .then((p) => {
        player = p;
        return run(() => {});
      })
      .catch((e) => {
        status.textContent = "The engine could not start: " + e.message;
      }),
    send,
    restart,
    undo: () => $("play-undo").click(),
    // Resolves once every turn sent so far is shown, its HOLDs waited out.
    idle: () => idle,
    state: () => player.result.report,
    trace: () => player.result.trace,
  };
})();
