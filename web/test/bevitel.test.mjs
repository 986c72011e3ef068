// The input as a person makes it: a paste of any size goes where it is put and the program reads the whole; each
// change the page makes can be undone and redone; Back and a reload bring the input back, and the address names an
// example only while it is shown; a UTF-16 file is converted at a click; the part shown of a long input ends at a
// line's end or after a whole character.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { esetMappa, kimenet, kozosBongeszo, nemFut, peldaMappa } from './bongeszo.mjs';
import { bajtonkent, eredmeny, pelda, programBemenete, vartJelentes } from './elvarasok.mjs';
import {
  beillesztes, beillesztesIde, ctrlBillentyu, elore, fajlMegnyitasa, peldaValasztasa, szamitasra, tarolasra,
  ujratoltes, vissza,
} from './muveletek.mjs';
import { motor } from './motorok.mjs';
import { adatbazis } from '../oldal/tarolas.js';

const { lapon } = kozosBongeszo();

const adat = pelda('teljes-100');
const adatSorai = adat.split(/(?<=\n)/);
const feherSor = `${' '.repeat(79)}\n`;
// Lines of white space, which the program reads through: a data set with them anywhere between its lines is the
// same data set.
const feher = (darab) => ({ sor: feherSor, darab });
const mezo = (lap) => lap.$eval('#bemenet', (e) => ({ szoveg: e.value, csakOlvas: e.readOnly }));

const jelentesE = async (lap, nev) => bajtonkent((await eredmeny(lap)).jelentes, vartJelentes(nev), '#jelentes');

// The caret at the start of the line sor of the text area, counted from 0, by keys.
async function sorElejere(lap, sor) {
  await lap.focus('#bemenet');
  await ctrlBillentyu(lap, 'Home');
  for (let i = 0; i < sor; ++i) {
    await lap.keyboard.press('ArrowDown');
  }
}

// The caret at the end of the text area's text. It is put there by the script: Ctrl+End does not move it in every
// engine's driver.
const vegere = (lap) => lap.$eval('#bemenet', (e) => {
  e.focus();
  e.setSelectionRange(e.value.length, e.value.length);
});

// The caret put at the start of the line sor of the text area, counted from 0, with a click, as in a part view,
// which is read-only, keys move no caret in every engine.
async function sorraKattintas(lap, sor) {
  const { x, y } = await lap.$eval('#bemenet', (e, s) => {
    e.scrollIntoView({ block: 'start' });
    e.scrollTop = 0;
    const r = e.getBoundingClientRect();
    const stilus = getComputedStyle(e);
    return { x: r.left + parseFloat(stilus.paddingLeft) + 1,
      y: r.top + parseFloat(stilus.paddingTop) + (s + 0.5) * parseFloat(stilus.lineHeight) };
  }, sor);
  await lap.mouse.click(x, y);
}

test('a long paste goes in at the caret, and into a part view where it is put', () =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    await sorElejere(lap, 2);
    await beillesztesIde(lap, feher(1000));
    const vart = `${adatSorai.slice(0, 2).join('')}${feherSor.repeat(1000)}${adatSorai.slice(2).join('')}`;
    assert.equal(await programBemenete(lap), vart);
    await jelentesE(lap, 'teljes-100');
    assert.equal((await mezo(lap)).csakOlvas, true, 'the text is too long to edit: a part view');
    // Into the part view, at a caret: the whole input around it.
    await sorraKattintas(lap, 1);
    assert.equal(await lap.$eval('#bemenet', (e) => e.selectionStart), adatSorai[0].length, 'the caret clicked');
    await beillesztesIde(lap, '  ');
    assert.equal(await programBemenete(lap), `${adatSorai[0]}  ${vart.slice(adatSorai[0].length)}`);
    // Over the whole part view: the paste alone, editable.
    await beillesztes(lap, pelda('pelda'));
    assert.deepEqual(await mezo(lap), { szoveg: pelda('pelda'), csakOlvas: false });
    assert.equal(await programBemenete(lap), pelda('pelda'));
    await jelentesE(lap, 'pelda');
  }));

