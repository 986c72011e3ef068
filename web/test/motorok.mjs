// The three browser engines that the tests open the page in, each as its users have it: Debian's Chromium and
// Firefox ESR headless, driven by puppeteer-core (over CDP and over WebDriver BiDi), and WebKitGTK's MiniBrowser on
// a virtual display of its own, driven by selenium-webdriver over W3C WebDriver through WebKitWebDriver. For WebKit
// a tab is a small object with the part of puppeteer's page that the tests use, so that a test reads the same in
// every engine; what WebDriver classic cannot do at all, each engine's entry in hianyok says, and why.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, By, Key } from 'selenium-webdriver';
import remote from 'selenium-webdriver/remote/index.js';

export const motor = process.env.FELADAT_MOTOR ?? 'chromium';

// The steps that an engine's driver cannot take, each with the reason the tests give when they leave it out.
export const hianyok = {
  chromium: {
    tarolasKi: 'Chromium has no preference that turns a page\'s sessionStorage off as Firefox\'s dom.storage.enabled '
      + 'does',
  },
  firefox: {
    kvota: 'WebDriver BiDi sets no storage quota for an origin, as CDP\'s Storage.overrideQuotaForOrigin does',
    metrikak: 'WebDriver BiDi tells no heap size of a page',
    sotetSema: 'puppeteer can emulate no colour scheme over WebDriver BiDi: the dark scheme is tried in a Firefox '
      + 'started in it',
    taroloLemezrol: 'a script run before the scripts of a page opened from disk reaches no sessionStorage of it in '
      + 'Firefox (SecurityError)',
    telefon: 'puppeteer can emulate no phone over WebDriver BiDi: the page is tried at a phone\'s width alone',
    akadalymentesFa: 'puppeteer reads no accessibility tree over WebDriver BiDi',
    ejtes: 'WebDriver BiDi drags no file from disk, and a script can make no dropped folder',
    fajlKerelmek: 'WebDriver BiDi sees no request for a file:// address, so neither the files the page loads from '
      + 'disk nor their failing can be watched (both are, opened over http)',
    szkriptNelkul: 'this Firefox\'s WebDriver BiDi cannot turn a page\'s JavaScript off',
  },
  webkit: {
    kvota: 'WebDriver classic sets no storage quota for an origin, as CDP\'s Storage.overrideQuotaForOrigin does',
    tarolasKi: 'MiniBrowser has no setting that turns a page\'s sessionStorage off as Firefox\'s dom.storage.enabled '
      + 'does',
    elott: 'WebDriver classic runs no script in a page before the page\'s own',
    dobozVisszavonas: 'the keys WebKitWebDriver sends reach the page but not MiniBrowser\'s key bindings, so Ctrl+Z '
      + 'runs no undo of the text area\'s own there (the page\'s undo, which the page runs, it does)',
    metrikak: 'WebDriver classic tells no heap size of a page',
    sotetSema: 'WebDriver classic can emulate no colour scheme: the dark scheme is tried in a MiniBrowser started '
      + 'in it',
    telefon: 'WebDriver classic can emulate no phone: the page is tried at a phone\'s width alone',
    akadalymentesFa: 'WebDriver classic reads no accessibility tree',
    masodikLap: 'WebDriver classic drives one tab of MiniBrowser\'s here, so no second page holds the store',
    ejtes: 'WebDriver classic drags no file from disk, and a script can make no dropped folder',
    memoria: 'WebDriver classic gives no handle on the browser\'s processes, whose memory is then not told apart',
    nagyFajl: 'WebKit\'s worker reads no file from a page opened from disk, so there the page reads the whole file and '
      + 'hands it over, which for 1 GiB is more memory than a test should take',
    fajlKerelmek: 'WebDriver classic sees no request, and WebKit times none of a file:// page\'s files, so the files '
      + 'it loads from disk are not seen (they are, opened over http, in the server\'s log)',
    naplo: 'WebDriver classic has no console log and runs nothing before the page\'s own scripts, so an error the '
      + 'page logs, or throws while it loads, is not seen (one it throws later is)',
    szkriptNelkul: 'WebDriver classic cannot turn a page\'s JavaScript off',
    ujraNyitas: 'WebKit opens the page again with the files it holds in its memory already, the broken one among them, '
      + 'and WebDriver classic cannot empty that cache',
  },
}[motor];

