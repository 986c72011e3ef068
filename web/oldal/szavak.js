// The page's words: the answers of a run's record, the messages in the page's words, and its notes. Pure: each is
// made from what it is given alone.

// The answers by their numbers, the report's order: 1 the first repeated sighting, 2 the summer's sightings near the
// centre, 3 the busiest period, 4 the farthest pair, 5 the birds listed.
export const valaszSzamok = [1, 2, 3, 4, 5];

// The numbers of the answers the sighting i takes part in, from the record.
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

// The busiest period, answer 3, in the answers' words and as the days' picture labels it: a period that holds no
// day of the year, one of one day, or one of several.
export function idoszakSzavakkal(futas) {
  const kezdet = futas.maxIdoszamKezdete;
  if (futas.idoszakVege < kezdet) {
    return { valasz: `Busiest period: day ${kezdet}, as a period of ${futas.H} days holds no day`,
      cimke: `answer 3: day ${kezdet}, no days` };
  }
  if (futas.H === 1) {
    return { valasz: `Busiest 1-day period: day ${kezdet}`, cimke: `answer 3: day ${kezdet}, 1 day` };
  }
  return { valasz: `Busiest ${futas.H}-day period: from day ${kezdet}`,
    cimke: `answer 3: from day ${kezdet}, ${futas.H} days` };
}

// Each answer of a run's record in words, by its number, such as { 3: 'Busiest 3-day period: from day 150', ... }.
export function valaszokSzavakkal(futas) {
  const m = (i) => futas.megfigyelesek[i];
  const kozeli = futas.nyariKozeli;
  let par = futas.N < 2 ? 'Farthest apart: fewer than two sightings' : 'Farthest apart: no pair';
  if (futas.legtavolabbi !== 0) {
    const { tav, melyik } = m(futas.legtavolabbi).legtavolabb;
    par = `Farthest apart: numbers ${futas.legtavolabbi} and ${melyik}, at distance ${tav}`;
  }
  const ism = futas.ismeteltSorszam;
  const madarak = futas.madarakSzurt;
  return {
    1: ism === 0 ? 'First repeated sighting: no sighting is repeated' :
      `First repeated sighting: number ${ism}, at north ${m(ism).koordinata.No} east ${m(ism).koordinata.Ea}`,
    2: `Summer sightings near the centre: ${kozeli.length === 0 ? 'none' :
      `${kozeli.length} (${kozeli.length === 1 ? 'number' : 'numbers'} ${kozeli.join(', ')})`}`,
    3: idoszakSzavakkal(futas).valasz,
    4: par,
    5: `Distinct birds: ${madarak.length === 0 ? 'none' : `${madarak.length} (${madarak.join(', ')})`}`,
  };
}

// A sighting of the record in words, as the map's caption tells the one pointed at, or '' for none.
export function megfigyelesSzavakkal(futas, sorszam) {
  const m = futas?.megfigyelesek?.[sorszam];
  return m ? `Sighting ${sorszam}: day ${m.nap}, north ${m.koordinata.No}, east ${m.koordinata.Ea}, bird ${m.madar}.` :
    '';
}

// A size in units of 1,048,576 bytes, written "MB" as browsers and file managers write them.
export const megabajt = (bajt) => `${(bajt / 1048576).toFixed(1)} MB`;

// The note of a long run under way: how much of meret bytes it has read, once it says.
export const haladasSzavakkal = (olvasva, meret) =>
  (olvasva > 0 ? `Working: ${megabajt(olvasva)} of ${megabajt(meret)} read.` : 'Working on it.');

// The note of a text area that shows the first mutatott bytes of an input of egesz.
export const reszletSzavakkal = (mutatott, egesz) =>
  `The text shows the first ${megabajt(mutatott)} of ${megabajt(egesz)}, read-only; the program was given the whole.`;

// The message in the page's words, of a run's result that the program wrote: whose text it is about, named
// megnevezes, and where, which the program's own line says in the words of the command line.
export function uzenetSzavakkal(eredmeny, megnevezes) {
  const hely = eredmeny.futas.hely ?? null;
  if (hely === null) {
    return '';
  }
  const ahol = `${megnevezes} at line ${hely.sor}, column ${hely.oszlop}`;
  if (eredmeny.futas.kodolas !== null) {
    return `The program refused ${ahol}: the file is UTF-16 text, which the button under the message converts.`;
  }
  return eredmeny.allapot === 0 ? `The program wrote its report, and warns of ${ahol}:` :
    `The program refused ${ahol}:`;
}

// What the page says of a result that is no run of the program's, by its kind, of the input the program calls nev.
export function oldalUzenete(eredmeny, nev) {
  switch (eredmeny.fajta) {
    case 'oldalUzenet':
      return eredmeny.szoveg;
    case 'olvasasiHiba':
      return `${nev} cannot be read: ${eredmeny.uzenet}`;
    case 'programHiba':
      return `The program stopped unexpectedly on this input (${eredmeny.uzenet}). It starts afresh for the next ` +
        'change.';
    default:
      return `The page's files are incomplete or blocked: its program could not be loaded (${eredmeny.uzenet}). ` +
        'Reload the page, or download it again.';
  }
}

// An example as the menu names it: what it is, in a visitor's words, and the file's name that its messages show.
export const peldaCimkeje = (leiras, nev) => `${leiras.charAt(0).toUpperCase()}${leiras.slice(1)} (${nev})`;
