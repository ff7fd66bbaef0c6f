// Phone manners: the first tap asks for the full screen, presses never scroll, zoom, select text or
// open a menu, and a hidden page is silent (the game pauses itself from the same visibility change).
(function () {
  function fullScreen() {
    var root = document.documentElement;
    if (document.fullscreenElement || !document.fullscreenEnabled || !root.requestFullscreen) return;
    // Refused where the browser does not allow it, an installed app already being full screen.
    root.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
  }
  // The first finger lifted is a gesture that full screen may follow; a mouse never asks for it.
  document.addEventListener('pointerup', function first(event) {
    if (event.pointerType === 'mouse') return;
    document.removeEventListener('pointerup', first, true);
    fullScreen();
  }, true);

  ['dblclick', 'contextmenu', 'selectstart', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  });
  // A second finger would start a pinch.
  document.addEventListener('touchmove', function (event) { if (event.touches.length > 1) event.preventDefault(); }, { passive: false });

  document.addEventListener('visibilitychange', function () {
    var sdl = Module['SDL2'];
    if (!sdl || !sdl.audioContext) return;
    if (document.hidden) sdl.audioContext.suspend();
    else sdl.audioContext.resume();
  });
})();
