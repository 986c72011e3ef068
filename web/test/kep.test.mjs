// The picture of the answers: one mark a sighting where it was made, answer 2's marks highlighted, answer 1's ringed,
// answer 4's pair joined the shorter way round, answer 3's period over the days, answer 5's birds listed. Each
// example's page is kept as a screenshot in the build tree.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { beillesztes, eredmeny, esetek, kimenet, kozosOldal, peldaValasztasa } from './bongeszo.mjs';

const oldal = kozosOldal();

// The report's section lines, each its numbers: sections 1 to 5 are lines 2, 4, 6, 8 and 10.
const szakaszok = (jelentes) => jelentes.split('\n').filter((_, k) => k % 2 === 1).map((s) => s.split(' ').map(Number));

// Where a mark goes across: east values a whole turn apart name one meridian.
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
      jelek: [...terkep.querySelectorAll('circle.megfigyeles[data-sorszam]')].map((e) => ({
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
      madarak: document.querySelector('#valaszok [data-valasz="5"]').textContent,
      futas: window.feladatFutas,
      jelentes: document.getElementById('jelentes').textContent,
    };
  });

const kozel = (a, b, mi) => assert.ok(Math.abs(a - b) < 0.02, `${mi}: ${a} is not ${b}`);

// What each check of a picture reads: the picture, the run's record, the report's sections, and each mark by its
// sighting's number.
function ellenorzendo(kep) {
  const { futas } = kep;
  return {
    kep,
    futas,
    sorszamok: Array.from({ length: futas.N }, (_, k) => k + 1),
    hely: (i) => futas.megfigyelesek[i].koordinata,
    jel: new Map(kep.jelek.map((j) => [j.sorszam, j])),
    szakasz: szakaszok(kep.jelentes),
  };
}

const rendezve = (lista) => [...lista].sort((a, b) => a - b);

