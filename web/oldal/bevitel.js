// The input: typed, pasted, opened, dropped, an example chosen, a UTF-16 file converted, the part shown made the
// text, an undo or redo of the page's, a step in the history, and the input the page starts with; each shown and
// made a computation of the program's.
import { aktualisSzamitas, elemek, meres } from './allapot.js';
import { alkalmazas as megjelenites, beirtSzamitasa } from './alkalmazas.js';
import { tar } from './bemenet.js';
import { blobElolvasasa } from './beolvasas.js';
import { dobozAlapja, dobozLegujabb, dobozLepese, dobozLepne } from './doboz.js';
import { cimbeliPelda, forrasValtozasa, peldaSablonja, reszletMutatva } from './forras.js';
import { megorzottJelentes } from './jelentesTar.js';
import { blobKeszites } from './blobKeszito.js';
import { beillesztes as beillesztesHelye, tulHosszu } from './illesztes.js';
import { atalakithatoFajl, elozetesMutatasa, tajekoztatas } from './megjelenites.js';
import { atalakitasForrasa, fajlForrasa, kihagyasSzavakkal, mappaSzavakkal, szovegMegnevezese,
  tobbFajlSzavakkal, valtozottSzavakkal } from './szavak.js';

const { aktualisBemenet, atiras, gepelve, ujBemenet, valtas } = tar;

// Shows the input bemenet and computes its report; the text area's own undo then has nothing of the person's. A text
// typed is not selected at a place a message names (helyMutatasa false), as the person types on there. Of a Blob,
// kivag is the part shown, when it was read.
function alkalmazas(bemenet, helyMutatasa = true, kivag = null) {
  megjelenites(bemenet, () => dobozAlapja(elemek.bemenet.value), helyMutatasa, kivag);
}

// The Blob input read last before it replaces the one shown, by its number; an older read that ends after it is
// not wanted.
let olvasasSzam = 0;

// Puts the input bemenet in place with valtoztatas, which makes it the page's input, and shows it: a Blob once the
// part shown is read, and refused instead, with the input shown left as it was, where it cannot be read or is too
// long for where the program runs (beolvasas.js). A file reached again (ujra) is read from the disk again; where it
// changed or is gone, the stack holds the copy the store kept in its place, or names it (the store's
// lemezenValtozott). Gives 'kesz', 'elutasitva', or 'elavult' where another input came
// while it was read; a promise of that for a Blob.
function helyere(bemenet, valtoztatas, { ujra = false, helyMutatasa = true } = {}) {
  if (bemenet.fajta !== 'blob') {
    valtoztatas();
    alkalmazas(bemenet, helyMutatasa);
    return 'kesz';
  }
  const sorszam = ++olvasasSzam;
  const elotte = aktualisBemenet();
  return blobElolvasasa(bemenet, ujra).then(({ kivag, elutasitas, valtozott }) => {
    if (sorszam !== olvasasSzam || aktualisBemenet() !== elotte) {
      return 'elavult';
    }
    if (elutasitas !== undefined) {
      if (valtozott) {
        tar.lemezenValtozott(bemenet.azonosito);
      }
      tajekoztatas(elutasitas);
      return 'elutasitva';
    }
    valtoztatas();
    alkalmazas(bemenet, helyMutatasa, kivag);
    return 'kesz';
  });
}

// The page puts bemenet in place of the input, which Undo brings back, and shows it, in an entry of the history of
// its own, or, with cim 'csere', in the one shown (bemenet.js's valtas).
export const csere = (bemenet, helyMutatasa = true, cim = 'uj') =>
  helyere(bemenet, () => valtas(bemenet, cim), { helyMutatasa });

export const blobBemenet = (adatok) => ujBemenet({ fajta: 'blob', megjegyzes: '', meret: adatok.adat.size, ...adatok });

// A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

// Typing beyond what the text area can hold makes its text a part view, of the same bytes.
export function bevitel(e) {
  const szoveg = elemek.bemenet.value;
  const elozo = aktualisBemenet();
  dobozLepese(e.inputType, szoveg, elozo?.fajta === 'szoveg' ? elozo.szoveg : null);
  gepelve(szoveg);
  if (tulHosszu(szoveg)) {
    const bemenet = blobBemenet({ eredet: 'szoveg', adat: new Blob([szoveg]), nev: '-', megnevezes: 'your text',
      leiras: 'Your text, too long to edit here: the program was given the whole.' });
    atiras(bemenet);
    alkalmazas(bemenet);
    return;
  }
  const { leiras, megjegyzes } = aktualisBemenet();
  forrasValtozasa(leiras);
  meres('feladat: input', () => beirtSzamitasa(szovegMegnevezese(leiras), egeszSzoveg.has(e.inputType), megjegyzes));
}

