// @ts-check
// The answers drawn: the pictures, the answers in words and the sightings' table of the last run that wrote a
// report, at the pictures' width, and what is highlighted with what.
import { egyeztetes } from './egyeztetes.js';
import { elemek } from './elemek.js';
import { valaszokRajza } from './fogalmak.js';
import { napokRajza } from './napok.js';
import { betu } from './svg.js';
import { csoportSzavakkal, napokCime, semmi, tablazatSzama, terkepCime, valaszai, valaszokReszekben }
  from './szavak.js';
import { helyTarsai, terkepRajza } from './terkep.js';
/** @import { FutasT } from './rekord.js' */

// A picture's frame: its title, its text alternative, and a group of all that is drawn.
function keret(svg, cim = '') {
  const [cimElem, leiras, adatok] = ['title', 'desc', 'g']
    .map((nev) => svg.appendChild(document.createElementNS(svg.namespaceURI, nev)));
  cimElem.id = `${svg.id}-cim`;
  cimElem.textContent = cim;
  leiras.id = `${svg.id}-leiras`;
  adatok.setAttribute('class', 'adatok');
  return { svg, cim: cimElem, leiras, adatok };
}

// Puts a drawing, { szel, magas, elemek, leiras }, into its frame: szel by magas CSS pixels drawn at that size, its
// elements described, and its text alternative.
function rajzBeillesztese(rajz, { szel, magas, elemek: leirasok, leiras }) {
  egyeztetes(rajz.adatok, leirasok);
  if (rajz.leiras.textContent !== leiras) {
    rajz.leiras.textContent = leiras;
  }
  for (const [nev, ertek] of [['width', szel], ['height', magas], ['viewBox', `0 0 ${szel} ${magas}`],
    ['font-size', betu.meret]]) {
    if (rajz.svg.getAttribute(nev) !== String(ertek)) {
      rajz.svg.setAttribute(nev, ertek);
    }
  }
}

// The map's title names the record's east circle, and is written as the map is drawn.
const terkepRajz = keret(elemek.terkepKep);
const napokRajz = keret(elemek.napokKep, napokCime);

/** @type {FutasT | null} */
let rajzolt = null; // the record of the last run that wrote a report, whose answers are drawn
let tarsak = [null]; // of that record: the sightings made where each was made, by helyTarsai
let szelesseg = 0; // of the pictures, in CSS pixels
let tablazatNyitva = false;
let kiemelt = null; // the answer { valasz } or the sightings { sorszamok } pointed at or focused last
let jelzett = null; // the sightings the caption below the map tells of, or null

// The table's rows, each told apart from the rows before by what changed in it alone. A sighting made where others
// were names them beside its number.
/** @param {FutasT} futas */
function tablazatRajzolasa(futas) {
  const sorok = [];
  for (let i = 1; i <= futas.N; ++i) {
    const m = futas.megfigyelesek[i];
    const valaszok = valaszai(futas, i);
    const ott = tarsak[i].filter((t) => t !== i);
    const szam = tablazatSzama(i, ott);
    sorok.push({ nev: 'tr', tul: { tabindex: 0, 'data-sorszam': i, 'data-valaszok': valaszok.join(' ') },
      gyerekek: [szam, m.nap, m.koordinata.No, m.koordinata.Ea, m.madar, valaszok.join(', ') || semmi]
        .map((ertek) => ({ nev: 'td', tul: {}, szoveg: String(ertek) })) });
  }
  egyeztetes(elemek.tablazat, sorok);
}

// The pictures, the answers in words and the table of the record drawn last, at the pictures' width. The table is
// made while it is open alone, since most runs are never looked at in it.
function kepekRajzolasa() {
  tarsak = helyTarsai(rajzolt);
  const terkep = terkepRajza(rajzolt, szelesseg);
  rajzBeillesztese(terkepRajz, terkep);
  const cim = terkepCime(rajzolt.KeletKor);
  if (terkepRajz.cim.textContent !== cim) {
    terkepRajz.cim.textContent = cim;
  }
  // The legend names the group's ring where the map draws one.
  elemek.csoportJelkulcs.hidden = !terkep.csoportos;
  rajzBeillesztese(napokRajz, napokRajza(rajzolt, szelesseg));
  valaszokRajza(valaszokReszekben(rajzolt));
  if (tablazatNyitva) {
    tablazatRajzolasa(rajzolt);
  }
  jelIrasa();
  kiemelesRajza();
}

// The caption tells of the sightings jelzett in the record drawn, while it has them: never of another input's.
function jelIrasa() {
  if (jelzett !== null && jelzett.some((i) => i > rajzolt.N)) {
    jelzett = null;
  }
  const szoveg = jelzett === null ? '' : csoportSzavakkal(rajzolt, jelzett, tarsak);
  if (elemek.jel.textContent !== szoveg) {
    elemek.jel.textContent = szoveg;
  }
}

