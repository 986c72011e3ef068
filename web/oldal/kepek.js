// @ts-check
// The answers drawn: the pictures, the answers in words and the sightings' table of the last run that wrote a
// report, at the pictures' width, and what is highlighted with what.
import { elemek } from './allapot.js';
import { valaszokRajza } from './fogalmak.js';
import { napokRajza } from './napok.js';
import { egyeztetes, keret, rajzBeillesztese } from './svg.js';
import { megfigyelesSzavakkal, valaszai, valaszokReszekben } from './szavak.js';
import { helyTarsai, terkepRajza } from './terkep.js';
/** @import { FutasT } from './rekord.js' */

const terkepRajz = keret(elemek.terkepKep, 'Map of the sightings: east modulo 360 across, north up');
const napokRajz = keret(elemek.napokKep, 'Sightings per day of the year');

/** @type {FutasT | null} */
let rajzolt = null; // the record of the last run that wrote a report, whose answers are drawn
let tarsak = [null]; // of that record: the sightings made where each was made, by helyTarsai
let szelesseg = 0; // of the pictures, in CSS pixels
let tablazatNyitva = false;
let kiemelt = null; // the answer { valasz } or the sighting { sorszam } pointed at or focused last
let jelzett = null; // the sighting the caption below the map tells of, or null

// The table's rows, each told apart from the rows before by what changed in it alone. A sighting made where others
// were names them beside its number.
/** @param {FutasT} futas */
function tablazatRajzolasa(futas) {
  const sorok = [];
  for (let i = 1; i <= futas.N; ++i) {
    const m = futas.megfigyelesek[i];
    const valaszok = valaszai(futas, i);
    const ott = tarsak[i].filter((t) => t !== i);
    const szam = ott.length === 0 ? String(i) : `${i} (with ${ott.join(', ')})`;
    sorok.push({ nev: 'tr', tul: { tabindex: 0, 'data-sorszam': i, 'data-valaszok': valaszok.join(' ') },
      gyerekek: [szam, m.nap, m.koordinata.No, m.koordinata.Ea, m.madar, valaszok.join(', ') || 'none']
        .map((ertek) => ({ nev: 'td', tul: {}, szoveg: String(ertek) })) });
  }
  egyeztetes(elemek.tablazat, sorok);
}

// The pictures, the answers in words and the table of the record drawn last, at the pictures' width. The table is
// made while it is open alone, since most runs are never looked at in it.
function kepekRajzolasa() {
  tarsak = helyTarsai(rajzolt);
  rajzBeillesztese(terkepRajz, terkepRajza(rajzolt, szelesseg));
  rajzBeillesztese(napokRajz, napokRajza(rajzolt, szelesseg));
  valaszokRajza(valaszokReszekben(rajzolt));
  if (tablazatNyitva) {
    tablazatRajzolasa(rajzolt);
  }
  jelIrasa();
  kiemelesRajza();
}

// The caption tells of the sighting jelzett in the record drawn, while that has one: never of another input's.
function jelIrasa() {
  if (jelzett !== null && jelzett > rajzolt.N) {
    jelzett = null;
  }
  const szoveg = jelzett === null ? '' : megfigyelesSzavakkal(rajzolt, jelzett, tarsak[jelzett]);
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

// The pictures are drawn for the width they get, again when it changes.
export function szelessegValtozasa(uj) {
  if (uj !== szelesseg && uj > 0) {
    szelesseg = uj;
    if (rajzolt !== null) {
      kepekRajzolasa();
    }
  }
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
// its mark and its row, when any of them, e.target, is pointed at or focused. The sighting is told in words below
// the map: one caption, not a title for every mark, keeps a recomputation short.
export function kiemeles(e) {
  const cel = e.target instanceof Element ? e.target.closest('[data-valasz], [data-sorszam]') : null;
  if (cel === null) {
    kiemelt = null;
  } else {
    kiemelt = cel.dataset.sorszam === undefined ? { valasz: cel.dataset.valasz } :
      { sorszam: Number(cel.dataset.sorszam) };
  }
  kiemelesRajza();
}

// The highlight of the answer or sighting kiemelt, drawn again after each run, as the elements that showed it may
// show another's now: the same answer, or the sighting of the same number while there is one.
function kiemelesRajza() {
  for (const e of document.querySelectorAll('.kiemelt')) {
    e.classList.remove('kiemelt');
  }
  if (kiemelt === null || (kiemelt.sorszam !== undefined && kiemelt.sorszam > rajzolt.N)) {
    return;
  }
  let szelektor = `[data-valasz="${kiemelt.valasz}"], [data-valaszok~="${kiemelt.valasz}"]`;
  if (kiemelt.sorszam !== undefined) {
    szelektor = `[data-sorszam="${kiemelt.sorszam}"]`;
    jelzett = kiemelt.sorszam;
    jelIrasa();
  }
  for (const resze of document.querySelectorAll(szelektor)) {
    resze.classList.add('kiemelt');
  }
}
