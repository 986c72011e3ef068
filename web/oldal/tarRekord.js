// The records the page's store of inputs keeps for a reload, and the one schema that every record read back is
// checked against: the tab's sessionStorage and the browser's IndexedDB are shared with every page of the origin
// (every local HTML file, on file:// in Chromium) and with other versions of this page, so what comes back may be
// anything. A record that fails is dropped, never shown nor run; what passes is rebuilt of its checked fields alone.
// Pure: each is made from what it is given alone.

// The form of the records this page writes; a record of another is dropped, its input named as not kept.
export const valtozat = 2;

// The longest text of a typed input that is kept as text (a longer one is a Blob), and of a name or a sentence.
const szovegHossz = 65536;
const nevHossz = 4096;

export const fajtak = new Set(['szoveg', 'pelda', 'blob', 'uzenet']);
const eredetek = new Set(['fajl', 'beillesztes', 'atalakitas', 'szoveg', 'hivatkozas']);
// The reasons an input is not kept, as szavak.js's okok names them.
const okNevek = new Set(['melyseg', 'korlat', 'memoria', 'eltunt', 'serult', 'valtozat', 'fulKi', 'fulTele',
  'tarKi', 'tarKvota', 'tarBlob', 'tarBlokkolt', 'tarLassu', 'tarUjabb', 'tarHiba', 'uzenet', 'lemez']);

// A record as JSON or the structured clone makes it: a plain object, not an array, nor null.
const rekordE = (x) => typeof x === 'object' && x !== null && !Array.isArray(x) &&
  Object.getPrototypeOf(x) === Object.prototype;
const szovegE = (x, hossz = nevHossz) => typeof x === 'string' && x.length <= hossz;
const meretE = (x) => Number.isSafeInteger(x) && x >= 0;
const sajat = (rekord, mezo) => (Object.hasOwn(rekord, mezo) ? rekord[mezo] : undefined);

// The ids that the page gives its inputs: the load's time origin, then a count.
const azonositoE = (x) => typeof x === 'string' && x.length <= 64 && /^\d+(\.\d+)?-\d+$/.test(x);

// What an input was, for words that name it where the page holds it no more: its kind, and a Blob's origin, name and
// size. Null where it does not check.
function mibolEllenorzes(mi) {
  if (!rekordE(mi) || !fajtak.has(sajat(mi, 'fajta'))) {
    return null;
  }
  const { fajta } = mi;
  if (fajta !== 'blob') {
    return { fajta };
  }
  const [eredet, nev, meret] = ['eredet', 'nev', 'meret'].map((m) => sajat(mi, m));
  return eredetek.has(eredet) && szovegE(nev) && meretE(meret) ? { fajta, eredet, nev, meret } : null;
}

// What an input was, as mibolEllenorzes checks it.
export const mibol = (bemenet) => (bemenet.fajta === 'uzenet' ? bemenet.mi ?? null :
  mibolEllenorzes({ fajta: bemenet.fajta, eredet: bemenet.eredet, nev: bemenet.nev, meret: bemenet.meret }));

// The record the tab keeps of the input bemenet: its fields but a Blob's bytes, which IndexedDB keeps apart, and a
// page's message but for what it stood for (a message of its own, as of a link refused, is kept as such, ok
// 'uzenet', its words not: nothing read back is shown as the page's); with ok, the reason its Blob or its text is not kept, where one is known.
export function megorzott(bemenet, ok = null) {
  const { fajta, azonosito } = bemenet;
  const rekord = { v: valtozat, fajta, azonosito };
  if (fajta === 'szoveg') {
    Object.assign(rekord, { szoveg: bemenet.szoveg, leiras: bemenet.leiras, megjegyzes: bemenet.megjegyzes });
  } else if (fajta === 'pelda') {
    rekord.pelda = bemenet.pelda;
  } else if (fajta === 'blob') {
    const { eredet, nev, megnevezes, meret, leiras, megjegyzes } = bemenet;
    Object.assign(rekord, { eredet, nev, megnevezes, meret, leiras, megjegyzes });
  } else {
    Object.assign(rekord, { mi: bemenet.mi ?? null, ok: bemenet.ok ?? 'uzenet' });
  }
  if (ok !== null && fajta !== 'uzenet') {
    rekord.ok = ok;
  }
  return rekord;
}