test('a long paste over a selected line replaces the line', () =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    await sorElejere(lap, 3);
    await lap.keyboard.down('Shift');
    await lap.keyboard.press('ArrowDown');
    await lap.keyboard.up('Shift');
    await beillesztesIde(lap, { eleje: '5 ', sor: feherSor, darab: 1000, vege: adatSorai[3] });
    assert.equal(await programBemenete(lap), `${adatSorai.slice(0, 3).join('')}5 ${feherSor.repeat(1000)}` +
      `${adatSorai.slice(3).join('')}`);
    // The number pasted before the line is the day of its sighting, and the line's own day the next value.
    assert.equal((await eredmeny(lap)).allapot, '1');
  }));

test('ten medium pastes: the box never holds more than it can edit, and the program reads them all', () =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    let vart = adat;
    for (let i = 0; i < 10; ++i) {
      await vegere(lap);
      const caret = await lap.$eval('#bemenet', (e) => e.selectionStart);
      assert.equal(caret, (await mezo(lap)).szoveg.length, 'Ctrl+End puts the caret at the end of what is shown');
      await beillesztesIde(lap, feher(720));
      vart = `${vart.slice(0, caret)}${feherSor.repeat(720)}${vart.slice(caret)}`;
      assert.ok((await mezo(lap)).szoveg.length <= 65536, `paste ${i + 1}: the text area holds more than 64 KiB`);
    }
    assert.equal((await programBemenete(lap)).length, vart.length);
    assert.equal(await programBemenete(lap), vart);
    assert.equal((await mezo(lap)).csakOlvas, true);
    await jelentesE(lap, 'teljes-100');
  }));

// What the page holds of the input: the text area's text, the source line, the Undo button's words, the note, and
// what the program was given.
const bemenet = async (lap) => ({
  ...(await mezo(lap)),
  forras: await lap.$eval('#forras', (e) => e.textContent),
  gomb: await lap.$eval('#visszavonas', (e) => (e.hidden ? null : e.textContent)),
  program: await programBemenete(lap),
  atalakitas: await lap.$eval('#atalakitas', (e) => !e.hidden),
});

const visszavonas = async (lap) => {
  await lap.focus('#bemenet');
  await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyZ', 'undo'));
};
const ujra = async (lap, kod) => {
  await lap.focus('#bemenet');
  if (kod === 'KeyZ') {
    await lap.keyboard.down('Shift');
  }
  try {
    await szamitasra(lap, () => ctrlBillentyu(lap, kod, 'redo'));
  } finally {
    if (kod === 'KeyZ') {
      await lap.keyboard.up('Shift');
    }
  }
};

test('each change the page makes is undone with Ctrl+Z and redone; the text area\'s own undo comes first', (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await lap.focus('#bemenet');
    await ctrlBillentyu(lap, 'KeyA', 'selectAll');
    await lap.keyboard.press('Backspace');
    await szamitasra(lap, () => lap.keyboard.type('3 x'));
    // The text area's own undo of what was typed, as much of it as the engine takes back at once; the page's
    // input stays typed text.
    if (nemFut('dobozVisszavonas')) {
      t.diagnostic(`${motor}: ${nemFut('dobozVisszavonas')}`);
    } else {
      await visszavonas(lap);
    }
    const gepelt = await bemenet(lap);
    assert.ok('3 x'.startsWith(gepelt.szoveg) && (gepelt.szoveg !== '3 x' || nemFut('dobozVisszavonas')),
      `the text area's undo: ${gepelt.szoveg}`);
    assert.deepEqual([gepelt.forras, gepelt.program, await lap.$eval('#peldak', (e) => e.value)],
      ['Your text.', gepelt.szoveg, '']);
    const hosszu = { eleje: adat, sor: feherSor, darab: 131072 };
    for (const [nev, valtozas, gomb, kod] of [
      ['an example', () => peldaValasztasa(lap, 'pelda2'), 'Back to your text', 'KeyZ'],
      ['a file opened', () => fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt')),
        'Back to the example pelda2.txt', 'KeyY'],
      ['a long paste', () => beillesztes(lap, hosszu), 'Back to the file pelda.txt', 'KeyZ'],
      ['the part shown made the text', () => szamitasra(lap, () => lap.click('#szerkesztes')),
        'Back to the 10.0 MiB paste', 'KeyZ'],
      ['a UTF-16 file', () => fajlMegnyitasa(lap, path.join(esetMappa, 'utf16-le.in')), 'Back to your text', 'KeyZ'],
      ['its conversion', () => szamitasra(lap, () => lap.click('#atalakitas')), 'Back to the file utf16-le.in',
        'KeyY'],
    ]) {
      const elotte = await bemenet(lap);
      await valtozas();
      const utana = await bemenet(lap);
      assert.equal(utana.gomb, gomb, `${nev}: the Undo button`);
      await visszavonas(lap);
      assert.deepEqual({ ...(await bemenet(lap)), gomb: null }, { ...elotte, gomb: null }, `${nev}: undone`);
      await ujra(lap, kod);
      assert.deepEqual(await bemenet(lap), utana, `${nev}: redone`);
    }
  }));

