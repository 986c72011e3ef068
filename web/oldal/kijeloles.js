// The place a message names: the text area's range of it, a button that selects it, and its selection.
import { elemek } from './elemek.js';
import { helyGombSzavai } from './szavak.js';
import { sorIndexe, szovegbeliTartomany } from './szoveg.js';

// The text area's range and the line and column of the place the last message named, or null.
let kijeloles = null;

export function helyKijelolese() {
  const { eleje, vege } = kijeloles;
  const { bemenet } = elemek;
  // The message under the text area is brought into view, then the text area, which wins if both do not fit.
  bemenet.focus({ preventScroll: true });
  elemek.uzenetek.scrollIntoView({ block: 'nearest' });
  bemenet.scrollIntoView({ block: 'nearest' });
  bemenet.setSelectionRange(eleje, vege);
  // Setting the selection scrolls nothing, so its line is brought to the middle of the view. The text area does
  // not wrap, so the lines are all of one height.
  const stilus = getComputedStyle(bemenet);
  const sorTeteje = parseFloat(stilus.paddingTop) + sorIndexe(bemenet.value, eleje) * parseFloat(stilus.lineHeight);
  bemenet.scrollTop = sorTeteje - bemenet.clientHeight / 2;
}

// The place hely of a run's record, in the bytes mutatott that the text area shows, or null for none. While someone
// types key by key the caret stays where they type, since a refusal of the token being typed, such as a lone "-",
// is only a step on the way; the place is then a button away. With helyMutatasa it is selected.
export function helyJelzese(mutatott, hely, helyMutatasa) {
  const tartomany = hely && szovegbeliTartomany(mutatott, hely.eltolas, hely.hossz);
  kijeloles = tartomany && { ...tartomany, sor: hely.sor, oszlop: hely.oszlop };
  elemek.helyGomb.hidden = kijeloles === null;
  if (kijeloles !== null) {
    elemek.helyGomb.textContent = helyGombSzavai(hely.sor, hely.oszlop);
    if (helyMutatasa) {
      helyKijelolese();
    }
  }
}
