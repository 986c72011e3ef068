// The page's words, in node: the answers of a record, the period, the messages and the notes.
import assert from 'node:assert/strict';
import test from 'node:test';
import { elveszettSzavakkal, fajlForrasa, idoszakSzavakkal, kihagyasSzavakkal, megfigyelesSzavakkal,
  megorzesSzavakkal, meretSzavakkal, mondatReszei, nevKent, oldalUzenete, peldaCimkeje, regiSzavakkal, reszekSzovege,
  reszletSzavakkal, uzenetSzavakkal, valaszai, valaszokReszekben, valaszokSzavakkal, visszaSzavakkal } from
  './szavak.js';

// A name as the page's sentences hold it, set apart (nevKent).
const n = (nev) => `\u2068${nev}\u2069`;

// The limits as the store sets them.
const korlatok = { melyseg: 20, korlat: 64 * 1048576, memoria: 256 * 1048576 };

const megfigyeles = (nap, No, Ea, madar, tav, melyik) =>
  ({ nap, koordinata: { No, Ea }, madar, legtavolabb: { tav, melyik } });

// Three sightings: 2 repeats 1, 1 and 3 are the farthest pair, summer's near ones and birds listed as given.
const rekord = (valtozas = {}) => ({
  N: 3, T: 10, H: 3, kozpont: { No: 47, Ea: 19 }, maxIdoszamKezdete: 150, idoszakVege: 152, ismeteltSorszam: 2,
  legtavolabbi: 1, nyariKozeli: [1, 3], madarakSzurt: [7, 9], MaxNap: 365, KeletKor: 360, NyarEleje: 151, NyarVege: 242,
  megfigyelesek: [null, megfigyeles(150, 10, 20, 7, 40, 3), megfigyeles(10, 10, 20, 8, 30, 3),
    megfigyeles(153, -5, 350, 9, 40, 1)],
  ...valtozas,
});

// An answer's terms, each as [its text, its definition].
const fogalmai = (reszek) => reszek.filter((r) => typeof r !== 'string').map((r) => [r.szoveg, r.meghatarozas]);

test('the answers in words, by their numbers', () => {
  assert.deepEqual(valaszokSzavakkal(rekord()), {
    1: 'First repeated sighting: number 2, at north 10 east 20',
    2: 'Summer sightings near the centre (closer than T = 10): 2 (numbers 1, 3)',
    3: 'Busiest 3-day period: from day 150',
    4: 'Farthest apart: numbers 1 and 3, at distance 40',
    5: 'Distinct birds: 2 (7, 9)',
  });
});

test('each answer\'s terms, defined with the data set\'s own values', () => {
  const reszek = valaszokReszekben(rekord());
  assert.deepEqual(Object.fromEntries(Object.entries(reszek).map(([k, r]) => [k, fogalmai(r)])), {
    1: [['repeated sighting', 'A sighting made on the same day and at the same place, north and east, as a later ' +
      'one, whatever the bird. Number 2, on day 10 at north 10 east 20, is the first in input order.']],
    2: [['Summer', 'Days 151 to 242 of the year, both included.'],
      ['near the centre (closer than T = 10)', 'At a distance below T = 10, the data set\'s distance threshold, ' +
        'from the centre at north 47 east 19. A distance is the north difference plus the shorter way round the ' +
        'east circle of 360.']],
    3: [['Busiest 3-day period', 'The H days from a start day, which is day 1 or a later day on which a sighting ' +
      'was made; the busiest holds the most sightings, the earliest of a tie. Here H = 3: days 150 to 152.']],
    4: [['distance', 'The north difference plus the shorter way round the east circle of 360: from number 1, at ' +
      'north 10 east 20, to number 3, at north -5 east 350, it is 40, and no two sightings are farther apart; of ' +
      'pairs as far apart, the first in input order is told.']],
    5: [['Distinct birds', 'Each bird seen in the data set\'s 3 sightings, by its number, listed once and in ' +
      'ascending order.']],
  });
  // The words are the parts' text, each term said as it is.
  assert.deepEqual(Object.fromEntries(Object.entries(reszek).map(([k, r]) => [k, reszekSzovege(r)])),
    valaszokSzavakkal(rekord()));
  // Other values, other words: the threshold, the centre, the summer's days.
  const masik = valaszokReszekben(rekord({ T: -2, kozpont: { No: 0, Ea: 359 }, NyarEleje: 100, NyarVege: 101 }));
  assert.deepEqual(fogalmai(masik[2]), [['Summer', 'Days 100 to 101 of the year, both included.'],
    ['near the centre (closer than T = -2)', 'At a distance below T = -2, the data set\'s distance threshold, from ' +
      'the centre at north 0 east 359. A distance is the north difference plus the shorter way round the east ' +
      'circle of 360.']]);
});