// The input that the record rekord, kept under the input azonosito, stands for: { bemenet } with the fields checked
// (a Blob's without its bytes, an example's name from the page's list, peldak, a Map by the name the address gives
// each, looked up as its own), and ok where the record says why its bytes or its text are not kept; or { hiba }, the
// reason it is dropped. A typed text's text may be missing, as the last input's is kept under a key of its own.
export function rekordEllenorzes(rekord, azonosito, peldak) {
  if (!rekordE(rekord)) {
    return { hiba: 'serult' };
  }
  if (sajat(rekord, 'v') !== valtozat) {
    return { hiba: 'valtozat' };
  }
  const m = (mezo) => sajat(rekord, mezo);
  const fajta = m('fajta');
  const ok = m('ok');
  if (!fajtak.has(fajta) || m('azonosito') !== azonosito || !azonositoE(azonosito) ||
      (ok !== undefined && !okNevek.has(ok))) {
    return { hiba: 'serult' };
  }
  const okkal = (bemenet) => ({ bemenet, ...(ok === undefined ? {} : { ok }) });
  switch (fajta) {
    case 'szoveg': {
      const [szoveg, leiras, megjegyzes] = ['szoveg', 'leiras', 'megjegyzes'].map(m);
      if ((szoveg !== undefined && !szovegE(szoveg, szovegHossz)) || !szovegE(leiras) || !szovegE(megjegyzes)) {
        return { hiba: 'serult' };
      }
      return okkal({ fajta, azonosito, leiras, megjegyzes, ...(szoveg === undefined ? {} : { szoveg }) });
    }
    case 'pelda': {
      const pelda = m('pelda');
      if (typeof pelda !== 'string' || !peldak.has(pelda)) {
        return { hiba: 'serult' };
      }
      return { bemenet: { fajta, azonosito, pelda, nev: peldak.get(pelda) } };
    }
    case 'blob': {
      const mi = mibolEllenorzes(rekord);
      const [megnevezes, leiras, megjegyzes] = ['megnevezes', 'leiras', 'megjegyzes'].map(m);
      if (mi === null || !szovegE(megnevezes) || !szovegE(leiras) || !szovegE(megjegyzes)) {
        return { hiba: 'serult' };
      }
      return okkal({ ...mi, azonosito, megnevezes, leiras, megjegyzes });
    }
    default: {
      const mi = m('mi') === null ? null : mibolEllenorzes(m('mi'));
      if ((m('mi') !== null && mi === null) || ok === undefined) {
        return { hiba: 'serult' };
      }
      return { bemenet: { fajta, azonosito, mi, ok } };
    }
  }
}

// The stack's index as kept, { v, vissza, elore, kiesett }, lists of ids, and of { azonosito, utana } for the inputs
// taken from Redo: checked, the lists at most melyseg long and no id in them twice nor the last input's, kizart; or
// null.
export function indexEllenorzes(index, kizart, melyseg) {
  if (!rekordE(index) || sajat(index, 'v') !== valtozat) {
    return null;
  }
  // An index may name no inputs taken from Redo, as one that an earlier page of this version wrote.
  const [vissza, elore, kiesett = []] = ['vissza', 'elore', 'kiesett'].map((m) => sajat(index, m));
  const lista = (x, elemE) => Array.isArray(x) && x.length <= melyseg && x.every(elemE);
  const kivettE = (k) => rekordE(k) && azonositoE(sajat(k, 'azonosito')) && Number.isSafeInteger(sajat(k, 'utana')) &&
    k.utana >= 0 && k.utana <= melyseg;
  if (!lista(vissza, azonositoE) || !lista(elore, azonositoE) || !lista(kiesett, kivettE)) {
    return null;
  }
  const mind = [...vissza, ...elore, ...kiesett.map((k) => k.azonosito), kizart];
  return new Set(mind).size === mind.length ? { vissza: [...vissza], elore: [...elore],
    kiesett: kiesett.map(({ azonosito, utana }) => ({ azonosito, utana })) } : null;
}

// A Blob record as IndexedDB keeps it under the key kulcs, { v, azonosito, ido, adat }: { ido, adat } where it
// checks, its id the key's and its bytes a Blob, whose own size is the only one believed; or null.
export function blobRekordEllenorzes(rekord, kulcs) {
  if (!rekordE(rekord) || sajat(rekord, 'v') !== valtozat || sajat(rekord, 'azonosito') !== kulcs ||
      !azonositoE(kulcs)) {
    return null;
  }
  const [ido, adat] = [sajat(rekord, 'ido'), sajat(rekord, 'adat')];
  return Number.isFinite(ido) && adat instanceof Blob ? { ido, adat } : null;
}

export const blobRekord = (azonosito, ido, adat) => ({ v: valtozat, azonosito, ido, adat });

// The record of a history entry of the input bemenet, which the browser keeps across reloads: its id, what it was,
// and why it is not kept, where that is known at the time.
export const bejegyzesRekordja = (bemenet, ok = null) => ({ bemenet: bemenet.azonosito, mi: mibol(bemenet),
  ...(ok === null ? {} : { ok }) });

// A history entry's record as the browser gives it back, { bemenet, mi, ok }, checked; or null, as for an entry the
// page did not make.
export function tortenetEllenorzes(bejegyzesRekord) {
  if (!rekordE(bejegyzesRekord) || !azonositoE(sajat(bejegyzesRekord, 'bemenet'))) {
    return null;
  }
  const mi = sajat(bejegyzesRekord, 'mi');
  const ok = sajat(bejegyzesRekord, 'ok');
  const miE = mi === null || mi === undefined ? null : mibolEllenorzes(mi);
  if ((mi !== null && mi !== undefined && miE === null) || (ok !== undefined && !okNevek.has(ok))) {
    return null;
  }
  return { azonosito: bejegyzesRekord.bemenet, mi: miE, ok: ok ?? null };
}
