// The page's words, in node: the answers of a record, the period, the messages and the notes.
import assert from 'node:assert/strict';
import test from 'node:test';
import { idoszakSzavakkal, megabajt, megfigyelesSzavakkal, oldalUzenete, peldaCimkeje, reszletSzavakkal,
  uzenetSzavakkal, valaszai, valaszokSzavakkal } from './szavak.js';

const megfigyeles = (nap, No, Ea, madar, tav, melyik) =>
  ({ nap, koordinata: { No, Ea }, madar, legtavolabb: { tav, melyik } });

// Three sightings: 2 repeats 1, 1 and 3 are the farthest pair, summer's near ones and birds listed as given.
const rekord = (valtozas = {}) => ({
  N: 3, H: 3, maxIdoszamKezdete: 150, idoszakVege: 152, ismeteltSorszam: 2, legtavolabbi: 1,
  nyariKozeli: [1, 3], madarakSzurt: [7, 9],
  megfigyelesek: [null, megfigyeles(150, 10, 20, 7, 40, 3), megfigyeles(10, 10, 20, 8, 30, 3),
    megfigyeles(153, -5, 350, 9, 40, 1)],
  ...valtozas,
});

test('the answers in words, by their numbers', () => {
  assert.deepEqual(valaszokSzavakkal(rekord()), {
    1: 'First repeated sighting: number 2, at north 10 east 20',
    2: 'Summer sightings near the centre: 2 (numbers 1, 3)',
    3: 'Busiest 3-day period: from day 150',
    4: 'Farthest apart: numbers 1 and 3, at distance 40',
    5: 'Distinct birds: 2 (7, 9)',
  });
});

test('the answers in words when each has one or none', () => {
  const szavak = valaszokSzavakkal(rekord({ ismeteltSorszam: 0, legtavolabbi: 0, nyariKozeli: [3],
    madarakSzurt: [] }));
  assert.equal(szavak[1], 'First repeated sighting: no sighting is repeated');
  assert.equal(szavak[2], 'Summer sightings near the centre: 1 (number 3)');
  assert.equal(szavak[4], 'Farthest apart: no pair');
  assert.equal(szavak[5], 'Distinct birds: none');
  assert.equal(valaszokSzavakkal(rekord({ nyariKozeli: [] }))[2], 'Summer sightings near the centre: none');
  assert.equal(valaszokSzavakkal(rekord({ N: 1, legtavolabbi: 0 }))[4], 'Farthest apart: fewer than two sightings');
});

test('the period is worded alike in the answers and on the picture', () => {
  for (const [valtozas, valasz, cimke] of [
    [{}, 'Busiest 3-day period: from day 150', 'answer 3: from day 150, 3 days'],
    [{ H: 1, idoszakVege: 150 }, 'Busiest 1-day period: day 150', 'answer 3: day 150, 1 day'],
    [{ H: 0, idoszakVege: 149 }, 'Busiest period: day 150, as a period of 0 days holds no day',
      'answer 3: day 150, no days'],
    [{ H: -4, idoszakVege: 149 }, 'Busiest period: day 150, as a period of -4 days holds no day',
      'answer 3: day 150, no days'],
    // A period that runs past the year's end holds the days up to it.
    [{ maxIdoszamKezdete: 365, idoszakVege: 365 }, 'Busiest 3-day period: from day 365',
      'answer 3: from day 365, 3 days'],
  ]) {
    const futas = rekord(valtozas);
    assert.deepEqual(idoszakSzavakkal(futas), { valasz, cimke });
    assert.equal(valaszokSzavakkal(futas)[3], valasz);
  }
});

test('the answers each sighting takes part in', () => {
  const futas = rekord();
  assert.deepEqual([1, 2, 3].map((i) => valaszai(futas, i)), [[2, 3, 4, 5], [1], [2, 4, 5]]);
  // Day 152 is the period's last, 153 past it; with no pair, no sighting is of answer 4.
  assert.deepEqual(valaszai(rekord({ idoszakVege: 153, legtavolabbi: 0 }), 3), [2, 3, 5]);
});

test('a sighting in the map\'s words', () => {
  assert.equal(megfigyelesSzavakkal(rekord(), 3), 'Sighting 3: day 153, north -5, east 350, bird 9.');
  assert.equal(megfigyelesSzavakkal(rekord(), 4), '');
  assert.equal(megfigyelesSzavakkal(null, 1), '');
});

test('the message in the page\'s words', () => {
  const hely = { sor: 3, oszlop: 7, eltolas: 20, hossz: 2 };
  const eredmeny = (allapot, futas) => ({ fajta: 'futas', allapot, futas });
  assert.equal(uzenetSzavakkal(eredmeny(0, { hely, kodolas: null }), 'your text'),
    'The program wrote its report, and warns of your text at line 3, column 7:');
  assert.equal(uzenetSzavakkal(eredmeny(1, { hely, kodolas: null }), 'the example pelda'),
    'The program refused the example pelda at line 3, column 7:');
  assert.equal(uzenetSzavakkal(eredmeny(1, { hely: { ...hely, sor: 1, oszlop: 1 }, kodolas: 'utf-16le' }), 'a.in'),
    'The program refused a.in at line 1, column 1: the file is UTF-16 text, which the button under the message ' +
    'converts.');
  assert.equal(uzenetSzavakkal(eredmeny(0, { hely: null, kodolas: null }), 'your text'), '');
});

test('the page\'s own words for each kind of result that is no run', () => {
  for (const [eredmeny, szoveg] of [
    [{ fajta: 'oldalUzenet', szoveg: 'x is a folder; open a file.' }, 'x is a folder; open a file.'],
    [{ fajta: 'olvasasiHiba', uzenet: 'gone' }, 'a.txt cannot be read: gone'],
    [{ fajta: 'programHiba', uzenet: 'RuntimeError: unreachable' }, 'The program stopped unexpectedly on this ' +
      'input (RuntimeError: unreachable). It starts afresh for the next change.'],
    [{ fajta: 'betoltesHiba', uzenet: 'feladat.js did not load' }, 'The page\'s files are incomplete or blocked: ' +
      'its program could not be loaded (feladat.js did not load). Reload the page, or download it again.'],
  ]) {
    assert.equal(oldalUzenete(eredmeny, 'a.txt'), szoveg);
  }
});

test('sizes are told in units of 1,048,576 bytes', () => {
  assert.equal(megabajt(1048576), '1.0 MB');
  assert.equal(megabajt(10 * 1048576 + 104858), '10.1 MB');
  assert.equal(reszletSzavakkal(65536, 10485760),
    'The text shows the first 0.1 MB of 10.0 MB, read-only; the program was given the whole.');
});

test('an example named by what it is and by its file', () => {
  assert.equal(peldaCimkeje('the worked example, 7 sightings', 'pelda.txt'),
    'The worked example, 7 sightings (pelda.txt)');
});
