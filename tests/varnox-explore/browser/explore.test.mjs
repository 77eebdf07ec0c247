// The explorer's page in a real browser, on the example's page and a hostile
// game's: no errors, every link's target there, the map's rooms as links,
// its pan and zoom, the search, the history, and no script of the game's.
//   node explore.test.mjs VARNOX_EXPLORE EXPLORE_FIXTURES EXAMPLE_SNAPSHOT DIRECTORY
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { check, open, run, same, test } from "./browser.mjs";

const [explore, fixtures, example, dir] = process.argv.slice(2);
fs.mkdirSync(dir, { recursive: true });
execFileSync(fixtures, [dir]);
const skerry = path.join(dir, "skerry.html"), hostile = path.join(dir, "hostile.html");
execFileSync(explore, ["-o", skerry, example]);
execFileSync(explore, ["-o", hostile, path.join(dir, "hostile.sna")]);

// Whether the element with this id has its top inside the window, once the
// page has drawn two more frames.
function inView(page, id) {
  return page.evaluate(async (id) => {
    for (let i = 0; i < 3; i++) await new Promise((done) => requestAnimationFrame(done));
    const r = document.getElementById(id).getBoundingClientRect();
    return r.top >= 0 && r.top < window.innerHeight && r.height > 0;
  }, id);
}

test("the example's page reports no error and every link has its target", async (browser) => {
  const page = await open(browser, skerry);
  const missing = await page.evaluate(() =>
    Array.from(document.querySelectorAll('a[href^="#"]'))
      .map((a) => a.getAttribute("href").slice(1))
      .filter((id) => !document.getElementById(id)));
  same(missing, [], "links without a target");
  const rooms = await page.$$eval("#map .map-room", (boxes) => boxes.length);
  same(rooms, 9, "the map's rooms");
  same(page.errors(), [], "errors");
});

test("a room clicked on the map brings its entry into view and sets the hash", async (browser) => {
  const page = await open(browser, skerry);
  await page.click("#map-room-4");
  await page.waitForFunction(() => location.hash === "#room-4");
  check(await inView(page, "room-4"), "room 4's entry is in view");
  // and back: the map's section again, whose link was followed last
  await page.click('a[href="#room-2"][title]');
  await page.waitForFunction(() => location.hash === "#room-2");
  await page.goBack();
  await page.waitForFunction(() => location.hash === "#room-4");
  check(await inView(page, "room-4"), "back brings room 4 into view again");
  same(page.errors(), [], "errors");
});

test("opening the page at an entry's id shows that entry", async (browser) => {
  const page = await open(browser, skerry, { hash: "#room-5" });
  check(await inView(page, "room-5"), "room 5 is in view");
  const other = await open(browser, skerry, { hash: "#local-3-1" });
  check(await inView(other, "local-3-1"), "local 3, condition 1 is in view");
});

test("a search leaves only the entries that hold its words; Escape clears it", async (browser) => {
  const page = await open(browser, skerry);
  const all = await page.$$eval("main .entry", (e) => e.length);
  await page.type("#search", "Lantern");
  await page.waitForFunction(() => document.querySelector(".hidden-by-search"));
  const shown = await page.$$eval("main .entry:not(.hidden-by-search)", (entries) =>
    entries.map((e) => [e.id, e.textContent.toLowerCase().includes("lantern")]));
  check(shown.length > 0 && shown.length < all, `some entries stay (${shown.length} of ${all})`);
  same(shown.filter(([, holds]) => !holds), [], "entries shown that lack the word");
  check(shown.some(([id]) => id === "object-2"), "the storm lantern stays");
  await page.keyboard.press("Escape");
  same(await page.$eval("#search", (s) => s.value), "", "the search box after Escape");
  same(await page.$$eval(".hidden-by-search", (e) => e.length), 0, "entries hidden after Escape");
  // A link to an entry the search hides shows it again.
  await page.type("#search", "lantern");
  await page.waitForFunction(() => document.querySelector(".hidden-by-search"));
  await page.evaluate(() => { location.hash = "#room-9"; });
  await page.waitForFunction(() => !document.querySelector("#room-9.hidden-by-search"));
  check(await inView(page, "room-9"), "room 9 is in view");
  same(page.errors(), [], "errors");
});

