// The records kept for a reload and their one schema, in node: each kind of input kept and read back as it was, and
// every record that does not check dropped, by the reason the store then names.
import assert from 'node:assert/strict';
import test from 'node:test';
import { bejegyzesRekordja, blobRekord, blobRekordEllenorzes, indexEllenorzes, megorzott, rekordEllenorzes,
  tortenetEllenorzes, valtozat } from './tarRekord.js';

const peldak = new Map([['pelda', 'pelda.txt']]);
const az = '1712.5-3';

// One input of each kind, as the store holds it.
const bemenetek = {
  'typed text': { fajta: 'szoveg', azonosito: az, szoveg: 'abc', leiras: 'Your text.', megjegyzes: '' },
  'an example': { fajta: 'pelda', azonosito: az, pelda: 'pelda', nev: 'pelda.txt' },
  'a file': { fajta: 'blob', azonosito: az, eredet: 'fajl', nev: 'a.txt', megnevezes: 'a.txt', meret: 12,
    leiras: 'The file a.txt.', megjegyzes: '', adat: new Blob(['x']) },
  'the page\'s message for a file no longer held': { fajta: 'uzenet', azonosito: az, szoveg: 'words',
    mi: { fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 12 }, ok: 'korlat' },
};

test('each kind of input kept and read back: its checked fields, a Blob\'s bytes and a message\'s words left out',
  async (t) => {
    for (const [nev, bemenet] of Object.entries(bemenetek)) {
      await t.test(nev, () => {
        const varhato = { ...bemenet };
        delete varhato.adat;
        if (bemenet.fajta === 'uzenet') {
          delete varhato.szoveg;
        }
        const olvasott = rekordEllenorzes(JSON.parse(JSON.stringify(megorzott(bemenet))), az, peldak);
        assert.deepEqual(olvasott, { bemenet: varhato });
      });
    }
  });

test('a reason kept with the record comes back with it', () => {
  assert.deepEqual(rekordEllenorzes(megorzott(bemenetek['a file'], 'tarKvota'), az, peldak).ok, 'tarKvota');
});

const szovegRekord = () => megorzott(bemenetek['typed text']);

// Each case: what is done to a typed text's record, and the reason it is dropped.
const rontasok = {
  'not an object': [() => 'text', 'serult'],
  'an array': [() => [], 'serult'],
  'another version of the page\'s': [(r) => ({ ...r, v: valtozat + 1 }), 'valtozat'],
  'no version': [(r) => ({ ...r, v: undefined }), 'valtozat'],
  'kept under another id': [(r) => ({ ...r, azonosito: '1712.5-4' }), 'serult'],
  'an unknown kind': [(r) => ({ ...r, fajta: 'kep' }), 'serult'],
  'an unknown reason': [(r) => ({ ...r, ok: 'barmi' }), 'serult'],
  'a text too long to be text': [(r) => ({ ...r, szoveg: 'x'.repeat(65537) }), 'serult'],
  'a source line that is no string': [(r) => ({ ...r, leiras: 5 }), 'serult'],
  'its fields inherited, not its own': [(r) => Object.assign(Object.create({ leiras: 'x' }), { ...r, leiras: undefined }),
    'serult'],
  'an object of another kind than a plain one': [(r) => Object.assign(Object.create({}), r), 'serult'],
  'an example the page does not have': [() => ({ ...megorzott(bemenetek['an example']), pelda: 'masik' }), 'serult'],
  'an example named by a Map\'s own key': [() => ({ ...megorzott(bemenetek['an example']), pelda: 'size' }), 'serult'],
  'a Blob of an unknown origin': [() => ({ ...megorzott(bemenetek['a file']), eredet: 'barhonnan' }), 'serult'],
  'a Blob of a negative size': [() => ({ ...megorzott(bemenetek['a file']), meret: -1 }), 'serult'],
  'a message with no reason': [() => ({ ...megorzott(bemenetek['the page\'s message for a file no longer held']),
    ok: undefined }), 'serult'],
  'a message whose input is no input': [() => ({ ...megorzott(bemenetek['the page\'s message for a file no longer held']),
    mi: { fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: '12' } }), 'serult'],
};

