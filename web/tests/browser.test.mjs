// The browser build in headless chromium (WebGL2 through SwiftShader), driven by puppeteer-core.
// Run by scripts/test-web: node --test web/tests/. Needs TETHER_PAGE (the built page's folder)
// and TETHER_DESKTOP (the desktop program, for the trace to compare with).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launchBrowser } from './serve.mjs';

const pageDir = process.env.TETHER_PAGE;
const desktop = process.env.TETHER_DESKTOP;
const shots = process.env.TETHER_SHOTS;  // where to keep the screenshots, when set
const frameTime = '0.016666668';  // the headless default, 1/60 s, as text that reads back exactly
const viewport = { width: 1280, height: 720, deviceScaleFactor: 1 };  // the desktop's default size
const palette = {  // content/mainscene/MainScenePalette.hpp
  day: [0.93, 0.91, 0.86], night: [0.09, 0.11, 0.17], button: [0.16, 0.62, 0.64],
};
const tutorial = '6.5 tap Button go\n12 stop\n';

let root, server, origin, browser;

// One folder served on 127.0.0.1: the page as built, and two copies with a broken data package.
before(async () => {
  assert.ok(pageDir && desktop, 'TETHER_PAGE and TETHER_DESKTOP must be set');
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'tether-web-'));
  fs.symlinkSync(path.resolve(pageDir), path.join(root, 'game'));
  for (const name of ['damaged', 'missing']) {
    fs.mkdirSync(path.join(root, name));
    for (const file of ['index.html', 'tether.js', 'tether.wasm', 'tether.js.gz', 'tether.wasm.gz'])
      fs.symlinkSync(path.resolve(pageDir, file), path.join(root, name, file));
  }
  for (const file of ['tether.data', 'tether.data.gz']) {
    const data = fs.readFileSync(path.join(pageDir, file));
    fs.writeFileSync(path.join(root, 'damaged', file), data.subarray(0, data.length >> 1));
  }

  ({ server, origin } = await serve(root));
  browser = await launchBrowser(['--autoplay-policy=no-user-gesture-required']);
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (root) fs.rmSync(root, { recursive: true, force: true });
});

function address(folder, options = {}) {
  const query = new URLSearchParams(options).toString().replace(/=(&|$)/g, '$1');
  return `${origin}/${folder}/index.html${query ? '?' + query : ''}`;
}

// A page in a context of its own (its own IndexedDB), with the game's log kept.
async function openPage(context) {
  const page = await (context ?? await browser.createBrowserContext()).newPage();
  await page.setViewport(viewport);
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  return page;
}

async function waitFor(page, condition, timeout = 60000) {
  try {
    await page.waitForFunction(condition, { timeout });
  } catch (e) {
    throw new Error(`${condition} did not happen: ${e.message}\n${page.log.join('\n')}`);
  }
}

async function playScript(page, folder, script) {
  await page.goto(address(folder, { trace: '', 'frame-time': frameTime, script }));
  await waitFor(page, 'window.tetherExitCode !== undefined || window.tetherError', 120000);
  assert.equal(await page.evaluate('window.tetherError'), undefined);
  assert.equal(await page.evaluate('window.tetherExitCode'), 0, page.log.join('\n'));
  return page.evaluate('window.tetherTrace');
}

