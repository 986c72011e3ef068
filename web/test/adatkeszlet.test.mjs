// A data set of one's own, as a newcomer makes it: typed from a fresh visit into a clean box, saved as a file, copied
// as a link and opened from one in another browser, and links that are not the page's refused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  allapotra, bezaras, esetMappa, inditas, kepernyo, kozosBongeszo, megnyitas, nemFut, peldaMappa,
} from './bongeszo.mjs';
import { bajtonkent, eredmeny, pelda, programBemenete, vartJelentes } from './elvarasok.mjs';
import { beillesztes, elore, fajlMegnyitasa, mentes, szamitasra, vagolapSzovege, vissza } from './muveletek.mjs';
import { motor } from './motorok.mjs';
import { hivatkozasForrasa, hivatkozasHibaSzavakkal, hosszuHivatkozasSzavakkal, nincsAdatSzavakkal }
  from '../oldal/szavak.js';
import { hivatkozasKorlat } from '../oldal/hivatkozas.js';

const kozos = kozosBongeszo();

// WebKit's pages of one browser share its one window, whose sessionStorage the last of them filled, and a page
// starts with the input kept there: it is emptied first, so that the page opens as on a fresh visit.
async function frissen(kornyezet) {
  if (motor === 'webkit') {
    const oldal = await megnyitas(kornyezet);
    await oldal.lap.evaluate(() => sessionStorage.clear());
    await bezaras(oldal);
  }
}

const lapon = async (beallitas, teszt) => {
  await frissen(kozos.kornyezet);
  return kozos.lapon(beallitas, teszt);
};

// A data set of three sightings, whose report the program writes in tests/cases.
const harom = pelda('pelda2');

// Types szoveg into the page key by key, as a person does, and waits for the computation of the last key.
async function gepeles(lap, szoveg) {
  const betuk = [...szoveg];
  for (const betu of betuk.slice(0, -1)) {
    await lap.keyboard.press(betu === '\n' ? 'Enter' : betu);
  }
  const utolso = betuk[betuk.length - 1];
  await szamitasra(lap, () => lap.keyboard.press(utolso === '\n' ? 'Enter' : utolso));
}

// What the page holds: the box's text, what the program was given, the source line and the Undo button's words.
const bemenet = async (lap) => ({
  szoveg: await lap.$eval('#bemenet', (e) => e.value),
  program: await lap.evaluate(() => window.feladatBemenet === null) ? null : await programBemenete(lap),
  forras: await lap.$eval('#forras', (e) => e.textContent),
  gomb: await lap.$eval('#visszavonas', (e) => (e.hidden ? null : e.textContent)),
});

// The page as it opens on a fresh visit, with the worked example, and its report; the Undo button's words gomb.
async function peldaE(lap, mi, gomb = null) {
  assert.deepEqual(await bemenet(lap), { szoveg: pelda('pelda'), program: pelda('pelda'),
    forras: 'The example pelda.txt.', gomb }, mi);
  bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('pelda'), `${mi}: the report`);
}

const visszavonas = (lap) => szamitasra(lap, () => lap.click('#visszavonas'));

test('a fresh visit: a click in the box, or New, and a data set typed key by key give its report alone, '
  + 'and Undo brings the example back', async (t) => {
  for (const [mod, kezdes, kihagyas = false] of [
    ['a click in the box', (lap) => lap.click('#bemenet')],
    ['a tap in the box on a phone', async (lap) => {
      await kepernyo(lap, 390, 844);
      await lap.tap('#bemenet');
    }, nemFut('telefon') ?? false],
    ['New', async (lap) => {
      await szamitasra(lap, () => lap.click('#uj-adat'));
      assert.equal(await lap.$eval('#bemenet', (e) => e.value), '', 'New: the box');
      assert.equal(await lap.evaluate(() => document.activeElement.id), 'bemenet', 'New: the focus');
      assert.match(await lap.$eval('#uzenet-szavakkal', (e) => e.textContent), /^The box is empty/);
      // Nothing to save or link to yet.
      await lap.click('#adat-mentes');
      assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent), nincsAdatSzavakkal);
      await lap.click('#bemenet');
    }],
  ]) {
    await t.test(mod, { skip: kihagyas }, () => lapon({}, async (lap) => {
      await peldaE(lap, `${mod}: the first visit`);
      await kezdes(lap);
      await gepeles(lap, harom);
      assert.deepEqual(await bemenet(lap), { szoveg: harom, program: harom, forras: 'Your text.',
        gomb: 'Back to the example pelda.txt' }, mod);
      assert.deepEqual(await eredmeny(lap), { jelentes: vartJelentes('pelda2').toString(), uzenet: '', allapot: '0' },
        mod);
      assert.equal(await lap.$eval('#peldak', (e) => e.value), '', `${mod}: the menu`);
      await visszavonas(lap);
      await peldaE(lap, `${mod}, undone`);
    }));
  }
  // Once the box holds the focus, a click puts the caret, and typing edits the example: its last bird becomes 31.
  await t.test('a second click edits the example', () => lapon({}, async (lap) => {
    await lap.click('#bemenet');
    assert.deepEqual(await lap.$eval('#bemenet', (e) => [e.selectionStart, e.selectionEnd]), [0, pelda('pelda').length]);
    await lap.click('#bemenet');
    await lap.$eval('#bemenet', (e) => e.setSelectionRange(e.value.length - 1, e.value.length - 1));
    await gepeles(lap, '1');
    assert.equal(await programBemenete(lap), `${pelda('pelda').slice(0, -1)}1\n`);
  }));
});

