// The page's script: runs the program on the data set typed, opened or dropped, shows the bytes of its report and
// messages, selects the place a message names, and draws the five answers from the run's own record. This module
// wires the page's events to the modules that answer them and starts the page.
import { elemek } from './elemek.js';
import { friss } from './szamitas.js';
import { adatMentese, boxraKattintas, boxraMutatas, cimbeliHivatkozas, gepelesPeldara, hivatkozasMasolasa,
  hivatkozasMegnyitasa, ujAdatkeszlet } from './adatkeszlet.js';
import { fogalomEsemenyek } from './fogalmak.js';
import { peldaAzonositok, peldaSablonja } from './forras.js';
import { kiemeles, nyomtatasElott, nyomtatasUtan, szelessegValtozasa, tablazatValtasa } from './kepek.js';
import { helyKijelolese } from './kijeloles.js';
import { eredmenyErkezett, haladasJelzese, masolas, mentes, programHelyeJelzese } from './megjelenites.js';
import { programInditasa } from './program.js';
import { peldaCimkeje } from './szavak.js';
import { beillesztes, bevitel, billentyu, ejtes, fajlValasztasa, gepelesReszletre, kezdes, lapVisszavonasa,
  peldaValasztasa, reszletSzerkesztese, tortenetValtozasa, utf16Atalakitasa } from './vezerlo.js';

for (const azonosito of peldaAzonositok()) {
  elemek.peldaValaszto.append(new Option(peldaCimkeje(peldaSablonja(azonosito).dataset.leiras), azonosito));
}

elemek.bemenet.addEventListener('input', bevitel);
elemek.bemenet.addEventListener('paste', beillesztes);
elemek.bemenet.addEventListener('keydown', gepelesReszletre);
elemek.bemenet.addEventListener('keydown', gepelesPeldara);
elemek.bemenet.addEventListener('pointerdown', boxraMutatas);
elemek.bemenet.addEventListener('click', boxraKattintas);
elemek.szerkesztes.addEventListener('click', reszletSzerkesztese);
elemek.ujAdatGomb.addEventListener('click', ujAdatkeszlet);
elemek.adatMentesGomb.addEventListener('click', adatMentese);
elemek.hivatkozasGomb.addEventListener('click', hivatkozasMasolasa);
document.addEventListener('keydown', billentyu);
elemek.visszavonasGomb.addEventListener('click', () => lapVisszavonasa());
elemek.fajl.addEventListener('change', fajlValasztasa);
elemek.peldaValaszto.addEventListener('change',
  () => elemek.peldaValaszto.value && peldaValasztasa(elemek.peldaValaszto.value));
elemek.helyGomb.addEventListener('click', helyKijelolese);
elemek.atalakitasGomb.addEventListener('click', utf16Atalakitasa);
document.addEventListener('pointerover', kiemeles);
document.addEventListener('focusin', kiemeles);
document.addEventListener('focusout', (e) => kiemeles({ target: e.relatedTarget }));
elemek.tablazatGomb.addEventListener('click', tablazatValtasa);
for (const [tipus, kezelo] of Object.entries(fogalomEsemenyek)) {
  document.addEventListener(tipus, kezelo);
}
// The pictures are drawn for the width they get, again when it changes; the heading above them is as wide, and
// its size does not change with what is drawn. Its first width is read as the program starts, which for an example
// is after the first frame has laid the page out, so that reading it lays nothing out before that frame.
const szelessegOlvasasa = () => szelessegValtozasa(Math.floor(elemek.kepCim.getBoundingClientRect().width));
new ResizeObserver(([bejegyzes]) => szelessegValtozasa(Math.floor(bejegyzes.contentRect.width)))
  .observe(elemek.kepCim);
window.addEventListener('beforeprint', nyomtatasElott);
window.addEventListener('afterprint', nyomtatasUtan);
elemek.masolasGomb.addEventListener('click', masolas);
elemek.mentesGomb.addEventListener('click', mentes);
document.addEventListener('dragover', (e) => e.dataTransfer.types.includes('Files') && e.preventDefault());
document.addEventListener('drop', ejtes);
window.addEventListener('popstate', tortenetValtozasa);
// A link's data set put in the address of the page already open is opened as a link is, in the entry of the history
// that the edit made.
window.addEventListener('hashchange', () => {
  const hivatkozas = cimbeliHivatkozas();
  if (hivatkozas !== null) {
    hivatkozasMegnyitasa(hivatkozas, 'csere');
  }
});

// A link's data set in the address is read before the page's first input replaces the address, and is put in place
// of that input once it is shown, so that Undo goes back to it; the address holds it no more from then on, as it
// names an example alone.
const hivatkozas = cimbeliHivatkozas();
// The page starts with its first input, and an example's report, which the build wrote into the page, is painted
// before the program starts: starting its worker and compiling its WebAssembly take the page's thread for a while,
// and the example's computation waits for it. The program is feladat.js's, which the page loads after this script,
// and which has run by DOMContentLoaded. A text whose last report was kept with it is shown so too. Another input of
// the user's own waits for the program, which starts as soon as it can, on the page's thread for a short text.
const elso = kezdes(elemek.peldaValaszto.options[1].value);
if (hivatkozas !== null) {
  elso.then(() => hivatkozasMegnyitasa(hivatkozas));
}
const programmal = (helyben) => {
  szelessegOlvasasa();
  programInditasa({ eredmeny: eredmenyErkezett, halad: haladasJelzese, friss, hely: programHelyeJelzese }, helyben);
};
document.addEventListener('DOMContentLoaded', async () => {
  const { elore, helyben } = await elso;
  // A hidden page paints nothing and runs no frame.
  if (elore && !document.hidden) {
    requestAnimationFrame(() => setTimeout(() => programmal(false)));
  } else {
    programmal(helyben);
  }
}, { once: true });
// Every control now does what it says: the style that hid them, and the notice that the script did not start, are
// lifted.
document.documentElement.dataset.indult = '';
