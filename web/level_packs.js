// The levels after the first, fetched after the first frame one pack at a time in level order, a
// level the game waits for first. Each pack is kept in the build's cache for offline play and its
// files are written where the game reads its assets. A failed fetch is tried again, and the player
// waiting for that level is told so.
var dralenLevelPacks = {
  packs: dralenBuild.levels.map(function (level) {
    return { template: level.template, url: level.url, needs: level.needs, here: false, wanted: false };
  }),
  started: false,
  fetching: null,  // the pack on its way
  failures: 0,     // failed fetches in a row
  here: 0,         // packs unpacked

  // Starts the background fetching; called once the first frame is drawn.
  start: function () {
    if (this.started) return;
    this.started = true;
    var self = this;
    window.addEventListener('online', function () { self.next(); });
    this.next();
  },

  // Whether the level with this template is still on its way, its own pack or an earlier one that
  // holds files it names too; if so those are fetched next.
  stillArriving: function (template) {
    var packs = this.packs;
    var pack = packs.find(function (p) { return p.template === template; });
    if (!pack) return false;
    var missing = packs.filter(function (p) { return !p.here && (p === pack || pack.needs.indexOf(p.template) >= 0); });
    if (missing.length === 0) return false;
    missing.forEach(function (p) { p.wanted = true; });
    this.start();
    return true;
  },

  allHere: function () { return this.here === this.packs.length; },

  next: function () {
    if (this.fetching) return;
    var pack = this.packs.find(function (p) { return !p.here && p.wanted; }) || this.packs.find(function (p) { return !p.here; });
    if (!pack) return;
    this.fetching = pack;
    var self = this;
    this.fetchPack(pack).then(function () {
      pack.here = true;
      self.here++;
      self.failures = 0;
      self.showProblem(null);
    }, function (error) {
      self.failures++;
      console.warn('Level pack ' + pack.url + ' could not be fetched: ' + error);
      if (pack.wanted) self.showProblem(pack);
      return new Promise(function (resolve) { setTimeout(resolve, Math.min(15000, 1000 * Math.pow(2, self.failures - 1))); });
    }).then(function () {
      self.fetching = null;
      self.next();
    });
  },

  fetchPack: async function (pack) {
    var cache = typeof caches === 'undefined' ? null : await caches.open('dralen-' + dralenBuild.id).catch(function () { return null; });
    var response = cache && await cache.match(pack.url);
    if (!response) {
      response = await fetch(pack.url);
      if (!response.ok) throw new Error('HTTP ' + response.status);
      if (cache) await cache.put(pack.url, response.clone());
    }
    this.unpack(new Uint8Array(await response.arrayBuffer()), pack.url);
  },

  // A pack: a 4-byte little-endian length, a JSON list of [path, size] that long, then the files.
  unpack: function (bytes, url) {
    var length = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
    var offset = 4 + length;
    var total = index.reduce(function (sum, file) { return sum + file[1]; }, offset);
    if (total !== bytes.length) throw new Error(url + ' holds ' + bytes.length + ' bytes where its index says ' + total);
    index.forEach(function (file) {
      var path = '/' + file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(offset, offset + file[1]));
      offset += file[1];
    });
  },

  // Tells the player that the level they wait for has not come yet (null: nothing wrong).
  showProblem: function (pack) {
    var notice = document.getElementById('notice');
    if (pack) notice.textContent = 'Level ' + pack.template.replace(/\D+/g, '') + ' could not be downloaded yet. Trying again…';
    notice.hidden = !pack;
  },
};
Module['stillArriving'] = function (template) { return dralenLevelPacks.stillArriving(template); };