// A paste goes where it is put. One too long to edit in the text area, or into a part view, makes the text before
// it, the paste and the text after it a Blob, which the program reads whole and the text area shows the first part
// of. The paste is not encoded nor scanned here: the Blob and the worker do that.
export function beillesztes(e) {
  const { bemenet: mezo } = elemek;
  const beillesztett = e.clipboardData.getData('text/plain');
  const reszlet = reszletMutatva() ? { mutatott: aktualisSzamitas().mutatott, egesz: aktualisBemenet().adat } : null;
  const hely = beillesztesHelye({ szoveg: mezo.value, eleje: mezo.selectionStart, vege: mezo.selectionEnd,
    beillesztett, reszlet });
  if (hely.elfer) {
    return;
  }
  e.preventDefault();
  if (hely.reszek.length === 1 && !tulHosszu(beillesztett)) {
    csere(ujBemenet({ fajta: 'szoveg', szoveg: beillesztett, leiras: 'Your text.', megjegyzes: '' }));
    return;
  }
  // Nothing is typed into the text before the paste while its Blob is made.
  mezo.readOnly = true;
  blobKeszites(hely.reszek).then((adat) => csere(blobBemenet({ eredet: 'beillesztes', adat, nev: '-',
    megnevezes: 'your text', leiras: 'Your text with a paste too long to edit here: the program was given the whole.' })))
    .then((tett) => {
      // A paste refused leaves the text before it as it was, editable as it was.
      if (tett === 'elutasitva') {
        mezo.readOnly = reszletMutatva();
      }
    });
}

// The part shown, or szoveg made of it, becomes typed text, which the program is then given instead; what was left
// out is said until the input is another, and Undo brings the whole back.
function reszletbol(szoveg, helyMutatasa) {
  const { megjegyzes, forras } = kihagyasSzavakkal(aktualisBemenet(), aktualisSzamitas().mutatott.length);
  csere(ujBemenet({ fajta: 'szoveg', szoveg, leiras: forras, megjegyzes }), helyMutatasa);
}

export const reszletSzerkesztese = () => reszletbol(elemek.bemenet.value, true);

// A key typed over the part shown makes the part the text with the key in it, in one change: Undo brings the whole
// input back, and Redo the text with the key. The page puts the key in, since the text area's own undo would take
// the key back alone, to the part without it, which is no input the person had. A key over all of the part
// replaces the input, as a paste there does.
export function gepelesReszletre(e) {
  if (!reszletMutatva() || e.key.length !== 1 || e.ctrlKey || e.metaKey || e.altKey || e.isComposing) {
    return;
  }
  e.preventDefault();
  const { bemenet: mezo } = elemek;
  const { selectionStart: eleje, selectionEnd: vege, scrollTop } = mezo;
  if (eleje === 0 && vege === mezo.value.length) {
    csere(ujBemenet({ fajta: 'szoveg', szoveg: e.key, leiras: 'Your text.', megjegyzes: '' }), false);
  } else {
    reszletbol(`${mezo.value.slice(0, eleje)}${e.key}${mezo.value.slice(vege)}`, false);
  }
  mezo.setSelectionRange(eleje + e.key.length, eleje + e.key.length);
  mezo.scrollTop = scrollTop;
}

// Ctrl+Z (Cmd+Z) undoes, Ctrl+Shift+Z and Ctrl+Y redo: in the text area its own undo first, and the page's when the
// text area has nothing of the person's to undo, or had nothing, as no input came of the key soon after. WebKitGTK
// undoes in the text area only after its window has had the key back, some tasks later.
export function billentyu(e) {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) {
    return;
  }
  const kulcs = e.key.toLowerCase();
  const irany = kulcs === 'z' ? (e.shiftKey ? 'elore' : 'vissza') : (kulcs === 'y' && !e.shiftKey ? 'elore' : null);
  if (irany === null) {
    return;
  }
  if (e.target === elemek.bemenet && !elemek.bemenet.readOnly && dobozLepne(irany, () => lapVisszavonasa(irany))) {
    return;
  }
  e.preventDefault();
  lapVisszavonasa(irany);
}

// The stack kept before a reload is back once its Blobs are read: Undo and Back wait for it till then, so that they
// reach what they reached before the reload.
const veremmel = (tevekenyseg) => (tar.veremVisszaadva() ? tevekenyseg() : tar.veremre().then(tevekenyseg));

// Each step of Undo, Redo, Back and Forward is taken once the one before has put its input in place, which for a
// file waits for its bytes; an error of one is thrown on its own, and the next steps are still taken.
let lepesek = Promise.resolve();
const sorban = (lepes) => {
  lepesek = lepesek.then(() => veremmel(lepes)).catch((hiba) => setTimeout(() => {
    throw hiba;
  }));
  return lepesek;
};

// A paste that Undo holds in the page's store alone is read from it first.
export const lapVisszavonasa = (irany = 'vissza') => sorban(async () => {
  const bemenet = await tar.betoltes(tar.lepesCelja(irany));
  return bemenet === null ? null : helyere(bemenet,
    () => tar.visszaLepes(irany, irany === 'vissza' ? dobozLegujabb() : null), { ujra: true });
});

