// The page as a phone meets it: over a slow mobile network with an empty cache, offline after one
// visit, and sent to the background.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { paths } from './paths.mjs';
import { servePage } from './serve_page.mjs';
import { choiceProbes, menuProbes, missedProbes, nextFrames, openBrowser, waitForScreen, waitForSync } from './browser_page.mjs';

// A slow mobile network, as chromium's DevTools emulate it.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1_600_000 / 8, uploadThroughput: 750_000 / 8 };
// What the slow network allows, with room for a loaded machine; the page's own goals are 4 s and 6 s.
const slowFirstFrameLimitMs = 16_000;
const slowPlayableLimitMs = 22_000;
const slowBytesBeforeFirstFrameLimit = 2_000_000;
// The pause popup: its header band, its plate and the Resume button.
const pauseProbes = [
  ['pause header band', 110, 320, [239, 111, 94]],
  ['pause plate', 100, 560, [251, 235, 206]],
  ['resume button', 150, 450, [255, 201, 74]],
];
// The coming-soon popup: its header band, its book's leaf and its OK button.
const comingSoonProbes = [
  ['coming soon header band', 110, 300, [239, 111, 94]],
  ['coming soon leaf', 270, 460, [62, 107, 77]],
  ['coming soon OK button', 200, 705, [255, 201, 74]],
];
// The menu's own parts; behind them each level shows its scene.
// Level 7's first choice: its number and its three item cards.
const level7ChoiceProbes = [
  ['level number', 84, 104, [255, 201, 74]],
  ['first item card', 55, 1000, [255, 246, 229]],
  ['second item card', 220, 1000, [255, 246, 229]],
  ['third item card', 385, 1000, [255, 246, 229]],
];
const menuOverAnyLevel = menuProbes.filter(([what]) => what !== 'sky' && what !== 'tap to start plate');

// The saved record moved on to level 7 (id 6), in place at the same length so the file stays whole,
// and kept in IndexedDB.
async function moveOnToLevel7(page) {
  await page.evaluate(() => {
    const file = '/dralen/prefs.sqlite';
    const text = new TextDecoder('latin1').decode(FS.readFile(file));
    const moved = text.replaceAll('"Current":0,', '"Current":6,');
    if (moved === text) throw new Error('no level record in the saved data');
    FS.writeFile(file, Uint8Array.from(moved, (c) => c.charCodeAt(0)));
    Module.syncDataDir();
  });
  await waitForSync(page);
}

