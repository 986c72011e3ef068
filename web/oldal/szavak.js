// @ts-check
// The page's words: the answers of a run's record, the messages in the page's words, and its notes. Pure: each is
// made from what it is given alone.
/** @import { FutasT } from './rekord.js' */

// The answers by their numbers, the report's order: 1 the first repeated sighting, 2 the summer's sightings near the
// centre, 3 the busiest period, 4 the farthest pair, 5 the birds listed.
export const valaszSzamok = [1, 2, 3, 4, 5];

// The numbers of the answers the sighting i takes part in, from the record.
/** @param {FutasT} futas */
export function valaszai(futas, i) {
  const m = futas.megfigyelesek[i];
  const legtavolabbi = futas.legtavolabbi;
  const reszei = {
    1: i === futas.ismeteltSorszam,
    2: futas.nyariKozeli.includes(i),
    3: m.nap >= futas.maxIdoszamKezdete && m.nap <= futas.idoszakVege,
    4: legtavolabbi !== 0 && (i === legtavolabbi || i === futas.megfigyelesek[legtavolabbi].legtavolabb.melyik),
    5: futas.madarakSzurt.includes(m.madar),
  };
  return valaszSzamok.filter((k) => reszei[k]);
}

// What an answer or the table says where it has no sighting or bird.
export const semmi = 'none';

// A count of things in words: "1 sighting", "7 sightings".
const darab = (db, mi) => `${db} ${mi}${db === 1 ? '' : 's'}`;

// A term of an answer in words: its text, as the answer says it, and its definition, with the data set's values.
const fogalom = (szoveg, meghatarozas) => ({ szoveg, meghatarozas });

// The text of an answer's parts, its terms said as they are.
export const reszekSzovege = (reszek) => reszek.map((r) => (typeof r === 'string' ? r : r.szoveg)).join('');

// The busiest period, answer 3, in parts: a period that holds no day of the year, one of one day, or one of several.
/** @param {FutasT} futas */
function idoszakReszei(futas) {
  const { H, maxIdoszamKezdete: kezdet, idoszakVege: vege } = futas;
  let itt = ` Here H = ${H}: days ${kezdet} to ${vege}.`;
  let szoveg = `Busiest ${H}-day period`;
  let utana = `: from day ${kezdet}`;
  if (vege < kezdet) {
    itt = ` Here H = ${H}, so a period holds no day, none holds more than another, and the first start day is told.`;
    szoveg = 'Busiest period';
    utana = `: day ${kezdet}, as a period of ${H} days holds no day`;
  } else if (vege === kezdet) {
    itt = ` Here H = ${H}: day ${kezdet}.`;
  }
  if (H === 1) {
    utana = `: day ${kezdet}`;
  }
  if (vege === futas.MaxNap) {
    itt += ` A period ends with the year, on day ${futas.MaxNap}.`;
  }
  return [fogalom(szoveg, 'The H days from a start day, which is day 1 or a later day on which a sighting was made; ' +
    `the busiest holds the most sightings, the earliest of a tie.${itt}`), utana];
}

// The busiest period in the answers' words and as the days' picture labels it.
/** @param {FutasT} futas */
export function idoszakSzavakkal(futas) {
  const kezdet = futas.maxIdoszamKezdete;
  const valasz = reszekSzovege(idoszakReszei(futas));
  if (futas.idoszakVege < kezdet) {
    return { valasz, cimke: `answer 3: day ${kezdet}, no days` };
  }
  if (futas.H === 1) {
    return { valasz, cimke: `answer 3: day ${kezdet}, 1 day` };
  }
  return { valasz, cimke: `answer 3: from day ${kezdet}, ${futas.H} days` };
}

// A place in words.
const helyen = (k) => `north ${k.No} east ${k.Ea}`;

