// The web remote in a real browser: Debian's chromium driven by playwright-core against
// dsp-panel --headless --serve and the virtual device, each started here on free ports. One
// browser, a context per client. Exits 77 (skipped) when chromium or the npm packages are absent.
//
// node remote_test.mjs DSP_PANEL DSP_DEVICE_SIM [--window WINDOW_SLIDER_PY] [--screenshots DIR] [--measure]
// --window: also serve beside a window on the display and move one of its sliders over AT-SPI with
// the helper named (run_browser_tests.sh sets up the display and the accessibility bus).

import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const Chromium = '/usr/bin/chromium';
const Skipped = 77;
const [panelPath, simPath, ...rest] = process.argv.slice(2);
const screenshotsDir = rest.includes('--screenshots') ? rest[rest.indexOf('--screenshots') + 1] : '';
const measure = rest.includes('--measure');
const windowSlider = rest.includes('--window') ? rest[rest.indexOf('--window') + 1] : '';

const require = createRequire(import.meta.url);
let chromium, axePath;
try {
  ({ chromium } = await import('playwright-core'));
  axePath = require.resolve('axe-core/axe.min.js');
} catch {
  console.log('skipped: the npm packages are not installed (npm ci in tests/web)');
  process.exit(Skipped);
}
if (!existsSync(Chromium)) {
  console.log('skipped: no ' + Chromium);
  process.exit(Skipped);
}

const work = mkdtempSync(join(tmpdir(), 'dsp-web-'));
const children = [];
function start(path, args, env = {}) {
  const child = spawn(path, args, { env: { ...process.env, XDG_CONFIG_HOME: work, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  children.push(child);
  return child;
}
// The first line of the stream that matches, as the match.
function lineMatching(stream, pattern, what) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`no ${what} in: ${seen}`)), 60000);
    stream.on('data', (chunk) => {
      seen += chunk;
      const match = pattern.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    });
  });
}

// Asks the child to end and waits until it has (a window saves its settings on the way out).
function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    child.once('exit', () => {
      clearTimeout(timer);
      resolve();
    });
    child.kill('SIGTERM');
  });
}

// The server and a virtual device for each list of the device's options; the first device's
// process is the one returned.
async function startServer(args, ...simArgsOfEach) {
  const sims = simArgsOfEach.map((simArgs) => start(simPath, ['--tcp', '0', ...simArgs]));
  const ports = [];
  for (const sim of sims) ports.push('--port', (await lineMatching(sim.stdout, /tcp:\/\/[\d.]+:\d+/, 'device address'))[0]);
  const sim = sims[0];
  const panel = start(panelPath, [...args, ...ports], { QT_QPA_PLATFORM: 'offscreen' });
  const serving = lineMatching(panel.stderr, /serving \d+ devices on http:\/\/[^:]+:(\d+)/, 'serving line');
  const reads = sims.map((_, i) => lineMatching(panel.stderr, new RegExp(`device ${i + 1} read`), `device ${i + 1} read line`));
  const [, port] = await serving;
  await Promise.all(reads);
  return { base: `http://127.0.0.1:${port}`, panel, sim };
}

const token = 'web-remote-test-token';
writeFileSync(join(work, 'token'), token + '\n');

