// Where the text came from: the text area's text, whole or its first part; the examples; the address, which names
// the example chosen; and the tab's own copy of any other text, which a reload brings back.
import { elemek } from './allapot.js';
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
// that says so, and editable when egesz is null.
function mutatas(szoveg, egesz, bajtDb) {
  csakResz = egesz !== null;
  elemek.bemenet.value = szoveg;
  elemek.bemenet.readOnly = csakResz;
  elemek.reszlet.hidden = !csakResz;
  if (csakResz) {
    elemek.reszletSzoveg.textContent = reszletSzavakkal(bajtDb, egesz);
  }
}

// The whole of a text, editable.
export const szovegMutatasa = (szoveg) => mutatas(szoveg, null, 0);

// The bytes mutatott that the text area shows of an input of egesz bytes.
export const reszMutatasa = (mutatott, egesz) =>
  mutatas(dekodolo.decode(mutatott), mutatott.length < egesz ? egesz : null, mutatott.length);

const taroltKulcs = 'feladat: your text';

// Says where the text came from, in the page's words, and keeps the menu, the address and the tab's own copy true
// to it: the example pelda, as chosen, is the menu's choice and named after # in the address; any other text is kept
// in sessionStorage, which nothing leaves, so that a reload brings it back. The address is replaced only when it
// changes, as Safari limits how often a page may replace it.
export function forrasValtozasa(leiras, pelda = null) {
  elemek.forras.textContent = leiras;
  elemek.peldaValaszto.value = pelda ?? '';
  const cimVege = pelda === null ? '' : `#${encodeURIComponent(pelda)}`;
  if (location.hash !== cimVege) {
    history.replaceState(null, '', `${location.pathname}${location.search}${cimVege}`);
  }
  try {
    sessionStorage.removeItem(taroltKulcs);
    // A part of a long text, shown read-only, is not the text, which a reload could not bring back whole.
    if (pelda === null && !csakResz) {
      sessionStorage.setItem(taroltKulcs, elemek.bemenet.value);
    }
  } catch {
    // A text too large for the storage, or a browser that keeps none, is not brought back by a reload.
  }
}

// The text kept before the page was loaded again in this tab, or null.
export function taroltSzoveg() {
  try {
    return sessionStorage.getItem(taroltKulcs);
  } catch {
    return null;
  }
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
