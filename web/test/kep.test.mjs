// The picture of the answers: one mark a sighting where it was made, answer 2's marks highlighted, answer 1's ringed,
// answer 4's pair joined the shorter way round, answer 3's period over the days, answer 5's birds listed. Each
// example's page is kept as a screenshot in the build tree.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { beillesztes, eredmeny, esetek, kozosOldal, szamitasra } from './bongeszo.mjs';

const kepMappa = process.env.FELADAT_KIMENET;

const oldal = kozosOldal();

// The data set as numbers, read here on its own: the header, then a record a sighting.
function adatok(szoveg) {
  const e = szoveg.replace(/^\uFEFF/, '').trim().split(/[ \t\n\v\f\r]+/).map((t) => Number(t) | 0);
  const N = e[0];
  const megfigyelesek = [];
  for (let i = 1; i <= N; ++i) {
    megfigyelesek.push({ sorszam: i, nap: e[1 + 4 * i], no: e[2 + 4 * i], ea: e[3 + 4 * i] });
  }
  return { N, H: e[2], megfigyelesek };
}

function valaszok(jelentes) {
  const s = jelentes.split('\n').map((sor) => sor.split(' ').map(Number));
  return { ismetles: s[1], kozeli: s[3].slice(1), kezdet: s[5][0], par: s[7], madarak: s[9].slice(1) };
}

const kelet = (ea) => ((ea % 360) + 360) % 360;

// What the page drew, read from its SVG.
const rajz = (lap) =>
  lap.evaluate(() => {
    const szamok = (e, ...nevek) => (e === null ? null : nevek.map((n) => Number(e.getAttribute(n))));
    const terkep = document.getElementById('terkep');
    const napok = document.getElementById('napok');
    const lathato = (e) => e.closest('[hidden]') === null;
    return {
      lathato: lathato(terkep) && lathato(napok),
      jelek: [...terkep.querySelectorAll('[data-sorszam]')].map((e) => ({
        sorszam: Number(e.dataset.sorszam), kozeli: e.classList.contains('kozeli'), hely: szamok(e, 'cx', 'cy'),
      })),
      cimkek: [...terkep.querySelectorAll('text.cimke')].flatMap((e) => e.textContent.split(', ').map(Number)),
      cimkeDobozok: [...terkep.querySelectorAll('text.cimke')].map((e) => e.getBBox())
        .map((d) => ({ x: d.x, y: d.y, width: d.width, height: d.height })),
      gyuruk: [...terkep.querySelectorAll('circle.ismetles')].filter((e) => !e.closest('.jelmagyarazat'))
        .map((e) => szamok(e, 'cx', 'cy')),
      vonalak: [...terkep.querySelectorAll('g.par line')].map((e) => szamok(e, 'x1', 'y1', 'x2', 'y2')),
      cimek: [terkep, napok].map((svg) => [svg.querySelector(':scope > title')?.textContent ?? '',
        svg.querySelector(':scope > desc')?.textContent ?? '']),
      nyar: szamok(napok.querySelector('rect.nyar'), 'x', 'width', 'y', 'height'),
      idoszak: szamok(napok.querySelector('rect.idoszak'), 'x', 'width'),
      oszlopok: [...napok.querySelectorAll('g.oszlopok rect')].map((e) => szamok(e, 'x', 'width', 'y', 'height')),
      madarak: [...document.querySelectorAll('#madarak li')].map((e) => e.textContent),
    };
  });

const kozel = (a, b, mi) => assert.ok(Math.abs(a - b) < 0.02, `${mi}: ${a} is not ${b}`);

