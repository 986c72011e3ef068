// The last report of a typed text, kept in the tab's sessionStorage beside the text, so that a reload shows it at
// once, as an example's report is shown, before the program has run; the run then shows its own, which replaces
// it where it differs. It is the text's only by its length and hash, and is read back only as text, checked.

// The key in the tab's sessionStorage, which the tests read and tamper with by this name too.
export const jelentesKulcs = 'feladat: last report';

// The text's length in bytes and a 32-bit FNV-1a hash of its bytes: what a kept report is the report of.
export function szovegJele(bajtok) {
  let h = 0x811c9dc5;
  for (const b of bajtok) {
    h = Math.imul(h ^ b, 0x01000193);
  }
  return { hossz: bajtok.length, hash: h >>> 0 };
}

// A record read back, rekord, as { jelentes, uzenet, allapot } when it is a report of the bytes bajtok, with a
// report and messages that are strings and a status the program can exit with; else null.
export function ellenorzottJelentes(rekord, bajtok) {
  if (rekord === null || typeof rekord !== 'object' || Array.isArray(rekord)) {
    return null;
  }
  const { hossz, hash, jelentes, uzenet, allapot } = rekord;
  const jel = szovegJele(bajtok);
  if (hossz !== jel.hossz || hash !== jel.hash || typeof jelentes !== 'string' || typeof uzenet !== 'string' ||
    !Number.isInteger(allapot) || allapot < 0 || allapot > 255) {
    return null;
  }
  return { jelentes, uzenet, allapot };
}

let utolso = null; // the record as the tab keeps it, last read or written, which is not written again

// The report kept of the text of the bytes bajtok, or null.
export function megorzottJelentes(bajtok) {
  try {
    utolso = sessionStorage.getItem(jelentesKulcs);
    return ellenorzottJelentes(JSON.parse(utolso), bajtok);
  } catch {
    return null;
  }
}

let varo = null; // what is to be kept, written when the page is idle or leaves
const dekodolo = new TextDecoder();

function iras() {
  if (varo === null) {
    return;
  }
  const { bajtok, ki, hiba, allapot } = varo;
  varo = null;
  const rekord = JSON.stringify({ ...szovegJele(bajtok), jelentes: dekodolo.decode(ki),
    uzenet: dekodolo.decode(hiba), allapot });
  if (rekord === utolso) {
    return;
  }
  try {
    sessionStorage.setItem(jelentesKulcs, rekord);
    utolso = rekord;
  } catch {
    // A tab that keeps nothing, or has no room, shows the report after the run instead.
  }
}

globalThis.addEventListener?.('pagehide', iras);

// Keeps the report ki, the messages hiba and the status allapot that the program wrote of the text of the bytes
// bajtok: the newest only, written out of the key's task.
export function jelentesMegorzese(bajtok, { ki, hiba, allapot }) {
  const irando = varo === null;
  varo = { bajtok, ki, hiba, allapot };
  if (irando) {
    if (typeof requestIdleCallback === 'function') {
      requestIdleCallback(iras, { timeout: 1000 });
    } else {
      setTimeout(iras, 200);
    }
  }
}
