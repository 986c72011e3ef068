// The input's text, in node: the part of it the text area shows, and the text's range of the bytes a message names.
import assert from 'node:assert/strict';
import test from 'node:test';
import { kodolo, mutatasKorlat, mutatottResz, reszKorlat, sorIndexe, szovegbeliTartomany, uresBemenet } from './szoveg.js';

const bajtok = (szoveg) => Buffer.from(szoveg, 'latin1');

test('the text range of the bytes a message names', () => {
  // Each case: the input's bytes, the range's offset and length, and the text range it is; the text area holds
  // what the bytes decode to, with CR LF and lone CR made LF.
  for (const [nev, be, eltolas, hossz, vart] of [
    ['ASCII', bajtok('5 1 1 1\nx y\n'), 8, 1, { eleje: 8, vege: 9 }],
    ['at the start', bajtok('x'), 0, 1, { eleje: 0, vege: 1 }],
    ['reaching the last byte', bajtok('1 2 ab'), 4, 2, { eleje: 4, vege: 6 }],
    ['after a two-byte character', kodolo.encode('é x'), 3, 1, { eleje: 2, vege: 3 }],
    ['of a three-byte character', kodolo.encode('1 € 2'), 2, 3, { eleje: 2, vege: 3 }],
    ['of a character outside the BMP, two code units', kodolo.encode('a 🐦 b'), 2, 4, { eleje: 2, vege: 4 }],
    ['after CR LF', bajtok('1\r\n2\r\nx'), 6, 1, { eleje: 4, vege: 5 }],
    ['after a lone CR', bajtok('1\r2\rx'), 4, 1, { eleje: 4, vege: 5 }],
    ['after a byte-order mark, kept as a character', bajtok('\xef\xbb\xbfx y'), 5, 1, { eleje: 3, vege: 4 }],
    ['after invalid UTF-8, one replacement character a byte', bajtok('\xff\xfe x'), 3, 1, { eleje: 3, vege: 4 }],
    ['empty, at the end', bajtok('12'), 2, 0, { eleje: 2, vege: 2 }],
  ]) {
    assert.deepEqual(szovegbeliTartomany(be, eltolas, hossz), vart, nev);
  }
});

test('no text range for bytes past those shown', () => {
  assert.equal(szovegbeliTartomany(bajtok('1 2 3'), 4, 2), null);
  assert.equal(szovegbeliTartomany(bajtok('1 2 3'), 6, 0), null);
});

test('the line a character is on', () => {
  assert.deepEqual([0, 1, 2, 3, 4, 5].map((i) => sorIndexe('ab\nc\n\nd', i)), [0, 0, 0, 1, 1, 2]);
  assert.equal(sorIndexe('ab\nc\n\nd', 6), 3);
  assert.equal(sorIndexe('', 0), 0);
});

test('the part of an input that the text area shows', () => {
  const { bajt, sor } = mutatasKorlat;
  // An input too long to edit is cut within the part's limits, under the text area's.
  const { bajt: r, sor: rSor } = reszKorlat;
  const hosszu = (db, sorHossz) => bajtok(`${'x'.repeat(sorHossz - 1)}\n`.repeat(db));
  const ketSor = (hossz) => bajtok(`${'y'.repeat(hossz)}\n${'z'.repeat(bajt)}`);
  // Text that makes what comes before it too long to edit.
  const tul = 'z'.repeat(bajt);
  const utf8 = (szoveg) => Buffer.from(kodolo.encode(szoveg));
  // Each case: its bytes, of how many the input holds, how many are shown, and whether they end at a line's end.
  for (const [nev, be, egesz, vart, sorVegen] of [
    ['empty', bajtok(''), 0, 0, true],
    ['short, without a line end', bajtok('1 2'), 3, 3, true],
    ['the most lines', hosszu(sor, 10), sor * 10, sor * 10, true],
    ['the most bytes, without a line end', bajtok('y'.repeat(bajt)), bajt, bajt, true],
    ['too many bytes: the last line end within the part\'s limit', hosszu(1000, 100), 1000 * 100,
      Math.floor(r / 100) * 100, true],
    // A file is read only as far as the limit: its first bytes fit, the whole does not.
    ['of a longer file, its first bytes alone', hosszu(1000, 100).subarray(0, bajt), 160000,
      Math.floor(r / 100) * 100, true],
    ['too many lines: the end of the last line the part allows', hosszu(sor + 1, 4), (sor + 1) * 4, rSor * 4, true],
    ['a first line longer than the limit', bajtok('y'.repeat(bajt + 1)), bajt + 1, r, false],
    ['a first line that ends just past the part\'s limit', ketSor(r), r + 1 + bajt, r, false],
    ['a line end as the last byte within the part\'s limit', ketSor(r - 1), r + bajt, r, true],
    ['the limit inside a two-byte character', utf8(`${'y'.repeat(r - 1)}é${tul}`), r + 1 + bajt, r - 1, false],
    ['the limit inside a three-byte character, after its second byte', utf8(`${'y'.repeat(r - 2)}€${tul}`),
      r + 1 + bajt, r - 2, false],
    ['the limit just after a three-byte character', utf8(`${'y'.repeat(r - 3)}€${tul}`), r + bajt, r, false],
    ['the limit inside a four-byte character, after its first byte', utf8(`${'y'.repeat(r - 1)}🐦${tul}`),
      r + 3 + bajt, r - 1, false],
    ['the limit inside a four-byte character, after its third byte', utf8(`${'y'.repeat(r - 3)}🐦${tul}`),
      r + 1 + bajt, r - 3, false],
    ['the limit just after a four-byte character', utf8(`${'y'.repeat(r - 4)}🐦${tul}`), r + bajt, r, false],
    ['invalid UTF-8 is cut as bytes', bajtok('\xff'.repeat(bajt + 1)), bajt + 1, r, false],
  ]) {
    const { resz, sorVegen: vegen } = mutatottResz(be, egesz);
    assert.deepEqual([resz.length, vegen], [vart, sorVegen], nev);
    assert.deepEqual(resz, be.subarray(0, vart), `${nev}: the input's own first bytes`);
  }
});

test('the part shown, made the text, can be typed on: a key at its end keeps it short enough to edit', () => {
  const { bajt, sor } = mutatasKorlat;
  for (const [nev, be] of [
    ['of lines', bajtok('1\n'.repeat(sor * 2))],
    ['of bytes', bajtok(`${'x'.repeat(99)}\n`.repeat(bajt))],
    ['of one long line', bajtok('y'.repeat(bajt * 2))],
  ]) {
    const { resz } = mutatottResz(be, be.length);
    const gepelt = Buffer.concat([resz, bajtok('7\n7')]);
    assert.equal(mutatottResz(gepelt).resz.length, gepelt.length, nev);
  }
});

test('an input of no byte is empty, one of white space alone or of a byte-order mark is not', () => {
  for (const [adat, vart] of [
    [new Uint8Array(0), true], [new Blob([]), true],
    [kodolo.encode(' '), false], [kodolo.encode('\n'), false], [bajtok('\xef\xbb\xbf'), false],
    [new Blob(['\t']), false],
  ]) {
    assert.equal(uresBemenet(adat), vart, `${adat.constructor.name} of ${adat.size ?? adat.length} bytes`);
  }
});
