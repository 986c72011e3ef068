// What the browser tests and the speed script share: the engine of FELADAT_MOTOR (motorok.mjs) started as a user's
// browser runs, the page opened from disk or from a static server on this machine with the requests it makes
// checked, input given to it as a user gives it, and the expected results of the end-to-end cases. Where an engine's
// driver cannot take a step as a user does, the closest one it can is taken and the test says so.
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

// The text of an example, and the report that the program writes of it.
export const pelda = (nev) => fs.readFileSync(path.join(peldaMappa, `${nev}.txt`), 'utf8');
export const vartJelentes = (nev) => fs.readFileSync(path.join(esetMappa, `${nev}.out`));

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

// Waits, ido ms at the most, till the page's store holds the bytes of the input now, as a person who reloads after a
// moment finds them: WebKitGTK's store, which keeps a file's bytes where it refuses its Blob, takes a while.
export async function tarolasra(lap, ido = 10000) {
  await lap.evaluate(() => {
    window.feladatTarolva = null;
  });
  await lap.waitForFunction(() => {
    if (window.feladatTarolva === null) {
      window.feladatTarolva = false;
      const kulcs = history.state?.bemenet;
      const nyitas = indexedDB.open('feladat');
      nyitas.onsuccess = () => {
        const db = nyitas.result;
        try {
          const keres = db.transaction('bemenet').objectStore('bemenet').getKey(kulcs);
          keres.onsuccess = () => {
            window.feladatTarolva = keres.result === undefined ? null : true;
          };
          keres.onerror = () => {
            window.feladatTarolva = null;
          };
        } catch {
          window.feladatTarolva = null;
        }
        db.close();
      };
      nyitas.onerror = () => {
        window.feladatTarolva = null;
      };
    }
    return window.feladatTarolva === true;
  }, { timeout: ido });
}

// Runs valtozas, which gives the page new input, and waits for the computation it starts, ido ms at the most.
export async function szamitasra(lap, valtozas, ido) {
  await lap.evaluate(() => delete document.body.dataset.allapot);
  await valtozas();
  await allapotra(lap, ido);
}

// Puts szoveg on the clipboard: a string, or { eleje, sor, darab, vege }, the text eleje, darab copies of sor, then
// vege, made in the page, as a text of 100 MB is sent to it too slowly. WebKit lets a page write there only while
// it handles a user's action, so there the page writes it on a click of the pointer on its heading, which does
// nothing else.
export async function vagolapra(lap, szoveg) {
  await lap.evaluate((s) => {
    const { eleje = '', sor = '', darab = 0, vege = '' } = typeof s === 'string' ? { eleje: s } : s;
    window.feladatVagolapra = `${eleje}${sor.repeat(darab)}${vege}`;
  }, szoveg);
  if (motor !== 'webkit') {
    await lap.evaluate(() => navigator.clipboard.writeText(window.feladatVagolapra));
  } else {
    await lap.evaluate(() => {
      document.querySelector('h1').addEventListener('click', () => {
        window.feladatVagolap = navigator.clipboard.writeText(window.feladatVagolapra)
          .then(() => 'written', (hiba) => String(hiba));
      }, { once: true });
    });
    await lap.click('h1');
    assert.equal(await lap.evaluate(() => window.feladatVagolap), 'written', 'the clipboard was not written');
  }
  await lap.evaluate(() => delete window.feladatVagolapra);
}

// Presses the key kod with Ctrl held, as a user does. In Chromium the press names parancs, the editing command that
// the chord runs, since a headless Chromium has no menu to run it.
export async function ctrlBillentyu(lap, kod, parancs = null) {
  await lap.keyboard.down('Control');
  await lap.keyboard.press(kod, parancs !== null && motor === 'chromium' ? { commands: [parancs] } : {});
  await lap.keyboard.up('Control');
}

// Pastes szoveg, as vagolapra takes it, at the text area's caret or over its selection through the clipboard, as a
// user does with Ctrl+V, and waits for the computation it starts.
export async function beillesztesIde(lap, szoveg) {
  await vagolapra(lap, szoveg);
  await lap.focus('#bemenet');
  await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'));
}

