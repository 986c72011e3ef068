// The answers in words: each data set's five, as the page's words (szavak.js) say its run's record, beside the
// report's lines they answer, and one answer pointed at highlighting its words, its report lines and its marks.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { kozosBongeszo } from './bongeszo.mjs';
import { eredmeny, pelda, valaszokSzavai } from './elvarasok.mjs';
import { beillesztes, ctrlBillentyu, szamitasra, vagolapra } from './muveletek.mjs';

const { lapon } = kozosBongeszo();

// The examples, and data sets whose words have a catch: none repeated and one bird, fewer than two sightings and
// bird 0, and a period of no days.
const adatok = {
  pelda: pelda('pelda'),
  pelda2: pelda('pelda2'),
  'none repeated, one near the centre, one bird': '2 50 2 0 0\n160 0 0 7\n20 10 10 7\n',
  'fewer than two sightings, bird 0': '1 5 4 0 0\n360 3 3 0\n',
  'a period of no days': '2 5 -3 0 0\n330 0 0 1\n360 1 1 2\n',
};

describe('the answers in words', () => {
  test('each data set\'s five answers', () =>
    lapon({}, async (lap) => {
      for (const [nev, szoveg] of Object.entries(adatok)) {
        await beillesztes(lap, szoveg);
        const { allapot, jelentes } = await eredmeny(lap);
        assert.equal(allapot, '0', nev);
        const { mutatott, vart } = await valaszokSzavai(lap);
        assert.deepEqual(mutatott, vart, nev);
        // The report's lines are the program's bytes, and each answer's "#" and own line are one element.
        const reszek = await lap.$$eval('#jelentes [data-valasz]', (l) => l.map((e) => [e.dataset.valasz, e.textContent]));
        const sorok = jelentes.split(/(?<=\n)/);
        assert.deepEqual(reszek, [1, 2, 3, 4, 5].map((k) => [String(k), sorok[2 * k - 2] + sorok[2 * k - 1]]), nev);
      }
    }));

  test('pointing at an answer highlights its words, its report lines and its marks; a row its mark', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      const kiemelt = () => lap.$$eval('.kiemelt', (l) => l.map((e) => e.dataset.valasz ?? `#${e.dataset.sorszam}`)
        .sort());
      await lap.hover('#valaszok li[data-valasz="2"]');
      // The words, the report's lines, the two labels, and sightings 1, 2 and 6's marks.
      assert.deepEqual(await kiemelt(), ['#1', '#2', '#6', '2', '2', '2', '2']);
      await lap.hover('#jelentes [data-valasz="4"]');
      assert.deepEqual(await kiemelt(), ['#1', '#3', '4', '4', '4']);
      await lap.hover('#valaszok li[data-valasz="1"]');
      assert.deepEqual(await kiemelt(), ['#1', '1', '1', '1']);
      // Pointed at still while another data set, pasted, is drawn into the last one's elements, the answer's
      // highlight is of that data set's marks, and of none of the last one's. The report's lines stay where they
      // are, under the pointer.
      for (const nev of ['teljes-100', 'pelda2', 'pelda']) {
        await vagolapra(lap, pelda(nev));
        await lap.focus('#bemenet');
        await lap.hover('h1');
        await lap.hover('#jelentes [data-valasz="1"]');
        await ctrlBillentyu(lap, 'KeyA', 'selectAll');
        await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'));
        const reszei = await lap.$$eval('[data-valasz="1"], [data-valaszok~="1"]',
          (l) => l.map((e) => e.dataset.valasz ?? `#${e.dataset.sorszam}`).sort());
        assert.deepEqual(await kiemelt(), reszei, nev);
      }
    }));
});
