// Figures for the browser build (not a test): the download's size, the time from page load to
// the first drawn frame in headless chromium, and the work of a frame at rest in the page against
// the desktop program's. usage (after scripts/test-web has built both):
//   node web/measure.mjs build-web/page build/app/tether
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [pageDir, desktop] = process.argv.slice(2);
const rest = 5;  // seconds measured, after the menu has settled
const settle = 8;
// The tutorial's screen never rests (its title breathes): rest is measured at the next level,
// after a run of this script has finished the tutorial.
const tutorial = '6.5 tap Button go\n12 stop\n';

const sizes = {};
for (const file of ['tether.wasm.gz', 'tether.data.gz', 'tether.js.gz', 'index.html']) {
  const bytes = fs.readFileSync(path.join(pageDir, file));
  sizes[file] = { raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
}
const total = (k) => Object.values(sizes).reduce((n, s) => n + s[k], 0);
for (const [file, s] of Object.entries(sizes)) console.log(`${file}: ${s.raw} bytes, ${s.gzip} gzip`);
console.log(`download: ${(total('raw') / 1e6).toFixed(2)} MB, ${(total('gzip') / 1e6).toFixed(2)} MB gzip`);

const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', pageDir],
                     { stdio: ['ignore', 'pipe', 'ignore'] });
const origin = await new Promise((resolve) => server.stdout.on('data', (c) => {
  const port = /port (\d+)/.exec(String(c));
  if (port) resolve(`http://127.0.0.1:${port[1]}`);
}));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: 'new',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
try {
  // The first frame here, and on a phone's network (9 Mbps, 60 ms) with its slower processor (4x),
  // from this server, which sends files as they are; with when the progress bar filled.
  for (const phone of [false, true]) {
    const firsts = [], bars = [];
    for (let run = 0; run < 3; run++) {
      const page = await (await browser.createBrowserContext()).newPage();
      await page.setViewport({ width: 1280, height: 720 });
      if (phone) {
        await page.emulateNetworkConditions({ download: 9e6 / 8, upload: 2e6 / 8, latency: 60 });
        await page.emulateCPUThrottling(4);
      }
      await page.goto(`${origin}/index.html`);
      await page.waitForFunction('window.tetherFirstFrameMs || window.tetherError', { timeout: 60000 });
      firsts.push(await page.evaluate('window.tetherFirstFrameMs'));
      bars.push(await page.evaluate('window.tetherDownloadedMs'));
      await page.browserContext().close();
    }
    const median = (list) => [...list].sort((a, b) => a - b)[1];
    console.log(`first frame after page load${phone ? ' (9 Mbps, 60 ms, CPU 4x)' : ''}: ` +
                `${firsts.map((t) => t.toFixed(0)).join(', ')} ms (median ${median(firsts).toFixed(0)}); ` +
                `progress bar full at ${bars.map((t) => t.toFixed(0)).join(', ')} ms`);
  }

  // At rest: frames the game ran, frames it drew (each drawn frame clears first), main-thread work.
  for (const [what, query] of [['level 2', ''], ['scene Example, still', '?scene=Example']]) {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport({ width: 1280, height: 720 });
    await page.evaluateOnNewDocument(() => {
      window.drawn = 0;
      window.ran = 0;
      const clear = WebGL2RenderingContext.prototype.clear;
      WebGL2RenderingContext.prototype.clear = function (...a) { window.drawn++; return clear.apply(this, a); };
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => raf((t) => { window.ran++; f(t); });
    });
    if (!query) {
      await page.goto(`${origin}/index.html?frame-time=0.016666668&script=${encodeURIComponent(tutorial)}`);
      await page.waitForFunction('window.tetherExitCode !== undefined', { timeout: 60000 });
      await new Promise((r) => setTimeout(r, 1000));
    }
    await page.goto(`${origin}/index.html${query}`);
    await page.waitForFunction('window.tetherFirstFrameMs', { timeout: 60000 });
    await new Promise((r) => setTimeout(r, settle * 1000));
    const before = { m: await page.metrics(), c: await page.evaluate('[window.ran, window.drawn]') };
    await new Promise((r) => setTimeout(r, rest * 1000));
    const after = { m: await page.metrics(), c: await page.evaluate('[window.ran, window.drawn]') };
    const frames = after.c[0] - before.c[0];
    const work = after.m.TaskDuration - before.m.TaskDuration;
    console.log(`page at rest (${what}): ${frames} frames in ${rest} s, ${after.c[1] - before.c[1]} drawn; ` +
                `main thread ${(100 * work / rest).toFixed(1)}% busy, ${(1000 * work / Math.max(1, frames)).toFixed(2)} ms a frame`);
    await page.browserContext().close();
  }

  // A level change to the level with the most hooks (its restart: unloaded and loaded again):
  // the longest frames (the animation frame's callback, the game's whole frame) from the tap on.
  const order = fs.readFileSync('content/levels/ORDER', 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
  const hooks = (name) => (fs.readFileSync(`content/levels/${name}.level`, 'utf8').match(/^hook /gm) || []).length;
  const largest = order.reduce((best, name) => (hooks(name) > hooks(best) ? name : best));
  const at = order.indexOf(largest);
  // A desktop window, and a phone whose pixel ratio of 3 the page draws at 2.
  const screens = [['1280x720', { width: 1280, height: 720 }],
                   ['390x844 at ratio 3', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }]];
  for (const [screenName, viewport] of screens) for (let run = 0; run < 3; run++) {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport(viewport);
    // Each animation frame's work, and when each trace line came (the frame loop skips frames
    // at rest, so animation frames are not the game's frames).
    await page.evaluateOnNewDocument(() => {
      window.frames = [];
      window.lines = [];
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => raf((t) => {
        const began = performance.now();
        f(t);
        window.frames.push([began, performance.now() - began]);
      });
      const log = console.log.bind(console);
      console.log = (line, ...rest) => { window.lines.push([performance.now(), String(line)]); log(line, ...rest); };
    });
    await page.goto(`${origin}/index.html`);
    await page.waitForFunction('window.tetherFirstFrameMs', { timeout: 60000 });
    await page.evaluate((current) => new Promise((resolve) => {
      Module.FS.writeFile('/data/settings.json', JSON.stringify({ current, max: current }));
      Module.FS.syncfs(false, resolve);
    }), at);
    const tapAt = 4;
    const script = `${tapAt} ui Restart\n${tapAt + 4} stop\n`;
    await page.goto(`${origin}/index.html?trace&frame-time=0.016666668&script=${encodeURIComponent(script)}`);
    await page.waitForFunction('window.tetherExitCode !== undefined', { timeout: 60000 });
    const frames = await page.evaluate('window.frames');
    const lines = await page.evaluate('window.lines');
    const tapped = lines.find(([, line]) => Number(line.trim().split(/\s+/)[0]) >= tapAt * 60);
    const loaded = lines.find(([t, line]) => t > tapped[0] && line.includes(`scene loaded "${largest}"`));
    const longest = (from, to) => frames.filter(([t]) => t >= from && t < to).sort((a, b) => b[1] - a[1]);
    const change = longest(tapped[0] - 20, loaded[0] + 1000);
    const before = longest(tapped[0] - 1000, tapped[0] - 20);
    // When each came, from the tap: the read ahead starts on the next frame, the load is at the end.
    const when = ([t, d]) => `${d.toFixed(1)} (${((t - tapped[0]) / 1000).toFixed(2)} s)`;
    console.log(`restart of ${largest} (${hooks(largest)} hooks) in the page at ${screenName}: longest frames ` +
                `${change.slice(0, 3).map(when).join(', ')} ms, load at ${((loaded[0] - tapped[0]) / 1000).toFixed(2)} s; ` +
                `over 16.7 ms: ${change.filter(([, d]) => d > 1000 / 60).length}, over 25 ms: ${change.filter(([, d]) => d > 25).length}; in the second before, ${before[0][1].toFixed(1)} ms`);
    await page.browserContext().close();
  }
} finally {
  await browser.close();
  server.kill();
}

