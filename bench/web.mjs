// The page's timings as a person waits for them, in the engine of FELADAT_MOTOR (Chromium or Firefox), opened from
// disk. In three runs, each in a browser of its own: loads in turn of a floor (an empty page with the report in a
// <pre> and the page's stylesheet), a peer (a plain-JavaScript page that computes the same report, egyszeru.mjs) and
// the page, at an example and with a text restored from the tab's sessionStorage, each to the paint of the report;
// in Chromium, an edit of one bird, from a trace of the renderer (nyom.mjs). Then, in Chromium, a real paste of
// 10 MiB and a file of 50 MiB opened. With --planted, only the check of the edit's figure on copies of the page with
// a busy loop planted in what an edit draws. With FELADAT_MELLETTE, the folder of another build of the page, such as
// one of an earlier commit, that page is timed too, in turn with this one, load by load and edit by edit, so that
// the machine's load falls on both alike.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { forrasMappa, inditas, oldalMappa } from '../web/test/bongeszo.mjs';
import { motor } from '../web/test/motorok.mjs';
import { jelentes } from './egyszeru.mjs';
import { nyomKategoriak, szerkesztesek, vegeJel } from './nyom.mjs';

// RUNS, LOADS and EDITS set how many runs there are, and how many loads of each kind and edits each run times.
const szamKornyezetbol = (nev, alap) => {
  const ertek = Number(process.env[nev] ?? alap);
  if (!Number.isInteger(ertek) || ertek < 1) {
    throw new Error(`${nev} is not a whole number of 1 or more`);
  }
  return ertek;
};
const futasDb = szamKornyezetbol('RUNS', 3);
const betoltesDb = szamKornyezetbol('LOADS', 15);
const szerkesztesDb = szamKornyezetbol('EDITS', 50);
const nagyDb = 3;
const beultetett = process.argv.includes('--planted');
const mellette = process.env.FELADAT_MELLETTE ? path.resolve(process.env.FELADAT_MELLETTE) : null;
const adat = fs.readFileSync(path.join(forrasMappa, 'examples', 'teljes-100.txt'), 'utf8');
const vart = fs.readFileSync(path.join(forrasMappa, 'tests', 'cases', 'teljes-100.out'), 'utf8');
if (jelentes(adat) !== vart) {
  throw new Error('the plain-JavaScript peer does not write the report of teljes-100.txt');
}