// Pastes szoveg over the whole text area through the clipboard, as a user does with Ctrl+A and Ctrl+V. An empty
// text is the text area emptied with Backspace instead, since pasting nothing changes nothing.
export async function beillesztes(lap, szoveg) {
  if (szoveg === '') {
    await lap.focus('#bemenet');
    await ctrlBillentyu(lap, 'KeyA', 'selectAll');
    await szamitasra(lap, () => lap.keyboard.press('Backspace'));
    return;
  }
  await vagolapra(lap, szoveg);
  await lap.focus('#bemenet');
  await ctrlBillentyu(lap, 'KeyA', 'selectAll');
  await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'));
}

// The input the program was last given, as text: the page hands it bytes or a Blob.
export const programBemenete = (lap) => lap.evaluate(() => {
  const adat = window.feladatBemenet;
  return adat instanceof Blob ? adat.text() : new TextDecoder().decode(adat);
});

// What the clipboard holds. WebKit lets no page read it unasked, and Firefox asks the user first, so there it is
// pasted, as a user would see what they copied, into a text area of the test's own, which is then taken away.
export async function vagolapSzovege(lap) {
  if (motor === 'chromium') {
    return lap.evaluate(() => navigator.clipboard.readText());
  }
  await lap.evaluate(() => {
    const mezo = document.body.appendChild(document.createElement('textarea'));
    mezo.id = 'feladat-vagolap';
  });
  await lap.focus('#feladat-vagolap');
  await ctrlBillentyu(lap, 'KeyV');
  return lap.evaluate(() => {
    const mezo = document.getElementById('feladat-vagolap');
    mezo.remove();
    return mezo.value;
  });
}

// Chooses the example nev in the page's list, and waits for its computation.
export const peldaValasztasa = (lap, nev) => szamitasra(lap, () => lap.select('#peldak', nev));

// Opens the file at ut with the page's "Open file" control: in WebDriver, by sending its path to the control as
// keys.
export async function fajlMegnyitasa(lap, ut) {
  await szamitasra(lap, () => fajlValasztasa(lap, ut));
}

// Chooses the file at ut with the page's "Open file" control, and waits for nothing.
export async function fajlValasztasa(lap, ut) {
  const valaszto = await lap.$('#fajl');
  await (motor === 'webkit' ? valaszto.sendKeys(ut) : valaszto.uploadFile(ut));
}

// The tests that were told how a file is dropped in this engine.
const szoltEjtesrol = new WeakSet();

// Drops the files at utak on the page at x, y with the browser's own drag and drop, as a user drops them from a file
// manager. Only Chromium's driver drags a file from disk.
export async function huzas(lap, utak, { x = 600, y = 300 } = {}) {
  const adat = { items: [], files: utak, dragOperationsMask: 1 };
  await lap.mouse.dragEnter({ x, y }, adat);
  await lap.mouse.dragOver({ x, y }, adat);
  await lap.mouse.drop({ x, y }, adat);
}

// Drops the files at utak, as huzas does, and waits for the computation it starts.
export const fajlokHuzasa = (lap, utak, hely = {}) => szamitasra(lap, () => huzas(lap, utak, hely));

// Drops the file at ut on the page at x, y. Only Chromium's driver drags a file from disk; in the others the page
// gets the drop a browser would give it, the file's bytes under its name, from a script, and the test says so.
export async function fajlEjtese(lap, ut, t, { x = 600, y = 300 } = {}) {
  if (motor === 'chromium') {
    await fajlokHuzasa(lap, [ut], { x, y });
    return;
  }
  if (!szoltEjtesrol.has(t)) {
    szoltEjtesrol.add(t);
    t.diagnostic(`${motor}: its driver drags no file from disk, so the drop events come from a script, with the file`);
  }
  await szamitasra(lap, () => lap.evaluate((bajtok, nev, px, py) => {
    const atvitel = new DataTransfer();
    atvitel.items.add(new File([new Uint8Array(bajtok)], nev));
    const cel = document.elementFromPoint(px, py) ?? document.body;
    for (const tipus of ['dragenter', 'dragover', 'drop']) {
      cel.dispatchEvent(new DragEvent(tipus, { bubbles: true, cancelable: true, dataTransfer: atvitel,
        clientX: px, clientY: py }));
    }
  }, [...fs.readFileSync(ut)], path.basename(ut), x, y));
}

