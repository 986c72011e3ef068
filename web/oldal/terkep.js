// @ts-check
// The map of the sightings: east over the arc of the circle that the data need, north over the data's range, with
// answers 1, 2 and 4 marked. Pure drawing from a run's record and a width: it describes the elements, which
// egyeztetes.js puts in the page.
import { betu, fedi, keletKorben, kerek, korDoboza, svgCsoport, svgElem, szovegDoboza, szovegRajza } from './svg.js';
import { csoportSzavakkal, terkepLeirasa, terkepTengelyNevei, valaszai } from './szavak.js';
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

// Steps between an axis's ticks. East's are those of these that divide the circle, the record's KeletKor, so that
// the whole circle's ticks fall on the same meridians at both ends; north's are 1, 2 and 5 times a power of ten.
const keletLepesek = [1, 2, 5, 10, 15, 30, 45, 90];
const eszakLepes = (k) => [1, 2, 5][k % 3] * 10 ** Math.floor(k / 3);
// The least range an axis shows, so that sightings all at one place sit among ticks.
const legkisebb = { kelet: 10, eszak: 2 };

// An axis over the values also to felso: the first step whose ticks, from the last multiple of it at or below also
// to the first at or above felso, make legfeljebb intervals at the most; its range runs from tick to tick.
function tengely(also, felso, lepesek, legfeljebb, legkisebbHossz) {
  if (felso - also < legkisebbHossz) {
    const kozep = (also + felso) / 2;
    [also, felso] = [kozep - legkisebbHossz / 2, kozep + legkisebbHossz / 2];
  }
  const kozok = (l) => Math.ceil(felso / l) - Math.floor(also / l);
  let k = 0;
  while (kozok(lepesek(k)) > legfeljebb && lepesek(k + 1) !== undefined) {
    ++k;
  }
  const lepes = lepesek(k);
  const tol = Math.floor(also / lepes) * lepes;
  const ig = Math.ceil(felso / lepes) * lepes;
  const jelek = [];
  for (let v = tol; v <= ig; v += lepes) {
    jelek.push(v);
  }
  return { tol, ig, lepes, jelek };
}

// The shortest arc of the east circle of kor that holds every angle of keletek: it starts after the widest gap
// between neighbouring angles. Of gaps as wide, the one across 0 is taken first, so that an arc crosses 0 only when
// it must. { kezdet, hossz } in degrees, kezdet in [0, kor).
function keletIve(keletek, kor) {
  const szogek = [...new Set(keletek.map((ea) => keletKorben(ea, kor)))].sort((a, b) => a - b);
  let kezdet = szogek[0];
  let res = kor - (szogek[szogek.length - 1] - szogek[0]);
  for (let k = 1; k < szogek.length; ++k) {
    if (szogek[k] - szogek[k - 1] > res) {
      [kezdet, res] = [szogek[k], szogek[k] - szogek[k - 1]];
    }
  }
  return { kezdet, hossz: kor - res };
}

// The scales of a map szel wide: north over the centre's and the sightings' range, from bottom to top; east over
// the shortest arc that holds them, from west to east, or the whole circle from 0 when that arc is longer than half
// of it. An arc of half the circle or less holds the shorter way between any two of its places, so the farthest
// pair's line runs inside it. Tick labels name east as the data do: from 0 on, or from minus half the circle where
// every east value lies within half of it either side of 0 and one is negative.
/** @param {FutasT} futas */
export function skalak(futas, szel) {
  const helyek = [futas.kozpont];
  for (let i = 1; i <= futas.N; ++i) {
    helyek.push(futas.megfigyelesek[i].koordinata);
  }
  const magas = Math.round(Math.min(440, Math.max(260, szel * 0.45)));
  const [fent, lent] = [10, magas - 44];
  const eszakok = helyek.map((h) => h.No);
  const eszak = tengely(Math.min(...eszakok), Math.max(...eszakok), eszakLepes,
    Math.max(2, Math.min(8, Math.floor((lent - fent - 2 * belso) / 28))), legkisebb.eszak);
  const cimkeSzel = Math.max(...eszak.jelek.map((no) => szovegDoboza(String(no), 0, 0).szel));
  const d = { szel, magas, bal: Math.ceil(cimkeSzel) + 30, jobb: szel - 14, fent, lent };

  const kor = futas.KeletKor;
  const ertekek = helyek.map((h) => h.Ea);
  const ivek = keletIve(ertekek, kor);
  const egesz = ivek.hossz > kor / 2;
  const legfeljebb = Math.max(2, Math.min(12, Math.floor((d.jobb - d.bal - 2 * belso) / 55)));
  const lepesek = keletLepesek.filter((l) => kor % l === 0);
  // The whole circle in steps of a 24th of it or more.
  const egeszLepesek = lepesek.filter((l) => l * 24 >= kor);
  const tengelye = egesz ? tengely(0, kor, (k) => egeszLepesek[k], legfeljebb, 0) :
    tengely(ivek.kezdet, ivek.kezdet + ivek.hossz, (k) => lepesek[k], legfeljebb, legkisebb.kelet);
  const elojeles = ertekek.some((ea) => ea < 0) && ertekek.every((ea) => ea >= -kor / 2 && ea < kor / 2);
  const kelet = { ...tengelye, egesz, cimkek: tengelye.jelek.map((u) => {
    const ea = egesz ? u : keletKorben(u, kor);
    return String(elojeles && !egesz && ea >= kor / 2 ? ea - kor : ea);
  }) };
  // u runs on from kelet.tol across the arc; an angle's u is the one at or after tol.
  const uKeletre = (u) => d.bal + belso + ((u - kelet.tol) * (d.jobb - d.bal - 2 * belso)) / (kelet.ig - kelet.tol);
  const u = (ea) => kelet.tol + keletKorben(ea - kelet.tol, kor);
  return {
    d, kelet, eszak, u, uKeletre, kor,
    x: (ea) => uKeletre(u(ea)),
    y: (no) => d.lent - belso - ((no - eszak.tol) * (d.lent - d.fent - 2 * belso)) / (eszak.ig - eszak.tol),
  };
}

