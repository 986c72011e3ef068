// A data set in a link, in node: what a link holds comes back byte for byte, and every link that is not one the page
// wrote, or holds more than a link may, is refused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import zlib from 'node:zlib';
import { hivatkozasE, hivatkozasKeszitese, hivatkozasKorlat, hivatkozasOlvasasa } from './hivatkozas.js';

const pelda = (nev) => new Uint8Array(fs.readFileSync(new URL(`../../examples/${nev}.txt`, import.meta.url)));
const b64 = (bajtok) => Buffer.from(bajtok).toString('base64url');

test('a link holds its data set\'s bytes exactly, compressed where that is shorter', async () => {
  for (const [nev, bajtok, mod] of [
    ['the worked example', pelda('pelda'), 'z'],
    ['100 sightings', pelda('teljes-100'), 'z'],
    ['a few bytes, which compressing makes longer', new TextEncoder().encode('0 1 1 0 0'), 't'],
    ['no byte', new Uint8Array(0), 't'],
    ['CR LF, a byte-order mark, invalid UTF-8 and NUL', Buffer.from('\xef\xbb\xbf1 2\r\n\xff\x00\r', 'latin1'), 't'],
    ['as long as a link holds, of white space', new Uint8Array(hivatkozasKorlat.bajt).fill(0x20), 'z'],
  ]) {
    const { toredek } = await hivatkozasKeszitese(bajtok);
    assert.ok(hivatkozasE(toredek), nev);
    assert.match(toredek, new RegExp(`^#adat=${mod}\\.[A-Za-z0-9_-]*$`), `${nev}: the characters a URL holds as they are`);
    assert.ok(toredek.length <= hivatkozasKorlat.karakter, nev);
    assert.deepEqual(await hivatkozasOlvasasa(toredek), { bajtok: new Uint8Array(bajtok) }, nev);
  }
  // Where the browser compresses nothing, the bytes as they are.
  const { toredek } = await hivatkozasKeszitese(pelda('teljes-100'), null);
  assert.equal(toredek, `#adat=t.${b64(pelda('teljes-100'))}`);
});

test('a data set longer than a link holds is refused', async () => {
  const veletlen = new Uint8Array(hivatkozasKorlat.karakter);
  for (let i = 0, x = 1; i < veletlen.length; ++i) {
    x = (x * 1103515245 + 12345) >>> 0;
    veletlen[i] = x >>> 24;
  }
  for (const [nev, bajtok] of [
    ['a byte more than a link holds, compressing well', new Uint8Array(hivatkozasKorlat.bajt + 1).fill(0x20)],
    ['bytes that do not compress, past the characters a link holds', veletlen],
  ]) {
    assert.deepEqual(await hivatkozasKeszitese(bajtok), { hiba: 'hosszu' }, nev);
  }
});

test('a link that is not one the page wrote is refused, with what is wrong with it', async () => {
  const deflate = (b) => b64(zlib.deflateSync(b));
  const ertelmes = deflate(pelda('pelda'));
  for (const [nev, toredek, hiba] of [
    ['no way of holding named', `#adat=${b64(pelda('pelda'))}`, 'serult'],
    ['another way of holding', `#adat=x.${ertelmes}`, 'serult'],
    ['a character base64url does not write', '#adat=t.MSAy+w', 'serult'],
    ['a percent-escape', '#adat=t.MSAy%20', 'serult'],
    ['a padding character', '#adat=t.MQ==', 'serult'],
    ['a length no bytes have', '#adat=t.MSAyM', 'serult'],
    ['bits left over that are not 0', '#adat=t.MR', 'serult'],
    ['HTML', '#adat=t.<img src=x onerror=alert(1)>', 'serult'],
    ['not compressed data', `#adat=z.${b64(pelda('pelda'))}`, 'tomorites'],
    ['compressed data cut short', `#adat=z.${ertelmes.slice(0, -8)}`, 'tomorites'],
    ['compressed data with its check changed', `#adat=z.${deflate(pelda('pelda')).slice(0, -2)}AA`, 'tomorites'],
    ['longer than a link holds', `#adat=t.${'A'.repeat(hivatkozasKorlat.karakter)}`, 'hosszu'],
    ['compressed, growing a byte past what a link holds',
      `#adat=z.${deflate(new Uint8Array(hivatkozasKorlat.bajt + 1))}`, 'hosszu'],
    ['compressed, growing to 100 times what a link holds, in fewer characters than a link holds',
      `#adat=z.${deflate(new Uint8Array(hivatkozasKorlat.bajt * 100))}`, 'hosszu'],
  ]) {
    assert.deepEqual(await hivatkozasOlvasasa(toredek), { hiba }, nev);
  }
  assert.deepEqual(await hivatkozasOlvasasa(`#adat=z.${ertelmes}`, null), { hiba: 'kicsomagolo' },
    'where the browser decompresses nothing');
  assert.deepEqual(await hivatkozasOlvasasa(`#adat=z.${ertelmes}`), { bajtok: pelda('pelda') },
    'compressed by another deflate');
  assert.equal(hivatkozasE('#pelda'), false);
});
