// An input shown and computed: the text area shows it, whole or its first part, the source line says where it came
// from, and the program is given the whole.
import { aktualisSzamitas, elemek, friss, szamitasAdatai, szamitasKezdese } from './allapot.js';
import { blobElolvasasa } from './beolvasas.js';
import { forrasValtozasa, peldaSablonja, reszMutatasa, szovegMutatasa } from './forras.js';
import { befejezes, eredmenyErkezett } from './megjelenites.js';
import { programFuttatasa } from './program.js';
import { szovegMegnevezese } from './szavak.js';
import { kodolo, uresBemenet } from './szoveg.js';

// Computes the report of adat, bytes or a Blob such as a file, which the program's messages call nev and the page's
// megnevezes, and shows it, with the page's note megjegyzes; the text area shows the bytes mutatott of it. With
// helyMutatasa, the place a message names is selected in the text area. The computation sorszam is one begun
// before, while its input was read, or else a new one. An input of no byte is no data set yet: the program is not
// run on it, and the page says what to type.
function szamitas({ adat, nev, megnevezes, mutatott, helyMutatasa, megjegyzes = '' }, sorszam = szamitasKezdese()) {
  szamitasAdatai(sorszam, { adat, nev, megnevezes, mutatott, helyMutatasa, megjegyzes });
  if (uresBemenet(adat)) {
    eredmenyErkezett(sorszam, { fajta: 'ures' });
    return;
  }
  programFuttatasa({ sorszam, adat, nev });
}

// The text area's text, as typed, which the page calls megnevezes.
export function beirtSzamitasa(megnevezes, helyMutatasa, megjegyzes) {
  const bajtok = kodolo.encode(elemek.bemenet.value);
  szamitas({ adat: bajtok, nev: '-', megnevezes, mutatott: bajtok, helyMutatasa, megjegyzes });
}

// Shows nothing but the page's own words, for an input that cannot be one: the text, its name and the last
// result are gone, so that nothing on screen belongs to another input.
function uzenetMutatasa(szoveg) {
  szovegMutatasa('');
  forrasValtozasa('');
  const sorszam = szamitasKezdese();
  szamitasAdatai(sorszam, { adat: null, nev: '', megnevezes: '', mutatott: new Uint8Array(0), helyMutatasa: false,
    megjegyzes: '' });
  befejezes(aktualisSzamitas(), { fajta: 'oldalUzenet', szoveg });
}

// A Blob's own bytes are the program's input: a file's CR LF, byte-order mark or invalid UTF-8 reach it as they
// are, which the text area, where it is shown, cannot hold. Only its first part is read to be shown (beolvasas.js),
// here unless the caller read it, kivag, before the Blob replaced the input.
async function blobMutatasa(bemenet, mutatva, kivag) {
  const sorszam = szamitasKezdese();
  const { adat } = bemenet;
  const olvasott = kivag === null ? await blobElolvasasa(bemenet) : { kivag };
  if (!friss(sorszam)) {
    return;
  }
  if (olvasott.elutasitas !== undefined) {
    uzenetMutatasa(olvasott.elutasitas);
    return;
  }
  reszMutatasa(olvasott.kivag.resz, adat.size, olvasott.kivag.sorVegen);
  mutatva();
  forrasValtozasa(bemenet.leiras);
  szamitas({ adat, nev: bemenet.nev, megnevezes: bemenet.megnevezes, mutatott: olvasott.kivag.resz,
    helyMutatasa: true, megjegyzes: bemenet.megjegyzes }, sorszam);
}

// Shows the input bemenet and computes its report; mutatva is told once the text area shows it. A text is selected
// at the place a message names unless helyMutatasa is false. Of a Blob, kivag is the part shown, when it was read.
export function alkalmazas(bemenet, mutatva, helyMutatasa = true, kivag = null) {
  switch (bemenet.fajta) {
    case 'pelda':
      szovegMutatasa(peldaSablonja(bemenet.pelda).content.textContent);
      forrasValtozasa(`The example ${bemenet.nev}.`, bemenet.pelda);
      beirtSzamitasa(`the example ${bemenet.nev}`, true);
      break;
    case 'szoveg':
      szovegMutatasa(bemenet.szoveg);
      forrasValtozasa(bemenet.leiras);
      beirtSzamitasa(szovegMegnevezese(bemenet.leiras), helyMutatasa, bemenet.megjegyzes);
      break;
    case 'blob':
      blobMutatasa(bemenet, mutatva, kivag);
      return;
    default:
      uzenetMutatasa(bemenet.szoveg);
  }
  mutatva();
}