// The grid and the axes with their labels, whose boxes are kept in foglalt.
function terkepTengelyei(g, s, foglalt) {
  const { bal, jobb, fent, lent } = s.d;
  s.kelet.jelek.forEach((u, k) => {
    const x = s.uKeletre(u);
    svgElem(g, 'line', { class: 'racs', x1: kerek(x), x2: kerek(x), y1: fent, y2: lent });
    szovegRajza(g, foglalt, s.kelet.cimkek[k], x, lent + 14, { 'text-anchor': 'middle' });
  });
  for (const no of s.eszak.jelek) {
    const y = s.y(no);
    svgElem(g, 'line', { class: 'racs', x1: bal, x2: jobb, y1: kerek(y), y2: kerek(y) });
    szovegRajza(g, foglalt, String(no), bal - 6, y, { 'text-anchor': 'end' });
  }
  svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${jobb}` });
  szovegRajza(g, foglalt, terkepTengelyNevei(s.kor).kelet, (bal + jobb) / 2, lent + 32, { 'text-anchor': 'middle' });
  const kozep = (fent + lent) / 2;
  szovegRajza(g, null, terkepTengelyNevei(s.kor).eszak, 12, kozep,
    { 'text-anchor': 'middle', transform: `rotate(-90 12 ${kerek(kozep)})` });
  const hossz = szovegDoboza(terkepTengelyNevei(s.kor).eszak, 0, 0).szel;
  foglalt.push({ x: 12 - betu.meret / 2, y: kozep - hossz / 2, szel: betu.meret, magas: hossz });
}

// The farthest pair's line takes the shorter way round the east circle, as the distance is measured: on an arc,
// which holds it, straight; on the whole circle, across the edge when the direct way is longer than half the
// circle, meeting it at the north the line has there.
function parVonal(g, s, egyik, masik) {
  const par = svgCsoport(g, { class: 'par', 'data-valasz': 4 }, 'par');
  const vonal = (xa, ya, xb, yb) =>
    svgElem(par, 'line', { x1: kerek(xa), y1: kerek(ya), x2: kerek(xb), y2: kerek(yb) });
  // a is the end further west, b the one further east, each [east along the axis, north].
  const [a, b] = [egyik, masik].map((k) => [s.u(k.Ea), k.No]).sort((p, q) => p[0] - q[0]);
  if (b[0] - a[0] <= s.kor / 2) {
    vonal(s.uKeletre(a[0]), s.y(a[1]), s.uKeletre(b[0]), s.y(b[1]));
  } else {
    const atmenet = s.y(a[1] + ((b[1] - a[1]) * (a[0] - s.kelet.tol)) / (s.kor - (b[0] - a[0])));
    vonal(s.uKeletre(a[0]), s.y(a[1]), s.d.bal, atmenet);
    vonal(s.d.jobb, atmenet, s.uKeletre(b[0]), s.y(b[1]));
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

// The places of the sightings, each by the first sighting made there, joined into groups where one lies closer
// to another than a tap target's width, as hely places them: [{ helyek, sorszamok }], each group's places and all
// the sightings made there, in input order, the groups in the order of their first sightings.
/** @param {FutasT} futas */
function helyCsoportjai(futas, hely, tarsak) {
  const elsok = [];
  for (let i = 1; i <= futas.N; ++i) {
    if (tarsak[i][0] === i) {
      elsok.push(i);
    }
  }
  const szulo = new Map(elsok.map((i) => [i, i]));
  const gyokere = (i) => (szulo.get(i) === i ? i : gyokere(szulo.get(i)));
  // Every pair of places is looked at on each edit: each place is worked out once, and a pair further apart than a
  // target's width along either axis is no nearer on the diagonal.
  const helyek = elsok.map(hely);
  const kuszob = 2 * meretek.talalat;
  for (let k = 0; k < elsok.length; ++k) {
    const [ax, ay] = helyek[k];
    for (let j = k + 1; j < elsok.length; ++j) {
      const dx = ax - helyek[j][0];
      const dy = ay - helyek[j][1];
      if (Math.abs(dx) < kuszob && Math.abs(dy) < kuszob && Math.hypot(dx, dy) < kuszob) {
        const [ga, gb] = [gyokere(elsok[k]), gyokere(elsok[j])];
        szulo.set(Math.max(ga, gb), Math.min(ga, gb));
      }
    }
  }
  const csoportok = new Map();
  for (const i of elsok) {
    const cs = csoportok.get(gyokere(i)) ?? { helyek: [], sorszamok: [] };
    cs.helyek.push(i);
    cs.sorszamok.push(...tarsak[i]);
    csoportok.set(gyokere(i), cs);
  }
  return [...csoportok.values()].map((cs) => ({ ...cs, sorszamok: cs.sorszamok.sort((x, y) => x - y) }));
}

// The map of a run's record for a width: { szel, magas, elemek, leiras, csoportos }, its elements described, its text
// alternative and whether it rings any group of places. The centre's cross lies under every mark; rings lie under the dots, the widest lowest, so that a dot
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
  // How far a place's marks reach from it, answer 1's ring included.
  const kulsoSugar = (i) => gyuruig(i) + (tarsak[i].includes(futas.ismeteltSorszam) ? meretek.ismetles + 1 : 0);
  const jelek = [];
  for (let i = 1; i <= futas.N; ++i) {
    const [cx, cy] = hely(i);
    const osztaly = `megfigyeles${tarsak[i][0] === i ? '' : ' gyuru'}${kozeli.has(i) ? ' kozeli' : ''}`;
    jelek.push({ nev: 'circle', kulcs: i, tul: { class: osztaly, cx: kerek(cx), cy: kerek(cy), r: sugar(i),
      'data-sorszam': i, 'data-valaszok': valaszai(futas, i).join(' ') } });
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
  // Places closer than a tap target's width make one group, ringed round under the marks, whose targets name all
  // its sightings: a tap there could not tell them apart.
  const csoportok = helyCsoportjai(futas, hely, tarsak);
  const talalatok = [];
  for (const { helyek, sorszamok } of csoportok) {
    if (helyek.length > 1) {
      const [xek, yok] = [0, 1].map((irany) => helyek.map((i) => hely(i)[irany]));
      const [cx, cy] = [(Math.min(...xek) + Math.max(...xek)) / 2, (Math.min(...yok) + Math.max(...yok)) / 2];
      const r = Math.max(...helyek.map((i) => Math.hypot(hely(i)[0] - cx, hely(i)[1] - cy) + kulsoSugar(i))) + 3;
      jelek.unshift({ nev: 'circle', kulcs: `csoport ${sorszamok[0]}`,
        tul: { class: 'csoport', cx: kerek(cx), cy: kerek(cy), r: kerek(r) } });
      akadaly(cx, cy, r + 1);
    }
    talalatok.push({ nev: 'g', kulcs: sorszamok[0], tul: { class: 'talalat-csoport', role: 'img',
      'aria-label': csoportSzavakkal(futas, sorszamok, tarsak), 'data-sorszamok': sorszamok.join(' ') },
    gyerekek: helyek.map((i) => ({ nev: 'circle', tul: { class: 'talalat', cx: kerek(hely(i)[0]),
      cy: kerek(hely(i)[1]), r: meretek.talalat } })) });
  }
  svgCsoport(g, {}, 'jelek').push(...jelek);
  cimkek(g, s, futas, foglalt, tarsak, kulsoSugar);
  // Over all else, so that a tap anywhere near a mark reaches it; the one part of the map a screen reader reads.
  svgCsoport(g, {}, 'talalatok').push(...talalatok);
  return {
    szel, magas: s.d.magas, elemek: [{ nev: 'g', tul: { 'aria-hidden': 'true' }, gyerekek: g.slice(0, -1),
      kulcs: 'rajz' }, g[g.length - 1]],
    leiras: terkepLeirasa(futas, s, tarsak, csoportok.filter((c) => c.helyek.length > 1).map((c) => c.sorszamok)),
    csoportos: csoportok.some((c) => c.helyek.length > 1),
  };
}
