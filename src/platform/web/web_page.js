// The game's calls into its page (see web_page.h). The page's own script defines the Module hooks.
mergeInto(LibraryManager.library, {
  // SDL's audio and its timers call these; the stock SDL port would pull them in itself.
  dralen_web_sync_data_dir__deps: ['$autoResumeAudioContext', '$dynCall'],
  dralen_web_sync_data_dir: function () {
    if (Module['syncDataDir']) Module['syncDataDir']();
  },
  dralen_web_game_ended: function () {
    if (Module['onGameEnded']) Module['onGameEnded']();
  },
  dralen_web_prefers_reduced_motion: function () {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },
  dralen_web_can_vibrate: function () {
    return typeof navigator === 'object' && typeof navigator.vibrate === 'function' ? 1 : 0;
  },
  dralen_web_vibrate: function (milliseconds) {
    if (typeof navigator === 'object' && typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
  },
  dralen_web_still_arriving: function (path) {
    return Module['stillArriving'] && Module['stillArriving'](UTF8ToString(path)) ? 1 : 0;
  },
});
