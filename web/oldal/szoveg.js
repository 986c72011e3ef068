// The input's text in the text area: the part of it shown, and the text's range of the bytes a message names. Pure:
// each is made from what it is given alone.

// The text area shows at most this much of an input, since laying out a long text holds the page up for seconds;
// the program is given the whole of it.
export const mutatasKorlat = { bajt: 64 * 1024, sor: 2000 };
// The part shown of a longer input ends this far under those limits, so that the part made the text can be typed on
// without becoming too long to edit again at the next key.
export const reszKorlat = { bajt: mutatasKorlat.bajt - 4096, sor: mutatasKorlat.sor - 100 };

export const kodolo = new TextEncoder();
// A byte-order mark is kept as a character, so that valid UTF-8 decodes to every byte it holds.
export const dekodolo = new TextDecoder('utf-8', { ignoreBOM: true });

// How many bytes the UTF-8 sequence that starts with the byte b holds, or 1 for a byte that starts none.
const sorozatHossza = (b) => (b >= 0xf8 ? 1 : b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1);

// Where the first bytes of bajtok within korlat's bytes and lines end.
function korlatonBelul(bajtok, korlat) {
  let vege = Math.min(bajtok.length, korlat.bajt);
  let sorDb = 0;
  for (let i = 0; i < vege; ++i) {
    if (bajtok[i] === 0x0a && ++sorDb === korlat.sor) {
      vege = i + 1;
    }
  }
  return vege;
}

// The part of an input of egesz bytes that the text area shows, of its first bytes bajtok: all of it when it is
// short enough to edit, with sorVegen true. Otherwise the part ends at the last line's end within reszKorlat, or,
// where no line ends within it, after the last whole character, with sorVegen false.
export function mutatottResz(bajtok, egesz = bajtok.length) {
  if (korlatonBelul(bajtok, mutatasKorlat) === egesz) {
    return { resz: bajtok.subarray(0, egesz), sorVegen: true };
  }
  let vege = korlatonBelul(bajtok, reszKorlat);
  const sorVege = bajtok.lastIndexOf(0x0a, vege - 1);
  if (sorVege >= 0) {
    return { resz: bajtok.subarray(0, sorVege + 1), sorVegen: true };
  }
  // A character whose bytes run past the end is left out whole.
  for (let i = vege - 1; i >= Math.max(0, vege - 4); --i) {
    if ((bajtok[i] & 0xc0) !== 0x80) {
      vege = i + sorozatHossza(bajtok[i]) > vege ? i : vege;
      break;
    }
  }
  return { resz: bajtok.subarray(0, vege), sorVegen: false };
}

// The text of bajtok as the text area holds it: every CR LF and lone CR made LF.
export const szovegKent = (bajtok) => dekodolo.decode(bajtok).replace(/\r\n?/g, '\n');

// The text area's range of the bytes from eltolas, hossz long, of bajtok. Null when they lie past the bytes it
// shows.
export function szovegbeliTartomany(bajtok, eltolas, hossz) {
  if (eltolas + hossz > bajtok.length) {
    return null;
  }
  const eleje = szovegKent(bajtok.subarray(0, eltolas)).length;
  return { eleje, vege: eleje + dekodolo.decode(bajtok.subarray(eltolas, eltolas + hossz)).length };
}

// How many lines of szoveg come before its character eleje: the line it is on, counted from 0.
export function sorIndexe(szoveg, eleje) {
  let sorIndex = 0;
  for (let i = szoveg.indexOf('\n'); i >= 0 && i < eleje; i = szoveg.indexOf('\n', i + 1)) {
    ++sorIndex;
  }
  return sorIndex;
}

// Whether adat, bytes or a Blob such as a file, holds no byte: no data set yet, which the page runs nothing on. A
// text of white space alone is not empty, and is the program's to refuse.
export const uresBemenet = (adat) => (adat.size ?? adat.length) === 0;
