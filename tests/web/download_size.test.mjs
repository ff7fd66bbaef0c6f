// The page's whole download stays under 3 MB as a server would send it gzipped, levels and all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { paths } from './paths.mjs';

const limitBytes = 3_000_000;

test('the page, its code, wasm and data come to less than 3 MB gzipped', (t) => {
  const sizes = ['dralen.html', 'dralen.js', 'dralen.wasm', 'dralen.data'].map((name) => {
    const bytes = fs.readFileSync(path.join(paths.page, name));
    return { name, raw: bytes.length, gzipped: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  for (const s of sizes) t.diagnostic(`${s.name}: ${s.raw} bytes, ${s.gzipped} gzipped`);
  const total = sizes.reduce((sum, s) => sum + s.gzipped, 0);
  assert.ok(total < limitBytes, `${total} bytes gzipped`);
});
