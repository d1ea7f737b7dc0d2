// The page around the program: the terminal component that shows the program's bytes and
// sends back the keys, the buttons, the binders' downloads, printing, and window.quorva for
// scripts. The program itself (quorva.js, quorva.wasm) finds what it needs in Module.quorvaPage.
'use strict';

(function () {
  const kColumns = 80;
  const kRows = 25;
  // The classic text palette, in the terminal's colour order (black, red, green, yellow/brown,
  // blue, magenta, cyan, white, then the bright ones).
  const theme = {
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa', cursorAccent: '#000000',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
    brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
  };
  // The program's colour (0 black, 1 blue, ... 15 white) of a terminal colour.
  const kPaletteOf = [0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15];

  const screenBox = document.getElementById('screen');
  const endedNote = document.getElementById('ended');
  const notice = document.getElementById('notice');
  const printArea = document.getElementById('print-area');

  const terminal = new Terminal({
    cols: kColumns,
    rows: kRows,
    fontFamily: '"DejaVu Sans Mono", monospace',
    fontSize: 16,
    lineHeight: 1,
    letterSpacing: 0,
    theme,
    scrollback: 0,
    cursorBlink: false,
    drawBoldTextInBrightColors: false,
    minimumContrastRatio: 1,
    screenReaderMode: true,
    macOptionIsMeta: false,
  });

  // Input: the bytes of each key wait here until the program asks for them.
  const inputs = [];
  let inputWaiter = null;
  let waiting = false;
  let pendingWrites = 0;
  let keyAt = null;  // when the last key event came, for the key-to-paint measure
  const timings = { keyToShown: [], keyToPaint: [] };
  let ended = false;
  let restartWaiter = null;

  function send(bytes) {
    if (ended) {
      // After the farewell any key starts the program again; the key is not passed on.
      if (restartWaiter) {
        const resume = restartWaiter;
        restartWaiter = null;
        ended = false;
        endedNote.hidden = true;
        resume();
      }
      return;
    }
    if (inputWaiter) {
      const resume = inputWaiter;
      inputWaiter = null;
      waiting = false;
      resume(bytes);
    } else {
      inputs.push(bytes);
    }
  }

  terminal.onData(function (data) { send(data); });
  terminal.onBinary(function (data) { send(data); });

  function afterPaint(start) {
    requestAnimationFrame(function () {
      timings.keyToPaint.push(performance.now() - start);
    });
  }

  const page = {
    write(bytes) {
      pendingWrites++;
      const start = keyAt;
      keyAt = null;
      terminal.write(bytes, function () {
        pendingWrites--;
        if (start !== null) {
          timings.keyToShown.push(performance.now() - start);
          afterPaint(start);
        }
      });
    },
    nextInput() {
      if (timings.firstWait === undefined) {
        timings.firstWait = performance.now();
        if (window.Module.quorvaStorageFailure) {
          say('Archivio del browser non disponibile: uscita.txt e listato.txt non si potranno ' +
              'conservare.');
        }
        requestAnimationFrame(function () { timings.firstPaint = performance.now(); });
      }
      if (inputs.length > 0) return Promise.resolve(inputs.shift());
      waiting = true;
      return new Promise(function (resolve) { inputWaiter = resolve; });
    },
    print(text) {
      printArea.textContent = text;
      // The dialog blocks until it is closed; cancelling it leaves everything as it was.
      window.print();
      return new Promise(function (resolve) { setTimeout(resolve, 0); }).then(function () {
        terminal.focus();
      });
    },
    programEnded() {
      ended = true;
      waiting = true;
      endedNote.hidden = false;
      return new Promise(function (resolve) {
        restartWaiter = function () { waiting = false; resolve(); };
      });
    },
  };

  window.Module = {
    quorvaPage: page,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  // Keys from the buttons are the bytes the terminal sends for them.
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('click', function () {
      keyAt = performance.now();
      send(button.dataset.keys);
      terminal.focus();
    });
  }
  document.addEventListener('keydown', function () { keyAt = performance.now(); }, true);

  function say(text) {
    notice.textContent = text;
  }

  for (const button of document.querySelectorAll('#files button[data-download]')) {
    button.addEventListener('click', function () {
      const name = button.dataset.download;
      const bytes = window.Module.quorvaFiles.read(name);
      if (bytes.length === 0) {
        say(name + ' è vuoto: non c\'è niente da scaricare.');
        terminal.focus();
        return;
      }
      // The exact bytes of the binder: code page 437 with CR LF, as the terminal program writes.
      const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
      say('');
      terminal.focus();
    });
  }

  for (const button of document.querySelectorAll('#files button[data-empty]')) {
    button.addEventListener('click', function () {
      const name = button.dataset.empty;
      if (!window.confirm('Svuotare ' + name + '? Tutto ciò che vi è stato salvato in questo ' +
                          'browser andrà perso e non si potrà recuperare.')) {
        terminal.focus();
        return;
      }
      window.Module.quorvaFiles.empty(name).then(function (failure) {
        say(failure ? name + ' non svuotato: ' + failure : name + ' è stato svuotato.');
        terminal.focus();
      });
    });
  }

  // The 80x25 picture as large as the window allows, in whole font sizes' halves so that the
  // text stays sharp, and never larger than the window: no scroll bars.
  function fit() {
    const otherHeight = document.getElementById('page').offsetHeight - screenBox.offsetHeight;
    const width = window.innerWidth - 8;
    const height = window.innerHeight - otherHeight - 8;
    const screen = terminal.element.querySelector('.xterm-screen');
    let size = 40;
    for (; size > 4; size -= 0.5) {
      terminal.options.fontSize = size;
      const box = screen.getBoundingClientRect();
      if (box.width <= width && box.height <= height) break;
    }
  }

  function cells() {
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < kRows; ++y) {
      const line = buffer.getLine(buffer.viewportY + y);
      const row = [];
      for (let x = 0; x < kColumns; ++x) {
        const cell = line.getCell(x);
        const fg = cell.isFgDefault() ? 7 : kPaletteOf[cell.getFgColor() & 15];
        const bg = cell.isBgDefault() ? 0 : kPaletteOf[cell.getBgColor() & 15];
        row.push({ ch: cell.getChars() || ' ', fg, bg, blink: cell.isBlink() !== 0 });
      }
      rows.push(row);
    }
    return rows;
  }

  // The rows as text, blanks at their ends left out (as quorva-replay prints them).
  function screenText() {
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < kRows; ++y)
      rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true).replace(/ +$/, ''));
    return rows.join('\n');
  }

  // For scripts and tests: the screen as text and as cells, and whether the program is
  // waiting for a key with everything written shown.
  window.quorva = {
    screen: screenText,
    cells,
    settled: function () { return waiting && pendingWrites === 0 && inputs.length === 0; },
    ended: function () { return ended; },
    timings,
    storageFailure: function () { return window.Module.quorvaStorageFailure || null; },
  };

  document.fonts.load('16px "DejaVu Sans Mono"').finally(function () {
    terminal.open(screenBox);
    fit();
    terminal.focus();
    window.addEventListener('resize', fit);
    window.quorva.shownAt = performance.now();
  });
  // Offline once loaded: the service worker keeps the page's files (where the browser allows
  // one: a page from https or from this machine).
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
  screenBox.addEventListener('click', function () { terminal.focus(); });
  window.addEventListener('afterprint', function () { terminal.focus(); });
})();
