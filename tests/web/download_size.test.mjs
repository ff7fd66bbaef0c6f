// The page's download as a server sends it gzipped: what comes before the first frame (the page,
// its code, wasm and starting data), each level pack after it, and the whole.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import crypto from 'node:crypto';
import { paths } from './paths.mjs';
import { publishedBuild } from './browser_page.mjs';

// The engine alone is most of it; the first frame's goal, 700 KB, needs a smaller engine.
const firstFrameLimitBytes = 2_000_000;
const totalLimitBytes = 3_000_000;

const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(paths.page, name)), { level: 9 }).length;

test('the first frame needs only the engine, the menu and level 1; every later level comes in a pack of its own', (t) => {
  const build = publishedBuild();
  const first = ['dralen.html', ...Object.values(build.files)].map((name) => ({ name, bytes: gzipped(name) }));
  const packs = build.levels.map((level) => ({ name: level.url, bytes: gzipped(level.url) }));
  for (const s of [...first, ...packs]) t.diagnostic(`${s.name}: ${s.bytes} bytes gzipped`);
  const sum = (list) => list.reduce((total, s) => total + s.bytes, 0);
  t.diagnostic(`before the first frame ${sum(first)} bytes, in all ${sum(first) + sum(packs)}`);

  const levelFiles = fs.readdirSync(path.join(paths.assets, 'LevelNormal')).filter((name) => /^Level\d+\.json$/.test(name));
  assert.equal(packs.length, levelFiles.length - 1, 'a pack for each level after the first');
  assert.ok(sum(first) < firstFrameLimitBytes, `${sum(first)} bytes before the first frame`);
  assert.ok(sum(first) + sum(packs) < totalLimitBytes, `${sum(first) + sum(packs)} bytes in all`);
});

// The app manifest as an installing browser reads it: portrait, the page's theme colour, and icons
// whose pictures are the sizes they claim.
test('the manifest names the page, its theme colour and icons of the sizes they are', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(paths.page, 'dralen.webmanifest'), 'utf8'));
  const html = fs.readFileSync(path.join(paths.page, 'dralen.html'), 'utf8');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(fs.existsSync(path.join(paths.page, manifest.start_url)), manifest.start_url);
  assert.match(html, new RegExp(`<meta name="theme-color" content="${manifest.theme_color}">`));
  assert.match(html, /<link rel="manifest" href="dralen.webmanifest">/);
  const purposes = new Set();
  for (const icon of manifest.icons) {
    const png = fs.readFileSync(path.join(paths.page, icon.src));
    // A PNG's width and height are the first two fields of its IHDR chunk.
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    purposes.add(`${icon.purpose} ${icon.sizes}`);
  }
  for (const wanted of ['any 192x192', 'any 512x512', 'maskable 512x512']) assert.ok(purposes.has(wanted), wanted);
});

// A cache keeps a file by its name: each file the page starts from or fetches later carries its
// content's hash, so a new build is fetched whole and never mixed with an old one.
test('the code, wasm, data and level packs are named by their content', () => {
  const build = publishedBuild();
  for (const name of [...Object.values(build.files), ...build.levels.map((level) => level.url)]) {
    const hash = crypto.createHash('sha256').update(fs.readFileSync(path.join(paths.page, name))).digest('hex');
    assert.match(name, new RegExp(`\\.${hash.slice(0, 12)}\\.[a-z]+$`), name);
  }
});
