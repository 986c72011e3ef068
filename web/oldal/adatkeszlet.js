// The data set of one's own: a new one started in an empty box, an example typed over, the data set saved as a file
// and copied as a link, and a link opened. Each input it makes is a change the page's Undo takes back.
import { elemek } from './elemek.js';
import { aktualisSzamitas } from './szamitas.js';
import { reszletMutatva } from './forras.js';
import { hivatkozasE, hivatkozasKeszitese, hivatkozasKorlat, hivatkozasOlvasasa } from './hivatkozas.js';
import { tulHosszu } from './illesztes.js';
import { letoltes, tajekoztatas } from './megjelenites.js';
import { adatFajlNeve, hivatkozasBajtjaiForrasa, hivatkozasForrasa, hivatkozasHibaSzavakkal, hivatkozasMasolvaSzavakkal,
  hivatkozasMegnevezese, hivatkozasNemMasolvaSzavakkal, hosszuHivatkozasSzavakkal, nincsAdatSzavakkal,
  szovegForrasa } from './szavak.js';
import { uresBemenet } from './szoveg.js';
import { aktualisBemenet, blobBemenet, csere, ujBemenet } from './vezerlo.js';

const gepeltBemenet = (szoveg, leiras = szovegForrasa) => ujBemenet({ fajta: 'szoveg', szoveg, leiras, megjegyzes: '' });

// An empty box to type a data set in, in place of what was there; a box that is empty already stays as it is.
export function ujAdatkeszlet() {
  const most = aktualisBemenet();
  if (!(most?.fajta === 'szoveg' && most.szoveg === '' && !reszletMutatva())) {
    csere(gepeltBemenet(''), false);
  }
  elemek.bemenet.focus();
}

// The click that puts the focus in the box while it holds an example as chosen selects the whole example, as an
// address bar does, so that what is typed then replaces it; a second click puts the caret where it lands. A click
// that dragged over a part keeps that part selected.
let peldaKijelolese = false;

export function boxraMutatas() {
  peldaKijelolese = document.activeElement !== elemek.bemenet && aktualisBemenet()?.fajta === 'pelda';
}

export function boxraKattintas() {
  const { bemenet: mezo } = elemek;
  if (peldaKijelolese && mezo.selectionStart === mezo.selectionEnd) {
    mezo.select();
  }
  peldaKijelolese = false;
}

// A key typed over the whole of an example as chosen replaces it with the key, as one change: Undo brings the example
// back. Typing into a part of it edits it, as any text.
export function gepelesPeldara(e) {
  const { bemenet: mezo } = elemek;
  const betu = e.key === 'Enter' ? '\n' : e.key;
  if (aktualisBemenet()?.fajta !== 'pelda' || mezo.readOnly || betu.length !== 1 || e.ctrlKey || e.metaKey ||
    e.altKey || e.isComposing || mezo.value === '' || mezo.selectionStart !== 0 ||
    mezo.selectionEnd !== mezo.value.length) {
    return;
  }
  e.preventDefault();
  csere(gepeltBemenet(betu), false);
  mezo.setSelectionRange(1, 1);
}

// The bytes the program was given of the input now in the box, bytes or a Blob, or null when it was given none.
function programBemenete() {
  const { adat } = aktualisSzamitas();
  return adat === null || adat === undefined || uresBemenet(adat) ? null : adat;
}

// The name a saved data set takes: an example's or a file's own, or else adatFajlNeve.
function fajlNeve(bemenet) {
  const sajat = bemenet?.fajta === 'pelda' || ['fajl', 'atalakitas'].includes(bemenet?.eredet);
  return sajat ? bemenet.nev : adatFajlNeve;
}

// The data set in the box saved as a file: its bytes as the program was given them, an example's and a file's
// under their own names.
export function adatMentese() {
  const adat = programBemenete();
  tajekoztatas(adat === null ? nincsAdatSzavakkal : '');
  if (adat !== null) {
    letoltes(adat, fajlNeve(aktualisBemenet()));
  }
}

