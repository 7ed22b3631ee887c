'use strict';
// Serves a folder on 127.0.0.1 at a free port, as any static web host would; with `compress`,
// responses are gzip-encoded for clients that accept it. `beside` holds files served beside the
// folder's, by path ({'/tests/AL.TST': bytes}), as a teacher puts her tests beside the site.
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
  '.pack': 'application/octet-stream',
};

async function serve(folder, {compress = false, beside = {}} = {}) {
  const requested = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requested.push(name);
    if (Object.hasOwn(beside, name)) {
      response.writeHead(200, {'Content-Type': 'text/plain'}).end(beside[name]);
      return;
    }
    const file = path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'};
    if (compress && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, {level: 9});
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, requested,
          close: () => server.close()};
}

module.exports = {serve};
