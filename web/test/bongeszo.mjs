// What the browser tests and the speed script share: Debian's Chromium started headless as a user's browser runs,
// the page opened from disk or from a static server on this machine with every request it makes checked, input
// given to it as a user gives it, and the expected results of the end-to-end cases.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const kornyezetiValtozo = (nev) => {
  const ertek = process.env[nev];
  if (!ertek) {
    throw new Error(`${nev} is not set: run the browser tests with ctest --preset web`);
  }
  return ertek;
};

export const oldalMappa = path.resolve(kornyezetiValtozo('FELADAT_OLDAL'));
export const forrasMappa = path.resolve(kornyezetiValtozo('FELADAT_FORRAS'));
export const esetMappa = path.join(forrasMappa, 'tests', 'cases');
export const peldaMappa = path.join(forrasMappa, 'examples');
export const megnyitasModja = process.env.FELADAT_MEGNYITAS ?? 'file';

// Chromium as FELADAT_CHROMIUM names it, or the first of Debian's and the usual names on the PATH.
function chromium() {
  if (process.env.FELADAT_CHROMIUM) {
    return process.env.FELADAT_CHROMIUM;
  }
  for (const nev of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const mappa of (process.env.PATH ?? '').split(path.delimiter).filter(Boolean)) {
      const ut = path.join(mappa, nev);
      if (fs.existsSync(ut)) {
        return ut;
      }
    }
  }
  throw new Error('no Chromium on the PATH: install Debian\'s chromium, or set FELADAT_CHROMIUM');
}

const tipusok = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };

// A static server of the page's folder on the loopback address, as any static host serves it: a file by its path,
// nothing outside the folder.
function kiszolgalo(mappa) {
  const szerver = http.createServer((keres, valasz) => {
    const ut = decodeURIComponent(new URL(keres.url, 'http://localhost').pathname);
    const fajl = path.join(mappa, ut === '/' ? 'index.html' : ut);
    if (!fajl.startsWith(mappa + path.sep)) {
      valasz.writeHead(403).end();
      return;
    }
    fs.readFile(fajl, (hiba, tartalom) => {
      if (hiba) {
        valasz.writeHead(404).end();
        return;
      }
      valasz.writeHead(200, { 'Content-Type': tipusok[path.extname(fajl)] ?? 'application/octet-stream' });
      valasz.end(tartalom);
    });
  });
  return new Promise((kesz) => szerver.listen(0, '127.0.0.1', () => kesz(szerver)));
}

// Starts Chromium with only the flags that keep a headless browser off the network, in a profile of its own, and
// the server when the page is opened from one. gyoker is the address of the page's folder, ending in "/".
export async function inditas() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-chromium-'));
  const kapcsolok = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${profil}`];
  // Chromium will not start as root without it.
  if (process.getuid?.() === 0) {
    kapcsolok.push('--no-sandbox');
  }
  const bongeszo = await puppeteer.launch({ executablePath: chromium(), ignoreDefaultArgs: true, args: kapcsolok,
    pipe: true });
  let szerver = null;
  let gyoker = pathToFileURL(oldalMappa + path.sep).href;
  if (megnyitasModja === 'http') {
    szerver = await kiszolgalo(oldalMappa);
    gyoker = `http://127.0.0.1:${szerver.address().port}/`;
  }
  // The tests copy and paste as a user does, through the clipboard.
  const cdp = await bongeszo.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  return {
    bongeszo,
    gyoker,
    async leallitas() {
      await bongeszo.close();
      szerver?.close();
      fs.rmSync(profil, { recursive: true, force: true });
    },
  };
}

export const allapotra = (lap, ido = 20000) =>
  lap.waitForFunction(() => document.body.dataset.allapot !== undefined, { timeout: ido });