// The picture checked against the run's record, and the record's answers against the report the program wrote, a
// part at a time: each names what it checks when it fails.
const ellenorzesek = {
  'the pictures, titled and described': ({ kep }) => {
    assert.ok(kep.lathato, 'the picture is hidden');
    for (const [cim, leiras] of kep.cimek) {
      assert.ok(cim.length > 0 && leiras.length > 0, 'a picture lacks its title or its text alternative');
    }
  },

  // One mark a sighting, at east modulo 360 across and north up, both to one scale.
  'the marks, one a sighting, to scale': ({ kep, sorszamok, hely, jel }) => {
    assert.deepEqual(kep.jelek.map((j) => j.sorszam).sort((a, b) => a - b), sorszamok);
    // The sightings furthest west and east, south and north, set the scales.
    const szelso = (kulcs, kisebb) =>
      sorszamok.reduce((a, i) => ((kisebb ? kulcs(i) < kulcs(a) : kulcs(i) > kulcs(a)) ? i : a));
    const [ka, kb] = [szelso((i) => kelet(hely(i).Ea), true), szelso((i) => kelet(hely(i).Ea), false)];
    const [na, nb] = [szelso((i) => hely(i).No, true), szelso((i) => hely(i).No, false)];
    for (const i of sorszamok) {
      if (kelet(hely(ka).Ea) !== kelet(hely(kb).Ea)) {
        const arany = (jel.get(kb).hely[0] - jel.get(ka).hely[0]) / (kelet(hely(kb).Ea) - kelet(hely(ka).Ea));
        assert.ok(arany > 0, 'east does not grow to the right');
        kozel(jel.get(i).hely[0], jel.get(ka).hely[0] + (kelet(hely(i).Ea) - kelet(hely(ka).Ea)) * arany,
          `east of ${i}`);
      }
      if (hely(na).No !== hely(nb).No) {
        const arany = (jel.get(nb).hely[1] - jel.get(na).hely[1]) / (hely(nb).No - hely(na).No);
        assert.ok(arany < 0, 'north does not grow upwards');
        kozel(jel.get(i).hely[1], jel.get(na).hely[1] + (hely(i).No - hely(na).No) * arany, `north of ${i}`);
      }
    }
  },

  // Answer 1's sighting ringed on its mark, none when no sighting is repeated: the report's position.
  'answer 1, the repeated sighting ringed': ({ kep, futas, hely, jel, szakasz: [ismetles] }) => {
    const ism = futas.ismeteltSorszam;
    assert.deepEqual(ismetles, ism === 0 ? [-1, -1] : [hely(ism).No, hely(ism).Ea], 'the repeated sighting');
    assert.equal(kep.gyuruk.length, ism === 0 ? 0 : 1, 'the rings');
    if (ism !== 0) {
      kozel(kep.gyuruk[0][0], jel.get(ism).hely[0], 'the ring across');
      kozel(kep.gyuruk[0][1], jel.get(ism).hely[1], 'the ring up');
    }
  },

  // Answer 2's sightings highlighted and labelled, and no others: the report's.
  'answer 2, the summer\'s near sightings highlighted and labelled': ({ kep, futas, szakasz: [, kozeli] }) => {
    assert.deepEqual(futas.nyariKozeli, kozeli.slice(1), 'the record\'s summer sightings are not the report\'s');
    assert.deepEqual(rendezve(kep.jelek.filter((j) => j.kozeli).map((j) => j.sorszam)), rendezve(futas.nyariKozeli));
    assert.deepEqual(rendezve(kep.cimkek), rendezve(futas.nyariKozeli));
    // Labels on one line with less than a few pixels between them would read as one number.
    kep.cimkeDobozok.forEach((a, i) => kep.cimkeDobozok.slice(i + 1).forEach((b) => {
      const egySorban = a.y < b.y + b.height && b.y < a.y + a.height;
      const koz = Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width));
      assert.ok(!egySorban || koz >= 3, `two labels run into each other: ${JSON.stringify([a, b])}`);
    }));
  },

  // Answer 3's period: from the report's start day to the last day the record says it covers; the summer's band
  // sets the scale. Sightings per day: one bar a day that has any, a day wide and as tall as its count.
  'answer 3, the period over the days': ({ kep, futas, szakasz: [, , kezdet] }) => {
    assert.equal(futas.maxIdoszamKezdete, kezdet[0], 'the period\'s start');
    // H days from the start, cut at the year's end, and none for an H below 1: worked out here, so that a record
    // carrying a wrong last day fails.
    const vege = futas.H < 1 ? kezdet[0] - 1 : Math.min(kezdet[0] + futas.H - 1, futas.MaxNap);
    assert.equal(futas.idoszakVege, vege, 'the period\'s last day');
    const nap = kep.nyar[1] / (futas.NyarVege - futas.NyarEleje + 1);
    const elso = kep.nyar[0] - (futas.NyarEleje - 1) * nap;
    kozel(kep.idoszak[0], elso + (futas.maxIdoszamKezdete - 1) * nap, 'the period\'s start');
    kozel(kep.idoszak[1], (futas.idoszakVege - futas.maxIdoszamKezdete + 1) * nap, 'the period\'s length');
    const napiDb = new Map(futas.napok.map((db, d) => [d, db]).filter(([d, db]) => d >= 1 && db > 0));
    const egyseg = Math.max(...kep.oszlopok.map((o) => o[3])) / Math.max(...napiDb.values());
    const rajzolt = new Map(kep.oszlopok.map(([x, szel, y, mag]) => {
      kozel(szel, nap, 'a bar\'s width');
      kozel(y + mag, kep.nyar[2] + kep.nyar[3], 'a bar\'s foot');
      return [Math.round((x - elso) / nap) + 1, Math.round(mag / egyseg)];
    }));
    assert.deepEqual(rajzolt, napiDb);
  },

  // Answer 4's pair joined from mark to mark, across the edge when that is the shorter way round.
  'answer 4, the farthest pair joined': ({ kep, futas, hely, jel, szakasz: [, , , par] }) => {
    if (futas.legtavolabbi === 0) {
      assert.deepEqual(par, [-1, -1, -1, -1]);
      assert.equal(kep.vonalak.length, 0);
      return;
    }
    const [egyik, masik] = [futas.legtavolabbi, futas.megfigyelesek[futas.legtavolabbi].legtavolabb.melyik];
    assert.deepEqual(par, [hely(egyik).No, hely(egyik).Ea, hely(masik).No, hely(masik).Ea], 'the farthest pair');
    const [p, q] = [jel.get(egyik).hely, jel.get(masik).hely];
    const vegek = kep.vonalak.flatMap(([x1, y1, x2, y2]) => [[x1, y1], [x2, y2]]);
    const ugyanott = (a, b) => Math.abs(a[0] - b[0]) < 0.02 && Math.abs(a[1] - b[1]) < 0.02;
    assert.ok(vegek.some((e) => ugyanott(e, p)) && vegek.some((e) => ugyanott(e, q)),
      `the pair's line does not end at its sightings: ${JSON.stringify(kep.vonalak)}`);
    const atEr = Math.abs(kelet(hely(egyik).Ea) - kelet(hely(masik).Ea)) > 180;
    assert.equal(kep.vonalak.length, atEr ? 2 : 1, 'the pair\'s line is not the shorter way round');
    if (atEr) {
      // Two pieces, each from a sighting to an edge, meeting the edges at one height.
      const szelek = vegek.filter((e) => !ugyanott(e, p) && !ugyanott(e, q));
      assert.equal(szelek.length, 2);
      kozel(szelek[0][1], szelek[1][1], 'where the line crosses the edge');
      assert.ok(Math.abs(szelek[0][0] - szelek[1][0]) > Math.abs(p[0] - q[0]), 'the pieces do not run to the edges');
    }
  },

  // Answer 5's birds, the report's, in its words.
  'answer 5, the birds listed': ({ kep, futas, szakasz: [, , , , madarak] }) => {
    assert.deepEqual(futas.madarakSzurt, madarak.slice(1), 'the record\'s birds are not the report\'s');
    assert.equal(kep.madarak, madarak[0] === 0 ? 'Distinct birds: none' :
      `Distinct birds: ${madarak[0]} (${madarak.slice(1).join(', ')})`);
  },
};

