// The page's controller: the input typed, pasted, opened, dropped, an example chosen, a UTF-16 file converted, the
// part shown made the text, an undo or redo of the page's, a step in the history, and the input the page starts
// with; each put in the page's one store of inputs (bemenetTar.js, whose header lists its calls, over the browser's
// sessionStorage and IndexedDB in tarolas.js), shown, and made a computation of the program's. The store's changes
// keep the address and the history's entry true to the input it holds.
import { bemenetTar } from './bemenetTar.js';
import { blobElolvasasa } from './beolvasas.js';
import { blobKeszites } from './blobKeszito.js';
import { dobozAlapja, dobozLegujabb, dobozLepese, dobozLepne } from './doboz.js';
import { elemek } from './elemek.js';
import { cimbeliPelda, forrasValtozasa, megorzesMutatasa, peldaAzonositok, peldaSablonja, reszletMutatva,
  reszMutatasa, szovegMutatasa, visszavonasGombja } from './forras.js';
import { beillesztesHelye, tulHosszu } from './illesztes.js';
import { megorzottJelentes } from './jelentesTar.js';
import { atalakithatoFajl, befejezes, elozetesMutatasa, eredmenyErkezett, tajekoztatas } from './megjelenites.js';
import { meres } from './meres.js';
import { programFuttatasa } from './program.js';
import { aktualisSzamitas, friss, szamitasAdatai, szamitasKezdese } from './szamitas.js';
import { atalakitasForrasa, fajlForrasa, hosszuBeillesztesForrasa, hosszuSzovegForrasa, kihagyasSzavakkal,
  mappaSzavakkal, peldaForrasa, peldaMegnevezese, sajatSzoveg, szovegForrasa, szovegMegnevezese, tobbFajlSzavakkal,
  valtozottSzavakkal } from './szavak.js';
import { kodolo, uresBemenet } from './szoveg.js';
import { bongeszoTarolo } from './tarolas.js';

// The address names an example alone, and is replaced only when it changes, as Safari limits how often a page may
// replace it.
function rogzitve({ bemenet, cim, bejegyzesRekord, gomb }) {
  visszavonasGombja(gomb);
  const cimVege = bemenet.fajta === 'pelda' ? `#${encodeURIComponent(bemenet.pelda)}` : '';
  const url = `${location.pathname}${location.search}${cimVege}`;
  if (cim === 'uj') {
    history.pushState(bejegyzesRekord, '', url);
  } else if (cim === 'csere' && (history.state?.bemenet !== bejegyzesRekord.bemenet ||
      history.state?.ok !== bejegyzesRekord.ok || location.hash !== cimVege)) {
    history.replaceState(bejegyzesRekord, '', url);
  }
}

const tar = bemenetTar({
  tarolo: bongeszoTarolo(),
  peldak: new Map(peldaAzonositok().map((azonosito) => [azonosito, peldaSablonja(azonosito).dataset.nev])),
  elotag: String(performance.timeOrigin),
  rogzitve,
  szol: megorzesMutatasa,
});

const { atiras, gepelve, valtas } = tar;
export const { aktualisBemenet, ujBemenet } = tar;

// Computes the report of adat, bytes or a Blob such as a file, which the program's messages call nev and the page's
// megnevezes, and shows it, with the page's note megjegyzes; the text area shows the bytes mutatott of it. With
// helyMutatasa, the place a message names is selected in the text area. The computation sorszam is one begun
// before, while its input was read, or else a new one. An input of no byte is no data set yet: the program is not
// run on it, and the page says what to type.
function szamitasInditasa({ adat, nev, megnevezes, mutatott, helyMutatasa, megjegyzes = '' },
  sorszam = szamitasKezdese()) {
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
  szamitasInditasa({ adat: bajtok, nev: '-', megnevezes, mutatott: bajtok, helyMutatasa, megjegyzes });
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
async function blobMutatasa(bemenet, kivag) {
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
  dobozAlapja(elemek.bemenet.value);
  forrasValtozasa(bemenet.leiras);
  szamitasInditasa({ adat, nev: bemenet.nev, megnevezes: bemenet.megnevezes, mutatott: olvasott.kivag.resz,
    helyMutatasa: true, megjegyzes: bemenet.megjegyzes }, sorszam);
}

// Shows the input bemenet and computes its report; the text area's own undo then has nothing of the person's. A text
// is selected at the place a message names unless helyMutatasa is false: a text typed is not, as the person types
// on there. Of a Blob, kivag is the part shown, when it was read.
function bemenetMutatasa(bemenet, helyMutatasa = true, kivag = null) {
  switch (bemenet.fajta) {
    case 'pelda':
      szovegMutatasa(peldaSablonja(bemenet.pelda).content.textContent);
      forrasValtozasa(peldaForrasa(bemenet.nev), bemenet.pelda);
      beirtSzamitasa(peldaMegnevezese(bemenet.nev), true);
      break;
    case 'szoveg':
      szovegMutatasa(bemenet.szoveg);
      forrasValtozasa(bemenet.leiras);
      beirtSzamitasa(szovegMegnevezese(bemenet.leiras), helyMutatasa, bemenet.megjegyzes);
      break;
    case 'blob':
      blobMutatasa(bemenet, kivag);
      return;
    default:
      uzenetMutatasa(bemenet.szoveg);
  }
  dobozAlapja(elemek.bemenet.value);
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
    bemenetMutatasa(bemenet, helyMutatasa);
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
    bemenetMutatasa(bemenet, helyMutatasa, kivag);
    return 'kesz';
  });
}

// The page puts bemenet in place of the input, which Undo brings back, and shows it, in an entry of the history of
// its own, or, with cim 'csere', in the one shown (the store's valtas).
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
    const bemenet = blobBemenet({ eredet: 'szoveg', adat: new Blob([szoveg]), nev: '-', megnevezes: sajatSzoveg,
      leiras: hosszuSzovegForrasa });
    atiras(bemenet);
    bemenetMutatasa(bemenet);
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
    csere(ujBemenet({ fajta: 'szoveg', szoveg: beillesztett, leiras: szovegForrasa, megjegyzes: '' }));
    return;
  }
  // Nothing is typed into the text before the paste while its Blob is made.
  mezo.readOnly = true;
  blobKeszites(hely.reszek).then((adat) => csere(blobBemenet({ eredet: 'beillesztes', adat, nev: '-',
    megnevezes: sajatSzoveg, leiras: hosszuBeillesztesForrasa })))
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
    csere(ujBemenet({ fajta: 'szoveg', szoveg: e.key, leiras: szovegForrasa, megjegyzes: '' }), false);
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
  const bejegyzesRekord = history.state;
  const cel = await tar.betoltes(tar.tortenetCelja(bejegyzesRekord));
  if (cel !== null) {
    if (await helyere(cel, () => tar.tortenetLepes(bejegyzesRekord), { ujra: true }) === 'elutasitva') {
      atiras(aktualisBemenet());
    }
    return;
  }
  const pelda = cimbeliPelda();
  let uj = null;
  if (pelda !== null && (aktualisBemenet()?.pelda !== pelda || bejegyzesRekord === null)) {
    uj = peldaBemenet(pelda);
  } else if (pelda === null) {
    uj = tar.bejegyzesElveszett(bejegyzesRekord);
  }
  if (uj !== null) {
    valtas(uj, 'csere');
    bemenetMutatasa(uj);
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
  bemenetMutatasa(bemenet);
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

