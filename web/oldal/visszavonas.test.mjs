// The page's own undo, in node: the inputs it put in place of others undone and redone, the history's steps, and
// what a reload starts with.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fajlForrasa } from './szavak.js';
import { blobTerv, gepeles, kezdoAllapot, lepes, megorzott, tortenetbeli, uresVerem, valtozas, veremMelyseg,
  veremPotlasa } from './visszavonas.js';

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

// What a reload starts with, from what the tab kept: the typed text t (its text kept apart), the example p and the
// Blob inputs f, a file the store keeps, and g, a paste it keeps none of.
test('what a reload starts with, and the stack under it', () => {
  const t = { fajta: 'szoveg', azonosito: 't', leiras: 'Your text.', megjegyzes: 'The other 9.9 MiB were left out.' };
  const p = { fajta: 'pelda', azonosito: 'p', pelda: 'pelda', nev: 'pelda.txt' };
  const f = { fajta: 'blob', azonosito: 'f', eredet: 'fajl', nev: 'a.txt', meret: 5, leiras: 'The file a.txt.' };
  const g = { fajta: 'blob', azonosito: 'g', eredet: 'beillesztes', nev: '-', meret: 70 * 1048576 };
  const fajl = new Blob(['1 2 3']);
  // The file comes back as the copy the store kept, named so.
  const masolat = { ...f, adat: fajl, masolat: true, leiras: fajlForrasa('a.txt', true) };
  const ty = { ...t, szoveg: 'y' };
  const ures = { jel: null, szoveg: null, verem: uresVerem() };
  const kezdo = (tarolt, pelda = null) => kezdoAllapot({ pelda, tarolt: { ...ures, ...tarolt },
    blobok: new Map([['f', fajl]]), korlat: 64 * 1048576, elsoPelda: 'elso',
    ujBemenet: (adatok) => ({ ...adatok, azonosito: 'uj' }),
    peldaBemenet: (nev) => ({ fajta: 'pelda', azonosito: `uj ${nev}`, pelda: nev }) });
  const ujra = (mi) => ({ fajta: 'uzenet', azonosito: mi.azonosito });
  const lapos = ({ jelenlegi, verem }) => [jelenlegi, verem].map((x) => JSON.parse(JSON.stringify(x, (k, v) =>
    (k === 'szoveg' && typeof v === 'string' && v.includes('no longer held') ? undefined : v))));
  for (const [nev, tarolt, pelda, jelenlegi, verem] of [
    ['nothing kept: the first example', {}, null, { fajta: 'pelda', azonosito: 'uj elso', pelda: 'elso' },
      uresVerem()],
    ['the address names an example', {}, 'p2', { fajta: 'pelda', azonosito: 'uj p2', pelda: 'p2' }, uresVerem()],
    ['typed text kept with no mark', { szoveg: 'x' }, null,
      { fajta: 'szoveg', szoveg: 'x', leiras: 'Your text.', megjegyzes: '', azonosito: 'uj' }, uresVerem()],
    ['typed text kept with a mark that names no input', { jel: { fajta: 'szoveg' }, szoveg: 'x' }, null,
      { fajta: 'szoveg', szoveg: 'x', leiras: 'Your text.', megjegyzes: '', azonosito: 'uj' }, uresVerem()],
    ['typed text over an example, and a file undone', { jel: t, szoveg: 'x', verem: { vissza: [p], elore: [f] } },
      null, { ...t, szoveg: 'x' }, { vissza: [p], elore: [masolat] }],
    ['an example the address names, the text before it', { jel: p, szoveg: 'x', verem: { vissza: [ty], elore: [] } },
      'pelda', p, { vissza: [ty], elore: [] }],
    ['another example named: the example kept goes under it', { jel: p, verem: { vissza: [ty], elore: [f] } }, 'p2',
      { fajta: 'pelda', azonosito: 'uj p2', pelda: 'p2' }, { vissza: [ty, p], elore: [] }],
    ['a file kept, a paste not, a text with no room', { jel: f, verem: { vissza: [g, { ...t, szoveg: undefined }],
      elore: [] } }, null, masolat, { vissza: [ujra(g), ujra(t)], elore: [] }],
    ['a paste not kept, as the input', { jel: g, szoveg: 'x' }, null, ujra(g), uresVerem()],
  ]) {
    assert.deepEqual(lapos(kezdo(tarolt, pelda)), lapos({ jelenlegi, verem }), nev);
  }
  // Each input not brought back names what it was.
  const { jelenlegi, verem } = kezdo({ jel: g, verem: { vissza: [{ ...t, szoveg: undefined }], elore: [] } });
  assert.match(jelenlegi.szoveg, /^The 70\.0 MiB paste is no longer held by the page/);
  assert.match(verem.vissza[0].szoveg, /^Your text is no longer held/);
  assert.equal(kezdo({ jel: f }).jelenlegi.adat, fajl, 'the very Blob the store kept');
  assert.equal(megorzott({ ...f, adat: fajl }).adat, undefined, 'the tab keeps no Blob in a record');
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

// The store holds, within korlat bytes, the tab's wanted Blobs first, in the order given, then the newest others,
// of this tab's before or of other tabs.
test('which Blobs the store keeps', () => {
  const tarolt = (azonosito, ido, meret) => ({ azonosito, ido, meret });
  for (const [nev, be, irando, torlendo] of [
    ['room for all', { tarolt: [tarolt('x', 1, 10)], kivant: [{ azonosito: 'a', meret: 10 }] }, ['a'], []],
    ['kept already: not written again', { tarolt: [tarolt('a', 1, 10)], kivant: [{ azonosito: 'a', meret: 10 }] },
      [], []],
    ['the oldest other makes room', { tarolt: [tarolt('x', 1, 40), tarolt('y', 2, 40)],
      kivant: [{ azonosito: 'a', meret: 50 }] }, ['a'], ['x']],
    ['the current first; one past the room is skipped, a smaller one after it kept',
      { tarolt: [], kivant: [{ azonosito: 'a', meret: 60 }, { azonosito: 'b', meret: 50 }, { azonosito: 'c', meret: 40 }] },
      ['a', 'c'], []],
    ['one larger than the store is never kept', { tarolt: [], kivant: [{ azonosito: 'a', meret: 101 }] }, [], []],
    ['a record kept with no time, as the oldest', { tarolt: [{ azonosito: 'utolso', meret: 60 }, tarolt('y', 2, 30)],
      kivant: [{ azonosito: 'a', meret: 60 }] }, ['a'], ['utolso']],
  ]) {
    assert.deepEqual(blobTerv({ korlat: 100, ...be }), { irando, torlendo }, nev);
  }
});
