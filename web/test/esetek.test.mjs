// The end-to-end cases and the examples in the page: pasted into the text area and opened with "Open file", the
// report, the messages and the status are the program's byte for byte, and the place a message names is selected.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { kozosOldal } from './bongeszo.mjs';
import { bajtonkent, eredmeny, esetek, helyEllenorzese } from './elvarasok.mjs';
import { beillesztes, fajlMegnyitasa } from './muveletek.mjs';

// The cases whose bytes a text area cannot hold, each with its reason: these are opened as files alone. A text area
// keeps every line end as LF, so a CR that the case holds on purpose is lost.
const nemGepelheto = {
  'byte-order-mark-crlf': 'its lines end in CR LF',
  'crlf-signs-trailing': 'its lines end in CR LF',
  'whitespace-after-data': 'the white space after its data holds a CR',
  'lone-cr': 'its lines end in a lone CR',
  // UTF-16 text is no UTF-8: a text area holds characters, and its bytes then are another text's.
  'open-pipe-utf16': 'it is a UTF-16 byte-order mark',
  'utf16-be': 'it is UTF-16 text',
  'utf16-le': 'it is UTF-16 text',
};

const oldal = kozosOldal();

// An input of no byte is no data set: the page runs nothing on it and says what to type (fogalmak.test.mjs), so
// that the program's refusal of it stays the command line's.
const uresOka = 'an empty input is no data set, which the page runs nothing on';

function osszevetes(mutatott, eset, uzenet) {
  bajtonkent(mutatott.jelentes, eset.ki, '#jelentes');
  bajtonkent(mutatott.uzenet, uzenet, '#uzenet');
  assert.equal(mutatott.allapot, eset.allapot, 'the status');
}

describe('pasted into the text area', () => {
  for (const eset of esetek()) {
    test(eset.nev, { skip: eset.adat.length === 0 && uresOka }, async () => {
      const { lap } = oldal;
      await beillesztes(lap, eset.adat.toString('utf8'));
      const szoveg = await lap.$eval('#bemenet', (e) => e.value);
      if (eset.nev in nemGepelheto) {
        // Still pasted, to keep the list honest: a case that survives pasting belongs in this table.
        assert.notEqual(Buffer.from(szoveg, 'utf8').equals(eset.adat), true,
          `${eset.nev} survives pasting after all: take it off the list`);
        return;
      }
      assert.ok(Buffer.from(szoveg, 'utf8').equals(eset.adat),
        `the text area does not hold the bytes of ${eset.nev}: add it to the cases that are opened as files alone`);
      osszevetes(await eredmeny(lap), eset, eset.hiba);
      await helyEllenorzese(lap, eset.adat, eset.hiba.toString('utf8'));
    });
  }
});

describe('opened with "Open file"', () => {
  for (const eset of esetek()) {
    test(eset.nev, { skip: eset.adat.length === 0 && uresOka }, async () => {
      const { lap } = oldal;
      await fajlMegnyitasa(lap, eset.bemenet);
      // Its messages name the file, where typed text is "-".
      const nev = path.basename(eset.bemenet);
      const uzenet = Buffer.from(eset.hiba.toString('utf8').replaceAll('feladat: -:', `feladat: ${nev}:`), 'utf8');
      osszevetes(await eredmeny(lap), eset, uzenet);
      // The text area shows the file, with the line ends it can hold, and selects the place a message names.
      const szoveg = await lap.$eval('#bemenet', (e) => e.value);
      assert.equal(szoveg, eset.adat.toString('utf8').replace(/\r\n?/g, '\n'));
      await helyEllenorzese(lap, eset.adat, uzenet.toString('utf8'));
    });
  }
});
