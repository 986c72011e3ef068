// Where a paste goes, in node: the text area's own paste while the text fits, and the pieces of the new input
// otherwise, at the caret, over a selection and over a part view.
import assert from 'node:assert/strict';
import test from 'node:test';
import { bajtHelye, beillesztesHelye, tulHosszu } from './illesztes.js';
import { mutatasKorlat } from './szoveg.js';

const { bajt, sor } = mutatasKorlat;

test('a text too long to edit in the text area', () => {
  for (const [nev, szoveg, vart] of [
    ['empty', '', false],
    ['the most bytes', 'y'.repeat(bajt), false],
    ['a byte more', 'y'.repeat(bajt + 1), true],
    ['the most bytes of two-byte characters', 'é'.repeat(bajt / 2), false],
    ['fewer code units than bytes, but too many bytes', 'é'.repeat(bajt / 2 + 1), true],
    ['the most lines', '1\n'.repeat(sor), false],
    ['a line more', `${'1\n'.repeat(sor)}2`, true],
  ]) {
    assert.equal(tulHosszu(szoveg), vart, nev);
  }
});

test('the byte where a character of the part shown lies', () => {
  const bajtok = (s) => Buffer.from(s, 'latin1');
  // Each case: the bytes shown, the character index, and its byte.
  for (const [nev, be, index, vart] of [
    ['ASCII', bajtok('ab\ncd'), 3, 3],
    ['the start', bajtok('ab'), 0, 0],
    ['the end', bajtok('ab'), 2, 2],
    ['after a two-byte character', Buffer.from('éa'), 1, 2],
    ['after a four-byte character, two code units', Buffer.from('🐦a'), 2, 4],
    ['after CR LF, one character', bajtok('a\r\nb'), 2, 3],
    ['after a lone CR', bajtok('a\rb'), 2, 2],
  ]) {
    assert.equal(bajtHelye(be, index), vart, nev);
  }
});

test('a paste that fits is the text area\'s own', () => {
  assert.deepEqual(beillesztesHelye({ szoveg: 'ab', eleje: 1, vege: 1, beillesztett: 'x'.repeat(bajt - 2) }),
    { elfer: true });
});

test('a long paste goes where it is put', async () => {
  const hosszu = 'p'.repeat(bajt);
  // At the caret, and over a selected line.
  assert.deepEqual(beillesztesHelye({ szoveg: 'ab\ncd', eleje: 2, vege: 2, beillesztett: hosszu }).reszek,
    ['ab', hosszu, '\ncd']);
  assert.deepEqual(beillesztesHelye({ szoveg: '1\n2\n3', eleje: 2, vege: 3, beillesztett: hosszu }).reszek,
    ['1\n', hosszu, '\n3']);
  // Ten medium pastes: the one that makes the text too long.
  const kozepes = 'm'.repeat(bajt / 10 + 1);
  let szoveg = '';
  for (let i = 0; i < 9; ++i) {
    assert.equal(beillesztesHelye({ szoveg, eleje: szoveg.length, vege: szoveg.length, beillesztett: kozepes }).elfer,
      true, `paste ${i + 1}`);
    szoveg += kozepes;
  }
  assert.deepEqual(beillesztesHelye({ szoveg, eleje: szoveg.length, vege: szoveg.length, beillesztett: kozepes }).reszek,
    [szoveg, kozepes, '']);
  // Into a part view, the pieces of the whole input around it, by their bytes: the part is the whole's first
  // bytes, here with a CR LF and a two-byte character.
  const egesz = new Blob([`a\r\né${'z'.repeat(bajt * 2)}`]);
  const mutatott = new Uint8Array(await egesz.slice(0, 100).arrayBuffer());
  const { reszek } = beillesztesHelye({ szoveg: 'a\né', eleje: 2, vege: 3, beillesztett: 'P', reszlet: { mutatott, egesz } });
  const [elotte, p, utana] = reszek;
  assert.deepEqual([Buffer.from(elotte).toString(), p, utana.size], ['a\r\n', 'P', bajt * 2]);
  assert.equal(await new Blob(reszek).text(), `a\r\nP${'z'.repeat(bajt * 2)}`);
  // Over the whole of a part view: the paste alone.
  assert.deepEqual(beillesztesHelye({ szoveg: 'a\né', eleje: 0, vege: 3, beillesztett: 'P', reszlet: { mutatott, egesz } }),
    { reszek: ['P'] });
});
