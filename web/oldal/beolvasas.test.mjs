// A Blob input read before it replaces the one shown, in node: a file reached again is read as it now is, or
// refused in the page's words, as each engine reads a file that changed on the disk.
import assert from 'node:assert/strict';
import test from 'node:test';
import { blobElolvasasa } from './beolvasas.js';

const bajtok = (szoveg) => new TextEncoder().encode(szoveg);

// A file opened at meret bytes whose disk now holds most: read whole as a stream, and in a slice only as far as
// meret, as Firefox reads it; or one that throws at each read, as Chromium and WebKit read a file changed since.
function fajl(meret, most, hiba = null) {
  const dobas = () => {
    throw new DOMException(hiba, 'NotReadableError');
  };
  return {
    size: meret,
    stream: () => (hiba ? dobas() : new Blob([most]).stream()),
    slice: (eleje, vege) => (hiba ? { arrayBuffer: () => Promise.reject(new DOMException(hiba, 'NotReadableError')) } :
      new Blob([most.subarray(0, meret)]).slice(eleje, vege)),
  };
}

const fajlBemenet = (adat, masolat = false) => ({ fajta: 'blob', eredet: 'fajl', nev: 'a.txt', adat, masolat });
const valtozott = { elutasitas: '\u2068a.txt\u2069 changed or is gone on the disk: open it again.', valtozott: true };
const resz = (szoveg) => ({ kivag: { resz: bajtok(szoveg), sorVegen: true } });

test('a file reached again is read as it now is, or refused as changed or gone', async () => {
  const regi = bajtok('7 10 3\n');
  for (const [nev, adat, vart] of [
    ['as it was', fajl(7, regi), resz('7 10 3\n')],
    ['changed, as long as it was: its bytes now', fajl(7, bajtok('7 11 3\n')), resz('7 11 3\n')],
    ['grown, which a slice reads only to its old size', fajl(7, bajtok('7 10 3\n1 2 3 4\n')), valtozott],
    ['shrunk', fajl(7, bajtok('7 1\n')), valtozott],
    ['read no more', fajl(7, regi, 'The requested file could not be read, typically due to permission problems'),
      valtozott],
  ]) {
    assert.deepEqual(await blobElolvasasa(fajlBemenet(adat), true), vart, nev);
  }
});

test('a file opened is read as far as it is shown, and one that cannot be read is told with the browser\'s reason',
  async () => {
    assert.deepEqual(await blobElolvasasa(fajlBemenet(fajl(7, bajtok('7 10 3\n')))), resz('7 10 3\n'));
    // Shorter than its size at once: it changed as it was opened.
    assert.deepEqual(await blobElolvasasa(fajlBemenet(fajl(7, bajtok('7 1\n')))), valtozott);
    assert.deepEqual(await blobElolvasasa(fajlBemenet(fajl(7, bajtok('x'), 'gone'))),
      { elutasitas: '\u2068a.txt\u2069 cannot be read: gone' });
  });

test('a Blob the page made, or the copy of a file that its store kept, is read as it is, not from the disk',
  async () => {
    // Whose stream, were it read, would fail.
    const blob = new Blob(['1 2']);
    const adat = { size: blob.size, slice: (...h) => blob.slice(...h), stream: () => {
      throw new DOMException('not here', 'NotFoundError');
    } };
    assert.deepEqual(await blobElolvasasa({ fajta: 'blob', eredet: 'beillesztes', nev: '-', adat }, true), resz('1 2'));
    assert.deepEqual(await blobElolvasasa(fajlBemenet(adat, true), true), resz('1 2'));
    assert.deepEqual(await blobElolvasasa(fajlBemenet(adat), true), valtozott);
  });