// Clicks the element gomb, which saves a file, and gives the names of the files saved and the bytes of the first.
// Chromium's saves go where its driver says, Firefox's where its profile does; WebKit's driver has no say in a
// download, so there the file the page hands the browser, its name and its bytes, is taken as it goes, and the test
// says so.
export async function mentes(kornyezet, lap, gomb, t) {
  if (motor === 'webkit') {
    t.diagnostic('webkit: WebDriver classic has no say in downloads, so the file is taken as the page hands it over');
    // The page's policy lets no script fetch the blob's address, so the blob is taken as its address is made.
    await lap.evaluate(() => {
      const eredeti = URL.createObjectURL;
      const kattintas = HTMLAnchorElement.prototype.click;
      let blob = null;
      URL.createObjectURL = (b) => {
        blob = b;
        return eredeti.call(URL, b);
      };
      HTMLAnchorElement.prototype.click = function mentesNelkul() {
        URL.createObjectURL = eredeti;
        HTMLAnchorElement.prototype.click = kattintas;
        window.feladatMentes = blob.arrayBuffer().then((b) => ({ nev: this.download, bajtok: [...new Uint8Array(b)] }));
      };
    });
    await lap.click(gomb);
    const { nev, bajtok } = await lap.evaluate(() => window.feladatMentes);
    return { nevek: [nev], tartalom: Buffer.from(bajtok) };
  }
  const mappa = kornyezet.letoltesek;
  for (const fajl of fs.readdirSync(mappa)) {
    fs.rmSync(path.join(mappa, fajl), { recursive: true, force: true });
  }
  if (motor === 'chromium') {
    const cdp = await lap.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: mappa, eventsEnabled: true });
    const kesz = new Promise((teljesul) =>
      cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && teljesul()));
    await lap.click(gomb);
    await kesz;
  } else {
    await lap.click(gomb);
    // Firefox writes a download under a name of its own and renames it when it is whole.
    for (let i = 0; i < 200 && !fs.readdirSync(mappa).some((f) => !f.endsWith('.part')); ++i) {
      await new Promise((tovabb) => setTimeout(tovabb, 50));
    }
  }
  const nevek = fs.readdirSync(mappa);
  return { nevek, tartalom: nevek.length > 0 ? fs.readFileSync(path.join(mappa, nevek[0])) : Buffer.alloc(0) };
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

// Checks that a message names the record's place, and that the text area selects the bytes of adat there: the text
// selected is theirs decoded, and the line ends before it are those before the place's line, and each lone CR before
// it, which a text area shows as a line end and the program does not count as one.
export async function helyEllenorzese(lap, adat, uzenet) {
  const { hely } = await futasRekord(lap);
  assert.equal(hely !== null, uzenet !== '',
    `the record names a place: ${JSON.stringify(hely)}, the message: ${uzenet}`);
  if (hely === null) {
    return;
  }
  assert.ok(uzenet.includes(`:${hely.sor}:${hely.oszlop}: `),
    `the message does not name line ${hely.sor}, column ${hely.oszlop}: ${uzenet}`);
  const { szoveg, eleje, vege } = await lap.$eval('#bemenet',
    (e) => ({ szoveg: e.value, eleje: e.selectionStart, vege: e.selectionEnd }));
  const mi = `the selection ${eleje} to ${vege} of the place ${JSON.stringify(hely)}`;
  assert.equal(szoveg.slice(eleje, vege),
    adat.subarray(hely.eltolas, hely.eltolas + hely.hossz).toString('utf8').replace(/\r\n?/g, '\n'), `${mi}: its text`);
  const maganyosCr = adat.subarray(0, hely.eltolas).toString('latin1').match(/\r(?!\n)/g)?.length ?? 0;
  assert.equal(szoveg.slice(0, eleje).split('\n').length - 1, hely.sor - 1 + maganyosCr, `${mi}: the line ends before it`);
}