test("no word of the map overlaps another word, a room's box or an arrowhead", async (browser) => {
  const page = await open(browser, skerry, { hash: "#section-map" });
  const overlaps = await page.evaluate(() => {
    const boxes = (selector) =>
      Array.from(document.querySelectorAll(selector), (e) => [e, e.getBBox()]);
    const words = boxes("#map text.label");
    const others = words.concat(boxes("#map .map-room rect"), boxes("#map path.arrow"));
    const meet = (a, b) =>
      a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const found = [];
    for (const [word, box] of words)
      for (const [other, o] of others)
        if (other !== word && meet(box, o))
          found.push(`${word.textContent} and ${other.textContent || other.tagName}`);
    return { words: words.length, found };
  });
  same(overlaps.words, 17, "the map's words");
  same(overlaps.found, [], "overlaps");
});

test("the map pans with a drag and zooms with the wheel and the keys", async (browser) => {
  const page = await open(browser, skerry, { hash: "#section-map" });
  // the view box's numbers, to a tenth
  const viewBox = () =>
    page.$eval("#map", (m) => m.getAttribute("viewBox").split(" ").map((v) => Number(Number(v).toFixed(1))));
  const home = await viewBox();
  const box = await (await page.$("#map")).boundingBox();
  // a drag that starts on a room's box moves the map and follows no link
  const room = await (await page.$("#map-room-1")).boundingBox();
  const x = room.x + room.width / 2, y = room.y + room.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 60, y + 30, { steps: 5 });
  await page.mouse.up();
  const dragged = await viewBox();
  check(JSON.stringify(dragged) !== JSON.stringify(home), "the drag moved the map");
  same(await page.evaluate(() => location.hash), "#section-map", "the hash after a drag");
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel({ deltaY: -300 });
  const [, , zoomedWidth] = await viewBox();
  const [, , homeWidth] = home;
  check(zoomedWidth < homeWidth, `the wheel zoomed in (${zoomedWidth} < ${homeWidth})`);
  await page.$eval("#map", (m) => m.focus());
  same(await page.evaluate(() => document.activeElement.id), "map", "the map has the focus");
  await page.keyboard.press("0");
  same(await viewBox(), home, "0 shows the whole map");
  await page.keyboard.press("-");
  check((await viewBox())[2] > homeWidth, "- zooms out");
  same(page.errors(), [], "errors");
});

test("the hostile game's page runs no script of the game's", async (browser) => {
  const page = await open(browser, hostile);
  await page.hover("#map-room-1");
  const found = await page.evaluate(() => ({
    hacked: ["HACKED", "hacked"].filter((n) => n in window),
    // each of the page's scripts by the name before it, and the Play
    // section's module and image by their type, which no browser runs
    // (without the engine for the browser, the page has no module or image)
    scripts: Array.from(document.scripts, (s) =>
      s.type ? `${s.type} #${s.id}` : (/^\/\* (\S+) \*\//.exec(s.text) || [])[1])
      .filter((s) => !["application/octet-stream #play-module",
        "application/octet-stream #play-image"].includes(s)),
    images: document.images.length,
    handlers: Array.from(document.querySelectorAll("*")).flatMap((e) =>
      Array.from(e.attributes).map((a) => a.name).filter((n) => n.startsWith("on"))),
    text: document.getElementById("room-1").querySelector(".text").textContent,
  }));
  same(found.hacked, [], "globals the game's texts set");
  same(found.scripts, ["page.js", "pictures.js", "engine.js", "play.js"], "scripts: the page's own");
  same(found.images, 0, "images");
  same(found.handlers, [], "event handler attributes");
  same(found.text, "<SCRIPT>HACKED=1</SCRIPT> &AMP;&LT; ESC^[[2J", "room 1's text as shown");
  same(page.errors(), [], "errors");
});

run();
