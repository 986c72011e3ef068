// The page's store of inputs: the one owner of the input now, the page's undo stack of those before it, the
// history's entries of them and what is kept for a reload. Pure: it reaches the browser only through what it is given,
// the adapter over sessionStorage and IndexedDB (tarolas.js, or one in memory under node) and the page's callbacks.
//
// An input is a record: typed text { fajta: 'szoveg', szoveg, leiras, megjegyzes }, an example { fajta: 'pelda',
// pelda, nev }, a Blob { fajta: 'blob', eredet, adat, nev, megnevezes, meret, leiras, megjegyzes } or the page's own
// message { fajta: 'uzenet', szoveg }, which for an input the page holds no more also names what it was, mi, and why,
// ok; each with its azonosito, which ujBemenet gives it.
//
// bemenetTar({ tarolo, peldak, elotag, rogzitve, szol }) makes the store; peldak is a Map of the page's examples'
// names by the name the address gives each. Its calls:
//   ujBemenet(adatok)       a record of a new input, with an id no record of another load has (elotag)
//   valtas(bemenet)         puts the new input bemenet in place, undoable: the one call for any control that replaces
//                           the input (a file, an example, a paste, a new data set); with cim 'csere' the history's
//                           entry shown is made bemenet's instead of a new one
//   atiras(bemenet)         the input is shown otherwise, as the same bytes: nothing to undo
//   gepelve(szoveg)         the text area's text was typed
//   visszaLepes(irany, szoveg), tortenetLepes(bejegyzesRekord), bejegyzesElveszett(bejegyzesRekord)   Undo/Redo,
//                           each in an entry of the history of its own, and Back/Forward to the entry whose record
//                           the browser gives back, which also reach the inputs that a change took from Redo
//   lepesCelja(irany), tortenetCelja(bejegyzesRekord)   the input such a step would bring back, the stack left as it
//                           is
//   lemezenValtozott(azonosito)   a file reached again that changed or is gone on the disk: its place in the stack
//                           kept, for the copy the store holds of it, or named as no longer held
//   betoltes(bemenet)       an input of the stack whose bytes only IndexedDB holds, read back
//   kezdes({ pelda, elsoPelda })   the start: what the tab kept, checked, and the stack under the first input
// Each change calls rogzitve({ bemenet, cim, bejegyzesRekord, gomb }): the page puts the record bejegyzesRekord in
// the history ('uj' a new entry, 'csere' the one shown, 'marad' none) and shows gomb on the Undo button (null:
// none). szol(szoveg) is told, once for each, what a reload or Undo will not bring back, and why.
import { elveszettSzavakkal, fajlForrasa, megorzesSzavakkal, szovegForrasa, veremElveszettSzavakkal, visszaSzavakkal }
  from './szavak.js';
import { bejegyzesRekordja, blobRekord, blobRekordEllenorzes, indexEllenorzes, megorzott, mibol, rekordEllenorzes,
  tortenetEllenorzes, valtozat } from './tarRekord.js';
import { gepeles, lepes, tortenetbeli, uresVerem, valtozas, veremMelyseg, veremPotlasa } from './visszavonas.js';

// The Blobs the page keeps, in all, for its reloads; past this a file or a paste is named and asked for again.
const tarolasKorlat = 64 * 1048576;
// The pastes and conversions that the stack holds in memory for Undo, in all; past this the oldest is held only in
// IndexedDB, or dropped. A file is the browser's, read from the disk again.
export const memoriaKorlat = 256 * 1048576;
const korlatok = { melyseg: veremMelyseg, korlat: tarolasKorlat, memoria: memoriaKorlat };

// The tab's sessionStorage keys, which the tests read and tamper with by these names too.
export const fulKulcsok = Object.freeze({
  szoveg: 'feladat: your text',
  jel: 'feladat: last input',
  verem: 'feladat: undo',
  bemenet: (azonosito) => `feladat: input ${azonosito}`,
});
const { szoveg: szovegKulcs, jel: jelKulcs, verem: veremKulcs, bemenet: bemenetKulcs } = fulKulcsok;

