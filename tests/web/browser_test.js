// The page in a real browser: Debian's chromium, headless, driven by puppeteer-core with real
// key events. node browser_test.js SITE_FOLDER QUORVA_REPLAY [NODE_MODULES]
//  - the table screens.tsv: the page's final screen (text and colours) equals quorva-replay's;
//  - F saves: the downloaded binders equal quorva-replay's byte for byte, and are still there
//    after a reload;
//  - S: the print dialog is opened with the text that lp would get;
//  - after the farewell the page says the program ended and a key starts it again;
//  - no request leaves 127.0.0.1.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [site, replay, modules] = process.argv.slice(2);
if (!site || !replay) {
  console.error('usage: node browser_test.js SITE_FOLDER QUORVA_REPLAY [NODE_MODULES]');
  process.exit(1);
}
const puppeteer = require(path.resolve(modules || path.join(site, '..', 'npm', 'node_modules'),
                                       'puppeteer-core'));
const kWait = 30000;  // a loaded machine is slow; every wait ends at its first success

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) {
    passed++;
    console.log('ok: ' + name);
  } else {
    failed++;
    console.log('FAIL: ' + name + (detail ? '\n' + detail : ''));
  }
}

// The keys of a key file as puppeteer's key names or characters (quorva-replay's grammar).
const kNamedKeys = {
  enter: 'Enter', esc: 'Escape', bs: 'Backspace', tab: 'Tab', key: 'ArrowRight', lt: '<',
  f1: 'F1', f2: 'F2', f3: 'F3', up: 'ArrowUp', down: 'ArrowDown',
};
function parseKeys(text) {
  const keys = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('#')) continue;
    for (let i = 0; i < line.length; ++i) {
      if (line[i] === '<') {
        const end = line.indexOf('>', i);
        const name = line.slice(i + 1, end).toLowerCase();
        if (end < 0 || !(name in kNamedKeys)) throw new Error('bad key name in ' + line);
        keys.push({ press: kNamedKeys[name] });
        i = end;
      } else {
        keys.push({ type: line[i] });
      }
    }
  }
  return keys;
}

function which(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (error) {
      // not in this folder
    }
  }
  return null;
}

// quorva-replay on the same keys in a fresh folder: its screen, colours, binders and print.
function replayKeys(keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-replay-'));
  let out;
  try {
    out = execFileSync(path.resolve(replay), ['--colours', '--printer', 'printed.txt', '-'], {
      cwd: dir, input: keys, env: { ...process.env, TEMP: dir + '/' }, encoding: 'utf8',
    });
  } catch (error) {
    if (error.status !== 2) throw error;  // 2: the keys ran out while the program waited
    out = error.stdout;
  }
  const rows = out.replace(/\n$/, '').split('\n');
  const read = (name) => {
    try {
      return fs.readFileSync(path.join(dir, name));
    } catch (error) {
      return Buffer.alloc(0);
    }
  };
  const result = {
    text: rows.slice(0, 25).join('\n'),
    fg: rows.slice(25, 50), bg: rows.slice(50, 75), blink: rows.slice(75, 100),
    report: read('uscita.txt'), listing: read('listato.txt'), printed: read('printed.txt').toString(),
  };
  fs.rmSync(dir, { recursive: true, force: true });
  return result;
}

async function settle(page) {
  await page.waitForFunction(() => window.quorva && window.quorva.settled(),
                             { timeout: kWait, polling: 5 });
}

async function typeKeys(page, keys) {
  for (const key of keys) {
    if (key.press) await page.keyboard.press(key.press);
    else await page.keyboard.type(key.type);
    await settle(page);
  }
}

