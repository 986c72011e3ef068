// Files of any size and kind in the page: long files run without holding the page up, with the command line's
// report and messages and bounded memory; a newer input drops a long run; a file chosen again is read again; a
// folder, several files and a file that cannot be read are told in the page's own words.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  bezaras, kozosBongeszo, megnyitas, munkasokSzamlalasa, nemFut, oldalMasolata, peldaMappa,
} from './bongeszo.mjs';
import { bajtonkent, eredmeny, pelda, vartJelentes } from './elvarasok.mjs';
import {
  ctrlBillentyu, fajlMegnyitasa, fajlokHuzasa, fajlValasztasa, huzas, szamitasra, vagolapra,
} from './muveletek.mjs';
import { oldalakMemoriaja } from './memoria.mjs';
import { motor } from './motorok.mjs';

const adatsor = pelda('teljes-100');
const adatsorSorai = adatsor.split('\n').length - 1;
const figyelmeztetes = (sor) =>
  `feladat: ${'NAME'}:${sor}:1: warning: data after the last sighting is ignored (the header says N = 100)\n`;

const kozos = kozosBongeszo();
let mappa;
before(() => {
  mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-nagy-'));
});
after(() => fs.rmSync(mappa, { recursive: true, force: true }));

// Writes the data set, then darab copies of sor, then vege, to a file of mappa, a block at a time.
function nagyFajl(nev, sor, darab, vege = '') {
  const ut = path.join(mappa, nev);
  const fd = fs.openSync(ut, 'w');
  fs.writeSync(fd, adatsor);
  const blokk = Buffer.from(sor.repeat(Math.max(1, Math.floor((1 << 20) / sor.length))));
  const blokkSor = blokk.length / sor.length;
  for (let irt = 0; irt < darab; irt += blokkSor) {
    fs.writeSync(fd, blokk, 0, Math.min(blokkSor, darab - irt) * sor.length);
  }
  fs.writeSync(fd, vege);
  fs.closeSync(fd);
  return ut;
}

// In the page: from now until the status is set, how late a zero timeout comes back at the most, sampled again and
// again, every notice the page showed meanwhile, in order, and the notices shown while the last report was not
// dimmed.
const valaszkeszsegFigyelese = () => {
  window.figyeles = { legkesobb: 0, mintak: 0, tajekoztatasok: [], tompitatlanul: [] };
  const tajekoztatas = document.getElementById('tajekoztatas');
  new MutationObserver(() => {
    window.figyeles.tajekoztatasok.push(tajekoztatas.textContent);
    if (!document.getElementById('jelentes').classList.contains('dolgozik')) {
      window.figyeles.tompitatlanul.push(tajekoztatas.textContent);
    }
  }).observe(tajekoztatas, { childList: true, characterData: true, subtree: true });
  const minta = () => {
    const eleje = performance.now();
    setTimeout(() => {
      window.figyeles.legkesobb = Math.max(window.figyeles.legkesobb, performance.now() - eleje);
      window.figyeles.mintak += 1;
      if (document.body.dataset.allapot === undefined) {
        setTimeout(minta, 10);
      }
    });
  };
  minta();
};

// Checks the notices of a run over meret bytes, in the order shown: each step of progress names the input's size and
// more read than the one before, and none is followed by a vaguer note.
function haladasEllenorzese(tajekoztatasok, meret) {
  const munka = tajekoztatasok.filter((sz) => sz.startsWith('Working'));
  const egesz = `${(meret / 1048576).toFixed(1)} MiB`;
  let elozo = -1;
  for (const [i, sz] of munka.entries()) {
    if (sz === 'Working on it.') {
      assert.ok(elozo < 0, `the note stepped back to "${sz}" after progress: ${munka.slice(0, i + 1).join(' | ')}`);
      continue;
    }
    const [, szam, egyseg, osszes] = /^Working: ([\d.]+) (bytes|KiB|MiB) of ([\d.]+ MiB) read\.$/.exec(sz) ?? [];
    assert.equal(osszes, egesz, `the note "${sz}" names another size than the input's`);
    const olvasva = Number(szam) * { bytes: 1, KiB: 1024, MiB: 1048576 }[egyseg];
    assert.ok(olvasva >= elozo, `the note stepped back: ${munka.slice(0, i + 1).join(' | ')}`);
    elozo = olvasva;
  }
}

