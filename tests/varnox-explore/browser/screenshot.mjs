// Writes the README's picture of the explorer: the example's page in
// Chromium, its map and the entry of the room clicked on it.
//   node screenshot.mjs PAGE PNG
import { launch, open } from "./browser.mjs";

const [file, png] = process.argv.slice(2);
const browser = await launch();
const page = await open(browser, file, { width: 1100, height: 760 });
await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
await page.evaluate(() => {
  document.getElementById("section-map").scrollIntoView();
  window.varnox.setHere(4);
});
await page.hover("#map-room-4");
await page.screenshot({ path: png });
await browser.close();
