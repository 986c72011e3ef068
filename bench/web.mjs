// The page's timings, in headless Chromium from the page's own clock: opening it to its first report, one
// recomputation, and the computation of a 10 MB paste.
import fs from 'node:fs';
import path from 'node:path';
import { forrasMappa, inditas, megnyitas, bezaras } from '../web/test/bongeszo.mjs';

const betoltesDb = 20;
const szamitasDb = 200;
const nagyDb = 5;
const adat = fs.readFileSync(path.join(forrasMappa, 'examples', 'teljes-100.txt'), 'utf8');
const vart = fs.readFileSync(path.join(forrasMappa, 'tests', 'cases', 'teljes-100.out'), 'utf8');

const median = (ertekek) => {
  const s = [...ertekek].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Notes the time, from the start of the page's navigation, when the first status is set.
function elsoJelentesIdeje() {
  new MutationObserver((_valtozasok, figyelo) => {
    if (document.body?.dataset.allapot !== undefined) {
      window.elsoJelentes = performance.now();
      figyelo.disconnect();
    }
  }).observe(document, { attributes: true, attributeFilter: ['data-allapot'], subtree: true });
}

// Times n computations in the page, each one input event on the text area holding szoveg, which the page handles
// at once: encoding, the run, the report shown and the picture drawn.
function szamitasok(szoveg, n, fajta) {
  const bemenet = document.getElementById('bemenet');
  bemenet.value = szoveg;
  const idok = [];
  for (let i = 0; i < n; ++i) {
    const eleje = performance.now();
    bemenet.dispatchEvent(new InputEvent('input', { inputType: fajta }));
    idok.push(performance.now() - eleje);
  }
  return { idok, jelentes: document.getElementById('jelentes').textContent };
}

const kornyezet = await inditas();
try {
  const betoltesek = [];
  for (let i = 0; i < betoltesDb; ++i) {
    const oldal = await megnyitas(kornyezet, { hash: '#teljes-100', elott: elsoJelentesIdeje });
    const { ido, jelentes } = await oldal.lap.evaluate(() =>
      ({ ido: window.elsoJelentes, jelentes: document.getElementById('jelentes').textContent }));
    if (jelentes !== vart) {
      throw new Error('the page\'s first report is not that of teljes-100.txt');
    }
    betoltesek.push(ido);
    await bezaras(oldal);
  }
  const [legkisebb, legnagyobb] = [Math.min(...betoltesek), Math.max(...betoltesek)];
  console.log(`open to the first report of teljes-100.txt, median of ${betoltesDb} loads: ` +
    `${median(betoltesek).toFixed(1)} ms (from ${legkisebb.toFixed(1)} to ${legnagyobb.toFixed(1)})`);

  const oldal = await megnyitas(kornyezet, { hash: '#teljes-100' });
  const egy = await oldal.lap.evaluate(szamitasok, adat, szamitasDb, 'insertText');
  if (egy.jelentes !== vart) {
    throw new Error('a recomputation did not give the report of teljes-100.txt');
  }
  // The page's clock is coarsened to 0.1 ms or more, so a median of many runs is the figure to read.
  console.log(`one recomputation of teljes-100.txt, median of ${szamitasDb}: ${median(egy.idok).toFixed(2)} ms`);

  const nagy = `${adat}${`${' '.repeat(79)}\n`.repeat(131072)}end\n`;
  const tiz = await oldal.lap.evaluate(szamitasok, nagy, nagyDb, 'insertFromPaste');
  if (!tiz.jelentes.startsWith(vart.slice(0, 10))) {
    throw new Error('the 10 MB paste gave no report');
  }
  console.log(`one computation of a ${(nagy.length / 1048576).toFixed(1)} MiB paste, median of ${nagyDb}: ` +
    `${median(tiz.idok).toFixed(1)} ms`);
  await bezaras(oldal);
} finally {
  await kornyezet.leallitas();
}