// The most common colour of a screenshot's region (x, y, width, height as fractions of the
// page), and the share of its pixels near each of `colours`; channels run 0 to 1.
async function colourReport(page, name, region, colours) {
  const png = await page.screenshot({ encoding: 'base64' });
  if (shots) fs.writeFileSync(path.join(shots, `web-${name}.png`), Buffer.from(png, 'base64'));
  const decoder = await browser.newPage();
  try {
    return await decoder.evaluate(async (b64, [fx, fy, fw, fh], wanted) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
      c.drawImage(img, 0, 0);
      const px = c.getImageData(Math.floor(fx * img.width), Math.floor(fy * img.height),
                                Math.max(1, Math.floor(fw * img.width)),
                                Math.max(1, Math.floor(fh * img.height))).data;
      const counts = new Map();
      for (let i = 0; i < px.length; i += 4) {
        const key = (px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | px[i + 2] >> 3;
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      const [top] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
      const main = [top >> 10, (top >> 5) & 31, top & 31].map((v) => (v * 8 + 4) / 255);
      const shares = {};
      for (const [key, rgb] of Object.entries(wanted)) {
        let n = 0;
        for (let i = 0; i < px.length; i += 4)
          if ([0, 1, 2].every((k) => Math.abs(px[i + k] / 255 - rgb[k]) < 0.05)) n++;
        shares[key] = n / (px.length / 4);
      }
      return { main, shares };
    }, png, region, colours);
  } finally {
    await decoder.close();
  }
}

function assertColour(got, want, what, tolerance = 0.03) {
  for (let k = 0; k < 3; k++)
    assert.ok(Math.abs(got[k] - want[k]) < tolerance, `${what}: ${got.map((v) => v.toFixed(3))} is not ${want}`);
}

// Lines that name the platform (the window, the sound device) differ by design. So do songs after
// the first: a sound device plays a song in real time, and the next one starts when it ends by the
// wall clock (the first song lasts 10.5 s), while the headless run's silent stand-in never ends one.
const platformLine = /Window:|sound device|audio driver/;
function comparable(lines) {
  let songs = 0;
  return lines.filter((l) => !platformLine.test(l) && !(/^\s*\d+\s+\S+\s+music "/.test(l) && songs++ > 0));
}

test('the tutorial played by a script gives the desktop headless trace, line for line', async () => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tether-desktop-'));
  const scriptFile = path.join(data, 'play.txt');
  fs.writeFileSync(scriptFile, tutorial);
  const desktopTrace = execFileSync(desktop, ['--headless', '--data', data, '--frame-time', frameTime,
                                              '--script', scriptFile, '--trace'], { encoding: 'utf8' });
  fs.rmSync(data, { recursive: true, force: true });
  const page = await openPage();
  const webTrace = await playScript(page, 'game', tutorial);
  const want = comparable(desktopTrace.trimEnd().split('\n'));
  assert.ok(want.some((l) => l.includes('scene loaded "Order"')), 'the desktop run finished the tutorial');
  assert.deepEqual(comparable(webTrace), want);
  await page.browserContext().close();
});

test('first frame, menu open and night mode show their main colours', async () => {
  const page = await openPage();
  await page.goto(address('game', { 'frame-time': frameTime }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  const right = [0.97, 0.3, 0.02, 0.4];  // a strip at the right edge, clear of the sculpture
  // The first frame: the paper background, still under the start's fade.
  const first = await colourReport(page, 'first-frame', right, palette);
  assertColour(first.main, palette.day, 'first frame', 0.08);
  await new Promise((r) => setTimeout(r, 2500));
  const settled = await colourReport(page, 'menu-closed', right, palette);
  assertColour(settled.main, palette.day, 'menu closed');
  const closed = await colourReport(page, 'menu-closed', [0, 0, 1, 1], palette);

  await page.goto(address('game', { 'frame-time': frameTime, script: '1 ui Menu\n' }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  // Game time runs behind the clock on a busy machine: wait for the menu, not for a time.
  await waitFor(page, "JSON.parse(Module.UTF8ToString(Module._tetherUiRects())).some((r) => r.path === 'Canvas/Menu Page')");
  await new Promise((r) => setTimeout(r, 500));
  const open = await colourReport(page, 'menu-open', [0, 0, 1, 1], palette);
  assertColour(open.main, palette.day, 'menu open');
  assert.ok(open.shares.button > 2 * closed.shares.button,
            `menu open: teal share ${open.shares.button} not above twice ${closed.shares.button}`);

  await page.goto(address('game', { trace: '', 'frame-time': frameTime, script: '1 ui Menu\n2 ui Night Mode\n' }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  await waitFor(page, "window.tetherTrace.some((l) => l.includes('setting \"darkmode\" = 1'))");
  await new Promise((r) => setTimeout(r, 3000));  // the colours turn over 0.3 s of game time
  const night = await colourReport(page, 'night', right, palette);
  assertColour(night.main, palette.night, 'night mode');
  await page.browserContext().close();
});

test('a reload keeps current, max, sound and darkmode', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  // The tutorial first: while the menu is open its level grid covers the sculpture.
  await playScript(page, 'game', '6.5 tap Button go\n11 ui Menu\n11.5 ui Sound\n12 ui Night Mode\n13 stop\n');
  await new Promise((r) => setTimeout(r, 1000));  // IndexedDB writes finish after the run
  await page.goto(address('game', { 'frame-time': frameTime }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  const stored = JSON.parse(await page.evaluate(
    "new TextDecoder().decode(Module.FS.readFile('/data/settings.json'))"));
  assert.deepEqual({ current: stored.current, max: stored.max, sound: stored.sound, darkmode: stored.darkmode },
                   { current: 1, max: 1, sound: 0, darkmode: 1 });
  await new Promise((r) => setTimeout(r, 1000));
  const night = await colourReport(page, 'reloaded-night', [0.97, 0.3, 0.02, 0.4], palette);
  assertColour(night.main, palette.night, 'night mode after a reload');
  await context.close();
});

test('a quick run of writes: one write-out to IndexedDB at a time, and a reload finds the last', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const toggles = [0, 1, 2, 3, 4, 5, 6].map((i) => `${(4 + 0.05 * i).toFixed(2)} ui Night Mode\n`).join('');
  await playScript(page, 'game', `3 ui Menu\n${toggles}5 stop\n`);  // seven toggles, three frames apart
  await waitFor(page, '!(Module.storageSync && Module.storageSync.running)', 10000);
  await page.goto(address('game', { 'frame-time': frameTime }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  const stored = JSON.parse(await page.evaluate(
    "new TextDecoder().decode(Module.FS.readFile('/data/settings.json'))"));
  assert.equal(stored.darkmode, 1);
  const overlapping = page.log.filter((l) => /syncfs operations in flight/.test(l));
  assert.deepEqual(overlapping, []);
  await context.close();
});

test('vibration goes to the browser\'s vibration call, and the switch is hidden where there is none', async () => {
  const script = '3 ui Menu\n4 ui Vibration\n4.5 ui Vibration\n5 stop\n';  // off, then on: a pulse
  const felt = await openPage();
  await felt.evaluateOnNewDocument(() => {
    window.vibrations = [];
    Navigator.prototype.vibrate = function (ms) { window.vibrations.push(ms); return true; };
  });
  await playScript(felt, 'game', script);
  assert.deepEqual(await felt.evaluate('window.vibrations'), [80]);
  await felt.browserContext().close();

  const none = await openPage();
  await none.evaluateOnNewDocument(() => { delete Navigator.prototype.vibrate; });
  const trace = await playScript(none, 'game', script);
  assert.ok(!trace.some((l) => l.includes('activated "Canvas/Vibration"')), trace.join('\n'));
  assert.ok(!trace.some((l) => l.includes('setting "vibration"')), trace.join('\n'));
  await none.browserContext().close();
});

test('the full-screen button goes full screen from its click, and the game keeps the canvas\'s layout', async () => {
  const page = await openPage();
  await page.goto(address('game', { trace: '' }));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  await new Promise((r) => setTimeout(r, 2500));
  await page.mouse.click(73, 73, { delay: 80 });  // the menu button, at the top left
  await new Promise((r) => setTimeout(r, 1500));
  const windowed = await colourReport(page, 'menu-windowed', [0, 0, 0.3, 0.25], palette);
  const button = await centreOf(page, 'Canvas/Full Screen');
  await page.mouse.click(...button, { delay: 80 });
  await waitFor(page, 'document.fullscreenElement !== null', 5000);
  await waitFor(page, "window.tetherTrace.some((l) => l.includes('full screen on'))", 5000);
  await new Promise((r) => setTimeout(r, 1000));
  assert.deepEqual(await page.evaluate('[Module.canvas.width, Module.canvas.height]'),
                   await page.evaluate('[innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]'));
  const full = await colourReport(page, 'menu-full-screen', [0, 0, 0.3, 0.25], palette);
  assert.ok(Math.abs(full.shares.button - windowed.shares.button) < 0.2 * windowed.shares.button,
            `the menu's buttons moved: teal share ${full.shares.button}, was ${windowed.shares.button}`);
  assert.ok(!page.log.some((l) => /full screen/.test(l) && /gesture|denied|refused/i.test(l)), page.log.join('\n'));
  await page.mouse.click(...await centreOf(page, 'Canvas/Full Screen'), { delay: 80 });
  await waitFor(page, 'document.fullscreenElement === null', 5000);
  await page.browserContext().close();
});

test('a broken data package gives its message, not a hang', async () => {
  for (const [folder, message] of [['damaged', /data is damaged/], ['missing', /could not be downloaded/]]) {
    const page = await openPage();
    await page.goto(address(folder));
    await waitFor(page, 'window.tetherError', 20000);
    assert.match(await page.evaluate('window.tetherError'), message);
    assert.match(await page.evaluate("document.getElementById('message').textContent"), message);
    await page.browserContext().close();
  }
});

test('a hidden tab stops the frame loop and the sound until it is shown again', async () => {
  const page = await openPage();
  await page.evaluateOnNewDocument(() => {
    window.frames = 0;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => raf((t) => { window.frames++; f(t); });
    window.sound = [];
    for (const call of ['suspend', 'resume']) {
      const real = AudioContext.prototype[call];
      AudioContext.prototype[call] = function (...a) { window.sound.push(call); return real.apply(this, a); };
    }
  });
  await page.goto(address('game'));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const framesIn = async (ms) => {
    const a = await page.evaluate('window.frames');
    await new Promise((r) => setTimeout(r, ms));
    return (await page.evaluate('window.frames')) - a;
  };
  await setHidden(true);
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await framesIn(1000), 0, 'frames ran in a hidden tab');
  assert.equal(await page.evaluate('window.sound.at(-1)'), 'suspend', 'the sound went on in a hidden tab');
  await setHidden(false);
  assert.ok(await framesIn(1000) > 10, 'the loop did not come back');
  assert.equal(await page.evaluate('window.sound.at(-1)'), 'resume', 'the sound did not come back');
  await page.browserContext().close();
});

test('quitting shows the closing screen', async () => {
  const page = await openPage();
  await page.goto(address('game', { 'frame-time': frameTime, script: '1 ui Menu\n2 ui Quit\n' }));
  await waitFor(page, 'window.tetherExitCode !== undefined || window.tetherError', 30000);
  assert.equal(await page.evaluate('window.tetherExitCode'), 0);
  assert.match(await page.evaluate("document.getElementById('message').textContent"), /Thanks for playing/);
  await page.browserContext().close();
});

test('a tap of the finger and a click of the mouse both open the menu', async () => {
  for (const how of ['touch', 'mouse']) {
    const page = await openPage();
    await page.setViewport({ ...viewport, hasTouch: how === 'touch' });
    await page.goto(address('game'));
    await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
    await new Promise((r) => setTimeout(r, 2500));
    const closed = await colourReport(page, `${how}-closed`, [0, 0, 0.4, 0.4], palette);
    const [x, y] = [73, 73];  // the menu button, at the top left
    if (how === 'touch') await page.touchscreen.tap(x, y); else await page.mouse.click(x, y, { delay: 80 });
    await new Promise((r) => setTimeout(r, 1500));
    const open = await colourReport(page, `${how}-open`, [0, 0, 0.4, 0.4], palette);
    assert.ok(open.shares.button > 2 * closed.shares.button,
              `${how}: teal share ${open.shares.button} not above twice ${closed.shares.button}`);
    await page.browserContext().close();
  }
});

test('the Escape key and the browser\'s back reach the game as Escape', async () => {
  for (const how of ['key', 'back']) {
    const page = await openPage();
    await page.goto(address('game', { trace: '' }));
    await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
    await page.mouse.click(1200, 650, { delay: 80 });  // empty space; the page may now catch the back gesture
    if (how === 'key') await page.keyboard.press('Escape', { delay: 80 });
    else await page.evaluate(() => history.back());
    await waitFor(page, "window.tetherTrace.some((l) => l.includes('exit dialog'))", 10000);
    await page.browserContext().close();
  }
});

test('the canvas fills the page at the device pixel ratio and follows a turn of the phone', async () => {
  const page = await openPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await page.goto(address('game'));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  const size = () => page.evaluate("[Module.canvas.width, Module.canvas.height]");
  assert.deepEqual(await size(), [1080, 1920]);
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await waitFor(page, 'Module.canvas.width === 1920 && Module.canvas.height === 1080', 10000);
  await page.browserContext().close();
});

test('at a device pixel ratio over 2 the drawing buffer stays at 2', async () => {
  const page = await openPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await page.goto(address('game'));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  assert.deepEqual(await page.evaluate("[Module.canvas.width, Module.canvas.height]"), [780, 1688]);
  await page.browserContext().close();
});

test('at rest the page asks for no animation frame until something happens', async () => {
  const page = await openPage();
  await page.evaluateOnNewDocument(() => {
    window.frames = 0;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => raf((t) => { window.frames++; f(t); });
  });
  // The level after the tutorial (whose title breathes), once its fade is over.
  await page.goto(address('game'));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  await page.evaluate(() => new Promise((resolve) => {
    Module.FS.writeFile('/data/settings.json', JSON.stringify({ current: 1, max: 1 }));
    Module.FS.syncfs(false, resolve);
  }));
  await page.goto(address('game'));
  await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
  await new Promise((r) => setTimeout(r, 4000));
  const framesIn = async (ms) => {
    const a = await page.evaluate('window.frames');
    await new Promise((r) => setTimeout(r, ms));
    return (await page.evaluate('window.frames')) - a;
  };
  assert.equal(await framesIn(1500), 0, 'animation frames at rest');
  const moved = framesIn(500);
  await page.mouse.move(200, 300);
  assert.ok(await moved > 0, 'the pointer moving did not wake the loop');
  await page.browserContext().close();
});

// Where the game placed its UI: every rect shown, by path, in drawable pixels from the bottom left.
const uiRects = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._tetherUiRects())));
// A UI element's middle in CSS pixels from the top left, where a click or a tap lands on it.
async function centreOf(page, uiPath) {
  const r = (await uiRects(page)).find((e) => e.path === uiPath);
  assert.ok(r, `${uiPath} is not shown`);
  const [w, h, cssWidth] = await page.evaluate('[Module.canvas.width, Module.canvas.height, innerWidth]');
  const ratio = w / cssWidth;
  return [(r.x + r.width / 2) / ratio, (h - r.y - r.height / 2) / ratio];
}
const overlap = (a, b) => a.x + a.width > b.x + 0.5 && b.x + b.width > a.x + 0.5 &&
                          a.y + a.height > b.y + 0.5 && b.y + b.height > a.y + 0.5;
function assertApartAndOnScreen(rects, paths, width, height, what) {
  const shown = rects.filter((r) => paths.some((p) => (p instanceof RegExp ? p.test(r.path) : r.path === p)));
  for (const r of shown)
    assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= width + 0.5 && r.y + r.height <= height + 0.5,
              `${what}: ${r.path} leaves the screen`);
  for (let i = 0; i < shown.length; i++)
    for (let j = i + 1; j < shown.length; j++)
      assert.ok(!overlap(shown[i], shown[j]), `${what}: ${shown[i].path} overlaps ${shown[j].path}`);
  return shown;
}

// A phone held upright and turned, at its device pixel ratio: the top bar and the open menu's page.
for (const [width, height] of [[390, 844], [844, 390]]) {
  test(`the layout at ${width}x${height}: nothing overlaps, the menu is a page of its own`, async () => {
    const page = await openPage();
    await page.setViewport({ width, height, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await page.goto(address('game'));
    await waitFor(page, 'window.tetherFirstFrameMs || window.tetherError');
    await new Promise((r) => setTimeout(r, 2500));
    // Drawable pixels per CSS pixel, as the page sized the canvas (it may draw at less than the
    // device's ratio).
    const [w, h] = await page.evaluate('[Module.canvas.width, Module.canvas.height]');
    const ratio = w / width;
    const bar = ['Canvas/Menu', 'Canvas/Hint', 'Canvas/Restart', 'Canvas/Level Label', 'Canvas/Lifes'];
    const keep = async (state) => {
      if (shots) await page.screenshot({ path: path.join(shots, `web-layout-${width}x${height}-${state}.png`) });
    };
    await keep('closed');
    const closed = assertApartAndOnScreen(await uiRects(page), bar, w, h, 'closed');
    assert.equal(closed.length, bar.length, `closed: ${closed.map((r) => r.path)}`);

    const menu = closed.find((r) => r.path === 'Canvas/Menu');
    await page.touchscreen.tap((menu.x + menu.width / 2) / ratio, (h - menu.y - menu.height / 2) / ratio);
    await new Promise((r) => setTimeout(r, 1000));
    await keep('open');
    const open = await uiRects(page);
    const has = (p) => open.some((r) => r.path === p);
    assert.ok(has('Canvas/Menu Page') && has('Canvas/Level Grid') && has('Canvas/Full Screen'), 'the menu is open');
    // Under the page nothing of the game takes a press; links that are not set are not drawn.
    for (const p of ['Canvas/Hint', 'Canvas/Restart', 'Canvas/Rate', 'Canvas/More Games'])
      assert.ok(!has(p), `open: ${p} is drawn`);
    const icons = /^Canvas\/(Sound|Night Mode|Vibration|Color Blind|Full Screen|Privacy Policy|Customer Service|Quit)(\/Label)?$/;
    assertApartAndOnScreen(open, [icons, 'Canvas/Left', 'Canvas/Right', 'Canvas/Level Grid'], w, h, 'open');
    // Every tile shown is at least 48 CSS pixels and clear of the arrows and the icons.
    const tiles = open.filter((r) => /^Canvas\/Level Grid\/Tile \d+$/.test(r.path));
    assert.ok(tiles.length >= (height > width ? 6 : 4) * 4, `only ${tiles.length} tiles shown`);
    const others = open.filter((r) => icons.test(r.path) || r.path === 'Canvas/Left' || r.path === 'Canvas/Right');
    for (const t of tiles) {
      assert.ok(Math.min(t.width, t.height) >= 48 * ratio - 0.5, `${t.path} is ${t.width / ratio} CSS pixels`);
      for (const o of others) assert.ok(!overlap(t, o), `${t.path} overlaps ${o.path}`);
    }
    await page.browserContext().close();
  });
}