// Each answer of a run's record in parts, by its number: strings, and terms ({ szoveg, meghatarozas }) whose
// definitions tell the data set's own values, such as
// { 2: ['Summer', ' sightings ', { szoveg: 'near the centre (closer than T = 10)', meghatarozas: '...' }, ': none'] }.
/** @param {FutasT} futas */
export function valaszokReszekben(futas) {
  const m = (i) => futas.megfigyelesek[i];
  const kozeli = futas.nyariKozeli;
  /** @type {Array<string | { szoveg: string, meghatarozas: string }>} */
  let par = [futas.N < 2 ? 'Farthest apart: fewer than two sightings' : 'Farthest apart: no pair'];
  if (futas.legtavolabbi !== 0) {
    const a = futas.legtavolabbi;
    const { tav, melyik: b } = m(a).legtavolabb;
    par = [`Farthest apart: numbers ${a} and ${b}, at `, fogalom('distance', 'The north difference plus the shorter ' +
      `way round the east circle of ${futas.KeletKor}: from number ${a}, at ${helyen(m(a).koordinata)}, to number ${b}, at ` +
      `${helyen(m(b).koordinata)}, it is ${tav}, and no two sightings are farther apart; of pairs as far apart, the ` +
      'first in input order is told.'), ` ${tav}`];
  }
  const ism = futas.ismeteltSorszam;
  const ismetelt = 'A sighting made on the same day and at the same place, north and east, as a later one, ' +
    'whatever the bird';
  const madarak = futas.madarakSzurt;
  return {
    1: ism === 0 ?
      ['First ', fogalom('repeated sighting', `${ismetelt}: there is none in this data set of ` +
        `${darab(futas.N, 'sighting')}.`), ': no sighting is repeated'] :
      ['First ', fogalom('repeated sighting', `${ismetelt}. Number ${ism}, on day ${m(ism).nap} at ` +
        `${helyen(m(ism).koordinata)}, is the first in input order.`), `: number ${ism}, at ${helyen(m(ism).koordinata)}`],
    2: [fogalom('Summer', `Days ${futas.NyarEleje} to ${futas.NyarVege} of the year, both included.`), ' sightings ',
      fogalom(`near the centre (closer than T = ${futas.T})`, `At a distance below T = ${futas.T}, the data set's ` +
        `distance threshold, from the centre at ${helyen(futas.kozpont)}. A distance is the north difference plus the ` +
        `shorter way round the east circle of ${futas.KeletKor}.`),
      `: ${kozeli.length === 0 ? semmi :
        `${kozeli.length} (${kozeli.length === 1 ? 'number' : 'numbers'} ${kozeli.join(', ')})`}`],
    3: idoszakReszei(futas),
    4: par,
    5: [fogalom('Distinct birds', `Each bird seen in the data set's ${darab(futas.N, 'sighting')}, by its number, ` +
      'listed once and in ascending order.'),
    `: ${madarak.length === 0 ? semmi : `${madarak.length} (${madarak.join(', ')})`}`],
  };
}

// Each answer of a run's record in words, by its number, such as { 3: 'Busiest 3-day period: from day 150', ... }.
/** @param {FutasT} futas */
export function valaszokSzavakkal(futas) {
  return Object.fromEntries(Object.entries(valaszokReszekben(futas)).map(([k, reszek]) => [k, reszekSzovege(reszek)]));
}

// A sighting of the record in words, as the map's caption tells the one pointed at, with the others made at its
// place among the sightings tarsak, or '' for none.
/** @param {FutasT | null} futas */
export function megfigyelesSzavakkal(futas, sorszam, tarsak = []) {
  const m = futas?.megfigyelesek?.[sorszam];
  const ott = tarsak.filter((t) => t !== sorszam);
  const hely = ott.length === 0 ? '' : `; made where ${ott.length === 1 ? 'sighting' : 'sightings'} ${ott.join(', ')} ` +
    `${ott.length === 1 ? 'was' : 'were'}`;
  return m ? `Sighting ${sorszam}: day ${m.nap}, north ${m.koordinata.No}, east ${m.koordinata.Ea}, bird ${m.madar}` +
    `${hely}.` : '';
}

// Numbers listed as a person says them: "5", "5 and 7", "1, 2, 5 and 7".
const felsorolas = (szamok) => (szamok.length < 2 ? String(szamok[0] ?? '') :
  `${szamok.slice(0, -1).join(', ')} and ${szamok[szamok.length - 1]}`);

