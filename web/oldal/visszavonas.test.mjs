// The page's own undo, in node: the inputs it put in place of others undone and redone, the history's steps, and
// what a reload starts with.
import assert from 'node:assert/strict';
import test from 'node:test';
import { gepeles, kezdoBemenet, lepes, tortenetbeli, uresVerem, valtozas, veremMelyseg } from './visszavonas.js';

const b = (azonosito) => ({ azonosito });

test('undo and redo over the page\'s changes', () => {
  // Typed text a, then the example b, then the file c.
  let verem = valtozas(valtozas(uresVerem(), b('a')), b('b'));
  let jelen = b('c');
  const vissza = () => {
    const l = lepes(verem, 'vissza', jelen);
    ({ verem, bemenet: jelen } = l);
    return jelen.azonosito;
  };
  const elore = () => {
    const l = lepes(verem, 'elore', jelen);
    ({ verem, bemenet: jelen } = l);
    return jelen.azonosito;
  };
  assert.deepEqual([vissza(), vissza()], ['b', 'a']);
  assert.equal(lepes(verem, 'vissza', jelen), null, 'nothing is before the first');
  assert.deepEqual([elore(), elore()], ['b', 'c']);
  assert.equal(lepes(verem, 'elore', jelen), null, 'nothing was undone after the last');
  // A change after an undo leaves nothing to redo, whether the page's or typing.
  vissza();
  assert.equal(lepes(valtozas(verem, jelen), 'elore', b('d')), null);
  assert.equal(lepes(gepeles(verem), 'elore', jelen), null);
  assert.equal(lepes(verem, 'elore', jelen).bemenet.azonosito, 'c');
});

test('an example chosen again in its own place is no change', () => {
  const pelda = (nev) => ({ azonosito: nev, fajta: 'pelda', pelda: nev });
  const verem = valtozas(uresVerem(), b('a'));
  assert.equal(valtozas(verem, pelda('p'), pelda('p')), verem);
  assert.equal(valtozas(verem, pelda('p'), pelda('q')).vissza.length, 2);
});

test('the stack keeps the newest inputs alone', () => {
  let verem = uresVerem();
  for (let i = 0; i < veremMelyseg + 5; ++i) {
    verem = valtozas(verem, b(i));
  }
  assert.equal(verem.vissza.length, veremMelyseg);
  assert.equal(verem.vissza[0].azonosito, 5);
});

test('Back and Forward to an input the stack holds', () => {
  const verem = { vissza: [b('a'), b('b')], elore: [b('d')] };
  const vissza = tortenetbeli(verem, 'a', b('c'));
  assert.equal(vissza.bemenet.azonosito, 'a');
  assert.deepEqual(vissza.verem, { vissza: [b('b'), b('c')], elore: [] });
  assert.equal(tortenetbeli(verem, 'd', b('c')).bemenet.azonosito, 'd');
  assert.equal(tortenetbeli(verem, 'x', b('c')), null);
});

test('what a reload starts with', () => {
  const alap = { pelda: null, jel: null, szoveg: null, elsoPelda: 'elso' };
  for (const [nev, be, vart] of [
    ['nothing kept: the first example', {}, { fajta: 'pelda', azonosito: 'elso' }],
    ['the address names an example', { pelda: 'p2', szoveg: 'x', jel: { fajta: 'szoveg' } },
      { fajta: 'pelda', azonosito: 'p2' }],
    ['typed text', { szoveg: 'x', jel: { fajta: 'szoveg' } }, { fajta: 'szoveg' }],
    ['typed text kept before marks were', { szoveg: 'x' }, { fajta: 'szoveg' }],
    ['a file kept', { szoveg: 'x', jel: { fajta: 'blob', nev: 'a.txt', meret: 5, tarolva: true } },
      { fajta: 'tarolt', nev: 'a.txt', meret: 5 }],
    ['a file too large to keep', { jel: { fajta: 'blob', nev: 'a.txt', meret: 5, tarolva: false } },
      { fajta: 'ujraKerni', nev: 'a.txt', meret: 5 }],
  ]) {
    assert.deepEqual(kezdoBemenet({ ...alap, ...be }), vart, nev);
  }
});
