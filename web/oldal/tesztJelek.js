// What the page's tests read of the page: the status they wait for, where the program runs, the last run's record and
// how many runs were shown, the input given the program. Nothing of the page reads these.

// The last run's record, for the page's tests and for whoever looks in the console.
let futas = null;
Object.defineProperty(window, 'feladatFutas', { get: () => futas });

// How many runs of the program the page has shown, wherever they ran, for the page's tests.
let futasDb = 0;
Object.defineProperty(window, 'feladatFutasDb', { get: () => futasDb });

// The input of the computation the page waits for, as the program is given it, for the page's tests.
let bemenet = null;
Object.defineProperty(window, 'feladatBemenet', { get: () => bemenet });

export function bemenetJelzese(adat) {
  bemenet = adat;
}

// A computation is begun: the status is taken away until it is shown.
export function kezdesJelzese() {
  delete document.body.dataset.allapot;
}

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