test('the answers in words when each has one or none', () => {
  const futas = rekord({ N: 1, ismeteltSorszam: 0, legtavolabbi: 0, nyariKozeli: [3], madarakSzurt: [] });
  const szavak = valaszokSzavakkal(futas);
  assert.equal(szavak[1], 'First repeated sighting: no sighting is repeated');
  assert.equal(szavak[2], 'Summer sightings near the centre (closer than T = 10): 1 (number 3)');
  assert.equal(szavak[4], 'Farthest apart: fewer than two sightings');
  assert.equal(szavak[5], 'Distinct birds: none');
  const reszek = valaszokReszekben(futas);
  assert.deepEqual(fogalmai(reszek[1]), [['repeated sighting', 'A sighting made on the same day and at the same ' +
    'place, north and east, as a later one, whatever the bird: there is none in this data set of 1 sighting.']]);
  // With no pair there is no distance to tell.
  assert.deepEqual(fogalmai(reszek[4]), []);
  assert.match(fogalmai(reszek[5])[0][1], /^Each bird seen in the data set's 1 sighting, /);
  assert.equal(valaszokSzavakkal(rekord({ nyariKozeli: [] }))[2],
    'Summer sightings near the centre (closer than T = 10): none');
  assert.equal(valaszokSzavakkal(rekord({ legtavolabbi: 0 }))[4], 'Farthest apart: no pair');
});

test('the period is worded alike in the answers and on the picture, its term from the record\'s days', () => {
  for (const [valtozas, valasz, cimke, itt] of [
    [{}, 'Busiest 3-day period: from day 150', 'answer 3: from day 150, 3 days', 'Here H = 3: days 150 to 152.'],
    [{ H: 1, idoszakVege: 150 }, 'Busiest 1-day period: day 150', 'answer 3: day 150, 1 day',
      'Here H = 1: day 150.'],
    [{ H: 0, maxIdoszamKezdete: 1, idoszakVege: 0 }, 'Busiest period: day 1, as a period of 0 days holds no day',
      'answer 3: day 1, no days',
      'Here H = 0, so a period holds no day, none holds more than another, and the first start day is told.'],
    [{ H: -4, maxIdoszamKezdete: 1, idoszakVege: 0 }, 'Busiest period: day 1, as a period of -4 days holds no day',
      'answer 3: day 1, no days',
      'Here H = -4, so a period holds no day, none holds more than another, and the first start day is told.'],
    // A period that runs past the year's end holds the days up to it.
    [{ maxIdoszamKezdete: 364, idoszakVege: 365 }, 'Busiest 3-day period: from day 364',
      'answer 3: from day 364, 3 days', 'Here H = 3: days 364 to 365. A period ends with the year, on day 365.'],
    [{ maxIdoszamKezdete: 365, idoszakVege: 365 }, 'Busiest 3-day period: from day 365',
      'answer 3: from day 365, 3 days', 'Here H = 3: day 365. A period ends with the year, on day 365.'],
  ]) {
    const futas = rekord(valtozas);
    assert.deepEqual(idoszakSzavakkal(futas), { valasz, cimke });
    assert.equal(valaszokSzavakkal(futas)[3], valasz);
    const [[szoveg, meghatarozas]] = fogalmai(valaszokReszekben(futas)[3]);
    assert.equal(szoveg, valasz.slice(0, valasz.indexOf(':')));
    assert.ok(meghatarozas.endsWith(` ${itt}`), `${valasz}: ${meghatarozas}`);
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
  // With the others made at its place.
  assert.equal(megfigyelesSzavakkal(rekord(), 1, [1, 2]),
    'Sighting 1: day 150, north 10, east 20, bird 7; made where sighting 2 was.');
  assert.equal(megfigyelesSzavakkal(rekord(), 2, [1, 2, 3]),
    'Sighting 2: day 10, north 10, east 20, bird 8; made where sightings 1, 3 were.');
});

test('the message in the page\'s words', () => {
  const hely = { sor: 3, oszlop: 7, eltolas: 20, hossz: 2 };
  const eredmeny = (allapot, futas) => ({ fajta: 'futas', allapot, futas });
  assert.equal(uzenetSzavakkal(eredmeny(0, { hely, kodolas: null }), 'your text'),
    `The program wrote its report, and warns of ${n('your text')} at line 3, column 7:`);
  assert.equal(uzenetSzavakkal(eredmeny(1, { hely, kodolas: null }), 'the example pelda'),
    `The program refused ${n('the example pelda')} at line 3, column 7:`);
  assert.equal(uzenetSzavakkal(eredmeny(1, { hely: { ...hely, sor: 1, oszlop: 1 }, kodolas: 'utf-16le' }), 'a.in'),
    `The program refused ${n('a.in')} at line 1, column 1: the file is UTF-16 text, which the button under the ` +
    'message converts.');
  assert.equal(uzenetSzavakkal(eredmeny(0, { hely: null, kodolas: null }), 'your text'), '');
  // An empty input is no run: what to type is told, of the box or of the file, by the name the program would give it.
  assert.equal(uzenetSzavakkal({ fajta: 'ures' }, 'a.in', 'a.in'), `${n('a.in')} is empty, so` + ' there is nothing to run: type ' +
    'or paste a data set in the box, the five numbers of its header and then four for each sighting, as "What to ' +
    'type" above the box tells; or choose an example, or open a file.');
  assert.match(uzenetSzavakkal({ fajta: 'ures' }, 'your text', '-'), /^The box is empty, so there is nothing to run: /);
  assert.equal(uzenetSzavakkal({ fajta: 'programHiba', uzenet: 'x' }, 'your text', '-'), '');
});

test('the page\'s own words for each kind of result that is no run', () => {
  for (const [eredmeny, szoveg] of [
    [{ fajta: 'oldalUzenet', szoveg: 'x is a folder; open a file.' }, 'x is a folder; open a file.'],
    [{ fajta: 'olvasasiHiba', uzenet: 'gone' }, `${n('a.txt')} cannot be read: gone`],
    [{ fajta: 'programHiba', uzenet: 'RuntimeError: unreachable' }, 'The program stopped unexpectedly on this ' +
      'input (RuntimeError: unreachable). It starts afresh for the next change.'],
    [{ fajta: 'betoltesHiba', uzenet: 'feladat.js did not load' }, 'The page\'s files are incomplete or blocked: ' +
      'its program could not be loaded (feladat.js did not load). Reload the page, or download it again.'],
    [{ fajta: 'helybenTulNagy', meret: 8 * 1048576 + 1, korlat: 8 * 1048576 }, 'This input is 8.0 MiB, more than the ' +
      '8.0 MiB that the program reads on the page\'s own thread without holding it up, since this browser lets the ' +
      'page start no worker. Allow the page workers (a content security policy needs worker-src blob:), or run the ' +
      'command-line program, feladat, on it.'],
  ]) {
    assert.equal(oldalUzenete(eredmeny, 'a.txt'), szoveg);
  }
});

test('the note over the last accepted answers says why the input now given has none', () => {
  for (const [fajta, miert] of [
    ['futas', 'the text now in the box was refused.'], ['ures', 'the box is empty now.'],
    ['oldalUzenet', 'the box is empty now.'], ['programHiba', 'the program gave no report of the text now in the box.'],
    ['betoltesHiba', 'the program gave no report of the text now in the box.'],
  ]) {
    assert.equal(regiSzavakkal({ fajta }), `Of the last data set the program accepted; ${miert}`);
  }
});

test('sizes are told in bytes, KiB and MiB, and the part shown as it ends', () => {
  assert.deepEqual([0, 1, 30, 1023, 1024, 65536, 1048575, 1048576, 10 * 1048576 + 104858].map(meretSzavakkal),
    ['0 bytes', '1 byte', '30 bytes', '1023 bytes', '1.0 KiB', '64.0 KiB', '1024.0 KiB', '1.0 MiB', '10.1 MiB']);
  assert.ok(elveszettSzavakkal({ fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 30 }, 'eltunt', korlatok)
    .startsWith(`The file ${n('a.txt')} (30 bytes) is no longer held`));
  assert.equal(reszletSzavakkal(65536, 10485760),
    'The text shows the first 64.0 KiB of 10.0 MiB, read-only; the program was given the whole.');
  assert.equal(reszletSzavakkal(65535, 65537, false), 'The text shows the first 64.0 KiB of 64.0 KiB, up to the ' +
    'last whole character, inside a line, read-only; the program was given the whole.');
});

test('the inputs that Undo brings back, and what a part made the text left out', () => {
  const paste = { fajta: 'blob', eredet: 'beillesztes', nev: '-', meret: 10485760 };
  for (const [bemenet, vart] of [
    [{ fajta: 'szoveg' }, 'Back to your text'],
    [{ fajta: 'pelda', nev: 'pelda2' }, 'Back to the example pelda2'],
    [paste, 'Back to the 10.0 MiB paste'],
    [{ fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 5 }, `Back to the file ${n('a.txt')}`],
    [{ fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 5, masolat: true },
      `Back to the file ${n('a.txt')} as it was when opened`],
    [{ fajta: 'blob', eredet: 'atalakitas', nev: 'a.txt', meret: 5 }, `Back to ${n('a.txt')}, converted to UTF-8`],
    [{ fajta: 'blob', eredet: 'szoveg', nev: '-', meret: 70000 }, 'Back to your text'],
  ]) {
    assert.equal(visszaSzavakkal(bemenet), vart);
  }
  // What was kept is named, not the rest, which rounds to the whole.
  assert.deepEqual(kihagyasSzavakkal(paste, 16384), {
    megjegyzes: 'Only the first 16.0 KiB of the 10.0 MiB paste were kept, and the rest left out; Undo brings the ' +
      'whole back.',
    forras: 'Your text: the first 16.0 KiB of the 10.0 MiB paste, the rest left out.',
  });
  assert.match(kihagyasSzavakkal({ fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 2000 }, 900).megjegyzes,
    /^Only the first 900 bytes of the file \u2068a\.txt\u2069 were kept/);
});

test('the source line of a file, and of the copy of it that a reload brought back', () => {
  assert.equal(fajlForrasa('a.txt'), `The file ${n('a.txt')}, its bytes as they are; editing it makes it your text.`);
  assert.equal(fajlForrasa('a.txt', true), `The file ${n('a.txt')} as it was when opened, from the copy the page ` +
    'kept; editing it makes it your text.');
});

test('a name in the page\'s sentence is set apart from it, a <bdi> of its own', () => {
  // A right-to-left override in a file's name, and the isolates' own marks, which would end the name early.
  const nev = 'evil\u202Etxt.exe';
  const mondat = visszaSzavakkal({ fajta: 'blob', eredet: 'fajl', nev, meret: 5 });
  assert.deepEqual(mondatReszei(mondat), [{ nev: '#text', szoveg: 'Back to the file ' }, { nev: 'bdi', szoveg: nev }]);
  assert.deepEqual(mondatReszei(`${nevKent('a\u2069b\u2068c')} is a folder.`),
    [{ nev: 'bdi', szoveg: 'abc' }, { nev: '#text', szoveg: ' is a folder.' }]);
  assert.deepEqual(mondatReszei(`x ${nevKent('')} y ${nevKent('z')}`), [{ nev: '#text', szoveg: 'x ' },
    { nev: 'bdi', szoveg: '' }, { nev: '#text', szoveg: ' y ' }, { nev: 'bdi', szoveg: 'z' }]);
  assert.deepEqual(mondatReszei('Your text.'), [{ nev: '#text', szoveg: 'Your text.' }]);
  assert.deepEqual(mondatReszei(''), []);
});

test('an input the page holds no more is named, with why, and asked for again', () => {
  const fajl = { fajta: 'blob', eredet: 'fajl', nev: 'a.txt', meret: 70 * 1048576 };
  const paste = { fajta: 'blob', eredet: 'beillesztes', nev: '-', meret: 10485760 };
  for (const [mi, ok, vart] of [
    [fajl, 'korlat', `The file ${n('a.txt')} (70.0 MiB) is no longer held by the page: the page keeps up to 64.0 MiB ` +
      'of files and long pastes for a reload. Open it again.'],
    [paste, 'melyseg', 'The 10.0 MiB paste is no longer held by the page: the page keeps the last 20 inputs to go ' +
      'back to, and more came after it. Paste it again.'],
    [{ fajta: 'szoveg' }, 'fulTele', 'Your text is no longer held by the page: the tab\'s storage is full. Type or ' +
      'paste it again.'],
    [null, 'serult', 'An input is no longer held by the page: what was kept of it could not be read back, so it was ' +
      'dropped. Type or paste it again.'],
  ]) {
    assert.equal(elveszettSzavakkal(mi, ok, korlatok), vart);
  }
  assert.equal(visszaSzavakkal({ fajta: 'uzenet', mi: fajl, ok: 'tarBlob' }),
    `Back to the file ${n('a.txt')}, no longer held: open it again`);
  assert.equal(visszaSzavakkal({ fajta: 'uzenet', mi: null, ok: 'serult' }),
    'Back to an input, no longer held: type or paste it again');
});

test('what a reload will not bring back, said at the time', () => {
  const fajl = { fajta: 'blob', eredet: 'fajl', nev: 'big.txt', meret: 30 * 1048576 };
  for (const [mi, ok, vart] of [
    [fajl, 'tarKvota', `The 30.0 MiB file ${n('big.txt')} is too large to keep for a reload: the browser's storage for the ` +
      'page has no room for it.'],
    [{ ...fajl, eredet: 'beillesztes' }, 'korlat', 'The 30.0 MiB paste is too large to keep for a reload: the page ' +
      'keeps up to 64.0 MiB of files and long pastes for a reload.'],
    [fajl, 'tarBlob', `A reload will not bring back the file ${n('big.txt')} (30.0 MiB): this browser failed to store its ` +
      'bytes.'],
    [null, 'fulKi', 'A reload will not bring back the inputs of this tab: this browser keeps nothing for the tab.'],
  ]) {
    assert.equal(megorzesSzavakkal(mi, ok, korlatok), vart);
  }
});

test('an example named by what it is', () => {
  assert.equal(peldaCimkeje('the worked example, 7 sightings'), 'The worked example, 7 sightings');
});
