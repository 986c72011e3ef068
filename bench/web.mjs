// The page's timings in headless Chromium, as a person sees them: opening it, to the paint of its first report,
// beside an empty page with the same stylesheet, the two loaded in turn from disk; an edit, from its input event to
// the next frame, and the page's work for it; a real paste of 10 MB, from its key to the next frame.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { forrasMappa, inditas, oldalMappa } from '../web/test/bongeszo.mjs';

const betoltesDb = 25;
const szerkesztesDb = 200;
const nagyDb = 3;
const adat = fs.readFileSync(path.join(forrasMappa, 'examples', 'teljes-100.txt'), 'utf8');
const vart = fs.readFileSync(path.join(forrasMappa, 'tests', 'cases', 'teljes-100.out'), 'utf8');

const median = (ertekek) => {
  const s = [...ertekek].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(2)} ms`;

// The floor of opening a page: nothing but the report's text in a <pre>, with the page's stylesheet.
function ures() {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-ures-'));
  fs.copyFileSync(path.join(oldalMappa, 'stilus.css'), path.join(mappa, 'stilus.css'));
  const html = '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>floor</title>\n' +
    '<link rel="stylesheet" href="stilus.css">\n</head>\n<body>\n' +
    `<pre id="jelentes" elementtiming="jelentes">${vart}</pre>\n</body>\n</html>\n`;
  fs.writeFileSync(path.join(mappa, 'index.html'), html);
  return mappa;
}

// In the page: when the report's text was first painted, from the start of the navigation, and what it says.
const jelentesFestese = () =>
  new Promise((kesz) => {
    new PerformanceObserver((lista, figyelo) => {
      const bejegyzes = lista.getEntries().find((e) => e.identifier === 'jelentes');
      if (bejegyzes) {
        figyelo.disconnect();
        kesz({ ido: bejegyzes.renderTime, jelentes: document.getElementById('jelentes').textContent });
      }
    }).observe({ type: 'element', buffered: true });
  });

async function megnyitas(bongeszo, url) {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1280, height: 1000 });
  await lap.goto(url);
  const festes = await lap.evaluate(jelentesFestese);
  await lap.close();
  if (festes.jelentes !== vart) {
    throw new Error(`${url} did not paint the report of teljes-100.txt`);
  }
  return festes.ido;
}

// In the page before its scripts: keeps how long the program's last run took in its worker, which it says with
// its result.
const futasIdeje = () => {
  const Eredeti = window.Worker;
  window.Worker = class extends Eredeti {
    constructor(...args) {
      super(...args);
      this.addEventListener('message', ({ data }) => {
        if (data.tipus === 'kesz') {
          window.futasIdeje = data.eredmeny.ido;
        }
      });
    }
  };
};

// In the page: n edits of the text area, alternately to each of szovegek, with a frame between them. Each one's
// work on the page's thread is its input handler, the task that shows the program's answer and the later one that
// draws its pictures, which the page measures; its time to the next frame runs from the input event to the first
// task after the frame that shows its report.
async function szerkesztesek(szovegek, n) {
  const bemenet = document.getElementById('bemenet');
  const kepkocka = () => new Promise((kesz) => requestAnimationFrame(() => {
    const csatorna = new MessageChannel();
    csatorna.port1.onmessage = () => kesz(performance.now());
    csatorna.port2.postMessage(null);
  }));
  const kiszamolva = () => new Promise((kesz) => {
    const figyelo = new MutationObserver(() => document.body.dataset.allapot !== undefined && kesz(figyelo.disconnect()));
    figyelo.observe(document.body, { attributes: true, attributeFilter: ['data-allapot'] });
  });
  const meres = (nev) => performance.getEntriesByName(nev, 'measure')[0];
  const eredmenyek = [];
  for (let i = 0; i < n; ++i) {
    await kepkocka();
    bemenet.value = szovegek[i % 2];
    const kesz = kiszamolva();
    const eleje = performance.now();
    bemenet.dispatchEvent(new InputEvent('input', { inputType: 'insertText' }));
    const kezelo = performance.now() - eleje;
    const frame = await kepkocka();
    await kesz;
    const rajzolas = meres('feladat: drawing');
    eredmenyek.push({ munka: kezelo + meres('feladat: report').duration + rajzolas.duration,
      kepkocka: Math.min(frame, rajzolas.startTime) - eleje, program: window.futasIdeje,
      jelentes: document.getElementById('jelentes').textContent });
  }
  return eredmenyek;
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
    document.getElementById('fajl').addEventListener('change', () => {
      meres.eleje = performance.now();
      minta();
    }, { capture: true, once: true });
  });
};

const kornyezet = await inditas();
const uresMappa = ures();
try {
  const oldalUrl = `${pathToFileURL(path.join(oldalMappa, 'index.html')).href}#teljes-100`;
  const uresUrl = pathToFileURL(path.join(uresMappa, 'index.html')).href;
  const padlo = [];
  const oldal = [];
  for (let i = 0; i < betoltesDb; ++i) {
    padlo.push(await megnyitas(kornyezet.bongeszo, uresUrl));
    oldal.push(await megnyitas(kornyezet.bongeszo, oldalUrl));
  }
  console.log(`from opening to the paint of the report, median of ${betoltesDb} loads each, taken in turn from disk:`);
  console.log(`  an empty page with the report in a <pre>: ${ms(median(padlo))}`);
  console.log(`  the page, on teljes-100.txt: ${ms(median(oldal))}, ${(median(oldal) / median(padlo)).toFixed(2)} ` +
    'times the empty page\'s');

  const lap = await kornyezet.bongeszo.newPage();
  await lap.setViewport({ width: 1280, height: 1000 });
  await lap.evaluateOnNewDocument(futasIdeje);
  await lap.goto(oldalUrl);
  await lap.waitForFunction(() => document.body.dataset.allapot === '0');
  // The second data set moves one sighting, which changes the picture but not the report's every line.
  const masik = adat.replace(/\n(\d+) (-?\d+) /, (_egesz, nap, no) => `\n${nap} ${Number(no) + 1} `);
  const szerkesztes = await lap.evaluate(szerkesztesek, [adat, masik], szerkesztesDb);
  if (szerkesztes.filter((_e, k) => k % 2 === 0).some((e) => e.jelentes !== vart)) {
    throw new Error('an edit back to teljes-100.txt did not give its report');
  }
  const munka = median(szerkesztes.map((e) => e.munka));
  const program = median(szerkesztes.map((e) => e.program));
  console.log(`an edit of teljes-100.txt, alternately to one of two data sets, median of ${szerkesztesDb}:`);
  console.log(`  the page's work on its thread: ${ms(munka)}; the program's run, in its worker: ${ms(program)}`);
  console.log(`  from the input event to the next frame: ${ms(median(szerkesztes.map((e) => e.kepkocka)))}`);

  const nagy = (szo) => `${adat}${`${' '.repeat(79)}\n`.repeat(131072)}${szo}\n`;
  const nagyok = [nagy('end'), nagy('last')];
  const beillesztesek = [];
  for (let i = 0; i < nagyDb; ++i) {
    await lap.evaluate(beillesztesMerese);
    await lap.evaluate((s) => navigator.clipboard.writeText(s), nagyok[i % 2]);
    await lap.focus('#bemenet');
    await lap.keyboard.down('Control');
    await lap.keyboard.press('KeyA', { commands: ['selectAll'] });
    await lap.keyboard.press('KeyV', { commands: ['paste'] });
    await lap.keyboard.up('Control');
    beillesztesek.push(await lap.evaluate(() => window.beillesztes));
  }
  console.log(`a paste of ${(nagyok[0].length / 1048576).toFixed(1)} MiB, from its key to the next frame after its ` +
    `result, median of ${nagyDb}: ${ms(median(beillesztesek))}`);

  const fajl = path.join(uresMappa, 'ures-50.txt');
  fs.writeFileSync(fajl, `${adat}${`${' '.repeat(79)}\n`.repeat(655360)}`);
  await lap.evaluate(fajlMerese);
  await (await lap.$('#fajl')).uploadFile(fajl);
  const megnyitas50 = await lap.evaluate(() => window.fajl);
  if (await lap.$eval('#jelentes', (e) => e.textContent) !== vart) {
    throw new Error('the 50 MB file did not give the report of teljes-100.txt');
  }
  console.log(`a file of 50 MiB opened: its result after ${ms(megnyitas50.ido)}; the longest task of the page's ` +
    `thread meanwhile ${megnyitas50.leghosszabb > 0 ? ms(megnyitas50.leghosszabb) : 'under 50 ms'}, a zero timeout ` +
    `at most ${ms(megnyitas50.kesesek)} late`);
  await lap.close();
} finally {
  fs.rmSync(uresMappa, { recursive: true, force: true });
  await kornyezet.leallitas();
}
