// What a reload brings back. The tab's sessionStorage, which lasts as long as the tab, keeps its last input and the
// page's undo stack of those before it, each as a record with no Blob; IndexedDB keeps the Blobs of those inputs,
// files and long pastes, for all the page's tabs, up to tarolasKorlat bytes in all: the tab's first, the current
// input's before the stack's, and the newest of the others, which other tabs may want, in the room left.
import { blobTerv, megorzott } from './visszavonas.js';

const szovegKulcs = 'feladat: your text';
const jelKulcs = 'feladat: last input';
const veremKulcs = 'feladat: undo';
const bemenetKulcs = (azonosito) => `feladat: input ${azonosito}`;

// The Blobs the page keeps, in all, for its reloads; past this a file or a paste is named and asked for again.
export const tarolasKorlat = 64 * 1048576;

// A browser that keeps nothing for the tab, or has no room left there, brings nothing back; iras says whether it
// wrote.
function iras(kulcs, ertek) {
  try {
    sessionStorage.setItem(kulcs, ertek);
    return true;
  } catch {
    return false;
  }
}

function olvasas(kulcs) {
  try {
    return sessionStorage.getItem(kulcs);
  } catch {
    return null;
  }
}

function torles(kulcs) {
  try {
    sessionStorage.removeItem(kulcs);
  } catch {
    // Nothing was kept there to delete.
  }
}

const jsonOlvasas = (kulcs) => {
  try {
    return JSON.parse(olvasas(kulcs));
  } catch {
    return null;
  }
};

// The typed text that the input now is, written at each key.
export const szovegTarolasa = (szoveg) => iras(szovegKulcs, szoveg);

// The stack's records written in this tab's storage, by azonosito.
let irtak = new Set();
// The Blobs last asked of the store, by azonosito in the order wanted, or null before any.
let utolsoKivant = null;

// The input bemenet is now the current one, and verem the stack before it. The tab keeps every text of them: the
// stack holds 20 inputs, and a typed text is 64 Ki characters at the most, beyond which it is a Blob, so 21 texts of
// 1.3 Mi characters in all, where Chromium, Firefox and WebKitGTK each took 79 texts of 64 Ki characters from a tab
// (from disk and over http alike). A text that finds no room even so is kept as what it was, which a reload names
// and asks for again.
export function allapotTarolasa(bemenet, verem) {
  const jel = megorzott(bemenet);
  if (bemenet.fajta === 'szoveg') {
    szovegTarolasa(jel.szoveg);
    delete jel.szoveg;
  }
  iras(jelKulcs, JSON.stringify(jel));
  const rekordok = [...verem.vissza, ...verem.elore];
  iras(veremKulcs, JSON.stringify({ vissza: verem.vissza.map((b) => b.azonosito),
    elore: verem.elore.map((b) => b.azonosito) }));
  const kell = new Set(rekordok.map((b) => b.azonosito));
  for (const azonosito of irtak) {
    if (!kell.has(azonosito)) {
      torles(bemenetKulcs(azonosito));
    }
  }
  for (const b of rekordok.filter((r) => !irtak.has(r.azonosito))) {
    const leiras = megorzott(b);
    if (!iras(bemenetKulcs(b.azonosito), JSON.stringify(leiras)) && b.fajta === 'szoveg') {
      delete leiras.szoveg;
      iras(bemenetKulcs(b.azonosito), JSON.stringify(leiras));
    }
  }
  irtak = kell;
  const blobok = [bemenet, ...[...verem.vissza].reverse(), ...[...verem.elore].reverse()]
    .filter((b) => b.fajta === 'blob');
  // The store is written only when the Blobs wanted, or their order, change: not at each change among texts and
  // examples.
  const kivant = blobok.map((b) => b.azonosito).join(' ');
  if (kivant !== utolsoKivant) {
    utolsoKivant = kivant;
    blobokTarolasa(blobok);
  }
}

// What the tab kept: { jel, szoveg, verem }, the last input's record, the text it was when typed, and the stack's
// records, or nulls and an empty stack.
export function taroltAllapot() {
  const index = jsonOlvasas(veremKulcs) ?? { vissza: [], elore: [] };
  const rekord = (azonosito) => jsonOlvasas(bemenetKulcs(azonosito)) ?? { fajta: 'szoveg', azonosito };
  irtak = new Set([...index.vissza, ...index.elore]);
  return { jel: jsonOlvasas(jelKulcs), szoveg: olvasas(szovegKulcs),
    verem: { vissza: index.vissza.map(rekord), elore: index.elore.map(rekord) } };
}

const keres = (k) => new Promise((kesz, hiba) => {
  k.onsuccess = () => kesz(k.result);
  k.onerror = () => hiba(k.error);
});

// The page's one connection to its store, kept open: Firefox reads no Blob of a store whose connection was closed.
let adatbazis = null;

async function tar(mod) {
  if (adatbazis === null) {
    const nyitas = indexedDB.open('feladat', 1);
    nyitas.onupgradeneeded = () => nyitas.result.createObjectStore('bemenet');
    adatbazis = keres(nyitas);
  }
  const tranzakcio = (await adatbazis).transaction('bemenet', mod);
  return { tarolo: tranzakcio.objectStore('bemenet'), kesz: new Promise((kesz, hiba) => {
    tranzakcio.oncomplete = kesz;
    tranzakcio.onerror = () => hiba(tranzakcio.error);
    tranzakcio.onabort = () => hiba(tranzakcio.error);
  }) };
}

// Keeps the Blob inputs bemenetek, the most wanted first, as far as the store's room goes (blobTerv).
async function blobokTarolasa(bemenetek) {
  try {
    const { tarolo, kesz } = await tar('readwrite');
    const tarolt = await keres(tarolo.getAll());
    const terv = blobTerv({ tarolt, kivant: bemenetek.map(({ azonosito, meret }) => ({ azonosito, meret })),
      korlat: tarolasKorlat });
    for (const azonosito of terv.torlendo) {
      tarolo.delete(azonosito);
    }
    for (const { azonosito, meret, adat } of bemenetek.filter((b) => terv.irando.includes(b.azonosito))) {
      tarolo.put({ azonosito, ido: Date.now(), meret, adat }, azonosito);
    }
    await kesz;
  } catch {
    // A browser that keeps no Blob, as for a page opened from disk in some, asks for the input again.
  }
}

// The Blobs kept of the inputs azonositok: a Map by azonosito of those the store holds.
export async function taroltBlobok(azonositok) {
  const blobok = new Map();
  if (azonositok.length === 0) {
    return blobok;
  }
  try {
    const { tarolo, kesz } = await tar('readonly');
    const olvasasok = azonositok.map((a) => keres(tarolo.get(a)));
    await kesz;
    for (const rekord of await Promise.all(olvasasok)) {
      if (rekord?.adat instanceof Blob) {
        blobok.set(rekord.azonosito, rekord.adat);
      }
    }
  } catch {
    // None can be read: each is asked for again.
  }
  return blobok;
}
