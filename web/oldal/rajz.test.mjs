// The pictures' drawing, in node: what the map and the days' chart describe for a record and a width.
import assert from 'node:assert/strict';
import test from 'node:test';
import { napokRajza } from './napok.js';
import { helyTarsai, terkepRajza } from './terkep.js';

const megfigyeles = (nap, No, Ea, madar) => ({ nap, koordinata: { No, Ea }, madar, legtavolabb: { tav: 0, melyik: 1 } });

// Five sightings at north 5 east 10 (east 370 and -350 name it too), the first two a repeat, and one apart; day 1
// and day 365 have one each.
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

test('the days: day 1\'s bar and period, and day 365\'s bar, inside the axes', () => {
  const { elemek } = napokRajza(rekord, 600);
  const [tengely] = osztalyu(elemek, 'tengely');
  const [, bal, vege] = tengely.tul.d.match(/^M([\d.]+) [\d.]+V[\d.]+H([\d.]+)$/).map(Number);
  const [{ gyerekek: oszlopok }] = osztalyu(elemek, 'oszlopok');
  const [idoszak] = osztalyu(elemek, 'idoszak');
  assert.equal(oszlopok.length, 5);
  // The axis's line is 1 wide, the period's edge too.
  assert.ok(Number(oszlopok[0].tul.x) - (bal + 0.5) >= 2, `day 1's bar at ${oszlopok[0].tul.x}, the axis at ${bal}`);
  assert.ok(Number(idoszak.tul.x) - 0.5 - (bal + 0.5) >= 2, `the period at ${idoszak.tul.x}, the axis at ${bal}`);
  const utolso = oszlopok[4];
  assert.ok(vege - (Number(utolso.tul.x) + Number(utolso.tul.width)) >= 2, 'day 365\'s bar reaches the axis\'s end');
});
