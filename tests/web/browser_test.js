// Browser tests of the web build: Debian's Chromium (headless, WebGL2 on SwiftShader) driven by
// playwright-core against the site served on 127.0.0.1. Each check prints "ok" or "FAILED" and a
// reason; the exit status is the number of failed checks (capped at 100).
// Usage: node browser_test.js SITE_DIR START_SAVE BROKEN_SAVE
//   START_SAVE: a save with the tutorial done and a distinctive coin balance;
//   BROKEN_SAVE: bytes that are not a save.
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [siteDir, startSavePath, brokenSavePath] = process.argv.slice(2);
if (!siteDir || !startSavePath || !brokenSavePath) {
  console.error('usage: node browser_test.js SITE_DIR START_SAVE BROKEN_SAVE');
  process.exit(2);
}
const kNoData = 'No data exists, using default parameters in project';
let failures = 0;
function check(ok, what, detail) {
  console.log((ok ? 'ok      ' : 'FAILED  ') + what + (detail ? ' (' + detail + ')' : ''));
  if (!ok) failures++;
  return ok;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim(); } catch (e) {}
  }
  throw new Error('chromium is not on PATH (set CHROMIUM=/path/to/chromium)');
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '../../scripts/serve_web.py'), dir],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(d.toString());
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, fn, arg, ms) {
  try {
    await page.waitForFunction(fn, arg, { timeout: ms || 15000, polling: 50 });
    return true;
  } catch (e) {
    return false;
  }
}

// Loads (or reloads) the page and waits for its first farm frame; returns the console lines.
async function open(page, url, reload) {
  const lines = [];
  const listener = (msg) => lines.push(msg.text());
  page.on('console', listener);
  if (reload) await page.reload(); else await page.goto(url);
  const ok = await waitFor(page, () => window.farmsteadFirstFarmFrameMs !== undefined);
  await sleep(300);
  page.off('console', listener);
  return { ok, lines, ms: ok ? await page.evaluate(() => window.farmsteadFirstFarmFrameMs) : -1 };
}

const state = (page) => page.evaluate(() => window.farmstead.state());

// A named object's point on the page (CSS pixels), or null.
async function pointOf(page, name) {
  return page.evaluate((n) => {
    const p = window.farmstead.locate(n);
    if (!p) return null;
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { x: r.left + p[0] * r.width / c.width, y: r.top + p[1] * r.height / c.height };
  }, name);
}

async function tapObject(page, name) {
  const p = await pointOf(page, name);
  if (!p) return false;
  await page.touchscreen.tap(p.x, p.y);
  return true;
}

// The data folder's files as IndexedDB holds them: name -> bytes (as a plain array).
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const req = indexedDB.open('/data');
    req.onerror = () => resolve(null);
    req.onsuccess = () => {
      const db = req.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve({});
      const out = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = (e) => {
        const c = e.target.result;
        if (!c) { db.close(); return resolve(out); }
        if (c.value.contents) out[c.key] = Array.from(c.value.contents);
        c.continue();
      };
    };
  }));
}

// Puts a file into the game's data folder and onto IndexedDB (for the next load to read).
async function plantFile(page, name, bytes) {
  return page.evaluate(([n, b]) => new Promise((resolve) => {
    FS.writeFile('/data/' + n, new Uint8Array(b));
    FS.syncfs(false, (err) => resolve(!err));
  }), [name, Array.from(bytes)]);
}

