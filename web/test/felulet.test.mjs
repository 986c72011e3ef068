// The page as a user meets it: what it loads, the examples, typing, the place of a refusal, dropped files and their
// names, copying and saving the report, a paste of 10 MB, a failed computation, and markup typed as data.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import {
  betoltottFajlok, kepernyo, kimenet, kozosBongeszo, megnyitasModja, munkasokSzamlalasa, nemFut, oldalMappa,
  oldalMasolata, peldaMappa,
} from './bongeszo.mjs';
import { bajtonkent, eredmeny, esetek, pelda, vartJelentes } from './elvarasok.mjs';
import {
  beillesztes, fajlEjtese, fajlMegnyitasa, mentes, peldaValasztasa, szamitasra, ujratoltes, vagolapSzovege,
} from './muveletek.mjs';
import { motor } from './motorok.mjs';
import { jelentesKulcs } from '../oldal/jelentesTar.js';

const kozos = kozosBongeszo();
const { lapon } = kozos;

test('loads only files of its folder, and the folder holds no other', { skip: nemFut('fajlKerelmek') ?? false }, () =>
  lapon({}, async (_lap, oldal) => {
    const betoltott = new Set(betoltottFajlok(oldal).map((url) => decodeURI(new URL(url).pathname.split('/').pop())));
    assert.deepEqual([...betoltott].sort(), fs.readdirSync(oldalMappa).sort());
  }));

// A browser asks the server for /favicon.ico where a page names no icon, or one it cannot decode, such as "data:,":
// outside the page's folder where it is hosted in a subfolder, and blocked by its policy.
test('names an icon of its own that the browser decodes under the page\'s policy', () =>
  lapon({}, async (lap) => {
    assert.deepEqual(await lap.evaluate(() => Promise.all([...document.querySelectorAll('link[rel~="icon"]')]
      .map((ikon) => new Promise((kesz) => {
        const kep = new Image();
        kep.onload = () => kesz(ikon.getAttribute('href').startsWith('data:') ? 'decoded' : 'not the page\'s own');
        kep.onerror = () => kesz('not decoded');
        kep.src = ikon.href;
      })))), ['decoded']);
  }));

test('starts with the example its address names, and choosing one names it there', () =>
  lapon({ hash: '#pelda2' }, async (lap) => {
    assert.equal(await lap.$eval('#bemenet', (e) => e.value), pelda('pelda2'));
    assert.equal(await lap.$eval('#peldak', (e) => e.value), 'pelda2');
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda2'), '#jelentes');
    await peldaValasztasa(lap, 'teljes-100');
    assert.equal(await lap.evaluate(() => location.hash), '#teljes-100');
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('teljes-100'), '#jelentes');
    // Naming another in the address, as by editing it, chooses that one.
    await szamitasra(lap, () => lap.evaluate(() => { location.hash = '#pelda'; }));
    assert.equal(await lap.$eval('#peldak', (e) => e.value), 'pelda');
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), '#jelentes');
  }));

// A minus typed alone is refused, and a 366 before its last key: the caret must stay where the user types, or the
// next key would go elsewhere.
test('typing key by key keeps the caret; the place is a button away', () =>
  lapon({}, async (lap) => {
    const szoveg = '1 -5 0 0 0\n366 1 1 1';
    await lap.focus('#bemenet');
    await lap.$eval('#bemenet', (e) => e.select());
    await lap.keyboard.press('Backspace');
    await szamitasra(lap, () => lap.keyboard.type(szoveg));
    assert.equal(await lap.$eval('#bemenet', (e) => e.value), szoveg);
    assert.deepEqual(await lap.$eval('#bemenet', (e) => [e.selectionStart, e.selectionEnd]),
      [szoveg.length, szoveg.length]);
    // The page opened on an example; what is typed is no longer it.
    assert.equal(await lap.$eval('#peldak', (e) => e.value), '');
    const { uzenet, allapot } = await eredmeny(lap);
    assert.equal(uzenet, 'feladat: -:2:1: day of sighting 1 is 366, expected 0 to 365\n');
    assert.equal(allapot, '1');
    await lap.click('#hely');
    assert.deepEqual(await lap.$eval('#bemenet', (e) => [e.selectionStart, e.selectionEnd]), [11, 14]);
  }));

