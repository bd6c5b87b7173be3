// Browser tests of the web build: Debian's Chromium (headless, WebGL2 on SwiftShader) driven by
// playwright-core against the site served on 127.0.0.1. Each check prints "ok" or "FAILED" and a
// reason; the exit status is the number of failed checks (capped at 100).
// Usage: node browser_test.js SITE_DIR START_SAVE BROKEN_SAVE FARM_SAVE [PORTAL_DIR]
//   START_SAVE: a save with the tutorial done and a distinctive coin balance;
//   BROKEN_SAVE: bytes that are not a save;
//   FARM_SAVE: the tutorial done, only the wheat field owned (every other building for sale);
//   PORTAL_DIR: a portal's site: index.html frames the portal bundle at games/farmstead/.
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const [siteDir, startSavePath, brokenSavePath, farmSavePath, portalDir] = process.argv.slice(2);
if (!siteDir || !startSavePath || !brokenSavePath || !farmSavePath) {
  console.error('usage: node browser_test.js SITE_DIR START_SAVE BROKEN_SAVE FARM_SAVE');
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

// A TCP relay in front of the server that counts the bytes the server sends: what a first visit
// costs over the wire, headers and all, including what the service worker fetches.
function countingRelay(targetUrl) {
  const target = new URL(targetUrl);
  const counter = { bytes: 0 };
  const relay = net.createServer((client) => {
    const upstream = net.connect(+target.port, target.hostname);
    upstream.on('data', (d) => { counter.bytes += d.length; });
    client.pipe(upstream);
    upstream.pipe(client);
    const close = () => { client.destroy(); upstream.destroy(); };
    client.on('error', close);
    upstream.on('error', close);
  });
  return new Promise((resolve) => relay.listen(0, '127.0.0.1', () => {
    counter.url = 'http://127.0.0.1:' + relay.address().port + '/';
    counter.close = () => relay.close();
    resolve(counter);
  }));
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

// A phone set to Japanese: a fresh player's page speaks Japanese (the page's own lines and the
// game's), fetches the Japanese face only then, and draws the tutorial's Japanese sentence.
async function japanese(browser, url) {
  const context = await browser.newContext({
    locale: 'ja-JP', viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true,
    isMobile: true,
  });
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => console.log('page error (ja): ' + e.message));
    const fetched = [];
    page.on('response', (r) => fetched.push(new URL(r.url()).pathname.split('/').pop()));
    await page.goto(url + 'index.html');
    const ok = await waitFor(page, () => window.farmsteadFirstFarmFrameMs !== undefined, null, 20000);
    check(ok, 'with a Japanese navigator.language the page reaches the farm');
    if (!ok) return;
    const s = await state(page);
    check(s.language === 'ja', 'the game is in Japanese', s.language);
    check(await page.evaluate(() => document.documentElement.lang) === 'ja',
          'the page speaks Japanese too (its lang)');
    check(await waitFor(page, () => (window.farmsteadFetchedFaces || 0) > 0, null, 10000),
          'the Japanese face is fetched when Japanese is shown', fetched.join(' '));
    check(!fetched.includes('DejaVuSans-Cyrillic.atlas'), 'the Cyrillic cut is not fetched');
    await sleep(2000);
    const sentence = await page.evaluate(() => window.farmstead.text('TutorialBox/Text'));
    check(typeof sentence === 'string' && sentence.includes('農場'),
          'the tutorial speaks Japanese', String(sentence));
    // Drawn: dark ink inside the tutorial box, where its sentence is.
    const rect = await page.evaluate(() => window.farmstead.rect('TutorialBox'));
    const shot = await page.screenshot();
    if (process.env.FARMSTEAD_SHOT_JA) fs.writeFileSync(process.env.FARMSTEAD_SHOT_JA, shot);
    const ink = await page.evaluate(([png, r]) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => {
        const c = document.createElement('canvas');
        c.width = img.width; c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const scale = img.width / canvas.width;
        const x = Math.round(r[0] * scale), y = Math.round(r[1] * scale);
        const w = Math.round(r[2] * scale), h = Math.round(r[3] * scale);
        const d = g.getImageData(x, y, w, h).data;
        let dark = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 200) ++dark;
        resolve(dark);
      };
      img.src = 'data:image/png;base64,' + png;
    }), [shot.toString('base64'), rect]);
    check(rect && ink > 200, 'the Japanese sentence is drawn in the tutorial box', ink + ' dark pixels');
  } finally {
    await context.close();
  }
}

