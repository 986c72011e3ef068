// The browser and the page in it, for the browser tests and the speed script: the engine of FELADAT_MOTOR
// (motorok.mjs) started as a user's browser runs, the page opened from disk or from a static server on this machine
// with the requests it makes and the errors it throws watched, and closed checked; the screen it is shown on. A
// person's actions on it are in muveletek.mjs, what a test expects of it in elvarasok.mjs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { WebDriverLap, bongeszoInditasa, hianyok, motor } from './motorok.mjs';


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

// The folder kept in the build tree for what a test writes (screenshots, files it opens), under the parts given, made
// if it is not there yet.
export function kimenet(...reszek) {
  const mappa = path.join(kornyezetiValtozo('FELADAT_KIMENET'), ...reszek);
  fs.mkdirSync(mappa, { recursive: true });
  return mappa;
}

const tipusok = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };

// A static server of the page's folder on the loopback address, as any static host serves it: a file by its path,
// nothing outside the folder. Each address asked for is kept in its naplo.
function kiszolgalo(mappa) {
  const szerver = http.createServer((keres, valasz) => {
    szerver.naplo.push(keres.url);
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
  szerver.naplo = [];
  return new Promise((kesz) => szerver.listen(0, '127.0.0.1', () => kesz(szerver)));
}

const cimE = (szerver) => `http://127.0.0.1:${szerver.address().port}/`;

// Why the engine cannot take a step (one of the keys of motorok.mjs's hianyok), or null when it can.
export function nemFut(lepes) {
  if ((lepes === 'fajlKerelmek' || lepes === 'taroloLemezrol') && megnyitasModja !== 'file') {
    return null;
  }
  return hianyok[lepes] ?? null;
}

// Starts the engine in a profile of its own, and the server when the page is opened from one. gyoker is the
// address of the page's folder, ending in "/"; a file that the page saves goes to letoltesek, and the engine's own
// files to mappa. Firefox and WebKit start in the colour scheme sema (motorok.mjs), Firefox with the preferences
// firefoxBeallitasok too.
export async function inditas({ sema = 'light', firefoxBeallitasok = {} } = {}) {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), `feladat-${motor}-`));
  const letoltesek = path.join(profil, 'letoltesek');
  fs.mkdirSync(letoltesek);
  let bongeszo = null;
  let szerver = null;
  try {
    bongeszo = await bongeszoInditasa(path.join(profil, 'profil'), letoltesek, sema, firefoxBeallitasok);
    let gyoker = pathToFileURL(oldalMappa + path.sep).href;
    if (megnyitasModja === 'http') {
      szerver = await kiszolgalo(oldalMappa);
      gyoker = cimE(szerver);
    }
    // Said in the test's output, since it holds for every test of the file.
    if (nemFut('naplo')) {
      console.log(`# ${motor}: ${nemFut('naplo')}`);
    }
    return {
      bongeszo,
      gyoker,
      szerver,
      letoltesek,
      mappa: profil,
      async leallitas() {
        try {
          await bongeszo.close();
        } finally {
          szerver?.close();
          szerver?.closeAllConnections();
          fs.rmSync(profil, { recursive: true, force: true });
        }
      },
    };
  } catch (hiba) {
    await bongeszo?.close();
    szerver?.close();
    fs.rmSync(profil, { recursive: true, force: true });
    throw hiba;
  }
}

// The errors each puppeteer tab threw, and who waits to hear of the next.
const hibaFigyelok = new WeakMap();

// Waits for the page's status, ido ms at the most, or for an error the page throws first, which no status would
// follow.
export function allapotra(lap, ido = 20000) {
  const varas = lap.waitForFunction(() => document.body.dataset.allapot !== undefined, { timeout: ido });
  const figyelo = hibaFigyelok.get(lap);
  if (figyelo === undefined) {
    return varas;
  }
  return Promise.race([varas, new Promise((_, hiba) => figyelo.varok.add(hiba))]).finally(() => figyelo.varok.clear());
}

// A copy of the page's folder in a folder of its own, without the files named in hianyzik, and with the text of each
// file named in valtozasok changed by its function.
export function oldalMasolata({ hianyzik = [], valtozasok = {} } = {}) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-masolat-'));
  for (const fajl of fs.readdirSync(oldalMappa).filter((f) => !hianyzik.includes(f))) {
    const [forras, cel] = [path.join(oldalMappa, fajl), path.join(mappa, fajl)];
    if (fajl in valtozasok) {
      fs.writeFileSync(cel, valtozasok[fajl](fs.readFileSync(forras, 'utf8')));
    } else {
      fs.copyFileSync(forras, cel);
    }
  }
  return mappa;
}

