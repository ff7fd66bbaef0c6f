// Level 1's end-to-end scripts played by the wasm build under node and by the native build: the
// two state dumps must be the same, each run's own device id aside.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { paths } from './paths.mjs';

const failCount = (dump) => JSON.parse(dump.prefs.Data).FailCount;
// Each script, and what its end looks like, so that a run that went astray on both builds fails too.
const runs = [
  { script: 'level1-win.txt', services: 'no-ads.json', ended: (d) => d.levelId === 1 && failCount(d) === 0 },
  { script: 'level1-fail.txt', services: 'no-ads.json', ended: (d) => d.levelId === 0 && d.currentStage === 0 && failCount(d) === 1 },
  {
    script: 'level1-continue.txt', services: 'ads-fill.json',
    ended: (d) => d.currentStage === 1 && failCount(d) === 1 && d.attribution.some((e) => e.event === 'af_rewarded_ad_view'),
  },
];

// Runs one build on a script in a fresh data folder; its dump with the device id made neutral.
function play(command, args, run) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dralen-web-node-'));
  try {
    const dataDir = path.join(scratch, 'data');
    const dumpFile = path.join(scratch, 'dump.json');
    execFileSync(command, [...args, '--headless', '--assets', paths.assets, '--data-dir', dataDir,
      '--services', path.join(paths.scripts, run.services), '--script', path.join(paths.scripts, run.script),
      '--dump-state', dumpFile], { stdio: ['ignore', 'pipe', 'pipe'], timeout: 120_000 });
    const deviceId = fs.readFileSync(path.join(dataDir, 'device_id'), 'utf8').trim();
    assert.match(deviceId, /^[0-9a-f-]{36}$/);
    return JSON.parse(fs.readFileSync(dumpFile, 'utf8').replaceAll(deviceId, '<device id>'));
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

for (const run of runs) {
  test(`${run.script} leaves the same state under node as natively`, () => {
    const native = play(paths.nativeGame, [], run);
    const wasm = play(process.execPath, ['--no-experimental-fetch', paths.nodeGame], run);
    assert.ok(run.ended(native), 'the script plays what it says');
    assert.deepEqual(native.log, []);
    assert.deepEqual(wasm, native);
  });
}
