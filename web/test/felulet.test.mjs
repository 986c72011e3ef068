// The page as a user meets it: what it loads, the examples, typing, the place of a refusal, dropped files and their
// names, copying and saving the report, a paste of 10 MB, a failed computation, and markup typed as data.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  allapotra, bajtonkent, beillesztes, bezaras, eredmeny, esetMappa, inditas, megnyitas, oldalMappa, peldaMappa,
  szamitasra,
} from './bongeszo.mjs';

const kimenet = process.env.FELADAT_KIMENET;
const pelda = (nev) => fs.readFileSync(path.join(peldaMappa, `${nev}.txt`), 'utf8');
const vart = (nev) => fs.readFileSync(path.join(esetMappa, `${nev}.out`));

let kornyezet;
before(async () => {
  kornyezet = await inditas();
  fs.mkdirSync(kimenet, { recursive: true });
});
after(() => kornyezet.leallitas());

// Runs teszt on a page of its own, then checks that the page asked for nothing outside its folder and threw nothing.
async function lapon(beallitas, teszt) {
  const oldal = await megnyitas(kornyezet, beallitas);
  try {
    await teszt(oldal.lap, oldal);
  } finally {
    await bezaras(oldal);
  }
}

test('loads only files of its folder, and the folder holds no other', () =>
  lapon({}, async (_lap, { kerelmek }) => {
    const betoltott = new Set(kerelmek.bent.map((url) => decodeURI(new URL(url).pathname.split('/').pop())));
    assert.deepEqual([...betoltott].sort(), fs.readdirSync(oldalMappa).sort());
  }));

test('starts with the example its address names, and choosing one names it there', () =>
  lapon({ hash: '#pelda2' }, async (lap) => {
    assert.equal(await lap.$eval('#bemenet', (e) => e.value), pelda('pelda2'));
    assert.equal(await lap.$eval('#peldak', (e) => e.value), 'pelda2');
    bajtonkent((await eredmeny(lap)).jelentes, vart('pelda2'), '#jelentes');
    await szamitasra(lap, () => lap.select('#peldak', 'teljes-100'));
    assert.equal(await lap.evaluate(() => location.hash), '#teljes-100');
    bajtonkent((await eredmeny(lap)).jelentes, vart('teljes-100'), '#jelentes');
    // Naming another in the address, as by editing it, chooses that one.
    await szamitasra(lap, () => lap.evaluate(() => { location.hash = '#pelda'; }));
    assert.equal(await lap.$eval('#peldak', (e) => e.value), 'pelda');
    bajtonkent((await eredmeny(lap)).jelentes, vart('pelda'), '#jelentes');
  }));