test('the part shown made the text says what was left out while it is edited, Undo brings the whole back, and Redo '
  + 'the text as edited', (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await beillesztes(lap, { eleje: adat, sor: feherSor, darab: 131072, vege: 'end\n' });
    const paste = await programBemenete(lap);
    await szamitasra(lap, () => lap.click('#szerkesztes'));
    const resz = (await mezo(lap)).szoveg;
    const jegyzet = () => lap.$eval('#tajekoztatas', (e) => e.textContent);
    // The note names what was kept, as the source line does.
    const megjegyzes = await jegyzet();
    const [, megtartott] = /^Only the first ((?:59|60)\.\d KiB) of the 10\.0 MiB paste were kept, and the rest left out; Undo brings the whole back\.$/.exec(megjegyzes) ?? [];
    assert.ok(megtartott, megjegyzes);
    assert.equal(await lap.$eval('#forras', (e) => e.textContent), `Your text: the first ${megtartott} of the 10.0 MiB paste, the rest left out.`);
    // A key typed keeps the note; the text area's undo takes the key back, and the page's then the paste.
    await vegere(lap);
    await szamitasra(lap, () => lap.keyboard.type('7'));
    assert.equal(await jegyzet(), megjegyzes);
    if (nemFut('dobozVisszavonas')) {
      t.diagnostic(`${motor}: ${nemFut('dobozVisszavonas')}`);
      await szamitasra(lap, () => lap.keyboard.press('Backspace'));
    } else {
      await visszavonas(lap);
    }
    assert.equal(await jegyzet(), megjegyzes);
    await visszavonas(lap);
    assert.equal(await programBemenete(lap), paste);
    assert.equal(await jegyzet(), '');
    // The text area's redo of the key is gone with its text: the page's brings the text back with it. Where the
    // key was taken back by Backspace, that is the text as edited.
    await ujra(lap, 'KeyZ');
    const szerkesztett = nemFut('dobozVisszavonas') ? resz : `${resz}7`;
    assert.deepEqual([(await mezo(lap)).szoveg, await programBemenete(lap), await jegyzet()],
      [szerkesztett, szerkesztett, megjegyzes]);
  }));