// Sightings that the map draws as one group, as its caption and the group's name tell them: each as
// megfigyelesSzavakkal tells it, with the others made at its place among tarsak[i].
/** @param {FutasT} futas */
export function csoportSzavakkal(futas, sorszamok, tarsak) {
  const mind = sorszamok.map((i) => megfigyelesSzavakkal(futas, i, tarsak[i] ?? []));
  if (sorszamok.length === 1) {
    return mind[0];
  }
  const egyHelyen = (tarsak[sorszamok[0]] ?? []).length === sorszamok.length;
  return `Sightings ${felsorolas(sorszamok)}, ${egyHelyen ? 'made at one place' : 'drawn close together'}: ` +
    mind.join(' ');
}

// The pictures' titles: the map's of an east circle of kor.
export const terkepCime = (kor) => `Map of the sightings: east modulo ${kor} across, north up`;
export const napokCime = 'Sightings per day of the year';

// The days' picture's axis, and its text alternative, of the most sightings on one day, legtobb.
export const napokTengelyNeve = 'day of the year';
/** @param {FutasT} futas */
export const napokLeirasa = (futas, legtobb) => `${napokCime}, at most ${legtobb} on one day; summer is days ` +
  `${futas.NyarEleje} to ${futas.NyarVege}. ${idoszakSzavakkal(futas).valasz}.`;

// A sighting's number in the table, i, with the others made at its place, ott.
export const tablazatSzama = (i, ott) => (ott.length === 0 ? String(i) : `${i} (with ${ott.join(', ')})`);

// The map's axes by name, of an east circle of kor.
export const terkepTengelyNevei = (kor) => ({ kelet: `east, modulo ${kor}`, eszak: 'north' });

// The map's text alternative: what its axes show, the centre, the answers it tells, the places where more than one
// sighting was made (tarsak, by helyTarsai) and the groups of sightings drawn close together, csoportok.
/** @param {FutasT} futas */
export function terkepLeirasa(futas, { kelet, eszak }, tarsak, csoportok) {
  const szavak = valaszokSzavakkal(futas);
  const tobbszor = tarsak.filter((t, i) => t !== null && t.length > 1 && t[0] === i).length;
  const keletre = kelet.egesz ? `east over the whole circle, from 0 to ${futas.KeletKor}` :
    `east from ${kelet.cimkek[0]} to ${kelet.cimkek[kelet.cimkek.length - 1]}`;
  return `${darab(futas.N, 'sighting')}, ${keletre}, north from ${eszak.tol} to ${eszak.ig}; the centre at ` +
    `${helyen(futas.kozpont)}. ${szavak[1]}. ${szavak[2]}. ${szavak[4]}. ` +
    (tobbszor === 0 ? '' : `At ${tobbszor === 1 ? 'one place' : `${tobbszor} places`} more than one sighting ` +
      'was made, drawn as rings round one dot. ') +
    csoportok.map((cs) => `Sightings ${felsorolas(cs)} lie too close together to tell apart, and are ringed as one. `)
      .join('') +
    'Every sighting is in the table under the map.';
}

// A size in bytes below a KiB, else in units of 1,024 bytes below a MiB, else of 1,048,576, as KiB and MiB.
export function meretSzavakkal(bajt) {
  if (bajt < 1024) {
    return `${bajt} ${bajt === 1 ? 'byte' : 'bytes'}`;
  }
  return bajt < 1048576 ? `${(bajt / 1024).toFixed(1)} KiB` : `${(bajt / 1048576).toFixed(1)} MiB`;
}

// A name that the page's sentence holds, such as a file's, set apart from the sentence, so that a right-to-left
// character or override in it cannot reorder the words around it: between the marks of a first-strong isolate, which
// mondatReszei makes a <bdi> of. The isolates' own marks are taken out of the name, where they are invisible, so
// that none of them ends it early.
export const nevKent = (nev) => `\u2068${String(nev).replace(/[\u2066-\u2069]/g, '')}\u2069`;

// A sentence of the page's, as egyeztetes (egyeztetes.js) puts it in place: its text, and each name that nevKent marked in
// a <bdi> of its own.
export const mondatReszei = (mondat) => mondat.split(/\u2068([^\u2069]*)\u2069/)
  .map((szoveg, i) => (i % 2 === 0 ? { nev: '#text', szoveg } : { nev: 'bdi', szoveg }))
  .filter((r) => r.nev === 'bdi' || r.szoveg !== '');

