// The page's figures in headless Chromium: download size, time to the first drawn frame (from it on the
// game's loop runs and takes touches), and the frame time of the largest maps played through their
// committed solutions at one step a browser frame.
// node tests/web/bench.mjs [MAP...]   (default maps 30 190 205 207; needs scripts/web.sh --build first)
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, runPage, serve } from './page.mjs';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web');
const maps = process.argv.slice(2).length ? process.argv.slice(2) : ['30', '190', '205', '207'];
let bytes = 0;
for (const f of ['index.html', 'zorbel.js', 'zorbel.wasm', 'zorbel.worker.js', 'zorbel.data'])
  bytes += (await stat(path.join(web, f))).size;
console.log(`download: ${(bytes / 1e6).toFixed(1)} MB (page, js, wasm, worker, data)`);

const server = await serve();
const browser = await launch();
const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
const first = [];
for (let i = 0; i < 3; ++i) first.push((await runPage(page, server.url, 'fresh=1&frames=30')).firstFrameMs);
console.log(`first frame: ${first.map((ms) => (ms / 1000).toFixed(2)).join(' s, ')} s after opening the page`);
for (const map of maps) {
  const run = await runPage(page, server.url,
    `map=${map}&script=solutions/${map}-normal.txt&settings=solutions/settings.json&fresh=1`, 300000);
  console.log(`map ${map} at 1280x720: ${run.summary}`);
}
await browser.close();
server.stop();