test('a refusal far down is selected and scrolled into view', () =>
  lapon({}, async (lap) => {
    const sorok = pelda('teljes-100').split('\n');
    sorok[89] = sorok[89].replace(/^\d+/, '366');
    const szoveg = sorok.join('\n');
    await beillesztes(lap, szoveg);
    assert.match((await eredmeny(lap)).uzenet, /^feladat: -:90:1: day of sighting 89 is 366/);
    const kep = await lap.$eval('#bemenet', (e) => {
      const stilus = getComputedStyle(e);
      return { eleje: e.selectionStart, vege: e.selectionEnd, fent: e.scrollTop, magas: e.clientHeight,
        sor: parseFloat(stilus.lineHeight), keret: parseFloat(stilus.paddingTop) };
    });
    const hely = sorok.slice(0, 89).join('\n').length + 1;
    assert.deepEqual([kep.eleje, kep.vege], [hely, hely + 3]);
    const sorTeteje = kep.keret + 89 * kep.sor;
    assert.ok(kep.fent <= sorTeteje && sorTeteje + kep.sor <= kep.fent + kep.magas,
      `line 90 at ${sorTeteje} is outside the view from ${kep.fent} to ${kep.fent + kep.magas}`);
  }));

test('on a phone, a refusal far down shows its message in the same screen as its place', () =>
  lapon({}, async (lap) => {
    await kepernyo(lap, 390, 844);
    const sorok = pelda('teljes-100').split('\n');
    sorok[60] = sorok[60].replace(/\d+$/, '101');
    const ut = path.join(kimenet(), 'bird-101-line-61.txt');
    fs.writeFileSync(ut, sorok.join('\n'));
    await fajlMegnyitasa(lap, ut);
    assert.match((await eredmeny(lap)).uzenet, /^feladat: bird-101-line-61\.txt:61:\d+: bird of sighting 60 is 101/);
    const hol = await lap.evaluate(() => {
      const t = document.getElementById('bemenet');
      const stilus = getComputedStyle(t);
      const sor = t.value.slice(0, t.selectionStart).split('\n').length - 1;
      const doboz = t.getBoundingClientRect();
      const teteje = doboz.top + parseFloat(stilus.paddingTop) + sor * parseFloat(stilus.lineHeight) - t.scrollTop;
      const u = document.getElementById('uzenet').getBoundingClientRect();
      return { kijeloles: [teteje, teteje + parseFloat(stilus.lineHeight)], doboz: [doboz.top, doboz.bottom],
        uzenet: [u.top, u.bottom], kijelolt: t.value.slice(t.selectionStart, t.selectionEnd), magas: innerHeight };
    });
    assert.equal(hol.kijelolt, '101');
    const lathato = ([fent, lent], [tol, ig]) => fent >= tol && lent <= ig;
    assert.ok(lathato(hol.kijeloles, hol.doboz) && lathato(hol.kijeloles, [0, hol.magas]),
      `the selection is out of view: ${JSON.stringify(hol)}`);
    assert.ok(lathato(hol.uzenet, [0, hol.magas]), `the message is out of view: ${JSON.stringify(hol)}`);
  }));

// Names as the program writes them: UTF-8 as it is, a control byte quoted, markup as text.
const ejtettek = [
  ['madarak-ősz.txt', 'feladat: madarak-ősz.txt:1:3: distance threshold is "x", expected a decimal integer\n'],
  ['odd\nname.txt', 'feladat: \'odd\\x0aname.txt\':1:3: distance threshold is "x", expected a decimal integer\n'],
  ['<img src=x onerror=alert(1)>.txt',
    'feladat: <img src=x onerror=alert(1)>.txt:1:3: distance threshold is "x", expected a decimal integer\n'],
];