// Opens the file at ut while the page's answers, the memory and the time are watched; checks that the page
// answered throughout and said it was working, and that the result is the command line's. Returns the page
// processes' memory at the most, or null where it is not seen.
async function hosszuFutas(lap, ut, vartUzenet, t) {
  const memoria = nemFut('memoria') ? null : () => oldalakMemoriaja(kozos.kornyezet);
  let legtobb = memoria?.() ?? null;
  const mero = setInterval(() => {
    legtobb = memoria && Math.max(legtobb, memoria());
  }, 100);
  const eleje = Date.now();
  try {
    await szamitasra(lap, async () => {
      await lap.evaluate(valaszkeszsegFigyelese);
      await fajlValasztasa(lap, ut);
    }, 600000);
  } finally {
    clearInterval(mero);
  }
  const ido = Date.now() - eleje;
  const mutatott = await eredmeny(lap);
  bajtonkent(mutatott.jelentes, vartJelentes('teljes-100'), '#jelentes');
  assert.equal(mutatott.uzenet, vartUzenet.replace('NAME', path.basename(ut)));
  const figyeles = await lap.evaluate(() => window.figyeles);
  assert.ok(figyeles.mintak > 1, 'the page was not sampled while the program ran');
  assert.ok(figyeles.legkesobb < 100, `a zero timeout came back after ${figyeles.legkesobb} ms`);
  if (ido > 500) {
    assert.ok(figyeles.tajekoztatasok.some((sz) => sz.startsWith('Working')), `no notice of work: ${figyeles.tajekoztatasok}`);
  }
  haladasEllenorzese(figyeles.tajekoztatasok, fs.statSync(ut).size);
  // The last report is dimmed while the page says it is working, and not once the result is shown.
  assert.deepEqual(figyeles.tompitatlanul.filter((sz) => sz.startsWith('Working')), [],
    'a notice of work was shown over a report not dimmed');
  assert.equal(await lap.$eval('#jelentes', (e) => e.classList.contains('dolgozik')), false,
    'the report shown is dimmed');
  let halom = '';
  if (nemFut('metrikak')) {
    t.diagnostic(`${motor}: ${nemFut('metrikak')}`);
  } else {
    const cdp = await lap.createCDPSession();
    await cdp.send('Performance.enable');
    const { metrics } = await cdp.send('Performance.getMetrics');
    halom = `, the page's heap ${(metrics.find((m) => m.name === 'JSHeapUsedSize').value / 1048576).toFixed(1)} MiB`;
  }
  if (legtobb === null) {
    t.diagnostic(`${motor}: ${nemFut('memoria')}`);
  }
  t.diagnostic(`${motor}: ${path.basename(ut)}, ${(fs.statSync(ut).size / 1048576).toFixed(0)} MiB: ${ido} ms, ` +
    `${figyeles.mintak} samples, the latest timeout ${figyeles.legkesobb.toFixed(1)} ms` +
    `${legtobb === null ? '' : `, the page's process's memory at most ${(legtobb / 1048576).toFixed(0)} MiB`}${halom}`);
  return legtobb;
}