// Which Blob inputs the page's store keeps within korlat bytes: the tab's inputs kivant, { azonosito, meret }, the
// most wanted first, and then, in the room left, the newest of the others it holds, tarolt, { azonosito, ido,
// meret }, which other tabs of the page may still want; every size is a Blob's own. Gives the azonositos of kivant
// to write (irando) and of tarolt to delete (torlendo).
export function blobTerv({ tarolt, kivant, korlat }) {
  let hely = korlat;
  const marad = new Set();
  for (const b of [...kivant, ...[...tarolt].sort((x, y) => y.ido - x.ido)]) {
    if (b.meret <= hely && !marad.has(b.azonosito)) {
      marad.add(b.azonosito);
      hely -= b.meret;
    }
  }
  const megvan = new Set(tarolt.map((t) => t.azonosito));
  return { irando: kivant.filter((b) => marad.has(b.azonosito) && !megvan.has(b.azonosito)).map((b) => b.azonosito),
    torlendo: tarolt.filter((t) => !marad.has(t.azonosito)).map((t) => t.azonosito) };
}

// An input the page holds no more, in its place under its own id, so that no other input is shown under it: what
// it was, mi, or null, and why, ok.
const elveszett = (azonosito, mi, ok) =>
  ({ fajta: 'uzenet', azonosito, mi, ok, szoveg: elveszettSzavakkal(mi, ok, korlatok) });

// A Blob the page made, which the browser holds in memory: a file is read from its disk.
const memoriaban = (b) => b.fajta === 'blob' && b.eredet !== 'fajl' && b.adat !== null;

// A record read back: the JSON of a key of the tab's, undefined where it holds none, or the reason it is bad.
const SERULT = Symbol('serult');

// The inputs a change took from Redo, { bemenet, utana }, newest last, are no longer Undo's or Redo's, but their
// entries of the history still stand for them: Back brings them back while an input Undo reaches would still be held,
// up to veremMelyseg inputs having come after them (utana), and veremMelyseg of them at the most.
const kivetel = (kiesett, elore) =>
  [...kiesett, ...elore.map((bemenet) => ({ bemenet, utana: 0 }))].slice(-veremMelyseg);
// A new input came after those taken from Redo.
const ujUtan = (kiesett) =>
  kiesett.map((k) => ({ ...k, utana: k.utana + 1 })).filter((k) => k.utana <= veremMelyseg);
// Those taken from Redo with each input b made helyette(b).
const kiesettHelyett = (kiesett, helyette) => kiesett.map((k) => {
  const b = helyette(k.bemenet);
  return b === k.bemenet ? k : { ...k, bemenet: b };
});

