// The page's elements, the computation it waits for, and what the page's tests and speed script read of it.

const $ = (id) => document.getElementById(id);
// The elements by what they are, so that no name of theirs is also a function's.
export const elemek = {
  bemenet: /** @type {HTMLTextAreaElement} */ ($('bemenet')),
  fajl: $('fajl'),
  peldaValaszto: $('peldak'),
  ujAdatGomb: $('uj-adat'),
  adatMentesGomb: $('adat-mentes'),
  hivatkozasGomb: $('hivatkozas'),
  hivatkozasCim: $('hivatkozas-cim'),
  forras: $('forras'),
  visszavonasGomb: $('visszavonas'),
  megorzes: $('megorzes'),
  helyben: $('helyben'),
  reszlet: $('reszlet'),
  reszletSzoveg: $('reszlet-szoveg'),
  szerkesztes: $('szerkesztes'),
  tajekoztato: $('tajekoztatas'),
  jelentes: $('jelentes'),
  uzenet: $('uzenet'),
  uzenetSzavakkal: $('uzenet-szavakkal'),
  uzenetek: $('uzenetek'),
  helyGomb: $('hely'),
  atalakitasGomb: $('atalakitas'),
  masolasGomb: /** @type {HTMLButtonElement} */ ($('masolas')),
  mentesGomb: /** @type {HTMLButtonElement} */ ($('mentes')),
  visszajelzes: $('visszajelzes'),
  valaszok: $('valaszok'),
  meghatarozasok: $('meghatarozasok'),
  kepCim: $('kep-cim'),
  abrak: $('abrak'),
  rajzok: $('rajzok'),
  nincsKep: $('nincs-kep'),
  terkepKep: $('terkep'),
  napokKep: $('napok'),
  jel: $('jel'),
  csoportJelkulcs: $('csoport-jelkulcs'),
  tablazatGomb: $('tablazat-gomb'),
  tablazatDoboz: $('tablazat-doboz'),
  tablazat: document.querySelector('#tablazat tbody'),
};

// The computation whose result the page waits for, the newest: its number, its input adat, bytes or a Blob such as
// a file, which the program's messages call nev and the page's words megnevezes, the bytes the text area shows of
// it, whether the place a message names is to be selected, and the page's note to show with it. Older ones are
// dropped when they answer.
let szamitas = { sorszam: 0, adat: null, nev: '', megnevezes: '', mutatott: new Uint8Array(0), helyMutatasa: false,
  megjegyzes: '' };

// A computation is begun: every older one is stale from now on, and the status is taken away until it is shown.
export function szamitasKezdese() {
  szamitas = { ...szamitas, sorszam: szamitas.sorszam + 1 };
  delete document.body.dataset.allapot;
  return szamitas.sorszam;
}

// What the computation sorszam, begun, is of.
export function szamitasAdatai(sorszam, adatok) {
  if (friss(sorszam)) {
    szamitas = { sorszam, ...adatok };
  }
}

export const aktualisSzamitas = () => szamitas;

// Whether the computation sorszam is still the one the page waits for: the one place that says whether a result,
// a step of progress or a read is stale.
export const friss = (sorszam) => sorszam === szamitas.sorszam;

// --- What the page's tests and speed script read ------------------------------------------------------------------

// The last run's record, for the page's tests and for whoever looks in the console.
let futas = null;
Object.defineProperty(window, 'feladatFutas', { get: () => futas });

// How many runs of the program the page has shown, wherever they ran, for the page's tests.
let futasDb = 0;
Object.defineProperty(window, 'feladatFutasDb', { get: () => futasDb });

// The input of the computation the page waits for, as the program is given it, for the page's tests.
Object.defineProperty(window, 'feladatBemenet', { get: () => szamitas.adat });

// Where the program runs, here ('oldal') or in a worker ('munkas'), and whether it is loaded here too, beside the
// worker, for short inputs (data-oldalon), for the page's tests.
export function programHelye(hol, oldalon) {
  if (document.body.dataset.program !== hol) {
    document.body.dataset.program = hol;
  }
  document.body.toggleAttribute('data-oldalon', oldalon);
}

// The status of what the program writes of an example, shown before the program has loaded, for the page's tests.
export function elozetesJelzese(allapotKod) {
  document.body.dataset.elozetes = String(allapotKod);
}

// A computation shown whole: its record, and the status that tests wait for, the program's, or 2 where the program
// wrote nothing of its own.
export function eredmenyJelzese(rekord, allapotKod) {
  futas = rekord;
  futasDb += rekord === null ? 0 : 1;
  document.body.dataset.allapot = String(allapotKod);
}

// Runs tevekenyseg and keeps how long it took as the page's measure nev, the latest alone, for the speed script and
// a browser's performance panel.
export function meres(nev, tevekenyseg) {
  const eleje = performance.now();
  try {
    return tevekenyseg();
  } finally {
    performance.clearMeasures(nev);
    performance.measure(nev, { start: eleje });
  }
}