test('a key typed over the part shown is one change: Ctrl+Z brings the whole back, and Redo the key', () =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await beillesztes(lap, { eleje: adat, sor: feherSor, darab: 131072, vege: 'end\n' });
    const reszlet = await bemenet(lap);
    assert.equal(reszlet.csakOlvas, true);
    await sorraKattintas(lap, 1);
    await szamitasra(lap, () => lap.keyboard.type('7'));
    const szerkesztett = await bemenet(lap);
    const hely = adatSorai[0].length;
    assert.deepEqual([szerkesztett.szoveg, szerkesztett.program, szerkesztett.csakOlvas, szerkesztett.gomb],
      [`${reszlet.szoveg.slice(0, hely)}7${reszlet.szoveg.slice(hely)}`, szerkesztett.szoveg, false,
        'Back to the 10.0 MiB paste']);
    assert.equal(await lap.$eval('#bemenet', (e) => e.selectionStart), hely + 1, 'the caret after the key');
    assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent), /^Only the first \d+\.\d KiB of the 10\.0 MiB paste were kept/);
    await visszavonas(lap);
    assert.deepEqual(await bemenet(lap), reszlet, 'one Ctrl+Z: the whole paste');
    assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent), '');
    await ujra(lap, 'KeyZ');
    assert.deepEqual(await bemenet(lap), szerkesztett, 'Redo: the text with the key');
    // A key over all of the part shown replaces the input, which one Ctrl+Z brings back.
    await visszavonas(lap);
    await ctrlBillentyu(lap, 'KeyA', 'selectAll');
    await szamitasra(lap, () => lap.keyboard.type('x'));
    assert.deepEqual([(await mezo(lap)).szoveg, await programBemenete(lap), await lap.$eval('#forras', (e) => e.textContent),
      await lap.$eval('#tajekoztatas', (e) => e.textContent)], ['x', 'x', 'Your text.', '']);
    await visszavonas(lap);
    assert.deepEqual(await bemenet(lap), reszlet, 'Ctrl+Z: the whole paste');
  }));

test('Back after an example named in the address brings back the typed text, and Forward the example', () =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await vegere(lap);
    await szamitasra(lap, () => lap.keyboard.type(' 7'));
    const gepelt = `${pelda('pelda')} 7`;
    await szamitasra(lap, () => lap.evaluate(() => { location.hash = '#pelda2'; }));
    assert.equal((await mezo(lap)).szoveg, pelda('pelda2'));
    await vissza(lap);
    assert.deepEqual([(await mezo(lap)).szoveg, await lap.evaluate(() => location.hash),
      await lap.$eval('#peldak', (e) => e.value), await programBemenete(lap)], [gepelt, '', '', gepelt]);
    await elore(lap);
    assert.deepEqual([(await mezo(lap)).szoveg, await lap.$eval('#peldak', (e) => e.value)],
      [pelda('pelda2'), 'pelda2']);
    await jelentesE(lap, 'pelda2');
  }));

// Typed text, then the file pelda.txt opened and the example pelda2 chosen, then a reload: the text typed.
async function gepelesFajlPeldaUjratoltes(lap) {
  await vegere(lap);
  await szamitasra(lap, () => lap.keyboard.type(' 7'));
  await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
  await tarolasra(lap);
  await peldaValasztasa(lap, 'pelda2');
  await ujratoltes(lap);
  assert.deepEqual([(await mezo(lap)).szoveg, await lap.evaluate(() => location.hash)], [pelda('pelda2'), '#pelda2']);
  return `${pelda('pelda')} 7`;
}

// What the page shows and the address names: the text area's text, what the program was given, the address's
// example and the menu's.
const lathato = async (lap) => [(await mezo(lap)).szoveg, await programBemenete(lap),
  await lap.evaluate(() => location.hash), await lap.$eval('#peldak', (e) => e.value)];

test('after a reload, Ctrl+Z brings back the inputs before it, a file and typed text, and Redo the example',
  { skip: nemFut('ujratoltes') ?? false }, () =>
  lapon({ hash: '#pelda' }, async (lap) => {
    const gepelt = await gepelesFajlPeldaUjratoltes(lap);
    // The stack comes back once the store has been read, which may be after the example's first run.
    await lap.waitForFunction(() => !document.getElementById('visszavonas').hidden, { timeout: 5000 });
    assert.equal((await bemenet(lap)).gomb, 'Back to the file pelda.txt as it was when opened');
    await visszavonas(lap);
    assert.deepEqual(await lathato(lap), [pelda('pelda'), pelda('pelda'), '', '']);
    assert.match(await lap.$eval('#forras', (e) => e.textContent), /^The file pelda\.txt as it was when opened, from the copy the page kept;/);
    await visszavonas(lap);
    assert.deepEqual(await lathato(lap), [gepelt, gepelt, '', '']);
    await ujra(lap, 'KeyY');
    await ujra(lap, 'KeyY');
    assert.deepEqual(await lathato(lap), [pelda('pelda2'), pelda('pelda2'), '#pelda2', 'pelda2']);
    await jelentesE(lap, 'pelda2');
  }));