// Opens the page in a new tab, with elott run in the page before its scripts, and waits for its first computation.
// Every request is intercepted: one outside the page's folder is refused and kept in kint, the others in bent. The
// files named in hianyzik fail to load, as if they were missing.
// The page opened is the one at gyoker, the folder of the page built unless another is given.
export async function megnyitas(kornyezet, { hash = '', elott = null, hianyzik = [], gyoker = kornyezet.gyoker } = {}) {
  const lap = await kornyezet.bongeszo.newPage();
  await lap.setViewport({ width: 1280, height: 1000 });
  const kerelmek = { bent: [], kint: [], hibak: [], naplo: [] };
  await lap.setRequestInterception(true);
  lap.on('request', (kerelem) => {
    const url = kerelem.url();
    if (url.startsWith(gyoker)) {
      kerelmek.bent.push(url);
      if (hianyzik.includes(url.slice(gyoker.length))) {
        kerelem.abort();
      } else {
        kerelem.continue();
      }
    } else if (url.startsWith('data:') || url.startsWith('blob:')) {
      // Content that the page carries or made itself: the program's WebAssembly inside feladat.js, a saved report.
      kerelem.continue();
    } else {
      kerelmek.kint.push(url.slice(0, 200));
      kerelem.abort();
    }
  });
  lap.on('pageerror', (hiba) => kerelmek.hibak.push(hiba.message));
  // An error in the console, such as a policy that blocked something, except that of a file made to fail.
  lap.on('console', (uzenet) => {
    const hely = uzenet.location().url ?? '';
    if (uzenet.type() === 'error' && !hianyzik.some((fajl) => hely === gyoker + fajl)) {
      kerelmek.naplo.push(uzenet.text().slice(0, 200));
    }
  });
  if (elott !== null) {
    await lap.evaluateOnNewDocument(elott);
  }
  await lap.goto(`${gyoker}index.html${hash}`);
  await allapotra(lap);
  return { lap, kerelmek };
}

// Run in the page before its scripts: counts the workers it starts in window.munkasDb.
export const munkasokSzamlalasa = () => {
  const Eredeti = window.Worker;
  window.munkasDb = 0;
  window.Worker = class extends Eredeti {
    constructor(...args) {
      super(...args);
      window.munkasDb += 1;
    }
  };
};

// Closes the tab after checking that it asked for nothing outside its folder, and threw and logged no error.
export async function bezaras({ lap, kerelmek }) {
  await lap.close();
  assert.deepEqual(kerelmek.kint, [], 'the page asked for something outside its folder');
  assert.deepEqual(kerelmek.hibak, [], 'the page threw');
  assert.deepEqual(kerelmek.naplo, [], 'the page logged an error');
}

// For a file of tests on one page: Chromium and the page are started before its tests and ended after them, and
// the tests find the tab in lap.
export function kozosOldal() {
  const kozos = {};
  before(async () => {
    kozos.kornyezet = await inditas();
    kozos.oldal = await megnyitas(kozos.kornyezet);
    kozos.lap = kozos.oldal.lap;
  });
  after(async () => {
    try {
      if (kozos.oldal) {
        await bezaras(kozos.oldal);
      }
    } finally {
      await kozos.kornyezet?.leallitas();
    }
  });
  return kozos;
}

// Runs valtozas, which gives the page new input, and waits for the computation it starts, ido ms at the most.
export async function szamitasra(lap, valtozas, ido) {
  await lap.evaluate(() => delete document.body.dataset.allapot);
  await valtozas();
  await allapotra(lap, ido);
}

// Pastes szoveg over the whole text area through the clipboard, as a user does with Ctrl+A and Ctrl+V. An empty
// text is the text area emptied with Backspace instead, since pasting nothing changes nothing.
export async function beillesztes(lap, szoveg) {
  await lap.focus('#bemenet');
  await lap.keyboard.down('Control');
  await lap.keyboard.press('KeyA', { commands: ['selectAll'] });
  await lap.keyboard.up('Control');
  if (szoveg === '') {
    await szamitasra(lap, () => lap.keyboard.press('Backspace'));
    return;
  }
  await lap.evaluate((s) => navigator.clipboard.writeText(s), szoveg);
  await szamitasra(lap, async () => {
    await lap.keyboard.down('Control');
    await lap.keyboard.press('KeyV', { commands: ['paste'] });
    await lap.keyboard.up('Control');
  });
}

