// The input, as a record: typed text { fajta: 'szoveg', szoveg, leiras, megjegyzes }, an example { fajta: 'pelda',
// pelda, nev }, a Blob { fajta: 'blob', eredet, adat, nev, megnevezes, meret, leiras, megjegyzes } or the page's
// own message { fajta: 'uzenet', szoveg }, each with its azonosito. This module owns the current one and the
// page's undo stack of those before it, and keeps the Undo button, the address, the history and what a reload
// brings back true to it.
import { elemek } from './allapot.js';
import { mondatIrasa } from './svg.js';
import { visszaSzavakkal } from './szavak.js';
import { allapotTarolasa, szovegTarolasa } from './tarolas.js';
import { gepeles, lepes, tortenetbeli, uresVerem, valtozas, veremPotlasa } from './visszavonas.js';

let jelenlegi = null;
let verem = uresVerem();
let szamlalo = 0;
// The first input, until the stack kept before a reload is put back under it, which nothing is kept before, so that
// what the tab keeps of the stack is not lost meanwhile; then null.
let elsoBemenet = null;

// A record of an input, with a name of its own that no record of another load of the page has.
export const ujBemenet = (adatok) => ({ ...adatok, azonosito: `${performance.timeOrigin}-${++szamlalo}` });

export const aktualisBemenet = () => jelenlegi;

// The input becomes bemenet. With cim 'uj' the history gets an entry of its own, which Back leaves; with 'csere'
// the entry shown is made bemenet's; with 'marad' the history is where bemenet is already. The address names an
// example alone, and is replaced only when it changes, as Safari limits how often a page may replace it.
function rogzites(bemenet, cim) {
  jelenlegi = bemenet;
  gombFrissitese();
  const cimVege = bemenet.fajta === 'pelda' ? `#${encodeURIComponent(bemenet.pelda)}` : '';
  const url = `${location.pathname}${location.search}${cimVege}`;
  // What the entry's input was, for words that ask for it again where the page holds it no more.
  const { fajta, eredet, nev, meret } = bemenet;
  const allapot = { bemenet: bemenet.azonosito, mi: { fajta, eredet, nev, meret } };
  if (cim === 'uj') {
    history.pushState(allapot, '', url);
  } else if (cim === 'csere' && (history.state?.bemenet !== bemenet.azonosito || location.hash !== cimVege)) {
    history.replaceState(allapot, '', url);
  }
  if (elsoBemenet === null) {
    allapotTarolasa(bemenet, verem);
  }
}

function gombFrissitese() {
  const elozo = verem.vissza[verem.vissza.length - 1];
  elemek.visszavonasGomb.hidden = elozo === undefined;
  mondatIrasa(elemek.visszavonasGomb, elozo === undefined ? '' : visszaSzavakkal(elozo));
}

// The page starts with the input bemenet; the stack before it comes with veremVisszaadasa.
export function indulas(bemenet) {
  elsoBemenet = bemenet;
  rogzites(bemenet, 'csere');
}

// Whether the stack kept before the page was loaded again is back.
export const veremVisszaadva = () => elsoBemenet === null;

// The stack kept before the page was loaded again, tarolt, goes under what the stack is now.
export function veremVisszaadasa(tarolt) {
  verem = veremPotlasa(tarolt, verem, jelenlegi !== elsoBemenet);
  elsoBemenet = null;
  gombFrissitese();
  allapotTarolasa(jelenlegi, verem);
}

// The page puts bemenet in place of the input, which Undo brings back.
export function valtas(bemenet, cim = 'uj') {
  if (jelenlegi !== null) {
    verem = valtozas(verem, jelenlegi, bemenet);
  }
  rogzites(bemenet, cim);
}

// The input is shown otherwise, as the same bytes: nothing to undo.
export const atiras = (bemenet) => rogzites(bemenet, 'csere');

// The text area's text was typed: the input is that text, which keeps the source line and the note of the typed
// text it was, and nothing undone can be redone.
export function gepelve(szoveg) {
  const elotte = verem;
  verem = gepeles(verem);
  if (jelenlegi?.fajta === 'szoveg') {
    jelenlegi = { ...jelenlegi, szoveg };
    if (elsoBemenet === null && verem === elotte) {
      szovegTarolasa(szoveg);
    } else if (elsoBemenet === null) {
      allapotTarolasa(jelenlegi, verem);
    }
  } else {
    rogzites(ujBemenet({ fajta: 'szoveg', szoveg, leiras: 'Your text.', megjegyzes: '' }), 'csere');
  }
}

// A step of Undo (irany 'vissza') or Redo ('elore'): the input it brings back, or null for none. A typed text left
// is kept to redo as the text szoveg, where that is given.
export function visszaLepes(irany, szoveg = null) {
  const l = lepes(verem, irany, szoveg !== null && jelenlegi.fajta === 'szoveg' ? { ...jelenlegi, szoveg } : jelenlegi);
  if (l === null) {
    return null;
  }
  verem = l.verem;
  rogzites(l.bemenet, 'csere');
  return l.bemenet;
}

// Back or Forward to the input azonosito: the input, or null when the stack holds it no more.
export function tortenetLepes(azonosito) {
  const l = jelenlegi?.azonosito === azonosito ? null : tortenetbeli(verem, azonosito, jelenlegi);
  if (l === null) {
    return null;
  }
  verem = l.verem;
  rogzites(l.bemenet, 'marad');
  return l.bemenet;
}

// The input that a step of Undo or Redo (irany), or of Back or Forward to the input azonosito, would bring back, or
// null for none; the stack is as it was, so that a file is read before the step is taken.
export const lepesCelja = (irany) => verem[irany].at(-1) ?? null;
export const tortenetCelja = (azonosito) => (jelenlegi?.azonosito === azonosito ? null :
  [...verem.vissza, ...verem.elore].find((b) => b.azonosito === azonosito) ?? null);

// The input azonosito, which can be brought back no more, as its file changed or is gone, is taken out of the stack.
export function elhagyas(azonosito) {
  const marad = (b) => b.azonosito !== azonosito;
  verem = { vissza: verem.vissza.filter(marad), elore: verem.elore.filter(marad) };
  gombFrissitese();
  if (elsoBemenet === null) {
    allapotTarolasa(jelenlegi, verem);
  }
}
