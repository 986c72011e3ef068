// The days' picture, in node: what it describes for a record and a width.
import assert from 'node:assert/strict';
import test from 'node:test';
import { napokRajza } from './napok.js';

// A record of sightings on the days napok, its busiest period of H days from kezdet to vege.
function napokRekordja(napok, { H = 1, kezdet = napok[0], vege = kezdet + H - 1 } = {}) {
  const db = Array(366).fill(0);
  for (const nap of napok) {
    db[nap] += 1;
  }
  return { N: napok.length, H, maxIdoszamKezdete: kezdet, idoszakVege: vege, NyarEleje: 151, NyarVege: 242,
    MaxNap: 365, napok: db };
}

// Every element described, depth first, and those of a class.
const mind = (elemek) => elemek.flatMap((e) => [e, ...mind(e.gyerekek ?? [])]);
const osztalyu = (elemek, osztaly) => mind(elemek).filter((e) => e.tul.class?.split(' ').includes(osztaly));

test('the days: day 1\'s bar and period, and day 365\'s bar, inside the axes', () => {
  const { elemek } = napokRajza(napokRekordja([1, 1, 7, 8, 9, 365]), 600);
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

test('the bars: one a day with sightings, as tall as its count of the most on one day', () => {
  const { elemek, leiras } = napokRajza(napokRekordja([10, 20, 20, 20, 30, 30]), 600);
  const [{ gyerekek: oszlopok }] = osztalyu(elemek, 'oszlopok');
  assert.deepEqual(oszlopok.map((o) => o.kulcs), [10, 20, 30]);
  const [egy, harom, ketto] = oszlopok.map((o) => Number(o.tul.height));
  assert.ok(Math.abs(harom - 3 * egy) < 0.02 && Math.abs(ketto - 2 * egy) < 0.02, `heights ${egy}, ${harom}, ${ketto}`);
  assert.match(leiras, /^Sightings per day of the year, at most 3 on one day; summer is days 151 to 242\. /);
});

// Each case: the record's sightings and period, and the period's width in days.
const idoszakEsetek = {
  'a period of one day': { napok: [10, 12], idoszak: { H: 1, kezdet: 10 }, napDb: 1, cimke: 'answer 3: day 10, 1 day' },
  'a period of three days': { napok: [150, 151, 160], idoszak: { H: 3, kezdet: 150 }, napDb: 3,
    cimke: 'answer 3: from day 150, 3 days' },
  'a period that holds no day': { napok: [5], idoszak: { H: 0, kezdet: 1 }, napDb: 0,
    cimke: 'answer 3: day 1, no days' },
  'a period that ends with the year, its label kept inside the picture': { napok: [364, 365],
    idoszak: { H: 30, kezdet: 364, vege: 365 }, napDb: 2, cimke: 'answer 3: from day 364, 30 days' },
};

test('answer 3\'s period: as wide as its days, its label inside the picture', async (t) => {
  for (const [nev, { napok, idoszak, napDb, cimke }] of Object.entries(idoszakEsetek)) {
    await t.test(nev, () => {
      const szel = 600;
      const { elemek } = napokRajza(napokRekordja(napok, idoszak), szel);
      const [teglalap] = osztalyu(elemek, 'idoszak');
      const napSzel = Number(osztalyu(elemek, 'oszlopok')[0].gyerekek[0].tul.width);
      assert.ok(Math.abs(Number(teglalap.tul.width) - napDb * napSzel) < 0.02,
        `${teglalap.tul.width} wide, a day ${napSzel}`);
      const felirat = mind(elemek).find((e) => e.nev === 'text' && e.tul['data-valasz'] === 3);
      assert.equal(felirat.szoveg, cimke);
      assert.ok(Number(felirat.tul.x) >= 4 && Number(felirat.tul.x) + cimke.length * 13 * 0.66 <= szel - 4 + 0.01,
        `the label at ${felirat.tul.x}`);
    });
  }
});
