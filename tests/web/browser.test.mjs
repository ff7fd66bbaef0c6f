// The web page in headless chromium: the first frame in time, the menu's known pixels, a tap that
// starts play and a choice, then a reload and a browser restart on the same profile that keep the
// saved record, and quitting from the menu to the thanks card; no console error anywhere.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { paths } from './paths.mjs';
import { servePage } from './serve_page.mjs';
import {
  choiceProbes, failedRecord, firstFrame, firstFrameLimitMs, menuProbes, openBrowser, savedData, waitForScreen, waitForSync,
} from './browser_page.mjs';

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
    // A second visit of the same build comes from the browser's caches, not the network.
    const fetchedAgain = await page.evaluate(() => window.dralenPage.bytesBeforeFirstFrame);
    assert.ok(fetchedAgain < 20_000, `${fetchedAgain} bytes fetched again on a reload`);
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
    t.diagnostic(`first frame: cold ${cold.toFixed(0)} ms, warm ${warm.toFixed(0)} ms (${fetchedAgain} bytes fetched), restarted ${restarted.toFixed(0)} ms; menu at ${fps.toFixed(1)} fps`);
  } finally {
    await browser.context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