// The note of a long run under way: how much of meret bytes it has read, once it says.
export const haladasSzavakkal = (olvasva, meret) =>
  (olvasva > 0 ? `Working: ${meretSzavakkal(olvasva)} of ${meretSzavakkal(meret)} read.` : 'Working on it.');

// What a source line or note adds of an input that the text area does not hold whole.
const egeszKapta = 'the program was given the whole';

// The note of a text area that shows the first mutatott bytes of an input of egesz, ending at a line's end
// (sorVegen) or, where no line ends soon enough, inside a line.
export const reszletSzavakkal = (mutatott, egesz, sorVegen = true) =>
  `The text shows the first ${meretSzavakkal(mutatott)} of ${meretSzavakkal(egesz)}` +
  `${sorVegen ? '' : ', up to the last whole character, inside a line'}, read-only; ${egeszKapta}.`;

// What the page calls the person's own text, and its source line, and that of a text grown too long to edit and of
// a text with a paste too long to edit, which the program reads whole as a Blob.
export const sajatSzoveg = 'your text';
export const szovegForrasa = 'Your text.';
export const hosszuSzovegForrasa = `Your text, too long to edit here: ${egeszKapta}.`;
export const hosszuBeillesztesForrasa = `Your text with a paste too long to edit here: ${egeszKapta}.`;

// What the page calls the example nev, and its source line.
export const peldaMegnevezese = (nev) => `the example ${nev}`;
export const peldaForrasa = (nev) => `The example ${nev}.`;

// An input of the page's in words, as the thing its Undo goes back to: typed text, an example, or a Blob, which
// holds a file (eredet 'fajl'), a paste too long to edit ('beillesztes'), a file converted from UTF-16
// ('atalakitas'), a link's bytes that the text area cannot hold as they are ('hivatkozas'), or typed text grown too
// long ('szoveg'); or the page's own message ('uzenet'). A file that a reload brought back from the page's store
// (masolat) is the copy kept of it, not the file on the disk now.
function bemenetSzavakkal(bemenet) {
  switch (bemenet.fajta === 'blob' ? bemenet.eredet : bemenet.fajta) {
    case 'pelda':
      return bemenet.nev === undefined ? 'an example' : peldaMegnevezese(bemenet.nev);
    case 'fajl':
      return `the file ${nevKent(bemenet.nev)}${bemenet.masolat ? ' as it was when opened' : ''}`;
    case 'beillesztes':
      return `the ${meretSzavakkal(bemenet.meret)} paste`;
    case 'atalakitas':
      return `${nevKent(bemenet.nev)}, converted to UTF-8`;
    case 'hivatkozas':
      return hivatkozasMegnevezese;
    case 'uzenet':
      return 'the page\'s message';
    default:
      return sajatSzoveg;
  }
}

// What to do to have the input bemenet again, in the words after "no longer held: ".
const ujraKell = (bemenet) => (bemenet?.fajta === 'blob' && bemenet.eredet !== 'szoveg' ?
  (bemenet.eredet === 'beillesztes' ? 'paste it again' : 'open it again') : (bemenet?.fajta === 'pelda' ?
  'choose it again' : 'type or paste it again'));

// The Undo button's words, of the input it brings back: one the page holds no more (an uzenet that names what it
// was, mi) says so, and what to do.
export function visszaSzavakkal(bemenet) {
  if (bemenet.fajta === 'uzenet' && bemenet.ok === 'uzenet') {
    return 'Back to the page\'s message';
  }
  if (bemenet.fajta === 'uzenet' && bemenet.ok !== undefined) {
    return `Back to ${bemenet.mi ? bemenetSzavakkal(bemenet.mi) : 'an input'}, no longer held: ${ujraKell(bemenet.mi)}`;
  }
  return `Back to ${bemenet.fajta === 'szoveg' ? sajatSzoveg : bemenetSzavakkal(bemenet)}`;
}

// The note and the source line of a part view made the text: the first mutatott bytes of the input bemenet are kept,
// the rest left out. The note names what was kept, as the rest, rounded, may be as large as the whole.
export function kihagyasSzavakkal(bemenet, mutatott) {
  const mibol = bemenetSzavakkal(bemenet);
  const resz = meretSzavakkal(mutatott);
  return {
    megjegyzes: `Only the first ${resz} of ${mibol} were kept, and the rest left out; Undo brings the whole back.`,
    forras: `Your text: the first ${resz} of ${mibol}, the rest left out.`,
  };
}

