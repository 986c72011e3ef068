// The slices a long text is handed to the Blob's worker in, in node.
import assert from 'node:assert/strict';
import test from 'node:test';
import { szeletek } from './blobKeszito.js';

test('a text in slices: whole, in order, and no character cut in two', () => {
  const hossz = 1 << 20;
  for (const [nev, szoveg, hosszak] of [
    ['empty', '', []],
    ['short', 'ab', [2]],
    ['one slice', 'x'.repeat(hossz), [hossz]],
    ['a slice and a bit', 'x'.repeat(hossz + 1), [hossz, 1]],
    ['a character outside the BMP across the cut', `${'x'.repeat(hossz - 1)}🐦y`, [hossz + 1, 1]],
    ['a character outside the BMP just before the cut', `${'x'.repeat(hossz - 2)}🐦y`, [hossz, 1]],
  ]) {
    const lista = szeletek(szoveg);
    assert.deepEqual(lista.map((s) => s.length), hosszak, nev);
    assert.equal(lista.join(''), szoveg, nev);
  }
});
