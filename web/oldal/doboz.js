// The text area's own undo, counted: how many steps it has of what the person did since the page put its text there,
// alap, to undo (vissza) and to redo (elore), and whether one came of the key that last asked for one; and the text
// it held before its undo took steps back (legujabb), which the page's Redo brings back once the page's Undo has gone
// on from there, as the text area's own redo is then gone. A browser may keep steps of the text before the page put
// its own there, which are not the person's: the page's undo goes first once the text is alap again.
const doboz = { alap: '', vissza: 0, elore: 0, lepett: false, legujabb: null };
const dobozVarakozas = 250; // ms

// The page put alap in the text area, whose own undo then has nothing of the person's.
export const dobozAlapja = (alap) => Object.assign(doboz, { alap, vissza: 0, elore: 0 });

// An edit of the text area, of the input type tipus, made its text szoveg; elozo is the typed text it was, or null.
export function dobozLepese(tipus, szoveg, elozo) {
  if (tipus === 'historyUndo') {
    if (doboz.elore === 0) {
      doboz.legujabb = elozo;
    }
    doboz.vissza = szoveg === doboz.alap ? 0 : Math.max(0, doboz.vissza - 1);
    doboz.elore += 1;
  } else if (tipus === 'historyRedo') {
    doboz.elore = Math.max(0, doboz.elore - 1);
    doboz.vissza += 1;
  } else {
    doboz.vissza += 1;
    doboz.elore = 0;
  }
  doboz.lepett = true;
}

// A key asks for a step irany ('vissza' or 'elore') that the text area may take: when it has one, kulonben runs
// unless a step comes of the key soon after, and true is given; false when it has none.
export function dobozLepne(irany, kulonben) {
  if (doboz[irany] === 0) {
    return false;
  }
  doboz.lepett = false;
  setTimeout(() => doboz.lepett || kulonben(), dobozVarakozas);
  return true;
}

// The typed text that the page's Undo leaves, as it was before the text area's own undo, or null.
export const dobozLegujabb = () => (doboz.elore > 0 ? doboz.legujabb : null);