// The portal bundle from a sub-path inside a frame of a portal's page: it loads, keeps its data and
// its service worker to its folder, plays the tutorial's first taps, and pauses while the frame
// has lost the focus.
async function portal(context, dir) {
  const { server, url } = await serve(dir);
  const page = await context.newPage();
  try {
    page.on('pageerror', (e) => console.log('page error (portal): ' + e.message));
    await page.bringToFront();
    await page.goto(url + 'index.html');
    const frame = await (await page.waitForSelector('#game')).contentFrame();
    const ok = await waitFor(frame, () => window.farmsteadFirstFarmFrameMs !== undefined);
    check(ok, 'the portal bundle starts in a frame under a sub-path', frame.url());
    if (!ok) return;
    const folder = await frame.evaluate(() => window.farmstead.dataFolder);
    check(folder === '/data-games-farmstead', 'its data folder is its own folder\'s', folder);
    const scope = await frame.evaluate(async () => {
      for (let i = 0; i < 50; i++) {
        const r = await navigator.serviceWorker.getRegistration();
        if (r) return r.scope;
        await new Promise((done) => setTimeout(done, 100));
      }
      return null;
    });
    check(scope === url + 'games/farmstead/', 'its service worker is scoped to its folder', String(scope));
    await sleep(1500);
    const box = await (await page.$('#game')).boundingBox();
    for (let i = 0; i < 2; i++) {
      const step = await frame.evaluate(() => window.farmstead.state().tutorialStep);
      const p = await frame.evaluate((n) => {
        const q = window.farmstead.locate(n);
        if (!q) return null;
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        return { x: r.left + q[0] * r.width / c.width, y: r.top + q[1] * r.height / c.height };
      }, 'TutorialBox');
      if (p) await page.touchscreen.tap(box.x + p.x, box.y + p.y);
      const next = await waitFor(frame, (n) => window.farmstead.state().tutorialStep > n, step, 3000);
      check(p && next, 'in the frame, a tap on the tutorial box moves it on', 'step ' + await frame.evaluate(() => window.farmstead.state().tutorialStep));
      await sleep(700);
    }
    const stored = await frame.evaluate((name) => new Promise((resolve) => {
      const req = indexedDB.open(name);
      req.onerror = () => resolve(false);
      req.onsuccess = () => { const found = req.result.objectStoreNames.contains('FILE_DATA'); req.result.close(); resolve(found); };
    }), folder);
    check(stored, 'its progress is kept in its own IndexedDB database', folder);
    // The portal's page takes the focus (the frame's window hears "blur"): the game pauses; the
    // focus back in the frame resumes it. (Headless Chromium moves the focus between frames
    // unreliably, so the frame's window is told directly.)
    await frame.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    const paused = await waitFor(frame, () => window.farmstead.state().paused, null, 2000);
    await frame.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    const resumed = await waitFor(frame, () => !window.farmstead.state().paused, null, 2000);
    check(paused && resumed, 'the framed game pauses while its frame has lost the focus, and resumes',
          'paused ' + paused + ', resumed ' + resumed);
  } finally {
    await page.close();
    server.kill();
  }
}

