// The page in headless chromium, shared by the browser tests: a browser on a profile folder, the
// first frame, and screens recognised by the colours of known pixels.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { paths } from './paths.mjs';

// The viewport of the native screenshots, so that the same pixels hold.
export const viewport = { width: 540, height: 1140 };
export const firstFrameLimitMs = 5000;
const tolerance = 24;  // largest RGB distance of a sampled pixel from its colour
const yellow = [255, 201, 74];
const cream = [255, 246, 229];
export const menuProbes = [
  ['logo plate', 86, 300, [62, 181, 176]],
  ['logo letter D', 140, 300, yellow],
  ['settings button', 445, 100, yellow],
  ['sky', 270, 450, [180, 226, 246]],
  ['tap to start plate', 120, 900, [74, 84, 72]],
];
export const choiceProbes = [
  ['level number', 84, 104, yellow],
  ['first item button', 135, 950, cream],
  ['second item button', 300, 950, cream],
];
export const failedRecord = '"FailCount":1';

export function chromiumPath() {
  return path.isAbsolute(paths.chromium) ? paths.chromium : execFileSync('which', [paths.chromium], { encoding: 'utf8' }).trim();
}

// The build's description as the page and its service worker carry it (publish_page.py).
export function publishedBuild() {
  const line = fs.readFileSync(path.join(paths.page, 'sw.js'), 'utf8').split('\n', 1)[0];
  return JSON.parse(/^self\.dralenBuild = (.*);$/.exec(line)[1]);
}

// A browser on `profile`: the same folder again is the same browser restarted. `size` and `scale`:
// the viewport and its device pixels per CSS pixel; `serviceWorkers: 'block'` keeps every request
// where the test's routes see it.
export async function openBrowser(profile, errors, { size = viewport, scale = 1, serviceWorkers = 'allow' } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // WebGL without a GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: size,
    deviceScaleFactor: scale,
    serviceWorkers,
    hasTouch: true,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page };
}

// Loads the page and waits for its first frame; returns the milliseconds from navigation to it.
export async function firstFrame(page, load, timeoutMs = firstFrameLimitMs) {
  await load();
  await page.waitForFunction(() => window.dralenPage?.frames > 0, null, { timeout: timeoutMs });
  return page.evaluate(() => window.dralenPage.firstFrameMs);
}

// The probes that do not show their colour in a screenshot taken now.
export async function missedProbes(page, probes) {
  const png = (await page.screenshot()).toString('base64');
  const pixels = await page.evaluate(async ({ png, points }) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, { png, points: probes.map(([, x, y]) => [x, y]) });
  return probes.filter(([, , , colour], i) => Math.hypot(...colour.map((c, k) => c - pixels[i][k])) > tolerance)
    .map(([what], i) => `${what} is ${pixels[i]}`);
}

// Waits for the game to draw `count` more frames.
export async function nextFrames(page, count) {
  const frames = await page.evaluate(() => window.dralenPage.frames);
  await page.waitForFunction((until) => window.dralenPage.frames >= until, frames + count, { timeout: 10_000 });
}

// Waits, screenshot after screenshot, until every probe shows its colour.
export async function waitForScreen(page, probes, what, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  let missed = [];
  while (Date.now() < deadline) {
    missed = await missedProbes(page, probes);
    if (missed.length === 0) return;
    await nextFrames(page, 10);
  }
  // What showed instead, for the one who reads the failure.
  const shot = path.join(paths.shots, `missed-${what.replace(/[^a-z0-9]+/gi, '-')}.png`);
  fs.mkdirSync(paths.shots, { recursive: true });
  await page.screenshot({ path: shot });
  assert.fail(`${what} never showed: ${missed.join('; ')} (${shot})`);
}

// The saved preference file as the page's file system holds it, as text.
export const savedData = (page) => page.evaluate(() => new TextDecoder('latin1').decode(FS.readFile('/dralen/prefs.sqlite')));

// Waits until the data folder has been copied into IndexedDB with nothing left to copy.
export const waitForSync = (page) => page.waitForFunction(
  () => window.dralenPage.syncs > 0 && !window.dralenPage.syncing && !window.dralenPage.syncAgain, null, { timeout: 10_000 });
