// The program's life beside the page: it runs in a worker made from the text of feladatProgramja (feladat.js,
// started by munkasIndito.js), so that a long run never holds the page up; where the browser starts no such worker,
// it runs on the page's own thread. It reads nothing of the page: it is told what to run, asks whether a computation is still wanted, and
// hands on every result tagged by its kind (fajta):
//   { fajta: 'futas', allapot, ki, hiba, futas, ido }: the program ran, with its status, output, messages, record;
//   { fajta: 'olvasasiHiba', uzenet }: the input could not be read;
//   { fajta: 'programHiba', uzenet }: the run stopped unexpectedly;
//   { fajta: 'betoltesHiba', uzenet }: the program could not be loaded;
//   { fajta: 'helybenTulNagy', meret, korlat }: the input of meret bytes is more than the page's thread reads.
import { munkasInditasa } from './munkasIndito.js';
import { programNelkul } from './szavak.js';

// Where no worker may start, the program runs on the page's thread, where a run is one task that holds the page up
// until it ends: there it reads an input of this size at the most. With a file of white space, the slowest input per
// byte, the page's longest task on this machine under load was 42 ms in Chromium, 49 ms in Firefox and 39 to 44 ms
// in WebKit for 2 MiB (with a task of about 105 ms now and then in WebKit whatever the size), 28 to 49 ms in
// Chromium and Firefox for 4 MiB, and 69 to 105 ms in the three for 8 MiB.
const helybenKorlat = 2 * 1048576;

// A newer input that comes while a run is under way waits for it until it has gone on this long, and then stops it:
// a short run ends sooner than a fresh worker starts. A run that lasts longer than this is told as work in progress.
const pillanat = 100;

// The longest input in the page's memory that runs on the page's thread, in the task of the key that made it, once
// the program is loaded there too: the page shows its result in the frame that echoes the key. Under node the
// program went through 64 KiB of a data set and white space in 1.4 ms; every data set it accepts is a few KB.
const kisBemenet = 65536;

const program = {
  munkas: null, // the worker, or null when the program runs on the page's thread
  helyben: null, // programKiszolgalo's result on the page's thread (munkas.js)
  betoltesHiba: null, // why the program could not be loaded, once that is known
  fut: null, // the run under way in the worker: { sorszam, indult, feladat }, feladat as programFuttatasa had it
  varo: null, // the newest computation that waits for that run to end, as programFuttatasa had it
  munkasUtana: false, // whether the worker starts once the first computation has run on the page's thread
  oldalon: null, // beside the worker, programKiszolgalo's result on the page's thread once loaded, for short inputs
  oldalonToltes: false, // whether that load has been asked for
  tiltott: false, // whether the browser lets the page start no worker
};

// What the page is told, and asked: eredmeny(sorszam, eredmeny) of each result, halad(sorszam, olvasva, meret) of a
// long run's progress, olvasva bytes read of meret, friss(sorszam) whether a computation is still wanted,
// hely('munkas' or 'oldal', korlat, oldalon) of where the program runs, with the most it reads there where no worker
// may start, else null, and whether it is loaded on the page's thread too, beside the worker, for short inputs.
let hivasok = null;

const futasEredmenye = (eredmeny) => (eredmeny.olvasasiHiba !== undefined ?
  { fajta: 'olvasasiHiba', uzenet: eredmeny.olvasasiHiba } : { fajta: 'futas', ...eredmeny });

function helybenInditas() {
  program.munkas = null;
  hivasok.hely('oldal', program.tiltott ? helybenKorlat : null);
  try {
    program.helyben = feladatProgramja(false);
  } catch (hiba) {
    program.betoltesHiba = String(hiba);
  }
}

function ujMunkas() {
  program.fut = null;
  program.helyben = null;
  if (typeof feladatProgramja !== 'function') {
    program.betoltesHiba = programNelkul;
    return;
  }
  // A worker that fails before it says anything was not let start: the program then runs on the page's thread,
  // and the input it had waits there.
  const munkas = munkasInditasa(`(${feladatProgramja})(true);`, (uzenet) => munkasUzenete(munkas, uzenet),
    (valaszolt) => {
      if (!valaszolt && program.munkas === munkas) {
        munkas.terminate();
        const varo = program.fut?.feladat ?? program.varo;
        program.varo = null;
        program.tiltott = true;
        helybenInditas();
        if (varo) {
          programFuttatasa(varo);
        }
      }
    });
  if (munkas === null) {
    program.tiltott = true;
    helybenInditas();
    return;
  }
  program.munkas = munkas;
  hivasok.hely('munkas', null, program.oldalon !== null);
}