// Saves with the data set's button, and checks the file's name and that its bytes are vart.
async function mentesE(lap, t, nev, vart) {
  const { nevek, tartalom } = await mentes(kozos.kornyezet, lap, '#adat-mentes', t);
  assert.deepEqual(nevek, [nev]);
  assert.ok(tartalom.equals(Buffer.from(vart)), `${nev}: the saved bytes differ`);
}

test('saves the data set as a file of the bytes the program was given: an example as its own file, a file opened '
  + 'under its name, typed text', (t) =>
  lapon({ hash: '#pelda2' }, async (lap) => {
    await mentesE(lap, t, 'pelda2.txt', fs.readFileSync(path.join(peldaMappa, 'pelda2.txt')));
    await szamitasra(lap, () => lap.select('#peldak', 'teljes-100'));
    await mentesE(lap, t, 'teljes-100.txt', fs.readFileSync(path.join(peldaMappa, 'teljes-100.txt')));
    // CR LF and a byte-order mark, which the text area does not show as they are, reach the file as they are.
    const fajl = path.join(esetMappa, 'byte-order-mark-crlf.in');
    await fajlMegnyitasa(lap, fajl);
    await mentesE(lap, t, 'byte-order-mark-crlf.in', fs.readFileSync(fajl));
    await szamitasra(lap, () => lap.click('#uj-adat'));
    await gepeles(lap, '1 2 3 4 5\nx');
    await mentesE(lap, t, 'data-set.txt', '1 2 3 4 5\nx');
  }));

// The link that Copy a link copied: from the clipboard, or, where the browser let the page copy nothing, from the
// field the page shows it in, said in the output.
async function hivatkozas(lap, t) {
  await lap.evaluate(() => { document.getElementById('tajekoztatas').textContent = ''; });
  await lap.click('#hivatkozas');
  await lap.waitForFunction(() => document.getElementById('tajekoztatas').textContent !== '');
  const jelzes = await lap.$eval('#tajekoztatas', (e) => e.textContent);
  if (!jelzes.startsWith('Link copied')) {
    t.diagnostic(`${motor}: the page was not let copy the link (${jelzes}), so it is read from its field`);
    return lap.$eval('#hivatkozas-cim', (e) => e.value);
  }
  return vagolapSzovege(lap);
}

test('a link holds the data set, and opens in a fresh browser to it and its report, which Undo leaves for the '
  + 'example', async (t) => {
  const friss = await inditas();
  try {
    for (const [nev, adatkeszlet, forras] of [
      ['typed', async (lap) => {
        await lap.click('#bemenet');
        await gepeles(lap, `${pelda('pelda').slice(0, -2)}4\n`);
      }, hivatkozasForrasa],
      ['a file of CR LF and a byte-order mark', (lap) => fajlMegnyitasa(lap, path.join(esetMappa,
        'byte-order-mark-crlf.in')), null],
    ]) {
      await t.test(nev, () => lapon({}, async (lap, oldal) => {
        await adatkeszlet(lap);
        const vart = { bemenet: await bemenet(lap), eredmeny: await eredmeny(lap) };
        const cim = await hivatkozas(lap, t);
        // The page's own address, with the data set after its #.
        const url = new URL(cim);
        assert.deepEqual([url.protocol, url.host], [new URL(oldal.gyoker).protocol, new URL(oldal.gyoker).host],
          `${nev}: the link names no other host`);
        assert.equal(cim, `${oldal.gyoker}index.html${url.hash}`, `${nev}: the link names the page's own address`);
        assert.match(url.hash, /^#adat=[zt]\.[A-Za-z0-9_-]+$/, nev);
        await frissen(friss);
        const masik = await megnyitas(friss, { masik: oldal.gyoker, hash: url.hash, varas: async (l) => {
          await l.waitForFunction(() => document.getElementById('peldak').value === '');
          await allapotra(l);
        } });
        try {
          const l = masik.lap;
          const most = await bemenet(l);
          assert.deepEqual({ ...most, forras: forras ?? most.forras },
            { ...vart.bemenet, forras: forras ?? most.forras, gomb: 'Back to the example pelda.txt' }, nev);
          assert.deepEqual(await eredmeny(l), vart.eredmeny, `${nev}: the report`);
          assert.equal(await l.evaluate(() => location.hash), '', `${nev}: the address holds no data set then`);
          await visszavonas(l);
          await peldaE(l, `${nev}: undone`);
        } finally {
          await bezaras(masik);
        }
      }));
    }
  } finally {
    await friss.leallitas();
  }
});

test('a data set longer than a link holds is refused, in words', () =>
  lapon({}, async (lap) => {
    await beillesztes(lap, { eleje: pelda('pelda'), sor: `${' '.repeat(79)}\n`, darab: 1000 });
    await lap.click('#hivatkozas');
    await lap.waitForFunction(() => document.getElementById('tajekoztatas').textContent !== '');
    assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent), hosszuHivatkozasSzavakkal(hivatkozasKorlat));
    assert.equal(await lap.$eval('#hivatkozas-cim', (e) => e.hidden), true, 'no link is shown');
  }));