// Differences between the page's cells and quorva-replay's: the text of every row, the
// background of every cell, the colour and blinking of every cell that shows a character.
async function compareScreens(page, expected) {
  const text = await page.evaluate(() => window.quorva.screen());
  const cells = await page.evaluate(() => window.quorva.cells());
  const problems = [];
  if (text !== expected.text) problems.push('text:\n' + text + '\nexpected:\n' + expected.text);
  const hex = '0123456789abcdef';
  for (let y = 0; y < 25 && problems.length < 5; ++y) {
    for (let x = 0; x < 80 && problems.length < 5; ++x) {
      const cell = cells[y][x];
      const where = 'row ' + (y + 1) + ' column ' + (x + 1) + ' "' + cell.ch + '"';
      if (hex[cell.bg] !== expected.bg[y][x]) {
        problems.push(where + ': background ' + cell.bg + ', expected ' + expected.bg[y][x]);
      }
      if (cell.ch === ' ') continue;
      if (hex[cell.fg] !== expected.fg[y][x]) {
        problems.push(where + ': colour ' + cell.fg + ', expected ' + expected.fg[y][x]);
      }
      if ((cell.blink ? '*' : '.') !== expected.blink[y][x]) {
        problems.push(where + ': blinking ' + cell.blink);
      }
    }
  }
  return problems;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '..', '..', 'web', 'serve.js'),
                                            site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve({ server, url: line.trim() }));
    server.once('exit', (code) => reject(new Error('the server ended: ' + code)));
  });
}