// A minus typed alone is refused, and a 366 before its last key: the caret must stay where the user types, or the
// next key would go elsewhere.
test('typing key by key keeps the caret; the place is a button away', () =>
  lapon({}, async (lap) => {
    const szoveg = '1 -5 0 0 0\n366 1 1 1';
    await lap.focus('#bemenet');
    await lap.$eval('#bemenet', (e) => e.select());
    await lap.keyboard.press('Backspace');
    await lap.keyboard.type(szoveg);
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

// Names as the program writes them: UTF-8 as it is, a control byte quoted, markup as text.
const ejtettek = [
  ['madarak-ősz.txt', 'feladat: madarak-ősz.txt:1:3: distance threshold is "x", expected a decimal integer\n'],
  ['odd\nname.txt', 'feladat: \'odd\\x0aname.txt\':1:3: distance threshold is "x", expected a decimal integer\n'],
  ['<img src=x onerror=alert(1)>.txt',
    'feladat: <img src=x onerror=alert(1)>.txt:1:3: distance threshold is "x", expected a decimal integer\n'],
];

test('a file dropped on the page is opened, and its messages name it', () =>
  lapon({}, async (lap) => {
    const mappa = path.join(kimenet, 'ejtett');
    fs.mkdirSync(mappa, { recursive: true });
    for (const [nev, uzenet] of ejtettek) {
      const ut = path.join(mappa, nev);
      fs.writeFileSync(ut, '7 x\n');
      const adat = { items: [], files: [ut], dragOperationsMask: 1 };
      await szamitasra(lap, async () => {
        await lap.mouse.dragEnter({ x: 600, y: 300 }, adat);
        await lap.mouse.dragOver({ x: 600, y: 300 }, adat);
        await lap.mouse.drop({ x: 600, y: 300 }, adat);
      });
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

test('nothing typed becomes markup', () =>
  lapon({}, async (lap) => {
    await beillesztes(lap, '<img src=x onerror="document.body.dataset.betort=1"><b>x</b>\n');
    const mutatott = await eredmeny(lap);
    assert.equal(mutatott.uzenet, 'feladat: -:1:1: number of sightings is "<img", expected a decimal integer\n');
    assert.deepEqual(
      await lap.evaluate(() => [document.querySelectorAll('img, b').length, 'betort' in document.body.dataset]),
      [0, false]);
  }));

test('copies the report, and saves it as a file of the bytes the program wrote', () =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    await lap.click('#masolas');
    await lap.waitForFunction(() => document.getElementById('visszajelzes').textContent !== '');
    assert.equal(await lap.$eval('#visszajelzes', (e) => e.textContent), 'Copied.');
    bajtonkent(await lap.evaluate(() => navigator.clipboard.readText()), vart('teljes-100'), 'the copied report');

    const mappa = path.join(kimenet, 'mentes');
    fs.rmSync(mappa, { recursive: true, force: true });
    fs.mkdirSync(mappa);
    const cdp = await lap.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: mappa, eventsEnabled: true });
    const kesz = new Promise((teljesul) =>
      cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && teljesul()));
    await lap.click('#mentes');
    await kesz;
    assert.deepEqual(fs.readdirSync(mappa), ['report.txt']);
    assert.ok(fs.readFileSync(path.join(mappa, 'report.txt')).equals(vart('teljes-100')), 'the saved report differs');
  }));

// A data set followed by 10 MB of white space, which the program reads through to the end, where a last word draws
// the warning: the page computes it, points at that line, and goes on working.
test('a paste of 10 MB', () =>
  lapon({}, async (lap) => {
    const szoveg = pelda('teljes-100');
    const sorDb = 131072;
    const nagy = `${szoveg}${`${' '.repeat(79)}\n`.repeat(sorDb)}end\n`;
    assert.ok(nagy.length > 10 * 1024 * 1024);
    await beillesztes(lap, nagy);
    const mutatott = await eredmeny(lap);
    const sor = szoveg.split('\n').length + sorDb;
    bajtonkent(mutatott.jelentes, vart('teljes-100'), '#jelentes');
    assert.equal(mutatott.uzenet,
      `feladat: -:${sor}:1: warning: data after the last sighting is ignored (the header says N = 100)\n`);
    assert.equal(await lap.$eval('#bemenet', (e) => e.selectionStart), nagy.length - 'end\n'.length);
    await beillesztes(lap, pelda('pelda'));
    bajtonkent((await eredmeny(lap)).jelentes, vart('pelda'), '#jelentes after it');
  }));

// The program's table of functions emptied, so that its next call through it traps, as a fault in it would. The
// loader instantiates the program as soon as it has decoded it, with WebAssembly.Instance.
function tablaUritese() {
  const Eredeti = WebAssembly.Instance;
  window.peldanyok = [];
  WebAssembly.Instance = function Peldany(...args) {
    const peldany = new Eredeti(...args);
    window.peldanyok.push(peldany);
    return peldany;
  };
  window.tablaUritese = () => {
    for (const e of Object.values(window.peldanyok.at(-1).exports)) {
      if (e instanceof WebAssembly.Table) {
        for (let i = 0; i < e.length; ++i) {
          e.set(i, null);
        }
      }
    }
  };
}

test('a trap in the program shows a message and status 2, and the next change loads it again', () =>
  lapon({ elott: tablaUritese }, async (lap) => {
    await lap.evaluate(() => window.tablaUritese());
    await beillesztes(lap, pelda('pelda'));
    const mutatott = await eredmeny(lap);
    assert.equal(mutatott.allapot, '2');
    assert.equal(mutatott.jelentes, '');
    assert.match(mutatott.uzenet,
      /^The program failed \(RuntimeError: .+\); it is loaded again for the next change\.\n$/);
    // The pictures stay, of the last data set the program accepted.
    assert.equal(await lap.$eval('#rajzok', (e) => e.classList.contains('regi')), true);
    await beillesztes(lap, pelda('pelda2'));
    bajtonkent((await eredmeny(lap)).jelentes, vart('pelda2'), '#jelentes after the trap');
    assert.equal(await lap.evaluate(() => window.peldanyok.length), 2);
  }));

test('a loader that did not load shows a message and status 2', () =>
  lapon({ hianyzik: ['feladat.js'] }, async (lap) => {
    const mutatott = await eredmeny(lap);
    assert.equal(mutatott.allapot, '2');
    assert.match(mutatott.uzenet, /^The program failed \(ReferenceError: FeladatModul is not defined\)/);
    await beillesztes(lap, pelda('pelda'));
    await allapotra(lap);
    assert.equal((await eredmeny(lap)).allapot, '2');
  }));
