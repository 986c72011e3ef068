// What the page keeps of a person's inputs, off the happy path: records read back that another page of the origin or
// another version tampered with, a quota too small for one file, the tab's storage full or off, the store held open
// by an older version in another tab, and a page left while it writes. The page answers all the same, keeps what it
// can, and says at the time what a reload will not bring back.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  bezaras, inditas, kimenet, kozosBongeszo, megnyitas, megnyitasModja, nemFut, peldaMappa,
} from './bongeszo.mjs';
import { bajtonkent, eredmeny, pelda, programBemenete, vartJelentes } from './elvarasok.mjs';
import {
  ctrlBillentyu, fajlMegnyitasa, fajlValasztasa, peldaValasztasa, szamitasra, tarolasra, ujratoltes, vissza,
} from './muveletek.mjs';
import { motor } from './motorok.mjs';
import { fulKulcsok } from '../oldal/bemenetTar.js';
import { adatbazis } from '../oldal/tarolas.js';

const kozos = kozosBongeszo();
const { lapon } = kozos;

const szoveg = (lap, valaszto) => lap.$eval(valaszto, (e) => e.textContent);
const megorzes = (lap) => lap.$eval('#megorzes', (e) => (e.hidden ? '' : e.textContent));
const jelentesE = async (lap, nev) => bajtonkent((await eredmeny(lap)).jelentes, vartJelentes(nev), '#jelentes');

const visszavonas = async (lap) => {
  await lap.focus('#bemenet');
  await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyZ', 'undo'));
};

// The page still answers: a data set typed over all of the text area, and an example chosen.
async function valaszol(lap, mi) {
  await lap.focus('#bemenet');
  await ctrlBillentyu(lap, 'KeyA', 'selectAll');
  await szamitasra(lap, () => lap.keyboard.type(pelda('pelda2')));
  await jelentesE(lap, 'pelda2').catch((hiba) => assert.fail(`${mi}: typed: ${hiba.message}`));
  await peldaValasztasa(lap, 'teljes-100');
  await jelentesE(lap, 'teljes-100').catch((hiba) => assert.fail(`${mi}: an example: ${hiba.message}`));
}

// Typed text, the file pelda.txt and then the example pelda2: { jel, index }, the records the tab keeps, the last two
// of the stack the text's and the file's (WebKit's one tab keeps those of the tests before).
async function harmat(lap) {
  await lap.focus('#bemenet');
  await lap.$eval('#bemenet', (e) => e.setSelectionRange(e.value.length, e.value.length));
  await szamitasra(lap, () => lap.keyboard.type(' 7'));
  await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
  await tarolasra(lap);
  await peldaValasztasa(lap, 'pelda2');
  return lap.evaluate((jel, verem) => ({ jel: JSON.parse(sessionStorage.getItem(jel)),
    index: JSON.parse(sessionStorage.getItem(verem)) }), fulKulcsok.jel, fulKulcsok.verem);
}

// In the page: the record under the key kulcs of the page's IndexedDB store given to valtozas, which gives the record
// to put there.
const blobRekordValtozasa = (lap, kulcs, valtozas) => lap.evaluate((k, v, a) => new Promise((kesz, hiba) => {
  const nyitas = indexedDB.open(a.nev);
  nyitas.onerror = () => hiba(nyitas.error);
  nyitas.onsuccess = () => {
    const db = nyitas.result;
    const tranzakcio = db.transaction(a.tarolo, 'readwrite');
    const tarolo = tranzakcio.objectStore(a.tarolo);
    const olvasas = tarolo.get(k);
    olvasas.onsuccess = () => tarolo.put({ ...olvasas.result, ...v }, k);
    tranzakcio.oncomplete = () => kesz(db.close());
    tranzakcio.onerror = () => hiba(tranzakcio.error);
  };
}), kulcs, valtozas, adatbazis);

