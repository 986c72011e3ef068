// The input's view: the text area's text, whole or its first part; the examples; the source line; the Undo button and
// what a reload or Undo will not bring back, said beside the source line; and the example the address names.
import { elemek } from './elemek.js';
import { mondatIrasa } from './egyeztetes.js';
import { reszletSzavakkal } from './szavak.js';
import { dekodolo } from './szoveg.js';

// The examples' templates, by the name the address gives each.
const peldaSablonok = new Map([...document.querySelectorAll('template.pelda')].map((t) => [t.dataset.azonosito, t]));

export const peldaSablonja = (azonosito) => peldaSablonok.get(azonosito);

// The examples, in the menu's order.
export const peldaAzonositok = () => [...peldaSablonok.keys()];

let csakResz = false; // whether the text area shows only the first part of an input, read-only

export const reszletMutatva = () => csakResz;

// Puts szoveg in the text area; when it is only the first bajtDb bytes of an input of egesz, read-only, with a line
// that says so and whether it ends at a line's end (sorVegen), and editable when egesz is null.
function mutatas(szoveg, egesz, bajtDb, sorVegen) {
  csakResz = egesz !== null;
  elemek.bemenet.value = szoveg;
  elemek.bemenet.readOnly = csakResz;
  elemek.reszlet.hidden = !csakResz;
  if (csakResz) {
    elemek.reszletSzoveg.textContent = reszletSzavakkal(bajtDb, egesz, sorVegen);
  }
}

// The whole of a text, editable.
export const szovegMutatasa = (szoveg) => mutatas(szoveg, null, 0, true);

// The bytes mutatott that the text area shows of an input of egesz bytes, ending at a line's end or not (sorVegen).
export const reszMutatasa = (mutatott, egesz, sorVegen) =>
  mutatas(dekodolo.decode(mutatott), mutatott.length < egesz ? egesz : null, mutatott.length, sorVegen);

// Says where the text came from, in the page's words, and keeps the menu true to it: the example pelda, as chosen,
// is the menu's choice.
export function forrasValtozasa(leiras, pelda = null) {
  mondatIrasa(elemek.forras, leiras);
  elemek.peldaValaszto.value = pelda ?? '';
}

// The Undo button's words gomb, or none (null), which hides it.
export function visszavonasGombja(gomb) {
  elemek.visszavonasGomb.hidden = gomb === null;
  mondatIrasa(elemek.visszavonasGomb, gomb ?? '');
}

// What a reload or Undo will not bring back, and why, said beside the source line.
export function megorzesMutatasa(szoveg) {
  mondatIrasa(elemek.megorzes, szoveg);
  elemek.megorzes.hidden = false;
}

// The example named after # in the address, or null.
export function cimbeliPelda() {
  let azonosito;
  try {
    azonosito = decodeURIComponent(location.hash.slice(1));
  } catch {
    return null;
  }
  return peldaSablonok.has(azonosito) ? azonosito : null;
}