test('a file dropped on the page is opened, and its messages name it', (t) =>
  lapon({}, async (lap) => {
    const mappa = kimenet('ejtett');
    for (const [nev, uzenet] of ejtettek) {
      const ut = path.join(mappa, nev);
      fs.writeFileSync(ut, '7 x\n');
      await fajlEjtese(lap, ut, t);
      const mutatott = await eredmeny(lap);
      assert.equal(mutatott.uzenet, uzenet);
      assert.equal(mutatott.allapot, '1');
      assert.equal(await lap.$eval('#bemenet', (e) => e.value), '7 x\n');
      assert.deepEqual(await lap.$eval('#bemenet', (e) => [e.selectionStart, e.selectionEnd]), [2, 3]);
      assert.equal(await lap.evaluate(() => document.querySelectorAll('img').length), 0);
    }
    // Typing in the text area after that makes it typed text again, called "-".
    await lap.keyboard.press('ArrowRight');
    await szamitasra(lap, () => lap.keyboard.type('y'));
    assert.equal((await eredmeny(lap)).uzenet,
      'feladat: -:1:3: distance threshold is "xy", expected a decimal integer\n');
  }));

// How a sentence of the page's shows in the element valaszto: its text, the names it sets apart, and of each part
// of it around them whether it reads from left to right, its first character left of its last.
const mondat = (lap, valaszto) => lap.$eval(valaszto, (e) => ({
  szoveg: e.textContent,
  nevek: [...e.querySelectorAll('bdi')].map((b) => b.textContent),
  balrol: [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.data.trim().length > 1).map((n) => {
    const hely = (i) => {
      const r = document.createRange();
      r.setStart(n, i);
      r.setEnd(n, i + 1);
      return r.getBoundingClientRect().left;
    };
    return hely(n.data.search(/\S/)) < hely(n.data.trimEnd().length - 1);
  }),
}));

test('a file\'s name with a right-to-left override reorders none of the page\'s sentences that hold it', (t) =>
  lapon({}, async (lap) => {
    const nev = 'abc\u202Edef.txt';
    const ut = path.join(kimenet('ejtett'), nev);
    fs.writeFileSync(ut, '7 x\n');
    await fajlEjtese(lap, ut, t);
    assert.deepEqual(await mondat(lap, '#forras'), { nevek: [nev], balrol: [true, true],
      szoveg: `The file ${nev}, its bytes as they are; editing it makes it your text.` });
    assert.deepEqual(await mondat(lap, '#uzenet-szavakkal'), { nevek: [nev], balrol: [true, true],
      szoveg: `The program refused ${nev} at line 1, column 3:` });
    await peldaValasztasa(lap, 'pelda');
    assert.deepEqual(await mondat(lap, '#visszavonas'), { nevek: [nev], balrol: [true],
      szoveg: `Back to the file ${nev}` });
  }));

test('nothing typed becomes markup', () =>
  lapon({}, async (lap) => {
    await beillesztes(lap, '<img src=x onerror="document.body.dataset.betort=1"><b>x</b>\n');
    const mutatott = await eredmeny(lap);
    assert.equal(mutatott.uzenet, 'feladat: -:1:1: number of sightings is "<img", expected a decimal integer\n');
    assert.deepEqual(
      await lap.evaluate(() => [document.querySelectorAll('img, b').length, 'betort' in document.body.dataset]),
      [0, false]);
  }));

test('copies the report, and saves it as a file of the bytes the program wrote', (t) =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    await lap.click('#masolas');
    await lap.waitForFunction(() => document.getElementById('visszajelzes').textContent !== '');
    assert.equal(await lap.$eval('#visszajelzes', (e) => e.textContent), 'Copied.');
    bajtonkent(await vagolapSzovege(lap), vartJelentes('teljes-100'), 'the copied report');

    const { nevek, tartalom } = await mentes(kozos.kornyezet, lap, '#mentes', t);
    assert.deepEqual(nevek, ['report.txt']);
    assert.ok(tartalom.equals(vartJelentes('teljes-100')), 'the saved report differs');
  }));