test('a tampered record of each kind leaves the page answering a typed data set and an example, and the loss named',
  { skip: nemFut('ujratoltes') ?? false }, async (t) => {
    const ir = (kulcs, ertek) => (lap) => lap.evaluate((k, e) => sessionStorage.setItem(k, e), kulcs, ertek);
    const rekordValtozasa = (melyik, valtozas) => async (lap, { index }) => {
      const kulcs = fulKulcsok.bemenet(index.vissza.at(melyik));
      const rekord = JSON.parse(await lap.evaluate((k) => sessionStorage.getItem(k), kulcs));
      await ir(kulcs, JSON.stringify({ ...rekord, ...valtozas }))(lap);
    };
    for (const [nev, ultetes] of [
      ['the undo stack 5', ir(fulKulcsok.verem, '5')],
      ['the undo stack []', ir(fulKulcsok.verem, '[]')],
      ['the undo stack {"vissza":5}', ir(fulKulcsok.verem, '{"vissza":5}')],
      ...['__proto__', 'constructor', 'nope'].map((p) => [`the last input naming "${p}"`,
        (lap, { jel }) => ir(fulKulcsok.jel, JSON.stringify({ ...jel, pelda: p }))(lap)]),
      ['a text with szoveg: null', rekordValtozasa(-2, { szoveg: null })],
      ['a text that is an object', rekordValtozasa(-2, { szoveg: { length: 3 } })],
      ['a negative size', rekordValtozasa(-1, { meret: -5 })],
      ['a stack naming the tab\'s input', (lap, { jel, index }) => ir(fulKulcsok.verem,
        JSON.stringify({ ...index, vissza: [...index.vissza, jel.azonosito] }))(lap)],
      ['a Blob record under one key carrying another id', (lap, { index }) =>
        blobRekordValtozasa(lap, index.vissza.at(-1), { azonosito: index.vissza.at(-2) })],
    ]) {
      await t.test(nev, () => lapon({ hash: '#pelda' }, async (lap) => {
        const kept = await harmat(lap);
        await ultetes(lap, kept);
        await ujratoltes(lap);
        // The stack back or dropped, Undo reaches each input it holds, and none shows another's bytes.
        await lap.waitForFunction(() => !document.getElementById('visszavonas').hidden ||
          document.getElementById('megorzes').textContent !== '', { timeout: 5000 }).catch(() => {});
        let mondott = await megorzes(lap);
        for (let i = 0; i < 2 && !(await lap.$eval('#visszavonas', (e) => e.hidden)); ++i) {
          const gomb = await szoveg(lap, '#visszavonas');
          await visszavonas(lap);
          if (gomb === 'Back to the file pelda.txt as it was when opened') {
            assert.equal(await programBemenete(lap), pelda('pelda'), `${nev}: the file's own bytes`);
          } else if (/no longer held/.test(gomb)) {
            mondott += await szoveg(lap, '#tajekoztatas');
            assert.match(await szoveg(lap, '#tajekoztatas'), /^(An input|The file pelda\.txt \(97 bytes\)) is no longer held by the page: what was kept of it could not be read back/, nev);
          }
        }
        if (!/stack naming/.test(nev)) {
          assert.match(mondott, /could not be read back/, `${nev}: the loss named`);
        }
        await valaszol(lap, nev);
      }));
    }
  });

// The origin is one no test before used, localhost's rather than 127.0.0.1's: Chromium keeps the quota it found for an
// origin whose store a page has written.
test('a quota set low refuses one big file, names it at once, and keeps the small ones after it',
  { skip: nemFut('kvota') ?? nemFut('ujratoltes') ?? (megnyitasModja === 'file' ?
    'Chromium\'s Storage.overrideQuotaForOrigin sets no quota of a page opened from disk (its storage key file:///)' :
    false) }, async () => {
    const mappa = kimenet('tarolas');
    const fajlok = {};
    for (const [nev, meret] of [['big.txt', 30], ['a.txt', 1], ['b.txt', 1]]) {
      fajlok[nev] = path.join(mappa, nev);
      fs.writeFileSync(fajlok[nev], `${pelda(nev === 'a.txt' ? 'pelda2' : 'pelda')}${' '.repeat(meret * 1048576)}`);
    }
    const masik = kozos.kornyezet.gyoker.replace('127.0.0.1', 'localhost');
    const { origin } = new URL(masik);
    await lapon({ hash: '#pelda', masik }, async (lap) => {
      const cdp = await lap.createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 20 * 1048576 });
      try {
        for (const nev of ['big.txt', 'a.txt', 'b.txt']) {
          await fajlMegnyitasa(lap, fajlok[nev]);
        }
        await lap.waitForFunction(() => document.getElementById('megorzes').textContent !== '', { timeout: 30000 });
        assert.equal(await megorzes(lap), 'The 30.0 MiB file big.txt is too large to keep for a reload: the ' +
          'browser\'s storage for the page has no room for it.');
        await peldaValasztasa(lap, 'pelda2');
        await ujratoltes(lap);
        await lap.waitForFunction(() => !document.getElementById('visszavonas').hidden, { timeout: 5000 });
        for (const nev of ['b.txt', 'a.txt']) {
          assert.equal(await szoveg(lap, '#visszavonas'), `Back to the file ${nev} as it was when opened`);
          await visszavonas(lap);
          assert.equal(await programBemenete(lap), fs.readFileSync(fajlok[nev], 'utf8'), `${nev} kept`);
        }
        assert.equal(await szoveg(lap, '#visszavonas'), 'Back to the file big.txt, no longer held: open it again');
        await visszavonas(lap);
        assert.equal(await szoveg(lap, '#tajekoztatas'), 'The file big.txt (30.0 MiB) is no longer held by the ' +
          'page: the browser\'s storage for the page has no room for it. Open it again.');
      } finally {
        await cdp.send('Storage.overrideQuotaForOrigin', { origin });
        await cdp.detach();
      }
    });
  });

