// The map's drawing, in node: what it describes for a record and a width.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fedi, szovegDoboza } from './svg.js';
import { helyTarsai, skalak, terkepRajza } from './terkep.js';

const megfigyeles = (nap, No, Ea, madar) => ({ nap, koordinata: { No, Ea }, madar, legtavolabb: { tav: 0, melyik: 1 } });

// Five sightings at north 5 east 10 (east 370 and -350 name it too), the first two a repeat, and one apart.
const helyek = [[1, 5, 10], [1, 5, 370], [7, 5, -350], [8, 5, 10], [9, 5, 10], [365, 6, 40]];
const rekord = {
  N: helyek.length, H: 1, maxIdoszamKezdete: 1, idoszakVege: 1, ismeteltSorszam: 1, legtavolabbi: 0, nyariKozeli: [],
  madarakSzurt: [], kozpont: { No: 5, Ea: 10 }, NyarEleje: 151, NyarVege: 242, MaxNap: 365, KeletKor: 360,
  napok: Array.from({ length: 366 }, (_, nap) => helyek.filter(([n]) => n === nap).length),
  megfigyelesek: [null, ...helyek.map(([nap, No, Ea]) => megfigyeles(nap, No, Ea, 1))],
};

// Every element described, depth first.
const mind = (elemek) => elemek.flatMap((e) => [e, ...mind(e.gyerekek ?? [])]);
const osztalyu = (elemek, osztaly) => mind(elemek).filter((e) => e.tul.class?.split(' ').includes(osztaly));

test('sightings at one place: the same north, and east on the circle', () => {
  const tarsak = helyTarsai(rekord);
  assert.deepEqual(tarsak.slice(1), [...Array(5).fill([1, 2, 3, 4, 5]), [6]]);
});

test('the map: the cross under the marks, a ring round the dot for each later sighting at its place', () => {
  const { elemek } = terkepRajza(rekord, 600);
  const sorrend = mind(elemek);
  const kereszt = sorrend.findIndex((e) => e.tul.class === 'kozpont');
  const jelek = osztalyu(elemek, 'megfigyeles');
  assert.equal(jelek.length, rekord.N);
  assert.ok(jelek.every((j) => sorrend.indexOf(j) > kereszt), 'a mark lies under the cross');
  const sugar = new Map(jelek.map((j) => [j.tul['data-sorszam'], j.tul.r]));
  const gyuruk = jelek.filter((j) => j.tul.class.includes('gyuru')).map((j) => j.tul['data-sorszam']).sort();
  assert.deepEqual(gyuruk, [2, 3, 4, 5]);
  // Two rings round the dot, each further out; more lie on the outermost.
  assert.ok(sugar.get(1) < sugar.get(2) && sugar.get(2) < sugar.get(3), JSON.stringify([...sugar]));
  assert.equal(sugar.get(4), sugar.get(3));
  assert.equal(sugar.get(6), sugar.get(1));
  // The widest lie lowest, so that each dot lies over every ring.
  assert.deepEqual(jelek.map((j) => j.tul.r), jelek.map((j) => j.tul.r).sort((a, b) => b - a));
  const [ismetles] = osztalyu(elemek, 'ismetles');
  assert.ok(ismetles.tul.r > sugar.get(5) + 2, 'answer 1\'s ring lies on a sighting\'s ring');
});

// A record of sightings at pontok, [north, east] each, round the centre kozpont; legtavolabbi and its partner, when
// given, are the farthest pair.
function helyekRekordja(kozpont, pontok, par = [0, 1]) {
  return { ...rekord, N: pontok.length, ismeteltSorszam: 0, legtavolabbi: par[0], kozpont: { No: kozpont[0], Ea: kozpont[1] },
    megfigyelesek: [null, ...pontok.map(([No, Ea]) => ({ ...megfigyeles(200, No, Ea, 1), legtavolabb: { tav: 0, melyik: par[1] } }))] };
}

// The axes' ticks as drawn: east's under the plot, centred on their grid lines, north's left of it.
const tengelyCimkei = (elemek) => {
  const szamok = mind(elemek).filter((e) => e.nev === 'text' && /^-?\d+$/.test(e.szoveg));
  return ['middle', 'end'].map((horgony) => szamok.filter((e) => e.tul['text-anchor'] === horgony).map((e) => e.szoveg));
};
const szamsor = (tol, ig, lepes) => Array.from({ length: (ig - tol) / lepes + 1 }, (_, k) => String(tol + k * lepes));