// A copy of the page's folder without the files named in hianyzik, opened from disk or from a server of its own,
// for an engine whose driver cannot make a request fail: there they are missing indeed.
async function hianyosMasolat(hianyzik) {
  const mappa = oldalMasolata({ hianyzik });
  const szerver = megnyitasModja === 'http' ? await kiszolgalo(mappa) : null;
  return {
    gyoker: szerver ? cimE(szerver) : pathToFileURL(mappa + path.sep).href,
    szerver,
    eltakaritas() {
      szerver?.close();
      szerver?.closeAllConnections();
      fs.rmSync(mappa, { recursive: true, force: true });
    },
  };
}

// Each request that puppeteer sees is intercepted: one outside the page's folder is refused and kept in kint, the
// others in bent. The files named in hianyzik fail to load, as if they were missing. An error whose text tures
// matches is one the test expects, and is not kept.
async function kerelmekFigyelese(lap, gyoker, kerelmek, hianyzik, tures) {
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
  const figyelo = { varok: new Set() };
  hibaFigyelok.set(lap, figyelo);
  lap.on('pageerror', (hiba) => {
    if (tures?.test(hiba.message)) {
      return;
    }
    kerelmek.hibak.push(hiba.message);
    figyelo.varok.forEach((elutasitas) => elutasitas(new Error(`the page threw: ${hiba.message}`)));
  });
  // An error in the console, such as a policy that blocked something, except that of a file made to fail.
  lap.on('console', (uzenet) => {
    const hely = uzenet.location().url ?? '';
    if (uzenet.type() === 'error' && !hianyzik.some((fajl) => hely === gyoker + fajl) && !tures?.test(uzenet.text())) {
      kerelmek.naplo.push(uzenet.text().slice(0, 200));
    }
  });
}

// In WebKit, what the page did is read from the page itself once it has loaded: the errors it throws from then on,
// what its policy blocked, and what it loaded, which WebKit times for a page from a server.
function oldalbeliFigyeles() {
  window.feladatHibak = [];
  window.addEventListener('error', (e) => window.feladatHibak.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => window.feladatHibak.push(String(e.reason)));
  document.addEventListener('securitypolicyviolation', (e) => window.feladatHibak.push(`blocked ${e.blockedURI}`));
}
const oldalbeliKerelmek = () => ({
  betoltott: performance.getEntries().filter((e) => e.entryType === 'navigation' || e.entryType === 'resource')
    .map((e) => e.name),
  hibak: window.feladatHibak ?? ['the page was left before it was checked'],
});

// Opens the page in a new tab, with elott run in the page before its scripts, and waits for its first computation,
// or for what varas waits for. The requests it makes are kept: those of its folder in bent, any other in kint. The
// files named in hianyzik fail to load, as if they were missing; the errors whose text tures matches are expected.
// The page is the one built, or the one in the folder at the address masik.
export async function megnyitas(kornyezet,
  { hash = '', elott = null, hianyzik = [], masik = null, varas = allapotra, tures = null } = {}) {
  if (elott !== null && nemFut('elott')) {
    throw new Error(nemFut('elott'));
  }
  // Chromium's driver fails a request; Firefox's sees none for a file:// address, and WebKit's none at all.
  const masolat = hianyzik.length > 0 && motor !== 'chromium' ? await hianyosMasolat(hianyzik) : null;
  const gyoker = masolat?.gyoker ?? masik ?? kornyezet.gyoker;
  const szerver = masolat ? masolat.szerver : kornyezet.szerver;
  const kerelmek = { bent: [], kint: [], hibak: [], naplo: [] };
  const oldal = { lap: null, kerelmek, gyoker, szerver, tures, eltakaritas: () => masolat?.eltakaritas() };
  if (szerver) {
    szerver.naplo.length = 0;
  }
  try {
    if (motor === 'webkit') {
      oldal.lap = new WebDriverLap(kornyezet.bongeszo.vezeto);
      await oldal.lap.setViewport({ width: 1280, height: 1000 });
      await kornyezet.bongeszo.vezeto.get(`${gyoker}index.html${hash}`);
      oldal.lap.betoltesUtan = () => oldal.lap.evaluate(oldalbeliFigyeles);
      await oldal.lap.betoltesUtan();
    } else {
      oldal.lap = await kornyezet.bongeszo.newPage();
      await oldal.lap.setViewport({ width: 1280, height: 1000 });
      await kerelmekFigyelese(oldal.lap, gyoker, kerelmek, motor === 'chromium' ? hianyzik : [], tures);
      if (elott !== null) {
        await oldal.lap.evaluateOnNewDocument(elott);
      }
      await oldal.lap.goto(`${gyoker}index.html${hash}`);
    }
    await varas(oldal.lap);
  } catch (hiba) {
    // A page that did not come up leaves nothing open behind it: not its tab, nor its copy's server.
    await oldal.lap?.close().catch(() => {});
    oldal.eltakaritas();
    throw hiba;
  }
  return oldal;
}

