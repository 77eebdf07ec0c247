// The pictures in the explorer's page, in a real browser: each room's
// picture shown in its entry, the same picture beside the room's box while
// the pointer rests on it or the box has the focus, and the Pictures
// section's sheet and its links.
//   node pictures.test.mjs VARNOX_EXPLORE EXAMPLE_SNAPSHOT DIRECTORY
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { check, open, run, same, test } from "./browser.mjs";

const [explore, example, dir] = process.argv.slice(2);
fs.mkdirSync(dir, { recursive: true });
const skerry = path.join(dir, "skerry.html");
execFileSync(explore, ["-o", skerry, example]);

// The shown size of every picture image that has loaded, by its alt text.
function loaded(page, selector) {
  return page.$$eval(selector, (images) =>
    images.map((i) => [i.alt, i.complete && i.naturalWidth, i.naturalHeight]));
}

test("each room's entry shows its picture, drawn and loaded", async (browser) => {
  const page = await open(browser, skerry);
  const rooms = await loaded(page, "#section-rooms img.picture");
  same(rooms, Array.from({ length: 9 }, (_, i) => [`Picture ${i + 1}`, 256, 128]), "the rooms' pictures");
  same(page.errors(), [], "errors");
});

test("resting on a room's box shows its picture beside it, and leaving hides it", async (browser) => {
  const page = await open(browser, skerry, { hash: "#section-map" });
  await page.hover("#map-room-4");
  const shown = await page.evaluate(() => {
    const img = document.querySelector("img.map-picture");
    return img && !img.hidden && img.src === window.varnox.pictureOfRoom(4);
  });
  check(shown, "room 4's picture is shown over the map");
  await page.hover("#section-map h2");
  same(await page.$eval("img.map-picture", (i) => i.hidden), true, "hidden once the pointer leaves");
  await page.$eval('#map a[href="#room-6"]', (a) => a.focus());
  same(await page.evaluate(() => {
    const img = document.querySelector("img.map-picture");
    return !img.hidden && img.src === window.varnox.pictureOfRoom(6);
  }), true, "room 6's picture while its box has the focus");
  same(page.errors(), [], "errors");
});

test("the Pictures section: the sheet, and each picture's rooms and calls", async (browser) => {
  const page = await open(browser, skerry, { hash: "#picture-10" });
  const sheet = await loaded(page, "#section-pictures img.sheet");
  same(sheet, [["Every picture, each under its number", 8 + 4 * 264, 8 + 3 * 150]], "the sheet");
  const links = await page.$$eval("#picture-10 dd a", (a) => a.map((l) => l.getAttribute("href")));
  same(links, ["#picture-1", "#picture-2", "#picture-6"], "picture 10 is called by 1, 2 and 6");
  // The reader turns the wheel (so the page no longer keeps the hash's entry
  // in view) and the link comes into view; entries are laid out only near
  // the window (content-visibility), so its place settles before the click.
  const link = '#room-3 a[href="#picture-3"]';
  await page.mouse.wheel({ deltaY: -100 });
  await page.$eval(link, (a) => a.scrollIntoView({ block: "center" }));
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await page.click(link);
  await page.waitForFunction(() => location.hash === "#picture-3");
  same(await page.$$eval("#picture-3 dd a", (a) => a.map((l) => l.getAttribute("href"))),
       ["#room-3", "#picture-12"], "picture 3's room and the layer it calls");
  same(page.errors(), [], "errors");
});

run();