// Opens the file fajl, with the page's note megjegyzes; a file too long for where the program runs, or one that
// cannot be read, is refused before it replaces anything.
function fajlMegnyitasa(fajl, megjegyzes = '') {
  csere(blobBemenet({ eredet: 'fajl', adat: fajl, nev: fajl.name, megnevezes: fajl.name, megjegyzes,
    leiras: fajlForrasa(fajl.name) }));
}

export function fajlValasztasa() {
  const [fajl] = elemek.fajl.files;
  // Choosing the same file again, perhaps changed, is then a change too.
  elemek.fajl.value = '';
  if (fajl) {
    fajlMegnyitasa(fajl);
  }
}

// A file dropped anywhere is opened, not shown by the browser in the page's place; a folder is not a file, and is
// refused with the input left as it was; of several files the first is opened.
export function ejtes(e) {
  const { files: fajlok, items: elemLista } = e.dataTransfer;
  if (fajlok.length === 0) {
    return;
  }
  e.preventDefault();
  const [fajl] = fajlok;
  if (elemLista?.[0]?.webkitGetAsEntry?.()?.isDirectory) {
    tajekoztatas(mappaSzavakkal(fajl.name));
    return;
  }
  fajlMegnyitasa(fajl, fajlok.length > 1 ? tobbFajlSzavakkal(fajl.name, fajlok.length) : '');
}

const peldaBemenet = (pelda) => ujBemenet({ fajta: 'pelda', pelda, nev: peldaSablonja(pelda).dataset.nev });

export const peldaValasztasa = (pelda) => csere(peldaBemenet(pelda));

// A file the program refused as UTF-16 text, decoded in the byte order its mark gives, its mark dropped, and run
// again as UTF-8 under its own name. Its bytes are read again, and where that fails the file shown stays.
export async function utf16Atalakitasa() {
  const { fajl, nev, kodolas } = atalakithatoFajl();
  let szoveg;
  try {
    szoveg = new TextDecoder(kodolas).decode(await fajl.arrayBuffer());
  } catch {
    tajekoztatas(valtozottSzavakkal(nev));
    return;
  }
  csere(blobBemenet({ eredet: 'atalakitas', adat: await blobKeszites([szoveg]), nev, megnevezes: nev,
    leiras: atalakitasForrasa(nev) }));
}

// Back or Forward: an input the page still holds comes back; an entry that names an example, as one the address
// was edited to, chooses it; an entry of an input the page holds no more names it and asks for it again, under the
// entry's own name, so that no other input is shown under it. A file that changed or is gone on the disk is
// refused, and the entry is then the input's that stays.
export const tortenetValtozasa = () => sorban(async () => {
  const allapot = history.state;
  const cel = await tar.betoltes(tar.tortenetCelja(allapot));
  if (cel !== null) {
    if (await helyere(cel, () => tar.tortenetLepes(allapot), { ujra: true }) === 'elutasitva') {
      atiras(aktualisBemenet());
    }
    return;
  }
  const pelda = cimbeliPelda();
  let uj = null;
  if (pelda !== null && (aktualisBemenet()?.pelda !== pelda || allapot === null)) {
    uj = peldaBemenet(pelda);
  } else if (pelda === null) {
    uj = tar.bejegyzesElveszett(allapot);
  }
  if (uj !== null) {
    valtas(uj, 'csere');
    alkalmazas(uj);
  }
});

// The longest text whose first run goes on the page's thread, which it then holds up for little: under node, the
// program went through 64 Ki characters of a data set and white space in 1.4 ms. Every data set it accepts is a few
// KB.
const rovidSzoveg = 65536;

// The page starts with the example its address names, or else with the last input it held before it was loaded
// again in this tab, or else with the first example, elsoPelda, and its stack comes back under it (the store's
// kezdes). An example's report, messages and status, which the build wrote into the page, are shown at once, and
// its computation waits for the program; a typed text's last report, kept with it, is shown so too. A text typed
// while the store was read stays as it is. Returns { elore, helyben }: whether a report was shown before the program
// ran, and whether the first computation is a text short enough to run on the page's thread.
export async function kezdes(elsoPelda) {
  const { bemenet, gepelt } = await tar.kezdes({ pelda: cimbeliPelda(), elsoPelda });
  if (gepelt) {
    return { elore: false, helyben: false };
  }
  alkalmazas(bemenet);
  const elozetes = bemenet.fajta === 'pelda' ? peldaSablonja(bemenet.pelda).dataset :
    bemenet.fajta === 'szoveg' && megorzottJelentes(aktualisSzamitas().adat);
  if (elozetes) {
    elozetesMutatasa(elozetes);
  }
  // A report shown before the run is followed by the worker's, as an example's is, which holds the page's thread
  // after the first frame for less than a load of the program there.
  return { elore: Boolean(elozetes),
    helyben: !elozetes && bemenet.fajta === 'szoveg' && bemenet.szoveg.length <= rovidSzoveg };
}

