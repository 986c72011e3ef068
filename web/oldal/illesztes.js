// Where a paste goes: the text before the caret or the selection, the pasted text, and the text after it, whether
// that fits the text area or becomes a Blob the program reads whole. Pure: made from what it is given alone.
import { kodolo, mutatasKorlat, mutatottResz, szovegKent } from './szoveg.js';

// Whether a text is too long to edit in the text area. Each of its UTF-16 code units is one byte of UTF-8 or more,
// so a longer text is too long without being encoded, and a shorter one is encoded quickly.
export function tulHosszu(szoveg) {
  if (szoveg.length > mutatasKorlat.bajt) {
    return true;
  }
  const bajtok = kodolo.encode(szoveg);
  return mutatottResz(bajtok).resz.length < bajtok.length;
}

// The byte of bajtok, the bytes a part view shows, where the text area's character index lies: the first byte whose
// text before it is that long, moved past the rest of a character and past the LF of a CR LF.
export function bajtHelye(bajtok, index) {
  let [also, felso] = [0, bajtok.length];
  while (also < felso) {
    const kozep = (also + felso) >> 1;
    if (szovegKent(bajtok.subarray(0, kozep)).length < index) {
      also = kozep + 1;
    } else {
      felso = kozep;
    }
  }
  let hely = also;
  while (hely < bajtok.length && (bajtok[hely] & 0xc0) === 0x80) {
    ++hely;
  }
  return bajtok[hely - 1] === 0x0d && bajtok[hely] === 0x0a ? hely + 1 : hely;
}

// What a paste of beillesztett into the text area's text szoveg, over its selection from eleje to vege, makes.
// With reszlet, { mutatott, egesz }, the text area shows the first bytes mutatott of the whole input egesz, a Blob,
// read-only. Gives { elfer: true } when the text area's own paste makes it and it fits there, or else { reszek },
// the pieces of the new input, for a Blob. A paste over the whole of a part view replaces the input.
export function beillesztesHelye({ szoveg, eleje, vege, beillesztett, reszlet = null }) {
  if (reszlet === null) {
    const reszek = [szoveg.slice(0, eleje), beillesztett, szoveg.slice(vege)];
    // A long paste is not copied into one string: its length alone says it is too long.
    const hossz = eleje + beillesztett.length + szoveg.length - vege;
    return hossz > mutatasKorlat.bajt || tulHosszu(reszek.join('')) ? { reszek } : { elfer: true };
  }
  if (eleje === 0 && vege === szoveg.length) {
    return { reszek: [beillesztett] };
  }
  const { mutatott, egesz } = reszlet;
  return { reszek: [mutatott.subarray(0, bajtHelye(mutatott, eleje)), beillesztett,
    egesz.slice(bajtHelye(mutatott, vege))] };
}