// What a source line says of an input that the person may edit, and that is not their text till then.
const szerkesztve = `editing it makes it ${sajatSzoveg}.`;

// The source line of a file opened, nev, or of the copy of it that a reload brought back (masolat).
export const fajlForrasa = (nev, masolat = false) => (masolat ?
  `The file ${nevKent(nev)} as it was when opened, from the copy the page kept; ${szerkesztve}` :
  `The file ${nevKent(nev)}, its bytes as they are; ${szerkesztve}`);

// The source line of a file converted from UTF-16, nev.
export const atalakitasForrasa = (nev) =>
  `The file ${nevKent(nev)}, converted from UTF-16 to UTF-8 in this page; ${szerkesztve}`;

// The refusals of an input that does not replace the one shown: a folder dropped, nev; a file that cannot be read,
// with the browser's reason; and a file read from the disk again that is not as it was when opened, or is gone,
// whose File the browser then reads no more, or reads only as far as its old size.
export const mappaSzavakkal = (nev) => `${nevKent(nev)} is a folder; open a file.`;
export const olvashatatlanSzavakkal = (nev, ok) => `${nevKent(nev)} cannot be read: ${ok}`;
export const valtozottSzavakkal = (nev) => `${nevKent(nev)} changed or is gone on the disk: open it again.`;

// The note of several files dropped, the first of them, nev, opened.
export const tobbFajlSzavakkal = (nev, db) => `Opened ${nevKent(nev)}, the first of ${db} dropped; drop one at a time.`;

// Why the page keeps an input no more, or a reload will not bring it back, by the reason's name ok; m holds the
// limits: melyseg inputs to go back to, korlat bytes of files and pastes kept for a reload, memoria bytes of pastes
// held for Undo. The reasons of the tab's storage (ful...), of the browser's store of files and pastes (tar...), and
// of the page's own rules.
const okok = {
  melyseg: (m) => `the page keeps the last ${m.melyseg} inputs to go back to, and more came after it`,
  korlat: (m) => `the page keeps up to ${meretSzavakkal(m.korlat)} of files and long pastes for a reload`,
  memoria: (m) => `the page holds up to ${meretSzavakkal(m.memoria)} of pastes in memory for Undo`,
  eltunt: () => 'it is gone from the browser\'s store for the page, whose room another tab took or whose data was ' +
    'cleared',
  serult: () => 'what was kept of it could not be read back, so it was dropped',
  valtozat: () => 'another version of the page kept it, in a form this one does not read',
  fulKi: () => 'this browser keeps nothing for the tab',
  fulTele: () => 'the tab\'s storage is full',
  tarKi: () => 'this browser keeps no files or long pastes for the page',
  tarKvota: () => 'the browser\'s storage for the page has no room for it',
  tarBlob: () => 'this browser failed to store its bytes',
  tarBlokkolt: () => 'another tab, of an older version of the page, holds the page\'s store',
  tarLassu: () => 'the browser\'s store for the page did not open in time',
  tarUjabb: () => 'a newer version of the page, in another tab, took over its store',
  tarHiba: () => 'the browser\'s store for the page failed',
  uzenet: () => 'the page keeps none of its own messages for a reload',
  lemez: () => 'it changed or is gone on the disk, and the page kept no copy of it',
};

const nagyBetuvel = (szoveg) => `${szoveg.charAt(0).toUpperCase()}${szoveg.slice(1)}`;

// An input in words with its size, where its words do not tell it already: a file's and a conversion's.
const merettel = (bemenet) => `${bemenetSzavakkal(bemenet)}${bemenet.meret === undefined ||
  bemenet.eredet === 'beillesztes' ? '' : ` (${meretSzavakkal(bemenet.meret)})`}`;

// What the page says where Undo, Back or a reload comes to an input it holds no more: the input mi was (null where
// even that could not be read back), why, by the reason ok, and what to do.
export function elveszettSzavakkal(mi, ok, m) {
  if (ok === 'uzenet') {
    return `The page's message that was here is not kept: ${okok[ok](m)}.`;
  }
  return `${nagyBetuvel(mi ? merettel(mi) : 'an input')} is no longer held by the page: ${okok[ok](m)}. ` +
    `${nagyBetuvel(ujraKell(mi))}.`;
}