test('the tab\'s storage filled beforehand is told at the time, and Back gives that reason after a reload', (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await lap.evaluate(() => {
      sessionStorage.clear();
      let n = 0;
      for (let meret = 1 << 20; meret >= 1; meret >>= 1) {
        const darab = 'x'.repeat(meret);
        for (;;) {
          try {
            sessionStorage.setItem(`fill ${n++}`, darab);
          } catch {
            break;
          }
        }
      }
    });
    try {
      await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
      assert.equal(await megorzes(lap), 'A reload will not bring back the inputs of this tab: the tab\'s storage is ' +
        'full.');
      await peldaValasztasa(lap, 'pelda2');
      if (nemFut('ujratoltes')) {
        t.diagnostic(`${motor}: ${nemFut('ujratoltes')}`);
        return;
      }
      await ujratoltes(lap);
      await vissza(lap);
      assert.match(await szoveg(lap, '#tajekoztatas'), /^The file pelda\.txt \(97 bytes\) is no longer held by the page: the tab's storage is full\. Open it again\.$/);
    } finally {
      await lap.evaluate(() => sessionStorage.clear());
    }
  }));

test('a file opened is kept for a reload, or the page says at once that it is not, and why', (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda2.txt'));
    // The store's write is done, or has failed and been told, within a few seconds.
    const tarolt = () => lap.evaluate(({ nev, tarolo }) => new Promise((kesz) => {
      const nyitas = indexedDB.open(nev);
      nyitas.onerror = () => kesz(false);
      nyitas.onsuccess = () => {
        const db = nyitas.result;
        const olvasas = db.transaction(tarolo).objectStore(tarolo).get(history.state.bemenet);
        olvasas.onsuccess = async () => {
          const adat = olvasas.result?.adat;
          kesz(adat === undefined ? false : new TextDecoder().decode(adat instanceof Blob ? await adat.arrayBuffer() :
            adat));
          db.close();
        };
        olvasas.onerror = () => kesz(false);
      };
    }), adatbazis);
    let kept = false;
    for (let i = 0; i < 50 && !kept && (await megorzes(lap)) === ''; ++i) {
      kept = await tarolt();
      await new Promise((kesz) => setTimeout(kesz, 100));
    }
    const mondott = await megorzes(lap);
    if (kept) {
      assert.equal(kept, pelda('pelda2'), 'the file\'s bytes kept');
    }
    t.diagnostic(`${motor}: the file ${kept ? 'is kept for a reload' : `is not: ${mondott}`}`);
    assert.ok(kept !== (mondott !== ''), `kept ${kept}, said "${mondott}"`);
    if (!kept) {
      assert.match(mondott, /^A reload will not bring back the file pelda2\.txt \(38 bytes\): /);
    }
  }));

test('Firefox with dom.storage.enabled off tells at the start what a reload will not bring back',
  { skip: nemFut('tarolasKi') ?? false }, async () => {
    const kornyezet = await inditas({ firefoxBeallitasok: { 'dom.storage.enabled': false } });
    try {
      const oldal = await megnyitas(kornyezet, { hash: '#pelda' });
      try {
        assert.equal(await megorzes(oldal.lap), 'A reload will not bring back the inputs of this tab: this browser ' +
          'keeps nothing for the tab.');
        await valaszol(oldal.lap, 'storage off');
      } finally {
        await bezaras(oldal);
      }
    } finally {
      await kornyezet.leallitas();
    }
  });

