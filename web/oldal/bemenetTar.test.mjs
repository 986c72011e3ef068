// The store of inputs, in node: its rules run against an adapter in memory that can fail at each step (the tab's
// storage full or off, the store of Blobs off, blocked, refusing one input for want of room, or failing a Blob's put as
// WebKitGTK's does), and against records read back that were tampered with. Each case ends with the page's state
// valid and the loss named truly.
import assert from 'node:assert/strict';
import test from 'node:test';
import { bemenetTar, blobTerv, fulKulcsok, memoriaKorlat } from './bemenetTar.js';
import { fajtak } from './tarRekord.js';
import { veremMelyseg } from './visszavonas.js';

const MiB = 1048576;
// A sentence of the page's as the page shows it, each name's isolate marks gone (szavak.js's nevKent).
const sima = (szoveg) => szoveg.replace(/[\u2068\u2069]/g, '');
const peldak = new Map([['pelda', 'pelda.txt'], ['pelda2', 'pelda2.txt']]);

// A Blob that says it is meret bytes long, without holding them, for the sizes that matter to the store's rules.
function nagyBlob(meret, szoveg = '') {
  const blob = new Blob([szoveg]);
  Object.defineProperty(blob, 'size', { value: meret });
  return blob;
}

// The browser's storage in memory, shared by every load of the page in a test as a tab's is: the tab's (ful, with
// room for fulHely characters, or off) and the store of Blobs (off or blocked with tarOk, refusing every transaction
// that would hold more than kvota bytes, or failing each put of a Blob with blobOk). Each call of blobIras is one
// transaction: all of it or none. lassu holds the store's reads back till it is let go.
function memoriaTarolo({ fulOk = null, fulHely = Infinity, tarOk = null, kvota = Infinity, blobOk = null } = {}) {
  const ful = new Map();
  const db = new Map();
  const hibak = { fulOk, fulHely, tarOk, kvota, blobOk };
  const hasznalt = (m) => [...m].reduce((n, [k, v]) => n + k.length + v.length, 0);
  let elengedes = Promise.resolve();
  return {
    ful_: ful,
    db_: db,
    hibak,
    lassits() {
      let engedd;
      elengedes = new Promise((kesz) => { engedd = kesz; });
      return () => engedd();
    },
    ful: {
      olvas: (kulcs) => (hibak.fulOk === 'fulKi' ? { ertek: null, ok: 'fulKi' } :
        { ertek: ful.get(kulcs) ?? null, ok: null }),
      ir(kulcs, ertek) {
        if (hibak.fulOk !== null) {
          return hibak.fulOk;
        }
        const uj = new Map(ful).set(kulcs, ertek);
        if (hasznalt(uj) > hibak.fulHely) {
          return 'fulTele';
        }
        ful.set(kulcs, ertek);
        return null;
      },
      torol: (kulcs) => hibak.fulOk !== 'fulKi' && ful.delete(kulcs),
    },
    async blobLista() {
      return hibak.tarOk === null ? { rekordok: [...db], ok: null } : { rekordok: [], ok: hibak.tarOk };
    },
    async blobOlvasas(kulcsok) {
      await elengedes;
      if (hibak.tarOk !== null) {
        return { rekordok: new Map(), ok: hibak.tarOk };
      }
      return { rekordok: new Map(kulcsok.filter((k) => db.has(k)).map((k) => [k, db.get(k)])), ok: null };
    },
    async blobIras(muveletek) {
      if (hibak.tarOk !== null) {
        return hibak.tarOk;
      }
      const uj = new Map(db);
      for (const { kulcs, ertek } of muveletek) {
        if (ertek === null) {
          uj.delete(kulcs);
        } else if (hibak.blobOk !== null) {
          return hibak.blobOk;
        } else {
          uj.set(kulcs, ertek);
        }
      }
      if ([...uj.values()].reduce((n, r) => n + (r?.adat?.size ?? 0), 0) > hibak.kvota) {
        return 'tarKvota';
      }
      db.clear();
      uj.forEach((v, k) => db.set(k, v));
      return null;
    },
  };
}

// A load of the page over tarolo, in a tab whose history entries, elozmeny, outlive it: the store, what it said
// (szolt), the history entry shown and the Undo button's words.
let toltes = 1000;
function oldal(tarolo, elozmeny = { bejegyzesek: [null], hol: 0 }) {
  const lap = { szolt: [], gomb: null, elozmeny };
  lap.tar = bemenetTar({
    tarolo, peldak, elotag: String(++toltes),
    rogzitve({ cim, bejegyzesRekord, gomb }) {
      lap.gomb = gomb === null ? null : sima(gomb);
      if (cim === 'uj') {
        elozmeny.bejegyzesek.splice(elozmeny.hol + 1, Infinity, structuredClone(bejegyzesRekord));
        elozmeny.hol += 1;
      } else if (cim === 'csere') {
        elozmeny.bejegyzesek[elozmeny.hol] = structuredClone(bejegyzesRekord);
      }
    },
    szol: (szoveg) => lap.szolt.push(sima(szoveg)),
  });
  lap.kezdes = async (pelda = null) => {
    const k = await lap.tar.kezdes({ pelda, elsoPelda: 'pelda' });
    await lap.tar.veremre();
    await lap.tar.irasok();
    return k;
  };
  const t = lap.tar;
  lap.szoveg = (szoveg) => t.valtas(t.ujBemenet({ fajta: 'szoveg', szoveg, leiras: 'Your text.', megjegyzes: '' }));
  lap.pelda = (pelda) => t.valtas(t.ujBemenet({ fajta: 'pelda', pelda, nev: peldak.get(pelda) }));
  lap.fajl = (nev, adat) => t.valtas(t.ujBemenet({ fajta: 'blob', eredet: 'fajl', adat, nev, megnevezes: nev,
    meret: adat.size, leiras: `The file ${nev}.`, megjegyzes: '' }));
  lap.paste = (adat) => t.valtas(t.ujBemenet({ fajta: 'blob', eredet: 'beillesztes', adat, nev: '-',
    megnevezes: 'your text', meret: adat.size, leiras: 'Your text with a paste.', megjegyzes: '' }));
  // Undo or Redo, with the input it brings back read whole.
  lap.lepes = async (irany = 'vissza') => {
    const b = t.visszaLepes(irany);
    return b === null ? null : t.betoltes(b);
  };
  // Back: the input of the entry before, or its loss.
  lap.vissza = () => {
    elozmeny.hol -= 1;
    const bejegyzesRekord = elozmeny.bejegyzesek[elozmeny.hol];
    const b = t.tortenetLepes(bejegyzesRekord);
    if (b !== null) {
      return b;
    }
    const elveszett = t.bejegyzesElveszett(bejegyzesRekord);
    if (elveszett !== null) {
      t.valtas(elveszett, 'csere');
    }
    return elveszett;
  };
  return lap;
}