// What the page says where the stack kept for a reload could not be read back, by the reason ok.
export const veremElveszettSzavakkal = (ok) => 'The inputs that Undo reached before the reload are no longer held ' +
  `by the page: ${ok === 'valtozat' ? 'another version of the page kept them, in a form this one does not read' :
    'what was kept of them could not be read back, so they were dropped'}.`;

// What the page says at the time an input is not kept, by the reason ok: of the input mi, or, with mi null, of
// every input of the tab.
export function megorzesSzavakkal(mi, ok, m) {
  if (mi?.fajta === 'blob' && (ok === 'tarKvota' || ok === 'korlat')) {
    const mit = { fajl: `file ${nevKent(mi.nev)}`, beillesztes: 'paste',
      atalakitas: `conversion of ${nevKent(mi.nev)} to UTF-8`,
      szoveg: 'text you typed', hivatkozas: 'data set of the link you opened' }[mi.eredet];
    return `The ${meretSzavakkal(mi.meret)} ${mit} is too large to keep for a reload: ${okok[ok](m)}.`;
  }
  if (ok === 'memoria') {
    return `Undo will not bring back ${mi ? merettel(mi) : 'an input'}: ${okok[ok](m)}.`;
  }
  return `A reload will not bring back ${mi ? merettel(mi) : 'the inputs of this tab'}: ${okok[ok](m)}.`;
}

// What the page says of the report copied, or not copied, for the browser's reason ok.
export const masolvaSzavakkal = 'Copied.';
const nemMasolt = 'The browser did not let the page copy';
export const nemMasolvaSzavakkal = (ok) => `${nemMasolt} (${ok}): select the report instead.`;

// Why the program could not be loaded, where the page's script found no feladat.js.
export const programNelkul = 'feladat.js did not load';

// The button that selects the place a message names, at line sor, column oszlop.
export const helyGombSzavai = (sor, oszlop) => `Show line ${sor}, column ${oszlop}`;

// The note of a page whose program runs on its own thread, which reads at most korlat bytes there.
export const helybenSzavakkal = (korlat) => 'This browser lets the page start no worker, so the program runs on the ' +
  `page's own thread, where it reads up to ${meretSzavakkal(korlat)} without holding the page up.`;

// What the page says of an input of no byte, which is no data set yet: what to type, and where that is told. nev is
// what the program's messages would call the input, "-" for the text area's.
const uresSzavakkal = (nev) => `${nev === '-' ? 'The box' : nevKent(nev)} is empty, so there is nothing to run: type or ` +
  'paste a data set in the box, the five numbers of its header and then four for each sighting, as "What to type" ' +
  'above the box tells; or choose an example, or open a file.';

// The page's words over the messages, of a result that the program wrote, of the input it calls nev and the page
// megnevezes: whose text its message is about and where, which the program's own line says in the words of the
// command line; or, of an empty input, what to type, under the box where it is typed. '' for none.
export function uzenetSzavakkal(eredmeny, megnevezes, nev) {
  if (eredmeny.fajta === 'ures') {
    return uresSzavakkal(nev);
  }
  const hely = eredmeny.fajta === 'futas' ? eredmeny.futas.hely ?? null : null;
  if (hely === null) {
    return '';
  }
  const ahol = `${nevKent(megnevezes)} at line ${hely.sor}, column ${hely.oszlop}`;
  if (eredmeny.futas.kodolas !== null) {
    return `The program refused ${ahol}: the file is UTF-16 text, which the button under the message converts.`;
  }
  return eredmeny.allapot === 0 ? `The program wrote its report, and warns of ${ahol}:` :
    `The program refused ${ahol}:`;
}

// The note over the answers of the last data set accepted, which stay while the input now given has none, by the
// kind of its result.
export function regiSzavakkal(eredmeny) {
  const regi = 'Of the last data set the program accepted;';
  switch (eredmeny.fajta) {
    case 'futas':
      return `${regi} the text now in the box was refused.`;
    case 'ures':
    case 'oldalUzenet':
      return `${regi} the box is empty now.`;
    default:
      return `${regi} the program gave no report of the text now in the box.`;
  }
}