test('a store held open by an older version in a second page neither blanks the page nor replaces what is typed',
  { skip: nemFut('masodikLap') ?? false }, () =>
  lapon({ hash: '#pelda' }, async (lap, { gyoker }) => {
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
    await tarolasra(lap);
    const masik = await kozos.kornyezet.bongeszo.newPage();
    try {
      await masik.goto(`${gyoker}index.html#pelda2`);
      await masik.waitForFunction(() => document.body.dataset.allapot !== undefined);
      // The database deleted, which each page's connection allows by closing on versionchange, and opened again by
      // the version before the page's, which does not.
      assert.equal(await masik.evaluate(({ nev, tarolo, valtozat }) => new Promise((kesz) => {
        const torles = indexedDB.deleteDatabase(nev);
        const ido = setTimeout(() => kesz('blocked'), 5000);
        torles.onsuccess = () => {
          clearTimeout(ido);
          const nyitas = indexedDB.open(nev, valtozat - 1);
          nyitas.onupgradeneeded = () => nyitas.result.createObjectStore(tarolo);
          nyitas.onsuccess = () => {
            window.regiKapcsolat = nyitas.result;
            kesz('held');
          };
        };
      }), adatbazis), 'held', 'the pages closed their connections for the deletion');
      // Reloaded, the page names the file it cannot read, within moments.
      // A tab behind another runs no frame, which the page's status waits for.
      await lap.bringToFront();
      await szamitasra(lap, () => lap.reload(), 5000);
      assert.match(await szoveg(lap, '#tajekoztatas'), /^The file pelda\.txt \(97 bytes\) is no longer held by the page: another tab, of an older version of the page, holds the page's store\./);
      await valaszol(lap, 'blocked');
      // A file opened again, which the store held open cannot keep, and the page reloaded at it: the text typed at
      // once, while the page waits for the store, stays.
      await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
      await lap.reload({ waitUntil: 'domcontentloaded' });
      await lap.focus('#bemenet');
      await lap.keyboard.type(pelda('pelda2').slice(0, -1));
      await szamitasra(lap, () => lap.keyboard.type(pelda('pelda2').slice(-1)));
      await new Promise((kesz) => setTimeout(kesz, 1000));
      assert.equal((await lap.$eval('#bemenet', (e) => e.value)), pelda('pelda2'), 'the text typed stays');
      assert.equal(await programBemenete(lap), pelda('pelda2'));
      await jelentesE(lap, 'pelda2');
    } finally {
      await masik.close();
    }
  }));

// Whether the store holds a record under the key kulcs, or 'waits' where another transaction keeps it from answering
// within ido ms, and then it asks no more.
const tarbanVan = (lap, kulcs, ido) => lap.evaluate((k, i, { nev, tarolo }) => new Promise((kesz) => {
  const nyitas = indexedDB.open(nev);
  nyitas.onsuccess = () => {
    const tranzakcio = nyitas.result.transaction(tarolo);
    const keres = tranzakcio.objectStore(tarolo).getKey(k);
    const varas = setTimeout(() => {
      tranzakcio.abort();
      kesz('waits');
    }, i);
    keres.onsuccess = () => {
      clearTimeout(varas);
      kesz(keres.result !== undefined);
    };
    nyitas.result.close();
  };
}), kulcs, ido, adatbazis);

// Run in the page: once the store is kept from answering (the page's write of the input now under way), or has the
// input's record, the page is left for the address cim, as a link to it followed, marked as left. Gives whether the
// write was done.
const irasKozbenElhagyas = (cim, { nev, tarolo }) => new Promise((kesz) => {
  const kulcs = history.state.bemenet;
  const proba = () => {
    const nyitas = indexedDB.open(nev);
    nyitas.onsuccess = () => {
      const tranzakcio = nyitas.result.transaction(tarolo);
      const keres = tranzakcio.objectStore(tarolo).getKey(kulcs);
      const elhagyas = (irva) => {
        window.feladatElhagyva = true;
        kesz(irva);
        setTimeout(() => location.assign(cim));
      };
      const varas = setTimeout(() => {
        tranzakcio.abort();
        elhagyas(false);
      }, 50);
      keres.onsuccess = () => {
        if (keres.result !== undefined) {
          clearTimeout(varas);
          elhagyas(true);
        } else {
          clearTimeout(varas);
          setTimeout(proba);
        }
      };
      nyitas.result.close();
    };
  };
  proba();
});

test('a page left for another while it writes a file to the store leaves the store to the pages after it', (t) =>
  lapon({ hash: '#pelda' }, async (lap, { gyoker }) => {
    // Long enough that its write takes a while.
    const ut = path.join(kimenet('tarolas', 'elhagyas'), 'hosszu.txt');
    fs.writeFileSync(ut, `${pelda('pelda')}${`${' '.repeat(79)}\n`.repeat(600000)}`);
    // The page is left three times, as its write may be done before it is.
    for (let i = 1; i <= 3; ++i) {
      await lap.evaluate(() => {
        window.feladatElotte = history.state?.bemenet;
      });
      await fajlValasztasa(lap, ut);
      await lap.waitForFunction(() => history.state?.bemenet !== window.feladatElotte, { timeout: 5000 });
      // The page left may stay in the browser's back/forward cache.
      const irva = await lap.evaluate(irasKozbenElhagyas, `${gyoker}index.html?${i}#pelda2`, adatbazis);
      await lap.waitForFunction(() => window.feladatElhagyva === undefined && document.body.dataset.allapot !==
        undefined, { timeout: 20000 });
      await lap.betoltesUtan?.();
      t.diagnostic(`${motor}: the page was left ${irva ? 'after' : 'while'} it wrote the file`);
      assert.equal(await tarbanVan(lap, 'nincs', 5000), false, 'the store answers the page after');
    }
    // The page after keeps a file too. It reads what the store holds, the long file's copy among it, before it
    // writes, which a machine under load may take seconds over; a store held would not answer at all.
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
    await tarolasra(lap, 30000);
  }));