// Starts loading the program, which then tells the page through hivasok. With elsoHelyben the first computation
// runs on the page's thread, and the worker starts after the frame that shows its result: a text that has no report
// before the program's first run gets it sooner so, as a worker takes some 20 ms more to start, load its script and
// compile its WebAssembly than the page's own thread.
export function programInditasa(tajekoztatasok, elsoHelyben = false) {
  hivasok = tajekoztatasok;
  if (elsoHelyben && typeof feladatProgramja === 'function') {
    program.munkasUtana = true;
    helybenInditas();
  } else {
    ujMunkas();
  }
  const varo = program.varo;
  program.varo = null;
  if (varo !== null) {
    programFuttatasa(varo);
  }
}

// The program's refusal of an input of meret bytes, as a result, where it runs on the page's thread and the input is
// more than it reads there; else null.
export const programElutasitasa = (meret) => (program.tiltott && meret > helybenKorlat ?
  { fajta: 'helybenTulNagy', meret, korlat: helybenKorlat } : null);

// Loads the program on the page's thread too, beside the worker, once the page is idle: compiling it takes the thread
// for some ms, which the first result never waits for.
function oldalonBetoltese() {
  if (program.oldalonToltes || typeof feladatProgramja !== 'function') {
    return;
  }
  program.oldalonToltes = true;
  const betoltes = () => {
    let kiszolgalo;
    try {
      kiszolgalo = feladatProgramja(false);
    } catch {
      return;
    }
    kiszolgalo.betoltes.then(() => {
      program.oldalon = kiszolgalo;
      hivasok.hely('munkas', null, true);
    }, () => {});
  };
  if (typeof requestIdleCallback === 'function') {
    requestIdleCallback(betoltes, { timeout: 2000 });
  } else {
    setTimeout(betoltes, 50);
  }
}

// A short input in memory, run on the page's thread at once, where the program is loaded there: its result is
// handed on within the caller's task. A file's bytes, read for the worker, stay the worker's. A run under way in the
// worker is stopped, as the newer input makes it stale. Returns whether it ran here.
function oldalonFuttatas(feladat) {
  const { oldalon } = program;
  if (oldalon === null || !(feladat.adat instanceof Uint8Array) || feladat.atadhato || feladat.meret > kisBemenet) {
    return false;
  }
  program.varo = null;
  if (program.fut !== null) {
    program.munkas.terminate();
    ujMunkas();
  }
  let eredmeny;
  try {
    eredmeny = futasEredmenye(oldalon.futtatas({ masolas: oldalon.memoriabol(feladat.adat), halad: () => {} },
      feladat.nev));
  } catch (hiba) {
    // Its memory may be broken: the next input goes to the worker, and the page's thread loads the program again.
    program.oldalon = null;
    program.oldalonToltes = false;
    eredmeny = { fajta: 'programHiba', uzenet: String(hiba) };
  }
  hivasok.eredmeny(feladat.sorszam, eredmeny);
  return true;
}

// Hands the computation feladat, { sorszam, adat, nev, atadhato }, to the program: its input adat, bytes or a Blob
// such as a file, which messages call nev; atadhato when the bytes were read for the worker alone. Its result goes
// to hivasok.eredmeny. Its size is kept as meret, since bytes handed to the worker are gone from the page.
export function programFuttatasa(bejovo) {
  const uj = bejovo.meret === undefined;
  const feladat = uj ? { ...bejovo, meret: bejovo.adat.size ?? bejovo.adat.length } : bejovo;
  // A computation begun before the program has started, such as a key typed while feladat.js loads, waits for it.
  if (hivasok === null) {
    program.varo = feladat;
  } else if (program.betoltesHiba !== null) {
    hivasok.eredmeny(feladat.sorszam, { fajta: 'betoltesHiba', uzenet: program.betoltesHiba });
  } else if (program.munkas === null) {
    helybenFuttatas(feladat);
  } else if (oldalonFuttatas(feladat)) {
    return;
  } else if (program.fut !== null && performance.now() - program.fut.indult < pillanat) {
    // The run under way is stopped when it has gone on for pillanat, unless it has ended by then.
    const { fut } = program;
    program.varo = feladat;
    setTimeout(() => {
      if (program.fut === fut && program.varo !== null) {
        const varo = program.varo;
        program.varo = null;
        programFuttatasa(varo);
      }
    }, pillanat - (performance.now() - fut.indult));
  } else {
    if (program.fut !== null) {
      program.munkas.terminate();
      ujMunkas();
      programFuttatasa(feladat);
    } else {
      program.fut = { sorszam: feladat.sorszam, indult: performance.now(), feladat };
      // Bytes the page read for the worker alone go to it, not a copy of them.
      program.munkas.postMessage(feladat, feladat.atadhato ? [feladat.adat.buffer] : []);
    }
  }
  // A computation not done within pillanat of its coming, waited for or run, is told as work in progress.
  if (uj && program.munkas !== null) {
    const { sorszam } = feladat;
    setTimeout(() => (program.fut?.sorszam === sorszam || program.varo?.sorszam === sorszam) &&
      hivasok.halad(sorszam, 0, feladat.meret), pillanat);
  }
}

