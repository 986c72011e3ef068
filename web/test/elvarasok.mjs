// What the browser tests expect of the page, and read of it to compare: the examples and the end-to-end cases with
// the program's report, messages and status of each, what the page shows, the input the program was given, the
// run's record and the place a message names, and the answers in words and their terms as the page's own words
// (szavak.js) say the run's record.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { valaszSzamok, valaszokReszekben, valaszokSzavakkal } from '../oldal/szavak.js';
import { esetMappa, peldaMappa } from './bongeszo.mjs';

// The text of an example, and the report that the program writes of it.
export const pelda = (nev) => fs.readFileSync(path.join(peldaMappa, `${nev}.txt`), 'utf8');
export const vartJelentes = (nev) => fs.readFileSync(path.join(esetMappa, `${nev}.out`));

// The input the program was last given, as text: the page hands it bytes or a Blob.
export const programBemenete = (lap) => lap.evaluate(() => {
  const adat = window.feladatBemenet;
  return adat instanceof Blob ? adat.text() : new TextDecoder().decode(adat);
});

// What the page shows: the report and the messages as text, and the status.
export const eredmeny = (lap) =>
  lap.evaluate(() => ({
    jelentes: document.getElementById('jelentes').textContent,
    uzenet: document.getElementById('uzenet').textContent,
    allapot: document.body.dataset.allapot,
  }));

// Fails unless szoveg, as UTF-8, is exactly the bytes vart.
export function bajtonkent(szoveg, vart, mi) {
  const bajtok = Buffer.from(szoveg, 'utf8');
  if (!bajtok.equals(vart)) {
    assert.fail(`${mi} differs: ${vart.length} bytes expected, ${bajtok.length} shown\n--- expected:\n` +
      `${vart.toString('utf8')}--- shown:\n${szoveg}---`);
  }
}

const olvasas = (ut) => (fs.existsSync(ut) ? fs.readFileSync(ut) : Buffer.alloc(0));

// The end-to-end cases that read a data set and nothing else, and the examples: each its input, the expected
// standard output and standard error (empty when absent) and status (0 when absent).
export function esetek() {
  const lista = [];
  for (const fajl of fs.readdirSync(esetMappa).filter((f) => f.endsWith('.in')).sort()) {
    const nev = fajl.slice(0, -'.in'.length);
    // A case with arguments is about the command line, which the page does not have.
    if (!fs.existsSync(path.join(esetMappa, `${nev}.args`))) {
      lista.push({ nev, bemenet: path.join(esetMappa, fajl) });
    }
  }
  for (const fajl of fs.readdirSync(peldaMappa).filter((f) => f.endsWith('.txt')).sort()) {
    lista.push({ nev: fajl.slice(0, -'.txt'.length), bemenet: path.join(peldaMappa, fajl), pelda: true });
  }
  return lista.map((eset) => {
    const alap = path.join(esetMappa, eset.nev);
    const allapot = fs.existsSync(`${alap}.status`) ? fs.readFileSync(`${alap}.status`, 'utf8').trim() : '0';
    return { ...eset, adat: fs.readFileSync(eset.bemenet), ki: olvasas(`${alap}.out`), hiba: olvasas(`${alap}.err`),
      allapot };
  });
}

// The run's record that the page keeps: its answers, and the place its message names.
export const futasRekord = (lap) => lap.evaluate(() => window.feladatFutas);

// Checks that a message names the record's place, and that the text area selects the bytes of adat there: the text
// selected is theirs decoded, and the line ends before it are those before the place's line, and each lone CR before
// it, which a text area shows as a line end and the program does not count as one.
export async function helyEllenorzese(lap, adat, uzenet) {
  const { hely } = await futasRekord(lap);
  assert.equal(hely !== null, uzenet !== '',
    `the record names a place: ${JSON.stringify(hely)}, the message: ${uzenet}`);
  if (hely === null) {
    return;
  }
  assert.ok(uzenet.includes(`:${hely.sor}:${hely.oszlop}: `),
    `the message does not name line ${hely.sor}, column ${hely.oszlop}: ${uzenet}`);
  const { szoveg, eleje, vege } = await lap.$eval('#bemenet',
    (e) => ({ szoveg: e.value, eleje: e.selectionStart, vege: e.selectionEnd }));
  const mi = `the selection ${eleje} to ${vege} of the place ${JSON.stringify(hely)}`;
  assert.equal(szoveg.slice(eleje, vege),
    adat.subarray(hely.eltolas, hely.eltolas + hely.hossz).toString('utf8').replace(/\r\n?/g, '\n'), `${mi}: its text`);
  const maganyosCr = adat.subarray(0, hely.eltolas).toString('latin1').match(/\r(?!\n)/g)?.length ?? 0;
  assert.equal(szoveg.slice(0, eleje).split('\n').length - 1, hely.sor - 1 + maganyosCr, `${mi}: the line ends before it`);
}

// The answers in words that the page shows, in order, and those that its words (szavak.js) give of the run's record.
export const valaszokSzavai = async (lap) => {
  const szavak = valaszokSzavakkal(await futasRekord(lap));
  return { mutatott: await lap.$$eval('#valaszok li', (l) => l.map((e) => e.textContent)),
    vart: valaszSzamok.map((k) => szavak[k]) };
};

// The answers' terms as the page's words (szavak.js) give them of the run's record futas: each [its answer's number,
// its text, its definition], in the answers' order.
export function vartFogalmak(futas) {
  const reszek = valaszokReszekben(futas);
  return valaszSzamok.flatMap((k) => reszek[k].filter((r) => typeof r !== 'string')
    .map((r) => [String(k), r.szoveg, r.meghatarozas]));
}