export function bemenetTar({ tarolo, peldak, elotag, ido = Date.now, rogzitve = () => {}, szol = () => {} }) {
  let jelenlegi = null;
  let verem = uresVerem();
  let kiesett = [];
  let szamlalo = 0;
  // Nothing is written till the stack kept before a reload is back under the first input, so that what the tab
  // keeps of it is not lost meanwhile.
  let visszaadva = false;
  let veremVarasa = Promise.resolve();
  // Why an input, by id, is not kept for a reload, where the page knows it.
  const elveszesek = new Map();
  // The inputs whose Blob the store holds, by id, as far as this page wrote or read them.
  const tarban = new Set();
  const mondott = new Set();
  // The tab's records of the stack as last written, by id, and the Blobs last asked of the store.
  const irtak = new Map();
  let utolsoKivant = null;
  let irasSor = Promise.resolve();
  // Why the tab's storage kept the last input's record not, or null.
  let fulOk = null;
  // Why the stack kept before the reload could not be read back, or null: the reason of an entry of the history of
  // an earlier load whose input no record names.
  let veremOk = null;

  const egyszer = (kulcs, szoveg) => {
    if (!mondott.has(kulcs)) {
      mondott.add(kulcs);
      szol(szoveg);
    }
  };

  const ujBemenet = (adatok) => ({ ...adatok, azonosito: `${elotag}-${++szamlalo}` });

  // The tab's storage written; a failure is told once for its reason, of the input mi or of every input (null).
  function fulIras(kulcs, ertek, mi = null) {
    const ok = tarolo.ful.ir(kulcs, ertek);
    if (ok !== null) {
      // What was kept there before is not this input's: a reload must not bring it back as it.
      tarolo.ful.torol(kulcs);
      // Where the tab keeps nothing at all, that is said once, not of each input.
      if (mi === null || fulOk === null) {
        egyszer(`ful ${ok} ${mi === null ? '' : JSON.stringify(mi)}`, megorzesSzavakkal(mi, ok, korlatok));
      }
    }
    return ok;
  }

  const gombSzavai = () => {
    const elozo = verem.vissza[verem.vissza.length - 1];
    return elozo === undefined ? null : visszaSzavakkal(elozo);
  };

  // What the tab keeps of the input bemenet, with why its bytes or text are not kept, where that is known.
  const rekordja = (bemenet) => JSON.stringify(megorzott(bemenet, elveszesek.get(bemenet.azonosito) ?? null));

  const rekordJelkent = (bemenet) => {
    const jel = JSON.parse(rekordja(bemenet));
    delete jel.szoveg;
    return JSON.stringify(jel);
  };

  // The tab's storage made true to the input and the stack, and the store's Blobs to them where those changed.
  function mentes() {
    if (!visszaadva) {
      return;
    }
    fulOk = fulIras(jelKulcs, rekordJelkent(jelenlegi));
    if (jelenlegi.fajta === 'szoveg' && szovegMentes()) {
      fulIras(jelKulcs, rekordJelkent(jelenlegi));
    } else if (jelenlegi.fajta !== 'szoveg') {
      tarolo.ful.torol(szovegKulcs);
    }
    fulIras(veremKulcs, JSON.stringify({ v: valtozat, vissza: verem.vissza.map((b) => b.azonosito),
      elore: verem.elore.map((b) => b.azonosito),
      kiesett: kiesett.map(({ bemenet, utana }) => ({ azonosito: bemenet.azonosito, utana })) }));
    const kiesettek = kiesett.map((k) => k.bemenet);
    const rekordok = [...verem.vissza, ...verem.elore, ...kiesettek];
    const kell = new Set(rekordok.map((b) => b.azonosito));
    for (const azonosito of [...irtak.keys()].filter((a) => !kell.has(a))) {
      tarolo.ful.torol(bemenetKulcs(azonosito));
      irtak.delete(azonosito);
    }
    for (const b of rekordok) {
      const rekord = rekordja(b);
      if (irtak.get(b.azonosito) === rekord) {
        continue;
      }
      irtak.set(b.azonosito, rekord);
      const ok = tarolo.ful.ir(bemenetKulcs(b.azonosito), rekord);
      // A text finds no room, but what it was does: a reload names it, with the reason.
      if (ok !== null && b.fajta === 'szoveg') {
        const nelkule = megorzott(b, ok);
        delete nelkule.szoveg;
        fulIras(bemenetKulcs(b.azonosito), JSON.stringify(nelkule), mibol(b));
        if (fulOk === null) {
          egyszer(`ful ${ok} ${b.azonosito}`, megorzesSzavakkal(mibol(b), ok, korlatok));
        }
      } else if (ok !== null) {
        fulIras(bemenetKulcs(b.azonosito), rekord, mibol(b));
      }
    }
    const blobok = [jelenlegi, ...[...verem.vissza].reverse(), ...[...verem.elore].reverse(),
      ...[...kiesettek].reverse()].filter((b) => b.fajta === 'blob');
    // The store is written only when the Blobs wanted, or their order, change.
    const kivant = blobok.map((b) => b.azonosito).join(' ');
    if (kivant !== utolsoKivant) {
      utolsoKivant = kivant;
      irasSor = irasSor.then(() => blobokMentese(blobok));
    }
  }

  // The typed text that the input now is, written at each key.
  function szovegMentes() {
    const ok = fulIras(szovegKulcs, jelenlegi.szoveg, mibol(jelenlegi));
    const volt = elveszesek.get(jelenlegi.azonosito);
    if (ok !== volt && (ok !== null || volt === 'fulTele' || volt === 'fulKi')) {
      if (ok === null) {
        elveszesek.delete(jelenlegi.azonosito);
      } else {
        elveszesek.set(jelenlegi.azonosito, ok);
      }
      return true;
    }
    return false;
  }

  // The input b is not kept for a reload, for the reason ok: said once, and kept in its records, so that a reload,
  // Undo and Back give that reason.
  function elveszes(b, ok) {
    egyszer(`${b.azonosito} ${ok}`, megorzesSzavakkal(mibol(b), ok, korlatok));
    if (elveszesek.get(b.azonosito) !== ok) {
      elveszesek.set(b.azonosito, ok);
      if (b === jelenlegi) {
        rogzites(jelenlegi, 'csere');
      } else {
        mentes();
      }
    }
  }

  function megmaradt(b) {
    tarban.add(b.azonosito);
    if (elveszesek.has(b.azonosito)) {
      elveszesek.delete(b.azonosito);
      mentes();
    }
  }

  // Keeps the Blob inputs bemenetek, the most wanted first, as far as the store's room goes (blobTerv), each in a
  // transaction of its own, so that one the browser refuses costs that one alone. A record that does not check, as
  // one under a key that is not its id, is deleted; the sizes are the Blobs' own.
  async function blobokMentese(bemenetek) {
    const { rekordok, ok } = await tarolo.blobLista();
    if (ok !== null) {
      bemenetek.filter((b) => !tarban.has(b.azonosito)).forEach((b) => elveszes(b, ok));
      return;
    }
    const tarolt = [];
    const rosszak = [];
    for (const [kulcs, rekord] of rekordok) {
      const jo = blobRekordEllenorzes(rekord, kulcs);
      if (jo === null) {
        rosszak.push(kulcs);
      } else {
        tarolt.push({ azonosito: kulcs, ido: jo.ido, meret: jo.adat.size });
      }
    }
    const terv = blobTerv({ tarolt, korlat: tarolasKorlat,
      kivant: bemenetek.map((b) => ({ azonosito: b.azonosito, meret: b.adat?.size ?? b.meret })) });
    for (const kulcs of [...rosszak, ...terv.torlendo]) {
      tarban.delete(kulcs);
      await tarolo.blobIras([{ kulcs, ertek: null }]);
    }
    const megvan = new Set(tarolt.map((t) => t.azonosito).filter((a) => !terv.torlendo.includes(a)));
    for (const b of bemenetek) {
      if (terv.irando.includes(b.azonosito) && b.adat !== null) {
        const hiba = await tarolo.blobIras([{ kulcs: b.azonosito, ertek: blobRekord(b.azonosito, ido(), b.adat) }]);
        if (hiba === null) {
          megmaradt(b);
        } else {
          elveszes(b, hiba);
        }
      } else if (megvan.has(b.azonosito)) {
        megmaradt(b);
      } else {
        elveszes(b, 'korlat');
      }
    }
  }

  // The Blobs the store holds of the inputs azonositok: { blobok, hibak, ok }, a Map of the Blobs by id, a Map of
  // the reasons those not given are not, and the reason none could be read, or null.
  async function blobokOlvasasa(azonositok) {
    const blobok = new Map();
    const hibak = new Map();
    if (azonositok.length === 0) {
      return { blobok, hibak, ok: null };
    }
    const { rekordok, ok } = await tarolo.blobOlvasas(azonositok);
    for (const azonosito of azonositok.filter((a) => rekordok.has(a))) {
      const jo = blobRekordEllenorzes(rekordok.get(azonosito), azonosito);
      if (jo === null) {
        hibak.set(azonosito, 'serult');
      } else {
        blobok.set(azonosito, jo.adat);
        tarban.add(azonosito);
      }
    }
    return { blobok, hibak, ok };
  }

  // The memory held for Undo kept within memoriaKorlat: the nearest inputs first, in either direction, and those
  // taken from Redo last; past it an input the store holds is kept there alone, and another dropped, both said where
  // Undo would have reached it.
  function korlatozas() {
    let osszeg = 0;
    const szukit = (b, mondva = true) => {
      if (!memoriaban(b)) {
        return b;
      }
      osszeg += b.adat.size;
      if (osszeg <= memoriaKorlat) {
        return b;
      }
      if (mondva) {
        egyszer(`${b.azonosito} memoria`, megorzesSzavakkal(mibol(b), 'memoria', korlatok));
      }
      return tarban.has(b.azonosito) ? { ...b, adat: null } : elveszett(b.azonosito, mibol(b), 'memoria');
    };
    const vissza = [...verem.vissza].reverse().map((b) => szukit(b)).reverse();
    const elore = [...verem.elore].reverse().map((b) => szukit(b)).reverse();
    if (vissza.some((b, i) => b !== verem.vissza[i]) || elore.some((b, i) => b !== verem.elore[i])) {
      verem = { vissza, elore };
    }
    kiesett = kiesettHelyett([...kiesett].reverse(), (b) => szukit(b, false)).reverse();
  }

  // The input becomes bemenet, cim as rogzitve takes it; the tab's storage is written first, so that the history's
  // entry says why the input is not kept, where that is known.
  function rogzites(bemenet, cim) {
    jelenlegi = bemenet;
    mentes();
    rogzitve({ bemenet, cim,
      bejegyzesRekord: bejegyzesRekordja(bemenet, fulOk ?? elveszesek.get(bemenet.azonosito) ?? null),
      gomb: gombSzavai() });
  }

  function valtas(bemenet, cim = 'uj') {
    if (jelenlegi !== null) {
      const elotte = verem;
      verem = valtozas(verem, jelenlegi, bemenet);
      if (verem !== elotte) {
        kiesett = ujUtan(kivetel(kiesett, elotte.elore));
      }
      korlatozas();
    }
    rogzites(bemenet, cim);
  }

  const atiras = (bemenet) => rogzites(bemenet, 'csere');

  // The text area's text was typed: the input is that text, which keeps the source line and the note of the typed
  // text it was, and nothing undone can be redone.
  function gepelve(szoveg) {
    const elotte = verem;
    verem = gepeles(verem);
    kiesett = kivetel(kiesett, verem === elotte ? [] : elotte.elore);
    if (jelenlegi?.fajta !== 'szoveg') {
      rogzites(ujBemenet({ fajta: 'szoveg', szoveg, leiras: szovegForrasa, megjegyzes: '' }), 'csere');
      return;
    }
    jelenlegi = { ...jelenlegi, szoveg };
    if (visszaadva && (verem !== elotte || szovegMentes())) {
      rogzites(jelenlegi, 'csere');
    }
  }

  // A step l of the stack's, { verem, bemenet } or null, taken: the input it brings back, or null.
  function lepve(l, cim) {
    if (l === null) {
      return null;
    }
    verem = l.verem;
    korlatozas();
    rogzites(l.bemenet, cim);
    return l.bemenet;
  }

  // A step of Undo (irany 'vissza') or Redo ('elore'): the input it brings back, or null for none. A typed text left
  // is kept to redo as the text szoveg, where that is given. It is a change of the input, in an entry of the history
  // of its own: put in the entry shown, it would leave that input no entry and the entry before standing for the
  // input shown, so that Back there would change nothing.
  function visszaLepes(irany, szoveg = null) {
    const l = lepes(verem, irany, szoveg !== null && jelenlegi.fajta === 'szoveg' ? { ...jelenlegi, szoveg } : jelenlegi);
    return lepve(l, 'uj');
  }

  // Back or Forward to the input azonosito, one a change took from Redo: { verem, bemenet } as tortenetbeli gives
  // it, or null.
  function kiesettbol(azonosito) {
    const k = kiesett.find((x) => x.bemenet.azonosito === azonosito);
    if (k === undefined) {
      return null;
    }
    kiesett = kiesett.filter((x) => x !== k);
    return { bemenet: k.bemenet, verem: { ...valtozas(verem, jelenlegi), elore: verem.elore } };
  }

  // Back or Forward to the history entry whose record is bejegyzesRekord, as the browser gives it back: the input, or
  // null when the store holds it no more, or the entry is none the page made.
  function tortenetLepes(bejegyzesRekord) {
    const bejegyzes = tortenetEllenorzes(bejegyzesRekord);
    if (bejegyzes === null || jelenlegi?.azonosito === bejegyzes.azonosito) {
      return null;
    }
    return lepve(tortenetbeli(verem, bejegyzes.azonosito, jelenlegi) ?? kiesettbol(bejegyzes.azonosito), 'marad');
  }

  // The input of a history entry that the stack holds no more, named with the true reason, for the page to put in
  // its place; null for an entry of the input now, or none the page made.
  function bejegyzesElveszett(bejegyzesRekord) {
    const bejegyzes = tortenetEllenorzes(bejegyzesRekord);
    if (bejegyzes === null || bejegyzes.azonosito === jelenlegi?.azonosito) {
      return null;
    }
    const { azonosito, mi, ok } = bejegyzes;
    const korabbi = azonosito.startsWith(`${elotag}-`) ? null : veremOk;
    return elveszett(azonosito, mi, elveszesek.get(azonosito) ?? ok ?? korabbi ?? 'melyseg');
  }

  // The input bemenet whole (or null for none): a Blob whose bytes only the store holds, read back, or named as gone;
  // put in its place in the stack, or as the input now.
  async function betoltes(bemenet) {
    if (bemenet?.fajta !== 'blob' || bemenet.adat !== null) {
      return bemenet;
    }
    const { blobok, hibak, ok } = await blobokOlvasasa([bemenet.azonosito]);
    const adat = blobok.get(bemenet.azonosito);
    const kesz = adat === undefined ? elveszett(bemenet.azonosito, mibol(bemenet),
      hibak.get(bemenet.azonosito) ?? ok ?? 'eltunt') : { ...bemenet, adat, meret: adat.size };
    const helyette = (b) => (b === bemenet ? kesz : b);
    verem = { vissza: verem.vissza.map(helyette), elore: verem.elore.map(helyette) };
    kiesett = kiesettHelyett(kiesett, helyette);
    korlatozas();
    if (jelenlegi === bemenet) {
      rogzites(kesz, 'csere');
    } else {
      rogzitve({ bemenet: jelenlegi, cim: 'marad', bejegyzesRekord: bejegyzesRekordja(jelenlegi),
        gomb: gombSzavai() });
    }
    return kesz;
  }

  const lepesCelja = (irany) => verem[irany].at(-1) ?? null;

  function tortenetCelja(bejegyzesRekord) {
    const bejegyzes = tortenetEllenorzes(bejegyzesRekord);
    return bejegyzes === null || bejegyzes.azonosito === jelenlegi?.azonosito ? null :
      [...verem.vissza, ...verem.elore, ...kiesett.map((k) => k.bemenet)]
        .find((b) => b.azonosito === bejegyzes.azonosito) ?? null;
  }

  // Nothing opened is dropped from the stack: Undo, Redo and Back reach the copy the store kept when it was opened,
  // named as such, or else the file named as no longer held, and go past it to the inputs before.
  function lemezenValtozott(azonosito) {
    const helyette = (b) => {
      if (b.azonosito !== azonosito) {
        return b;
      }
      return tarban.has(azonosito) ? { ...b, adat: null, masolat: true, leiras: fajlForrasa(b.nev, true) } :
        elveszett(azonosito, mibol(b), 'lemez');
    };
    verem = { vissza: verem.vissza.map(helyette), elore: verem.elore.map(helyette) };
    kiesett = kiesettHelyett(kiesett, helyette);
    rogzites(jelenlegi, 'marad');
  }

  // --- The start ------------------------------------------------------------------------------------------------

  // A key of the tab's storage as JSON: undefined where it holds none, SERULT where it is no JSON.
  const json = (kulcs) => {
    const { ertek, ok } = tarolo.ful.olvas(kulcs);
    fulOk ??= ok;
    if (ertek === null) {
      return undefined;
    }
    try {
      return JSON.parse(ertek);
    } catch {
      return SERULT;
    }
  };

  // An input as kept under the id azonosito, rekord as json gives it: its checked record, or, where it does not
  // check, that it is gone and why; undefined for none, with the reason the tab kept none, hianyOk.
  function ellenorzott(rekord, azonosito, hianyOk) {
    if (rekord === undefined) {
      return hianyOk === null ? undefined : elveszett(azonosito, null, hianyOk);
    }
    const { bemenet, ok, hiba } = rekord === SERULT ? { hiba: 'serult' } : rekordEllenorzes(rekord, azonosito, peldak);
    if (hiba !== undefined) {
      elveszesek.set(azonosito, hiba);
      return elveszett(azonosito, null, hiba);
    }
    return ok === undefined ? bemenet : { ...bemenet, ok };
  }

  // What the tab kept: { jel, szoveg, verem }, the last input, checked, the text it was when typed, and the stack's
  // records; an input that does not check is in its place as gone. What could not be read at all is said once.
  function olvasas() {
    const { ertek: szoveg, ok: szovegOk } = tarolo.ful.olvas(szovegKulcs);
    fulOk = szovegOk;
    const jelNyers = json(jelKulcs);
    let jel = null;
    if (jelNyers !== undefined) {
      // Nothing of a last input's record that does not check is believed, not even its id.
      const azonosito = jelNyers !== SERULT && typeof jelNyers === 'object' ? jelNyers?.azonosito : undefined;
      const { bemenet, ok, hiba } = jelNyers === SERULT ? { hiba: 'serult' } :
        rekordEllenorzes(jelNyers, typeof azonosito === 'string' ? azonosito : '', peldak);
      if (hiba === undefined) {
        jel = ok === undefined ? bemenet : { ...bemenet, ok };
      } else {
        egyszer('jel', elveszettSzavakkal(null, hiba, korlatok));
      }
    }
    const indexNyers = json(veremKulcs);
    let index = indexNyers === undefined ? { vissza: [], elore: [], kiesett: [] } :
      indexEllenorzes(indexNyers === SERULT ? null : indexNyers, jel?.azonosito ?? null, veremMelyseg);
    if (index === null) {
      const ok = indexNyers?.v !== undefined && indexNyers.v !== valtozat ? 'valtozat' : 'serult';
      veremOk = ok;
      egyszer('verem', veremElveszettSzavakkal(ok));
      index = { vissza: [], elore: [], kiesett: [] };
    }
    // A record the index names and the tab does not hold was refused its room.
    const rekord = (azonosito) => ellenorzott(json(bemenetKulcs(azonosito)), azonosito, fulOk ?? 'fulTele');
    for (const azonosito of [...index.vissza, ...index.elore, ...index.kiesett.map((k) => k.azonosito)]) {
      irtak.set(azonosito, null);
    }
    return { jel, szoveg, verem: { vissza: index.vissza.map(rekord), elore: index.elore.map(rekord) },
      kiesett: index.kiesett.map(({ azonosito, utana }) => ({ bemenet: rekord(azonosito), utana })) };
  }

  // An input a reload brings back from its checked record leiras: itself, a Blob input with its bytes from blobok
  // (a Map by id) and its size theirs, or, where they were not kept or its text was not, named as gone, with the
  // reason its record gives, the store's, or else that it is gone from the store.
  function visszahozott(leiras, { blobok, hibak, ok }) {
    const { azonosito, ok: rekordOk, ...tobbi } = leiras;
    if (leiras.fajta === 'blob') {
      const adat = blobok.get(azonosito);
      if (adat === undefined) {
        const miert = rekordOk ?? hibak.get(azonosito) ?? ok ?? 'eltunt';
        elveszesek.set(azonosito, miert);
        return elveszett(azonosito, mibol(leiras), miert);
      }
      // A file comes back as the copy the store kept of it, which the disk may no longer hold, and is named so.
      const masolat = leiras.eredet === 'fajl' ? { masolat: true, leiras: fajlForrasa(leiras.nev, true) } : {};
      return { ...tobbi, azonosito, adat, meret: adat.size, ...masolat };
    }
    if (leiras.fajta === 'szoveg' && leiras.szoveg === undefined) {
      elveszesek.set(azonosito, rekordOk ?? 'fulTele');
      return elveszett(azonosito, mibol(leiras), rekordOk ?? 'fulTele');
    }
    if (leiras.fajta === 'uzenet' && leiras.szoveg === undefined) {
      return elveszett(azonosito, leiras.mi, leiras.ok);
    }
    return leiras.fajta === 'uzenet' ? leiras : { ...tobbi, azonosito };
  }

  const peldaBemenet = (pelda) => ujBemenet({ fajta: 'pelda', pelda, nev: peldak.get(pelda) });

  // What a reload starts with: { elso, kezdo, kivett }, the tab's last input, its stack and the inputs taken from
  // Redo, each made by visszahozott. A text kept with no mark of what it was is the person's text, a new record. An
  // example the address names (pelda) that the last input was not is put in its place as a change, as the address
  // was set to it. With nothing kept, the first example, elsoPelda.
  function kezdoAllapot({ jel, szoveg, verem: tarolt, kiesett: tartott }, pelda, elsoPelda, olvasott) {
    const hozott = (leiras) => visszahozott(leiras, olvasott);
    let elso = null;
    if (jel === null) {
      elso = szoveg === null ? null : ujBemenet({ fajta: 'szoveg', szoveg, leiras: szovegForrasa, megjegyzes: '' });
    } else {
      elso = hozott(jel.fajta === 'szoveg' && szoveg !== null ? { ...jel, szoveg } : jel);
    }
    let kezdo = { vissza: tarolt.vissza.map(hozott), elore: tarolt.elore.map(hozott) };
    let kivett = kiesettHelyett(tartott, hozott);
    const cimbeli = pelda ?? (elso === null ? elsoPelda : null);
    if (cimbeli !== null && !(elso?.fajta === 'pelda' && elso.pelda === cimbeli)) {
      const uj = peldaBemenet(cimbeli);
      if (elso !== null) {
        kivett = ujUtan(kivetel(kivett, kezdo.elore));
        kezdo = valtozas(kezdo, elso, uj);
      }
      elso = uj;
    }
    return { elso, kezdo, kivett };
  }

  // The page starts with the example its address names (pelda), or else with the last input it held before it was
  // loaded again in this tab, or else with the first example, elsoPelda; a Blob is read from the store first, for
  // nyitasIdeje at the most. Gives { bemenet, gepelt }: the input to show, or, where the person typed while it was
  // read (gepelt), their text, which stays, the input kept going under it. The stack's Blobs are read after, and
  // the stack comes back under the input then (veremre).
  async function kezdes({ pelda, elsoPelda }) {
    const tarolt = olvasas();
    if (fulOk !== null) {
      egyszer(`ful ${fulOk} `, megorzesSzavakkal(null, fulOk, korlatok));
    }
    const blobAzonositok = [tarolt.jel, ...tarolt.verem.vissza, ...tarolt.verem.elore,
      ...tarolt.kiesett.map((k) => k.bemenet)].filter((b) => b?.fajta === 'blob').map((b) => b.azonosito);
    const blobbal = pelda === null && tarolt.jel?.fajta === 'blob';
    const ures = { blobok: new Map(), hibak: new Map(), ok: null };
    const olvasott = blobbal ? await blobokOlvasasa(blobAzonositok) : ures;
    const { elso, kezdo, kivett } = kezdoAllapot(tarolt, pelda, elsoPelda, olvasott);
    const gepelt = jelenlegi !== null;
    // An example the page would start with goes under the text typed meanwhile only where it was kept.
    if (gepelt && (tarolt.jel !== null || tarolt.szoveg !== null)) {
      verem = valtozas(verem, elso);
    }
    const indulo = gepelt ? jelenlegi : elso;
    rogzites(indulo, 'csere');
    // What Redo held before the reload is taken from it where the input changed since.
    const visszaadas = ({ kezdo: tartott, kivett: tartottKivett }) => {
      const valtozott = gepelt || jelenlegi !== indulo;
      verem = veremPotlasa(tartott, verem, valtozott);
      kiesett = [...kivetel(tartottKivett, valtozott ? tartott.elore : []), ...kiesett].slice(-veremMelyseg);
      visszaadva = true;
      korlatozas();
      rogzites(jelenlegi, 'csere');
    };
    if (blobbal || blobAzonositok.length === 0) {
      visszaadas({ kezdo, kivett });
    } else {
      veremVarasa = blobokOlvasasa(blobAzonositok).then((o) => visszaadas(kezdoAllapot(tarolt, pelda, elsoPelda, o)));
    }
    return { bemenet: indulo, gepelt };
  }

  return {
    ujBemenet, valtas, atiras, gepelve, visszaLepes, tortenetLepes, bejegyzesElveszett, betoltes, kezdes, lepesCelja,
    tortenetCelja, lemezenValtozott,
    aktualisBemenet: () => jelenlegi,
    veremVisszaadva: () => visszaadva,
    // The stack kept before a reload is back.
    veremre: () => veremVarasa,
    // The store's writes done, for tests.
    irasok: () => irasSor,
    verem: () => verem,
    kiesett: () => kiesett.map((k) => k.bemenet),
  };
}