describe('long files', () => {
  let oldal;
  before(async () => {
    oldal = await megnyitas(kozos.kornyezet);
  });
  after(() => bezaras(oldal));

  test('50 MB of white space after the data set', (t) =>
    hosszuFutas(oldal.lap, nagyFajl('ures-50.txt', `${' '.repeat(79)}\n`, 640000), '', t));

  test('5,000,000 lines of 1 2 3 4 after the data set', (t) =>
    hosszuFutas(oldal.lap, nagyFajl('sorok.txt', '1 2 3 4\n', 5000000), figyelmeztetes(adatsorSorai + 1), t));

  test('1 GiB of white space, then a word', { skip: nemFut('nagyFajl') ?? false }, async (t) => {
    const sorDb = 1 << 24;
    const ut = nagyFajl('ures-1g.txt', `${' '.repeat(63)}\n`, sorDb, 'end\n');
    try {
      const memoria = await hosszuFutas(oldal.lap, ut, figyelmeztetes(adatsorSorai + sorDb + 1), t);
      assert.ok(memoria === null || memoria < 300 * 1048576, `the page's process held ${memoria} bytes`);
    } finally {
      fs.rmSync(ut);
    }
  });

  // In the page: 30 ms after the worker was handed a file of 1 GiB, the example teljes-100 chosen, which the page's
  // thread runs, or, with szoveg, a file of that text dropped, which goes to the worker; how long from then to the
  // status, the report then shown, and whether the last report was dimmed and said to be worked on meanwhile.
  const ujabbFutasKozben = (szoveg) => new Promise((kesz) => {
    const kuldes = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function kuldesFigyelve(uzenet, ...tobbi) {
      kuldes.call(this, uzenet, ...tobbi);
      if (uzenet?.adat?.size >= 2 ** 30) {
        Worker.prototype.postMessage = kuldes;
        setTimeout(() => {
          const jelentes = document.getElementById('jelentes');
          const latott = { tompitva: false, dolgozik: false };
          const figyelo = new MutationObserver(() => {
            latott.tompitva ||= jelentes.classList.contains('dolgozik');
            latott.dolgozik ||= document.getElementById('tajekoztatas').textContent.startsWith('Working');
            if (document.body.dataset.allapot !== undefined) {
              figyelo.disconnect();
              kesz({ ido: performance.now() - eleje, jelentes: jelentes.textContent, ...latott });
            }
          });
          figyelo.observe(document.body, { attributes: true, childList: true, subtree: true, characterData: true });
          const valaszto = document.getElementById('peldak');
          const eleje = performance.now();
          if (szoveg === null) {
            valaszto.value = 'teljes-100';
            valaszto.dispatchEvent(new Event('change'));
          } else {
            const e = new Event('drop', { bubbles: true, cancelable: true });
            Object.defineProperty(e, 'dataTransfer',
              { value: { files: [new File([szoveg], 'ujabb.txt')], items: [], types: ['Files'] } });
            document.body.dispatchEvent(e);
          }
        }, 30);
      }
    };
  });

  test('an input 30 ms after a run of 1 GiB starts shows its own report within a second',
    { skip: nemFut('nagyFajl') ?? false }, async (t) => {
    const { lap } = oldal;
    const ut = nagyFajl('ures-1g-ujabb.txt', `${' '.repeat(63)}\n`, 1 << 24, 'end\n');
    try {
      for (const [mi, szoveg] of [['the example teljes-100 chosen', null], ['a file of it dropped', adatsor]]) {
        await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
        const figyeles = lap.evaluate(ujabbFutasKozben, szoveg);
        await fajlValasztasa(lap, ut);
        const { ido, jelentes, tompitva, dolgozik } = await figyeles;
        t.diagnostic(`${motor}: ${mi}: its status ${ido.toFixed(0)} ms after` +
          `${tompitva ? ', the last report dimmed meanwhile' : ''}${dolgozik ? ', said to be worked on' : ''}`);
        bajtonkent(jelentes, vartJelentes('teljes-100'), `${mi}: #jelentes`);
        assert.ok(ido < 1000, `${mi}: its report came ${ido.toFixed(0)} ms after`);
        // Nothing of the long run comes after.
        await new Promise((kesz) => setTimeout(kesz, 1000));
        bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('teljes-100'), `${mi}: #jelentes a second later`);
      }
    } finally {
      fs.rmSync(ut);
    }
  });
});

// In the page: from now until leallitas() is called, the longest a zero timeout waited, which is at least the longest
// task the page ran meanwhile.
const leghosszabbFeladatFigyelese = () => {
  const figyeles = { leghosszabb: 0, fut: true };
  window.feladatFigyeles = figyeles;
  const minta = () => {
    const eleje = performance.now();
    setTimeout(() => {
      figyeles.leghosszabb = Math.max(figyeles.leghosszabb, performance.now() - eleje);
      if (figyeles.fut) {
        minta();
      }
    });
  };
  minta();
};

// A page whose paste handler only reads the pasted text, as every page that takes a paste does: the browser's own
// cost of a paste, which the page's is measured beside. It says it is ready as the page does.
function olvasoOldal() {
  const ut = path.join(mappa, 'olvaso');
  fs.mkdirSync(ut, { recursive: true });
  fs.writeFileSync(path.join(ut, 'index.html'), '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">' +
    '<title>reads a paste</title><script src="olvaso.js" defer></script></head><body><h1>reads a paste</h1>' +
    '<textarea id="bemenet"></textarea></body></html>');
  fs.writeFileSync(path.join(ut, 'olvaso.js'), `document.getElementById('bemenet').addEventListener('paste', (e) => {
  e.preventDefault();
  window.olvasott = e.clipboardData.getData('text/plain').length;
});
document.body.dataset.allapot = '0';
`);
  return `${pathToFileURL(ut).href}/`;
}

