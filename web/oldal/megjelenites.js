// @ts-check
// Showing a result: the report, the messages, the page's notes and the pictures, painted in one frame once the first
// pictures are drawn, an example's report and messages before the program has run, and copying and saving the
// report.
import { elemek } from './elemek.js';
import { meres } from './meres.js';
import { aktualisSzamitas, friss } from './szamitas.js';
import { elozetesJelzese, eredmenyJelzese, programHelye } from './tesztJelek.js';
import { eredmenyRajzolasa, kepekRajzolva } from './kepek.js';
import { helyJelzese } from './kijeloles.js';
import { jelentesMegorzese } from './jelentesTar.js';
import { egyeztetes, mondatIrasa } from './egyeztetes.js';
import { haladasSzavakkal, helybenSzavakkal, masolvaSzavakkal, nemMasolvaSzavakkal, oldalUzenete, regiSzavakkal,
  uzenetSzavakkal, valaszSzamok } from './szavak.js';
import { dekodolo, kodolo } from './szoveg.js';
/** @import { FutasT } from './rekord.js' */

let kimenet = new Uint8Array(0); // the bytes of the report shown, which saving writes
let mentesUrl = null;
let atalakithato = null; // the file shown, with its encoding, when the program refused it as UTF-16 text

// The file that the program refused as UTF-16 text, { fajl, nev, kodolas }, while its result is shown, or null.
export const atalakithatoFajl = () => atalakithato;

// The page's note over the messages; a refusal of an input that does not replace the one shown is told here alone,
// and what was shown stays.
export function tajekoztatas(szoveg) {
  mondatIrasa(elemek.tajekoztato, szoveg);
}

// Where the program runs, hol, as program.js tells it: where no worker may start, the page says so, and the most the
// program reads on its own thread, korlat (else null); oldalon, whether it is loaded on the page's thread too.
export function programHelyeJelzese(hol, korlat, oldalon = false) {
  programHelye(hol, oldalon);
  elemek.helyben.hidden = korlat === null;
  elemek.helyben.textContent = korlat === null ? '' : helybenSzavakkal(korlat);
}

// The most read of the computation under way, so that its note never steps back, as a run begun again would make it.
let haladas = { sorszam: 0, olvasva: 0 };

// What was last shown is dimmed while a computation takes long, until its result is shown.
const dolgozik = (igen) => {
  for (const e of [elemek.jelentes, elemek.valaszok, elemek.rajzok]) {
    e.classList.toggle('dolgozik', igen);
  }
};

// The progress of the computation sorszam: olvasva bytes read of its meret.
export function haladasJelzese(sorszam, olvasva, meret) {
  if (friss(sorszam)) {
    dolgozik(true);
    haladas = { sorszam, olvasva: haladas.sorszam === sorszam ? Math.max(haladas.olvasva, olvasva) : olvasva };
    tajekoztatas(haladasSzavakkal(haladas.olvasva, meret));
  }
}

// The report's bytes as the program wrote them, each answer's lines in an element of their own, so that they can be
// highlighted with the answer; the text is the same. A part that is as it was is left as it was.
/** @param {FutasT} futas */
function jelentesSorai(szoveg, futas) {
  const sorok = szoveg.split(/(?<=\n)/);
  const db = futas.SzakaszSorai;
  egyeztetes(elemek.jelentes, [...valaszSzamok.map((k) => ({ nev: 'span', tul: { 'data-valasz': k },
    szoveg: sorok.slice((k - 1) * db, k * db).join('') })),
  { nev: 'span', tul: {}, szoveg: sorok.slice(valaszSzamok.length * db).join('') }]);
}

// Shows the bytes of the report ki and the messages hiba that the program wrote with the status allapot, the report's
// lines by answer when the run's record futas is given, and lets the report be copied and saved when it was written.
// Returns whether it was.
/** @param {FutasT | null} futas */
function kimenetMutatasa(ki, hiba, allapot, futas) {
  kimenet = ki;
  const kiirva = allapot === 0 && ki.length > 0;
  if (kiirva && futas !== null) {
    jelentesSorai(dekodolo.decode(ki), futas);
  } else {
    egyeztetes(elemek.jelentes, [{ nev: 'span', tul: {}, szoveg: dekodolo.decode(ki) }]);
  }
  elemek.uzenet.textContent = dekodolo.decode(hiba);
  elemek.masolasGomb.disabled = !kiirva;
  elemek.mentesGomb.disabled = !kiirva;
  return kiirva;
}

