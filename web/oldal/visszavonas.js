// The page's own undo over the inputs it put in place of another: an example chosen, a file opened or dropped, a
// long paste, a conversion, the part shown made the text. Each input is a record; the stack holds those before the
// current one (vissza) and those undone (elore), newest last. Pure: each step is made from what it is given alone;
// the store of inputs (bemenetTar.js) holds the stack.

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
// input taken out of the stack and jelenlegi put where Undo finds it, or null when the stack holds it no more. What
// Redo holds stays, as entries of the history stand for those inputs too.
export function tortenetbeli(verem, azonosito, jelenlegi) {
  for (const irany of ['vissza', 'elore']) {
    const hol = verem[irany].findIndex((b) => b.azonosito === azonosito);
    if (hol >= 0) {
      const maradek = { ...verem, [irany]: verem[irany].filter((_, i) => i !== hol) };
      return { bemenet: verem[irany][hol], verem: { ...valtozas(maradek, jelenlegi), elore: maradek.elore } };
    }
  }
  return null;
}

// The stack kept before the page was loaded again, tarolt, under the stack now, most, which the page started with
// an empty one; once the input changed (valtozott), nothing kept can be redone.
export const veremPotlasa = (tarolt, most, valtozott) => ({
  vissza: [...tarolt.vissza, ...most.vissza].slice(-veremMelyseg), elore: valtozott ? most.elore : tarolt.elore });
