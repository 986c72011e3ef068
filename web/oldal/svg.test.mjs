// What the pictures are drawn with, in node: numbers written short, the east circle, the estimated boxes of texts and
// whether two boxes overlap.
import assert from 'node:assert/strict';
import test from 'node:test';
import { betu, fedi, kerek, keletKorben, korDoboza, svgCsoport, svgElem, szovegDoboza, szovegRajza } from './svg.js';

test('a number written short: two decimals at most, no trailing zeros', () => {
  for (const [nev, x, irva] of [
    ['a whole number', 12, '12'],
    ['a third', 1 / 3, '0.33'],
    ['rounded up', 2.675001, '2.68'],
    ['a negative', -0.126, '-0.13'],
    ['a half', 0.5, '0.5'],
  ]) {
    assert.equal(kerek(x), irva, nev);
  }
});

test('an east value on the circle of 360: a whole turn apart names the same meridian', () => {
  for (const [nev, ea, kor, hely] of [
    ['inside the circle', 10, 360, 10],
    ['a turn on', 370, 360, 10],
    ['negative', -350, 360, 10],
    ['two turns back', -710, 360, 10],
    ['the circle\'s end is its start', 360, 360, 0],
    ['another circle', 25, 20, 5],
  ]) {
    assert.equal(keletKorben(ea, kor), hely, nev);
  }
});

test('a text\'s box by its anchor: as wide as its characters, from above the baseline to below it', () => {
  const szel = 3 * betu.meret * betu.szel;
  const felett = betu.fole * betu.meret;
  const magas = (betu.fole + betu.ala) * betu.meret;
  for (const [nev, horgony, felkover, bal, szelesseg] of [
    ['at its start', 'start', false, 100, szel],
    ['at its middle', 'middle', false, 100 - szel / 2, szel],
    ['at its end', 'end', false, 100 - szel, szel],
    ['bold, wider', 'start', true, 100, 3 * betu.meret * betu.felkoverSzel],
  ]) {
    assert.deepEqual(szovegDoboza('abc', 100, 50, horgony, felkover), { x: bal, y: 50 - felett, szel: szelesseg, magas },
      nev);
  }
});

test('a text drawn with its middle where asked, its box kept', () => {
  const lista = [];
  const foglalt = [];
  const elem = szovegRajza(lista, foglalt, '42', 10, 20, { 'text-anchor': 'end' });
  assert.deepEqual(lista, [elem]);
  assert.equal(elem.nev, 'text');
  assert.equal(elem.szoveg, '42');
  assert.equal(elem.tul['text-anchor'], 'end');
  const [doboz] = foglalt;
  assert.ok(Math.abs(doboz.y + doboz.magas / 2 - 20) < 1e-9, `the box's middle at ${doboz.y + doboz.magas / 2}`);
  assert.equal(doboz.x + doboz.szel, 10, 'the end anchor is the box\'s right edge');
  szovegRajza(lista, null, 'x', 0, 0);
  assert.equal(lista.length, 2, 'with no boxes kept, the text is still drawn');
});

test('whether two boxes overlap, with a gap that counts as overlap across', () => {
  const a = { x: 0, y: 0, szel: 10, magas: 10 };
  for (const [nev, b, koz, fed] of [
    ['one inside the other', { x: 2, y: 2, szel: 2, magas: 2 }, 0, true],
    ['touching edges', { x: 10, y: 0, szel: 5, magas: 10 }, 0, false],
    ['apart across, within the gap', { x: 12, y: 0, szel: 5, magas: 10 }, 3, true],
    ['apart across, beyond the gap', { x: 14, y: 0, szel: 5, magas: 10 }, 3, false],
    ['apart up and down, the gap is across alone', { x: 0, y: 11, szel: 10, magas: 5 }, 3, false],
    ['a circle\'s box over the corner', korDoboza(10, 10, 1), 0, true],
  ]) {
    assert.equal(fedi(a, b, koz), fed, nev);
    assert.equal(fedi(b, a, koz), fed, `${nev}, the other way`);
  }
});

test('elements and groups described in the list they are given', () => {
  const lista = [];
  const gyerekek = svgCsoport(lista, { class: 'jelek' }, 'jelek');
  const kor = svgElem(gyerekek, 'circle', { r: '2' });
  assert.deepEqual(lista, [{ nev: 'g', tul: { class: 'jelek' }, gyerekek: [kor], kulcs: 'jelek' }]);
  assert.deepEqual(kor, { nev: 'circle', tul: { r: '2' }, szoveg: undefined });
});