// The longest task of the page in lap while szoveg (as vagolapra takes it) is pasted over its text area's text with
// Ctrl+A and Ctrl+V, and what the paste starts ends, kesz, and half a second after.
async function beillesztesFeladata(lap, szoveg, kesz) {
  await vagolapra(lap, szoveg);
  await lap.focus('#bemenet');
  await ctrlBillentyu(lap, 'KeyA', 'selectAll');
  await lap.evaluate(leghosszabbFeladatFigyelese);
  await kesz(() => ctrlBillentyu(lap, 'KeyV', 'paste'));
  await new Promise((tovabb) => setTimeout(tovabb, 500));
  return lap.evaluate(() => {
    window.feladatFigyeles.fut = false;
    return window.feladatFigyeles.leghosszabb;
  });
}

describe('a paste of any size leaves the page answering', () => {
  for (const [mb, tures] of [[10, 50], [100, 150]]) {
    test(`${mb} MB: the page's longest task is at most ${tures} ms longer than a page's that only reads it`,
      async (t) => {
      const darab = Math.ceil((mb * 1e6) / 80);
      const szoveg = { eleje: adatsor, sor: `${' '.repeat(79)}\n`, darab };
      const olvaso = await megnyitas(kozos.kornyezet, { masik: olvasoOldal() });
      let olvasas;
      try {
        olvasas = await beillesztesFeladata(olvaso.lap, szoveg, async (beillesztes) => {
          await beillesztes();
          await olvaso.lap.waitForFunction(() => window.olvasott !== undefined, { timeout: 60000 });
          assert.equal(await olvaso.lap.evaluate(() => window.olvasott), adatsor.length + darab * 80);
        });
      } finally {
        await bezaras(olvaso);
      }
      const oldal = await megnyitas(kozos.kornyezet);
      let lapon;
      try {
        lapon = await beillesztesFeladata(oldal.lap, szoveg, (beillesztes) =>
          szamitasra(oldal.lap, beillesztes, 120000));
        bajtonkent((await eredmeny(oldal.lap)).jelentes, vartJelentes('teljes-100'), '#jelentes');
      } finally {
        await bezaras(oldal);
      }
      t.diagnostic(`${motor}: the longest task of a paste of ${mb} MB: ${lapon.toFixed(0)} ms, of a page that ` +
        `only reads it ${olvasas.toFixed(0)} ms`);
      assert.ok(lapon <= olvasas + tures, `the page's longest task ${lapon.toFixed(0)} ms, the reading page's ` +
        `${olvasas.toFixed(0)} ms`);
    });
  }
});

