// A person's actions on the page, as a user takes them, for the browser tests: keys and Ctrl chords, pastes through
// the clipboard, an example chosen, a file opened or dropped, a file saved, a reload, Back and Forward, each waiting
// for the computation it starts. Where an engine's driver cannot take a step as a user does, the closest one it can
// is taken and the test says so.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { adatbazis } from '../oldal/tarolas.js';
import { allapotra } from './bongeszo.mjs';
import { motor } from './motorok.mjs';

// Waits, ido ms at the most, till the page's store holds the bytes of the input now, as a person who reloads after a
// moment finds them: WebKitGTK's store, which keeps a file's bytes where it refuses its Blob, takes a while.
export async function tarolasra(lap, ido = 10000) {
  await lap.evaluate(() => {
    window.feladatTarolva = null;
  });
  await lap.waitForFunction(({ nev, tarolo }) => {
    if (window.feladatTarolva === null) {
      window.feladatTarolva = false;
      const kulcs = history.state?.bemenet;
      const nyitas = indexedDB.open(nev);
      nyitas.onsuccess = () => {
        const db = nyitas.result;
        try {
          const keres = db.transaction(tarolo).objectStore(tarolo).getKey(kulcs);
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
  }, { timeout: ido }, adatbazis);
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

// Reloads the page, as the browser's button does, and waits for its first computation.
export const ujratoltes = (lap) => szamitasra(lap, () => lap.reload());

// Back and Forward in the tab's history, as the browser's buttons go, each waiting for the computation it starts.
export const vissza = (lap) => szamitasra(lap, () => lap.evaluate(() => history.back()));
export const elore = (lap) => szamitasra(lap, () => lap.evaluate(() => history.forward()));