const median = (ertekek) => {
  const s = [...ertekek].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const varakozas = (ms) => new Promise((kesz) => setTimeout(kesz, ms));
// How long a tab is left idle after its last result before it is reloaded: the page loads its program on its own
// thread when it is idle after the worker's first result.
const nyugalom = 300;
const ideiglenes = [];

// A folder of its own holding the page's stylesheet and the files given.
function mappa(nev, fajlok) {
  const ut = fs.mkdtempSync(path.join(os.tmpdir(), `feladat-${nev}-`));
  ideiglenes.push(ut);
  fs.copyFileSync(path.join(oldalMappa, 'stilus.css'), path.join(ut, 'stilus.css'));
  for (const [fajl, tartalom] of Object.entries(fajlok)) {
    fs.writeFileSync(path.join(ut, fajl), tartalom);
  }
  return pathToFileURL(path.join(ut, 'index.html')).href;
}

const lap = (cim, torzs, fej = '') => '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
  `<title>${cim}</title>\n<link rel="stylesheet" href="stilus.css">\n${fej}</head>\n<body>\n${torzs}</body>\n</html>\n`;

// The floor: nothing but the report's text, as the page's HTML would carry it.
const padloUrl = () => mappa('padlo', {
  'index.html': lap('floor', `<pre id="jelentes" elementtiming="jelentes">${vart}</pre>\n`),
});

// The peer: the data set in a template, as the page carries its examples, and a classic script that writes its
// report.
const tarsUrl = () => mappa('tars', {
  'index.html': lap('peer', `<pre id="jelentes" elementtiming="jelentes"></pre>\n` +
    `<template id="adat">${adat}</template>\n`, '<script src="egyszeru.js" defer></script>\n'),
  'egyszeru.js': `${jelentes}\ndocument.getElementById('jelentes').textContent = ` +
    'jelentes(document.getElementById(\'adat\').content.textContent);\n',
});

// In the page, before its own scripts: the probe of the report's paint for an engine without Element Timing
// (Firefox), and beside it in Chromium: the first task after the frame in which #jelentes first holds vart. It
// watches the document as it is built, so it sees the report however it comes: in the HTML, from a script, from a
// worker.
const festesProbaja = (vartJelentes) => {
  window.jelentesFestve = new Promise((kesz) => {
    const figyelo = new MutationObserver(() => {
      if (document.getElementById('jelentes')?.textContent === vartJelentes) {
        figyelo.disconnect();
        requestAnimationFrame(() => {
          const csatorna = new MessageChannel();
          csatorna.port1.onmessage = () => kesz(performance.now());
          csatorna.port2.postMessage(null);
        });
      }
    });
    figyelo.observe(document, { childList: true, subtree: true, characterData: true });
  });
};

// In the page: the paint of the report by Element Timing, where the engine has it, and by the probe, both from the
// start of the navigation; and what the page shows.
const festesIdeje = async () => {
  const elem = PerformanceObserver.supportedEntryTypes.includes('element') ? await new Promise((kesz) => {
    new PerformanceObserver((lista, figyelo) => {
      const bejegyzes = lista.getEntries().find((e) => e.identifier === 'jelentes');
      if (bejegyzes) {
        figyelo.disconnect();
        kesz(bejegyzes.renderTime);
      }
    }).observe({ type: 'element', buffered: true });
  }) : null;
  return { elem, proba: await window.jelentesFestve, jelentes: document.getElementById('jelentes').textContent,
    cim: location.hash };
};

// One timed load: a tab that has just shown the page at url, and has been idle for a moment after its last result,
// is reloaded, so that nothing of the last load's own work falls in the next one's. With tarolt the text of
// teljes-100 is first put in the text area, which the page keeps in the tab's sessionStorage and brings back on the
// reload.
async function betoltes(bongeszo, { url, tarolt = false }) {
  const l = await bongeszo.newPage();
  let festes;
  try {
    await l.setViewport({ width: 1280, height: 1000 });
    await l.evaluateOnNewDocument(festesProbaja, vart);
    await l.goto(url);
    if (tarolt) {
      // The page at its address alone starts with its first example.
      await l.waitForFunction(() => document.body.dataset.allapot !== undefined);
      await l.$eval('#bemenet', (e, szoveg) => {
        e.value = szoveg;
        e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
      }, adat);
      await l.waitForFunction(() => document.body.dataset.allapot !== undefined);
    } else {
      await l.evaluate(() => window.jelentesFestve);
    }
    await l.waitForFunction(() => document.getElementById('bemenet') === null ||
      document.body.dataset.allapot !== undefined);
    await varakozas(nyugalom);
    await l.reload();
    festes = await l.evaluate(festesIdeje);
  } finally {
    await l.close();
  }
  if (festes.jelentes !== vart || festes.cim !== (tarolt ? '' : new URL(url).hash)) {
    throw new Error(`${url}${tarolt ? ' with a text restored' : ''} did not paint the report of teljes-100.txt`);
  }
  return festes;
}

// The line of sighting 2, whose bird 13 the edits make 14 (a bird that no other sighting has) and 13 again, so that
// the report's last line changes with each.
const szerkesztettSor = '\n267 50 196 1';

// In the page, between edits: the mark that ends the last edit's trace window, what the page then showed, and the
// bird's last digit selected, which the next key replaces.
const elokeszites = (jel, szerkesztett) => {
  performance.mark(jel);
  const bemenet = document.getElementById('bemenet');
  const hely = bemenet.value.indexOf(szerkesztett) + szerkesztett.length;
  bemenet.setSelectionRange(hely, hely + 1);
  return { hely, allapot: document.body.dataset.allapot, jelentes: document.getElementById('jelentes').textContent,
    beultetes: window.beultetesDb };
};

// n edits of the page at url, each a real key, under a trace: each edit's figures (nyom.mjs).
async function szerkesztesMerese(bongeszo, url, n) {
  const l = await bongeszo.newPage();
  let nyom;
  const allasok = [];
  try {
    await l.setViewport({ width: 1280, height: 1000 });
    await l.goto(`${url}#teljes-100`);
    await l.waitForFunction(() => document.body.dataset.allapot === '0');
    // A person's first key comes later than the page's first moment.
    await varakozas(1000);
    await l.focus('#bemenet');
    await l.tracing.start({ categories: nyomKategoriak });
    for (let k = 0; k <= n; ++k) {
      allasok.push(await l.evaluate(elokeszites, vegeJel, szerkesztettSor));
      if (k < n) {
        // The selection's frame passes first; a person's next key comes later than the edit's last frame.
        await varakozas(100);
        await l.keyboard.press(k % 2 === 0 ? '4' : '3');
        await varakozas(300);
      }
    }
    nyom = JSON.parse(Buffer.from(await l.tracing.stop()).toString('utf8'));
  } finally {
    await l.close();
  }
  allasok.forEach((a, k) => {
    const visszaallitva = k % 2 === 0;
    if (a.hely < szerkesztettSor.length || a.allapot !== '0' || (a.jelentes === vart) !== visszaallitva) {
      throw new Error(`edit ${k} of teljes-100.txt did not show its report`);
    }
  });
  const eredmeny = szerkesztesek(nyom.traceEvents);
  if (eredmeny.length !== n) {
    throw new Error(`the trace holds ${eredmeny.length} keys of ${n}`);
  }
  return { eredmeny, beultetes: allasok[n].beultetes };
}

// In a copy of the page, after its own scripts: a busy loop of ms milliseconds in the first task after each edit's
// input that changes what the result's sections show (the report, the words, the pictures, the table), counted in
// window.beultetesDb. It watches the DOM rather than wrapping a function of the page, so it holds whatever the
// page's script calls its parts and however it changes the DOM.
const beultetes = (ms) => `(() => {
  let elesitve = false;
  window.beultetesDb = 0;
  window.addEventListener('beforeinput', () => { elesitve = true; }, true);
  const figyelo = new MutationObserver(() => {
    if (elesitve) {
      elesitve = false;
      window.beultetesDb += 1;
      const vege = performance.now() + ${ms};
      while (performance.now() < vege);
    }
  });
  for (const id of ['eredmeny', 'kep']) {
    figyelo.observe(document.getElementById(id), { childList: true, subtree: true, attributes: true,
      characterData: true });
  }
})();
`;

function beultetettMasolat(ms) {
  const ut = fs.mkdtempSync(path.join(os.tmpdir(), `feladat-beultetes-${ms}-`));
  ideiglenes.push(ut);
  fs.cpSync(oldalMappa, ut, { recursive: true });
  const index = path.join(ut, 'index.html');
  const html = fs.readFileSync(index, 'utf8');
  if (!html.includes('</head>')) {
    throw new Error('the page\'s index.html has no </head>');
  }
  fs.writeFileSync(index, html.replace('</head>', '<script src="beultetes.js" defer></script>\n</head>'));
  fs.writeFileSync(path.join(ut, 'beultetes.js'), beultetes(ms));
  return pathToFileURL(index).href;
}

// --- Printing ---------------------------------------------------------------------------------------------------

const szam = (x, tizedes = 1) => x.toFixed(tizedes).padStart(7);
function sor(cimke, ertekek, egyseg = 'ms', tizedes = 1) {
  const tartomany = `${Math.min(...ertekek).toFixed(tizedes)} to ${Math.max(...ertekek).toFixed(tizedes)}`;
  console.log(`  ${cimke.padEnd(58)}${ertekek.map((x) => szam(x, tizedes)).join('')}  ${egyseg.padEnd(3)}` +
    `(${tartomany})`);
}

// What munka gives with a browser of its own, which is closed after.
async function bongeszovel(munka) {
  const kornyezet = await inditas();
  try {
    return await munka(kornyezet.bongeszo);
  } finally {
    await kornyezet.leallitas();
  }
}

const oldalUrl = pathToFileURL(path.join(oldalMappa, 'index.html')).href;
// The pages timed: this build's, and the one beside it.
const oldalak = [{ nev: 'the page', url: oldalUrl }];
if (mellette !== null) {
  if (!fs.existsSync(path.join(mellette, 'index.html'))) {
    throw new Error(`FELADAT_MELLETTE=${mellette} holds no index.html`);
  }
  oldalak.push({ nev: 'the page beside', url: pathToFileURL(path.join(mellette, 'index.html')).href });
}

async function betoltesek() {
  // Every kind is timed the same way, as a reload of a tab that has just shown it.
  const fajtak = [
    { nev: 'floor: an empty page with the report in a <pre>', url: padloUrl() },
    { nev: 'peer: a plain-JavaScript page computing the report', url: tarsUrl() },
    ...oldalak.flatMap((o) => [
      { nev: `${o.nev} at #teljes-100`, url: `${o.url}#teljes-100`, oldal: o, pelda: true },
      { nev: `${o.nev} with the same text restored from the tab`, url: o.url, tarolt: true, oldal: o },
    ]),
  ];
  const futasok = [];
  for (let f = 0; f < futasDb; ++f) {
    futasok.push(await bongeszovel(async (bongeszo) => {
      const meresek = fajtak.map(() => []);
      for (let i = 0; i < betoltesDb; ++i) {
        for (const [k, fajta] of fajtak.entries()) {
          meresek[k].push(await betoltes(bongeszo, fajta));
        }
      }
      // The pages' edits in blocks, taken in turn.
      const oldalankent = oldalak.map(() => []);
      if (motor === 'chromium') {
        const blokk = Math.ceil(szerkesztesDb / blokkDb);
        for (let b = 0; b < blokkDb; ++b) {
          for (const [k, o] of oldalak.entries()) {
            oldalankent[k].push(...(await szerkesztesMerese(bongeszo, o.url, blokk)).eredmeny);
          }
        }
      }
      return { betoltesek: meresek, szerkesztesek: oldalankent };
    }));
  }

  const modok = [['proba', 'the in-page probe: the first task after the frame that holds the report']];
  if (motor === 'chromium') {
    modok.unshift(['elem', 'Element Timing: the report\'s text painted']);
  }
  for (const [mod, leiras] of modok) {
    console.log(`${motor}, from the start of a reload to the report, by ${leiras}; median of ${betoltesDb} loads ` +
      `each, in turn, in each of ${futasDb} runs:`);
    const medianok = fajtak.map((_f, k) => futasok.map((fu) => median(fu.betoltesek[k].map((m) => m[mod]))));
    fajtak.forEach((fajta, k) => sor(fajta.nev, medianok[k]));
    const arany = (a, b) => a.map((x, i) => x / b[i]);
    const [padlo, tars] = medianok;
    sor('floor / peer', arany(padlo, tars), '', 2);
    for (const o of oldalak) {
      const pelda = medianok[fajtak.findIndex((fa) => fa.oldal === o && fa.pelda)];
      const tarolt = medianok[fajtak.findIndex((fa) => fa.oldal === o && fa.tarolt)];
      sor(`${o.nev} at #teljes-100 / peer`, arany(pelda, tars), '', 2);
      sor(`${o.nev} restored / peer`, arany(tarolt, tars), '', 2);
      sor(`${o.nev} restored / ${o.nev} at #teljes-100`, arany(tarolt, pelda), '', 2);
      sor(`${o.nev} at #teljes-100 / floor`, arany(pelda, padlo), '', 2);
    }
  }
  if (motor === 'chromium') {
    oldalak.forEach((o, k) => szerkesztesKiirasa(o.nev, futasok.map((fu) => fu.szerkesztesek[k])));
  }
}

// Each run's medians of an edit's figures.
function szerkesztesKiirasa(nev, futasok) {
  console.log(`${nev}, an edit of teljes-100.txt (one key, one bird changed), traced; median of ${szerkesztesDb} ` +
    `edits in each of ${futasDb} runs:`);
  const m = (kulcs) => futasok.map((e) => median(e.map((x) => x[kulcs])));
  sor('the main thread\'s tasks, key to last frame, frames included', m('munka'));
  sor('  the same tasks\' CPU time, the thread\'s own', m('munkaCpu'));
  sor('  of them the frames\' tasks', m('kepkockakMunkaja'));
  for (const [kulcs, cimke] of [['stilus', 'style'], ['elrendezes', 'layout'], ['festes', 'paint'],
    ['atadas', 'layerize and commit']]) {
    sor(`    ${cimke}`, m(kulcs));
  }
  sor('the worker thread\'s tasks meanwhile', m('munkas'));
  sor('from the key\'s task to the draw of the last frame', m('kepkockaig'));
  sor('  the same, the slowest edit of the run', futasok.map((e) => Math.max(...e.map((x) => x.kepkockaig))));
  sor('the main thread\'s tasks, the slowest edit of the run', futasok.map((e) => Math.max(...e.map((x) => x.munka))));
  sor('frames painted', m('kepkockaDb'), '', 0);
  const eloszlas = new Map();
  for (const x of futasok.flat()) {
    eloszlas.set(x.kepkockaDb, (eloszlas.get(x.kepkockaDb) ?? 0) + 1);
  }
  console.log(`    of all ${futasok.flat().length} edits: ${[...eloszlas].sort((a, b) => a[0] - b[0])
    .map(([db, hany]) => `${hany} painted ${db}`).join(', ')}`);
}

// The check of the edit's figure: the page, and two copies of it watched as beultetes says, with no loop and with a
// loop of 10 ms, in blocks of edits taken in turn, so that what other processes do to the machine meanwhile falls
// on all three alike. The loop's copy is to rise by about 10 ms over the copy without it.
const blokkDb = 5;

async function beultetesProbaja() {
  const valtozatok = [
    { nev: 'the page', url: oldalUrl },
    { nev: 'a copy with the DOM watched, no loop', url: beultetettMasolat(0) },
    { nev: 'a copy with a 10 ms loop planted', url: beultetettMasolat(10) },
  ];
  const futasok = valtozatok.map(() => []);
  const blokk = Math.ceil(szerkesztesDb / blokkDb);
  for (let f = 0; f < futasDb; ++f) {
    const futas = await bongeszovel(async (bongeszo) => {
      const valtozatonkent = valtozatok.map(() => []);
      for (let b = 0; b < blokkDb; ++b) {
        for (const [k, v] of valtozatok.entries()) {
          const { eredmeny, beultetes: db } = await szerkesztesMerese(bongeszo, v.url, blokk);
          if (k > 0 && db !== blokk) {
            throw new Error(`the planted loop ran ${db} times in ${blokk} valtozatonkent`);
          }
          valtozatonkent[k].push(...eredmeny);
        }
      }
      return valtozatonkent;
    });
    futas.forEach((e, k) => futasok[k].push(e));
  }
  valtozatok.forEach((v, k) => szerkesztesKiirasa(v.nev, futasok[k]));
  const emelkedes = (kulcs) => futasok[2].map((e, i) => median(e.map((x) => x[kulcs])) -
    median(futasok[1][i].map((x) => x[kulcs])));
  const osszesen = (kulcs) => median(futasok[2].flat().map((x) => x[kulcs])) -
    median(futasok[1].flat().map((x) => x[kulcs]));
  console.log('the rise of the planted loop\'s copy over the copy without it, in each run:');
  for (const [kulcs, cimke] of [['munka', 'the main thread\'s tasks'], ['munkaCpu', 'their CPU time'],
    ['kepkockaig', 'the time to the draw of the last frame']]) {
    sor(cimke, emelkedes(kulcs));
    console.log(`    of all ${futasok[2].flat().length} edits together: ${osszesen(kulcs).toFixed(1)} ms`);
  }
  // The loop takes 10 ms of the thread's wall-clock time whatever else runs. Other processes on a shared machine
  // stretch an edit's tasks by a few ms either way from one edit to the next (15 to 35 ms here, under a load of 30
  // on 15 cores), so the median of all edits is held to 10 ms within 3: a loop missed or counted twice is far out.
  const munka = osszesen('munka');
  if (Math.abs(munka - 10) > 3) {
    throw new Error(`the edit's figure rose by ${munka.toFixed(1)} ms with a loop of 10 ms planted`);
  }
  console.log(`the check holds: the edit's figure rose by ${munka.toFixed(1)} ms`);
}

// In the page: the time from the next Ctrl+V's key to the first task after the frame that follows the result.
const beillesztesMerese = () => {
  window.beillesztes = new Promise((kesz) => {
    let eleje = 0;
    document.addEventListener('keydown', (e) => {
      if (e.key === 'v') {
        eleje = e.timeStamp;
      }
    }, { capture: true });
    new MutationObserver((_valtozasok, figyelo) => {
      if (document.body.dataset.allapot !== undefined) {
        figyelo.disconnect();
        requestAnimationFrame(() => {
          const csatorna = new MessageChannel();
          csatorna.port1.onmessage = () => kesz(performance.now() - eleje);
          csatorna.port2.postMessage(null);
        });
      }
    }).observe(document.body, { attributes: true, attributeFilter: ['data-allapot'] });
  });
};

// In the page: from the file chooser's change to the status, the longest task of the page's thread meanwhile, as
// the browser tells tasks of 50 ms or more, and how late a zero timeout came back at the most.
const fajlMerese = () => {
  window.fajl = new Promise((kesz) => {
    const meres = { eleje: 0, leghosszabb: 0, kesesek: 0 };
    new PerformanceObserver((lista) => {
      for (const e of lista.getEntries()) {
        meres.leghosszabb = Math.max(meres.leghosszabb, e.duration);
      }
    }).observe({ type: 'longtask' });
    const minta = () => {
      const mikor = performance.now();
      setTimeout(() => {
        meres.kesesek = Math.max(meres.kesesek, performance.now() - mikor);
        if (document.body.dataset.allapot === undefined) {
          setTimeout(minta, 10);
        } else {
          kesz({ ...meres, ido: performance.now() - meres.eleje });
        }
      });
    };
    // The status goes as the file is chosen, as the page takes it away only once it has read the file's first part.
    document.getElementById('fajl').addEventListener('change', () => {
      delete document.body.dataset.allapot;
      meres.eleje = performance.now();
      minta();
    }, { capture: true, once: true });
  });
};

function nagyBemenetek() {
  return bongeszovel(async (bongeszo) => {
    const l = await bongeszo.newPage();
    await l.setViewport({ width: 1280, height: 1000 });
    await l.goto(`${oldalUrl}#teljes-100`);
    await l.waitForFunction(() => document.body.dataset.allapot === '0');
    const nagy = (szo) => `${adat}${`${' '.repeat(79)}\n`.repeat(131072)}${szo}\n`;
    const nagyok = [nagy('end'), nagy('last')];
    const beillesztesek = [];
    for (let i = 0; i < nagyDb; ++i) {
      await l.evaluate(beillesztesMerese);
      await l.evaluate((s) => navigator.clipboard.writeText(s), nagyok[i % 2]);
      await l.focus('#bemenet');
      await l.keyboard.down('Control');
      await l.keyboard.press('KeyA', { commands: ['selectAll'] });
      await l.keyboard.press('KeyV', { commands: ['paste'] });
      await l.keyboard.up('Control');
      beillesztesek.push(await l.evaluate(() => window.beillesztes));
    }
    console.log(`a paste of ${(nagyok[0].length / 1048576).toFixed(1)} MiB, from its key to the first task after the ` +
      `frame that follows its result, median of ${nagyDb}: ${median(beillesztesek).toFixed(0)} ms`);

    const ut = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-nagy-')), 'ures-50.txt');
    ideiglenes.push(path.dirname(ut));
    fs.writeFileSync(ut, `${adat}${`${' '.repeat(79)}\n`.repeat(655360)}`);
    await l.evaluate(fajlMerese);
    await (await l.$('#fajl')).uploadFile(ut);
    const fajl = await l.evaluate(() => window.fajl);
    if (await l.$eval('#jelentes', (e) => e.textContent) !== vart) {
      throw new Error('the 50 MiB file did not give the report of teljes-100.txt');
    }
    console.log(`a file of 50 MiB opened: its result after ${fajl.ido.toFixed(0)} ms; the longest task of the ` +
      `page's thread meanwhile ${fajl.leghosszabb > 0 ? `${fajl.leghosszabb.toFixed(0)} ms` : 'under 50 ms'}, a ` +
      `zero timeout at most ${fajl.kesesek.toFixed(1)} ms late`);
  });
}

try {
  if (beultetett) {
    await beultetesProbaja();
  } else {
    await betoltesek();
    if (motor === 'chromium') {
      await nagyBemenetek();
    }
  }
} finally {
  for (const ut of ideiglenes) {
    fs.rmSync(ut, { recursive: true, force: true });
  }
}
