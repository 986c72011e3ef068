// The rules of the page's modules that ESLint has none for, checked over web/oldal/: every sentence the page shows
// stands in szavak.js, and there once; no import is renamed to the name of a module or of another export; and each
// export is imported by another module or a test. Prints each finding and exits 1 on any. With a folder as its
// argument it checks that folder instead, such as a copy of web/oldal with a fault planted to see the check fail.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as espree from 'espree';

const mappa = process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), 'oldal');
const szavakModulja = 'szavak.js';

// A string the page may show as a sentence or a label, not a key, a class, a selector or a path: a capital letter
// and a small one that begin words (`The example ${nev}.`, 'Show line'), one word that ends as a sentence does
// ('Copied.'), or three words of small letters in a row ('did not load'). A template literal's values count as a
// word each.
function mondat(szoveg) {
  const s = szoveg.trim();
  return /^[A-Z][a-z']* [\w(]/.test(s) || /^[A-Z][a-z]+[.!?]$/.test(s) || /\b[a-z]+ [a-z]+ [a-z]+\b/.test(s);
}

// Every node under csomopont, depth first, with its parent.
function bejaras(csomopont, latogato, szulo = null) {
  latogato(csomopont, szulo);
  for (const ertek of Object.values(csomopont)) {
    for (const gyerek of Array.isArray(ertek) ? ertek : [ertek]) {
      if (gyerek !== null && typeof gyerek === 'object' && typeof gyerek.type === 'string') {
        bejaras(gyerek, latogato, csomopont);
      }
    }
  }
}

// A module's strings as written (a template literal's values as ∙), where they stand, and its imports and exports.
function elemzes(fajl) {
  const forras = fs.readFileSync(fajl, 'utf8');
  const fa = espree.parse(forras, { ecmaVersion: 2022, sourceType: 'module', loc: true });
  const szovegek = [];
  const importok = [];
  const exportok = [];
  bejaras(fa, (n, szulo) => {
    if (n.type === 'Literal' && typeof n.value === 'string' && szulo?.type !== 'ImportDeclaration' &&
        szulo?.type !== 'ExportNamedDeclaration') {
      szovegek.push({ szoveg: n.value, sor: n.loc.start.line });
    } else if (n.type === 'TemplateLiteral') {
      szovegek.push({ szoveg: n.quasis.map((q) => q.value.cooked).join('∙'), sor: n.loc.start.line });
    } else if (n.type === 'ImportDeclaration') {
      for (const s of n.specifiers) {
        importok.push({ honnan: path.basename(n.source.value), nev: s.imported?.name ?? 'default', helyi: s.local.name,
          sor: n.loc.start.line });
      }
    } else if (n.type === 'ExportNamedDeclaration') {
      const d = n.declaration;
      const nevek = [];
      if (d?.type === 'FunctionDeclaration') {
        nevek.push(d.id.name);
      } else if (d?.type === 'VariableDeclaration') {
        // Of a pattern, the names it binds: a property's value, not its key.
        for (const v of d.declarations) {
          bejaras(v.id, (m, felette) => m.type === 'Identifier' && !(felette?.type === 'Property' &&
            felette.key === m && !felette.shorthand) && !nevek.includes(m.name) && nevek.push(m.name));
        }
      }
      nevek.push(...n.specifiers.map((s) => s.exported.name));
      exportok.push(...nevek.map((nev) => ({ nev, sor: n.loc.start.line })));
    }
  });
  return { szovegek, importok, exportok };
}

const fajlok = fs.readdirSync(mappa).filter((f) => f.endsWith('.js') || f.endsWith('.test.mjs')).sort();
const modulok = new Map(fajlok.map((f) => [f, elemzes(path.join(mappa, f))]));
// The browser tests beside the folder, which import a module's limits, count as its readers.
const tesztMappa = path.join(mappa, '..', 'test');
for (const f of fs.existsSync(tesztMappa) ? fs.readdirSync(tesztMappa).filter((n) => n.endsWith('.mjs')) : []) {
  modulok.set(path.join('..', 'test', f), elemzes(path.join(tesztMappa, f)));
}
const modulNevek = new Set(fajlok.filter((f) => f.endsWith('.js')).map((f) => path.basename(f, '.js')));
const exportNevek = new Set([...modulok.values()].flatMap((m) => m.exportok.map((e) => e.nev)));
const hibak = [];

for (const [fajl, { szovegek, importok, exportok }] of modulok) {
  if (!fajl.endsWith('.js')) {
    continue;
  }
  if (fajl === szavakModulja) {
    const latott = new Map();
    for (const { szoveg, sor } of szovegek.filter((s) => mondat(s.szoveg))) {
      if (latott.has(szoveg)) {
        hibak.push(`${fajl}:${sor}: the sentence ${JSON.stringify(szoveg)} is written at line ${latott.get(szoveg)} too`);
      }
      latott.set(szoveg, sor);
    }
  } else {
    for (const { szoveg, sor } of szovegek.filter((s) => mondat(s.szoveg))) {
      hibak.push(`${fajl}:${sor}: the sentence ${JSON.stringify(szoveg)} belongs in ${szavakModulja}`);
    }
  }
  for (const i of importok.filter((b) => b.helyi !== b.nev)) {
    if (modulNevek.has(i.helyi) || exportNevek.has(i.helyi)) {
      hibak.push(`${fajl}:${i.sor}: ${i.nev} of ${i.honnan} is imported as ${i.helyi}, the name of ` +
        `${modulNevek.has(i.helyi) ? 'a module' : 'another export'}`);
    } else if (exportok.some((e) => e.nev === i.nev)) {
      hibak.push(`${fajl}:${i.sor}: ${i.nev} of ${i.honnan} is imported as ${i.helyi}, as this module exports one ` +
        `named ${i.nev} too`);
    }
  }
  for (const e of exportok) {
    const olvaso = [...modulok].some(([masik, m]) => masik !== fajl &&
      m.importok.some((i) => i.honnan === fajl && i.nev === e.nev));
    if (!olvaso) {
      hibak.push(`${fajl}:${e.sor}: ${e.nev} is exported and imported by no other module or test`);
    }
  }
}

for (const hiba of hibak) {
  console.error(hiba);
}
if (hibak.length > 0) {
  process.exit(1);
}
console.log(`the rules of the page's modules hold in ${modulok.size} files`);
