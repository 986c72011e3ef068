// @ts-check
// The map of the sightings: east modulo 360 across, north over the data's range, with answers 1, 2 and 4 marked.
// Pure drawing from a run's record and a width: it describes the elements, which svg.js puts in the page.
import { betu, fedi, keletKorben, kerek, korDoboza, svgCsoport, svgElem, szovegDoboza, szovegRajza } from './svg.js';
import { valaszai, valaszokSzavakkal } from './szavak.js';
/** @import { FutasT } from './rekord.js' */

// Marks and the centre's cross, in CSS pixels. The first sighting made at a place is a dot; each later one there is
// a ring round it, gyuruKoz further out, up to gyuruDb rings, and answer 1's ring lies ismetles outside them all. A
// mark's tap target is 25 across, over the 24 a finger needs, and holds the outermost ring.
const meretek = { jel: 4, kozeli: 5.5, gyuruKoz: 3, gyuruDb: 2, ismetles: 3.5, talalat: 12.5, kereszt: 7 };
const legkulso = meretek.kozeli + meretek.gyuruKoz * meretek.gyuruDb + meretek.ismetles;
// Room between the frame and the nearest mark, so that no mark or ring covers an axis's label.
const belso = legkulso + 6;
// Labels keep this far from every mark, ring and the cross, so that none touches what it names.
const cimkeKoz = 2;

// The map's plot area for a width, with room on the left for the widest north label.
function terkepDoboza(szel, eszakCimkek) {
  const magas = Math.round(Math.min(440, Math.max(260, szel * 0.45)));
  const cimkeSzel = Math.max(...eszakCimkek.map((c) => szovegDoboza(c, 0, 0).szel));
  return { szel, magas, bal: Math.ceil(cimkeSzel) + 30, jobb: szel - 14, fent: 10, lent: magas - 44 };
}

// North runs over the centre's and the sightings' range, from bottom to top; east across, modulo the circle.
/** @param {FutasT} futas */
function skalak(futas, szel) {
  const eszakok = [futas.kozpont.No];
  for (let i = 1; i <= futas.N; ++i) {
    eszakok.push(futas.megfigyelesek[i].koordinata.No);
  }
  let also = Math.min(...eszakok);
  let felso = Math.max(...eszakok);
  if (also === felso) {
    also -= 1;
    felso += 1;
  }
  const racsok = [...new Set([also, Math.round((also + felso) / 2), felso])];
  const d = terkepDoboza(szel, racsok.map(String));
  const kor = futas.KeletKor;
  const fokra = (fok) => d.bal + belso + (fok * (d.jobb - d.bal - 2 * belso)) / kor;
  return {
    d, also, felso, racsok, fokra, kor,
    x: (ea) => fokra(keletKorben(ea, kor)),
    y: (no) => d.lent - belso - ((no - also) * (d.lent - d.fent - 2 * belso)) / (felso - also),
  };
}