test('after a reload, Back brings back the file and the typed text, the address naming no example, and Forward the '
  + 'example', { skip: nemFut('ujratoltes') ?? false }, () =>
  lapon({ hash: '#pelda' }, async (lap) => {
    const gepelt = await gepelesFajlPeldaUjratoltes(lap);
    await vissza(lap);
    assert.deepEqual(await lathato(lap), [pelda('pelda'), pelda('pelda'), '', '']);
    await vissza(lap);
    assert.deepEqual(await lathato(lap), [gepelt, gepelt, '', '']);
    await szamitasra(lap, () => lap.evaluate(() => history.go(2)));
    assert.deepEqual(await lathato(lap), [pelda('pelda2'), pelda('pelda2'), '#pelda2', 'pelda2']);
    await jelentesE(lap, 'pelda2');
  }));

test('Back to the entry of a file that a change after Undo took from Redo brings the file back, and Forward the change',
  () => lapon({ hash: '#pelda' }, async (lap) => {
    await vegere(lap);
    await szamitasra(lap, () => lap.keyboard.type(' 7'));
    const gepelt = `${pelda('pelda')} 7`;
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'teljes-100.txt'));
    await szamitasra(lap, () => lap.click('#visszavonas'));
    await peldaValasztasa(lap, 'pelda2');
    // Through the entry of the Undo to the file's.
    await vissza(lap);
    assert.deepEqual(await lathato(lap), [gepelt, gepelt, '', '']);
    await vissza(lap);
    assert.deepEqual([await lap.$eval('#tajekoztatas', (e) => e.textContent), (await mezo(lap)).szoveg], ['', adat]);
    assert.deepEqual(await lathato(lap), [adat, adat, '', '']);
    assert.match(await lap.$eval('#forras', (e) => e.textContent), /^The file teljes-100\.txt\b/);
    await jelentesE(lap, 'teljes-100');
    await szamitasra(lap, () => lap.evaluate(() => history.go(2)));
    assert.deepEqual(await lathato(lap), [pelda('pelda2'), pelda('pelda2'), '#pelda2', 'pelda2']);
  }));

// The page's store emptied, as when other tabs took its room or the browser's data for the page was cleared.
const tarolasUritese = (lap) => lap.evaluate(({ nev, tarolo }) => new Promise((kesz, hiba) => {
  const nyitas = indexedDB.open(nev);
  nyitas.onerror = () => hiba(nyitas.error);
  nyitas.onsuccess = () => {
    const tranzakcio = nyitas.result.transaction(tarolo, 'readwrite');
    tranzakcio.objectStore(tarolo).clear();
    tranzakcio.oncomplete = () => kesz(nyitas.result.close());
    tranzakcio.onerror = () => hiba(tranzakcio.error);
  };
}), adatbazis);