// What the page says of a result that is no run of the program's, by its kind, of the input the program calls nev.
export function oldalUzenete(eredmeny, nev) {
  switch (eredmeny.fajta) {
    case 'oldalUzenet':
      return eredmeny.szoveg;
    case 'helybenTulNagy':
      return `This input is ${meretSzavakkal(eredmeny.meret)}, more than the ${meretSzavakkal(eredmeny.korlat)} ` +
        'that the program reads on the page\'s own thread without holding it up, since this browser lets the page start no worker. ' +
        'Allow the page workers (a content security policy needs worker-src blob:), or run the command-line ' +
        'program, feladat, on it.';
    case 'olvasasiHiba':
      return olvashatatlanSzavakkal(nev, eredmeny.uzenet);
    case 'programHiba':
      return `The program stopped unexpectedly on this input (${eredmeny.uzenet}). It starts afresh for the next ` +
        'change.';
    default:
      return `The page's files are incomplete or blocked: its program could not be loaded (${eredmeny.uzenet}). ` +
        'Reload the page, or download it again.';
  }
}

// An example as the menu names it: what it is, in a visitor's words, short enough to be read whole in the menu on a
// phone; the file's name, which its messages show, is told beside the box once it is chosen.
export const peldaCimkeje = (leiras) => `${leiras.charAt(0).toUpperCase()}${leiras.slice(1)}`;

// --- The data set's own: a new one, a file and a link of it -------------------------------------------------------

// What a saved data set is named when it has no name of its own, as typed text has none.
export const adatFajlNeve = 'data-set.txt';

// The input of a link opened: its source line, as typed text or as bytes that the text area cannot hold as they are,
// and what the page calls it.
export const hivatkozasForrasa = 'The data set of the link you opened.';
export const hivatkozasBajtjaiForrasa = `The data set of the link you opened, its bytes as they are; ${szerkesztve}`;
export const hivatkozasMegnevezese = 'the link\'s data set';

// What the page calls typed text whose source line is leiras, as that line names it: a link's data set, or the
// person's text.
export const szovegMegnevezese = (leiras) => (leiras === hivatkozasForrasa ? hivatkozasMegnevezese : sajatSzoveg);

// The note of a box with no data set to save or link to.
export const nincsAdatSzavakkal = 'The box holds no data set yet, so there is nothing to save or link to.';

// The note of a data set that a link cannot hold: more than korlat.bajt bytes, or more than korlat.karakter
// characters after the # once compressed.
export const hosszuHivatkozasSzavakkal = (korlat) => 'This data set is too long for a link, which holds up to ' +
  `${meretSzavakkal(korlat.bajt)} of data set in up to ${korlat.karakter.toLocaleString('en')} characters after ` +
  'its #: save it as a file instead.';

// The note of a link copied, of hossz characters.
export const hivatkozasMasolvaSzavakkal = (hossz) => `Link copied, ${hossz.toLocaleString('en')} characters: it ` +
  'holds the data set itself, after its #, which the browser sends to no server.';

// The note of a link the browser did not let the page copy, for the reason ok; the link is shown beside it.
export const hivatkozasNemMasolvaSzavakkal = (ok) => `${nemMasolt} the link (${ok}): it is selected in the field ` +
  'beside, to copy yourself.';

// What the page says of a link it did not open, by what is wrong with it (hivatkozas.js's hiba), korlat being what
// a link holds.
export function hivatkozasHibaSzavakkal(hiba, korlat) {
  const utana = ' The page opened nothing of it: ask for the whole link again, or for the data set as a file.';
  switch (hiba) {
    case 'hosszu':
      return `This link holds more than a link may: up to ${korlat.karakter.toLocaleString('en')} characters after ` +
        `its #, which hold up to ${meretSzavakkal(korlat.bajt)} of data set.${utana}`;
    case 'tomorites':
      return `This link's data set is damaged: its compressed bytes do not decompress.${utana}`;
    case 'kicsomagolo':
      return 'This link\'s data set is compressed, and this browser cannot decompress it (it has no ' +
        'DecompressionStream): open the link in a newer browser, or ask for the data set as a file.';
    default:
      return `This link is damaged: what follows its # is not a data set as this page writes one.${utana}`;
  }
}
