// Writes the README's picture of the explorer: the example's page in
// Chromium, its map with the player's room marked.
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
await page.screenshot({ path: png });
await browser.close();