async function main() {
  const { server, url: direct } = await serve(siteDir);
  const wire = await countingRelay(direct);
  const url = wire.url;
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
    // Every page records its vibrations (headless Chromium has no motor to drive).
    await context.addInitScript(() => {
      window.farmsteadVibrations = [];
      navigator.vibrate = (pattern) => { window.farmsteadVibrations.push(pattern); return true; };
    });
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (e) => console.log('page error: ' + e.message));
    const cdp = await context.newCDPSession(page);
    const encodings = {};
    page.on('response', (r) => {
      const name = new URL(r.url()).pathname.split('/').pop();
      if (!(name in encodings)) encodings[name] = r.headers()['content-encoding'] || 'none';
    });

    // A fresh player: no save yet, the farm appears, the tutorial starts.
    let load = await open(page, url + 'index.html');
    check(load.ok, 'the page loads and reaches its first farm frame', load.ok ? '' : 'timed out');
    console.log('first farm frame after ' + load.ms.toFixed(0) + ' ms (page load to first frame)');
    let s = await state(page);
    check(s.scene === 'SCE_Home', 'the farm is the scene', s.scene);
    check(load.lines.some((l) => l.includes(kNoData)), 'a first visit warns that there is no save');
    check(!load.lines.some((l) => l.includes('plays silently')), 'the page opens an audio device',
          (load.lines.find((l) => l.includes('plays silently')) || '').slice(0, 100));
    // 360 x 640 CSS pixels at a device pixel ratio of 3: the drawing buffer stops at a ratio of 2.
    const canvasPixels = await page.evaluate(() => [canvas.width, canvas.height]);
    check(canvasPixels[0] === 720 && canvasPixels[1] === 1280,
          'the canvas is 720 x 1280 pixels (a pixel ratio of 2, not the device\'s 3)', canvasPixels.join(' x '));
    check(s.samples === 2 || s.samples === 4, 'the frame is multisampled at that size', 'samples ' + s.samples);
    // The first visit over the wire: the page, the game, the fonts, the icons and what the
    // service worker keeps, compressed.
    check(encodings['farmstead.wasm'] === 'gzip' && encodings['farmstead.data'] === 'gzip',
          'the game and its fonts arrive gzip-compressed', JSON.stringify(encodings));
    await waitFor(page, () => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null, 15000);
    await sleep(1500);
    check(wire.bytes <= 500000, 'a first visit costs at most 0.5 MB over the wire', wire.bytes + ' bytes');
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

    // Touch: two taps on the tutorial box, each kept at once: the first through a reload right
    // after it, the second through a visit to another page; then the wheat field starts its level.
    const leaves = [
      ['a reload right after it', async () => { await open(page, url, true); }],
      ['leaving for another page for 3 s and coming back', async () => {
        await page.goto('about:blank');
        await sleep(3000);
        await open(page, url);
      }],
    ];
    for (const [how, leave] of leaves) {
      const step = (await state(page)).tutorialStep;
      await page.evaluate(() => { window.farmsteadLastSync = 0; });
      check(await tapObject(page, 'TutorialBox'), 'tap the tutorial box at step ' + step);
      const next = await waitFor(page, (n) => window.farmstead.state().tutorialStep > n, step, 3000);
      check(next, 'the tap moves the tutorial on', 'step ' + (await state(page)).tutorialStep);
      // The game saves the step and the page writes it to IndexedDB within moments.
      check(await waitFor(page, () => window.farmsteadLastSync > 0, null, 1500),
            'the step is saved and written to IndexedDB at once');
      await leave();
      const kept = (await state(page)).tutorialStep;
      check(kept === step + 1, 'the tutorial step survives ' + how, 'step ' + kept + ', wanted ' + (step + 1));
      await sleep(1500);
    }
    // The settings panel's choices last: music off and larger text on reach IndexedDB at once
    // and come back after a reload (the game names the stored choices as it starts); then both
    // are switched back for the rest of the run.
    await page.evaluate(() => { window.farmsteadLastSync = 0; });
    check(await tapObject(page, 'SettingsButton'), 'open the settings panel');
    await sleep(400);
    check(await tapObject(page, 'MusicSwitch'), 'switch the music off');
    await sleep(400);
    check(await tapObject(page, 'LargerTextSwitch'), 'switch larger text on');
    check(await waitFor(page, () => window.farmsteadLastSync > 0, null, 3000),
          'the choices are written to IndexedDB at once');
    await sleep(500);
    const prefsBytes = ((await storedFiles(page)) || {})['/data/prefs.txt'];
    const prefsText = prefsBytes ? Buffer.from(prefsBytes).toString() : '';
    check(prefsText.includes('settings.Music=0') && prefsText.includes('settings.LargerText=1'),
          'IndexedDB holds the choices', JSON.stringify(prefsText));
    const back = await open(page, url, true);
    check(back.ok && back.lines.some((l) => l.includes('settings: stored choices Music off, LargerText on')),
          'the choices come back after a reload',
          back.lines.filter((l) => l.includes('settings:')).join(' | ') || 'no settings line');
    check(await tapObject(page, 'SettingsButton'), 'open the settings panel again');
    await sleep(400);
    await tapObject(page, 'MusicSwitch');
    await sleep(400);
    await tapObject(page, 'LargerTextSwitch');
    await sleep(400);
    await tapObject(page, 'SettingsButton');
    await sleep(400);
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

    // Two tabs: the second says the farm is open elsewhere and runs nothing; "Play here" stops the
    // first after it saved, and the newer progress made in the second survives everything the
    // first one's page does afterwards, until the first takes the farm back.
    const coins0 = (await state(page)).coins;
    const tab = await context.newPage();
    tab.on('pageerror', (e) => console.log('page error (second tab): ' + e.message));
    await tab.goto(url);
    const told = await waitFor(tab, () => document.getElementById('elsewhere').classList.contains('shown'), null, 10000);
    const line = await tab.evaluate(() => document.getElementById('elsewhere').innerText);
    check(told && /open in another tab/.test(line) && /Play here/.test(line),
          'a second tab says in one line that the farm is open elsewhere and offers to play there', line.replace(/\n/g, ' | '));
    check(await tab.evaluate(() => window.farmstead.state() === null), 'the second tab runs no game meanwhile');
    await tab.click('#play-here');
    const taken = await waitFor(tab, () => { const st = window.farmstead.state(); return st && st.scene === 'SCE_Home' && st.frames > 30; }, null, 15000);
    s = await state(page);
    const first = await page.evaluate(() => document.getElementById('elsewhere').innerText);
    check(taken && s.quit && /another tab/.test(first), '"Play here" stops the first tab\'s game and starts the second\'s',
          'first: ' + first.replace(/\n/g, ' | '));
    check((await state(tab)).coins === coins0, 'the second tab starts from the first one\'s save', String((await state(tab)).coins));
    await sleep(1500);
    check(await tapObject(tab, 'DeliveryTruck/UpgradeButton'), 'the second tab upgrades the delivery truck');
    const upgraded = await waitFor(tab, (c) => window.farmstead.state().coins < c, coins0, 3000);
    const coins1 = (await state(tab)).coins;
    check(upgraded, 'the upgrade is paid', coins0 + ' -> ' + coins1);
    // The stale first tab is hidden, shown and left to its timers: it writes nothing.
    await hide(page);
    await show(page);
    await sleep(2500);
    await page.click('#play-here');
    load = { ok: await waitFor(page, () => window.farmsteadFirstFarmFrameMs !== undefined) };
    await sleep(500);
    s = await state(page);
    check(load.ok && s.coins === coins1, 'the newer progress survives the stale tab (taken back, the first tab has it)',
          s ? String(s.coins) : 'no game');
    check(await tab.evaluate(() => { const st = window.farmstead.state(); return st && st.quit; }),
          'taking the farm back stops the second tab\'s game');
    await tab.close();

    // Vibration: a hit in a level vibrates with haptics on, and nothing does once the settings
    // switch vibration off.
    const playWheat = async (p) => {
      await p.evaluate(() => { window.farmsteadVibrations = []; });
      if (!await tapObject(p, 'WheatField')) return false;
      if (!await waitFor(p, () => window.farmstead.state().scene === 'SCE_Level4', null, 6000)) return false;
      await sleep(800);
      if (!await tapObject(p, 'PlayButton')) return false;
      // Until the first hit (the harvester reaches the wheat within seconds), or 8 s.
      await waitFor(p, () => window.farmsteadVibrations.length > 0, null, 8000);
      return true;
    };
    const vibrations = () => page.evaluate(() => window.farmsteadVibrations);
    check(await playWheat(page), 'the harvest level starts and plays');
    let felt = await vibrations();
    check(felt.length > 0 && felt.every((v) => Array.isArray(v) && v.length > 0 && v.every((n) => n > 0)),
          'with haptics on, hits vibrate (navigator.vibrate with a pattern)', JSON.stringify(felt.slice(0, 4)));
    await open(page, url, true);
    await sleep(1000);
    check(await tapObject(page, 'SettingsButton'), 'open the settings');
    await sleep(500);
    check(await tapObject(page, 'HapticsSwitch'), 'switch vibration off');
    await sleep(500);
    await tapObject(page, 'SettingsButton');
    await sleep(500);
    check((await state(page)).haptics === false, 'the haptics switch is off');
    check(await playWheat(page), 'the harvest level starts and plays again');
    felt = await vibrations();
    check(felt.length === 0, 'with haptics off, nothing vibrates', felt.length + ' calls');
    await open(page, url, true);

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
    // (Each in a tab of its own while the main page is away: one farm runs at a time.)
    await page.goto('about:blank');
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
    load = await open(page, url);

    // Phone shapes: on a farm with every building but the wheat field for sale, each named button
    // lies inside the canvas at 390 x 844 @3 and 360 x 800 @2.625 (and the 9:16 screen so far).
    check(await plantFile(page, 'save.dat', fs.readFileSync(farmSavePath)), 'a farm with buildings for sale is planted');
    const buttons = ['SettingsButton', 'DeliveryTruck/UpgradeButton', 'HarvestMachine/UpgradeButton'];
    for (const b of ['WheatField', 'VegetablesFields', 'Cows', 'CheeseFactory', 'AppleFarm', 'ChickenField'])
      buttons.push(b + '/PlayLevelButton', b + '/UnlockBuildingButton');
    const phones = [[360, 640, 3], [390, 844, 3], [360, 800, 2.625]];
    for (const [width, height, ratio] of phones) {
      await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: true });
      load = await open(page, url, true);
      await sleep(1200);
      const found = await page.evaluate((names) => {
        const c = document.getElementById('canvas');
        const out = { size: [c.width, c.height], rects: {} };
        for (const n of names) { const r = window.farmstead.rect(n); if (r) out.rects[n] = r; }
        return out;
      }, buttons);
      const [cw, ch] = found.size;
      const outside = Object.entries(found.rects).filter(([, r]) =>
        r[0] < 0 || r[1] < 0 || r[0] + r[2] > cw || r[1] + r[3] > ch);
      const named = Object.keys(found.rects).length;
      check(load.ok && named >= 8 && outside.length === 0,
            'at ' + width + ' x ' + height + ' @' + ratio + ' every farm button is inside the screen',
            named + ' buttons' + (outside.length ? '; outside: ' + outside.map(([n, r]) => n + ' ' + r.map(Math.round).join(',')).join('; ') : ''));
    }
    // Held sideways: a clear screen asks to turn the phone, with readable text, and the game
    // waits paused; upright again, it plays on.
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                                                           screenOrientation: { type: 'landscapePrimary', angle: 90 } });
    await sleep(500);
    const turn = await page.evaluate(() => {
      const c = document.getElementById('sideways');
      const p = c.querySelector('p');
      const r = p.getBoundingClientRect();
      return { shown: c.classList.contains('shown') && getComputedStyle(c).display !== 'none',
               text: p.textContent, size: parseFloat(getComputedStyle(p).fontSize),
               inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };
    });
    s = await state(page);
    check(turn.shown && /Turn your phone/.test(turn.text) && turn.size >= 16 && turn.inside,
          'sideways, the page asks to turn the phone in readable text', turn.text + ' at ' + turn.size + ' px');
    check(s.paused, 'sideways, the game is paused');
    const framesSideways = s.frames;
    await sleep(500);
    check((await state(page)).frames === framesSideways, 'sideways, no frame runs');
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 360, height: 640, deviceScaleFactor: 3, mobile: true,
                                                           screenOrientation: { type: 'portraitPrimary', angle: 0 } });
    await sleep(500);
    s = await state(page);
    const hidden = await page.evaluate(() => !document.getElementById('sideways').classList.contains('shown'));
    check(hidden && !s.paused, 'upright again, the hint goes and the game plays on');
    await cdp.send('Emulation.clearDeviceMetricsOverride');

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

    // The page records its run from the start: taps, a pinch, and the page hidden (which saves)
    // and shown again; the page's recording played by the headless game (under node) reaches
    // the very save the page wrote.
    {
      await tapObject(page, 'TutorialBox');
      await sleep(500);
      const vp = page.viewportSize();
      await pinch(page, cdp, { x: vp.width / 2, y: vp.height / 2 }, 60, 110);
      await sleep(500);
      await hide(page);
      await sleep(500);
      await show(page);
      await sleep(500);
      const recText = await page.evaluate(() => window.farmstead.recording());
      // IndexedDB may hold the bytes as signed values: compare them as bytes.
      const storedSave = ((await storedFiles(page)) || {})['/data/save.dat'];
      const pageSave = storedSave ? storedSave.map((b) => b & 255) : null;
      const work = fs.mkdtempSync(path.join(os.tmpdir(), 'farmstead-replay-'));
      fs.writeFileSync(path.join(work, 'rec.txt'), recText || '');
      const nodeGame = path.join(siteDir, '..', 'src', 'farmstead.js');
      let replayed = null, why = '';
      try {
        execFileSync('node', ['--no-experimental-fetch', nodeGame, '--headless', '--data-dir',
                              path.join(work, 'data'), '--replay', path.join(work, 'rec.txt')],
                     { stdio: ['ignore', 'ignore', 'pipe'] });
        const out = path.join(work, 'data', 'save.dat');
        if (fs.existsSync(out)) replayed = Array.from(fs.readFileSync(out));
      } catch (e) {
        why = String(e.stderr || e.message).slice(0, 200);
      }
      check(recText && /^farmstead-recording 1\n/.test(recText) &&
            (recText.match(/\nd \d+ /g) || []).length >= 2,
            'the page keeps a recording of its run (touches of two fingers included)',
            recText ? recText.split('\n').length + ' lines' : 'none');
      check(pageSave && replayed && replayed.join() === pageSave.join(),
            'the page\'s recording replays headless to the save the page wrote',
            why || (replayed ? replayed.length + ' bytes against ' + (pageSave || []).length : 'no save'));
      if (process.env.FARMSTEAD_KEEP_REPLAY) {
        fs.writeFileSync(path.join(work, 'page-save.dat'), Buffer.from(pageSave || []));
        console.log('replay files kept in ' + work);
      } else {
        fs.rmSync(work, { recursive: true, force: true });
      }
    }

    {
      const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
      try {
        await japanese(browser, direct);
      } finally {
        await browser.close();
      }
    }
    if (portalDir) await portal(context, portalDir);
    else console.log('skipped  the portal bundle (scripts/web.sh --zip builds it)');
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
