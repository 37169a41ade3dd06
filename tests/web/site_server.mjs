// A static server for the site on 127.0.0.1, as any static host serves it;
// a test may answer some addresses itself (a damaged recording, a missing
// listing) through `answers`, and read the addresses asked in `requests`.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.bmp': 'image/bmp',
};

export async function serveSite(root) {
  const answers = new Map();
  const requests = [];
  const server = createServer(async (request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(address);
    const answer = answers.get(address);
    if (answer) {
      response.writeHead(answer.status, { 'Content-Type': 'application/octet-stream' });
      response.end(answer.body);
      return;
    }
    const file = path.join(root, path.normalize(address === '/' ? '/index.html' : address));
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch (error) {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    answers,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