// At 600 px the east axis takes up to 9 intervals, north up to 6.
const tengelyEsetek = {
  'across 0, 350 to 20': { kozpont: [47, 5], helyek: [[40, 350], [50, 355], [45, 10], [46, 20]],
    kelet: ['350', '355', '0', '5', '10', '15', '20'], eszak: szamsor(40, 50, 2), egesz: false },
  'across 0, from -10 to 10': { kozpont: [0, 0], helyek: [[0, -10], [1, 5], [2, 10]],
    kelet: szamsor(-10, 10, 5), eszak: szamsor(0, 2, 1), egesz: false },
  'across 180, east -175 among them': { kozpont: [0, 180], helyek: [[-3, 170], [4, 190], [0, -175]],
    kelet: szamsor(170, 190, 5), eszak: szamsor(-4, 4, 2), egesz: false },
  'spread over the whole circle': { kozpont: [0, 0], helyek: [[0, 100], [0, 200], [0, 300]],
    kelet: szamsor(0, 360, 45), eszak: szamsor(-1, 1, 1), egesz: true },
  'all at one place': { kozpont: [5, 19], helyek: [[5, 19], [5, 379], [5, 19]],
    kelet: szamsor(14, 24, 2), eszak: szamsor(4, 6, 1), egesz: false },
  'a single sighting': { kozpont: [0, 0], helyek: [[3, 3]],
    kelet: ['356', '358', '0', '2', '4', '6', '8'], eszak: szamsor(0, 3, 1), egesz: false },
};

test('the map\'s axes fitted to the data, with even ticks, every mark inside the plot', async (t) => {
  for (const [nev, eset] of Object.entries(tengelyEsetek)) {
    await t.test(nev, () => {
      const futas = helyekRekordja(eset.kozpont, eset.helyek);
      const s = skalak(futas, 600);
      assert.equal(s.kelet.egesz, eset.egesz, 'the whole circle');
      assert.deepEqual(tengelyCimkei(terkepRajza(futas, 600).elemek), [eset.kelet, eset.eszak]);
      const xek = osztalyu(terkepRajza(futas, 600).elemek, 'megfigyeles').map((j) => Number(j.tul.cx));
      assert.ok(xek.every((x) => x > s.d.bal && x < s.d.jobb), `a mark outside the plot: ${xek}`);
    });
  }
});

test('the farthest pair joined the shorter way: straight on an arc across 0, over the edge of the whole circle', () => {
  const vonalak = (futas) => osztalyu(terkepRajza(futas, 600).elemek, 'par')[0].gyerekek
    .map((v) => ['x1', 'x2'].map((n) => Number(v.tul[n])).sort((a, b) => a - b));
  const jelX = (futas, i) => Number(osztalyu(terkepRajza(futas, 600).elemek, 'megfigyeles')
    .find((j) => j.tul['data-sorszam'] === i).tul.cx);
  const iven = helyekRekordja([0, 0], [[0, 350], [0, 20]], [1, 2]);
  assert.deepEqual(vonalak(iven), [[jelX(iven, 1), jelX(iven, 2)]]);
  const korben = helyekRekordja([0, 0], [[200, 10], [-200, 350], [0, 120], [0, 240]], [1, 2]);
  const s = skalak(korben, 600);
  assert.deepEqual(vonalak(korben), [[s.d.bal, jelX(korben, 1)], [jelX(korben, 2), s.d.jobb]]);
});

// The worked example's places: 1 and 2 at north 47 east 20, 5 and 7 at the centre, north 47 east 19.
const peldaHelyei = [[47, 20], [47, 20], [50, 350], [40, 10], [47, 19], [47, 15], [47, 19]];

// Two places nearer than a tap target's width, 25 px, on the diagonal are one group; as near along each axis but
// further on the diagonal, they are two. Two corners fix the axes, so that the places tried between them move none.
test('a group of places is made by their distance, not by how near they lie along each axis', () => {
  const rekordja = (tobbi) => helyekRekordja([0, 0], [[0, 0], [100, 100], ...tobbi]);
  const s = skalak(rekordja([]), 600);
  const lepesek = [];
  for (let no = 1; no <= 40; ++no) {
    for (let ea = 1; ea <= 40; ++ea) {
      const [dx, dy] = [s.x(50 + ea) - s.x(50), s.y(50) - s.y(50 + no)];
      lepesek.push({ no, ea, dx, dy, tav: Math.hypot(dx, dy) });
    }
  }
  const tavol = lepesek.find((l) => l.dx < 25 && l.dy < 25 && l.tav > 26);
  const kozel = lepesek.find((l) => l.dx > 10 && l.dy > 10 && l.tav < 24);
  assert.ok(tavol && kozel, 'the scales give no such places');
  for (const [l, vart] of [[tavol, ['1', '2', '3', '4']], [kozel, ['1', '2', '3 4']]]) {
    const futas = rekordja([[50, 50], [50 + l.no, 50 + l.ea]]);
    const celok = osztalyu(terkepRajza(futas, 600).elemek, 'talalat-csoport').map((c) => c.tul['data-sorszamok']);
    assert.deepEqual(celok, vart, JSON.stringify(l));
  }
});

