// @ts-check
// A data set in a link: its bytes after the address's #, compressed where that makes the link shorter, in base64url,
// which a URL holds as it is. Nothing after the # is sent to a server. Reading one is reading outside input: its
// length, its characters, its compression and the size it grows to are each checked before its bytes are believed.
// Pure: made from what it is given alone.

// A link holds at most so many bytes of data set, in at most so many characters from its #; every data set the
// program accepts is a few KB. The first limit also bounds what a link's compressed bytes may grow to.
export const hivatkozasKorlat = { bajt: 64 * 1024, karakter: 16384 };

// What a link's # starts with, then how its bytes are held: 'z' compressed with deflate, 't' as they are.
const elotag = '#adat=';

// Whether the address's part from its #, toredek, is a link's data set (or meant to be one).
export const hivatkozasE = (toredek) => toredek.startsWith(elotag);

function base64url(bajtok) {
  let binaris = '';
  for (let i = 0; i < bajtok.length; i += 8192) {
    binaris += String.fromCharCode(...bajtok.subarray(i, i + 8192));
  }
  return btoa(binaris).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The bytes of base64url text, or null where it is not the form base64url writes: another character, a length that
// no bytes have, or bits left over that are not 0.
function base64urlBajtjai(szoveg) {
  if (!/^[A-Za-z0-9_-]*$/.test(szoveg) || szoveg.length % 4 === 1) {
    return null;
  }
  const binaris = atob(szoveg.replace(/-/g, '+').replace(/_/g, '/'));
  const bajtok = Uint8Array.from(binaris, (c) => c.charCodeAt(0));
  return base64url(bajtok) === szoveg ? bajtok : null;
}

// The bytes that come out of bajtok through the stream folyam, or null once they are more than legfeljebb.
async function atfolyas(bajtok, folyam, legfeljebb = Infinity) {
  const olvaso = new ReadableStream({
    start(c) {
      c.enqueue(bajtok);
      c.close();
    },
  }).pipeThrough(folyam).getReader();
  const darabok = [];
  let hossz = 0;
  for (let r = await olvaso.read(); !r.done; r = await olvaso.read()) {
    hossz += r.value.length;
    if (hossz > legfeljebb) {
      await olvaso.cancel();
      return null;
    }
    darabok.push(r.value);
  }
  const egesz = new Uint8Array(hossz);
  let hol = 0;
  for (const d of darabok) {
    egesz.set(d, hol);
    hol += d.length;
  }
  return egesz;
}

// The part from the # of a link holding the bytes bajtok: { toredek }, compressed with Tomorito (the browser's
// CompressionStream, where it has one) when that is shorter, or { hiba: 'hosszu' } when the bytes are more than a
// link holds.
/** @param {Uint8Array} bajtok @param {?typeof CompressionStream} [Tomorito]
    @returns {Promise<{ toredek: string, hiba?: undefined } | { hiba: 'hosszu', toredek?: undefined }>} */
export async function hivatkozasKeszitese(bajtok, Tomorito = globalThis.CompressionStream ?? null) {
  if (bajtok.length > hivatkozasKorlat.bajt) {
    return { hiba: 'hosszu' };
  }
  let toredek = `${elotag}t.${base64url(bajtok)}`;
  if (Tomorito !== null) {
    const tomoritett = `${elotag}z.${base64url(await atfolyas(bajtok, new Tomorito('deflate')))}`;
    toredek = tomoritett.length < toredek.length ? tomoritett : toredek;
  }
  return toredek.length > hivatkozasKorlat.karakter ? { hiba: 'hosszu' } : { toredek };
}

// The bytes of the link whose part from the # is toredek: { bajtok }, or { hiba } where it is refused, as longer
// than a link holds or growing past that ('hosszu'), not in the form the page writes ('serult'), not decompressing
// ('tomorites'), or compressed where the browser has no Kicsomagolo, DecompressionStream ('kicsomagolo').
/** @param {string} toredek @param {?typeof DecompressionStream} [Kicsomagolo]
    @returns {Promise<{ bajtok: Uint8Array, hiba?: undefined }
      | { hiba: 'hosszu' | 'serult' | 'tomorites' | 'kicsomagolo', bajtok?: undefined }>} */
export async function hivatkozasOlvasasa(toredek, Kicsomagolo = globalThis.DecompressionStream ?? null) {
  if (toredek.length > hivatkozasKorlat.karakter) {
    return { hiba: 'hosszu' };
  }
  const [, mod, kod] = /^#adat=([zt])\.(.*)$/s.exec(toredek) ?? [];
  const bajtok = mod === undefined ? null : base64urlBajtjai(kod);
  if (bajtok === null) {
    return { hiba: 'serult' };
  }
  // As they are, the bytes the characters allowed hold are fewer than a link's data set may be.
  if (mod === 't') {
    return { bajtok };
  }
  if (Kicsomagolo === null) {
    return { hiba: 'kicsomagolo' };
  }
  let kicsomagolt;
  try {
    kicsomagolt = await atfolyas(bajtok, new Kicsomagolo('deflate'), hivatkozasKorlat.bajt);
  } catch {
    return { hiba: 'tomorites' };
  }
  return kicsomagolt === null ? { hiba: 'hosszu' } : { bajtok: kicsomagolt };
}
