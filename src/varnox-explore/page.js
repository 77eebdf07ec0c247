// The explorer's page: the search that filters every section, the links and
// the history, and the map's pan and zoom. window.varnox is the page's one
// global object, for the page's later pieces and for scripts and tests.
(function () {
  "use strict";
  const varnox = (window.varnox = window.varnox || {});

  // ---- Search: an entry stays while its text holds every word typed.
  const box = document.getElementById("search");
  let entries = null; // [element, its text in lower case], read on the first search
  let pending = 0;

  function allEntries() {
    if (!entries) {
      entries = Array.from(document.querySelectorAll("main .entry"), (e) => [
        e,
        e.textContent.toLowerCase(),
      ]);
    }
    return entries;
  }

  function filter(query) {
    const words = query.toLowerCase().split(/\s+/).filter(Boolean);
    for (const [element, text] of allEntries()) {
      const keep = words.every((w) => text.includes(w));
      element.classList.toggle("hidden-by-search", !keep);
    }
    document.body.classList.toggle("searching", words.length > 0);
  }

  varnox.search = function (query) {
    box.value = query;
    filter(query);
  };
  varnox.clearSearch = function () {
    varnox.search("");
  };

  box.addEventListener("input", () => {
    if (pending) return;
    pending = requestAnimationFrame(() => {
      pending = 0;
      filter(box.value);
    });
  });
  box.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      varnox.clearSearch();
      event.preventDefault();
    }
  });

  // ---- Links: opening page.html#room-5, or following a link, shows the
  // entry, even one the search had hidden; back and forward follow.
  function show() {
    const id = decodeURIComponent(location.hash.slice(1));
    if (!id) return;
    const target = document.getElementById(id);
    if (!target) return;
    // A search still waiting for its frame is done first, so that it cannot
    // hide the entry after the link has shown it.
    if (pending) {
      cancelAnimationFrame(pending);
      pending = 0;
      filter(box.value);
    }
    if (target.closest(".hidden-by-search")) varnox.clearSearch();
    // Entries far from the window are laid out only when they come near it
    // (content-visibility), so a scroll can land on estimated heights, and
    // the page's later work (the Play section starting) lays out more: the
    // target is scrolled to again whenever the page's height changes, until
    // the reader moves the page themselves.
    kept = target;
    target.scrollIntoView({ block: "start" });
  }
  let kept = null; // the entry the hash named, while the reader has not moved
  new ResizeObserver(() => {
    if (kept) kept.scrollIntoView({ block: "start" });
  }).observe(document.body);
  for (const type of ["wheel", "keydown", "mousedown", "touchstart"])
    window.addEventListener(type, () => { kept = null; }, { passive: true, capture: true });
  window.addEventListener("hashchange", show);
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show);
  else show();

  // ---- The map: drag to pan, the wheel to zoom about the pointer, and the
  // keys (arrows, + and -, 0 for the whole map) while it has the focus.
  const map = document.getElementById("map");
  varnox.setHere = function (room) {
    if (!map) return;
    for (const e of map.querySelectorAll(".map-room.here")) e.classList.remove("here");
    const box = document.getElementById("map-room-" + room);
    if (box) box.classList.add("here");
  };
  if (!map) return;

  const whole = map.viewBox.baseVal;
  const home = { x: whole.x, y: whole.y, width: whole.width, height: whole.height };
  let view = Object.assign({}, home);

  function apply() {
    map.setAttribute("viewBox", `${view.x} ${view.y} ${view.width} ${view.height}`);
  }
  function zoom(factor, cx, cy) {
    // cx, cy: the point that stays put, as fractions of the drawing's box
    const width = Math.min(Math.max(view.width * factor, home.width / 40), home.width * 4);
    const scale = width / view.width;
    view.x += view.width * cx * (1 - scale);
    view.y += view.height * cy * (1 - scale);
    view.width = width;
    view.height *= scale;
    apply();
  }
  function pan(dx, dy) {
    view.x += dx;
    view.y += dy;
    apply();
  }
  varnox.map = {
    reset() {
      view = Object.assign({}, home);
      apply();
    },
    zoom: (factor) => zoom(factor, 0.5, 0.5),
    pan,
    view: () => Object.assign({}, view),
  };

  // The drawing's units per screen pixel (the box keeps the aspect).
  function unitsPerPixel() {
    const r = map.getBoundingClientRect();
    return Math.max(view.width / r.width, view.height / r.height);
  }

  let drag = null;
  map.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    drag = { x: event.clientX, y: event.clientY, moved: false, id: event.pointerId };
  });
  map.addEventListener("pointermove", (event) => {
    if (!drag || event.pointerId !== drag.id) return;
    const dx = event.clientX - drag.x, dy = event.clientY - drag.y;
    if (!drag.moved && Math.hypot(dx, dy) < 4) return;
    if (!drag.moved) {
      drag.moved = true;
      map.setPointerCapture(event.pointerId);
      map.classList.add("dragging");
    }
    const u = unitsPerPixel();
    pan(-dx * u, -dy * u);
    drag.x = event.clientX;
    drag.y = event.clientY;
  });
  function endDrag() {
    if (drag && drag.moved) {
      // the click that ends a drag follows no link
      const swallow = (e) => { e.preventDefault(); e.stopPropagation(); };
      map.addEventListener("click", swallow, { capture: true, once: true });
      setTimeout(() => map.removeEventListener("click", swallow, { capture: true }), 0);
    }
    drag = null;
    map.classList.remove("dragging");
  }
  map.addEventListener("pointerup", endDrag);
  map.addEventListener("pointercancel", endDrag);
  map.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      const r = map.getBoundingClientRect();
      zoom(Math.exp(event.deltaY * 0.0015), (event.clientX - r.left) / r.width,
           (event.clientY - r.top) / r.height);
    },
    { passive: false }
  );
  map.addEventListener("keydown", (event) => {
    if (event.target !== map) return;
    const step = view.width / 10;
    const keys = {
      ArrowLeft: () => pan(-step, 0), ArrowRight: () => pan(step, 0),
      ArrowUp: () => pan(0, -step), ArrowDown: () => pan(0, step),
      "+": () => zoom(1 / 1.25, 0.5, 0.5), "=": () => zoom(1 / 1.25, 0.5, 0.5),
      "-": () => zoom(1.25, 0.5, 0.5), "0": () => varnox.map.reset(),
    };
    const action = keys[event.key];
    if (!action) return;
    action();
    event.preventDefault();
  });
})();
