// The answers drawn: the pictures, the answers in words and the sightings' table of the last run that wrote a
// report, at the pictures' width, and what is highlighted with what.
import { elemek } from './allapot.js';
import { valaszokRajza } from './fogalmak.js';
import { napokRajzolasa } from './napok.js';
import { keret } from './svg.js';
import { megfigyelesSzavakkal, valaszai, valaszokReszekben } from './szavak.js';
import { terkepRajzolasa } from './terkep.js';

const terkepRajz = keret(elemek.terkepKep, 'Map of the sightings: east modulo 360 across, north up');
const napokRajz = keret(elemek.napokKep, 'Sightings per day of the year');

let rajzolt = null; // the record of the last run that wrote a report, whose answers are drawn
let szelesseg = 0; // of the pictures, in CSS pixels
let tablazatNyitva = false;

function tablazatRajzolasa(futas) {
  const sorok = [];
  for (let i = 1; i <= futas.N; ++i) {
    const m = futas.megfigyelesek[i];
    const tr = document.createElement('tr');
    tr.tabIndex = 0;
    tr.dataset.sorszam = i;
    const valaszok = valaszai(futas, i);
    tr.dataset.valaszok = valaszok.join(' ');
    for (const ertek of [i, m.nap, m.koordinata.No, m.koordinata.Ea, m.madar, valaszok.join(', ') || 'none']) {
      const td = document.createElement('td');
      td.textContent = String(ertek);
      tr.append(td);
    }
    sorok.push(tr);
  }
  elemek.tablazat.replaceChildren(...sorok);
}

// The pictures, the answers in words and the table of the record drawn last, at the pictures' width. The table is
// made while it is open alone, since most runs are never looked at in it.
function kepekRajzolasa() {
  terkepRajzolasa(terkepRajz, rajzolt, szelesseg);
  napokRajzolasa(napokRajz, rajzolt, szelesseg);
  valaszokRajza(valaszokReszekben(rajzolt));
  if (tablazatNyitva) {
    tablazatRajzolasa(rajzolt);
  }
}

// A run that wrote a report replaces every picture and answer; one that did not, futas null, leaves the last
// accepted one's in place, dimmed and said to be of it by the note regiJelzes, so that the page keeps its shape while
// someone types.
export function eredmenyRajzolasa(futas, regiJelzes) {
  if (futas !== null) {
    rajzolt = futas;
    kepekRajzolasa();
  }
  const regi = futas === null && rajzolt !== null;
  elemek.abrak.hidden = rajzolt === null;
  elemek.nincsKep.hidden = rajzolt !== null;
  elemek.valaszok.hidden = rajzolt === null;
  for (const e of [elemek.valaszok, elemek.rajzok]) {
    e.classList.toggle('regi', regi);
  }
  for (const e of document.querySelectorAll('.regi-jelzes')) {
    e.hidden = !regi;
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
  for (const kiemelt of document.querySelectorAll('.kiemelt')) {
    kiemelt.classList.remove('kiemelt');
  }
  const cel = e.target instanceof Element ? e.target.closest('[data-valasz], [data-sorszam]') : null;
  if (cel === null) {
    return;
  }
  let szelektor = `[data-valasz="${cel.dataset.valasz}"], [data-valaszok~="${cel.dataset.valasz}"]`;
  if (cel.dataset.sorszam !== undefined) {
    szelektor = `[data-sorszam="${cel.dataset.sorszam}"]`;
    elemek.jel.textContent = megfigyelesSzavakkal(rajzolt, Number(cel.dataset.sorszam));
  }
  for (const resze of document.querySelectorAll(szelektor)) {
    resze.classList.add('kiemelt');
  }
}