// The address of a link that holds adat, bytes or a Blob, after the page's own address and a #: { cim }, or
// { hiba } where a link cannot hold it.
async function hivatkozasCime(adat) {
  const bajtok = !(adat instanceof Blob) ? adat : adat.size > hivatkozasKorlat.bajt ? null :
    new Uint8Array(await adat.arrayBuffer());
  const kesz = bajtok === null ? { hiba: 'hosszu' } : await hivatkozasKeszitese(bajtok);
  return kesz.hiba !== undefined ? kesz : { cim: `${location.href.split('#')[0]}${kesz.toredek}` };
}

// Puts the text that szoveg, a promise, gives on the clipboard. Where the browser has ClipboardItem, the copy is
// asked for at once, while the page handles the click, and its text comes when it is made, since WebKit lets a page
// copy only then.
function vagolapra(szoveg) {
  if (typeof ClipboardItem === 'function') {
    const blob = szoveg.then((s) => new Blob([s], { type: 'text/plain' }));
    // A text that is not made fails the copy, which its caller is told of; the browser need not say so again.
    blob.catch(() => {});
    return navigator.clipboard.write([new ClipboardItem({ 'text/plain': blob })]);
  }
  return szoveg.then((s) => navigator.clipboard.writeText(s));
}

// The link of the data set in the box, its bytes as the program was given them, copied; where the browser lets
// the page copy nothing, it is shown, selected, to copy by hand.
export async function hivatkozasMasolasa() {
  const adat = programBemenete();
  elemek.hivatkozasCim.hidden = true;
  if (adat === null) {
    tajekoztatas(nincsAdatSzavakkal);
    return;
  }
  const keszites = hivatkozasCime(adat);
  let masolasHibaja = null;
  try {
    await vagolapra(keszites.then((k) => k.cim ?? Promise.reject(new Error(k.hiba))));
  } catch (hiba) {
    masolasHibaja = hiba;
  }
  const { cim } = await keszites;
  if (cim === undefined) {
    tajekoztatas(hosszuHivatkozasSzavakkal(hivatkozasKorlat));
  } else if (masolasHibaja === null) {
    tajekoztatas(hivatkozasMasolvaSzavakkal(cim.length));
  } else {
    elemek.hivatkozasCim.value = cim;
    elemek.hivatkozasCim.hidden = false;
    elemek.hivatkozasCim.select();
    tajekoztatas(hivatkozasNemMasolvaSzavakkal(masolasHibaja.message));
  }
}

// The part from the # of the address when it is a link's data set, or null.
export const cimbeliHivatkozas = () => (hivatkozasE(location.hash) ? location.hash : null);

// Whether bajtok are text the text area holds as it is, and short enough to edit there: the text, or null. A CR,
// invalid UTF-8 or a text too long make them bytes the program reads as a file's.
function szovegkent(bajtok) {
  let szoveg;
  try {
    szoveg = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bajtok);
  } catch {
    return null;
  }
  return szoveg.includes('\r') || tulHosszu(szoveg) ? null : szoveg;
}

// Opens the link whose part from the # is toredek: its data set in place of the input, which Undo brings back, or,
// where it is refused, the page's words of why, which are no input of the person's either. It takes an entry of the
// history of its own, or, with cim 'csere', the entry shown, as one that the address was edited to, so that Back
// from it goes to the input before and does not open the link again.
export async function hivatkozasMegnyitasa(toredek, cim = 'uj') {
  const olvasott = await hivatkozasOlvasasa(toredek);
  if (olvasott.hiba !== undefined) {
    csere(ujBemenet({ fajta: 'uzenet', szoveg: hivatkozasHibaSzavakkal(olvasott.hiba, hivatkozasKorlat) }), true, cim);
    return;
  }
  const szoveg = szovegkent(olvasott.bajtok);
  csere(szoveg !== null ? gepeltBemenet(szoveg, hivatkozasForrasa) : blobBemenet({ eredet: 'hivatkozas',
    adat: new Blob([olvasott.bajtok]), nev: '-', megnevezes: hivatkozasMegnevezese, leiras: hivatkozasBajtjaiForrasa }),
  true, cim);
}
