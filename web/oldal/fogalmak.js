// The terms of the answers in words: each a button whose definition shows under it while it is pointed at, focused
// or tapped, over what follows, until the pointer and the focus have left both, another place is tapped, or Escape
// is pressed. Each definition is its button's description too, so that a screen reader tells it with the term.
import { elemek } from './elemek.js';
import { egyeztetes } from './egyeztetes.js';

// The term whose definition shows: its button, the definition's box, and why it shows, of 'mutato' (pointed at,
// the term or its definition), 'fokusz' and 'koppintas' (tapped or clicked); or null.
let mutatott = null;
// The answers drawn, as their parts' text, so that drawing them again as they are changes nothing, not the focus.
let rajzolt = '';

function elrejtes() {
  if (mutatott !== null) {
    mutatott.doboz.hidden = true;
    mutatott = null;
  }
}

// The definition is placed just under the answer its term is in, touching it, so that it hides none of that answer
// and the pointer can move onto it; or over the answer, when there is no room under it in the window and there is
// above.
function helyezes() {
  const { valasz, doboz } = mutatott;
  const hely = valasz.getBoundingClientRect();
  const magas = doboz.getBoundingClientRect().height;
  const felul = hely.bottom + magas > innerHeight && hely.top > magas;
  doboz.style.top = `${Math.floor((felul ? hely.top - magas : hely.bottom) -
    elemek.meghatarozasok.getBoundingClientRect().top)}px`;
}

function mutatas(gomb, ok) {
  if (mutatott?.gomb !== gomb) {
    elrejtes();
    const doboz = document.getElementById(gomb.getAttribute('aria-describedby'));
    mutatott = { gomb, valasz: gomb.closest('li'), doboz, okok: new Set() };
    doboz.hidden = false;
    helyezes();
  }
  mutatott.okok.add(ok);
}

function okVege(ok) {
  mutatott?.okok.delete(ok);
  if (mutatott?.okok.size === 0) {
    elrejtes();
  }
}

// The term that cel, an event's target, belongs to: its button; or the term shown, for its definition and the rest
// of its answer, which the pointer crosses on its way to the definition; null for anything else.
function fogalma(cel) {
  if (!(cel instanceof Element)) {
    return null;
  }
  const gomb = cel.closest('#valaszok .fogalom');
  if (gomb === null && (mutatott?.doboz.contains(cel) || mutatott?.valasz.contains(cel))) {
    return mutatott.gomb;
  }
  return gomb;
}

// The events a term answers, by their types, each listened for on the whole document.
export const fogalomEsemenyek = {
  pointerover: (e) => fogalma(e.target) && mutatas(fogalma(e.target), 'mutato'),
  pointerout: (e) => fogalma(e.target) !== fogalma(e.relatedTarget) && okVege('mutato'),
  // A tap anywhere but on the term or its definition hides the definition a tap showed.
  pointerdown: (e) => mutatott !== null && !mutatott.gomb.contains(e.target) && !mutatott.doboz.contains(e.target) &&
    okVege('koppintas'),
  focusin: (e) => e.target.matches?.('#valaszok .fogalom') && mutatas(e.target, 'fokusz'),
  focusout: (e) => e.target === mutatott?.gomb && okVege('fokusz'),
  click: (e) => e.target.closest?.('#valaszok .fogalom') && mutatas(fogalma(e.target), 'koppintas'),
  keydown: (e) => e.key === 'Escape' && elrejtes(),
};

// Draws the answers, by their numbers, from their parts: strings as text, terms ({ szoveg, meghatarozas }) as
// buttons with their definitions, which no markup of their text ever reaches. A term drawn again in its place is
// the same button, so that it keeps the focus, and the definition it shows stays, with the values drawn now, while
// the pointer or the focus is still on it.
export function valaszokRajza(valaszok) {
  const kulcs = JSON.stringify(valaszok);
  if (kulcs === rajzolt) {
    return;
  }
  rajzolt = kulcs;
  const dobozok = [];
  for (const [k, reszek] of Object.entries(valaszok)) {
    egyeztetes(elemek.valaszok.querySelector(`:scope > [data-valasz="${k}"]`).lastElementChild,
      reszek.map((resz, j) => {
        if (typeof resz === 'string') {
          return { nev: '#text', szoveg: resz };
        }
        const id = `meghatarozas-${k}-${j}`;
        dobozok.push({ nev: 'p', tul: { id, class: 'meghatarozas', role: 'tooltip', hidden: '' },
          szoveg: resz.meghatarozas });
        return { nev: 'button', tul: { type: 'button', class: 'fogalom', 'aria-describedby': id }, szoveg: resz.szoveg };
      }));
  }
  egyeztetes(elemek.meghatarozasok, dobozok);
  const doboz = mutatott?.gomb.isConnected ? document.getElementById(mutatott.gomb.getAttribute('aria-describedby')) :
    null;
  for (const d of /** @type {HTMLCollectionOf<HTMLElement>} */ (elemek.meghatarozasok.children)) {
    d.hidden = d !== doboz;
  }
  if (doboz === null) {
    mutatott = null;
  } else {
    mutatott.doboz = doboz;
    helyezes();
  }
}