test('places closer than a tap target make one group, whose target names each of its sightings', () => {
  const futas = helyekRekordja([47, 19], peldaHelyei);
  const celok = (szel) => osztalyu(terkepRajza(futas, szel).elemek, 'talalat-csoport');
  // A phone's map puts east 19 and 20 some 8 px apart, one 700 px wide 20, whose targets would still overlap, and
  // one 1408 px wide 40.
  for (const szel of [358, 700]) {
    assert.deepEqual(celok(szel).map((c) => c.tul['data-sorszamok']), ['1 2 5 7', '3', '4', '6'], `${szel} px`);
  }
  assert.deepEqual(celok(1408).map((c) => c.tul['data-sorszamok']), ['1 2', '3', '4', '5 7', '6']);
  const [csoport] = celok(358);
  assert.equal(csoport.gyerekek.length, 2, 'one target a place');
  for (const i of [1, 2, 5, 7]) {
    assert.match(csoport.tul['aria-label'], new RegExp(`Sighting ${i}: day 200, north 47, east (19|20), bird 1`));
  }
  assert.match(celok(1408)[3].tul['aria-label'], /^Sightings 5 and 7, made at one place: Sighting 5: /);
  // The group's ring holds the marks of all its places; a place alone has none.
  const elemek = terkepRajza(futas, 358).elemek;
  const [gyuru] = osztalyu(elemek, 'csoport');
  for (const j of osztalyu(elemek, 'megfigyeles').filter((e) => [1, 2, 5, 7].includes(e.tul['data-sorszam']))) {
    const tav = Math.hypot(j.tul.cx - gyuru.tul.cx, j.tul.cy - gyuru.tul.cy);
    assert.ok(tav + j.tul.r < Number(gyuru.tul.r), `sighting ${j.tul['data-sorszam']} reaches out of its group`);
  }
  assert.equal(osztalyu(terkepRajza(futas, 1408).elemek, 'csoport').length, 0);
});

test('answer 2\'s labels: inside the picture, on no mark, and a space apart from each other', async (t) => {
  // Summer's sightings near the centre, at places a few pixels apart, whose labels compete for room.
  for (const [nev, pontok, szel] of [
    ['three places in a row', [[47, 19], [47, 20], [47, 21]], 600],
    ['a cluster on a phone', [[47, 19], [47, 20], [48, 19], [48, 20], [46, 19]], 358],
  ]) {
    await t.test(nev, () => {
      const futas = { ...helyekRekordja([47, 19], pontok), nyariKozeli: pontok.map((_, i) => i + 1) };
      const { elemek, szel: kepSzel, magas } = terkepRajza(futas, szel);
      const cimkek = osztalyu(elemek, 'cimke').map((c) => ({ szoveg: c.szoveg,
        doboz: szovegDoboza(c.szoveg, Number(c.tul.x), Number(c.tul.y), 'start', true) }));
      assert.ok(cimkek.length > 0, 'no label drawn');
      const jelek = osztalyu(elemek, 'megfigyeles').map((j) => ({ x: j.tul.cx - j.tul.r, y: j.tul.cy - j.tul.r,
        szel: 2 * j.tul.r, magas: 2 * j.tul.r }));
      for (const [i, { szoveg, doboz }] of cimkek.entries()) {
        assert.ok(doboz.x >= 0 && doboz.y >= 0 && doboz.x + doboz.szel <= kepSzel && doboz.y + doboz.magas <= magas,
          `label ${szoveg} outside the picture`);
        assert.ok(!jelek.some((j) => fedi(j, doboz)), `label ${szoveg} on a mark`);
        for (const masik of cimkek.slice(i + 1)) {
          assert.ok(!fedi(doboz, masik.doboz, 5), `labels ${szoveg} and ${masik.szoveg} closer than a space`);
        }
      }
    });
  }
});