// A fresh browser on a page server, closed and removed whatever `body` does.
async function withBrowser(body, options = {}) {
  const server = await servePage(paths.page);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dralen-chromium-'));
  const errors = [];
  const browser = await openBrowser(profile, errors, options);
  try {
    await body({ ...browser, url: server.url, errors });
  } finally {
    await browser.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

test('over a slow mobile network with an empty cache the menu and level 1 come first, the later levels after', async (t) => {
  await withBrowser(async ({ context, page, url, errors }) => {
    const network = await context.newCDPSession(page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', slowNetwork);
    await page.goto(url);
    await page.waitForFunction(() => window.dralenPage?.frames > 0, null, { timeout: 60_000 });
    const { firstFrameMs, bytesBeforeFirstFrame } = await page.evaluate(() => window.dralenPage);

    await waitForScreen(page, menuProbes, 'the menu');
    const playableMs = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(270, 900);
    await waitForScreen(page, choiceProbes, 'level 1\'s first choice');
    const packs = await page.evaluate(() => [dralenLevelPacks.here, dralenLevelPacks.packs.length]);

    t.diagnostic(`slow network: first frame ${firstFrameMs.toFixed(0)} ms, level 1 playable ${playableMs.toFixed(0)} ms, ` +
      `${bytesBeforeFirstFrame} bytes before the first frame; ${packs[0]} of ${packs[1]} level packs here at the first choice`);
    assert.ok(firstFrameMs < slowFirstFrameLimitMs, `first frame after ${firstFrameMs} ms`);
    assert.ok(playableMs < slowPlayableLimitMs, `level 1 playable after ${playableMs} ms`);
    assert.ok(bytesBeforeFirstFrame < slowBytesBeforeFirstFrameLimit, `${bytesBeforeFirstFrame} bytes before the first frame`);
    assert.deepEqual(errors, [], 'no console error');
  }, { serviceWorkers: 'block' });  // a service worker's own fetches would pass the emulated network by
});

test('after one visit the game starts offline and plays a level it never opened online', async () => {
  await withBrowser(async ({ context, page, url, errors }) => {
    await page.goto(url);
    await waitForScreen(page, menuProbes, 'the menu');
    await page.waitForFunction(() => dralenLevelPacks.allHere() && navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
    await moveOnToLevel7(page);

    await context.setOffline(true);
    await page.reload();
    await waitForScreen(page, menuOverAnyLevel, 'the menu over level 7 offline');
    await page.touchscreen.tap(270, 900);
    await waitForScreen(page, level7ChoiceProbes, 'level 7\'s first choice offline', 60_000);
    fs.mkdirSync(paths.shots, { recursive: true });
    await page.screenshot({ path: path.join(paths.shots, 'offline-level7.png') });
    assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), [], 'no console error');
  });
});

// Level 7 names art that comes in level 3's pack: with its own pack here and level 3's held back,
// it waits under the loading panel, and plays once level 3's pack is in.
test('a level waits for the earlier pack that holds some of its files', async () => {
  await withBrowser(async ({ page, url, errors }) => {
    let releaseLevel3, level3Asked;
    const level3Held = new Promise((resolve) => { releaseLevel3 = resolve; });
    const level3Requests = [];
    await page.route(/\/levels\/Level3\.[0-9a-f]+\.pack$/, async (route) => {
      level3Requests.push(Date.now());
      if (level3Asked) level3Asked();
      await level3Held;
      // The first visit's request went with its page at the reload.
      await route.continue().catch(() => {});
    });
    await page.goto(url);
    await waitForScreen(page, menuProbes, 'the menu');
    await moveOnToLevel7(page);

    const asked = new Promise((resolve) => { level3Asked = resolve; });
    await page.reload();
    await asked;
    // Long enough for level 7's own pack to come and be opened, had it not waited.
    await nextFrames(page, 90);
    fs.mkdirSync(paths.shots, { recursive: true });
    await page.screenshot({ path: path.join(paths.shots, 'level7-waits-for-level3.png') });
    assert.notDeepEqual(await missedProbes(page, comingSoonProbes), [], 'no coming-soon popup while level 3\'s pack is held back');
    releaseLevel3();
    await waitForScreen(page, menuOverAnyLevel, 'the menu over level 7');
    await page.touchscreen.tap(270, 900);
    await waitForScreen(page, level7ChoiceProbes, 'level 7\'s first choice');
    assert.deepEqual(errors, [], 'no console error');
  }, { serviceWorkers: 'block' });
});

// The tab hidden and shown again, as the browser tells it.
async function hideAndShow(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: 5000 });
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

test('a hidden tab opens the pause and silences the music', async () => {
  await withBrowser(async ({ page, url, errors }) => {
    await page.goto(url);
    await waitForScreen(page, menuProbes, 'the menu');
    // On the menu there is nothing to pause, and hiding is no Escape: the game stays.
    await hideAndShow(page);
    await nextFrames(page, 30);
    assert.equal(await page.evaluate(() => window.dralenPage.ended), false, 'the game is still running');
    await page.touchscreen.tap(270, 900);
    await waitForScreen(page, choiceProbes, 'level 1\'s first choice');
    await hideAndShow(page);
    await waitForScreen(page, pauseProbes, 'the pause', 10_000);
    fs.mkdirSync(paths.shots, { recursive: true });
    await page.screenshot({ path: path.join(paths.shots, 'hidden-pause.png') });
    assert.deepEqual(errors, [], 'no console error');
  });
});

// A landscape phone (844x390 CSS pixels) at the device pixel ratios phones have: the portrait column
// is 9/19 of the height, no whole number of pixels; level 1's grass must reach its last pixel.
test('a landscape phone shows the game column drawn out to its edges', async () => {
  for (const scale of [1, 2, 3]) {
    await withBrowser(async ({ page, url, errors }) => {
      await page.goto(url);
      await page.waitForFunction(() => window.dralenPage?.frames > 0, null, { timeout: 30_000 });
      const column = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return { left: box.left, right: box.right };
      });
      const y = 300 * scale;
      const grass = [116, 192, 98];
      const left = Math.round(column.left * scale), right = Math.round(column.right * scale);
      await waitForScreen(page, [
        ['the column\'s first pixel', left, y, grass],
        ['the column\'s last pixel', right - 1, y, grass],
        ['the page beside the column', right, y, [16, 22, 26]],
      ], `the column's edges at ${scale} device pixels per CSS pixel`, 20_000);
      assert.deepEqual(errors, [], 'no console error');
    }, { size: { width: 844, height: 390 }, scale });
  }
});