// Where the store started and its writes are done.
async function indult(tarolo, elozmeny) {
  const lap = oldal(tarolo, elozmeny);
  lap.tarolo = tarolo;
  lap.indulas = await lap.kezdes();
  return lap;
}

// Each input the page could be showing is one it can show: a kind it knows, and a message that is text.
function ervenyes(lap) {
  const { tar } = lap;
  for (const b of [tar.aktualisBemenet(), ...tar.verem().vissza, ...tar.verem().elore, ...tar.kiesett()]) {
    assert.ok(fajtak.has(b.fajta), `a kind the page knows: ${JSON.stringify(b)}`);
    assert.equal(typeof b.azonosito, 'string');
    if (b.fajta === 'uzenet') {
      assert.equal(typeof b.szoveg, 'string');
    } else if (b.fajta === 'szoveg') {
      assert.equal(typeof b.szoveg, 'string', 'a text is text');
    } else if (b.fajta === 'pelda') {
      assert.ok(peldak.has(b.pelda) && b.nev === peldak.get(b.pelda));
    } else {
      assert.ok(b.adat === null || b.adat instanceof Blob);
      assert.ok(b.adat === null || b.meret === b.adat.size, 'a size is its Blob\'s');
    }
  }
  // Typing and choosing an example still answer.
  tar.gepelve('1 2 3');
  assert.equal(tar.aktualisBemenet().szoveg, '1 2 3');
  lap.pelda('pelda2');
  assert.equal(tar.aktualisBemenet().pelda, 'pelda2');
}

// Goes back by Undo through the whole stack: the inputs it brought back, each as [kind, what it holds or says].
async function visszaMind(lap) {
  const lista = [];
  for (let b = await lap.lepes(); b !== null; b = await lap.lepes()) {
    lista.push([b.fajta, b.fajta === 'blob' ? await b.adat.text() : sima(b.szoveg ?? b.pelda)]);
  }
  return lista;
}

test('a reload brings back the input and the stack, the text typed, the files and the pastes', async () => {
  const tarolo = memoriaTarolo();
  const lap = await indult(tarolo);
  assert.equal(lap.tar.aktualisBemenet().pelda, 'pelda', 'nothing kept: the first example');
  lap.tar.gepelve('9 9');
  lap.fajl('a.txt', new Blob(['1 2 3']));
  lap.paste(new Blob(['long paste']));
  lap.pelda('pelda2');
  lap.tar.gepelve('typed over it');
  await lap.tar.irasok();
  assert.equal(lap.gomb, 'Back to the 10 bytes paste');
  const masik = await indult(tarolo, lap.elozmeny);
  assert.equal(masik.tar.aktualisBemenet().szoveg, 'typed over it');
  assert.deepEqual(await visszaMind(masik), [['blob', 'long paste'], ['blob', '1 2 3'], ['szoveg', '9 9']]);
  assert.deepEqual(masik.szolt, [], 'nothing to say');
});

test('an example the address names goes over what the tab kept, which Undo brings back', async () => {
  for (const [pelda, vart] of [['pelda2', [['blob', 'a'], ['szoveg', 'kept text']]], [null, [['szoveg', 'kept text']]]]) {
    const tarolo = memoriaTarolo();
    const lap = await indult(tarolo);
    lap.tar.gepelve('kept text');
    lap.fajl('a.txt', new Blob(['a']));
    await lap.tar.irasok();
    const masik = oldal(tarolo, lap.elozmeny);
    await masik.kezdes(pelda);
    assert.equal(masik.tar.aktualisBemenet().fajta, pelda === null ? 'blob' : 'pelda');
    assert.deepEqual(await visszaMind(masik), vart);
  }
  // A text kept with no mark of what it was is the person's text.
  const csak = memoriaTarolo();
  csak.ful_.set(fulKulcsok.szoveg, 'only text');
  assert.equal((await indult(csak)).tar.aktualisBemenet().szoveg, 'only text');
});