// A data set followed by 10 MB of white space, which the program reads through to the end, where a last word draws
// the warning: the page gives the program the whole paste, shows its first part read-only, and goes on working; the
// part shown becomes typed text at a button.
test('a paste of 10 MB', () =>
  lapon({}, async (lap) => {
    const szoveg = pelda('teljes-100');
    const sorDb = 131072;
    const nagy = `${szoveg}${`${' '.repeat(79)}\n`.repeat(sorDb)}end\n`;
    assert.ok(nagy.length > 10 * 1024 * 1024);
    await beillesztes(lap, nagy);
    const mutatott = await eredmeny(lap);
    const sor = szoveg.split('\n').length + sorDb;
    bajtonkent(mutatott.jelentes, vartJelentes('teljes-100'), '#jelentes');
    assert.equal(mutatott.uzenet,
      `feladat: -:${sor}:1: warning: data after the last sighting is ignored (the header says N = 100)\n`);
    const szovegMezo = await lap.$eval('#bemenet', (e) => ({ hossz: e.value.length, csakOlvas: e.readOnly }));
    assert.ok(szovegMezo.csakOlvas && szovegMezo.hossz < 100000 && nagy.startsWith(
      await lap.$eval('#bemenet', (e) => e.value)), `the text area shows ${szovegMezo.hossz} characters`);
    assert.match(await lap.$eval('#reszlet', (e) => (e.hidden ? '' : e.textContent)),
      /shows the first (?:59|60)\.\d KiB of 10\.0 MiB, read-only; the program was given the whole/);
    // The place the warning names lies past the part shown.
    assert.equal(await lap.$eval('#hely', (e) => e.hidden), true);

    await szamitasra(lap, () => lap.click('#szerkesztes'));
    assert.deepEqual(await eredmeny(lap),
      { jelentes: vartJelentes('teljes-100').toString(), uzenet: '', allapot: '0' });
    assert.equal(await lap.$eval('#bemenet', (e) => e.readOnly), false);
    await beillesztes(lap, pelda('pelda'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), '#jelentes after it');
  }));

test('the program runs in a worker', (t) =>
  lapon({}, async (lap) => {
    const hol = await lap.evaluate(() => document.body.dataset.program);
    t.diagnostic(`${motor}, opened ${megnyitasModja === 'http' ? 'from a server' : 'from disk'}: the program runs ` +
      `${hol === 'munkas' ? 'in a worker' : 'on the page\'s thread'}`);
    assert.equal(hol, 'munkas');
  }));

// In the page: the text szoveg put in the text area as a key would, and what the page shows once the input's own
// task has ended, before any other.
const gepelesFeladata = (szoveg) => {
  const bemenet = document.getElementById('bemenet');
  bemenet.value = szoveg;
  bemenet.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
  return { allapot: document.body.dataset.allapot ?? null, jelentes: document.getElementById('jelentes').textContent };
};

// Once the page is idle after the worker's first result, the program is loaded on the page's thread too, and a short
// text runs there, in the task of the key that made it, so that its result is painted in the key's own frame; a long
// text and a file still go to the worker, and a short text stops the worker's run.
test('a short text runs in its key\'s task once the program is loaded beside the worker; a long one and a file in ' +
  'the worker', () =>
  lapon({}, async (lap) => {
    await lap.waitForFunction(() => document.body.dataset.oldalon !== undefined, { timeout: 20000 });
    assert.equal(await lap.evaluate(() => document.body.dataset.program), 'munkas');
    assert.deepEqual(await lap.evaluate(gepelesFeladata, pelda('pelda2')),
      { allapot: '0', jelentes: vartJelentes('pelda2').toString() });
    for (const [mi, megadas] of [
      ['a text of more than 64 KiB', () => lap.evaluate(gepelesFeladata, `${pelda('pelda')}${' '.repeat(65536)}`)],
      ['a file', () => fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'))],
    ]) {
      await szamitasra(lap, async () => {
        const e = await megadas();
        if (e !== undefined) {
          assert.equal(e.allapot, null, `${mi} ran in its key's task`);
        }
      });
      bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), `#jelentes of ${mi}`);
    }
    assert.deepEqual(await lap.evaluate(gepelesFeladata, pelda('pelda')),
      { allapot: '0', jelentes: vartJelentes('pelda').toString() });
  }));

