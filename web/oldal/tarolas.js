// The browser's storage behind the small adapter that the store of inputs (bemenetTar.js) writes and reads through:
// the tab's sessionStorage (ful) and the IndexedDB store of Blobs that the page's tabs share. No call throws or
// waits without end; each failure comes back as the name of its reason (szavak.js's okok), so that the store can
// say what a reload will not bring back, and why. The store's rules hold nothing of this module's, so that they run
// in node against an adapter in memory of the same shape:
//   ful.olvas(kulcs) -> { ertek: string | null, ok: null | reason }
//   ful.ir(kulcs, ertek) -> null | reason; ful.torol(kulcs)
//   blobLista() -> Promise<{ rekordok: [[kulcs, rekord]], ok }>, every record with its key
//   blobOlvasas(kulcsok) -> Promise<{ rekordok: Map kulcs -> rekord, ok }>
//   blobIras(muveletek) -> Promise<null | reason>: [{ kulcs, ertek }] in one transaction, all or none; ertek null
//     deletes

// The page's database, its one object store of Blobs and its version, which the tests open by these names too. The
// version 2 holds the records of tarRekord.js's valtozat 2; the one before held records unchecked, which its upgrade
// drops.
export const adatbazis = Object.freeze({ nev: 'feladat', tarolo: 'bemenet', valtozat: 2 });

// An open of the store that another tab's connection blocks, as one of an older version may for as long as that tab
// lives, is given up at once; one that has not completed in so many ms, as a slow disk's, then too.
const nyitasIdeje = 5000;

// The tab's storage, or the reason there is none: Firefox with dom.storage.enabled off gives null, and a browser
// that forbids it throws.
function munkamenet() {
  try {
    return window.sessionStorage ?? null;
  } catch {
    return null;
  }
}

const fulOka = (hiba) => (hiba?.name === 'QuotaExceededError' || hiba?.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
  hiba?.code === 22 ? 'fulTele' : 'fulKi');

const ful = {
  olvas(kulcs) {
    const tar = munkamenet();
    if (tar === null) {
      return { ertek: null, ok: 'fulKi' };
    }
    try {
      return { ertek: tar.getItem(kulcs), ok: null };
    } catch {
      return { ertek: null, ok: 'fulKi' };
    }
  },
  ir(kulcs, ertek) {
    const tar = munkamenet();
    if (tar === null) {
      return 'fulKi';
    }
    try {
      tar.setItem(kulcs, ertek);
      return null;
    } catch (hiba) {
      return fulOka(hiba);
    }
  },
  torol(kulcs) {
    try {
      munkamenet()?.removeItem(kulcs);
    } catch {
      // Nothing was kept there to delete.
    }
  },
};

const keres = (k) => new Promise((kesz, hiba) => {
  k.onsuccess = () => kesz(k.result);
  k.onerror = () => hiba(k.error);
});

// The page's one connection to its store, kept open while no newer version asks for it, since Firefox reads no Blob
// of a store whose connection was closed: { db }, or { ok }, the reason there is none; null before the first open.
let kapcsolat = null;
// The open under way, and who waits to hear that another tab's connection blocks it.
let fuggo = null;
const blokkoltJelzesek = new Set();

function megnyitas() {
  return new Promise((kesz) => {
    let keresem;
    try {
      keresem = indexedDB.open(adatbazis.nev, adatbazis.valtozat);
    } catch {
      kesz({ ok: 'tarKi' });
      return;
    }
    keresem.onblocked = () => {
      kapcsolat ??= { ok: 'tarBlokkolt' };
      blokkoltJelzesek.forEach((jelzes) => jelzes());
    };
    keresem.onupgradeneeded = () => {
      const db = keresem.result;
      if (db.objectStoreNames.contains(adatbazis.tarolo)) {
        db.deleteObjectStore(adatbazis.tarolo);
      }
      db.createObjectStore(adatbazis.tarolo);
    };
    keresem.onerror = () => kesz({ ok: keresem.error?.name === 'VersionError' ? 'tarUjabb' : 'tarKi' });
    keresem.onsuccess = () => {
      const db = keresem.result;
      // A newer version of the page, in another tab, waits for this connection to close, and has the store then.
      db.onversionchange = () => {
        db.close();
        kapcsolat = { ok: 'tarUjabb' };
      };
      kesz({ db });
    };
  });
}

// The connection, or the reason there is none. An open that is given up on goes on: the store is used once it
// completes, and till then each call is told at once that it is blocked.
function nyitas() {
  if (kapcsolat !== null && (kapcsolat.db || fuggo === null)) {
    return Promise.resolve(kapcsolat);
  }
  if (fuggo === null) {
    fuggo = megnyitas().then((eredmeny) => {
      kapcsolat = eredmeny;
      fuggo = null;
      blokkoltJelzesek.clear();
      return eredmeny;
    });
  }
  if (kapcsolat !== null) {
    return Promise.resolve(kapcsolat);
  }
  return Promise.race([fuggo, new Promise((kesz) => {
    blokkoltJelzesek.add(kesz);
    setTimeout(kesz, nyitasIdeje);
  }).then(() => {
    kapcsolat ??= { ok: 'tarLassu' };
    return kapcsolat;
  })]);
}