// Checks the picture against the data set and its report.
function ellenorzes(kep, adat, v) {
  assert.ok(kep.lathato, 'the picture is hidden');
  for (const [cim, leiras] of kep.cimek) {
    assert.ok(cim.length > 0 && leiras.length > 0, 'a picture lacks its title or its text alternative');
  }

  // One mark a sighting, at east modulo 360 across and north up, both to one scale.
  assert.deepEqual(kep.jelek.map((j) => j.sorszam).sort((a, b) => a - b), adat.megfigyelesek.map((m) => m.sorszam));
  const jel = new Map(kep.jelek.map((j) => [j.sorszam, j]));
  const ms = adat.megfigyelesek;
  // The sightings furthest west and east, south and north, set the scales.
  const szelso = (kulcs, kisebb) => ms.reduce((a, m) => ((kisebb ? kulcs(m) < kulcs(a) : kulcs(m) > kulcs(a)) ? m : a));
  const [ka, kb] = [szelso((m) => kelet(m.ea), true), szelso((m) => kelet(m.ea), false)];
  const [na, nb] = [szelso((m) => m.no, true), szelso((m) => m.no, false)];
  for (const m of ms) {
    if (kelet(ka.ea) !== kelet(kb.ea)) {
      const arany = (jel.get(kb.sorszam).hely[0] - jel.get(ka.sorszam).hely[0]) / (kelet(kb.ea) - kelet(ka.ea));
      assert.ok(arany > 0, 'east does not grow to the right');
      kozel(jel.get(m.sorszam).hely[0], jel.get(ka.sorszam).hely[0] + (kelet(m.ea) - kelet(ka.ea)) * arany,
        `east of ${m.sorszam}`);
    }
    if (na.no !== nb.no) {
      const arany = (jel.get(nb.sorszam).hely[1] - jel.get(na.sorszam).hely[1]) / (nb.no - na.no);
      assert.ok(arany < 0, 'north does not grow upwards');
      kozel(jel.get(m.sorszam).hely[1], jel.get(na.sorszam).hely[1] + (m.no - na.no) * arany, `north of ${m.sorszam}`);
    }
  }

  // Answer 2's sightings highlighted and labelled, and no others.
  const rendezve = (lista) => [...lista].sort((a, b) => a - b);
  assert.deepEqual(rendezve(kep.jelek.filter((j) => j.kozeli).map((j) => j.sorszam)), rendezve(v.kozeli));
  assert.deepEqual(rendezve(kep.cimkek), rendezve(v.kozeli));
  // Labels on one line with less than a few pixels between them would read as one number.
  kep.cimkeDobozok.forEach((a, i) => kep.cimkeDobozok.slice(i + 1).forEach((b) => {
    const egySorban = a.y < b.y + b.height && b.y < a.y + a.height;
    const koz = Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    assert.ok(!egySorban || koz >= 3, `two labels run into each other: ${JSON.stringify([a, b])}`);
  }));

  // Answer 1's sighting ringed where its marks are; none when no sighting is repeated.
  const helyen = (no, ea) => ms.filter((m) => m.no === no && m.ea === ea).map((m) => jel.get(m.sorszam).hely);
  const [ismNo, ismEa] = v.ismetles;
  const ismetelt = ms.some((m, i) => ms.slice(i + 1).some((o) => o.nap === m.nap && o.no === m.no && o.ea === m.ea));
  assert.equal(kep.gyuruk.length, ismetelt ? 1 : 0, 'the rings');
  if (ismetelt) {
    kozel(kep.gyuruk[0][0], helyen(ismNo, ismEa)[0][0], 'the ring across');
    kozel(kep.gyuruk[0][1], helyen(ismNo, ismEa)[0][1], 'the ring up');
  }

  // Answer 4's pair joined from mark to mark, across the edge when that is the shorter way round.
  if (adat.N < 2) {
    assert.equal(kep.vonalak.length, 0);
  } else {
    const [no1, ea1, no2, ea2] = v.par;
    const [p, q] = [helyen(no1, ea1)[0], helyen(no2, ea2)[0]];
    const vegek = kep.vonalak.flatMap(([x1, y1, x2, y2]) => [[x1, y1], [x2, y2]]);
    const vegpont = (pont) => vegek.some((e) => Math.abs(e[0] - pont[0]) < 0.02 && Math.abs(e[1] - pont[1]) < 0.02);
    assert.ok(vegpont(p) && vegpont(q),
      `the pair's line does not end at its sightings: ${JSON.stringify(kep.vonalak)}`);
    const atEr = Math.abs(kelet(ea1) - kelet(ea2)) > 180;
    assert.equal(kep.vonalak.length, atEr ? 2 : 1, 'the pair\'s line is not the shorter way round');
    if (atEr) {
      // Two pieces, each from a sighting to an edge, meeting the edges at one height.
      const ugyanott = (a, b) => Math.abs(a[0] - b[0]) < 0.02 && Math.abs(a[1] - b[1]) < 0.02;
      const szelek = vegek.filter((e) => !ugyanott(e, p) && !ugyanott(e, q));
      assert.equal(szelek.length, 2);
      kozel(szelek[0][1], szelek[1][1], 'where the line crosses the edge');
      assert.ok(Math.abs(szelek[0][0] - szelek[1][0]) > Math.abs(p[0] - q[0]), 'the pieces do not run to the edges');
    }
  }

  // Answer 3's period: from its start day, H days long, within the year; the summer, days 151 to 242, sets the scale.
  const nap = kep.nyar[1] / 92;
  const elso = kep.nyar[0] - 150 * nap;
  kozel(kep.idoszak[0], elso + (v.kezdet - 1) * nap, 'the period\'s start');
  kozel(kep.idoszak[1], Math.max(0, Math.min(adat.H, 366 - v.kezdet)) * nap, 'the period\'s length');
  // Sightings per day: one bar a day that has any, days 1 to 365, a day wide and as tall as its count.
  const napiDb = new Map();
  for (const m of ms.filter((m) => m.nap >= 1)) {
    napiDb.set(m.nap, (napiDb.get(m.nap) ?? 0) + 1);
  }
  const egyseg = Math.max(...kep.oszlopok.map((o) => o[3])) / Math.max(...napiDb.values());
  const rajzolt = new Map(kep.oszlopok.map(([x, szel, y, mag]) => {
    kozel(szel, nap, 'a bar\'s width');
    kozel(y + mag, kep.nyar[2] + kep.nyar[3], 'a bar\'s foot');
    return [Math.round((x - elso) / nap) + 1, Math.round(mag / egyseg)];
  }));
  assert.deepEqual(rajzolt, napiDb);

  assert.deepEqual(kep.madarak, v.madarak.map((m) => `bird ${m}`));
}