test('after a reload, a file whose copy is gone is named and asked for again, by Undo and by Back alike',
  { skip: nemFut('ujratoltes') ?? false }, () =>
  lapon({ hash: '#pelda' }, async (lap) => {
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
    await tarolasra(lap);
    await peldaValasztasa(lap, 'pelda2');
    await tarolasUritese(lap);
    await ujratoltes(lap);
    const kerve = async (mi) => {
      assert.deepEqual([(await mezo(lap)).szoveg, await lap.$eval('#forras', (e) => e.textContent)], ['', ''], mi);
      assert.match(await lap.$eval('#tajekoztatas', (e) => e.textContent),
        /^The file pelda\.txt \(97 bytes\) is no longer held by the page: it is gone from the browser's store for the page, .*\. Open it again\.$/, mi);
    };
    await lap.waitForFunction(() => !document.getElementById('visszavonas').hidden, { timeout: 5000 });
    assert.equal((await bemenet(lap)).gomb, 'Back to the file pelda.txt, no longer held: open it again');
    await visszavonas(lap);
    await kerve('Undo');
    await ujra(lap, 'KeyY');
    // Undo and Redo were entries of the history of their own: Back goes through them to the file's.
    await vissza(lap);
    await kerve('Back, to the entry of the Undo');
    await vissza(lap);
    assert.deepEqual(await lathato(lap), [pelda('pelda2'), pelda('pelda2'), '#pelda2', 'pelda2']);
    await vissza(lap);
    await kerve('Back, to the entry of the file');
    await vissza(lap);
    assert.deepEqual(await lathato(lap), [pelda('pelda'), pelda('pelda'), '#pelda', 'pelda']);
  }));

test('a reload brings back a long paste, a file, and a UTF-16 file with its button', { skip: nemFut('ujratoltes') ?? false },
  () => lapon({}, async (lap) => {
    const taroltUjratoltes = async () => {
      await tarolasra(lap);
      await ujratoltes(lap);
    };
    await beillesztes(lap, { eleje: adat, sor: feherSor, darab: 131072 });
    const paste = await programBemenete(lap);
    await taroltUjratoltes();
    assert.equal(await programBemenete(lap), paste);
    assert.equal((await mezo(lap)).csakOlvas, true);
    await jelentesE(lap, 'teljes-100');
    await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda2.txt'));
    await taroltUjratoltes();
    assert.equal(await programBemenete(lap), pelda('pelda2'));
    assert.match(await lap.$eval('#forras', (e) => e.textContent), /^The file pelda2\.txt as it was when opened,/);
    await jelentesE(lap, 'pelda2');
    await fajlMegnyitasa(lap, path.join(esetMappa, 'utf16-le.in'));
    await taroltUjratoltes();
    assert.equal((await eredmeny(lap)).uzenet,
      'feladat: utf16-le.in:1:1: the input is UTF-16 text; write it as ASCII or UTF-8\n');
    await szamitasra(lap, () => lap.click('#atalakitas'));
    await jelentesE(lap, 'pelda');
  }));

describe('UTF-16 converted in the page', () => {
  for (const nev of ['utf16-le', 'utf16-be']) {
    test(nev, () =>
      lapon({}, async (lap) => {
        await fajlMegnyitasa(lap, path.join(esetMappa, `${nev}.in`));
        const elotte = await eredmeny(lap);
        assert.equal(elotte.uzenet, `feladat: ${nev}.in:1:1: the input is UTF-16 text; write it as ASCII or UTF-8\n`);
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), false);
        await szamitasra(lap, () => lap.click('#atalakitas'));
        const utana = await eredmeny(lap);
        bajtonkent(utana.jelentes, vartJelentes('pelda'), '#jelentes');
        assert.deepEqual([utana.uzenet, utana.allapot], ['', '0']);
        assert.match(await lap.$eval('#forras', (e) => e.textContent), /converted from UTF-16 to UTF-8/);
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), true);
        // A file that is not UTF-16 offers no conversion.
        await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), true);
      }));
  }
});

test('the part shown of a file ends under the limits at a line\'s end, or after its last whole character, and made the ' +
  'text it can be typed on', () =>
  lapon({}, async (lap) => {
    const mappa = kimenet('bevitel');
    const sorok = path.join(mappa, 'sorok.txt');
    fs.writeFileSync(sorok, `${'x'.repeat(99)}\n`.repeat(1600));
    await fajlMegnyitasa(lap, sorok);
    const { szoveg } = await mezo(lap);
    // The part ends under the text area's limits, so that it can be typed on once made the text.
    assert.equal(szoveg, `${'x'.repeat(99)}\n`.repeat(614));
    const hosszuSor = path.join(mappa, 'hosszu-sor.txt');
    fs.writeFileSync(hosszuSor, `${'y'.repeat(61439)}é${'y'.repeat(4096)}\n`);
    await fajlMegnyitasa(lap, hosszuSor);
    assert.equal((await mezo(lap)).szoveg, 'y'.repeat(61439));
    assert.match(await lap.$eval('#reszlet-szoveg', (e) => e.textContent), /up to the last whole character, inside a line/);
    await szamitasra(lap, () => lap.click('#szerkesztes'));
    assert.equal(await programBemenete(lap), 'y'.repeat(61439));
    // Made the text, the part can be typed on at its end: a key keeps it whole and editable.
    const rovidSorok = path.join(mappa, 'rovid-sorok.txt');
    fs.writeFileSync(rovidSorok, '1\n'.repeat(3000));
    await fajlMegnyitasa(lap, rovidSorok);
    await szamitasra(lap, () => lap.click('#szerkesztes'));
    const resz = (await mezo(lap)).szoveg;
    assert.equal(resz, '1\n'.repeat(1900));
    await vegere(lap);
    await szamitasra(lap, () => lap.keyboard.type('7'));
    assert.deepEqual([await mezo(lap), await programBemenete(lap)], [{ szoveg: `${resz}7`, csakOlvas: false }, `${resz}7`]);
  }));

