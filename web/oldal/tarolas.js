// What a reload brings back. The tab's sessionStorage, which lasts as long as the tab, keeps its last typed text
// and the mark of its last input; IndexedDB keeps one Blob input, a file or a long paste, for all the page's tabs:
// the last one opened in any of them, up to tarolasKorlat bytes.

const szovegKulcs = 'feladat: your text';
const jelKulcs = 'feladat: last input';

// A Blob input larger than this is not kept, and a reload asks for it again by its name.
export const tarolasKorlat = 64 * 1048576;

function jelIrasa(jel) {
  try {
    sessionStorage.setItem(jelKulcs, JSON.stringify(jel));
  } catch {
    // A browser that keeps nothing for the tab brings nothing back.
  }
}

export function szovegTarolasa(szoveg) {
  try {
    sessionStorage.setItem(szovegKulcs, szoveg);
  } catch {
    // A browser that keeps nothing for the tab brings nothing back.
  }
  jelIrasa({ fajta: 'szoveg' });
}

// The text kept before the page was loaded again in this tab, or null.
export function taroltSzoveg() {
  try {
    return sessionStorage.getItem(szovegKulcs);
  } catch {
    return null;
  }
}

// The mark of the tab's last input: { fajta: 'szoveg' } or { fajta: 'blob', azonosito, nev, meret, tarolva }, or
// null.
export function taroltJel() {
  try {
    return JSON.parse(sessionStorage.getItem(jelKulcs));
  } catch {
    return null;
  }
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

// Keeps the Blob input bemenet, { azonosito, adat, eredet, nev, meret, leiras }, for a reload, while friss() says it
// is still the input: its mark says whether it was kept whole.
export async function blobTarolasa(bemenet, friss) {
  const { azonosito, adat, eredet, nev, meret, leiras } = bemenet;
  const jel = { fajta: 'blob', azonosito, nev, meret, tarolva: false };
  jelIrasa(jel);
  if (meret > tarolasKorlat) {
    return;
  }
  try {
    const { tarolo, kesz } = await tar('readwrite');
    tarolo.put({ azonosito, adat, eredet, nev, meret, leiras }, 'utolso');
    await kesz;
  } catch {
    // A browser that keeps no Blob, as for a page opened from disk in some, asks for the input again.
    return;
  }
  if (friss()) {
    jelIrasa({ ...jel, tarolva: true });
  }
}

// The Blob input kept as azonosito, or null when another took its place or none can be read.
export async function taroltBlob(azonosito) {
  try {
    const { tarolo, kesz } = await tar('readonly');
    const olvasas = keres(tarolo.get('utolso'));
    await kesz;
    const bemenet = await olvasas;
    return bemenet?.azonosito === azonosito ? bemenet : null;
  } catch {
    return null;
  }
}
