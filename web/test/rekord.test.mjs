// The program's record against its types in web/oldal/rekord.js: the page's own feladat.js is run under node, as
// the build's prerendering runs it, on the examples and on inputs that are refused or warned of, and TypeScript's
// compiler checks each record written as a literal of its type, so that a key the program renames, drops or adds,
// or a value of another type, fails here. Each record is also checked with one of its keys renamed, which must fail,
// so that a check that passes because it looks at nothing is seen.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { peldaFuttatasa, programBetoltese } from '../peldafutas.mjs';

const forras = process.env.FELADAT_FORRAS;
const program = await programBetoltese(path.join(process.env.FELADAT_OLDAL, 'feladat.js'));
const peldak = fs.readdirSync(path.join(forras, 'examples')).filter((f) => f.endsWith('.txt')).sort()
  .map((f) => path.join(forras, 'examples', f));
assert.ok(peldak.length > 0, 'no example found');

// Runs the program on bytes as the page hands a file over.
const futas = (bajtok) => program.futtatas({ masolas: program.memoriabol(bajtok), halad: () => {} }, '-');
const szovegbol = (szoveg) => futas(new TextEncoder().encode(szoveg));

// Each record by a name, with the type it must have: FutasT when the report was written, else AlapRekordT.
const rekordok = [
  ...peldak.map((p) => [`pelda ${path.basename(p)}`, peldaFuttatasa(program, p)]),
  ['refused', szovegbol('2 1 1 0 0 10 x')],
  ['warned', szovegbol('1 10 3 47 19 152 47 20 5 more')],
  ['utf16', futas(new Uint8Array([0xff, 0xfe, 0x31, 0x00]))],
].map(([nev, e]) => ({ nev, allapot: e.allapot, rekord: e.futas, tipus: e.allapot === 0 ? 'FutasT' : 'AlapRekordT' }));

// The record with one key renamed, at the top or in a sighting, which the types must refuse.
function atnevezve(rekord, kulcs) {
  const masolat = structuredClone(rekord);
  const hol = kulcs === 'nap' ? masolat.megfigyelesek[1] : masolat;
  hol[`${kulcs}X`] = hol[kulcs];
  delete hol[kulcs];
  return masolat;
}

// Writes each record as a declaration of its type, one a line, runs tsc over them, and returns what it found wrong
// with each declaration, by its name, from the lines of its messages.
function tipusHibak(deklaraciok) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'feladat-rekord-'));
  try {
    const fajl = path.join(mappa, 'rekordok.js');
    const tipusok = path.join(forras, 'web', 'oldal', 'rekord.js');
    const sorok = ['// @ts-check', `/** @import { AlapRekordT, FutasT } from ${JSON.stringify(tipusok)} */`,
      ...deklaraciok.map(({ tipus, rekord }, k) =>
        `/** @type {${tipus}} */ export const r${k} = ${JSON.stringify(rekord)};`)];
    fs.writeFileSync(fajl, `${sorok.join('\n')}\n`);
    const tsc = spawnSync(path.join(forras, 'web', 'node_modules', '.bin', 'tsc'), ['--noEmit', '--checkJs',
      '--allowJs', '--strict', '--target', 'es2022', '--module', 'es2022', '--moduleResolution', 'bundler', '--lib',
      'es2023', '--types', '', fajl], { encoding: 'utf8' });
    assert.equal(tsc.error, undefined);
    const hibak = new Map();
    for (const sor of tsc.stdout.split('\n')) {
      const talalat = /rekordok\.js\((\d+),\d+\): (error .*)/.exec(sor);
      if (talalat !== null) {
        hibak.set(deklaraciok[Number(talalat[1]) - 3]?.nev ?? `line ${talalat[1]}`, talalat[2]);
      } else {
        assert.ok(!/error/.test(sor), `tsc: ${sor}`);
      }
    }
    assert.equal(tsc.status === 0, hibak.size === 0, `tsc exited ${tsc.status}:\n${tsc.stdout}${tsc.stderr}`);
    return hibak;
  } finally {
    fs.rmSync(mappa, { recursive: true, force: true });
  }
}

test('each record has the keys and types of its typedef, and each with a key renamed fails them', () => {
  const deklaraciok = [];
  for (const { nev, rekord, tipus } of rekordok) {
    deklaraciok.push({ nev, rekord, tipus });
    for (const kulcs of [...Object.keys(rekord), ...(tipus === 'FutasT' ? ['nap'] : [])]) {
      deklaraciok.push({ nev: `${nev} with ${kulcs} renamed`, rekord: atnevezve(rekord, kulcs), tipus });
    }
  }
  const hibak = tipusHibak(deklaraciok);
  const atnevezett = (d) => d.nev.endsWith(' renamed');
  const hibasak = deklaraciok.filter((d) => !atnevezett(d) && hibak.has(d.nev));
  assert.deepEqual(hibasak.map((d) => `${d.nev}: ${hibak.get(d.nev)}`), []);
  assert.deepEqual(deklaraciok.filter((d) => atnevezett(d) && !hibak.has(d.nev)).map((d) => d.nev), []);
});

test('the inputs give each kind of record: a report, a refusal, a warning and UTF-16 text', () => {
  const tipus = (nev) => rekordok.find((r) => r.nev === nev);
  assert.ok(rekordok.some((r) => r.nev.startsWith('pelda ') && r.tipus === 'FutasT' && r.rekord.hely === null));
  assert.equal(tipus('refused').allapot, 1);
  assert.equal(tipus('refused').rekord.hely.sor, 1);
  assert.equal(tipus('warned').allapot, 0);
  assert.equal(tipus('warned').rekord.hely.oszlop, 26);
  assert.equal(tipus('utf16').rekord.kodolas, 'utf-16le');
});
