// Shared by the browser tests and the replay tool: serves build/web, starts Debian's Chromium and runs
// the game's page to the end of a scripted run.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The server of scripts/web.sh on a free port; resolves to its address and a stop function.
export async function serve() {
  const server = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let text = '';
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
    server.on('exit', () => reject(new Error('the page server did not start')));
  });
}

// The machine's Chromium: $CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // WebGL on the CPU: the test machines have no GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
}

// Opens query on the page and waits for `zorbel: done`; returns the stored settings, the exit status
// and the page's own figures.
export async function runPage(page, base, query, timeout = 120000) {
  const errors = [];
  const onError = (e) => errors.push(e.message);
  page.on('pageerror', onError);
  try {
    await page.goto(base + '?' + query);
    await page.waitForFunction(() => document.title === 'zorbel: done', null, { timeout });
    const out = await page.evaluate(() => {
      const r = document.getElementById('zorbel-result');
      return { text: r.textContent, status: r.dataset.status, summary: r.dataset.summary, firstFrameMs: window.zorbelFirstFrameMs };
    });
    return { settings: JSON.parse(out.text || '{}'), ...out, errors };
  } finally {
    page.off('pageerror', onError);
  }
}

// The query that replays one committed solution as the solver checks it: fresh data seeded with the
// solutions' start settings, fixed steps back to back.
export function replayQuery(map, mode) {
  return `map=${map}&mode=${mode}&script=solutions/${map}-${mode}.txt&settings=solutions/settings.json&fresh=1&fast=1`;
}

export function stars(settings, map, mode) {
  return settings[(mode === 'hard' ? 'KEY_DATA_STAR_IN_MAP_HARD' : 'KEY_DATA_STAR_IN_MAP') + map] ?? 0;
}

// The solver's report: stars of every committed solution, by "map-mode".
export async function reportedStars() {
  const { readFile } = await import('node:fs/promises');
  const lines = (await readFile(path.join(root, 'levels/report.csv'), 'utf8')).trim().split('\n');
  const head = lines.shift().split(',');
  const out = new Map();
  for (const line of lines) {
    const row = Object.fromEntries(line.split(',').map((v, i) => [head[i], v]));
    if (row.won === '1') out.set(`${row.map}-${row.mode}`, Number(row.stars));
  }
  return out;
}