// A file opened and then changed on the disk, by each way given, before Undo or Back reaches it again. Its time of
// change is a few seconds later, as a person's edit makes it: WebKit keeps a file's time in whole seconds, and reads
// a file changed within the second it was opened as the file it was, as far as its old size.
const kesobb = (ut, tartalom) => {
  const { mtime } = fs.statSync(ut);
  fs.writeFileSync(ut, tartalom);
  fs.utimesSync(ut, new Date(), new Date(mtime.getTime() + 3000));
};
const lemezenValtozasok = [
  ['grown', (ut) => kesobb(ut, pelda('teljes-100'))],
  ['shrunk', (ut) => kesobb(ut, pelda('pelda2'))],
  ['changed, as long as it was', (ut) => kesobb(ut, pelda('pelda').replace(/3\n$/, '8\n'))],
  ['deleted', (ut) => fs.rmSync(ut)],
];

// What the page shows of the input and its result.
const lathatoEredmeny = async (lap) => ({ ...(await eredmeny(lap)), ...(await bemenet(lap)),
  regi: await lap.$eval('#rajzok', (e) => e.classList.contains('regi')) });

// Runs lepes, which reaches an input again, and waits for its computation, or for the page's note of a refusal,
// which begins none: the status is left as it was. Gives whether it was refused.
async function lepesre(lap, lepes) {
  await lap.evaluate(() => {
    document.getElementById('tajekoztatas').textContent = '';
    window.feladatSzamitott = false;
    window.feladatFigyelo?.disconnect();
    window.feladatFigyelo = new MutationObserver(() => {
      window.feladatSzamitott = true;
    });
    window.feladatFigyelo.observe(document.body, { attributes: true, attributeFilter: ['data-allapot'] });
  });
  await lepes();
  await lap.waitForFunction(() => (window.feladatSzamitott && document.body.dataset.allapot !== undefined) ||
    document.getElementById('tajekoztatas').textContent.includes(' on the disk: '));
  return lap.evaluate(() => !window.feladatSzamitott);
}

test('a file grown, shrunk, changed or deleted on the disk, reached by Undo or Back, is read as it now is, or refused '
  + 'with the input shown kept', (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    const mappa = kimenet('bevitel', 'lemezen');
    const lepesek = [['Undo', () => lap.click('#visszavonas')], ['Back', () => lap.evaluate(() => history.back())]];
    for (const [i, [hogyan, valtozas]] of lemezenValtozasok.entries()) {
      for (const [mivel, lepes] of lepesek) {
        const mi = `${hogyan}, by ${mivel}`;
        const ut = path.join(mappa, `valtozo ${i}.txt`);
        fs.writeFileSync(ut, pelda('pelda'));
        await fajlMegnyitasa(lap, ut);
        await jelentesE(lap, 'pelda');
        await peldaValasztasa(lap, 'pelda2');
        const elotte = await lathatoEredmeny(lap);
        valtozas(ut);
        if (await lepesre(lap, lepes)) {
          t.diagnostic(`${motor}: ${mi}: refused`);
          assert.equal(await lap.$eval('#tajekoztatas', (e) => e.textContent),
            `valtozo ${i}.txt changed or is gone on the disk: open it again.`, mi);
          const utana = await lathatoEredmeny(lap);
          // The example stays, its report and answers too; Undo names the copy the page kept of the file, or, where
          // it kept none, the file as no longer held.
          assert.deepEqual({ ...utana, gomb: null }, { ...elotte, gomb: null }, `${mi}: the input shown`);
          assert.ok([`Back to the file valtozo ${i}.txt as it was when opened`,
            `Back to the file valtozo ${i}.txt, no longer held: open it again`].includes(utana.gomb),
          `${mi}: the Undo button: ${utana.gomb}`);
          assert.equal(await lap.evaluate(() => location.hash), '#pelda2', `${mi}: the address`);
        } else {
          t.diagnostic(`${motor}: ${mi}: read as it now is`);
          const most = await lathatoEredmeny(lap);
          assert.equal(most.szoveg, fs.readFileSync(ut, 'utf8'), `${mi}: the text area`);
          assert.equal(most.program, fs.readFileSync(ut, 'utf8'), `${mi}: the program's input`);
          // The same as the file opened afresh, which is the command line's (web.esetek).
          await fajlMegnyitasa(lap, ut);
          assert.deepEqual(await eredmeny(lap), { jelentes: most.jelentes, uzenet: most.uzenet, allapot: most.allapot },
            `${mi}: the result`);
        }
      }
    }
  }));