// A text brought back by a reload with no report kept with it has none before the program's first run, which the
// page's thread makes; the worker starts after it, and runs the next change. One with its report kept is run by the
// worker, as an example is.
const programHelyeiFigyelese = () => {
  window.programHelyei = [];
  new MutationObserver(() => window.programHelyei.push(document.body.dataset.program))
    .observe(document, { subtree: true, attributeFilter: ['data-program'] });
};

test('a text brought back by a reload is run first on the page\'s thread, and then the worker runs the next change',
  { skip: (nemFut('ujratoltes') || nemFut('elott')) ?? false }, () =>
  lapon({ elott: programHelyeiFigyelese }, async (lap) => {
    assert.deepEqual(await lap.evaluate(() => window.programHelyei), ['munkas']);
    await beillesztes(lap, pelda('pelda2'));
    await ujratoltes(lap);
    assert.deepEqual(await lap.evaluate(() => window.programHelyei), ['munkas'], 'with its report kept');
    await lap.waitForFunction((k) => sessionStorage.getItem(k) !== null, {}, jelentesKulcs);
    await lap.evaluate((k) => sessionStorage.removeItem(k), jelentesKulcs);
    await ujratoltes(lap);
    assert.equal(await lap.$eval('#bemenet', (e) => e.value), pelda('pelda2'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda2'), '#jelentes brought back');
    await lap.waitForFunction(() => document.body.dataset.program === 'munkas', { timeout: 20000 });
    assert.deepEqual(await lap.evaluate(() => window.programHelyei), ['oldal', 'munkas']);
    await beillesztes(lap, pelda('pelda'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), '#jelentes of the next change');
    assert.deepEqual(await lap.evaluate(() => window.programHelyei), ['oldal', 'munkas']);
  }));

// Before the page's scripts: every text #jelentes shows, in order, in window.jelentesek.
const jelentesekFigyelese = () => {
  window.jelentesek = [];
  new MutationObserver(() => {
    const szoveg = document.getElementById('jelentes')?.textContent ?? '';
    if (szoveg !== '' && szoveg !== window.jelentesek.at(-1)) {
      window.jelentesek.push(szoveg);
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

// A text brought back by a reload shows the report kept with it at once, before the program has run; the run's own
// replaces it where it differs. A kept report of another text is not shown.
test('a text brought back by a reload shows its kept report at once, and the run replaces a stale one',
  { skip: (nemFut('ujratoltes') || nemFut('elott')) ?? false }, () =>
  lapon({ elott: jelentesekFigyelese }, async (lap) => {
    const vart = vartJelentes('pelda2').toString();
    await beillesztes(lap, pelda('pelda2'));
    const valtoztatvaUjratoltes = async (valtozas) => {
      // The page keeps a report once it is idle after showing it.
      await lap.waitForFunction((k, v) => JSON.parse(sessionStorage.getItem(k))?.jelentes === v, {}, jelentesKulcs,
        vart);
      await lap.evaluate((k, v) => {
        const rekord = JSON.parse(sessionStorage.getItem(k));
        sessionStorage.setItem(k, JSON.stringify({ ...rekord, ...v }));
      }, jelentesKulcs, valtozas);
      await ujratoltes(lap);
      bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda2'), '#jelentes brought back');
      return lap.evaluate(() => ({ jelentesek: window.jelentesek, elozetes: document.body.dataset.elozetes ?? null }));
    };
    assert.deepEqual(await valtoztatvaUjratoltes({}), { jelentesek: [vart], elozetes: '0' }, 'kept as it was');
    assert.deepEqual(await valtoztatvaUjratoltes({ jelentes: 'stale\n', allapot: 1 }),
      { jelentesek: ['stale\n', vart], elozetes: '1' }, 'a stale report kept');
    const masik = await lap.evaluate((k) => JSON.parse(sessionStorage.getItem(k)).hash ^ 1, jelentesKulcs);
    assert.deepEqual(await valtoztatvaUjratoltes({ jelentes: 'another text\'s\n', hash: masik }),
      { jelentesek: [vart], elozetes: null }, 'a report kept of another text');
  }));

// A browser that starts no worker from the page: the page runs the program on its own thread, typed text and files
// alike, and says so beside the input, not as a notice of each run.
test('where no worker starts, the program runs on the page\'s thread', { skip: nemFut('elott') ?? false }, () =>
  lapon({ elott: () => {
    window.Worker = class {
      constructor() {
        throw new DOMException('The page may start no worker.', 'SecurityError');
      }
    };
  } }, async (lap) => {
    assert.equal(await lap.evaluate(() => document.body.dataset.program), 'oldal');
    assert.match(await lap.$eval('#helyben', (e) => (e.hidden ? '' : e.textContent)), /start no worker/);
    await beillesztes(lap, pelda('pelda2'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda2'), '#jelentes typed');
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), '#jelentes of a file');
    assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent), '');
  }));

// A copy of the page, with change applied to the text of its feladat.js, in a folder of its own.
const masolat = (valtozas) => oldalMasolata({ valtozasok: { 'feladat.js': valtozas } });

// Runs teszt on the copy of the page in mappa, opened from disk, and removes the copy.
const masolatban = (mappa, beallitas, teszt) =>
  lapon({ ...beallitas, masik: pathToFileURL(mappa + path.sep).href }, teszt)
    .finally(() => fs.rmSync(mappa, { recursive: true, force: true }));

// The program's table of functions emptied before a run of an input named csapda.txt, so that the run traps, as a
// fault in the program would.
const csapda = (program) => program.replace('const e = modul._futtatas(hely) >>> 2;', `if (nev === 'csapda.txt') {
  for (const t of Object.values(modul.asm).filter((x) => x instanceof WebAssembly.Table)) {
    for (let i = 0; i < t.length; ++i) t.set(i, null);
  }
}
const e = modul._futtatas(hely) >>> 2;`);

test('a trap in the program is told, and the next change runs in a fresh program', { skip: nemFut('elott') ?? false },
  () =>
  masolatban(masolat(csapda), { elott: munkasokSzamlalasa }, async (lap) => {
    const ut = path.join(kimenet(), 'csapda.txt');
    fs.writeFileSync(ut, pelda('pelda'));
    await fajlMegnyitasa(lap, ut);
    assert.deepEqual(await eredmeny(lap), { jelentes: '', uzenet: '', allapot: '2' });
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent),
      /^The program stopped unexpectedly on this input \(RuntimeError: .+\)\. It starts afresh for the next change\.$/);
    // The pictures stay, of the last data set the program accepted.
    assert.equal(await lap.$eval('#rajzok', (e) => e.classList.contains('regi')), true);
    await beillesztes(lap, pelda('pelda2'));
    bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda2'), '#jelentes after the trap');
    assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent), '');
    assert.equal(await lap.evaluate(() => window.munkasDb), 2);
  }));

