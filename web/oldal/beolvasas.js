// A Blob input read before it replaces the one shown: the part of it the text area shows, and for a file read from
// the disk again, whether the browser still reads it as it now is. What cannot be read, or is too long for where the
// program runs, is refused in the page's words, and the input before it stays.
import { programElutasitasa } from './program.js';
import { oldalUzenete, olvashatatlanSzavakkal, valtozottSzavakkal } from './szavak.js';
import { mutatasKorlat, mutatottResz } from './szoveg.js';

// How many bytes the file fajl holds on the disk now, read through to its end and let go of a block at a time, or
// more than its size as soon as it holds more. Firefox reads a file grown since it was opened only as far as its
// old size in a slice, as the program reads it, but to its end in a stream, and a file that shrank to its end
// alone; Chromium and WebKit read a file changed since it was opened no more, and throw.
async function lemezenMeret(fajl) {
  const olvaso = fajl.stream().getReader();
  let db = 0;
  for (;;) {
    const { done: vege, value: blokk } = await olvaso.read();
    if (vege) {
      return db;
    }
    db += blokk.length;
    if (db > fajl.size) {
      await olvaso.cancel();
      return db;
    }
  }
}

// Whether the input bemenet is a file on the disk, not a Blob the page made nor the copy of a file that its store
// kept (masolat).
const lemezen = (bemenet) => bemenet.fajta === 'blob' && bemenet.eredet === 'fajl' && !bemenet.masolat;

// Reads the Blob input bemenet as far as the text area shows it: { kivag }, the part shown (szoveg.js's
// mutatottResz), or { elutasitas }, the page's words of why it does not replace the input shown, with valtozott true
// for a file that changed or is gone on the disk. A file reached again (ujra), by Undo, Redo, Back or Forward, is
// read whole first, since the disk may hold other bytes now: one the browser cannot read as it now is, or reads as
// longer or shorter than it was, changed or is gone.
export async function blobElolvasasa(bemenet, ujra = false) {
  const { adat, nev } = bemenet;
  const tulNagy = programElutasitasa(adat.size);
  if (tulNagy !== null) {
    return { elutasitas: oldalUzenete(tulNagy, nev) };
  }
  const valtozott = { elutasitas: valtozottSzavakkal(nev), valtozott: true };
  const ellenorzendo = ujra && lemezen(bemenet);
  let bajtok;
  try {
    if (ellenorzendo && await lemezenMeret(adat) !== adat.size) {
      return valtozott;
    }
    bajtok = new Uint8Array(await adat.slice(0, mutatasKorlat.bajt).arrayBuffer());
  } catch (hiba) {
    return ellenorzendo ? valtozott : { elutasitas: olvashatatlanSzavakkal(nev, hiba.message) };
  }
  if (lemezen(bemenet) && bajtok.length < Math.min(adat.size, mutatasKorlat.bajt)) {
    return valtozott;
  }
  return { kivag: mutatottResz(bajtok, adat.size) };
}