// The addresses of the page's folder that it asked for, as far as the engine lets them be seen: puppeteer's for
// Chromium, and for Firefox over http; the server's log for WebKit over http.
export function betoltottFajlok({ kerelmek, gyoker, szerver }) {
  if (motor === 'chromium' || (motor === 'firefox' && megnyitasModja === 'http')) {
    return kerelmek.bent;
  }
  if (megnyitasModja === 'http') {
    return szerver.naplo.map((ut) => new URL(ut, gyoker).href);
  }
  throw new Error(nemFut('fajlKerelmek'));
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
export async function bezaras({ lap, kerelmek, gyoker, tures, eltakaritas }) {
  try {
    if (motor === 'webkit') {
      const { betoltott, hibak } = await lap.evaluate(oldalbeliKerelmek);
      kerelmek.kint.push(...betoltott.filter((url) => !url.startsWith(gyoker) && !/^(data|blob):/.test(url)));
      kerelmek.hibak.push(...hibak.filter((hiba) => !tures?.test(hiba)));
    }
    await lap.close();
  } finally {
    eltakaritas();
  }
  assert.deepEqual(kerelmek.kint, [], 'the page asked for something outside its folder');
  assert.deepEqual(kerelmek.hibak, [], 'the page threw');
  assert.deepEqual(kerelmek.naplo, [], 'the page logged an error');
}

// For a file of tests that open pages of their own: the engine is started before its tests and ended after them.
// The tests find it in kornyezet, and lapon runs a test on a page of its own.
export function kozosBongeszo() {
  // A browser for each colour scheme asked for, started the first time it is: Chromium's one emulates either scheme
  // in each tab, while Firefox and WebKit, whose drivers cannot, show a tab the scheme their browser started in.
  const kornyezetek = new Map();
  const kornyezet = (sema) => {
    const kulcs = nemFut('sotetSema') === null ? 'light' : sema;
    if (!kornyezetek.has(kulcs)) {
      kornyezetek.set(kulcs, inditas({ sema: kulcs }));
    }
    return kornyezetek.get(kulcs);
  };
  const kozos = {
    kornyezet: null,
    // Runs teszt on a page opened with beallitas (as megnyitas takes them) in the colour scheme sema, then closes
    // it, checking that it asked for nothing outside its folder and threw nothing.
    async lapon({ sema = 'light', ...beallitas }, teszt) {
      const oldal = await megnyitas(await kornyezet(sema), beallitas);
      try {
        if (nemFut('sotetSema') === null) {
          await oldal.lap.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: sema }]);
        }
        await teszt(oldal.lap, oldal);
      } finally {
        await bezaras(oldal);
      }
    },
  };
  before(async () => {
    kozos.kornyezet = await kornyezet('light');
  });
  after(async () => {
    for (const inditva of await Promise.allSettled(kornyezetek.values())) {
      await inditva.value?.leallitas();
    }
  });
  return kozos;
}

// Two frames, by which a new size or data set has been seen and the pictures drawn again for it.
export const ketKepkocka = (lap) =>
  lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(kesz)))));

// The page on a screen szel by magas, a phone's below 600 px where the driver can emulate one; false when the
// engine's window cannot be made so narrow.
export async function kepernyo(lap, szel, magas) {
  const telefon = szel < 600 && nemFut('telefon') === null;
  await lap.setViewport({ width: szel, height: magas, ...(telefon ? { isMobile: true, hasTouch: true } : {}) });
  await ketKepkocka(lap);
  return (await lap.evaluate(() => innerWidth)) === szel;
}

// For a file of tests on one page: the engine and the page are started before its tests and ended after them, and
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