let passed = 0, failed = 0;
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    passed += 1;
    console.log(`ok - ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    failed += 1;
    console.log('not ok - ' + name + '\n  ' + String(error && error.stack || error).split('\n').slice(0, 4).join('\n  '));
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}
// Generous limits: a sanitizer build on a busy machine is slow; a passing run never waits them out.
async function until(what, probe, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 20));
  }
}

const EchoLevel = '0301'; // a slider of the Effect page, 0..100
const EffectPage = 2;
const MusicMaster = '0920'; // the home's music master volume, 0..84
const MusicPage = 0;
const Phone = { width: 390, height: 844 };
const Desktop = { width: 1280, height: 800 };

let server, browser;
try {
  // A listener other machines could reach wants the token: the page must get it from the address.
  const serveArgs = ['--headless', '--serve', '0.0.0.0:0', '--token-file', join(work, 'token')];
  const statePath = join(work, 'device-state');
  // Two devices: the page offers a picker and the Devices view; the tests use device 1.
  server = await startServer(serveArgs, ['--state', statePath], []);
  let { base } = server;
  const api = async (method, path, body) => {
    const response = await fetch(base + '/api/v1' + path, {
      method,
      headers: { Authorization: 'Bearer ' + token, ...(body ? { 'Content-Type': 'application/json' } : {}) },
      body: body ? JSON.stringify(body) : undefined,
    });
    return { status: response.status, data: await response.json() };
  };
  const parameter = async (id) => (await api('GET', '/devices/1/parameters/' + id)).data;

  browser = await chromium.launch({
    executablePath: Chromium,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],  // playwright gives each launch a fresh user data dir
  });
  const openPage = async (viewport, hash = '', locale = 'en-US', query = '?token=' + token) => {
    const context = await browser.newContext({ viewport, locale });
    const page = await context.newPage();
    const started = Date.now();
    await page.goto(base + '/' + query + hash);
    await page.waitForSelector('body[data-ready="true"]');
    return { page, context, started };
  };
  const sliderStep = (page, id) => page.$eval(`[data-param="${id}"]`, (node) => Number(node.getAttribute('aria-valuenow')));

  let first, second;
  await check('the page takes the token from the address, drops it from there and shows the device values', async () => {
    first = await openPage(Phone, '#' + EffectPage);
    expect(!first.page.url().includes('token='), 'the token stays in the address: ' + first.page.url());
    await first.page.waitForSelector(`[data-param="${EchoLevel}"]`);
    const served = await parameter(EchoLevel);
    expect((await sliderStep(first.page, EchoLevel)) === served.step, 'the slider does not show the device step');
    const text = await first.page.$eval(`[data-param="${EchoLevel}"]`, (node) => node.getAttribute('aria-valuetext'));
    expect(text === served.text, `aria-valuetext ${text} is not ${served.text}`);
    const role = await first.page.$eval(`[data-param="${EchoLevel}"]`, (node) => node.getAttribute('role'));
    expect(role === 'slider', 'no slider role');
    if (measure) {
      const shownAt = await first.page.evaluate(() => window.dspRemote.valuesShownAt);
      console.log(`# load to every control showing device values, first page (the server builds its texts): ${shownAt.toFixed(0)} ms`);
    }
  });

  await check('an arrow key moves one step; the other page follows and the device acknowledges it', async () => {
    second = await openPage(Desktop, '#' + EffectPage);
    if (measure) {
      const shownAt = await second.page.evaluate(() => window.dspRemote.valuesShownAt);
      console.log(`# load to every control showing device values, a later page: ${shownAt.toFixed(0)} ms`);
    }
    const before = await sliderStep(first.page, EchoLevel);
    await first.page.focus(`[data-param="${EchoLevel}"]`);
    await first.page.keyboard.press(before < 100 ? 'ArrowRight' : 'ArrowLeft');
    const after = before < 100 ? before + 1 : before - 1;
    await until('the second page to follow', async () => (await sliderStep(second.page, EchoLevel)) === after);
    await until('the device to acknowledge', async () => (await parameter(EchoLevel)).step === after && (await api('GET', '/devices/1')).data.pending === 0);
  });

  await check('a change through the API appears in the page with its text', async () => {
    const answer = await api('PUT', '/devices/1/parameters/' + EchoLevel, { step: 37 });
    expect(answer.status === 200, 'PUT answered ' + answer.status);
    await until('the page to follow', async () => (await sliderStep(first.page, EchoLevel)) === 37);
    const output = await first.page.$eval(`[data-param="${EchoLevel}"] ~ output`, (node) => node.textContent);
    expect(output === answer.data.text, `the page shows ${output}, not ${answer.data.text}`);
  });

  await check('a drag sends at most about 20 writes a second, ends on its final value and ignores its echoes', async () => {
    const box = await first.page.$eval(`[data-param="${EchoLevel}"]`, (node) => { const r = node.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
    await first.page.evaluate(() => (window.dspRemote.writes = 0));
    const y = box.y + box.h / 2;
    await first.page.mouse.move(box.x + 2, y);
    await first.page.mouse.down();
    const started = Date.now();
    let i = 0;
    while (Date.now() - started < 2000) {
      const f = (Math.sin(i / 10) + 1) / 2;
      await first.page.mouse.move(box.x + 2 + f * (box.w - 4), y);
      i += 1;
    }
    await first.page.mouse.move(box.x + box.w * 0.75, y);
    await first.page.mouse.up();
    const final = await sliderStep(first.page, EchoLevel);
    const writes = await first.page.evaluate(() => window.dspRemote.writes);
    if (measure) console.log(`# writes during a 2-second drag: ${writes} (${i} pointer moves)`);
    expect(writes <= 2 * 20 + 3, `${writes} writes in 2 s`);
    await until('the final value on the device', async () => (await parameter(EchoLevel)).step === final);
    await until('the other page to show it', async () => (await sliderStep(second.page, EchoLevel)) === final);
    expect((await sliderStep(first.page, EchoLevel)) === final, 'the dragged page moved off its final value');
  });

  await check('a change from elsewhere during an edit is said, and the edit keeps its value', async () => {
    const slider = `[data-param="${EchoLevel}"]`;
    const box = await first.page.$eval(slider, (node) => { const r = node.getBoundingClientRect(); return { x: r.x, y: r.y + r.height / 2, w: r.width }; });
    await first.page.mouse.move(box.x + box.w * 0.2, box.y);
    await first.page.mouse.down();
    await first.page.mouse.move(box.x + box.w * 0.3, box.y);
    await api('PUT', '/devices/1/parameters/' + EchoLevel, { step: 99 });
    await first.page.waitForSelector('#notice:not([hidden])');
    const held = await sliderStep(first.page, EchoLevel);
    expect(held !== 99, 'the echo of another client moved the dragged control');
    await first.page.mouse.up();
    await until('the edit to win', async () => (await parameter(EchoLevel)).step === held);
  });

  await check('a recall from the page reloads every control of every page', async () => {
    expect((await api('PUT', '/devices/1/parameters/' + EchoLevel, { step: 13 })).status === 200, 'the PUT');
    await until('the second page to show 13', async () => (await sliderStep(second.page, EchoLevel)) === 13);
    await first.page.goto(base + '/#');
    await (await first.page.waitForSelector('[data-preset="2"]')).click();
    // The preset's echo level is not 13: its reload has come in once the level has moved.
    await until('the recall\'s reload', async () => (await api('GET', '/devices/1')).data.phase === 'connected' && (await parameter(EchoLevel)).step !== 13);
    expect((await api('GET', '/devices/1/presets')).data.current === 2, 'preset 2 is not the current one');
    const served = new Map((await api('GET', '/devices/1/parameters')).data.map((p) => [p.id, p]));
    const stale = async () => (await second.page.$$eval('[data-param]', (nodes) => nodes.map((n) => [n.dataset.param,
      n.getAttribute('role') === 'slider' ? Number(n.getAttribute('aria-valuenow')) : n.getAttribute('role') === 'switch' ? n.getAttribute('aria-checked') : Number(n.value)])))
      .filter(([id, shown]) => { const p = served.get(id); return shown !== (typeof shown === 'string' ? String(p.step === p.max) : p.step); });
    await until('every control to show the recalled values', async () => (await stale()).length === 0);
    expect(served.size > 0 && (await second.page.$$('[data-param]')).length > 20, 'too few controls on the page');
  });

  await check('the home\'s music master volume, moved, reaches the device', async () => {
    await first.page.goto(base + '/#');
    await first.page.waitForSelector(`[data-param="${MusicMaster}"]`);
    const before = await sliderStep(first.page, MusicMaster);
    expect(before === (await parameter(MusicMaster)).step, 'the slider does not show the device step');
    // Down: a master volume never goes past its limit, so a step down always lands.
    const after = before > 0 ? before - 1 : before + 1;
    await first.page.focus(`[data-param="${MusicMaster}"]`);
    await first.page.keyboard.press(before > 0 ? 'ArrowLeft' : 'ArrowRight');
    await until('the device to hold it', async () => (await parameter(MusicMaster)).step === after && (await api('GET', '/devices/1')).data.pending === 0);
  });

  await check('lists and switches carry their parameter and its choices', async () => {
    await first.page.goto(base + '/#' + MusicPage);
    await first.page.waitForSelector('body[data-ready="true"]');
    const counts = await first.page.evaluate(() => ({
      sliders: document.querySelectorAll('input[role="slider"][data-param]').length,
      lists: document.querySelectorAll('select[data-param]').length,
      switches: document.querySelectorAll('[role="switch"][data-param]').length,
      unlabelled: [...document.querySelectorAll('[data-param]')].filter((n) => !n.labels || !n.labels.length).length,
    }));
    expect(counts.sliders > 10 && counts.lists + counts.switches > 0, JSON.stringify(counts));
    expect(counts.unlabelled === 0, counts.unlabelled + ' controls without a label');
    // A flat curve is a line without height: present, not visible.
    const curve = await first.page.waitForSelector('svg.curve path.sum', { state: 'attached' });
    expect((await curve.getAttribute('d')).length > 1000, 'no curve drawn');
  });

  await check('a wrong token shows the token prompt, not a broken page', async () => {
    const context = await browser.newContext({ viewport: Phone });
    const page = await context.newPage();
    await page.goto(base + '/?token=wrong');
    await page.waitForSelector('#token-dialog[open]');
    await page.fill('#token', token);
    await page.click('#token-dialog button[type="submit"]');
    await page.waitForSelector('body[data-ready="true"]');
    await context.close();
  });

  const views = ['', ...Array.from({ length: 8 }, (_, i) => '#' + i), '#-2'];
  await check('no view scrolls sideways on a phone or a desktop, and axe finds nothing serious', async () => {
    const context = await browser.newContext({ viewport: Phone, bypassCSP: true });
    const page = await context.newPage();
    await page.goto(base + '/?token=' + token);
    await page.waitForSelector('body[data-ready="true"]');
    for (const [name, viewport] of [['phone', Phone], ['desktop', Desktop]]) {
      await page.setViewportSize(viewport);
      for (const hash of views) {
        await page.goto(base + '/' + hash);
        await page.waitForSelector('body[data-ready="true"]');
        const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        expect(sideways <= 0, `view ${hash || 'home'} is ${sideways} px too wide on a ${name}`);
      }
    }
    for (const hash of ['', '#' + EffectPage, '#-2']) {
      await page.goto(base + '/' + hash);
      await page.waitForSelector('body[data-ready="true"]');
      if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ path: axePath });
      const violations = await page.evaluate(async () => (await window.axe.run()).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => `${v.id}: ${v.nodes.length} ${v.nodes[0].target}`));
      expect(violations.length === 0, `view ${hash || 'home'}: ${violations.join('; ')}`);
    }
    await context.close();
  });

  if (windowSlider) {
    await check('a change made in the window served beside it appears in the page', async () => {
      const SurBand1Gain = '081E'; // on the SUR page, named "SUR output band 1 gain" in the window
      const sim = start(simPath, ['--tcp', '0']);
      const [simAddress] = await lineMatching(sim.stdout, /tcp:\/\/[\d.]+:\d+/, 'device address');
      const accessible = { QT_QPA_PLATFORM: 'xcb', QT_ACCESSIBILITY: '1', QT_LINUX_ACCESSIBILITY_ALWAYS_ON: '1' };
      const window = start(panelPath, ['--serve', '127.0.0.1:0', '--port', simAddress], accessible);
      const [, port] = await lineMatching(window.stderr, /serving \d+ devices on http:\/\/[^:]+:(\d+)/, 'serving line');
      const windowBase = `http://127.0.0.1:${port}`;
      await until('the window to read its device', async () => (await (await fetch(windowBase + '/api/v1/devices/1')).json()).phase === 'connected', 30000);
      const context = await browser.newContext({ viewport: Phone });
      const page = await context.newPage();
      await page.goto(windowBase + '/#6');
      await page.waitForSelector(`[data-param="${SurBand1Gain}"]`);
      const before = await sliderStep(page, SurBand1Gain);
      const helper = spawn('/usr/bin/python3', [windowSlider, String(window.pid), 'SUR output band 1 gain', before < 180 ? 'Increase' : 'Decrease'], { stdio: 'inherit' });
      const helped = await new Promise((resolve) => helper.once('exit', resolve));
      expect(helped === 0, 'the window\'s slider could not be moved');
      await until('the page to follow the window', async () => (await sliderStep(page, SurBand1Gain)) !== before);
      await context.close();
    });
  }

  await check('the key lock shows the lock screen, which a wrong password keeps and the right one clears', async () => {
    // The device's Auto Key Lock on: the lock engages when the panel connects.
    for (const child of [server.panel, server.sim]) await stop(child);
    const KeyLockColumn = 13;
    const lines = readFileSync(statePath, 'utf8').split('\n').map((line) => {
      const words = line.split(' ');
      if (words[0] !== 'row' || words[1] !== '9') return line;
      words[2 + KeyLockColumn] = '1';
      return words.join(' ');
    });
    expect(lines.some((line) => line.startsWith('row 9 ')), 'the state holds no System row');
    writeFileSync(statePath, lines.join('\n'));
    server = await startServer(serveArgs, ['--state', statePath]);
    base = server.base;
    const { page, context } = await openPage(Phone, '#' + EffectPage);
    await page.waitForSelector('#lock:not([hidden])');
    await page.fill('#lock-password', '0000');
    await page.click('#lock button[type="submit"]');
    await until('the refusal', async () => (await page.textContent('#lock-error')).length > 0);
    expect(await page.isVisible('#lock'), 'a wrong password cleared the lock screen');
    await page.fill('#lock-password', '1234');
    await page.click('#lock button[type="submit"]');
    await page.waitForSelector('#lock', { state: 'hidden' });
    const before = await sliderStep(page, EchoLevel);
    await page.focus(`[data-param="${EchoLevel}"]`);
    await page.keyboard.press(before < 100 ? 'ArrowRight' : 'ArrowLeft');
    await until('the write to go through', async () => (await parameter(EchoLevel)).step !== before);
    await context.close();
  });

  if (screenshotsDir) {
    for (const [code, locale] of [['original', 'en-US'], ['en', 'en-US'], ['zh_CN', 'zh-CN']]) {
      const context = await browser.newContext({ viewport: Phone, locale, deviceScaleFactor: 2 });
      const page = await context.newPage();
      await page.goto(base + '/?token=' + token);
      await page.evaluate((c) => localStorage.setItem('dsp-lang', c), code);
      for (const [hash, name] of [['', 'home'], ['#' + MusicPage, 'music']]) {
        await page.goto(base + '/' + hash);
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(screenshotsDir, `web-${name}-${code}.png`) });
      }
      await context.close();
    }
  }
} catch (error) {
  failed += 1;
  console.log('not ok - the run: ' + (error && error.stack || error));
} finally {
  if (browser) await browser.close();
  await Promise.all(children.map(stop));
  rmSync(work, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
