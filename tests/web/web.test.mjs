// The browser build in Debian's Chromium: committed solutions win in the page, a touch drag launches an
// animal (a second finger does not disturb the first), and progress survives a reload.
// Needs build/web (scripts/web.sh --build); run by scripts/web-test.sh.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, replayQuery, runPage, serve, stars } from './page.mjs';
import { solutionCases } from './replay.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

test('a sample of the committed solutions wins in the page with the reported stars', async () => {
  // At the solver's screen size, where the scripts' aims were made.
  const page = await browser.newPage({ viewport: { width: 1920, height: 1080 } });
  for (const c of await solutionCases(Number(process.env.ZORBEL_WEB_SAMPLE || 8))) {
    const run = await runPage(page, server.url, replayQuery(c.map, c.mode));
    assert.equal(run.status, '0', `${c.map}-${c.mode}: ${run.errors.join('; ')}`);
    assert.equal(stars(run.settings, c.map, c.mode), c.want, `${c.map}-${c.mode}`);
  }
  await page.close();
});

test('a touch drag launches an animal, and a second finger does not take over', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 }, hasTouch: true });
  const page = await context.newPage();
  const launches = [];
  let loaded = false;
  page.on('console', (m) => {
    if (m.text().includes('LogTrackEndLoading1')) loaded = true;
    const shot = m.text().match(/InfoAnimal .*IndexAnimal=(\d+) AngleRelease=(\S+)/);
    if (shot) launches.push(shot);
  });
  await page.goto(`${server.url}?map=1&fresh=1&settings=solutions/settings.json`);
  const cdp = await context.newCDPSession(page);
  // Reference pixels (1920x1080) to the page's.
  const at = (x, y, id) => ({ x: (x * 960) / 1920, y: (y * 540) / 1080, id });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const wait = (ms) => new Promise((r) => setTimeout(r, ms));
  const deadline = Date.now() + 60000;
  while (!launches.length && Date.now() < deadline) {
    await wait(1000);
    if (!loaded) continue;
    // The first solution's first shot, with a second finger landing and moving during the aim. Each step
    // waits a few frames, so the aim has followed the finger before the next one however slow the page.
    await touch('touchStart', [at(1100, 470, 1)]);
    await wait(250);
    await touch('touchMove', [at(1100, 540, 1)]);
    await wait(250);
    await touch('touchStart', [at(1100, 540, 1), at(300, 300, 2)]);
    await wait(250);
    await touch('touchMove', [at(1100, 614, 1), at(200, 900, 2)]);
    await wait(250);
    await touch('touchEnd', []);
  }
  assert.ok(launches.length > 0, 'no animal was launched');
  assert.equal(launches[0][1], '001');
  // The angle the first finger's drag alone gives on map 1 (measured without the second finger): the
  // second finger moved nothing.
  assert.equal(launches[0][2], '00-73');
  await context.close();
});

test('progress survives a reload of the page', async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const page = await context.newPage();
  const won = await runPage(page, server.url, 'map=1&script=solutions/1-normal.txt&settings=solutions/settings.json&fast=1');
  assert.equal(stars(won.settings, 1, 'normal'), 3);
  const again = await runPage(page, server.url, 'frames=2&fast=1');
  assert.equal(again.status, '0');
  assert.equal(stars(again.settings, 1, 'normal'), 3);
  assert.equal(again.settings.KEY_DATA_WIN_MAP1, 1);
  await context.close();
});