// The page's program made to answer nothing: its worker, made from feladat.js, hears no message.
const nemValaszol = (program) => {
  assert.ok(program.includes('self.onmessage = async'), 'the worker\'s handler is not where the copy stops it');
  return program.replace('self.onmessage = async', 'self.nemHallott = async');
};
const elozetesre = (lap) => lap.waitForFunction(() => document.body.dataset.elozetes !== undefined, { timeout: 20000 });
// What the page shows of a run: the report, the messages, the status, and whether the record and the pictures are in.
const mutatott = (lap) => lap.evaluate(() => ({
  jelentes: document.getElementById('jelentes').textContent,
  uzenet: document.getElementById('uzenet').textContent,
  elozetes: document.body.dataset.elozetes,
  allapot: document.body.dataset.allapot ?? null,
  rekord: window.feladatFutas !== null,
  rajz: document.querySelector('#terkep .adatok')?.childElementCount > 0,
  menthato: !document.getElementById('mentes').disabled,
}));

test('each example opened shows the report, messages and status of the program before it has run, and its run the '
  + 'same bytes with the record and the pictures', async () => {
  const mappa = masolat(nemValaszol);
  try {
    for (const eset of esetek().filter((e) => e.pelda)) {
      await lapon({ hash: `#${eset.nev}`, masik: pathToFileURL(mappa + path.sep).href, varas: elozetesre },
        async (lap) => {
          const elotte = await mutatott(lap);
          bajtonkent(elotte.jelentes, eset.ki, `${eset.nev}: #jelentes before the program`);
          bajtonkent(elotte.uzenet, eset.hiba, `${eset.nev}: #uzenet before the program`);
          assert.deepEqual([elotte.elozetes, elotte.allapot, elotte.rekord, elotte.rajz, elotte.menthato],
            [eset.allapot, null, false, false, eset.allapot === '0'], eset.nev);
        });
      await lapon({ hash: `#${eset.nev}` }, async (lap) => {
        const utana = await mutatott(lap);
        bajtonkent(utana.jelentes, eset.ki, `${eset.nev}: #jelentes of the program's run`);
        bajtonkent(utana.uzenet, eset.hiba, `${eset.nev}: #uzenet of the program's run`);
        assert.deepEqual([utana.elozetes, utana.allapot, utana.rekord, utana.rajz],
          [eset.allapot, eset.allapot, true, eset.allapot === '0'], eset.nev);
      });
    }
  } finally {
    fs.rmSync(mappa, { recursive: true, force: true });
  }
});