function munkasUzenete(munkas, uzenet) {
  if (munkas !== program.munkas) {
    return;
  }
  if (uzenet.tipus === 'halad') {
    hivasok.halad(program.fut.sorszam, uzenet.olvasva, program.fut.feladat.meret);
    return;
  }
  if (uzenet.tipus === 'betoltve') {
    return;
  }
  const kesz = program.fut;
  program.fut = null;
  oldalonBetoltese();
  if (uzenet.tipus === 'betoltesHiba') {
    program.betoltesHiba = uzenet.uzenet;
    program.varo = null;
    hivasok.eredmeny(kesz?.sorszam, { fajta: 'betoltesHiba', uzenet: uzenet.uzenet });
    return;
  }
  // A run that failed may have left the program's memory broken: the next input goes to a fresh worker.
  if (uzenet.tipus === 'hiba') {
    munkas.terminate();
    ujMunkas();
  }
  const eredmeny = uzenet.tipus === 'kesz' ? futasEredmenye(uzenet.eredmeny) :
    { fajta: 'programHiba', uzenet: uzenet.uzenet };
  if (eredmeny.fajta === 'olvasasiHiba' && kesz.feladat.adat instanceof Blob) {
    bajtokkalUjra(kesz.feladat);
  } else {
    hivasok.eredmeny(uzenet.sorszam, eredmeny);
  }
  const varo = program.varo;
  program.varo = null;
  if (varo !== null) {
    programFuttatasa(varo);
  }
}

// A browser may let a worker made from a blob read no file from disk, as WebKit does for a page opened from there:
// the page then reads the file itself, whole, and hands the worker its bytes, which the page keeps no copy of.
async function bajtokkalUjra(feladat) {
  let bajtok;
  try {
    bajtok = new Uint8Array(await feladat.adat.arrayBuffer());
  } catch (hiba) {
    hivasok.eredmeny(feladat.sorszam, { fajta: 'olvasasiHiba', uzenet: hiba.message });
    return;
  }
  programFuttatasa({ ...feladat, adat: bajtok, atadhato: true });
}

// On the page's thread the whole input is read first, since a page may only read a file while it waits.
async function helybenFuttatas(feladat) {
  const elutasitas = programElutasitasa(feladat.meret);
  if (elutasitas !== null) {
    hivasok.eredmeny(feladat.sorszam, elutasitas);
    return;
  }
  const { munkasUtana } = program;
  program.munkasUtana = false;
  try {
    await helybenSzamitas(program.helyben, feladat);
  } finally {
    if (munkasUtana) {
      // The program loaded here stays for the short inputs after, beside the worker.
      program.oldalonToltes = true;
      if (program.betoltesHiba === null) {
        program.oldalon = program.helyben;
      }
      // A hidden page runs no frame.
      const inditas = () => setTimeout(ujMunkas);
      if (document.hidden) {
        inditas();
      } else {
        requestAnimationFrame(inditas);
      }
    }
  }
}

async function helybenSzamitas(helyben, { sorszam, adat, nev }) {
  try {
    await helyben.betoltes;
  } catch (hiba) {
    program.betoltesHiba = String(hiba);
    hivasok.eredmeny(sorszam, { fajta: 'betoltesHiba', uzenet: program.betoltesHiba });
    return;
  }
  let bajtok = adat;
  try {
    if (!(adat instanceof Uint8Array)) {
      bajtok = new Uint8Array(await adat.arrayBuffer());
    }
  } catch (hiba) {
    hivasok.eredmeny(sorszam, { fajta: 'olvasasiHiba', uzenet: hiba.message });
    return;
  }
  if (!hivasok.friss(sorszam)) {
    return;
  }
  let eredmeny;
  try {
    eredmeny = futasEredmenye(helyben.futtatas({ masolas: helyben.memoriabol(bajtok), halad: () => {} }, nev));
  } catch (hiba) {
    eredmeny = { fajta: 'programHiba', uzenet: String(hiba) };
    helybenInditas();
  }
  hivasok.eredmeny(sorszam, eredmeny);
}