// Hides the page the way a phone does when the player switches apps, then shows it again.
async function hide(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}
async function show(page) {
  await page.evaluate(() => {
    delete document.visibilityState;
    delete document.hidden;
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

async function pinch(page, cdp, centre, from, to) {
  const points = (d) => [{ x: centre.x - d, y: centre.y, id: 1 }, { x: centre.x + d, y: centre.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
  const steps = 12;
  for (let i = 1; i <= steps; i++) {
    await cdp.send('Input.dispatchTouchEvent',
                   { type: 'touchMove', touchPoints: points(from + (to - from) * i / steps) });
    await sleep(20);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(200);
}

async function main() {
  const { server, url } = await serve(siteDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'farmstead-chromium-'));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(), headless: true, args,
      viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (e) => console.log('page error: ' + e.message));
    const cdp = await context.newCDPSession(page);

    // A fresh player: no save yet, the farm appears, the tutorial starts.
    let load = await open(page, url + 'index.html');
    check(load.ok, 'the page loads and reaches its first farm frame', load.ok ? '' : 'timed out');
    console.log('first farm frame after ' + load.ms.toFixed(0) + ' ms (page load to first frame)');
    let s = await state(page);
    check(s.scene === 'SCE_Home', 'the farm is the scene', s.scene);
    check(load.lines.some((l) => l.includes(kNoData)), 'a first visit warns that there is no save');
    check(!load.lines.some((l) => l.includes('plays silently')), 'the page opens an audio device',
          (load.lines.find((l) => l.includes('plays silently')) || '').slice(0, 100));
    const canvasPixels = await page.evaluate(() => [canvas.width, canvas.height]);
    check(canvasPixels[0] === 1080 && canvasPixels[1] === 1920, 'the canvas is 1080 x 1920 device pixels',
          canvasPixels.join(' x '));
    // The farm on the screen: its colours where its named objects are.
    await sleep(1500);
    check(s.drawn, 'the page draws (WebGL2)');
    const shot = await page.screenshot();
    if (process.env.FARMSTEAD_SHOT) fs.writeFileSync(process.env.FARMSTEAD_SHOT, shot);
    // Each named object's neighbourhood (a square 120 device pixels wide around the point a
    // player would touch) must show the object's own colour somewhere.
    const targets = { DeliveryTruck: 'red', HarvestMachine: 'yellow', TutorialBox: 'cream' };
    const points = {};
    for (const name of Object.keys(targets)) points[name] = await pointOf(page, name);
    const samples = await page.evaluate(([png, pts]) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => {
        const c = document.createElement('canvas');
        c.width = img.width; c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const scale = img.width / window.innerWidth;
        const around = (x, y) => {
          const out = [];
          for (let dy = -60; dy <= 60; dy += 6)
            for (let dx = -60; dx <= 60; dx += 6)
              out.push(Array.from(g.getImageData(Math.round(x + dx), Math.round(y + dy), 1, 1).data).slice(0, 3));
          return out;
        };
        const out = {};
        for (const [n, p] of Object.entries(pts)) out[n] = p ? around(p.x * scale, p.y * scale) : null;
        out.sky = [Array.from(g.getImageData(img.width >> 1, 4, 1, 1).data).slice(0, 3)];
        resolve(out);
      };
      img.src = 'data:image/png;base64,' + png;
    }), [shot.toString('base64'), points]);
    const looks = {
      red: ([r, g, b]) => r > 150 && r > g + 80 && r > b + 80,
      yellow: ([r, g, b]) => r > 190 && g > 140 && b < 110 && r > b + 100,
      cream: ([r, g, b]) => r > 200 && g > 190 && b > 160 && r >= g && g >= b,
      blue: ([r, g, b]) => b > r + 30 && b > 150,
    };
    targets.sky = 'blue';
    for (const [name, look] of Object.entries(targets)) {
      const found = samples[name] && samples[name].find(looks[look]);
      check(!!found, 'the farm shows ' + name + ' in ' + look,
            found ? 'rgb ' + found.join(' ') : samples[name] ? 'centre rgb ' + samples[name][samples[name].length >> 1].join(' ') : 'not on screen');
    }

    // How fast the farm draws at 1080 x 1920 on SwiftShader (a figure, not a check).
    const f0 = (await state(page)).frames, t0 = Date.now();
    await sleep(3000);
    const fps = ((await state(page)).frames - f0) * 1000 / (Date.now() - t0);
    console.log('farm frames per second at ' + canvasPixels.join(' x ') + ': ' + fps.toFixed(1));

    // Touch: two taps on the tutorial box, then the wheat field starts its level.
    for (let i = 0; i < 2; i++) {
      const step = (await state(page)).tutorialStep;
      check(await tapObject(page, 'TutorialBox'), 'tap the tutorial box ' + (i + 1));
      const next = await waitFor(page, (n) => window.farmstead.state().tutorialStep > n, step, 3000);
      check(next, 'the tap moves the tutorial on', 'step ' + (await state(page)).tutorialStep);
      await sleep(700);
    }
    await sleep(800);
    check(await tapObject(page, 'WheatField'), 'tap the wheat field');
    const reached = await waitFor(page, () => (window.farmstead.state() || { scene: '' }).scene.startsWith('SCE_Level'), null, 6000);
    s = await state(page);
    check(reached, 'the wheat field\'s level starts', s.scene);

    // A farm with the tutorial done and 4321 coins, planted on IndexedDB: the reload reads it.
    check(await plantFile(page, 'save.dat', fs.readFileSync(startSavePath)), 'a save is planted on IndexedDB');
    load = await open(page, url, true);
    s = await state(page);
    check(load.ok && s.scene === 'SCE_Home', 'the reload reaches the farm', s.scene);
    check(!load.lines.some((l) => l.includes(kNoData)), 'the reload finds the save (no missing-save warning)');
    check(s.coins === 4321, 'the save\'s coins are read', String(s.coins));

    // Two fingers pinching apart move the farm camera in.
    await sleep(500);
    const before = (await state(page)).camera;
    await pinch(page, cdp, { x: 180, y: 320 }, 40, 120);
    const after = (await state(page)).camera;
    const moved = Math.hypot(after[0] - before[0], after[1] - before[1], after[2] - before[2]);
    check(moved > 0.05, 'a two-finger pinch moves the farm camera', 'moved ' + moved.toFixed(3));

    // Hidden: the game pauses and saves, and the save reaches IndexedDB.
    const plantedBytes = (await storedFiles(page))['/data/save.dat'];
    await page.evaluate(() => { window.farmsteadLastSync = 0; });
    await hide(page);
    s = await state(page);
    check(s.paused, 'hiding the page pauses the game');
    const synced = await waitFor(page, () => window.farmsteadLastSync > 0, null, 5000);
    const stored = (await storedFiles(page))['/data/save.dat'];
    check(synced && stored && stored.length > 0, 'the pause\'s save reaches IndexedDB');
    check(stored && plantedBytes && stored.join() !== plantedBytes.join(),
          'the stored save is the game\'s own (rewritten at the pause)');
    await show(page);
    s = await state(page);
    check(!s.paused, 'showing the page again resumes the game');

    // The game's own save survives a reload.
    load = await open(page, url, true);
    s = await state(page);
    check(!load.lines.some((l) => l.includes(kNoData)) && s.coins === 4321,
          'the game\'s save survives a reload (no warning, coins kept)', String(s.coins));

    // A broken save on IndexedDB: a clear line, the game plays from a fresh farm, the bytes are
    // kept aside and never written over.
    const broken = fs.readFileSync(brokenSavePath);
    check(await plantFile(page, 'save.dat', broken), 'a broken save is planted');
    load = await open(page, url, true);
    s = await state(page);
    const said = await page.evaluate(() => document.getElementById('messages').textContent);
    check(load.ok && s.scene === 'SCE_Home', 'with a broken save the farm still starts');
    check(said.includes('cannot be read'), 'the page says the save cannot be read', said.slice(0, 120));
    await hide(page);
    await waitFor(page, () => window.farmsteadLastSync > 0, null, 5000);
    await sleep(300);
    const files = await storedFiles(page);
    const kept = Object.keys(files).find((k) => k.startsWith('/data/save.dat.unreadable'));
    check(kept && files[kept].join() === Array.from(broken).join(),
          'the unreadable save is kept byte for byte', kept || 'no copy');
    await show(page);

    // A browser without WebGL2, one that refuses IndexedDB and one whose storage is full: each
    // says so in a line on the page and still runs the game.
    const cases = [
      ['without WebGL2', 'has no WebGL2', () => {
        const get = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
        };
      }],
      ['with IndexedDB refused', 'refuses to keep data', () => {
        IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };
      }],
      ['with storage full', 'storage failed', () => {
        IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
      }],
    ];
    for (const [what, line, patch] of cases) {
      const other = await context.newPage();
      await other.bringToFront();
      await other.addInitScript(patch);
      const lines = [];
      other.on('console', (m) => lines.push(m.text()));
      other.on('pageerror', (e) => lines.push('page error: ' + e.stack));
      await other.goto(url);
      const started = await waitFor(other, () => { const st = window.farmstead && window.farmstead.state(); return st && st.frames > 30; });
      if (what === 'with storage full') {
        await hide(other);
        await sleep(500);
      }
      const said = await other.evaluate(() => document.getElementById('messages').textContent);
      if (!started) console.log(lines.slice(-8).join('\n'));
      check(started && said.includes(line), 'a browser ' + what + ' gets a clear line and the game runs',
            said.slice(0, 100));
      await other.close();
    }

    // Installable and offline: the manifest is there, the service worker controls the page, and
    // with the network gone a reload still starts the farm from the save.
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      if (!link) return null;
      return (await fetch(link.href)).json();
    });
    check(manifest && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
          manifest.icons && manifest.icons.some((i) => i.sizes === '512x512'),
          'the page has a web app manifest (standalone, portrait, icons)');
    const controlled = await waitFor(page, () => navigator.serviceWorker &&
                                     navigator.serviceWorker.controller !== null, null, 15000);
    check(controlled, 'a service worker controls the page');
    await context.setOffline(true);
    load = await open(page, url, true);
    s = await state(page);
    check(load.ok && s.scene === 'SCE_Home', 'offline, a reload starts the farm', s.scene);
    check(!load.lines.some((l) => l.includes(kNoData)), 'offline, the save is there (no missing-save warning)');
    await context.setOffline(false);
  } finally {
    if (context) await context.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures ? failures + ' browser checks FAILED' : 'all browser checks passed');
  process.exit(Math.min(failures, 100));
}

main().catch((e) => {
  console.error('browser test: ' + (e && e.stack || e));
  process.exit(101);
});