describe('odd inputs', () => {
  let oldal;
  before(async () => {
    oldal = await megnyitas(kozos.kornyezet, { elott: nemFut('elott') ? null : munkasokSzamlalasa });
  });
  after(() => bezaras(oldal));

  const tajekoztatas = () => oldal.lap.$eval('#tajekoztatas', (e) => e.textContent);

  test('typing over a long file drops its run for the typed text', async (t) => {
    const { lap } = oldal;
    const ut = nagyFajl('ures-300.txt', `${' '.repeat(79)}\n`, 4000000);
    try {
      const munkasok = await lap.evaluate(() => window.munkasDb);
      await fajlValasztasa(lap, ut);
      await lap.waitForFunction(() => document.getElementById('tajekoztatas').textContent.startsWith('Working'));
      await lap.focus('#bemenet');
      await ctrlBillentyu(lap, 'KeyA', 'selectAll');
      await szamitasra(lap, () => lap.keyboard.type(pelda('pelda')));
      assert.deepEqual(await eredmeny(lap), { jelentes: vartJelentes('pelda').toString(), uzenet: '', allapot: '0' });
      assert.equal(await lap.$eval('#bemenet', (e) => e.readOnly), false);
      if (nemFut('elott')) {
        t.diagnostic(`${motor}: ${nemFut('elott')}, so the workers are not counted`);
      } else {
        assert.ok(await lap.evaluate(() => window.munkasDb) > munkasok, 'the long run was not stopped');
      }
      // Nothing of the long run comes after.
      await new Promise((kesz) => setTimeout(kesz, 1000));
      assert.deepEqual(await eredmeny(lap), { jelentes: vartJelentes('pelda').toString(), uzenet: '', allapot: '0' });
    } finally {
      fs.rmSync(ut);
    }
  });

  test('the same file chosen again, changed, is read again', async () => {
    const ut = path.join(mappa, 'ujra.txt');
    fs.writeFileSync(ut, pelda('pelda'));
    await fajlMegnyitasa(oldal.lap, ut);
    bajtonkent((await eredmeny(oldal.lap)).jelentes, vartJelentes('pelda'), 'the first time');
    fs.writeFileSync(ut, pelda('pelda2'));
    await fajlMegnyitasa(oldal.lap, ut);
    bajtonkent((await eredmeny(oldal.lap)).jelentes, vartJelentes('pelda2'), 'the second time');
  });

  // What the page shows of the input and its result, and the Undo button's words.
  const mutatott = async () => ({ ...(await eredmeny(oldal.lap)), ...(await oldal.lap.evaluate(() => ({
    szoveg: document.getElementById('bemenet').value, forras: document.getElementById('forras').textContent,
    gomb: document.getElementById('visszavonas').textContent,
    regi: document.getElementById('rajzok').classList.contains('regi') }))) });
  // Waits for the page's note, which a refusal that replaces nothing writes, and no status follows.
  const tajekoztatasra = (valtozas) => oldal.lap.evaluate(() => {
    document.getElementById('tajekoztatas').textContent = '';
  }).then(valtozas).then(() => oldal.lap.waitForFunction(() =>
    document.getElementById('tajekoztatas').textContent !== ''));

  test('a folder dropped is told, and the input before stays as it was', { skip: nemFut('ejtes') ?? false },
    async () => {
    await fajlMegnyitasa(oldal.lap, path.join(peldaMappa, 'pelda.txt'));
    const elotte = await mutatott();
    const konyvtar = path.join(mappa, 'egy mappa');
    fs.mkdirSync(konyvtar, { recursive: true });
    await tajekoztatasra(() => huzas(oldal.lap, [konyvtar]));
    assert.equal(await tajekoztatas(), 'egy mappa is a folder; open a file.');
    assert.deepEqual(await mutatott(), elotte);
    assert.equal(elotte.jelentes, vartJelentes('pelda').toString());
  });

  test('of three files dropped the first is opened, and the others are told of', { skip: nemFut('ejtes') ?? false },
    async () => {
    const utak = ['elso.txt', 'masodik.txt', 'harmadik.txt'].map((nev, k) => {
      const ut = path.join(mappa, nev);
      fs.writeFileSync(ut, pelda(k === 0 ? 'pelda2' : 'pelda'));
      return ut;
    });
    await fajlokHuzasa(oldal.lap, utak);
    bajtonkent((await eredmeny(oldal.lap)).jelentes, vartJelentes('pelda2'), '#jelentes');
    assert.equal(await tajekoztatas(), 'Opened elso.txt, the first of 3 dropped; drop one at a time.');
  });

  // A file whose bytes the browser cannot read, as when it is gone from the disk: made in the page, and dropped.
  test('a file that cannot be read is told with the browser\'s reason, and the input before stays', async () => {
    await fajlMegnyitasa(oldal.lap, path.join(peldaMappa, 'pelda.txt'));
    const elotte = await mutatott();
    await tajekoztatasra(() => oldal.lap.evaluate(() => {
      const fajl = new File(['7 x\n'], 'eltunt.txt');
      fajl.slice = () => {
        throw new DOMException('The file could not be read.', 'NotReadableError');
      };
      const atadas = { files: [fajl], items: [], types: ['Files'] };
      const e = new Event('drop', { bubbles: true, cancelable: true });
      Object.defineProperty(e, 'dataTransfer', { value: atadas });
      document.body.dispatchEvent(e);
    }));
    assert.equal(await tajekoztatas(), 'eltunt.txt cannot be read: The file could not be read.');
    assert.deepEqual(await mutatott(), elotte);
  });
});