test('a record that does not check is dropped, by its reason', async (t) => {
  for (const [nev, [rontas, hiba]] of Object.entries(rontasok)) {
    await t.test(nev, () => {
      assert.deepEqual(rekordEllenorzes(rontas(szovegRekord()), az, peldak), { hiba });
    });
  }
});

test('the stack\'s index: lists of ids and of inputs taken from Redo, no id twice nor the last input\'s, none longer ' +
  'than the stack', () => {
  const index = (vissza, elore = [], kiesett = undefined, v = valtozat) => ({ v, vissza, elore,
    ...(kiesett === undefined ? {} : { kiesett }) });
  for (const [nev, rekord, varhato] of [
    ['two back, one forward', index(['1-1', '1-2'], ['1-3']), { vissza: ['1-1', '1-2'], elore: ['1-3'], kiesett: [] }],
    ['one taken from Redo', index(['1-1'], [], [{ azonosito: '1-4', utana: 2 }]),
      { vissza: ['1-1'], elore: [], kiesett: [{ azonosito: '1-4', utana: 2 }] }],
    ['empty', index([]), { vissza: [], elore: [], kiesett: [] }],
    ['another version\'s', index(['1-1'], [], undefined, 1), null],
    ['an id twice', index(['1-1'], ['1-1']), null],
    ['an id both in the stack and taken from Redo', index(['1-1'], [], [{ azonosito: '1-1', utana: 0 }]), null],
    ['the last input\'s id in it', index(['1-9']), null],
    ['longer than the stack', index(['1-1', '1-2', '1-3']), null],
    ['an id that is no id', index(['x']), null],
    ['a list that is no list', index('1-1'), null],
    ['taken from Redo further back than the stack reaches', index([], [], [{ azonosito: '1-4', utana: 3 }]), null],
    ['taken from Redo, a count that is no count', index([], [], [{ azonosito: '1-4', utana: '1' }]), null],
  ]) {
    assert.deepEqual(indexEllenorzes(rekord, '1-9', 2), varhato, nev);
  }
});

test('a Blob record: its id the key\'s, its bytes a Blob', () => {
  const adat = new Blob(['abc']);
  for (const [nev, rekord, varhato] of [
    ['as written', blobRekord(az, 5, adat), { ido: 5, adat }],
    ['under another key', { ...blobRekord(az, 5, adat), azonosito: '1-1' }, null],
    ['bytes that are no Blob', { ...blobRekord(az, 5, adat), adat: 'abc' }, null],
    ['a time that is no number', { ...blobRekord(az, 5, adat), ido: '5' }, null],
    ['another version\'s', { ...blobRekord(az, 5, adat), v: 1 }, null],
  ]) {
    assert.deepEqual(blobRekordEllenorzes(rekord, az), varhato, nev);
  }
});

test('a history entry\'s record: the input\'s id, what it was and why it is not kept', () => {
  const fajl = bemenetek['a file'];
  for (const [nev, rekord, varhato] of [
    ['of a file', bejegyzesRekordja(fajl), { azonosito: az, mi: { fajta: 'blob', eredet: 'fajl', nev: 'a.txt',
      meret: 12 }, ok: null }],
    ['of a file too large to keep', bejegyzesRekordja(fajl, 'korlat'), { azonosito: az,
      mi: { fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 12 }, ok: 'korlat' }],
    ['of a text', bejegyzesRekordja(bemenetek['typed text']), { azonosito: az, mi: { fajta: 'szoveg' }, ok: null }],
    ['none the page made', null, null],
    ['an id that is no id', { bemenet: 'x' }, null],
    ['an unknown reason', { ...bejegyzesRekordja(fajl), ok: 'barmi' }, null],
    ['an input that is no input', { ...bejegyzesRekordja(fajl), mi: { fajta: 'kep' } }, null],
  ]) {
    assert.deepEqual(tortenetEllenorzes(rekord), varhato, nev);
  }
});