// Shows what the program writes of an example, { jelentes, uzenet, allapot }, which the build wrote into the page:
// the report at once, before the program has loaded, whose run then shows the same bytes with its record.
export function elozetesMutatasa({ jelentes, uzenet, allapot }) {
  kimenetMutatasa(kodolo.encode(jelentes), kodolo.encode(uzenet), Number(allapot), null);
  elozetesJelzese(allapot);
}

// Shows the result eredmeny of the computation kert: its report, messages and pictures in one task, so that they
// are painted in one frame, since the drawing changes only what changed; and then the status, which tests wait for.
// When a newer input comes before the first pictures are drawn, its run draws its own instead. Where the program
// wrote nothing of its own, the page says why, with status 2.
export function befejezes(kert, eredmeny) {
  const futott = eredmeny.fajta === 'futas';
  dolgozik(false);
  const ures = new Uint8Array(0);
  const kiirva = futott ? kimenetMutatasa(eredmeny.ki, eredmeny.hiba, eredmeny.allapot, eredmeny.futas) :
    kimenetMutatasa(ures, ures, 2, null);
  mondatIrasa(elemek.uzenetSzavakkal, uzenetSzavakkal(eredmeny, kert.megnevezes, kert.nev));
  // A text's report is kept for a reload to show at once.
  if (futott && kert.adat instanceof Uint8Array && kert.nev === '-') {
    jelentesMegorzese(kert.adat, eredmeny);
  }
  // An empty input is told over the messages, under the box, which it does not move.
  tajekoztatas(futott || eredmeny.fajta === 'ures' ? kert.megjegyzes : oldalUzenete(eredmeny, kert.nev));
  const kodolas = futott ? eredmeny.futas.kodolas : null;
  // Only a file's own bytes can be UTF-16 text, which a text area never holds.
  atalakithato = kodolas !== null && kert.adat instanceof Blob ? { fajl: kert.adat, nev: kert.nev, kodolas } : null;
  elemek.atalakitasGomb.hidden = atalakithato === null;
  elemek.visszajelzes.textContent = '';
  helyJelzese(kert.mutatott, futott ? eredmeny.futas.hely : null, kert.helyMutatasa);
  const rajzolas = () => {
    if (friss(kert.sorszam)) {
      meres('feladat: drawing', () => eredmenyRajzolasa(kiirva ? eredmeny.futas : null, regiSzavakkal(eredmeny)));
      eredmenyJelzese(futott ? eredmeny.futas : null, futott ? eredmeny.allapot : 2);
    }
  };
  // The first pictures make every element, 5 to 9 ms for 100 sightings, so they are drawn in a task after the
  // report's first paint: a frame's callbacks run before it is painted. A hidden page paints nothing and runs no
  // frame.
  if (kepekRajzolva() || document.hidden) {
    rajzolas();
  } else {
    requestAnimationFrame(() => setTimeout(rajzolas));
  }
}

// The program's result of the computation sorszam, shown if it is still the one the page waits for.
export function eredmenyErkezett(sorszam, eredmeny) {
  if (friss(sorszam)) {
    meres('feladat: report', () => befejezes(aktualisSzamitas(), eredmeny));
  }
}

export async function masolas() {
  try {
    await navigator.clipboard.writeText(elemek.jelentes.textContent);
    elemek.visszajelzes.textContent = masolvaSzavakkal;
  } catch (hiba) {
    elemek.visszajelzes.textContent = nemMasolvaSzavakkal(hiba.message);
  }
}

// Hands the browser a file named nev of adat, bytes or a Blob, to save as it saves a download. The address of the
// last one is let go when the next is made.
export function letoltes(adat, nev) {
  if (mentesUrl !== null) {
    URL.revokeObjectURL(mentesUrl);
  }
  mentesUrl = URL.createObjectURL(new Blob([adat], { type: 'text/plain' }));
  const link = document.createElement('a');
  link.href = mentesUrl;
  link.download = nev;
  link.click();
}

// The file holds the report's bytes as the program wrote them.
export const mentes = () => letoltes(kimenet, 'report.txt');
