import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ellenorzottJelentes, szovegJele } from './jelentesTar.js';

const bajtok = new TextEncoder().encode('1 1 0 0 10\n1 5 5 3\n');
const jo = { ...szovegJele(bajtok), jelentes: '#\n1\n', uzenet: '', allapot: 0 };

test('a kept report is read back only as the report of the same bytes, of strings and a status', () => {
  assert.deepEqual(ellenorzottJelentes(jo, bajtok), { jelentes: '#\n1\n', uzenet: '', allapot: 0 });
  for (const [mi, rekord] of [
    ['nothing', null], ['a number', 5], ['an array', [jo]], ['a string', JSON.stringify(jo)],
    ['another length', { ...jo, hossz: jo.hossz + 1 }], ['another hash', { ...jo, hash: (jo.hash ^ 1) >>> 0 }],
    ['a hash as a string', { ...jo, hash: String(jo.hash) }], ['no report', { ...jo, jelentes: undefined }],
    ['a report that is an object', { ...jo, jelentes: { toString: () => '#' } }],
    ['messages that are null', { ...jo, uzenet: null }], ['a status of 1.5', { ...jo, allapot: 1.5 }],
    ['a status of 256', { ...jo, allapot: 256 }], ['a status of -1', { ...jo, allapot: -1 }],
    ['a status as a string', { ...jo, allapot: '0' }],
  ]) {
    assert.equal(ellenorzottJelentes(rekord, bajtok), null, mi);
  }
});

test('the text\'s mark tells bytes apart that differ in one bit or in their length', () => {
  const jel = szovegJele(bajtok);
  assert.notDeepEqual(szovegJele(bajtok.map((b, i) => (i === 3 ? b ^ 1 : b))), jel);
  assert.notDeepEqual(szovegJele(bajtok.subarray(1)), jel);
  assert.deepEqual(szovegJele(new Uint8Array(0)), { hossz: 0, hash: 0x811c9dc5 });
});
