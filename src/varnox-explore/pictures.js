// The pictures on the map: resting the pointer on a room's box, or moving
// the focus to it, shows the room's picture (the one its entry shows) beside
// it, until the pointer or the focus leaves the box.
(function () {
  "use strict";
  const varnox = (window.varnox = window.varnox || {});
  const map = document.getElementById("map");

  // The picture room n's entry shows, as its data URI; null when it has none.
  varnox.pictureOfRoom = function (room) {
    const img = document.querySelector("#room-" + room + " img.picture");
    return img ? img.src : null;
  };
  if (!map) return;

  // Made the first time a room with a picture is pointed at.
  let shown = null;

  function place(x, y) {
    const width = shown.offsetWidth || 512, height = shown.offsetHeight || 256;
    shown.style.left = Math.max(0, Math.min(x + 16, innerWidth - width - 4)) + "px";
    shown.style.top = Math.max(0, Math.min(y + 16, innerHeight - height - 4)) + "px";
  }
  function show(box, x, y) {
    const src = varnox.pictureOfRoom(box.id.slice("map-room-".length));
    if (!src) {
      hide();
      return;
    }
    if (!shown) {
      shown = document.createElement("img");
      shown.className = "map-picture";
      shown.alt = "";
      document.body.appendChild(shown);
    }
    shown.hidden = false;
    if (shown.src !== src) shown.src = src;
    place(x, y);
  }
  function hide() {
    if (shown) shown.hidden = true;
  }
  // The room box that a focused element (the link round a box) holds.
  function roomBox(target) {
    if (!(target instanceof Element)) return null;
    return target.closest(".map-room") || target.querySelector(".map-room");
  }

  map.addEventListener("mouseover", (event) => {
    const box = event.target.closest(".map-room");
    if (box) show(box, event.clientX, event.clientY);
  });
  map.addEventListener("mousemove", (event) => {
    if (shown && !shown.hidden) place(event.clientX, event.clientY);
  });
  map.addEventListener("mouseout", (event) => {
    const box = event.target.closest(".map-room");
    if (box && !(event.relatedTarget instanceof Node && box.contains(event.relatedTarget))) hide();
  });
  map.addEventListener("focusin", (event) => {
    const box = roomBox(event.target);
    if (!box) return;
    const r = box.getBoundingClientRect();
    show(box, r.right, r.top);
  });
  map.addEventListener("focusout", hide);
})();
