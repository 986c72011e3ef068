// The page's own undo over the inputs it put in place of another: an example chosen, a file opened or dropped, a
// long paste, a conversion, the part shown made the text. Each input is a record; the stack holds those before the
// current one (vissza) and those undone (elore), newest last; and what of them a reload brings back. Pure: each step
// is made from what it is given alone.
import { fajlForrasa, ujraKerveSzavakkal } from './szavak.js';

// So many inputs are kept to go back to, each a text or a Blob, which holds a paste or a file the page read.
export const veremMelyseg = 20;

export const uresVerem = () => ({ vissza: [], elore: [] });

// The page put the input uj in place of elozo: elozo can be gone back to, and nothing undone can be redone; but an
// example chosen again in its own place is no change.
export const valtozas = (verem, elozo, uj = null) => (uj?.fajta === 'pelda' && elozo.fajta === 'pelda' &&
  uj.pelda === elozo.pelda ? verem : { vissza: [...verem.vissza, elozo].slice(-veremMelyseg), elore: [] });

// The person changed the input themselves, by typing: nothing undone can be redone.
export const gepeles = (verem) => (verem.elore.length === 0 ? verem : { ...verem, elore: [] });

const ellentett = { vissza: 'elore', elore: 'vissza' };

// A step of Undo (irany 'vissza') or Redo ('elore') from the input jelenlegi: { verem, bemenet }, the input to put
// back, or null when there is none that way.
export function lepes(verem, irany, jelenlegi) {
  const sor = verem[irany];
  if (sor.length === 0) {
    return null;
  }
  return {
    bemenet: sor[sor.length - 1],
    verem: { [irany]: sor.slice(0, -1), [ellentett[irany]]: [...verem[ellentett[irany]], jelenlegi] },
  };
}

// Going Back or Forward in the history to the input azonosito, from the input jelenlegi: { verem, bemenet } with the
// input taken out of the stack and jelenlegi put where Undo finds it, or null when the stack holds it no more.
export function tortenetbeli(verem, azonosito, jelenlegi) {
  for (const irany of ['vissza', 'elore']) {
    const hol = verem[irany].findIndex((b) => b.azonosito === azonosito);
    if (hol >= 0) {
      const maradek = { ...verem, [irany]: verem[irany].filter((_, i) => i !== hol) };
      return { bemenet: verem[irany][hol], verem: valtozas(maradek, jelenlegi) };
    }
  }
  return null;
}

// The stack kept before the page was loaded again, tarolt, under the stack now, most, which the page started with
// an empty one; once the input changed (valtozott), nothing kept can be redone.
export const veremPotlasa = (tarolt, most, valtozott) => ({
  vissza: [...tarolt.vissza, ...most.vissza].slice(-veremMelyseg), elore: valtozott ? most.elore : tarolt.elore });

// What the tab keeps of the input bemenet for a reload: the record without its Blob, whose bytes the page's store
// keeps apart (tarolas.js), by the input's azonosito.
export function megorzott(bemenet) {
  const leiras = { ...bemenet };
  delete leiras.adat;
  return leiras;
}

// An input a reload brings back from leiras, as megorzott kept it: itself, a Blob input with its bytes from blobok
// (a Map by azonosito), a file as the copy of it that they are, or, where they were not kept or a text was not, the
// page's words that ask for it again. It keeps its azonosito, so that the history's entry of it still names it, and
// no other input is shown under it.
export function visszahozott(leiras, blobok, korlat) {
  const adat = blobok.get(leiras.azonosito);
  if ((leiras.fajta === 'blob' && adat === undefined) || (leiras.fajta === 'szoveg' && leiras.szoveg === undefined)) {
    return { fajta: 'uzenet', azonosito: leiras.azonosito, szoveg: ujraKerveSzavakkal(leiras, korlat, veremMelyseg) };
  }
  if (leiras.fajta !== 'blob') {
    return leiras;
  }
  // A file comes back as the copy the store kept of it, which the disk may no longer hold, and is named so.
  return leiras.eredet === 'fajl' ? { ...leiras, adat, masolat: true, leiras: fajlForrasa(leiras.nev, true) } :
    { ...leiras, adat };
}

// What a reload starts with: { jelenlegi, verem }, the tab's last input and its stack as kept (tarolas.js's
// taroltAllapot, whose jel is what the last input was and szoveg its text when typed, kept apart as it is written at
// each key), each made by visszahozott. A text kept with no mark of what it was, or a mark that names no input, is
// the person's text, a record made by ujBemenet, which gives it its azonosito. An example the address names (pelda)
// that the last input was not is put in its place as a change, as the address was set to it; peldaBemenet makes it
// of its name. With nothing kept, the first example, elsoPelda.
export function kezdoAllapot({ pelda, tarolt, blobok, korlat, elsoPelda, ujBemenet, peldaBemenet }) {
  const { jel, szoveg, verem } = tarolt;
  const hozott = (leiras) => visszahozott(leiras, blobok, korlat);
  let jelenlegi = null;
  if (jel?.azonosito === undefined) {
    jelenlegi = szoveg === null ? null : ujBemenet({ fajta: 'szoveg', szoveg, leiras: 'Your text.', megjegyzes: '' });
  } else {
    jelenlegi = hozott(jel.fajta === 'szoveg' && szoveg !== null ? { ...jel, szoveg } : jel);
  }
  let kezdo = { vissza: verem.vissza.map(hozott), elore: verem.elore.map(hozott) };
  const cimbeli = pelda ?? (jelenlegi === null ? elsoPelda : null);
  if (cimbeli !== null && !(jelenlegi?.fajta === 'pelda' && jelenlegi.pelda === cimbeli)) {
    const uj = peldaBemenet(cimbeli);
    kezdo = jelenlegi === null ? kezdo : valtozas(kezdo, jelenlegi, uj);
    jelenlegi = uj;
  }
  return { jelenlegi, verem: kezdo };
}

// Which Blob inputs the page's store keeps within korlat bytes: the tab's inputs kivant, { azonosito, meret }, the
// most wanted first, and then, in the room left, the newest of the others it holds, tarolt, { azonosito, ido,
// meret }, which other tabs of the page may still want. Gives the azonositos of kivant to write (irando) and of
// tarolt to delete (torlendo).
export function blobTerv({ tarolt, kivant, korlat }) {
  let hely = korlat;
  const marad = new Set();
  for (const b of [...kivant, ...[...tarolt].sort((x, y) => (y.ido ?? 0) - (x.ido ?? 0))]) {
    if (b.meret <= hely && !marad.has(b.azonosito)) {
      marad.add(b.azonosito);
      hely -= b.meret;
    }
  }
  const megvan = new Set(tarolt.map((t) => t.azonosito));
  return { irando: kivant.filter((b) => marad.has(b.azonosito) && !megvan.has(b.azonosito)).map((b) => b.azonosito),
    torlendo: tarolt.filter((t) => !marad.has(t.azonosito)).map((t) => t.azonosito) };
}
