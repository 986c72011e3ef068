// The page's own undo, in node: the inputs it put in place of others undone and redone, and the history's steps.
import assert from 'node:assert/strict';
import test from 'node:test';
import { gepeles, lepes, tortenetbeli, uresVerem, valtozas, veremMelyseg, veremPotlasa } from './visszavonas.js';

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
  assert.deepEqual(vissza.verem, { vissza: [b('b'), b('c')], elore: [b('d')] }, 'Redo keeps what it held');
  assert.deepEqual(tortenetbeli(verem, 'd', b('c')), { bemenet: b('d'),
    verem: { vissza: [b('a'), b('b'), b('c')], elore: [] } });
  assert.equal(tortenetbeli(verem, 'x', b('c')), null);
});

test('the stack kept goes under the stack made since the page started', () => {
  const tarolt = { vissza: [b('a'), b('b')], elore: [b('c')] };
  assert.deepEqual(veremPotlasa(tarolt, uresVerem(), false), tarolt);
  assert.deepEqual(veremPotlasa(tarolt, { vissza: [b('d')], elore: [] }, true),
    { vissza: [b('a'), b('b'), b('d')], elore: [] });
  const mely = { vissza: Array.from({ length: veremMelyseg }, (_, i) => b(i)), elore: [] };
  assert.equal(veremPotlasa(tarolt, mely, true).vissza.length, veremMelyseg);
  assert.equal(veremPotlasa(tarolt, mely, true).vissza[0].azonosito, 0, 'the newest kept');
});
