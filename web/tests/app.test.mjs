// The page installed as an app: its manifest, its service worker, offline play and updates.
// Run by scripts/test-web: serves what the page's archive holds (TETHER_DIST, made by scripts/web
// --dist) or else a copy of the built page (TETHER_PAGE); a test rebuilds it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launchBrowser } from './serve.mjs';

const pageDir = process.env.TETHER_PAGE;
const archive = process.env.TETHER_DIST;
let root, server, origin, browser;

before(async () => {
  assert.ok(pageDir || archive, 'TETHER_DIST or TETHER_PAGE must be set');
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'tether-app-'));
  if (archive) execFileSync('python3', ['-m', 'zipfile', '-e', archive, path.join(root, 'game')]);
  else fs.cpSync(pageDir, path.join(root, 'game'), { recursive: true });
  ({ server, origin } = await serve(root));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

async function openGame(options = '', context = null) {
  const page = await (context ?? await browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  await page.goto(`${origin}/game/index.html${options}`);
  await started(page);
  return page;
}

async function started(page) {
  await page.waitForFunction('window.tetherFirstFrameMs || window.tetherError', { timeout: 60000 });
  assert.equal(await page.evaluate('window.tetherError'), undefined, page.log.join('\n'));
}

// Waits until the service worker has filled its cache and taken the page over.
async function controlled(page) {
  await page.waitForFunction('navigator.serviceWorker.controller !== null', { timeout: 60000 });
}

const version = () => /const VERSION = '([0-9a-f]+)'/.exec(
  fs.readFileSync(path.join(root, 'game', 'service-worker.js'), 'utf8'))[1];
const cacheNames = (page) => page.evaluate('caches.keys()');

test('the manifest is valid, the page installable, and every icon the size it says', async () => {
  // Not in a context of its own: a browser does not install from an incognito window.
  const page = await openGame('', browser.defaultBrowserContext());
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const data = JSON.parse(manifest.data);
  assert.equal(data.name, 'Tether');
  assert.ok(['standalone', 'fullscreen'].includes(data.display));
  assert.equal(data.orientation, 'any');
  for (const colour of [data.theme_color, data.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
  assert.ok(data.icons.some((i) => i.purpose === 'maskable'), 'a maskable icon');
  for (const icon of data.icons) {
    const png = fs.readFileSync(path.join(root, 'game', icon.src));
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
  }
  await controlled(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const favicon = await page.evaluate("fetch(document.querySelector('link[rel=icon]').href).then((r) => r.status)");
  assert.equal(favicon, 200);
  await page.close();
});

test('offline, a reload starts from the service worker and the first level plays by touch', async () => {
  const page = await openGame('?trace');
  await controlled(page);
  await page.setOfflineMode(true);
  await page.reload();
  await started(page);
  // The tutorial's button lights once its hint has rocked; then a tap down the middle finds it.
  await new Promise((r) => setTimeout(r, 6000));
  const finished = () => page.evaluate(`window.tetherTrace.some((l) => l.includes('scene loaded "Order"'))`);
  const viewport = page.viewport();
  for (let y = viewport.height / 2; y < viewport.height - 20 && !(await finished()); y += 24) {
    await page.touchscreen.tap(viewport.width / 2, y);
    await new Promise((r) => setTimeout(r, 400));
    if (await page.evaluate("window.tetherTrace.some((l) => l.includes('button-press'))")) {
      await page.waitForFunction(`window.tetherTrace.some((l) => l.includes('scene loaded "Order"'))`,
                                 { timeout: 20000 });
    }
  }
  assert.ok(await finished(), 'the tutorial was not finished offline:\n' + page.log.join('\n'));
  await page.browserContext().close();
});

test('a new build served over the old one is used, whole, from the next start on', async () => {
  const page = await openGame();
  await controlled(page);
  const old = version();
  assert.deepEqual(await cacheNames(page), [`tether-${old}`]);

  // A new build: a changed page, its service worker written again by the build's own step.
  const html = path.join(root, 'game', 'index.html');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<!-- the next build --></body>'));
  execFileSync('cmake', [`-DPAGE_DIR=${path.join(root, 'game')}`, '-DTEMPLATE=web/service-worker.js',
                         '-P', 'web/finish-page.cmake']);
  const next = version();
  assert.notEqual(next, old);
  const isNew = () => page.evaluate("document.documentElement.outerHTML.includes('the next build')");

  // This start still runs the old build, whole, while the new one is fetched beside it.
  await page.reload();
  await started(page);
  assert.equal(await isNew(), false);
  await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === `tether-${v}`),
                             { timeout: 60000 }, next);
  // The next start is the new build.
  await page.reload();
  await started(page);
  assert.equal(await isNew(), true);
  await page.browserContext().close();
});
