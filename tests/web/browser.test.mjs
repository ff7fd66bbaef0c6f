// The web page in headless chromium: the first frame in time, the menu's known pixels, a tap that
// starts play and a choice, then a reload and a browser restart on the same profile that keep the
// saved record, and quitting from the menu to the thanks card; no console error anywhere.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { paths } from './paths.mjs';
import { servePage } from './serve_page.mjs';

// The viewport of the native screenshots, so that the same pixels hold.
const viewport = { width: 540, height: 1140 };
const firstFrameLimitMs = 5000;
const tolerance = 24;  // largest RGB distance of a sampled pixel from its colour
const yellow = [255, 201, 74];
const cream = [255, 246, 229];
const menuProbes = [
  ['logo plate', 86, 300, [62, 181, 176]],
  ['logo letter D', 140, 300, yellow],
  ['settings button', 445, 100, yellow],
  ['sky', 270, 450, [180, 226, 246]],
  ['tap to start plate', 120, 900, [74, 84, 72]],
];
const choiceProbes = [
  ['level number', 84, 104, yellow],
  ['first item button', 135, 950, cream],
  ['second item button', 300, 950, cream],
];
const failedRecord = '"FailCount":1';

function chromiumPath() {
  return path.isAbsolute(paths.chromium) ? paths.chromium : execFileSync('which', [paths.chromium], { encoding: 'utf8' }).trim();
}

// A browser on `profile`: the same folder again is the same browser restarted.
async function openBrowser(profile, errors) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // WebGL without a GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport,
    hasTouch: true,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page };
}

// Loads the page and waits for its first frame; returns the milliseconds from navigation to it.
async function firstFrame(page, load) {
  await load();
  await page.waitForFunction(() => window.dralenPage?.frames > 0, null, { timeout: firstFrameLimitMs });
  return page.evaluate(() => window.dralenPage.firstFrameMs);
}

// The probes that do not show their colour in a screenshot taken now.
async function missedProbes(page, probes) {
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
async function nextFrames(page, count) {
  const frames = await page.evaluate(() => window.dralenPage.frames);
  await page.waitForFunction((until) => window.dralenPage.frames >= until, frames + count, { timeout: 10_000 });
}

// Waits, screenshot after screenshot, until every probe shows its colour.
async function waitForScreen(page, probes, what, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  let missed = [];
  while (Date.now() < deadline) {
    missed = await missedProbes(page, probes);
    if (missed.length === 0) return;
    await nextFrames(page, 10);
  }
  assert.fail(`${what} never showed: ${missed.join('; ')}`);
}

// The saved preference file as the page's file system holds it, as text.
const savedData = (page) => page.evaluate(() => new TextDecoder('latin1').decode(FS.readFile('/dralen/prefs.sqlite')));

// Waits until the data folder has been copied into IndexedDB with nothing left to copy.
const waitForSync = (page) => page.waitForFunction(
  () => window.dralenPage.syncs > 0 && !window.dralenPage.syncing && !window.dralenPage.syncAgain, null, { timeout: 10_000 });

test('the page plays, keeps its saved record across a reload and a browser restart, and ends with thanks', async (t) => {
  const server = await servePage(paths.page);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dralen-chromium-'));
  const errors = [];
  let browser = await openBrowser(profile, errors);
  try {
    const { page } = browser;
    const cold = await firstFrame(page, () => page.goto(server.url));
    assert.ok(cold < firstFrameLimitMs, `first frame after ${cold} ms`);

    await waitForScreen(page, menuProbes, 'the menu');
    fs.mkdirSync(paths.shots, { recursive: true });
    await page.screenshot({ path: path.join(paths.shots, 'menu.png') });
    const before = await page.evaluate(() => [window.dralenPage.frames, performance.now()]);
    await page.waitForFunction((frames) => window.dralenPage.frames >= frames, before[0] + 120, { timeout: 10_000 });
    const after = await page.evaluate(() => [window.dralenPage.frames, performance.now()]);
    const fps = (1000 * (after[0] - before[0])) / (after[1] - before[1]);

    await page.touchscreen.tap(270, 900);
    await waitForScreen(page, choiceProbes, 'the first choice');
    await page.screenshot({ path: path.join(paths.shots, 'choice.png') });
    // Level 1's second item is the wrong one: the failure is saved at once.
    await page.touchscreen.tap(300, 950);
    await page.waitForFunction((record) => new TextDecoder('latin1').decode(FS.readFile('/dralen/prefs.sqlite')).includes(record),
      failedRecord, { timeout: 20_000 });
    await waitForSync(page);

    const warm = await firstFrame(page, () => page.reload());
    assert.ok((await savedData(page)).includes(failedRecord), 'the record survives a reload');

    await browser.context.close();
    browser = await openBrowser(profile, errors);
    const restarted = await firstFrame(browser.page, () => browser.page.goto(server.url));
    assert.ok((await savedData(browser.page)).includes(failedRecord), 'the record survives a browser restart');
    await waitForScreen(browser.page, menuProbes, 'the menu after the restart');

    // Escape on the menu quits: the page shows its card, not a frozen last frame.
    await browser.page.keyboard.press('Escape');
    await browser.page.waitForFunction(() => window.dralenPage.ended, null, { timeout: 5000 });
    assert.ok(await browser.page.isVisible('text=Thanks for playing'), 'the thanks card shows');
    assert.ok(await browser.page.isHidden('#canvas'), 'the game is gone');
    await waitForSync(browser.page);

    assert.deepEqual(errors, [], 'no console error');
    t.diagnostic(`first frame: cold ${cold.toFixed(0)} ms, warm ${warm.toFixed(0)} ms, restarted ${restarted.toFixed(0)} ms; menu at ${fps.toFixed(1)} fps`);
  } finally {
    await browser.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
