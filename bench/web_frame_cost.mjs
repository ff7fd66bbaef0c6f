// Frame rate of the page in headless chromium on a slow phone: the CPU slowed 4x through the
// DevTools protocol, a 390x844 viewport at device scale 3, touch. For each built page folder given,
// prints the frames a second, the frames missed (each gap past one 60 Hz frame counts the frames
// it swallowed), the 95th percentile and the worst gap, on the idle menu and in level 1's play.
// Usage: node bench/web_frame_cost.mjs [PAGE_FOLDER ...]   (default: the web preset's page)
// Environment: SECONDS_A_SCENE (10), CPU_THROTTLE (4), SETTLE_MS (2000: the wait before the menu).
// Run from anywhere once tests/web has its packages (tools/web-test.sh installs them).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { paths } from '../tests/web/paths.mjs';
import { servePage } from '../tests/web/serve_page.mjs';

const { chromium } = createRequire(path.join(paths.root, 'tests/web/package.json'))('playwright-core');
const seconds = Number(process.env.SECONDS_A_SCENE ?? 10);
const throttle = Number(process.env.CPU_THROTTLE ?? 4);
// Time the menu is given after its first frame before it is measured.
const settleMs = Number(process.env.SETTLE_MS ?? 2000);
const frameMs = 1000 / 60;

// Gaps between animation frames over `ms`, measured in the page.
function gaps(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (t - times[0] < ms) requestAnimationFrame(step);
      else done(times.slice(1).map((x, i) => x - times[i]));
    };
    requestAnimationFrame(step);
  }), ms);
}

function summary(list) {
  const sorted = [...list].sort((a, b) => a - b);
  const total = list.reduce((a, b) => a + b, 0);
  const missed = list.reduce((n, g) => n + Math.max(0, Math.round(g / frameMs) - 1), 0);
  const p95 = sorted[Math.min(sorted.length - 1, Math.floor(0.95 * sorted.length))];
  return `${(1000 * list.length / total).toFixed(1).padStart(5)} fps | ${String(missed).padStart(4)} missed of ${list.length + missed}` +
    ` | p95 ${p95.toFixed(1)} ms | worst ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

async function measure(folder) {
  const server = await servePage(path.resolve(folder));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dralen-bench-'));
  const browserPath = path.isAbsolute(paths.chromium) ? paths.chromium : execFileSync('which', [paths.chromium], { encoding: 'utf8' }).trim();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: browserPath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(server.url);
    await page.waitForFunction(() => window.dralenPage?.frames > 0, null, { timeout: 60_000 });
    await page.waitForTimeout(settleMs);  // the menu's pictures made, its entrance played
    console.log(`${folder} | menu | ${summary(await gaps(page, seconds * 1000))}`);
    await page.touchscreen.tap(195, 650);  // tap to start
    await page.waitForTimeout(1000);
    console.log(`${folder} | play | ${summary(await gaps(page, seconds * 1000))}`);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const folders = process.argv.slice(2);
console.log(`load average: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}; CPU slowed ${throttle}x; 390x844 at scale 3`);
for (const folder of folders.length ? folders : [paths.page]) await measure(folder);
console.log(`load average: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
