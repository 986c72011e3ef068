// The picture of the answers: one mark a sighting where it was made, answer 2's marks highlighted, answer 1's ringed,
// answer 4's pair joined the shorter way round, answer 3's period over the days, answer 5's birds listed. Each
// example's page is kept as a screenshot in the build tree.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { kepernyo, ketKepkocka, kimenet, kozosOldal, nemFut } from './bongeszo.mjs';
import { valaszokSzavakkal } from '../oldal/szavak.js';
import { eredmeny, esetek, futasRekord, pelda } from './elvarasok.mjs';
import { beillesztes, peldaValasztasa, szamitasra } from './muveletek.mjs';
import { motor } from './motorok.mjs';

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
    // How far east of the mark furthest west each sighting lies, round the circle.
    kelettol: (i) => kelet(futas.megfigyelesek[i].koordinata.Ea - futas.megfigyelesek[kep.jelek
      .reduce((a, j) => (j.hely[0] < a.hely[0] ? j : a)).sorszam].koordinata.Ea),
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

  // One mark a sighting, at east across, from the mark furthest west on round the circle, and north up, both to one
  // scale: the map shows an arc of the circle, across 0 where the data lie there, or the whole of it.
  'the marks, one a sighting, to scale': ({ kep, sorszamok, hely, jel, kelettol }) => {
    assert.deepEqual(kep.jelek.map((j) => j.sorszam).sort((a, b) => a - b), sorszamok);
    // The sightings furthest west and east, south and north, set the scales.
    const szelso = (kulcs, kisebb) =>
      sorszamok.reduce((a, i) => ((kisebb ? kulcs(i) < kulcs(a) : kulcs(i) > kulcs(a)) ? i : a));
    const [ka, kb] = [szelso(kelettol, true), szelso(kelettol, false)];
    const [na, nb] = [szelso((i) => hely(i).No, true), szelso((i) => hely(i).No, false)];
    for (const i of sorszamok) {
      if (kelettol(ka) !== kelettol(kb)) {
        const arany = (jel.get(kb).hely[0] - jel.get(ka).hely[0]) / (kelettol(kb) - kelettol(ka));
        assert.ok(arany > 0, 'east does not grow to the right');
        kozel(jel.get(i).hely[0], jel.get(ka).hely[0] + (kelettol(i) - kelettol(ka)) * arany, `east of ${i}`);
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

  // Answer 4's pair joined from mark to mark, across the edge when that is the shorter way round: only on the whole
  // circle, since an arc of the map holds the shorter way between any two of its sightings.
  'answer 4, the farthest pair joined': ({ kep, futas, hely, jel, kelettol, szakasz: [, , , par] }) => {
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
    const atEr = Math.abs(kelettol(egyik) - kelettol(masik)) > 180;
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
    assert.equal(kep.madarak, valaszokSzavakkal(futas)[5]);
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
// there that is not repeated; a pair whose shorter way crosses 0 on an arc, and the edge of the whole circle, one
// that goes straight at exactly half the circle, one sighting alone, a period that runs past the year's end and one
// of no days.
const kulonlegesek = {
  'repeat at -1 -1': '2 5 1 0 0\n10 -1 -1 1\n10 -1 -1 2\n',
  'unrepeated at -1 -1': '2 5 1 0 0\n10 -1 -1 1\n11 -1 -1 2\n',
  'across 0': '3 5 1 0 0\n5 10 -350 1\n6 -20 350 2\n7 0 100 3\n',
  'across the edge': '4 5 1 0 0\n5 200 10 1\n6 -200 350 2\n7 0 120 3\n8 0 240 4\n',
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

// Each mark of the map as the browser's hit test finds it: whether some point of its dot, from the middle out, or
// across its ring's line, has the mark on top, with no other mark, ring, label or the cross over it; and what is on
// top at its points otherwise; and what is on top at the centre's cross. The tap targets are unseen, and let through.
const latszoJelek = (lap) =>
  lap.evaluate(() => {
    const terkep = document.getElementById('terkep');
    terkep.scrollIntoView({ block: 'center' });
    const neve = (e) => (e ? `${e.tagName} ${e.getAttribute('class') ?? ''} ${e.dataset.sorszam ?? ''}`.trim() : 'none');
    const felso = (p) => document.elementsFromPoint(p.x, p.y).find((e) => !e.classList.contains('talalat'));
    const kereszt = terkep.querySelector('path.kozpont').getBoundingClientRect();
    const jelek = [...terkep.querySelectorAll('circle.megfigyeles[data-sorszam]')].map((jel) => {
      const [cx, cy, r] = ['cx', 'cy', 'r'].map((n) => Number(jel.getAttribute(n)));
      const gyuru = getComputedStyle(jel).fill === 'none';
      const pontok = [];
      // A ring's line is 2 px wide, a dot's edge 1 px.
      for (let k = 0; k < 24; ++k) {
        for (const t of gyuru ? [r - 0.75, r, r + 0.75] : [0, r / 3, (2 * r) / 3, r - 0.25]) {
          pontok.push(new DOMPoint(cx + t * Math.cos((k * Math.PI) / 12), cy + t * Math.sin((k * Math.PI) / 12))
            .matrixTransform(jel.getScreenCTM()));
        }
      }
      const felul = pontok.map(felso);
      return { sorszam: Number(jel.dataset.sorszam), gyuru, lathato: felul.includes(jel),
        felul: [...new Set(felul.map(neve))] };
    });
    return { jelek, kozepen: neve(felso({ x: kereszt.x + kereszt.width / 2, y: kereszt.y + kereszt.height / 2 })) };
  });

describe('every sighting seen', () => {
  for (const szel of [390, 1440]) {
    test(`each mark of the worked example, partly at least, ${szel} px wide`, async () => {
      const { lap } = oldal;
      await kepernyo(lap, szel, 900);
      await peldaValasztasa(lap, 'pelda');
      const { jelek, kozepen } = await latszoJelek(lap);
      assert.equal(jelek.length, 7);
      // Sighting 5 was made at the centre, whose cross lies under it.
      assert.equal(kozepen, 'circle megfigyeles 5');
      for (const j of jelek) {
        assert.ok(j.lathato, `sighting ${j.sorszam} is covered, by ${j.felul.join('; ')}`);
      }
      // Sightings 1 and 2 were made at one place, and so were 5 and 7, at the centre: the later one of each is a
      // ring round the earlier one's dot.
      assert.deepEqual(jelek.filter((j) => j.gyuru).map((j) => j.sorszam).sort(), [2, 7]);
      await kepernyo(lap, 1280, 1000);
    });
  }

  test('sightings made at one place are named in the table and when pointed at', async () => {
    const { lap } = oldal;
    await peldaValasztasa(lap, 'pelda');
    await lap.click('#tablazat-gomb');
    try {
      assert.deepEqual(await lap.$$eval('#tablazat tbody tr', (l) => l.map((e) => e.firstElementChild.textContent)),
        ['1 (with 2)', '2 (with 1)', '3', '4', '5 (with 7)', '6', '7 (with 5)']);
      await lap.focus('#tablazat tbody tr[data-sorszam="7"]');
      assert.equal(await lap.$eval('#jel', (e) => e.textContent),
        'Sighting 7: day 150, north 47, east 19, bird 3; made where sighting 5 was.');
      // In view first, since WebDriver moves the pointer to no element outside it.
      await lap.$eval('#terkep', (e) => e.scrollIntoView({ block: 'center' }));
      await lap.hover('#terkep [data-sorszamok="3"] .talalat');
      assert.equal(await lap.$eval('#jel', (e) => e.textContent), 'Sighting 3: day 200, north 50, east 350, bird 5.');
    } finally {
      await lap.click('#tablazat-gomb');
    }
  });
});

// Each mark of the map as pointing finds it: what the browser's hit test finds on top at points across the mark, from
// its middle out, and the tap target that is, by the sightings it names; the mark's middle in the viewport; and the
// plot's width there, the axis's.
const celzottJelek = (lap) =>
  lap.evaluate(() => {
    const terkep = document.getElementById('terkep');
    terkep.scrollIntoView({ block: 'center' });
    const tengely = terkep.querySelector('path.tengely').getBoundingClientRect();
    const jelek = [...terkep.querySelectorAll('circle.megfigyeles[data-sorszam]')].map((jel) => {
      const [cx, cy, r] = ['cx', 'cy', 'r'].map((n) => Number(jel.getAttribute(n)));
      const pont = (t, k) => new DOMPoint(cx + t * Math.cos((k * Math.PI) / 4), cy + t * Math.sin((k * Math.PI) / 4))
        .matrixTransform(jel.getScreenCTM());
      const pontok = [0, r / 2, r].flatMap((t) => Array.from({ length: 8 }, (_, k) => pont(t, k)));
      const nevek = pontok.map((p) => document.elementFromPoint(p.x, p.y)?.closest('[data-sorszamok]'))
        .map((e) => (e ? `${e.dataset.sorszamok}: ${e.getAttribute('aria-label')}` : 'none'));
      return { sorszam: Number(jel.dataset.sorszam), nevek: [...new Set(nevek)], x: pontok[0].x, y: pontok[0].y };
    });
    return { jelek, plot: tengely.width };
  });

describe('every sighting reached by pointing', () => {
  for (const [szel, magas] of [[390, 844], [1440, 900]]) {
    test(`the worked example at ${szel} by ${magas}`, async (t) => {
      const { lap } = oldal;
      if (!(await kepernyo(lap, szel, magas))) {
        t.skip(`${motor}: the window is ${await lap.evaluate(() => innerWidth)} px wide at the least`);
        await kepernyo(lap, 1280, 1000);
        return;
      }
      try {
        await peldaValasztasa(lap, 'pelda');
        const { jelek, plot } = await celzottJelek(lap);
        assert.equal(jelek.length, 7);
        const xek = jelek.map((j) => j.x);
        assert.ok(Math.max(...xek) - Math.min(...xek) >= plot / 2,
          `the marks span ${Math.max(...xek) - Math.min(...xek)} px of the plot's ${plot}`);
        for (const j of jelek) {
          // One target over all of the mark, which names it in its numbers and its accessible name.
          assert.equal(j.nevek.length, 1, `sighting ${j.sorszam}'s mark: ${j.nevek.join('; ')}`);
          const [szamok, nev] = [j.nevek[0].split(': ', 1)[0], j.nevek[0].split(': ').slice(1).join(': ')];
          assert.ok(szamok.split(' ').includes(String(j.sorszam)), `sighting ${j.sorszam} under ${j.nevek[0]}`);
          assert.match(nev, new RegExp(`\\bSighting ${j.sorszam}: day `));
          // Made at one place, 5 and 7 are named together.
          if ([5, 7].includes(j.sorszam)) {
            assert.ok(szamok.split(' ').includes(String(12 - j.sorszam)), `5 and 7 apart: ${j.nevek[0]}`);
          }
          // Pointed at, and on a phone's screen tapped, where the driver emulates one.
          const erintve = szel < 600 && nemFut('telefon') === null;
          const modok = [['pointed at', () => lap.mouse.move(j.x, j.y)]];
          if (erintve) {
            modok.push(['tapped', () => lap.touchscreen.tap(j.x, j.y)]);
          }
          for (const [hogyan, lepes] of modok) {
            // From off the map, which the highlight leaves: the pointer moved there, and tapped where a tap was.
            await lap.mouse.move(1, 1);
            if (erintve) {
              await lap.touchscreen.tap(1, 1);
            }
            assert.equal(await lap.$$eval('#terkep .kiemelt', (l) => l.length), 0, 'a mark is highlighted already');
            await lepes();
            await ketKepkocka(lap);
            const felirat = await lap.$eval('#jel', (e) => e.textContent);
            for (const i of szamok.split(' ')) {
              assert.match(felirat, new RegExp(`\\bSighting ${i}: day `), `${hogyan} ${j.sorszam}`);
            }
            assert.deepEqual((await lap.$$eval('#terkep circle.kiemelt', (l) => l.map((e) => e.dataset.sorszam)))
              .sort(), szamok.split(' ').sort(), `${hogyan} ${j.sorszam}: the marks highlighted`);
          }
        }
      } finally {
        // Off the map, so that no later test finds a sighting highlighted.
        await lap.mouse.move(1, 1);
        await kepernyo(lap, 1280, 1000);
      }
    });
  }
});

describe('the days clear of the axes', () => {
  // The day axis's line, its right edge with the line's width, and the left edge of day 1's bar and of the period
  // from day 1, as laid out; the right edge of day 365's bar and where the year's axis ends.
  test('day 1\'s bar and period, and day 365\'s bar, of the second example', async () => {
    const { lap } = oldal;
    await peldaValasztasa(lap, 'pelda2');
    const d = await lap.evaluate(() => {
      const napok = document.getElementById('napok');
      const tengely = napok.querySelector('path.tengely').getBoundingClientRect();
      const oszlopok = [...napok.querySelectorAll('g.oszlopok rect')].map((e) => e.getBoundingClientRect());
      return { tengelyJobb: tengely.left + parseFloat(getComputedStyle(napok.querySelector('path.tengely')).strokeWidth),
        tengelyVege: tengely.right, elso: oszlopok[0].left, utolso: oszlopok[oszlopok.length - 1].right,
        idoszak: napok.querySelector('rect.idoszak').getBoundingClientRect().left };
    });
    // The second example's period is day 1's alone.
    const futas = await futasRekord(lap);
    assert.deepEqual([futas.H, futas.maxIdoszamKezdete], [1, 1]);
    assert.ok(d.elso - d.tengelyJobb >= 2, `day 1's bar is ${d.elso - d.tengelyJobb} px from the axis`);
    assert.ok(d.idoszak - d.tengelyJobb >= 2, `the period from day 1 is ${d.idoszak - d.tengelyJobb} px from the axis`);
    assert.ok(d.tengelyVege - d.utolso >= 2, `day 365's bar ends ${d.tengelyVege - d.utolso} px from the axis's end`);
  });
});

// A key that changes one bird changes no place: no mark, ring, line or tap target is made again or moved, and the
// marks keep their elements, at most their answers' list changing.
test('an edit redraws only what changed', async () => {
  const { lap } = oldal;
  await peldaValasztasa(lap, 'teljes-100');
  await lap.evaluate(() => {
    const terkep = document.getElementById('terkep');
    for (const e of terkep.querySelectorAll('circle, line, path')) {
      e.dataset.regi = '';
    }
    window.feladatValtozasok = [];
    new MutationObserver((lista) => window.feladatValtozasok.push(...lista.map((v) => [v.type, v.target.tagName,
      v.attributeName, v.target.getAttribute('class'), [...v.addedNodes, ...v.removedNodes].map((e) => e.tagName)])))
      .observe(terkep.querySelector('.adatok'), { subtree: true, childList: true, attributes: true,
        attributeFilter: ['cx', 'cy', 'r', 'class', 'x1', 'y1', 'x2', 'y2', 'd', 'data-sorszam'] });
    const bemenet = document.getElementById('bemenet');
    bemenet.focus();
    // The last sighting's bird, 51, becomes 5.
    bemenet.setSelectionRange(bemenet.value.length - 1, bemenet.value.length - 1);
  });
  assert.equal(await lap.$eval('#bemenet', (e) => e.value.slice(-3)), '51\n');
  await szamitasra(lap, () => lap.keyboard.press('Backspace'));
  assert.equal((await eredmeny(lap)).allapot, '0');
  const utana = await lap.evaluate(() => ({
    valtozasok: window.feladatValtozasok,
    ujak: [...document.querySelectorAll('#terkep circle, #terkep line, #terkep path')]
      .filter((e) => e.dataset.regi === undefined).length,
    madar: window.feladatFutas.megfigyelesek[100].madar,
  }));
  assert.equal(utana.madar, 5);
  assert.deepEqual(utana.valtozasok, []);
  assert.equal(utana.ujak, 0);
  // The edit is undone for the tests after this one.
  await szamitasra(lap, () => lap.keyboard.type('1'));
  assert.equal(await lap.$eval('#bemenet', (e) => e.value), pelda('teljes-100'));
});