// The grid and the axes with their labels, whose boxes are kept in foglalt.
function terkepTengelyei(g, s, foglalt) {
  const { bal, jobb, fent, lent } = s.d;
  for (const fok of [0, 1, 2, 3, 4].map((negyed) => (negyed * s.kor) / 4)) {
    const x = s.fokra(fok);
    svgElem(g, 'line', { class: 'racs', x1: kerek(x), x2: kerek(x), y1: fent, y2: lent });
    szovegRajza(g, foglalt, String(fok), x, lent + 14, { 'text-anchor': 'middle' });
  }
  for (const no of s.racsok) {
    const y = s.y(no);
    svgElem(g, 'line', { class: 'racs', x1: bal, x2: jobb, y1: kerek(y), y2: kerek(y) });
    szovegRajza(g, foglalt, String(no), bal - 6, y, { 'text-anchor': 'end' });
  }
  svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${jobb}` });
  szovegRajza(g, foglalt, `east, modulo ${s.kor}`, (bal + jobb) / 2, lent + 32, { 'text-anchor': 'middle' });
  const kozep = (fent + lent) / 2;
  szovegRajza(g, null, 'north', 12, kozep, { 'text-anchor': 'middle', transform: `rotate(-90 12 ${kerek(kozep)})` });
  const hossz = szovegDoboza('north', 0, 0).szel;
  foglalt.push({ x: 12 - betu.meret / 2, y: kozep - hossz / 2, szel: betu.meret, magas: hossz });
}

// The farthest pair's line takes the shorter way round the east circle: across the edge when the direct way is
// longer than half the circle, meeting it at the north the line has there.
function parVonal(g, s, egyik, masik) {
  const par = svgCsoport(g, { class: 'par', 'data-valasz': 4 }, 'par');
  const vonal = (xa, ya, xb, yb) =>
    svgElem(par, 'line', { x1: kerek(xa), y1: kerek(ya), x2: kerek(xb), y2: kerek(yb) });
  // a is the end further west, b the one further east, each [east on the circle, north].
  const [a, b] = [egyik, masik].map((k) => [keletKorben(k.Ea, s.kor), k.No]).sort((p, q) => p[0] - q[0]);
  if (b[0] - a[0] <= s.kor / 2) {
    vonal(s.x(a[0]), s.y(a[1]), s.x(b[0]), s.y(b[1]));
  } else {
    const atmenet = s.y(a[1] + ((b[1] - a[1]) * a[0]) / (s.kor - (b[0] - a[0])));
    vonal(s.x(a[0]), s.y(a[1]), s.d.bal, atmenet);
    vonal(s.d.jobb, atmenet, s.x(b[0]), s.y(b[1]));
  }
}

// The sightings by the place where they were made, the same north and east on the circle, each place's in input
// order: tarsak[i] lists those made where sighting i was, i among them.
/** @param {FutasT} futas */
export function helyTarsai(futas) {
  const helyenkent = new Map();
  const tarsak = [null];
  for (let i = 1; i <= futas.N; ++i) {
    const { No, Ea } = futas.megfigyelesek[i].koordinata;
    const hely = `${No} ${keletKorben(Ea, futas.KeletKor)}`;
    const itt = helyenkent.get(hely) ?? [];
    itt.push(i);
    helyenkent.set(hely, itt);
    tarsak.push(itt);
  }
  return tarsak;
}

// The radius of sighting i's mark, the k-th made at its place, counted from 0: a dot, or a ring round it.
const jelSugara = (k, kozeli) =>
  (k === 0 ? (kozeli ? meretek.kozeli : meretek.jel) : meretek.kozeli + meretek.gyuruKoz * Math.min(k, meretek.gyuruDb));

// Answer 2's sightings made at one place, by tarsak, share one label, which lists their numbers. Each label takes
// the first place outside its place's outermost ring, kulsoSugar, right or left of it, above or below, near and then
// further out, where it covers no mark, ring, cross, axis label or label placed before it and stays inside the
// picture; one that finds none is left out, and its sighting is still told by a tap and in the table.
/** @param {FutasT} futas */
function cimkek(g, s, futas, foglalt, tarsak, kulsoSugar) {
  const helyenkent = new Map();
  for (const i of futas.nyariKozeli) {
    helyenkent.set(tarsak[i], [...(helyenkent.get(tarsak[i]) ?? []), i]);
  }
  const kep = { x: 0, y: 0, szel: s.d.szel, magas: s.d.magas };
  const belul = (d) => d.x >= kep.x && d.y >= kep.y && d.x + d.szel <= kep.szel && d.y + d.magas <= kep.magas;
  // Labels closer than a space's width read as one: "6" just left of "1, 2" reads as "61, 2".
  const koz = 5;
  const cimkeDobozok = [];
  for (const sorszamok of helyenkent.values()) {
    const { No, Ea } = futas.megfigyelesek[sorszamok[0]].koordinata;
    const [mx, my] = [s.x(Ea), s.y(No)];
    const szoveg = sorszamok.join(', ');
    const { szel, magas } = szovegDoboza(szoveg, 0, 0, 'start', true);
    const dobozok = [2, 8, 16].flatMap((tav) => {
      const r = kulsoSugar(sorszamok[0]) + cimkeKoz + tav;
      const jobbra = mx + r;
      const balra = mx - r - szel;
      const kozepre = mx - szel / 2;
      const fole = my - r - magas;
      const ala = my + r;
      const melle = my - magas / 2;
      return [[jobbra, melle], [balra, melle], [jobbra, fole], [balra, fole], [jobbra, ala], [balra, ala],
        [kozepre, fole], [kozepre, ala]].map(([x, y]) => ({ x, y, szel, magas }));
    });
    const doboz = dobozok.find((d) => belul(d) && !foglalt.some((f) => fedi(f, d)) &&
      !cimkeDobozok.some((f) => fedi(f, d, koz)));
    if (doboz !== undefined) {
      cimkeDobozok.push(doboz);
      svgElem(g, 'text', { class: 'cimke', x: kerek(doboz.x), y: kerek(doboz.y + betu.fole * betu.meret),
        'data-valasz': 2 }, szoveg).kulcs = `cimke ${szoveg}`;
    }
  }
}

// The map of a run's record for a width: { szel, magas, elemek, leiras }, its elements described and its text
// alternative. The centre's cross lies under every mark; rings lie under the dots, the widest lowest, so that a dot
// or a ring of each sighting is seen.
/** @param {FutasT} futas */
export function terkepRajza(futas, szel) {
  const s = skalak(futas, szel);
  const g = [];
  const megfigyeles = (i) => futas.megfigyelesek[i];
  const hely = (i) => [s.x(megfigyeles(i).koordinata.Ea), s.y(megfigyeles(i).koordinata.No)];
  const foglalt = [];
  const akadaly = (cx, cy, r) => foglalt.push(korDoboza(cx, cy, r + cimkeKoz));
  terkepTengelyei(g, s, foglalt);
  if (futas.legtavolabbi !== 0) {
    const egyik = megfigyeles(futas.legtavolabbi);
    parVonal(g, s, egyik.koordinata, megfigyeles(egyik.legtavolabb.melyik).koordinata);
  }
  const [kx, ky] = [s.x(futas.kozpont.Ea), s.y(futas.kozpont.No)];
  const k = meretek.kereszt;
  svgElem(g, 'path', { class: 'kozpont', d: `M${kerek(kx - k)} ${kerek(ky)}h${2 * k}M${kerek(kx)} ${kerek(ky - k)}v${2 * k}` });
  akadaly(kx, ky, k + 1);

  const kozeli = new Set(futas.nyariKozeli);
  const tarsak = helyTarsai(futas);
  const sugar = (i) => jelSugara(tarsak[i].indexOf(i), kozeli.has(i));
  const gyuruig = (i) => Math.max(...tarsak[i].map(sugar));
  const jelek = [];
  const talalatok = [];
  for (let i = 1; i <= futas.N; ++i) {
    const [cx, cy] = hely(i);
    const osztaly = `megfigyeles${tarsak[i][0] === i ? '' : ' gyuru'}${kozeli.has(i) ? ' kozeli' : ''}`;
    jelek.push({ nev: 'circle', kulcs: i, tul: { class: osztaly, cx: kerek(cx), cy: kerek(cy), r: sugar(i),
      'data-sorszam': i, 'data-valaszok': valaszai(futas, i).join(' ') } });
    talalatok.push({ nev: 'circle', tul: { class: 'talalat', cx: kerek(cx), cy: kerek(cy), r: meretek.talalat,
      'data-sorszam': i } });
    // A ring is 2 wide, a dot's edge 1.
    akadaly(cx, cy, sugar(i) + (tarsak[i][0] === i ? 0.5 : 1));
  }
  jelek.sort((a, b) => b.tul.r - a.tul.r);
  if (futas.ismeteltSorszam !== 0) {
    const [cx, cy] = hely(futas.ismeteltSorszam);
    const r = gyuruig(futas.ismeteltSorszam) + meretek.ismetles;
    jelek.unshift({ nev: 'circle', kulcs: 'ismetles', tul: { class: 'ismetles', cx: kerek(cx), cy: kerek(cy), r,
      'data-valasz': 1 } });
    akadaly(cx, cy, r + 1);
  }
  svgCsoport(g, {}, 'jelek').push(...jelek);
  cimkek(g, s, futas, foglalt, tarsak,
    (i) => gyuruig(i) + (tarsak[i].includes(futas.ismeteltSorszam) ? meretek.ismetles + 1 : 0));
  // Over all else, so that a tap anywhere near a mark reaches it.
  svgCsoport(g, {}, 'talalatok').push(...talalatok);

  // The map tells answers 1, 2 and 4; the table under it lists every sighting.
  const szavak = valaszokSzavakkal(futas);
  const tobbszor = tarsak.filter((t, i) => t !== null && t.length > 1 && t[0] === i).length;
  return {
    szel, magas: s.d.magas, elemek: g,
    leiras: `${futas.N} sightings, north from ${s.also} to ${s.felso}; the centre at north ${futas.kozpont.No}, ` +
      `east ${futas.kozpont.Ea}. ${szavak[1]}. ${szavak[2]}. ${szavak[4]}. ` +
      (tobbszor === 0 ? '' : `At ${tobbszor === 1 ? 'one place' : `${tobbszor} places`} more than one sighting ` +
        'was made, drawn as rings round one dot. ') +
      'Every sighting is in the table under the map.',
  };
}
