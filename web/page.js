// The page's side of the game, run before it starts: the saved data in IndexedDB, audio resumed on
// every tap or key, the game's log in the console, the loading bar, the frame counter that the
// browser tests read, the canvas fitted to whole pixels, and the card shown once the game has
// ended. Levels after the first arrive in the background (level_packs.js); phone manners are in
// phone.js.
var dralenDataDir = '/dralen';
var dralenPage = {
  firstFrameMs: null,  // milliseconds from navigation to the first frame drawn
  bytesBeforeFirstFrame: null,  // bytes the network carried before it, headers included
  frames: 0,
  syncing: false,      // a copy of the data folder into IndexedDB is under way
  syncAgain: false,    // a write came during that copy: one more follows it
  syncs: 0,            // copies finished
  ended: false,
};
if (typeof window !== 'undefined') window.dralenPage = dralenPage;

// The insets that a notch, rounded corners or a home bar take from the page, in device pixels.
function dralenSafeArea() {
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
    'env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(probe);
  var style = getComputedStyle(probe);
  var px = function (side) { return Math.round((parseFloat(style['padding' + side]) || 0) * (window.devicePixelRatio || 1)); };
  var insets = [px('Top'), px('Bottom'), px('Left'), px('Right')].join(',');
  probe.remove();
  return insets;
}

Module['arguments'] = Module['arguments'] || ['--data-dir', dralenDataDir, '--safe-area', dralenSafeArea()];

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir(dralenDataDir);
  FS.mount(IDBFS, {}, dralenDataDir);
  addRunDependency('saved-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saved data could not be read from IndexedDB: ' + error);
    removeRunDependency('saved-data');
  });
});

Module['syncDataDir'] = function () {
  if (dralenPage.syncing) {
    dralenPage.syncAgain = true;
    return;
  }
  dralenPage.syncing = true;
  FS.syncfs(false, function (error) {
    if (error) console.error('Saved data could not be written to IndexedDB: ' + error);
    dralenPage.syncing = false;
    dralenPage.syncs++;
    if (dralenPage.syncAgain) {
      dralenPage.syncAgain = false;
      Module['syncDataDir']();
    }
  });
};

// SDL resumes a suspended audio context on the first gesture only; a phone suspends it again when
// the page goes to the background.
function dralenResumeAudio() {
  var sdl = Module['SDL2'];
  if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
}
['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
  document.addEventListener(type, dralenResumeAudio, true);
});

// The game's log lines carry their level.
Module['print'] = function (text) { console.log(text); };
Module['printErr'] = function (text) {
  if (text.indexOf('[error]') === 0) console.error(text);
  else if (text.indexOf('[warning]') === 0) console.warn(text);
  else console.log(text);
};

Module['setStatus'] = function (text) {
  var progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
  if (progress) document.getElementById('loading-bar').style.width = (100 * progress[1] / progress[2]) + '%';
};

// Bytes carried over the network for the page and every file fetched so far.
function dralenBytesFetched() {
  return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
    .reduce(function (sum, entry) { return sum + (entry.transferSize || 0); }, 0);
}

Module['postMainLoop'] = function () {
  if (dralenPage.frames++ === 0) {
    dralenPage.firstFrameMs = performance.now();
    dralenPage.bytesBeforeFirstFrame = dralenBytesFetched();
    document.getElementById('loading').hidden = true;
    dralenLevelPacks.start();
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('The game cannot be kept for offline play: ' + error);
      });
    }
  }
};

function dralenShowEnd(message) {
  dralenPage.ended = true;
  document.getElementById('loading').hidden = true;
  document.getElementById('canvas').hidden = true;
  if (message) document.getElementById('ended-message').textContent = message;
  document.getElementById('ended').hidden = false;
}
Module['onGameEnded'] = function () { dralenShowEnd(null); };
// main has returned: without a frame loop the game never started, and the console says why.
Module['postRun'] = (Module['postRun'] || []).concat(function () {
  if (!Browser.mainLoop.func) dralenShowEnd('The game could not start.');
});

// The canvas in whole CSS pixels that are whole device pixels too: SDL sizes its window in whole
// points, and a fraction of one left over showed as a line of bare canvas down the column's edge.
function dralenWholePixels(size, ratio) {
  var whole = Math.floor(size);
  while (whole > 1 && Math.abs(whole * ratio - Math.round(whole * ratio)) > 1e-3) whole--;
  return whole;
}
function dralenFitCanvas() {
  var canvas = document.getElementById('canvas');
  var ratio = window.devicePixelRatio || 1;
  var height = dralenWholePixels(window.innerHeight, ratio);
  // A landscape viewport shows a portrait column in the middle.
  var width = dralenWholePixels(window.innerWidth > window.innerHeight ? height * 9 / 19 : window.innerWidth, ratio);
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  canvas.style.left = Math.floor((window.innerWidth - width) / 2) + 'px';
}
dralenFitCanvas();
window.addEventListener('resize', dralenFitCanvas);

Module['canvas'] = document.getElementById('canvas');