// Runs each check of the picture kep as a subtest of t, so that every part is checked and a failure is named by it.
async function ellenorzes(t, kep) {
  const adat = ellenorzendo(kep);
  for (const [nev, ellenorzo] of Object.entries(ellenorzesek)) {
    await t.test(nev, () => ellenorzo(adat));
  }
}

describe('each example', () => {
  for (const eset of esetek().filter((e) => e.pelda)) {
    test(eset.nev, async (t) => {
      const { lap } = oldal;
      await peldaValasztasa(lap, eset.nev);
      assert.equal((await eredmeny(lap)).jelentes, eset.ki.toString('utf8'));
      await ellenorzes(t, await rajz(lap));
      await lap.screenshot({ path: path.join(kimenet(), `${eset.nev}.png`), fullPage: true });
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
    test(nev, async (t) => {
      const { lap } = oldal;
      await beillesztes(lap, szoveg);
      const mutatott = await eredmeny(lap);
      assert.equal(mutatott.allapot, '0', mutatott.uzenet);
      await ellenorzes(t, await rajz(lap));
    });
  }

  // The pictures stay as the last accepted data set drew them, dimmed and said to be of it, until a report
  // replaces them.
  test('a refusal leaves the last report\'s pictures, dimmed', async (t) => {
    const { lap } = oldal;
    const regi = () => lap.evaluate(() => [document.getElementById('rajzok').classList.contains('regi'),
      [...document.querySelectorAll('.regi-jelzes')].map((e) => e.hidden)]);
    await beillesztes(lap, kulonlegesek['across the edge']);
    const elfogadott = await rajz(lap);
    assert.deepEqual(await regi(), [false, [true, true]]);
    await beillesztes(lap, '2 5 1 0 0\n10 -1 -1 1\n');
    assert.equal((await eredmeny(lap)).allapot, '1');
    const kep = await rajz(lap);
    assert.ok(kep.lathato, 'the pictures went');
    assert.deepEqual([kep.jelek, kep.vonalak, kep.madarak], [elfogadott.jelek, elfogadott.vonalak, elfogadott.madarak]);
    assert.deepEqual(await regi(), [true, [false, false]]);
    await beillesztes(lap, kulonlegesek['half the circle']);
    assert.deepEqual(await regi(), [false, [true, true]]);
    await ellenorzes(t, await rajz(lap));
  });
});