async function main() {
  const chromium = which('chromium') || which('chromium-browser');
  if (!chromium) throw new Error('chromium is not on PATH');
  const { server, url } = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-chromium-'));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'quorva-downloads-'));
  // The same profile each time: a second launch is the browser restarted.
  const launch = async () => {
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--user-data-dir=' + profile,
                  // Nothing but this machine can be reached, even by mistake.
                  '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const launched = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                              userDataDir: profile });
    const session = await launched.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    return launched;
  };
  let browser = await launch();
  const origin = new URL(url).origin;
  const foreign = [];
  const watch = (page) => {
    page.on('request', (request) => {
      const address = request.url();
      if (!address.startsWith(origin + '/') && !address.startsWith('data:') &&
          !address.startsWith('blob:' + origin + '/')) {
        foreign.push(address);
      }
    });
    page.on('pageerror', (error) => console.log('page error: ' + error.message));
  };
  const open = async (context, viewport) => {
    const page = await context.newPage();
    watch(page);
    // The print dialog cannot be seen headless: what it is given to print is recorded. A full
    // storage is made on request: every write to IndexedDB is refused as over the quota.
    await page.evaluateOnNewDocument(() => {
      window.__printed = [];
      window.print = () => {
        window.__printed.push(document.getElementById('print-area').textContent);
      };
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...values) {
        if (window.__storageFull) throw new DOMException('over the quota', 'QuotaExceededError');
        return put.apply(this, values);
      };
    });
    await page.setViewport(viewport || { width: 1280, height: 800 });
    await page.goto(url);
    await settle(page);
    // The service worker done with its copies: a context closed while it still works on them
    // can leave the browser's protocol session behind.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               { timeout: kWait });
    return page;
  };

  try {
    // The table: a fresh browser profile for each case, so that nothing carries over.
    const table = fs.readFileSync(path.join(__dirname, 'screens.tsv'), 'utf8').split('\n')
        .filter((line) => line && !line.startsWith('#'));
    for (const line of table) {
      const [name, keys] = line.split('\t');
      const context = await browser.createBrowserContext();
      const page = await open(context);
      await typeKeys(page, parseKeys(keys || ''));
      const problems = await compareScreens(page, replayKeys(keys || ''));
      check('screen: ' + name, problems.length === 0, problems.join('\n'));
      await context.close();
    }

    // Seeded random sessions over every screen (no X, so the program never ends): the page and
    // quorva-replay must end on the same screen.
    const alphabet = [...'smncaepirfdo+-0123456789.', '<Enter>', '<Enter>', '<Esc>', '<BS>',
                      '<F1>', '<F2>', '<F3>', '<Up>', '<Down>', '<Key>'];
    for (const seed of [1, 2, 3]) {
      let state = seed;
      const random = () => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return state / 2147483648;
      };
      let keys = 'a';
      for (let i = 0; i < 250; ++i) keys += alphabet[Math.floor(random() * alphabet.length)];
      const context = await browser.createBrowserContext();
      const page = await open(context);
      await typeKeys(page, parseKeys(keys));
      const problems = await compareScreens(page, replayKeys(keys));
      check('random session, seed ' + seed, problems.length === 0,
            'keys: ' + keys + '\n' + problems.join('\n'));
      await context.close();
    }

    // F: the binders, downloaded, equal the terminal program's byte for byte, also after a
    // reload of the page and after the browser was closed and started again.
    const saves = 'xsm1000<Enter>5<Enter>10<Enter>f' + 'msrs1000<Enter>1<Enter>10<Enter>f' +
                  'mmaf10000<Enter>e24<Enter>1<Enter>+<Enter>f';
    const expected = replayKeys(saves);
    let page = await open(browser.defaultBrowserContext());
    await typeKeys(page, parseKeys(saves));
    const download = async (name) => {
      const file = path.join(downloads, name);
      fs.rmSync(file, { force: true });
      await page.click('button[data-download="' + name + '"]');
      const until = Date.now() + 2000;
      while (!fs.existsSync(file) && Date.now() < until) await new Promise((r) => setTimeout(r, 20));
      await new Promise((r) => setTimeout(r, 100));
      return fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    };
    const sameBytes = (a, b) => a.length > 0 && Buffer.compare(a, b) === 0;
    const report = await download('uscita.txt');
    check('F: uscita.txt downloaded equals the terminal program\'s', sameBytes(report, expected.report),
          report.toString('latin1') + '\nexpected:\n' + expected.report.toString('latin1'));
    const listing = await download('listato.txt');
    check('F: listato.txt downloaded equals the terminal program\'s',
          sameBytes(listing, expected.listing), listing.length + ' bytes, expected ' +
          expected.listing.length);
    await page.reload();
    await settle(page);
    check('F: both binders still there after a reload',
          sameBytes(await download('uscita.txt'), expected.report) &&
          sameBytes(await download('listato.txt'), expected.listing));
    await browser.close();
    browser = await launch();
    page = await open(browser.defaultBrowserContext());
    check('F: both binders still there after the browser was started again',
          sameBytes(await download('uscita.txt'), expected.report) &&
          sameBytes(await download('listato.txt'), expected.listing));

    // A full storage: the program's own message on row 25, and the binder as it was saved.
    await page.evaluate(() => { window.__storageFull = true; });
    await typeKeys(page, parseKeys('xsm1000<Enter>5<Enter>10<Enter>f'));
    const bottom = (await page.evaluate(() => window.quorva.screen())).split('\n')[24];
    const shownScreen = await page.evaluate(() => window.quorva.screen());
    check('storage full: row 25 says so', bottom.includes(
              'Salvataggio su uscita.txt non riuscito: memoria del browser piena'), shownScreen);
    await page.evaluate(() => { window.__storageFull = false; });
    await page.reload();
    await settle(page);
    check('storage full: the binder holds what was saved before, no more, no less',
          sameBytes(await download('uscita.txt'), expected.report));

    // Emptying asks first: refused, the binder stays; accepted, it is gone after a reload too.
    let answer = false;
    page.on('dialog', (dialog) => (answer ? dialog.accept() : dialog.dismiss()));
    await page.click('button[data-empty="uscita.txt"]');
    check('empty refused: the binder stays', sameBytes(await download('uscita.txt'), expected.report));
    answer = true;
    await page.click('button[data-empty="uscita.txt"]');
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('svuotato'),
                               { timeout: kWait });
    await page.reload();
    await settle(page);
    check('empty accepted: uscita.txt is empty after a reload, listato.txt kept',
          (await page.evaluate(() => window.Module.quorvaFiles.read('uscita.txt').length)) === 0 &&
          sameBytes(await download('listato.txt'), expected.listing));
    await page.close();

    // S: the print dialog gets the report as lp would, and the screen stays as it was.
    const printKeys = 'xsm1000<Enter>5<Enter>10<Enter>s';
    const printedContext = await browser.createBrowserContext();
    page = await open(printedContext);
    await typeKeys(page, parseKeys(printKeys));
    const printed = await page.evaluate(() => window.__printed);
    const printExpected = replayKeys(printKeys);
    check('S: the print dialog opened once with the text lp gets',
          printed.length === 1 && printed[0] === printExpected.printed,
          JSON.stringify(printed) + '\nexpected ' + JSON.stringify(printExpected.printed));
    const afterPrint = await compareScreens(page, printExpected);
    check('S: the screen after printing is the terminal program\'s', afterPrint.length === 0,
          afterPrint.join('\n'));
    await page.emulateMediaType('print');
    const printView = await page.evaluate(() => [
      getComputedStyle(document.getElementById('page')).display,
      getComputedStyle(document.getElementById('print-area')).display,
      getComputedStyle(document.getElementById('print-area')).fontFamily,
    ]);
    check('S: printing shows the report alone, monospaced',
          printView[0] === 'none' && printView[1] === 'block' && /DejaVu Sans Mono/.test(printView[2]),
          printView.join(', '));
    await page.emulateMediaType(null);
    // Hidden for printing, the terminal lost the focus; a click on the picture gives it back.
    await page.click('#screen');

    // The farewell: the page says the program ended; a key starts it again at the splash.
    await typeKeys(page, parseKeys('msxq'));
    check('farewell: the page says the program has ended',
          await page.evaluate(() => window.quorva.ended() &&
                              !document.getElementById('ended').hidden));
    await page.keyboard.press('a');
    await page.waitForFunction(() => !window.quorva.ended() && window.quorva.settled(),
                               { timeout: kWait });
    const again = await compareScreens(page, replayKeys(''));
    check('farewell: a key starts the program again at its opening screen', again.length === 0,
          again.join('\n'));

    // The touch buttons send the keys a phone keyboard lacks.
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await settle(page);
    for (const keys of ['x', 's', 'm']) {
      await page.keyboard.type(keys);
      await settle(page);
    }
    await page.tap('#keys button:nth-child(1)');  // Aiuto F1
    await settle(page);
    const helpShown = await compareScreens(page, replayKeys('xsm<F1>'));
    check('buttons: Aiuto F1 shows the help of the prompt', helpShown.length === 0,
          helpShown.join('\n'));
    await printedContext.close();

    // Every other button, in sessions that mix them with typed keys: each must be the key it
    // names. A step is typed text or a button's label.
    const buttonSessions = [
      [['x', 's', 'm', '1000', 'Invio', '5', 'Invio', '10', 'Invio', 'r', '↑', '↑', '↓', 'Esc', '7'],
       'xsm1000<Enter>5<Enter>10<Enter>r<Up><Up><Down><Esc>7'],
      [['x', 'a', 'f', '10000', 'Invio', 'e', '24', 'Invio', '1', 'Invio', 'Grafico F2'],
       'xaf10000<Enter>e24<Enter>1<Enter><F2>'],
    ];
    for (const [steps, keys] of buttonSessions) {
      const buttonContext = await browser.createBrowserContext();
      page = await open(buttonContext, { width: 390, height: 844, isMobile: true, hasTouch: true });
      const tapped = new Set();
      for (const step of steps) {
        const [button] = await page.$$('xpath/.//nav[@id="keys"]/button[normalize-space(.)="' +
                                       step + '"]');
        if (button) {
          await button.tap();
          tapped.add(step);
        } else {
          await page.keyboard.type(step);
        }
        await settle(page);
      }
      const shown = await compareScreens(page, replayKeys(keys));
      check('buttons: ' + [...tapped].join(', ') + ' are their keys', shown.length === 0,
            shown.join('\n'));
      await buttonContext.close();
    }

    // Offline once loaded: the page opens again from the service worker's cache, and the
    // terminal component's screen-reader mode is on.
    const offlineContext = await browser.createBrowserContext();
    page = await open(offlineContext);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               { timeout: kWait });
    await page.setOfflineMode(true);
    await page.reload();
    await settle(page);
    const offline = await compareScreens(page, replayKeys(''));
    check('offline: the page opens again without a network', offline.length === 0,
          offline.join('\n'));
    check('screen reader: the terminal component offers its rows to assistive technology',
          await page.evaluate(() => document.querySelectorAll(
              '#screen .xterm-accessibility-tree > div').length >= 25));
    await offlineContext.close();

    // The picture fits the window without scroll bars, desktop and phone.
    for (const viewport of [{ width: 1280, height: 800 },
                            { width: 390, height: 844, isMobile: true, hasTouch: true }]) {
      const fitContext = await browser.createBrowserContext();
      page = await open(fitContext, viewport);
      const fit = await page.evaluate(() => {
        const box = document.querySelector('#screen .xterm-screen').getBoundingClientRect();
        const root = document.documentElement;
        return { left: box.left, top: box.top, right: box.right, bottom: box.bottom,
                 scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
                 width: innerWidth, height: innerHeight };
      });
      check('fit at ' + viewport.width + 'x' + viewport.height,
            !fit.scrolls && fit.left >= 0 && fit.top >= 0 && fit.right <= fit.width &&
            fit.bottom <= fit.height && fit.right - fit.left > 0.8 * fit.width,
            JSON.stringify(fit));
      await fitContext.close();
    }

    check('no request left 127.0.0.1', foreign.length === 0, foreign.join('\n'));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