test('a link that is not the page\'s is refused in words, nothing of it shown, and the page still answers', async (t) => {
  const hosszu = `#adat=t.${'A'.repeat(hivatkozasKorlat.karakter)}`;
  for (const [nev, toredek, hiba] of [
    ['not base64url', '#adat=t.<img src=x onerror="document.body.dataset.betort=1">', 'serult'],
    ['not compressed', '#adat=z.MyA1IDEKMCAwCjEgMCAwIDEKMSAwIDAgMgozNjUgMCAxODAgMgo', 'tomorites'],
    ['too long', hosszu, 'hosszu'],
  ]) {
    await t.test(nev, () => lapon({ hash: toredek, varas: async (l) => {
      await l.waitForFunction(() => document.getElementById('peldak').value === '');
      await allapotra(l);
    } }, async (lap) => {
      assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent),
        hivatkozasHibaSzavakkal(hiba, hivatkozasKorlat), nev);
      assert.deepEqual(await bemenet(lap), { szoveg: '', program: null, forras: '', gomb: 'Back to the example pelda.txt' },
        nev);
      assert.deepEqual(await lap.evaluate(() => [document.querySelectorAll('#bevitel img').length,
        'betort' in document.body.dataset]), [0, false], `${nev}: nothing of it is markup`);
      // The same link put in the address of the page, as by editing it, is refused alike.
      await visszavonas(lap);
      await szamitasra(lap, () => lap.evaluate((h) => { location.hash = h; }, toredek));
      assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent),
        hivatkozasHibaSzavakkal(hiba, hivatkozasKorlat), `${nev}, in the address`);
      // Back goes to the example before it, and opens the link no more; Undo then goes to what Back left.
      await vissza(lap);
      await peldaE(lap, `${nev}: Back`, 'Back to the page\'s message');
      await elore(lap);
      assert.deepEqual(await bemenet(lap), { szoveg: '', program: null, forras: '', gomb: 'Back to the example pelda.txt' },
        `${nev}: Forward`);
      await lap.click('#bemenet');
      await gepeles(lap, harom);
      assert.deepEqual(await eredmeny(lap), { jelentes: vartJelentes('pelda2').toString(), uzenet: '', allapot: '0' },
        `${nev}: typed after it`);
    }));
  }
});

test('the data set of a link is named as its source line names it, where the program refuses it, typed on or not',
  () => lapon({ hash: '#adat=t.MSA1IDMgMCAwCjM2NiAwIDAgMQo', varas: async (l) => {
    await l.waitForFunction(() => document.getElementById('peldak').value === '');
    await allapotra(l);
  } }, async (lap) => {
    const szavak = () => lap.$eval('#uzenet-szavakkal', (e) => e.textContent);
    assert.equal((await bemenet(lap)).forras, hivatkozasForrasa);
    assert.equal(await szavak(), 'The program refused the link\'s data set at line 2, column 1:');
    await lap.click('#bemenet');
    await lap.$eval('#bemenet', (e) => e.setSelectionRange(e.value.length, e.value.length));
    await szamitasra(lap, () => lap.keyboard.press(' '));
    assert.equal((await bemenet(lap)).forras, hivatkozasForrasa, 'typed on');
    assert.equal(await szavak(), 'The program refused the link\'s data set at line 2, column 1:', 'typed on');
  }));