// The desktop program in SDL's offscreen window, measured by the kernel's count of its CPU time.
async function desktopAtRest(what, args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tether-measure-'));
  fs.writeFileSync(path.join(data, 'play.txt'), tutorial);
  await new Promise((r) => spawn(desktop, ['--headless', '--data', data, '--script', path.join(data, 'play.txt')],
                                 { stdio: 'ignore' }).on('exit', r));
  const game = spawn(desktop, ['--data', data, '--size', '1280x720', ...args], {
    stdio: 'ignore', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
  });
  const cpu = () => {
    const fields = fs.readFileSync(`/proc/${game.pid}/stat`, 'utf8').split(') ')[1].split(' ');
    return (Number(fields[11]) + Number(fields[12])) / 100;  // utime + stime, in clock ticks of 1/100 s
  };
  await new Promise((r) => setTimeout(r, settle * 1000));
  const start = cpu();
  await new Promise((r) => setTimeout(r, rest * 1000));
  const used = cpu() - start;
  game.kill();
  fs.rmSync(data, { recursive: true, force: true });
  console.log(`desktop at rest (${what}): ${(100 * used / rest).toFixed(1)}% of a core, ` +
              `${(1000 * used / (60 * rest)).toFixed(2)} ms a frame at 60 frames a second`);
}
if (desktop) {
  await desktopAtRest('level 2', []);
  await desktopAtRest('scene Example, still', ['--scene', 'Example']);
}