// Before the page's scripts: the layout shifts that the page makes by itself, summed, where the engine tells them.
const elmozdulasokFigyelese = () => {
  window.elmozdulas = null;
  if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
    window.elmozdulas = 0;
    new PerformanceObserver((lista) => {
      for (const e of lista.getEntries()) {
        window.elmozdulas += e.hadRecentInput ? 0 : e.value;
      }
    }).observe({ type: 'layout-shift', buffered: true });
  }
};

test('nothing on the page at #teljes-100 moves while it loads and its results arrive, on a wide screen and a phone\'s',
  { skip: nemFut('elott') ?? false }, (t) =>
  lapon({ hash: '#teljes-100', elott: elmozdulasokFigyelese }, async (lap) => {
    for (const [szel, mag] of [[1280, 1000], [390, 844]]) {
      await lap.setViewport({ width: szel, height: mag });
      await ujratoltes(lap);
      // The frames after the pictures are drawn.
      await lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => requestAnimationFrame(kesz))));
      const osszeg = await lap.evaluate(() => window.elmozdulas);
      if (osszeg === null) {
        t.skip(`${motor} tells no layout shift`);
        return;
      }
      assert.equal(osszeg, 0, `the layout shifts at ${szel} px wide`);
    }
  }));

const betoltesiHiba = /^The page's files are incomplete or blocked: its program could not be loaded \(.+\)\. Reload the page, or download it again\.$/;

test('a loader that did not load is told, with what to do', () =>
  lapon({ hianyzik: ['feladat.js'] }, async (lap) => {
    assert.deepEqual(await eredmeny(lap), { jelentes: '', uzenet: '', allapot: '2' });
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent), betoltesiHiba);
    await beillesztes(lap, pelda('pelda'));
    assert.equal((await eredmeny(lap)).allapot, '2');
  }));