// Whether pictures of a run are drawn, which later runs then change where they differ.
export const kepekRajzolva = () => rajzolt !== null;

// A run that wrote a report replaces every picture and answer; one that did not, futas null, leaves the last
// accepted one's in place, dimmed and said to be of it by the note regiJelzes, so that the page keeps its shape while
// someone types.
/** @param {FutasT | null} futas */
export function eredmenyRajzolasa(futas, regiJelzes) {
  if (futas !== null) {
    rajzolt = futas;
    kepekRajzolasa();
  }
  const regi = futas === null && rajzolt !== null;
  // Only what changes is written, so that an edit restyles nothing else.
  const rejtve = (e, rejtett) => {
    if (e.hidden !== rejtett) {
      e.hidden = rejtett;
    }
  };
  rejtve(elemek.abrak, rajzolt === null);
  rejtve(elemek.nincsKep, rajzolt !== null);
  rejtve(elemek.valaszok, rajzolt === null);
  for (const e of [elemek.valaszok, elemek.rajzok]) {
    e.classList.toggle('regi', regi);
  }
  for (const e of document.querySelectorAll('.regi-jelzes')) {
    rejtve(e, !regi);
    if (regi) {
      e.textContent = regiJelzes;
    }
  }
}

// Printed, the pictures are drawn for a page's width, at most nyomtatottSzel CSS px, rather than scaled down from a
// wider screen's with their text; a width seen while printing is the screen's, drawn for after printing.
const nyomtatottSzel = 680;
let kepernyoSzel = null;

// The pictures are drawn for the width they get, again when it changes.
function rajzSzelessege(uj) {
  if (uj !== szelesseg && uj > 0) {
    szelesseg = uj;
    if (rajzolt !== null) {
      kepekRajzolasa();
    }
  }
}

export function szelessegValtozasa(uj) {
  if (kepernyoSzel === null) {
    rajzSzelessege(uj);
  } else if (uj > 0) {
    kepernyoSzel = uj;
  }
}

export function nyomtatasElott() {
  kepernyoSzel ??= szelesseg;
  rajzSzelessege(Math.min(kepernyoSzel, nyomtatottSzel));
}

export function nyomtatasUtan() {
  const szel = kepernyoSzel;
  kepernyoSzel = null;
  rajzSzelessege(szel ?? szelesseg);
}

// The table is opened or closed, and made when it opens.
export function tablazatValtasa() {
  tablazatNyitva = !tablazatNyitva;
  elemek.tablazatDoboz.hidden = !tablazatNyitva;
  elemek.tablazatGomb.setAttribute('aria-expanded', String(tablazatNyitva));
  if (tablazatNyitva && rajzolt !== null) {
    tablazatRajzolasa(rajzolt);
  }
}

// Highlights together what belongs to one answer, its words, its report lines and its marks, or to one sighting,
// its mark and its row, when any of them, e.target, is pointed at or focused; or to the sightings that a tap target
// of the map names, drawn too close together to be told apart there. The sightings are told in words below the map.
export function kiemeles(e) {
  const cel = e.target instanceof Element ? e.target.closest('[data-valasz], [data-sorszam], [data-sorszamok]') : null;
  if (cel === null) {
    kiemelt = null;
  } else if (cel.dataset.valasz !== undefined) {
    kiemelt = { valasz: cel.dataset.valasz };
  } else {
    kiemelt = { sorszamok: (cel.dataset.sorszamok ?? cel.dataset.sorszam).split(' ').map(Number) };
  }
  kiemelesRajza();
}

// The highlight of the answer or sightings kiemelt, drawn again after each run, as the elements that showed it may
// show another's now: the same answer, or the sightings of the same numbers while there are such.
function kiemelesRajza() {
  for (const e of document.querySelectorAll('.kiemelt')) {
    e.classList.remove('kiemelt');
  }
  if (kiemelt === null || kiemelt.sorszamok?.some((i) => i > rajzolt.N)) {
    return;
  }
  let szelektor = `[data-valasz="${kiemelt.valasz}"], [data-valaszok~="${kiemelt.valasz}"]`;
  if (kiemelt.sorszamok !== undefined) {
    szelektor = kiemelt.sorszamok.map((i) => `[data-sorszam="${i}"]`).join(', ');
    jelzett = kiemelt.sorszamok;
    jelIrasa();
  }
  for (const resze of document.querySelectorAll(szelektor)) {
    resze.classList.add('kiemelt');
  }
}