describe('each example', () => {
  for (const eset of esetek().filter((e) => e.pelda)) {
    test(eset.nev, async () => {
      const { lap } = oldal;
      await szamitasra(lap, () => lap.select('#peldak', eset.nev));
      const mutatott = await eredmeny(lap);
      assert.equal(mutatott.jelentes, eset.ki.toString('utf8'));
      ellenorzes(await rajz(lap), adatok(eset.adat.toString('utf8')), valaszok(mutatott.jelentes));
      fs.mkdirSync(kepMappa, { recursive: true });
      await lap.screenshot({ path: path.join(kepMappa, `${eset.nev}.png`), fullPage: true });
    });
  }
});

// Data sets whose picture has a catch: a repeat at -1 -1, which the report writes as it writes none; a sighting
// there that is not repeated; a pair whose shorter way crosses the edge, one that goes straight at exactly half the
// circle, one sighting alone, a period that runs past the year's end and one of no days.
const kulonlegesek = {
  'repeat at -1 -1': '2 5 1 0 0\n10 -1 -1 1\n10 -1 -1 2\n',
  'unrepeated at -1 -1': '2 5 1 0 0\n10 -1 -1 1\n11 -1 -1 2\n',
  'across the edge': '3 5 1 0 0\n5 10 -350 1\n6 -20 350 2\n7 0 100 3\n',
  'half the circle': '2 5 1 0 0\n5 0 90 1\n6 7 270 2\n',
  'one sighting': '1 5 1 0 0\n5 3 3 1\n',
  'period past the year': '2 5 50 0 0\n330 0 0 1\n360 1 1 2\n',
  'no days': '2 5 -3 0 0\n330 0 0 1\n360 1 1 2\n',
  'all north alike, day 0': '2 5 1 7 0\n0 7 10 1\n0 7 20 1\n',
};

describe('drawn to the data', () => {
  for (const [nev, szoveg] of Object.entries(kulonlegesek)) {
    test(nev, async () => {
      const { lap } = oldal;
      await beillesztes(lap, szoveg);
      const mutatott = await eredmeny(lap);
      assert.equal(mutatott.allapot, '0', mutatott.uzenet);
      ellenorzes(await rajz(lap), adatok(szoveg), valaszok(mutatott.jelentes));
    });
  }

  test('nothing drawn without a report', async () => {
    const { lap } = oldal;
    await beillesztes(lap, '2 5 1 0 0\n10 -1 -1 1\n');
    const kep = await rajz(lap);
    assert.equal((await eredmeny(lap)).allapot, '1');
    assert.equal(kep.lathato, false);
    assert.deepEqual([kep.jelek.length, kep.vonalak.length, kep.madarak.length], [0, 0, 0]);
    assert.equal(await lap.$eval('#nincs-kep', (e) => e.hidden), false);
  });
});