// The WebAssembly's first bytes, its magic number, made another's; once the file is whole again, the page opened
// again works.
test('a WebAssembly that does not compile is told, and the page opened again once the file is mended works', (t) => {
  if (nemFut('ujraNyitas')) {
    t.diagnostic(`${nemFut('ujraNyitas')}: the page is not opened again`);
  }
  const mappa = masolat((program) => {
    const romlott = program.replace('const feladatWasm = "\\x00asm', 'const feladatWasm = "\\x00xsm');
    assert.notEqual(romlott, program, 'feladat.js holds no WebAssembly of the form expected');
    return romlott;
  });
  const masik = pathToFileURL(mappa + path.sep).href;
  return lapon({ masik }, async (lap) => {
    assert.deepEqual(await eredmeny(lap), { jelentes: '', uzenet: '', allapot: '2' });
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent), betoltesiHiba);
    fs.copyFileSync(path.join(oldalMappa, 'feladat.js'), path.join(mappa, 'feladat.js'));
  }).then(() => (nemFut('ujraNyitas') ? fs.rmSync(mappa, { recursive: true, force: true }) : masolatban(mappa, {},
    async (lap) => {
      bajtonkent((await eredmeny(lap)).jelentes, vartJelentes(await lap.$eval('#peldak', (e) => e.value)), '#jelentes');
    })));
});

// The controls and notices that the page shows: the ids (or else classes) of the controls seen, and the notice that
// the script did not start, when it is seen.
const latott = (lap) => lap.evaluate(() => {
  const lathato = (e) => e.checkVisibility({ visibilityProperty: true });
  return {
    vezerlok: [...document.querySelectorAll('textarea, select, input, button, label.gomb')].filter(lathato)
      .map((e) => e.id || e.className),
    hiba: lathato(document.getElementById('szkript-hiba')) ? document.getElementById('szkript-hiba').textContent : null,
  };
});

test('a page whose script did not load shows no control, and says what failed', async () => {
  await lapon({}, async (lap) => {
    const { vezerlok, hiba } = await latott(lap);
    const rejtett = ['peldak', 'gomb', 'fajl', 'bemenet', 'masolas', 'mentes', 'tablazat-gomb']
      .filter((id) => !vezerlok.includes(id));
    assert.deepEqual(rejtett, [], 'controls hidden once the script has started');
    assert.equal(hiba, null);
  });
  await lapon({ hianyzik: ['oldal.js'], varas: async () => {} }, async (lap) => {
    await lap.waitForFunction(() => document.getElementById('szkript-hiba').checkVisibility({ visibilityProperty: true }));
    const { vezerlok, hiba } = await latott(lap);
    assert.deepEqual(vezerlok, []);
    assert.match(hiba.replace(/\s+/g, ' '), /^The page's script did not start, so it shows no controls: its files are incomplete or blocked\. Reload the page/);
  });
});

test('without JavaScript the page says that it needs it, and that the program does not, and shows no control',
  { skip: nemFut('szkriptNelkul') ?? false }, async () => {
  const lap = await kozos.kornyezet.bongeszo.newPage();
  try {
    await lap.setJavaScriptEnabled(false);
    await lap.goto(`${kozos.kornyezet.gyoker}index.html`);
    const szoveg = await lap.$eval('noscript', (e) => e.textContent);
    assert.match(szoveg, /needs JavaScript/);
    assert.match(szoveg, /The command-line program, feladat, needs none\./);
    const doboz = await (await lap.$('main')).boundingBox();
    assert.ok(doboz !== null);
    assert.ok(await lap.$('.figyelem'), 'the notice is not shown');
    // Past the moment after which a script that did not start is told, which scripting off leaves to noscript.
    await new Promise((kesz) => setTimeout(kesz, 1500));
    assert.deepEqual(await latott(lap), { vezerlok: [], hiba: null });
  } finally {
    await lap.close();
  }
});