// Opens the file at ut with the page's "Open file" control.
export async function fajlMegnyitasa(lap, ut) {
  const valaszto = await lap.$('#fajl');
  await szamitasra(lap, () => valaszto.uploadFile(ut));
}

// What the page shows: the report and the messages as text, and the status.
export const eredmeny = (lap) =>
  lap.evaluate(() => ({
    jelentes: document.getElementById('jelentes').textContent,
    uzenet: document.getElementById('uzenet').textContent,
    allapot: document.body.dataset.allapot,
  }));

// Fails unless szoveg, as UTF-8, is exactly the bytes vart.
export function bajtonkent(szoveg, vart, mi) {
  const bajtok = Buffer.from(szoveg, 'utf8');
  if (!bajtok.equals(vart)) {
    assert.fail(`${mi} differs: ${vart.length} bytes expected, ${bajtok.length} shown\n--- expected:\n` +
      `${vart.toString('utf8')}--- shown:\n${szoveg}---`);
  }
}

const olvasas = (ut) => (fs.existsSync(ut) ? fs.readFileSync(ut) : Buffer.alloc(0));

// The end-to-end cases that read a data set and nothing else, and the examples: each its input, the expected
// standard output and standard error (empty when absent) and status (0 when absent).
export function esetek() {
  const lista = [];
  for (const fajl of fs.readdirSync(esetMappa).filter((f) => f.endsWith('.in')).sort()) {
    const nev = fajl.slice(0, -'.in'.length);
    // A case with arguments is about the command line, which the page does not have.
    if (!fs.existsSync(path.join(esetMappa, `${nev}.args`))) {
      lista.push({ nev, bemenet: path.join(esetMappa, fajl) });
    }
  }
  for (const fajl of fs.readdirSync(peldaMappa).filter((f) => f.endsWith('.txt')).sort()) {
    lista.push({ nev: fajl.slice(0, -'.txt'.length), bemenet: path.join(peldaMappa, fajl), pelda: true });
  }
  return lista.map((eset) => {
    const alap = path.join(esetMappa, eset.nev);
    const allapot = fs.existsSync(`${alap}.status`) ? fs.readFileSync(`${alap}.status`, 'utf8').trim() : '0';
    return { ...eset, adat: fs.readFileSync(eset.bemenet), ki: olvasas(`${alap}.out`), hiba: olvasas(`${alap}.err`),
      allapot };
  });
}

// The run's record that the page keeps: its answers, and the place its message names.
export const futasRekord = (lap) => lap.evaluate(() => window.feladatFutas);

// The range in a text area of the bytes of adat from eltolas, hossz long: a text area holds the text of the bytes
// with every CR LF and lone CR made LF.
export function szovegbeliTartomany(adat, eltolas, hossz) {
  const eleje = adat.subarray(0, eltolas).toString('utf8').replace(/\r\n?/g, '\n').length;
  return [eleje, eleje + adat.subarray(eltolas, eltolas + hossz).toString('utf8').length];
}

// Checks that a message names the record's place, and that the text area selects the bytes there.
export async function helyEllenorzese(lap, adat, uzenet) {
  const { hely } = await futasRekord(lap);
  assert.equal(hely !== null, uzenet !== '', `the record names a place: ${JSON.stringify(hely)}, the message: ${uzenet}`);
  if (hely !== null) {
    assert.ok(uzenet.includes(`:${hely.sor}:${hely.oszlop}: `),
      `the message does not name line ${hely.sor}, column ${hely.oszlop}: ${uzenet}`);
    assert.deepEqual(await lap.$eval('#bemenet', (e) => [e.selectionStart, e.selectionEnd]),
      szovegbeliTartomany(adat, hely.eltolas, hely.hossz), `the selection is not the place ${JSON.stringify(hely)}`);
  }
}
