// How long Chromium takes to load each explorer page given and to filter it
// by a word, with the browser tests' helpers (tests/varnox-explore/browser,
// where `npm ci` installs puppeteer-core). Prints one JSON line a page:
//   {"page": PATH, "load_ms": [...], "filter_ms": [...], "clear_ms": [...], "kept": N, "entries": N}
// load_ms: from the navigation's start to the end of its load event (the
// page parsed, laid out and its script run); filter_ms: from a search for
// the word to the page laid out again; clear_ms: the same for the search
// cleared. Each is measured `runs` times in a fresh tab.
//   node bench/explore-browser.mjs RUNS WORD PAGE...
import { launch, open } from "../tests/varnox-explore/browser/browser.mjs";

const [runs, word, ...pages] = process.argv.slice(2);
const browser = await launch();
for (const file of pages) {
  const result = { page: file, load_ms: [], filter_ms: [], clear_ms: [] };
  for (let i = 0; i < Number(runs); i++) {
    const page = await open(browser, file);
    const timed = await page.evaluate((word) => {
      const [nav] = performance.getEntriesByType("navigation");
      const time = (f) => {
        const start = performance.now();
        f();
        void document.body.offsetHeight; // the layout that the change needs
        return performance.now() - start;
      };
      const filter = time(() => window.varnox.search(word));
      const kept = document.querySelectorAll("main .entry:not(.hidden-by-search)").length;
      const clear = time(() => window.varnox.clearSearch());
      return { load: nav.loadEventEnd - nav.startTime, filter, clear, kept,
               entries: document.querySelectorAll("main .entry").length };
    }, word);
    result.load_ms.push(Math.round(timed.load * 10) / 10);
    result.filter_ms.push(Math.round(timed.filter * 10) / 10);
    result.clear_ms.push(Math.round(timed.clear * 10) / 10);
    result.kept = timed.kept;
    result.entries = timed.entries;
    if (page.errors().length) result.errors = page.errors();
    await page.close();
  }
  console.log(JSON.stringify(result));
}
await browser.close();