test('after a reload, a file changed on the disk since it was opened comes back as the copy the page kept, named so',
  { skip: nemFut('ujratoltes') ?? false }, (t) =>
  lapon({ hash: '#pelda' }, async (lap) => {
    const ut = path.join(kimenet('bevitel', 'lemezen'), 'masolat.txt');
    fs.writeFileSync(ut, pelda('pelda'));
    await fajlMegnyitasa(lap, ut);
    await peldaValasztasa(lap, 'pelda2');
    kesobb(ut, pelda('teljes-100'));
    await ujratoltes(lap);
    await lap.waitForFunction(() => !document.getElementById('visszavonas').hidden, { timeout: 5000 });
    const { gomb } = await bemenet(lap);
    if (gomb !== 'Back to the file masolat.txt as it was when opened') {
      // A browser that keeps no Blob for the page asks for the file again.
      assert.match(gomb, /^Back to the file masolat\.txt/);
      t.diagnostic(`${motor}: the page's store kept no copy of the file`);
      return;
    }
    await visszavonas(lap);
    assert.equal(await lap.$eval('#forras', (e) => e.textContent),
      'The file masolat.txt as it was when opened, from the copy the page kept; editing it makes it your text.');
    assert.equal(await programBemenete(lap), pelda('pelda'));
    await jelentesE(lap, 'pelda');
  }));

// Typed over, an example's name leaves the address, and a reload brings back the text typed, naming no example.
test('a reload keeps what was typed, the address and the menu naming no example',
  { skip: nemFut('ujratoltes') ?? false }, () =>
  lapon({ hash: '#teljes-100' }, async (lap) => {
    await lap.focus('#bemenet');
    await ctrlBillentyu(lap, 'End');
    await szamitasra(lap, () => lap.keyboard.type(' 7'));
    assert.equal(await lap.evaluate(() => location.hash), '');
    const szoveg = (await mezo(lap)).szoveg;
    assert.equal(szoveg, `${pelda('teljes-100')} 7`);
    await ujratoltes(lap);
    assert.equal(await lap.evaluate(() => location.hash), '');
    assert.equal((await mezo(lap)).szoveg, szoveg);
    assert.equal(await lap.$eval('#peldak', (e) => e.value), '');
    assert.match((await eredmeny(lap)).uzenet, /warning: data after the last sighting/);
  }));

// A text that the program refuses, brought back by a reload, has no accepted data set before it in the page, and so
// no picture to dim: the pictures are hidden, and a note says there is none.
test('a refused text brought back by a reload draws nothing, having nothing older', () =>
  lapon({}, async (lap) => {
    await beillesztes(lap, '3 x');
    await ujratoltes(lap);
    assert.equal((await eredmeny(lap)).allapot, '1');
    assert.equal((await mezo(lap)).szoveg, '3 x');
    assert.deepEqual(await lap.evaluate(() => [document.getElementById('abrak').hidden,
      document.getElementById('nincs-kep').hidden]), [true, false]);
  }));
