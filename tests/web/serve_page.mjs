// Serves the built page on 127.0.0.1 at a free port, as a static host would: gzipped where the
// browser accepts it, with revalidation so that a reload can use the browser's cache.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const compressed = new Set(['.html', '.js', '.wasm', '.data', '.pack', '.webmanifest']);

export function servePage(folder) {
  const gzipped = new Map();  // file -> { tag, bytes } of its last gzipped form
  const tagOf = (file, stat, gzip) => `"${stat.size}-${stat.mtimeMs}${gzip ? '-gz' : ''}"`;
  const gzipOf = (file, tag) => {
    const known = gzipped.get(file);
    if (known?.tag === tag) return known.bytes;
    const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
    gzipped.set(file, { tag, bytes });
    return bytes;
  };
  // Compressed before the first request, as a host keeps them, so that no timing includes it.
  for (const entry of fs.readdirSync(folder, { recursive: true, withFileTypes: true })) {
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    if (entry.isFile() && compressed.has(path.extname(file))) gzipOf(file, tagOf(file, fs.statSync(file), true));
  }
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name === '/' ? 'dralen.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const stat = fs.statSync(file);
    const gzip = compressed.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const tag = tagOf(file, stat, gzip);
    const headers = { 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Type'] = types[path.extname(file)] ?? 'application/octet-stream';
    if (gzip) {
      const bytes = gzipOf(file, tag);
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': bytes.length }).end(bytes);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': stat.size });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}
