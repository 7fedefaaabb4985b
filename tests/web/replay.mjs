// Replays committed solutions in the page and compares their stars with the solver's report.
// node tests/web/replay.mjs [--all | --sample N | MAP-MODE...] [--jobs J]   (needs scripts/web.sh --build first)
// e.g. node tests/web/replay.mjs 104-normal 115-hard
import { launch, replayQuery, reportedStars, runPage, serve, stars } from './page.mjs';

const args = process.argv.slice(2);
const jobs = Number(args[args.indexOf('--jobs') + 1] || 0) || 2;
const sample = args.includes('--all') ? 0 : Number(args[args.indexOf('--sample') + 1] || 0) || 10;
const named = args.filter((a) => /^\d+-(normal|hard)$/.test(a));

export async function replay(cases, jobs) {
  const server = await serve();
  const browser = await launch();
  const results = [];
  let next = 0;
  const worker = async () => {
    // The solver's screen: a script's aims are screen pixels, so a replay is exact only at the size it was made at.
    const page = await browser.newPage({ viewport: { width: 1920, height: 1080 } });
    while (next < cases.length) {
      const c = cases[next++];
      const t0 = Date.now();
      try {
        const run = await runPage(page, server.url, replayQuery(c.map, c.mode));
        results.push({ ...c, got: stars(run.settings, c.map, c.mode), status: run.status, ms: Date.now() - t0 });
      } catch (e) {
        results.push({ ...c, got: 0, status: 'error: ' + e.message.split('\n')[0], ms: Date.now() - t0 });
      }
    }
    await page.close();
  };
  await Promise.all(Array.from({ length: jobs }, worker));
  await browser.close();
  server.stop();
  return results;
}

// Every reported solution, or an even spread of `count` of them.
export async function solutionCases(count) {
  const all = [...(await reportedStars())].map(([key, want]) => {
    const [map, mode] = key.split('-');
    return { map: Number(map), mode, want };
  });
  if (!count || count >= all.length) return all;
  return Array.from({ length: count }, (_, i) => all[Math.floor((i * all.length) / count)]);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const cases = named.length
    ? (await solutionCases(0)).filter((c) => named.includes(`${c.map}-${c.mode}`))
    : await solutionCases(sample);
  const t0 = Date.now();
  const results = await replay(cases, jobs);
  results.sort((a, b) => a.map - b.map || a.mode.localeCompare(b.mode));
  let won = 0, same = 0;
  for (const r of results) {
    if (r.got > 0) ++won;
    if (r.got === r.want) ++same;
    else console.log(`${r.map}-${r.mode}: ${r.got} stars in the page, ${r.want} reported (${r.status})`);
  }
  console.log(`${won} of ${results.length} replays won in the page, ${same} with the reported stars, ` +
              `${((Date.now() - t0) / 1000).toFixed(0)} s`);
  process.exit(won === results.length ? 0 : 1);
}
