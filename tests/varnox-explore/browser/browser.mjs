// What every browser test of the explorer's page shares: finding Debian's
// chromium, starting it headless with a fresh profile, opening a page from
// file:// with its console errors and page errors collected, and a small
// runner that names each test, its failures, and a skip.
//
// A test file imports these, registers its tests with test(), and ends with
// run(). Each test gets a fresh page from open(); errors() says what the
// page reported.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

// The exit status ctest reads as "skipped" (SKIP_RETURN_CODE).
export const SKIPPED = 77;

export function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIPPED);
}

// chromium from the VARNOX_CHROMIUM setting, or the first on PATH.
export function findChromium() {
  if (process.env.VARNOX_CHROMIUM) return process.env.VARNOX_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  return null;
}

async function puppeteer() {
  try {
    return (await import("puppeteer-core")).default;
  } catch {
    skip("puppeteer-core is not installed: run `npm ci` in " + path.dirname(new URL(import.meta.url).pathname));
  }
}

// Starts chromium headless with a new empty profile, which is removed once
// the browser has closed. Without a sandbox only when running as root, where
// chromium refuses to start with one.
export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) skip("chromium was not found (on PATH, or set VARNOX_CHROMIUM)");
  const lib = await puppeteer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "varnox-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    // a container's /dev/shm is often too small for the renderer
    "--disable-dev-shm-usage",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await lib.launch({ executablePath, headless: true, args, userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}

// Opens the page at `file` (a path; `hash` added to its URL) in a new tab,
// collecting every console error and every uncaught page error.
export async function open(browser, file, { hash = "", width = 1200, height = 900 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const reported = [];
  page.on("console", (m) => {
    if (m.type() === "error") reported.push(`console: ${m.text()}`);
  });
  page.on("pageerror", (e) => reported.push(`page error: ${e.message}`));
  page.on("requestfailed", (r) => reported.push(`request failed: ${r.url()}`));
  const url = pathToFileURL(path.resolve(file)).href + hash;
  await page.goto(url, { waitUntil: "load" });
  page.errors = () => reported.slice();
  return page;
}

// ---- The runner.
const tests = [];
export function test(name, body) {
  tests.push({ name, body });
}

export class Failure extends Error {}
export function check(condition, message) {
  if (!condition) throw new Failure(message);
}
export function same(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) throw new Failure(`${what}: got ${a}, wanted ${e}`);
}

// Runs every test registered, each with the one browser, and ends the
// process: 0 when all passed, 1 when any failed.
export async function run() {
  const browser = await launch();
  let failed = 0;
  try {
    for (const t of tests) {
      try {
        await t.body(browser);
        console.log(`ok - ${t.name}`);
      } catch (e) {
        failed++;
        console.log(`not ok - ${t.name}\n    ${e instanceof Failure ? e.message : e.stack}`);
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`${tests.length - failed} of ${tests.length} passed`);
  process.exit(failed ? 1 : 0);
}