const elso = (...utak) => utak.find((ut) => ut && fs.existsSync(ut));
const aPathon = (nev) => (process.env.PATH ?? '').split(path.delimiter).filter(Boolean).map((m) => path.join(m, nev));

// The browser as FELADAT_CHROMIUM, FELADAT_FIREFOX or FELADAT_WEBKITDRIVER names it, or Debian's.
function program(kornyezetbeli, ...nevek) {
  const ut = elso(process.env[kornyezetbeli], ...nevek.flatMap((n) => (n.startsWith('/') ? [n] : aPathon(n))));
  if (!ut) {
    throw new Error(`no ${nevek[0]} found: install Debian's package, or set ${kornyezetbeli}`);
  }
  return ut;
}

// Chromium with only the flags that keep a headless browser off the network, in a profile of its own.
async function chromium(profil) {
  const kapcsolok = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${profil}`];
  // Chromium will not start as root without it.
  if (process.getuid?.() === 0) {
    kapcsolok.push('--no-sandbox');
  }
  const bongeszo = await puppeteer.launch({
    executablePath: program('FELADAT_CHROMIUM', 'chromium', 'chromium-browser', 'google-chrome'),
    ignoreDefaultArgs: true, args: kapcsolok, pipe: true,
  });
  // The tests copy and paste as a user does, through the clipboard, which Chromium lets a page use once granted.
  const cdp = await bongeszo.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  return bongeszo;
}

// Firefox ESR headless with puppeteer's profile, which turns off its updates, telemetry and first-run pages, less
// the one setting of it that would change what a page from disk may do: puppeteer lets every file:// document reach
// every other, where Firefox makes each its own origin. A saved file goes to letoltesek without a question, as the
// download settings of Firefox's preferences let a user choose. In the dark scheme, pages see the one that a user
// chooses in the preferences' "Website appearance". The memory tests ask it to minimize its memory, as about:memory's
// button of that name does, through the file that the FIFO setting of about:config makes in the folder holding the
// profile, where its memory reports then go too (memoriaFelszabaditasa). beallitasok are more preferences, as a user
// sets them in about:config.
function firefox(profil, letoltesek, sema, beallitasok = {}) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: program('FELADAT_FIREFOX', 'firefox-esr', 'firefox'), headless: true,
    userDataDir: profil, env: { ...process.env, TMPDIR: path.dirname(profil) },
    extraPrefsFirefox: {
      'memory_info_dumper.watch_fifo.enabled': true,
      'memory_info_dumper.watch_fifo.directory': path.dirname(profil),
      'security.fileuri.strict_origin_policy': true,
      'browser.download.folderList': 2,
      'browser.download.dir': letoltesek,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      ...(sema === 'dark' ? { 'layout.css.prefers-color-scheme.content-override': 0 } : {}),
      ...beallitasok,
    },
  });
}

// A virtual display of its own, so that tests in parallel do not share one; its number is what Xvfb writes when it
// is ready.
async function virtualisKijelzo() {
  const xvfb = spawn(program('FELADAT_XVFB', 'Xvfb'),
    ['-displayfd', '3', '-screen', '0', '1600x4000x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let hibaKimenet = '';
  xvfb.stderr.on('data', (d) => { hibaKimenet += d; });
  const szam = await new Promise((kesz, hiba) => {
    let olvasott = '';
    xvfb.stdio[3].on('data', (d) => {
      olvasott += d;
      if (olvasott.includes('\n')) {
        kesz(olvasott.trim());
      }
    });
    xvfb.once('exit', (kod) => hiba(new Error(`Xvfb ended with ${kod}: ${hibaKimenet}`)));
  });
  return { kijelzo: `:${szam}`, leallitas: () => xvfb.kill() };
}

// MiniBrowser, WebKitGTK's own browser, through WebKitWebDriver on the loopback address; in the dark scheme with
// GTK's dark theme, whose scheme its pages see, as a user's desktop sets it.
async function webkit(sema) {
  const x = await virtualisKijelzo();
  const szolgaltatas = new remote.DriverService.Builder(program('FELADAT_WEBKITDRIVER', 'WebKitWebDriver'))
    .setHostname('127.0.0.1').addArguments('--host=127.0.0.1')
    .setEnvironment({ ...process.env, DISPLAY: x.kijelzo, ...(sema === 'dark' ? { GTK_THEME: 'Adwaita:dark' } : {}) })
    .build();
  try {
    const cim = await szolgaltatas.start(20000);
    const miniBrowser = program('FELADAT_MINIBROWSER', ...['4.1', '4.0', '6.0'].map((v) =>
      `/usr/lib/${os.arch() === 'arm64' ? 'aarch64' : 'x86_64'}-linux-gnu/webkit2gtk-${v}/MiniBrowser`));
    const vezeto = await new Builder().usingServer(cim).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).build();
    return {
      vezeto,
      async close() {
        try {
          await vezeto.quit();
        } finally {
          await szolgaltatas.kill();
          x.leallitas();
        }
      },
    };
  } catch (hiba) {
    await szolgaltatas.kill();
    x.leallitas();
    throw hiba;
  }
}

// Starts the engine: the browser itself, puppeteer's or WebDriver's; letoltesek is where a saved file goes. sema is
// the colour scheme that Firefox and WebKit start in, light or dark; Chromium's tests emulate theirs. Firefox takes
// more preferences, firefoxBeallitasok.
export function bongeszoInditasa(profil, letoltesek, sema = 'light', firefoxBeallitasok = {}) {
  return { chromium: () => chromium(profil), firefox: () => firefox(profil, letoltesek, sema, firefoxBeallitasok),
    webkit: () => webkit(sema) }[motor]();
}

// --- A WebKit tab with the part of puppeteer's page that the tests use ------------------------------------------

// puppeteer's names of the keys that the tests press.
const billentyuk = { Control: Key.CONTROL, Shift: Key.SHIFT, Backspace: Key.BACK_SPACE, ArrowRight: Key.ARROW_RIGHT,
  ArrowLeft: Key.ARROW_LEFT, ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, Enter: Key.ENTER, Tab: Key.TAB,
  End: Key.END, Home: Key.HOME, Escape: Key.ESCAPE };
const billentyu = (nev) => billentyuk[nev] ?? (/^Key[A-Z]$/.test(nev) ? nev.slice(3).toLowerCase() : nev);

// A function of the test run in the page with its arguments; its value, a promise's too, comes back.
const hivas = (fv) => `return (${fv}).apply(null, arguments);`;

export class WebDriverLap {
  constructor(vezeto) {
    this.vezeto = vezeto;
    // The modifier keys held down: each key pressed, and each text typed, is sent with them down.
    const lenyomva = [];
    const kuldes = async (lepes) => {
      const sor = this.vezeto.actions();
      lenyomva.forEach((k) => sor.keyDown(k));
      lepes(sor);
      [...lenyomva].reverse().forEach((k) => sor.keyUp(k));
      await sor.perform();
    };
    this.keyboard = {
      down: async (nev) => {
        lenyomva.push(billentyu(nev));
      },
      up: async (nev) => {
        lenyomva.splice(lenyomva.indexOf(billentyu(nev)), 1);
      },
      press: (nev) => kuldes((sor) => sor.keyDown(billentyu(nev)).keyUp(billentyu(nev))),
      // A line end is the Enter key, as puppeteer types it.
      type: (szoveg) => kuldes((sor) =>
        sor.sendKeys(...szoveg.split('\n').flatMap((darab, i) => (i > 0 ? [Key.ENTER, darab] : [darab])))),
    };
  }

  // A click of the pointer at x, y of the viewport, and the pointer moved there, as puppeteer's mouse does them.
  get mouse() {
    const ide = (x, y) => this.vezeto.actions().move({ x: Math.round(x), y: Math.round(y) });
    return { click: (x, y) => ide(x, y).click().perform(), move: (x, y) => ide(x, y).perform() };
  }

  evaluate(fv, ...ertekek) {
    return this.vezeto.executeScript(typeof fv === 'function' ? hivas(fv) : `return (${fv});`, ...ertekek);
  }

  $eval(valaszto, fv, ...ertekek) {
    return this.vezeto.executeScript(
      `const e = document.querySelector(arguments[0]);
       if (e === null) throw new Error('no element matches ' + arguments[0]);
       return (${fv}).apply(null, [e, ...[...arguments].slice(1)]);`, valaszto, ...ertekek);
  }

  $$eval(valaszto, fv, ...ertekek) {
    return this.vezeto.executeScript(
      `return (${fv}).apply(null, [[...document.querySelectorAll(arguments[0])], ...[...arguments].slice(1)]);`,
      valaszto, ...ertekek);
  }

  $(valaszto) {
    return this.vezeto.findElement(By.css(valaszto));
  }

  // The pointer moved onto the element, as a user's.
  async hover(valaszto) {
    await this.vezeto.actions().move({ origin: await this.$(valaszto) }).perform();
  }

  focus(valaszto) {
    return this.$eval(valaszto, (e) => e.focus());
  }

  // A click of the pointer at the element, as a user's.
  async click(valaszto) {
    await (await this.$(valaszto)).click();
  }

  // As puppeteer chooses an option: the value set, then the events a user's choice fires.
  select(valaszto, ertek) {
    return this.$eval(valaszto, (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('input', { bubbles: true }));
      e.dispatchEvent(new Event('change', { bubbles: true }));
    }, ertek);
  }

  async waitForFunction(fv, { timeout = 30000 } = {}, ...ertekek) {
    await this.vezeto.wait(async () => Boolean(await this.evaluate(fv, ...ertekek)), timeout);
  }

  // The inner size of the window, set by its outer size, which holds MiniBrowser's own bars too.
  async setViewport({ width, height }) {
    const ablak = this.vezeto.manage().window();
    const meretek = () => Promise.all([this.evaluate(() => [innerWidth, innerHeight]), ablak.getRect()]);
    for (let i = 0; i < 3; ++i) {
      let [belso, kulso] = await meretek();
      // Just after a resize the window's rect can be read before its view has followed it, a view larger than its
      // window: read both again until the view fits, as a window's bars are never of a negative size.
      for (let j = 0; j < 40 && (kulso.width < belso[0] || kulso.height < belso[1]); ++j) {
        await new Promise((kesz) => setTimeout(kesz, 50));
        [belso, kulso] = await meretek();
      }
      if (belso[0] === width && belso[1] === height) {
        return;
      }
      const meret = { width: kulso.width + width - belso[0], height: kulso.height + height - belso[1] };
      try {
        await ablak.setRect(meret);
      } catch (hiba) {
        hiba.message += ` (the window ${JSON.stringify(kulso)}, its view ${belso}, asked ${JSON.stringify(meret)})`;
        throw hiba;
      }
    }
  }

  // WebDriver's screenshot is of the view, so for the whole page the window is made as tall as the page first.
  async screenshot({ path: ut, fullPage = false }) {
    let regi = null;
    if (fullPage) {
      regi = await this.evaluate(() => [innerWidth, innerHeight]);
      await this.setViewport({ width: regi[0],
        height: await this.evaluate(() => document.documentElement.scrollHeight) });
    }
    fs.writeFileSync(ut, Buffer.from(await this.vezeto.takeScreenshot(), 'base64'));
    if (regi !== null) {
      await this.setViewport({ width: regi[0], height: regi[1] });
    }
  }

  // The page loaded again in its tab, as the browser's reload button does; what the harness watches in the page
  // (bongeszo.mjs) is set up again after, as after the first load.
  async reload() {
    await this.vezeto.navigate().refresh();
    await this.betoltesUtan?.();
  }

  // The one window stays, empty, for the next page.
  async close() {
    await this.vezeto.get('about:blank');
  }
}
