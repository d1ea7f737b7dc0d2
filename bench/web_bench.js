// The web page's speed, measured in headless chromium from 127.0.0.1 (a benchmark, not a test):
// node web_bench.js SITE_FOLDER [NODE_MODULES]
//  - load: from the start of the navigation to the splash painted (the program's first wait),
//  - size: each file the page loads, gzipped, and their sum,
//  - key to paint: from a key event to the program's bytes taken in by the terminal component,
//    and to the frame painted after them.
// Each figure is printed with its ratio to the aim (splash 1 s, 1.5 MB gzipped, one frame).
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [site, modules] = process.argv.slice(2);
const puppeteer = require(path.resolve(modules || path.join(site, '..', 'npm', 'node_modules'),
                                       'puppeteer-core'));
const kLoads = 7;

function which(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  }
  return null;
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function line(name, value, unit, aim) {
  console.log(name.padEnd(36) + (value.toFixed(1) + ' ' + unit).padStart(14) +
              ('  ' + (value / aim).toFixed(2) + ' of the aim (' + aim + ' ' + unit + ')'));
}

async function main() {
  const server = spawn(process.execPath, [path.join(__dirname, '..', 'web', 'serve.js'), site, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve) => {
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (text) => resolve(text.trim()));
  });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-bench-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--user-data-dir=' + profile];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: which('chromium'), headless: true, args,
                                           userDataDir: profile });
  try {
    const loaded = new Set();
    const loads = [];
    for (let i = 0; i < kLoads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      page.on('request', (request) => loaded.add(new URL(request.url()).pathname));
      await page.setViewport({ width: 1280, height: 800 });
      await page.goto(url);
      await page.waitForFunction(() => window.quorva && window.quorva.timings.firstPaint);
      loads.push(await page.evaluate(() => window.quorva.timings.firstPaint));
      // The service worker done with its copies before its context goes.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.close();
    }
    console.log('Quorva web page, ' + kLoads + ' loads from ' + url);
    line('load to splash painted, median', quantile(loads, 0.5), 'ms', 1000);
    line('load to splash painted, slowest', Math.max(...loads), 'ms', 1000);

    let total = 0;
    for (const name of [...loaded].sort()) {
      const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
      if (!fs.existsSync(file)) continue;
      const gz = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
      total += gz;
      console.log('  ' + name.padEnd(34) + (gz / 1024).toFixed(1).padStart(10) + ' kB gzipped');
    }
    line('everything loaded, gzipped', total / 1024, 'kB', 1536);

    // Keys: digits typed at a prompt and taken back, pages of a plan turned back and forth.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url);
    const settle = () => page.waitForFunction(() => window.quorva.settled(), { polling: 5 });
    await settle();
    const keys = [];
    for (const ch of 'xaf10000') keys.push(ch);
    keys.push('Enter', 'e');
    for (const ch of '1200') keys.push(ch);
    keys.push('Enter', '1', 'Enter');
    for (let i = 0; i < 40; ++i) keys.push('+');
    for (let i = 0; i < 40; ++i) keys.push('-');
    for (const key of keys) {
      await page.keyboard.press(key);
      await settle();
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
    // The program's own part: from the key event to its bytes taken in by the terminal.
    const shown = await page.evaluate(() => window.quorva.timings.keyToShown);
    line('key to bytes shown, median', quantile(shown, 0.5), 'ms', 16.7);
    line('key to bytes shown, slowest', Math.max(...shown), 'ms', 16.7);
    const times = await page.evaluate(() => window.quorva.timings.keyToPaint);
    line('key to paint, median (' + times.length + ' keys)', quantile(times, 0.5), 'ms', 16.7);
    line('key to paint, 95th percentile', quantile(times, 0.95), 'ms', 16.7);
    line('key to paint, slowest', Math.max(...times), 'ms', 16.7);
    await context.close();
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
