// The page's figures in headless Chromium: download size, time to the first drawn frame, and the frame
// time of the largest map (190) played through its committed solution at one step a browser frame.
// node tests/web/bench.mjs   (needs scripts/web.sh --build first)
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, runPage, serve } from './page.mjs';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web');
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
const busy = await runPage(page, server.url,
  'map=190&script=solutions/190-normal.txt&settings=solutions/settings.json&fresh=1', 300000);
console.log(`map 190 at 1280x720: ${busy.summary}`);
await browser.close();
server.stop();
