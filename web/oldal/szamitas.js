// The computation whose result the page waits for, the newest, and whether another is stale.
import { bemenetJelzese, kezdesJelzese } from './tesztJelek.js';

// The computation whose result the page waits for, the newest: its number, its input adat, bytes or a Blob such as
// a file, which the program's messages call nev and the page's words megnevezes, the bytes the text area shows of
// it, whether the place a message names is to be selected, and the page's note to show with it. Older ones are
// dropped when they answer.
let szamitas = { sorszam: 0, adat: null, nev: '', megnevezes: '', mutatott: new Uint8Array(0), helyMutatasa: false,
  megjegyzes: '' };

// A computation is begun: every older one is stale from now on, and the status is taken away until it is shown.
export function szamitasKezdese() {
  szamitas = { ...szamitas, sorszam: szamitas.sorszam + 1 };
  kezdesJelzese();
  return szamitas.sorszam;
}

// What the computation sorszam, begun, is of.
export function szamitasAdatai(sorszam, adatok) {
  if (friss(sorszam)) {
    szamitas = { sorszam, ...adatok };
    bemenetJelzese(adatok.adat);
  }
}

export const aktualisSzamitas = () => szamitas;

// Whether the computation sorszam is still the one the page waits for: the one place that says whether a result,
// a step of progress or a read is stale.
export const friss = (sorszam) => sorszam === szamitas.sorszam;
