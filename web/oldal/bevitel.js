// The input: typed, pasted, opened, dropped, an example chosen, a UTF-16 file converted, and the text the page
// starts with; each made a computation of the program's.
import { aktualisSzamitas, elemek, friss, meres, szamitasAdatai, szamitasKezdese } from './allapot.js';
import { cimbeliPelda, forrasValtozasa, peldaSablonja, reszletMutatva, reszMutatasa, szovegMutatasa, taroltSzoveg }
  from './forras.js';
import { atalakithatoFajl, befejezes, eredmenyErkezett } from './megjelenites.js';
import { programFuttatasa } from './program.js';
import { kodolo, mutatasKorlat, mutatottResz, uresBemenet } from './szoveg.js';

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
function beirtSzamitasa(megnevezes, helyMutatasa, megjegyzes) {
  const bajtok = kodolo.encode(elemek.bemenet.value);
  szamitas({ adat: bajtok, nev: '-', megnevezes, mutatott: bajtok, helyMutatasa, megjegyzes });
}

// Shows nothing but the page's own words, for an input that cannot be one: the text, its name and the last
// result are gone, so that nothing on screen belongs to another input.
function oldalSzamitas(szoveg) {
  szovegMutatasa('');
  forrasValtozasa('');
  const sorszam = szamitasKezdese();
  szamitasAdatai(sorszam, { adat: null, nev: '', megnevezes: '', mutatott: new Uint8Array(0), helyMutatasa: false,
    megjegyzes: '' });
  befejezes(aktualisSzamitas(), { fajta: 'oldalUzenet', szoveg });
}

// A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

export function bevitel(e, megjegyzes = '') {
  forrasValtozasa('Your text.');
  meres('feladat: input', () => beirtSzamitasa('your text', egeszSzoveg.has(e.inputType), megjegyzes));
}

// A paste too long to show is given to the program whole, and only its first part shown.
export function beillesztes(e) {
  const bajtok = kodolo.encode(e.clipboardData.getData('text/plain'));
  const mutatott = mutatottResz(bajtok);
  if (mutatott.length === bajtok.length) {
    return;
  }
  e.preventDefault();
  reszMutatasa(mutatott, bajtok.length);
  forrasValtozasa('Your pasted text.');
  szamitas({ adat: bajtok, nev: '-', megnevezes: 'your text', mutatott, helyMutatasa: true });
}

// The part shown becomes typed text, which the program is then given instead.
export function reszletSzerkesztese() {
  szovegMutatasa(elemek.bemenet.value);
  bevitel({ inputType: 'insertFromPaste' }, 'The part shown is now the text, and the program was given it alone.');
}

// A key typed over the part shown makes it typed text, and goes in.
export function gepelesReszletre(e) {
  if (reszletMutatva() && e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
    reszletSzerkesztese();
  }
}

// A file's own bytes are the program's input: its CR LF, byte-order mark or invalid UTF-8 reach it as they are,
// which the text area, where it is shown, cannot hold. Only its first part is read to be shown.
async function fajlMegnyitasa(fajl, megjegyzes = '') {
  const sorszam = szamitasKezdese();
  let mutatott;
  try {
    mutatott = mutatottResz(new Uint8Array(await fajl.slice(0, mutatasKorlat.bajt).arrayBuffer()));
  } catch (hiba) {
    if (friss(sorszam)) {
      oldalSzamitas(`${fajl.name} cannot be read: ${hiba.message}`);
    }
    return;
  }
  if (!friss(sorszam)) {
    return;
  }
  reszMutatasa(mutatott, fajl.size);
  forrasValtozasa(`The file ${fajl.name}, its bytes as they are; editing it makes it your text.`);
  szamitas({ adat: fajl, nev: fajl.name, megnevezes: fajl.name, mutatott, helyMutatasa: true, megjegyzes }, sorszam);
}

export function fajlValasztasa() {
  const [fajl] = elemek.fajl.files;
  // Choosing the same file again, perhaps changed, is then a change too.
  elemek.fajl.value = '';
  if (fajl) {
    fajlMegnyitasa(fajl);
  }
}

// A file dropped anywhere is opened, not shown by the browser in the page's place; a folder is not a file, and of
// several files the first is opened.
export function ejtes(e) {
  const { files: fajlok, items: elemLista } = e.dataTransfer;
  if (fajlok.length === 0) {
    return;
  }
  e.preventDefault();
  const [fajl] = fajlok;
  if (elemLista?.[0]?.webkitGetAsEntry?.()?.isDirectory) {
    oldalSzamitas(`${fajl.name} is a folder; open a file.`);
    return;
  }
  fajlMegnyitasa(fajl, fajlok.length > 1
    ? `Opened ${fajl.name}, the first of ${fajlok.length} dropped; drop one at a time.` : '');
}

export function peldaValasztasa(azonosito) {
  const sablon = peldaSablonja(azonosito);
  szovegMutatasa(sablon.content.textContent);
  forrasValtozasa(`The example ${sablon.dataset.nev}.`, azonosito);
  beirtSzamitasa(`the example ${sablon.dataset.nev}`, true);
}

// A file the program refused as UTF-16 text, decoded in the byte order its mark gives, its mark dropped, and run
// again as UTF-8 under its own name.
export async function utf16Atalakitasa() {
  const { fajl, nev, kodolas } = atalakithatoFajl();
  let szoveg;
  try {
    szoveg = new TextDecoder(kodolas).decode(await fajl.arrayBuffer());
  } catch (hiba) {
    oldalSzamitas(`${nev} cannot be read: ${hiba.message}`);
    return;
  }
  const bajtok = kodolo.encode(szoveg);
  const mutatott = mutatottResz(bajtok);
  reszMutatasa(mutatott, bajtok.length);
  forrasValtozasa(`The file ${nev}, converted from UTF-16 to UTF-8 in this page; editing it makes it your text.`);
  szamitas({ adat: bajtok, nev, megnevezes: nev, mutatott, helyMutatasa: true });
}

// Naming another example in the address chooses it.
export function cimValtozasa() {
  const pelda = cimbeliPelda();
  if (pelda !== null) {
    peldaValasztasa(pelda);
  }
}

// The page starts with the example its address names, or else with the text it held before it was loaded again in
// this tab, or else with the first example, elsoPelda.
export function kezdes(elsoPelda) {
  const tarolt = taroltSzoveg();
  if (cimbeliPelda() === null && tarolt !== null) {
    szovegMutatasa(tarolt);
    forrasValtozasa('Your text, as it was before the page was loaded again.');
    beirtSzamitasa('your text', true);
  } else {
    peldaValasztasa(cimbeliPelda() ?? elsoPelda);
  }
}