test('each input is written on its own: the one the quota refuses is named, and every other is still kept',
  async () => {
    const tarolo = memoriaTarolo({ kvota: 20 * MiB });
    const lap = await indult(tarolo);
    lap.fajl('big.txt', nagyBlob(30 * MiB, 'big'));
    await lap.tar.irasok();
    lap.fajl('a.txt', new Blob(['a']));
    await lap.tar.irasok();
    lap.fajl('b.txt', new Blob(['b']));
    lap.pelda('pelda2');
    await lap.tar.irasok();
    assert.deepEqual(lap.szolt, ['The 30.0 MiB file big.txt is too large to keep for a reload: the browser\'s ' +
      'storage for the page has no room for it.']);
    // Each Undo is an entry of the history: those of this load are not the next one's.
    const masik = await indult(tarolo, structuredClone(lap.elozmeny));
    assert.equal(masik.gomb, 'Back to the file b.txt as it was when opened');
    const vissza = await visszaMind(masik);
    assert.deepEqual(vissza.slice(0, 2), [['blob', 'b'], ['blob', 'a']]);
    assert.deepEqual(vissza[2], ['uzenet', 'The file big.txt (30.0 MiB) is no longer held by the page: the ' +
      'browser\'s storage for the page has no room for it. Open it again.']);
    // Back comes to the same input with the same reason.
    const harmadik = await indult(tarolo, lap.elozmeny);
    harmadik.vissza();
    harmadik.vissza();
    assert.match(sima(harmadik.vissza().szoveg), /^The file big\.txt \(30\.0 MiB\) is no longer held by the page: the browser's storage for the page has no room/);
    ervenyes(harmadik);
  });

test('what the browser\'s storage cannot keep is said at the time, once, and named with the true reason later',
  async (t) => {
    for (const [nev, hibak, szolt, kesobb] of [
      ['the tab\'s storage full', { fulHely: 0 },
        ['A reload will not bring back the inputs of this tab: the tab\'s storage is full.'],
        /^The file a\.txt \(5 bytes\) is no longer held by the page: the tab's storage is full\./],
      ['the tab\'s storage off', { fulOk: 'fulKi', tarOk: 'tarKi' },
        ['A reload will not bring back the inputs of this tab: this browser keeps nothing for the tab.',
          'A reload will not bring back the file a.txt (5 bytes): this browser keeps no files or long pastes for the ' +
          'page.'],
        /^The file a\.txt \(5 bytes\) is no longer held by the page: this browser keeps nothing for the tab\./],
      ['a Blob\'s put failing, as WebKitGTK\'s', { blobOk: 'tarBlob' },
        ['A reload will not bring back the file a.txt (5 bytes): this browser failed to store its bytes.'],
        /^The file a\.txt \(5 bytes\) is no longer held by the page: this browser failed to store its bytes\./],
      ['the store held by an older version', { tarOk: 'tarBlokkolt' },
        ['A reload will not bring back the file a.txt (5 bytes): another tab, of an older version of the page, ' +
          'holds the page\'s store.'],
        /^The file a\.txt \(5 bytes\) is no longer held by the page: another tab, of an older version/],
    ]) {
      await t.test(nev, async () => {
        const tarolo = memoriaTarolo(hibak);
        const lap = await indult(tarolo);
        lap.fajl('a.txt', new Blob(['1 2 3']));
        await lap.tar.irasok();
        lap.pelda('pelda2');
        lap.fajl('c.txt', new Blob(['4']));
        lap.pelda('pelda');
        await lap.tar.irasok();
        assert.deepEqual(lap.szolt.filter((s) => !s.includes('c.txt')), szolt, 'said once, at the time');
        const masik = await indult(tarolo, lap.elozmeny);
        // Back through the entries: the file's is named, with the reason the page met at the time.
        masik.vissza();
        masik.vissza();
        masik.vissza();
        const b = masik.tar.aktualisBemenet();
        assert.equal(b.fajta, 'uzenet');
        assert.match(sima(b.szoveg), kesobb);
        ervenyes(masik);
      });
    }
  });

test('a file the store keeps no more is named where Undo comes to it, on the button too', async () => {
  const tarolo = memoriaTarolo();
  const lap = await indult(tarolo);
  lap.fajl('a.txt', new Blob(['1 2 3']));
  lap.pelda('pelda2');
  await lap.tar.irasok();
  tarolo.db_.clear();
  const masik = await indult(tarolo, lap.elozmeny);
  assert.equal(masik.gomb, 'Back to the file a.txt, no longer held: open it again');
  assert.match(sima((await masik.lepes()).szoveg), /^The file a\.txt \(5 bytes\) is no longer held by the page: it is gone from the browser's store/);
  // An example emptied is typed text, and the button says so.
  masik.pelda('pelda');
  masik.tar.gepelve('');
  masik.pelda('pelda2');
  assert.equal(masik.gomb, 'Back to your text');
});

test('the store never blocks the start, and what is typed meanwhile stays', async () => {
  const tarolo = memoriaTarolo();
  const lap = await indult(tarolo);
  lap.fajl('a.txt', new Blob(['1 2 3']));
  await lap.tar.irasok();
  const engedd = tarolo.lassits();
  const masik = oldal(tarolo, lap.elozmeny);
  const kezdes = masik.tar.kezdes({ pelda: null, elsoPelda: 'pelda' });
  masik.tar.gepelve('typed while it read');
  engedd();
  const { bemenet, gepelt } = await kezdes;
  await masik.tar.veremre();
  assert.equal(gepelt, true);
  assert.equal(bemenet.szoveg, 'typed while it read');
  assert.equal(masik.tar.aktualisBemenet().szoveg, 'typed while it read', 'not replaced by what the store held');
  assert.equal(masik.gomb, 'Back to the file a.txt as it was when opened');
  assert.equal(await (await masik.lepes()).adat.text(), '1 2 3');
  // A store that gave up its open (the adapter's time is up) starts with what the tab holds.
  tarolo.hibak.tarOk = 'tarLassu';
  const harmadik = await indult(tarolo, lap.elozmeny);
  assert.match(sima(harmadik.tar.aktualisBemenet().szoveg), /^The file a\.txt \(5 bytes\) is no longer held by the page: the browser's store for the page did not open in time/);
  ervenyes(harmadik);
});

test('pastes held for Undo come to at most the stated total: past it the oldest is dropped, with a word', async () => {
  const tarolo = memoriaTarolo({ kvota: 0 });
  const lap = await indult(tarolo);
  const meret = 100 * MiB;
  for (let i = 0; i < 10; ++i) {
    lap.paste(nagyBlob(meret, `paste ${i}`));
    await lap.lepes('vissza');
    await lap.lepes('elore');
  }
  await lap.tar.irasok();
  const { vissza, elore } = lap.tar.verem();
  const tartott = [...vissza, ...elore].filter((b) => b.fajta === 'blob' && b.adat !== null);
  assert.ok(tartott.reduce((n, b) => n + b.adat.size, 0) <= memoriaKorlat);
  assert.equal(tartott.length, Math.floor(memoriaKorlat / meret));
  assert.ok(lap.szolt.includes('Undo will not bring back the 100.0 MiB paste: the page holds up to 256.0 MiB of ' +
    'pastes in memory for Undo.'));
  for (let i = 0; i < tartott.length; ++i) {
    assert.equal(await (await lap.lepes()).adat.text(), `paste ${8 - i}`);
  }
  assert.equal(lap.gomb, 'Back to the 100.0 MiB paste, no longer held: paste it again');
  // One the store keeps is held there alone, and read back when Undo comes to it.
  const tarban = memoriaTarolo();
  const masik = await indult(tarban);
  for (let i = 0; i < 3; ++i) {
    masik.paste(nagyBlob(i === 0 ? 30 * MiB : 120 * MiB, `paste ${i}`));
    await masik.tar.irasok();
  }
  masik.pelda('pelda2');
  assert.equal(masik.tar.verem().vissza[1].adat, null, 'the first paste is no longer in memory');
  assert.deepEqual(await visszaMind(masik), [['blob', 'paste 2'], ['blob', 'paste 1'], ['blob', 'paste 0'],
    ['pelda', 'pelda']]);
});

// Each record read back as a tampered or older page leaves it, planted into what a typed text 'x', the
// file f.txt and the paste g before the example pelda2 left: every case ends with the page's state valid, nothing of
// the record shown as an input, and the loss said, once.
test('a record read back that does not check is dropped, and the input it stood for named', async (t) => {
  const alap = async () => {
    const tarolo = memoriaTarolo();
    const lap = await indult(tarolo);
    lap.tar.gepelve('x');
    lap.fajl('f.txt', new Blob(['file bytes']));
    lap.paste(nagyBlob(3 * MiB, 'paste bytes'));
    lap.pelda('pelda2');
    await lap.tar.irasok();
    const index = JSON.parse(tarolo.ful_.get(fulKulcsok.verem));
    const [x, f, g] = index.vissza;
    return { tarolo, lap, x, f, g, jel: JSON.parse(tarolo.ful_.get(fulKulcsok.jel)) };
  };
  const rekord = (tarolo, azonosito, valtozas) => {
    const kulcs = fulKulcsok.bemenet(azonosito);
    tarolo.ful_.set(kulcs, JSON.stringify({ ...JSON.parse(tarolo.ful_.get(kulcs)), ...valtozas }));
  };
  const dropped = 'what was kept of it could not be read back, so it was dropped';
  for (const [nev, ultetes, vart] of [
    ...[5, [], { vissza: 5 }, { v: 2, vissza: [], elore: {} }].map((ertek) => [`the undo stack ${JSON.stringify(ertek)}`,
      ({ tarolo }) => tarolo.ful_.set(fulKulcsok.verem, JSON.stringify(ertek)),
      { szolt: /^The inputs that Undo reached before the reload are no longer held by the page: what was kept of them/,
        jelenlegi: 'pelda2', vissza: [] }]),
    ['the undo stack as JSON cut short', ({ tarolo }) => tarolo.ful_.set(fulKulcsok.verem, '{"v":2,"vissza":['),
      { szolt: /^The inputs that Undo reached/, jelenlegi: 'pelda2', vissza: [] }],
    ...[['no list', () => ({})], ['naming an input Undo reaches', (f) => [{ azonosito: f, utana: 1 }]],
      ['past the stack\'s depth', (f) => [{ azonosito: `${f}0`, utana: veremMelyseg + 1 }]],
      ['with no count', (f) => [{ azonosito: `${f}0` }]]].map(([mi, kiesett]) => [
      `the inputs taken from Redo: ${mi}`, ({ tarolo, f }) => tarolo.ful_.set(fulKulcsok.verem,
        JSON.stringify({ ...JSON.parse(tarolo.ful_.get(fulKulcsok.verem)), kiesett: kiesett(f) })),
      { szolt: /^The inputs that Undo reached/, jelenlegi: 'pelda2', vissza: [] }]),
    ...['__proto__', 'constructor', 'nope', 'hasOwnProperty'].map((pelda) => [`the last input naming "${pelda}"`,
      ({ tarolo, jel }) => tarolo.ful_.set(fulKulcsok.jel, JSON.stringify({ ...jel, pelda })),
      { szolt: new RegExp(`^An input is no longer held by the page: ${dropped}`), jelenlegi: 'pelda',
        vissza: [['blob', 'paste bytes'], ['blob', 'file bytes'], ['szoveg', 'x']] }]),
    ['a text record with szoveg: null', ({ tarolo, x }) => rekord(tarolo, x, { szoveg: null }),
      { vissza: [['blob', 'paste bytes'], ['blob', 'file bytes'], ['uzenet', `An input is no longer held by the page: ${dropped}. Type or paste it again.`]] }],
    ['a text that is an object', ({ tarolo, x }) => rekord(tarolo, x, { szoveg: { toString: 'x' } }),
      { vissza: [['blob', 'paste bytes'], ['blob', 'file bytes'], ['uzenet', `An input is no longer held by the page: ${dropped}. Type or paste it again.`]] }],
    ['a record of an older version', ({ tarolo, f }) => rekord(tarolo, f, { v: 1 }),
      { vissza: [['blob', 'paste bytes'], ['uzenet', 'An input is no longer held by the page: another version of the page kept it, in a form this one does not read. Type or paste it again.'], ['szoveg', 'x']] }],
    ['a record under one key with another\'s id', ({ tarolo, f, g }) => rekord(tarolo, f, { azonosito: g }),
      { vissza: [['blob', 'paste bytes'], ['uzenet', `An input is no longer held by the page: ${dropped}. Type or paste it again.`], ['szoveg', 'x']] }],
    ['a negative size', ({ tarolo, g }) => rekord(tarolo, g, { meret: -5 }),
      { vissza: [['uzenet', `An input is no longer held by the page: ${dropped}. Type or paste it again.`], ['blob', 'file bytes'], ['szoveg', 'x']] }],
    ['a wrong size: the Blob\'s own is told', ({ tarolo, g }) => rekord(tarolo, g, { meret: 0 }),
      { gomb: 'Back to the 3.0 MiB paste', vissza: [['blob', 'paste bytes'], ['blob', 'file bytes'], ['szoveg', 'x']] }],
    ['a Blob record under one key carrying another input\'s id', ({ tarolo, f, g }) => {
      tarolo.db_.set(f, { ...tarolo.db_.get(g) });
    }, { vissza: [['blob', 'paste bytes'], ['uzenet', `The file f.txt (10 bytes) is no longer held by the page: ${dropped}. Open it again.`], ['szoveg', 'x']] }],
    ['a Blob record whose bytes are no Blob', ({ tarolo, f }) => {
      tarolo.db_.set(f, { ...tarolo.db_.get(f), adat: 'file bytes' });
    }, { vissza: [['blob', 'paste bytes'], ['uzenet', `The file f.txt (10 bytes) is no longer held by the page: ${dropped}. Open it again.`], ['szoveg', 'x']] }],
    ['a stack naming the tab\'s input', ({ tarolo, jel, f, g }) =>
      tarolo.ful_.set(fulKulcsok.verem, JSON.stringify({ v: 2, vissza: [g, jel.azonosito, f], elore: [] })),
    { szolt: /^The inputs that Undo reached/, jelenlegi: 'pelda2', vissza: [] }],
    ['an entry of the history that is no record', ({ lap }) => {
      lap.elozmeny.bejegyzesek[2] = { bemenet: '__proto__', mi: { fajta: 'blob', nev: {} } };
    }, { vissza: [['blob', 'paste bytes'], ['blob', 'file bytes'], ['szoveg', 'x']], tortenet: null }],
  ]) {
    await t.test(nev, async () => {
      const kezdet = await alap();
      ultetes(kezdet);
      const lap = await indult(kezdet.tarolo, kezdet.lap.elozmeny);
      if (vart.szolt) {
        assert.equal(lap.szolt.length, 1, `said once: ${lap.szolt}`);
        assert.match(lap.szolt[0], vart.szolt);
      } else {
        assert.deepEqual(lap.szolt, [], 'nothing said at the start');
      }
      assert.equal(lap.tar.aktualisBemenet().pelda, vart.jelenlegi ?? 'pelda2');
      if (vart.gomb) {
        assert.equal(lap.gomb, vart.gomb);
      }
      if ('tortenet' in vart) {
        lap.elozmeny.hol = 3;
        assert.equal(lap.tar.tortenetLepes(lap.elozmeny.bejegyzesek[2]), vart.tortenet);
        assert.equal(lap.tar.bejegyzesElveszett(lap.elozmeny.bejegyzesek[2]), vart.tortenet);
      }
      if (vart.vissza.length === 0) {
        // Back to an entry of the stack dropped gives that reason too.
        lap.elozmeny.hol = 3;
        assert.equal(sima(lap.tar.bejegyzesElveszett(lap.elozmeny.bejegyzesek[2]).szoveg),
          `The 3.0 MiB paste is no longer held by the page: ${dropped}. Paste it again.`);
      }
      const vissza = await visszaMind(lap);
      assert.deepEqual(vissza.slice(vissza.length - vart.vissza.length), vart.vissza);
      ervenyes(lap);
    });
  }
});

test('a record in the store under another key than its id is deleted, and the tab\'s own is written', async () => {
  const tarolo = memoriaTarolo();
  const lap = await indult(tarolo);
  lap.fajl('mine.txt', new Blob(['mine']));
  await lap.tar.irasok();
  const [azonosito] = tarolo.db_.keys();
  tarolo.db_.set('999-1', { ...tarolo.db_.get(azonosito), adat: new Blob(['other']), meret: -1e9 });
  tarolo.db_.delete(azonosito);
  lap.pelda('pelda');
  lap.fajl('c.txt', new Blob(['c']));
  await lap.tar.irasok();
  assert.deepEqual([...tarolo.db_.keys()].sort(), [azonosito, [...tarolo.db_.keys()].find((k) => k !== azonosito)]
    .sort());
  assert.ok(!tarolo.db_.has('999-1'));
  assert.equal(await tarolo.db_.get(azonosito).adat.text(), 'mine');
});

// The store keeps, within korlat bytes, the tab's wanted Blobs first, in the order given, then the newest others,
// of this tab's before or of other tabs.
test('which Blobs the store keeps', () => {
  const tarolt = (azonosito, ido, meret) => ({ azonosito, ido, meret });
  for (const [nev, be, irando, torlendo] of [
    ['room for all', { tarolt: [tarolt('x', 1, 10)], kivant: [{ azonosito: 'a', meret: 10 }] }, ['a'], []],
    ['kept already: not written again', { tarolt: [tarolt('a', 1, 10)], kivant: [{ azonosito: 'a', meret: 10 }] },
      [], []],
    ['the oldest other makes room', { tarolt: [tarolt('x', 1, 40), tarolt('y', 2, 40)],
      kivant: [{ azonosito: 'a', meret: 50 }] }, ['a'], ['x']],
    ['the current first; one past the room is skipped, a smaller one after it kept',
      { tarolt: [], kivant: [{ azonosito: 'a', meret: 60 }, { azonosito: 'b', meret: 50 }, { azonosito: 'c', meret: 40 }] },
      ['a', 'c'], []],
    ['one larger than the store is never kept', { tarolt: [], kivant: [{ azonosito: 'a', meret: 101 }] }, [], []],
  ]) {
    assert.deepEqual(blobTerv({ korlat: 100, ...be }), { irando, torlendo }, nev);
  }
});

test('a page\'s own message in the stack comes back as one, its words not read back', async () => {
  const tarolo = memoriaTarolo();
  const lap = await indult(tarolo);
  lap.tar.valtas(lap.tar.ujBemenet({ fajta: 'uzenet', szoveg: 'The link is cut.' }));
  lap.pelda('pelda2');
  await lap.tar.irasok();
  const masik = await indult(tarolo, lap.elozmeny);
  assert.equal(masik.gomb, 'Back to the page\'s message');
  assert.deepEqual(await visszaMind(masik), [['uzenet', 'The page\'s message that was here is not kept: the page ' +
    'keeps none of its own messages for a reload.'], ['pelda', 'pelda']]);
});

test('the stack holds 20 inputs; one further back is named so by Back', async () => {
  const lap = await indult(memoriaTarolo());
  for (let i = 0; i <= veremMelyseg + 1; ++i) {
    lap.szoveg(`${i}`);
  }
  lap.elozmeny.hol = 2;
  assert.match(sima(lap.tar.bejegyzesElveszett(lap.elozmeny.bejegyzesek[1]).szoveg),
    /^Your text is no longer held by the page: the page keeps the last 20 inputs to go back to/);
});

test('a file changed on the disk, refused where Undo came to it, stays in the stack: as the copy the store kept, '
  + 'or named as no longer held', async () => {
  const esetek = [
    { mi: 'a copy kept', tarolo: memoriaTarolo(), gomb: 'Back to the file b.txt as it was when opened',
      fajl: async (b) => [b.fajta, b.masolat, await b.adat.text(), sima(b.leiras)],
      vart: ['blob', true, '1 5 3 0 0\n', 'The file b.txt as it was when opened, from the copy the page kept; editing ' +
        'it makes it your text.'] },
    { mi: 'no copy kept', tarolo: memoriaTarolo({ tarOk: 'tarKi' }),
      gomb: 'Back to the file b.txt, no longer held: open it again',
      fajl: async (b) => [b.fajta, sima(b.szoveg)],
      vart: ['uzenet', 'The file b.txt (10 bytes) is no longer held by the page: it changed or is gone on the disk, ' +
        'and the page kept no copy of it. Open it again.'] },
  ];
  for (const { mi, tarolo, gomb, fajl, vart } of esetek) {
    const lap = await indult(tarolo);
    lap.fajl('b.txt', new Blob(['1 5 3 0 0\n']));
    const azonosito = lap.tar.aktualisBemenet().azonosito;
    lap.pelda('pelda2');
    await lap.tar.irasok();
    lap.tar.lemezenValtozott(azonosito);
    assert.equal(lap.gomb, gomb, `${mi}: the Undo button`);
    assert.equal(lap.tar.aktualisBemenet().pelda, 'pelda2', `${mi}: the input shown stays`);
    // A reload keeps it too, under the same words.
    const masik = await indult(tarolo, lap.elozmeny);
    assert.equal(masik.gomb, gomb, `${mi}: the Undo button after a reload`);
    for (const l of [lap, masik]) {
      const b = await l.lepes();
      assert.equal(b.azonosito, azonosito, `${mi}: Undo reaches the file's entry`);
      assert.deepEqual(await fajl(b), vart, `${mi}: what Undo brings back`);
      assert.equal((await l.lepes()).pelda, 'pelda', `${mi}: Undo goes past it`);
      assert.equal((await l.lepes('elore')).azonosito, azonosito, `${mi}: Redo reaches it`);
      ervenyes(l);
    }
  }
});

test('after Undo and Redo, each entry of the history brings back its own input, another than the one shown',
  async () => {
  const lap = await indult(memoriaTarolo());
  lap.szoveg('1 5 3 0 0\n');
  lap.pelda('pelda2');
  await lap.lepes();
  await lap.lepes();
  await lap.lepes('elore');
  const { elozmeny, tar } = lap;
  const lepesek = [...Array(elozmeny.hol).fill(-1), ...Array(elozmeny.hol).fill(1)];
  for (const [i, merre] of lepesek.entries()) {
    const elotte = tar.aktualisBemenet().azonosito;
    elozmeny.hol += merre;
    const bejegyzesRekord = elozmeny.bejegyzesek[elozmeny.hol];
    const b = tar.tortenetLepes(bejegyzesRekord);
    assert.notEqual(b, null, `press ${i}: the entry's input is held`);
    assert.equal(b.azonosito, bejegyzesRekord.bemenet, `press ${i}: the entry's input`);
    assert.notEqual(b.azonosito, elotte, `press ${i}: another than the one shown`);
  }
});

// Typed text A, then B, Undo (A shown), then C, which takes B from Redo; the history's entries, from the first:
// the example, A, B, the Undo's A, C.
async function redoUtanValtas(tarolo = memoriaTarolo(), b = (lap) => lap.szoveg('B'), c = (lap) => lap.szoveg('C')) {
  const lap = await indult(tarolo);
  lap.szoveg('A');
  b(lap);
  await lap.lepes();
  c(lap);
  await lap.tar.irasok();
  return lap;
}

test('an input a change took from Redo is brought back by Back to its entry, after a reload too; Redo stays empty',
  async () => {
    const lap = await redoUtanValtas();
    assert.equal(lap.tar.lepesCelja('elore'), null, 'nothing to redo after a change');
    assert.equal(lap.vissza().szoveg, 'A', 'Back to the entry of the Undo');
    assert.equal(lap.vissza().szoveg, 'B', 'Back to the entry of B');
    assert.deepEqual(lap.szolt, []);
    // The input Back left is where Undo finds it, and Forward goes on through the entries.
    assert.equal(lap.tar.lepesCelja('vissza').szoveg, 'A');
    lap.elozmeny.hol = 4;
    assert.equal(lap.tar.tortenetLepes(lap.elozmeny.bejegyzesek[4]).szoveg, 'C');
    // What Redo holds stays, as Back to any other entry leaves it: C undone, then Back three entries, to B's.
    const undo = await redoUtanValtas();
    await undo.lepes();
    undo.elozmeny.hol = 3;
    assert.equal(undo.vissza().szoveg, 'B', 'Back past C undone');
    assert.equal(undo.tar.lepesCelja('elore')?.szoveg, 'C', 'C still to redo');
    // Typing over A takes B from Redo too, the Undo's entry then the typed text's.
    const gepelt = await redoUtanValtas(memoriaTarolo(), undefined, (l) => l.tar.gepelve('A typed over'));
    assert.equal(gepelt.tar.lepesCelja('elore'), null, 'nothing to redo after typing');
    assert.equal(gepelt.vissza().szoveg, 'B', 'Back from the typed text to the entry of B');
    // A file of them that changed on the disk comes back as the copy the store kept.
    const fajlos = await redoUtanValtas(memoriaTarolo(), (l) => l.fajl('b.txt', new Blob(['file B'])));
    fajlos.tar.lemezenValtozott(fajlos.elozmeny.bejegyzesek[2].bemenet);
    const masolat = await fajlos.tar.betoltes(fajlos.tar.tortenetCelja(fajlos.elozmeny.bejegyzesek[2]));
    assert.deepEqual([masolat?.masolat, await masolat?.adat.text()], [true, 'file B'], 'the copy kept');
    // A reload keeps it too: the tab's records of it, and a Blob's bytes in the store.
    for (const [nev, b, vart] of [['typed text', (l) => l.szoveg('B'), ['szoveg', 'B']],
      ['a file', (l) => l.fajl('b.txt', new Blob(['file B'])), ['blob', 'file B']],
      ['a paste', (l) => l.paste(new Blob(['paste B'])), ['blob', 'paste B']]]) {
      const tarolo = memoriaTarolo();
      const elso = await redoUtanValtas(tarolo, b);
      const masik = await indult(tarolo, elso.elozmeny);
      assert.equal(masik.vissza().szoveg, 'A', `${nev}: Back to the entry of the Undo`);
      const hozott = masik.tar.tortenetCelja(masik.elozmeny.bejegyzesek[masik.elozmeny.hol - 1]);
      masik.elozmeny.hol -= 1;
      const kesz = await masik.tar.betoltes(hozott);
      const lepett = masik.tar.tortenetLepes(masik.elozmeny.bejegyzesek[masik.elozmeny.hol]);
      assert.equal(lepett, kesz, `${nev}: Back brings back the input read`);
      assert.deepEqual([kesz.fajta, kesz.fajta === 'blob' ? await kesz.adat.text() : kesz.szoveg], vart, nev);
      assert.equal(masik.tar.lepesCelja('elore'), null, `${nev}: nothing to redo`);
      ervenyes(masik);
    }
  });

// A, then the file B, Undo and a reload that changes the input: what Redo held is taken from it, and Back to its
// entry still brings it back.
test('a reload that changes the input takes what Redo held from it, and Back still brings that back', async () => {
  for (const [nev, kezdes] of [
    ['an example the address names', (lap) => lap.kezdes('pelda2')],
    ['a text typed while the store is read', async (lap, tarolo) => {
      const engedd = tarolo.lassits();
      const kezdve = lap.tar.kezdes({ pelda: null, elsoPelda: 'pelda' });
      lap.tar.gepelve('typed meanwhile');
      engedd();
      await kezdve;
      await lap.tar.veremre();
    }],
  ]) {
    const tarolo = memoriaTarolo();
    const elso = await indult(tarolo);
    elso.szoveg('A');
    elso.fajl('b.txt', new Blob(['file B']));
    await elso.lepes();
    await elso.tar.irasok();
    const lap = oldal(tarolo, elso.elozmeny);
    await kezdes(lap, tarolo);
    assert.equal(lap.tar.lepesCelja('elore'), null, `${nev}: nothing to redo`);
    lap.elozmeny.hol = 3;
    const b = await lap.tar.betoltes(lap.tar.tortenetCelja(lap.elozmeny.bejegyzesek[2]));
    assert.equal(lap.vissza(), b, `${nev}: Back brings back the input read`);
    assert.equal(await b?.adat.text(), 'file B', nev);
    ervenyes(lap);
  }
});

test('an input taken from Redo is held within the bounds of Undo\'s, and past them named with the bound passed',
  async (t) => {
    await t.test('as many inputs after it as Undo goes back', async () => {
      for (const [utana, vart] of [[veremMelyseg - 1, /^B$/],
        [veremMelyseg, /^Your text is no longer held by the page: the page keeps the last 20 inputs to go back to, and more came after it\./]]) {
        const lap = await redoUtanValtas();
        for (let i = 0; i < utana; ++i) {
          lap.szoveg(`D${i}`);
        }
        lap.elozmeny.hol = 3;
        const b = lap.vissza();
        assert.match(sima(b.szoveg), vart, `${utana} inputs after C`);
        ervenyes(lap);
      }
    });
    // Twenty taken at once, and one more: the oldest dropped, and what the tab keeps still reads back whole.
    await t.test('as many of them as Undo goes back', async () => {
      const tarolo = memoriaTarolo();
      const lap = await indult(tarolo);
      for (let i = 0; i <= veremMelyseg; ++i) {
        lap.szoveg(`T${i}`);
      }
      for (let i = 0; i < veremMelyseg; ++i) {
        await lap.lepes();
      }
      lap.szoveg('X');
      await lap.lepes();
      lap.szoveg('Y');
      await lap.tar.irasok();
      assert.deepEqual(lap.tar.kiesett().map((b) => b.szoveg), [...Array.from({ length: veremMelyseg - 1 },
        (_, i) => `T${veremMelyseg - 1 - i}`), 'X']);
      const masik = await indult(tarolo, lap.elozmeny);
      assert.deepEqual(masik.szolt, [], 'the tab\'s records read back');
      assert.deepEqual([masik.vissza().szoveg, masik.vissza().szoveg], ['T0', 'X'], 'Back to the entry of X');
      masik.elozmeny.hol = veremMelyseg + 2;
      assert.match(sima(masik.vissza().szoveg), /^Your text is no longer held by the page: the page keeps the last 20 inputs to go back to/, 'T20');
      ervenyes(masik);
    });
    // The Blobs Undo and Redo reach come first in the store, and one with no room is named so at the time and after a
    // reload.
    await t.test('the storage kept for a reload', async () => {
      const tarolo = memoriaTarolo();
      const lap = await redoUtanValtas(tarolo, (l) => l.fajl('b.txt', nagyBlob(30 * MiB, 'file B')),
        (l) => l.paste(nagyBlob(40 * MiB, 'paste C')));
      assert.deepEqual(lap.szolt, ['The 30.0 MiB file b.txt is too large to keep for a reload: the page keeps up to ' +
        '64.0 MiB of files and long pastes for a reload.']);
      const masik = await indult(tarolo, lap.elozmeny);
      masik.elozmeny.hol = 3;
      assert.match(sima(masik.vissza().szoveg), /^The file b\.txt \(30\.0 MiB\) is no longer held by the page: the page keeps up to 64\.0 MiB of files and long pastes for a reload\./);
      ervenyes(masik);
    });
    // The pastes Undo and Redo reach come first in the memory held for them.
    await t.test('the memory held for Undo', async () => {
      for (const [nev, tarolo, meret, vart] of [
        ['no copy kept', memoriaTarolo({ kvota: 0 }), 100 * MiB, 'The 100.0 MiB paste is no longer held by the page: ' +
          'the page holds up to 256.0 MiB of pastes in memory for Undo. Paste it again.'],
        ['a copy in the store', memoriaTarolo(), 30 * MiB, 'paste B'],
      ]) {
        const lap = await redoUtanValtas(tarolo, (l) => l.paste(nagyBlob(meret, 'paste B')));
        for (let i = 0; i < 3; ++i) {
          lap.paste(nagyBlob(120 * MiB, `paste C${i}`));
          await lap.tar.irasok();
        }
        const { vissza, elore } = lap.tar.verem();
        const tartott = [...vissza, ...elore, ...lap.tar.kiesett()].filter((b) => b.fajta === 'blob' && b.adat !== null);
        assert.ok(tartott.reduce((n, b) => n + b.adat.size, 0) <= memoriaKorlat, `${nev}: held within the bound`);
        assert.ok(lap.tar.kiesett().every((b) => b.adat === null || b.adat === undefined), `${nev}: B not in memory`);
        assert.ok(!lap.szolt.some((s) => s.startsWith('Undo will not')), `${nev}: no word of Undo: ${lap.szolt}`);
        // As the page steps: the input read whole first, then put in place, or else named as gone.
        lap.elozmeny.hol = 3;
        const cel = await lap.tar.betoltes(lap.tar.tortenetCelja(lap.elozmeny.bejegyzesek[2]));
        const lepett = lap.vissza();
        const b = cel ?? lepett;
        assert.equal(lepett.azonosito, b.azonosito, `${nev}: Back's input`);
        assert.equal(b.fajta === 'blob' ? await b.adat.text() : sima(b.szoveg), vart, nev);
        ervenyes(lap);
      }
    });
  });