// The transactions under way. WebKit keeps a page that is left in its back/forward cache with its transactions as
// they were, and each holds the store from the page's other loads and tabs till the page is shown again: so they are
// aborted as it is hidden there, and run again once it is shown.
const folyamatban = new Set();
const felbeszakitott = new WeakSet();
// Till the page hidden there is shown again, a promise of that.
let rejtve = null;
globalThis.addEventListener?.('pagehide', (esemeny) => {
  if (esemeny.persisted) {
    rejtve = new Promise((kesz) => globalThis.addEventListener('pageshow', kesz, { once: true }));
    for (const tranzakcio of folyamatban) {
      try {
        tranzakcio.abort();
        felbeszakitott.add(tranzakcio);
      } catch {
        // It has finished already.
      }
    }
  }
});
globalThis.addEventListener?.('pageshow', () => {
  rejtve = null;
});

// Runs munka over the store in one transaction of the mode mod: its value, or the reason it failed, which
// hibaOka gives of the transaction's error.
async function tranzakcioban(mod, munka, hibaOka = () => 'tarHiba') {
  for (;;) {
    await rejtve;
    const { db, ok } = await nyitas();
    if (db === undefined) {
      return { ok };
    }
    if (rejtve !== null) {
      continue;
    }
    let tranzakcio = null;
    try {
      tranzakcio = db.transaction(adatbazis.tarolo, mod);
      folyamatban.add(tranzakcio);
      const ertek = Promise.resolve(munka(tranzakcio.objectStore(adatbazis.tarolo)));
      // A request that fails fails its transaction, which says why.
      ertek.catch(() => {});
      await new Promise((kesz, hiba) => {
        tranzakcio.oncomplete = kesz;
        tranzakcio.onerror = () => hiba(tranzakcio.error);
        tranzakcio.onabort = () => hiba(tranzakcio.error);
      });
      return { ertek: await ertek, ok: null };
    } catch (hiba) {
      if (!felbeszakitott.has(tranzakcio)) {
        return { ok: hiba?.name === 'QuotaExceededError' ? 'tarKvota' : hibaOka(hiba) };
      }
    } finally {
      folyamatban.delete(tranzakcio);
    }
  }
}

// The transaction of muveletek, as blobIras takes them. A put of a Blob that fails but for want of room is the
// browser failing to store its bytes.
const iras = async (muveletek) => (await tranzakcioban('readwrite', (tarolo) => {
  for (const { kulcs, ertek } of muveletek) {
    if (ertek === null) {
      tarolo.delete(kulcs);
    } else {
      tarolo.put(ertek, kulcs);
    }
  }
}, () => (muveletek.some((m) => m.ertek !== null) ? 'tarBlob' : 'tarHiba'))).ok;

// A record kept as bytes (blobIras) read back as the Blob it was written of.
const blobkent = (rekord) => (rekord?.adat instanceof ArrayBuffer ? { ...rekord, adat: new Blob([rekord.adat]) } : rekord);

export const bongeszoTarolo = () => ({
  ful,
  async blobLista() {
    const { ertek, ok } = await tranzakcioban('readonly', (tarolo) =>
      Promise.all([keres(tarolo.getAllKeys()), keres(tarolo.getAll())]));
    return ok === null ? { rekordok: ertek[0].map((kulcs, i) => [kulcs, blobkent(ertek[1][i])]), ok } :
      { rekordok: [], ok };
  },
  async blobOlvasas(kulcsok) {
    const { ertek, ok } = await tranzakcioban('readonly', (tarolo) =>
      Promise.all(kulcsok.map((kulcs) => keres(tarolo.get(kulcs)))));
    const rekordok = new Map();
    (ertek ?? []).forEach((rekord, i) => rekord !== undefined && rekordok.set(kulcsok[i], blobkent(rekord)));
    return { rekordok, ok };
  },
  // WebKitGTK's store fails every put of a Blob, though not of its bytes, which are then kept instead, read whole
  // for the put.
  async blobIras(muveletek) {
    const ok = await iras(muveletek);
    if (ok !== 'tarBlob') {
      return ok;
    }
    return iras(await Promise.all(muveletek.map(async ({ kulcs, ertek }) => ({ kulcs,
      ertek: ertek?.adat instanceof Blob ? { ...ertek, adat: await ertek.adat.arrayBuffer() } : ertek }))));
  },
});
