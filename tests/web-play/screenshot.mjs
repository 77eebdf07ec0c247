// Writes the README's picture of the Play section: the example's page in
// Chromium after the commands up to "dry match".
//   node screenshot.mjs PAGE PNG
import { launch, open } from "../varnox-explore/browser/browser.mjs";

const [file, png] = process.argv.slice(2);
const browser = await launch();
const page = await open(browser, file, { width: 1300, height: 900 });
await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
await page.evaluate(() => window.varnox.play.ready);
for (const line of ["e", "get wick", "w", "n", "w", "get lantern and get coat", "dry match"]) {
  await page.focus("#play-command");
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
  await page.evaluate(() => window.varnox.play.idle());
}
await (await page.$("#section-play")).screenshot({ path: png });
await browser.close();