// A copy of the page whose security policy lets no worker start, as a site may serve it: the program runs on the
// page's thread, which reads only what it can without holding the page up, and says so.
describe('where no worker may start', () => {
  let masolat;
  before(() => {
    masolat = oldalMasolata({ valtozasok: { 'index.html': (s) => s.replace(' worker-src blob:;', '') } });
  });
  after(() => fs.rmSync(masolat, { recursive: true, force: true }));
  // The policy's own report of the worker it blocked, which the engines log or throw, or which WebKit's page hears
  // of (the only blob: address the policy blocks is a worker's).
  const tures = /^(?=.*Content.Security.Policy)(?=.*worker)|^blocked blob$/is;

  test('a file as long as the page\'s thread reads runs without holding it up; a longer one is refused, and the ' +
    'input stays', (t) => kozos.lapon({ masik: pathToFileURL(masolat + path.sep).href, tures }, async (lap) => {
    assert.equal(await lap.evaluate(() => document.body.dataset.program), 'oldal');
    const megjegyzes = await lap.$eval('#helyben', (e) => (e.hidden ? '' : e.textContent));
    const [, mib] = /^This browser lets the page start no worker, so the program runs on the page's own thread, where it reads up to ([\d.]+) MiB without holding the page up\.$/.exec(megjegyzes) ?? [];
    assert.ok(mib, `the page does not say where the program runs: "${megjegyzes}"`);
    const korlat = Number(mib) * 1048576;
    const sor = `${' '.repeat(79)}\n`;
    const ut = nagyFajl('helyben.txt', sor, Math.floor((korlat - Buffer.byteLength(adatsor)) / sor.length));
    // Zero timeouts one after another, each as soon as the one before has run: the longest gap between two is the
    // longest task. On a loaded machine WebKit's page had a task a little over 100 ms now and then whatever the
    // file's size (the test prints each run's longest), so a run held up so is tried once more, the file chosen
    // again; a limit that is too large fails both.
    const szunetek = [];
    for (let proba = 0; proba < 2 && !(szunetek.at(-1) < 100); ++proba) {
      await szamitasra(lap, async () => {
        await lap.evaluate(() => {
          window.szunet = 0;
          let elozo = performance.now();
          const lepes = () => {
            const most = performance.now();
            window.szunet = Math.max(window.szunet, most - elozo);
            elozo = most;
            if (document.body.dataset.allapot === undefined) {
              setTimeout(lepes);
            }
          };
          setTimeout(lepes);
        });
        await fajlValasztasa(lap, ut);
      });
      bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('teljes-100'), `#jelentes of ${fs.statSync(ut).size} bytes`);
      szunetek.push(await lap.evaluate(() => window.szunet));
    }
    t.diagnostic(`${motor}: ${fs.statSync(ut).size} bytes on the page's thread, the longest task ` +
      `${szunetek.map((sz) => sz.toFixed(1)).join(' ms, then ')} ms`);
    assert.ok(szunetek.at(-1) < 100, `the page was held up for ${szunetek.join(' ms, then ')} ms`);

    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda2.txt'));
    const mutatott = () => lap.evaluate(() => ['bemenet', 'forras', 'jelentes', 'uzenet']
      .map((id) => document.getElementById(id)[id === 'bemenet' ? 'value' : 'textContent']));
    const elotte = await mutatott();
    const tul = path.join(mappa, 'tul.txt');
    fs.writeFileSync(tul, Buffer.concat([Buffer.from(adatsor), Buffer.alloc(korlat + 1 - Buffer.byteLength(adatsor), 32)]));
    await fajlValasztasa(lap, tul);
    await lap.waitForFunction(() => document.getElementById('tajekoztatas').textContent !== '');
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent), new RegExp(`^This input is ${mib} MiB, ` +
      `more than the ${mib} MiB that the program reads on the page's own thread without holding it up, since this ` +
      'browser lets the page start no worker\\. Allow the page workers .+, or run the command-line program, feladat, on it\\.$'));
    assert.deepEqual(await mutatott(), elotte, 'the input before was not kept');
    // A paste as long, at the caret, is refused so too, and the text before stays editable.
    await lap.evaluate(() => {
      document.getElementById('tajekoztatas').textContent = '';
    });
    await vagolapra(lap, { eleje: adatsor, sor, darab: Math.ceil(korlat / sor.length) });
    await lap.focus('#bemenet');
    await ctrlBillentyu(lap, 'KeyV', 'paste');
    await lap.waitForFunction(() => document.getElementById('tajekoztatas').textContent !== '', { timeout: 60000 });
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent), new RegExp(`^This input is [\\d.]+ MiB, ` +
      `more than the ${mib} MiB that the program reads on the page's own thread`));
    assert.deepEqual([await mutatott(), await lap.$eval('#bemenet', (e) => e.readOnly)], [elotte, false],
      'the text before the paste was not kept');
  }));
});
