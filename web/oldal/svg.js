// @ts-check
// What the pictures are drawn with, pure: their SVG elements described as plain records, which egyeztetes.js puts in
// place, numbers written short, the east circle, and the estimated boxes of texts.

// An element described: its tag nev, its attributes tul, and its text szoveg or its children gyerekek; kulcs, when
// given, names it among its siblings, so that it is found again when others come or go before it.
export function svgElem(lista, nev, tul, szoveg) {
  const leiras = { nev, tul, szoveg };
  lista.push(leiras);
  return leiras;
}

// A group described in lista, whose children are put in the list it returns.
export function svgCsoport(lista, tul, kulcs) {
  const gyerekek = [];
  lista.push({ nev: 'g', tul, gyerekek, kulcs });
  return gyerekek;
}

export const kerek = (x) => String(Math.round(x * 100) / 100);
// Where a mark goes across the map: east values a whole turn kor apart, the record's KeletKor, name the same meridian.
export const keletKorben = (ea, kor) => ((ea % kor) + kor) % kor;

// The pictures' text size in CSS pixels: they are drawn at their own size, so no text of theirs is smaller, on a
// phone either. Its boxes are estimated, so that drawing lays nothing out: no glyph of the page's sans-serif faces
// that the pictures write, digits and lower-case letters, is wider on average than these fractions of the size,
// nor does any reach further above or below the baseline.
export const betu = { meret: 13, szel: 0.66, felkoverSzel: 0.72, fole: 0.95, ala: 0.25 };

// The box of a text whose baseline is at y, its anchor at x.
export function szovegDoboza(szoveg, x, y, horgony = 'start', felkover = false) {
  const szel = szoveg.length * betu.meret * (felkover ? betu.felkoverSzel : betu.szel);
  const bal = { start: x, middle: x - szel / 2, end: x - szel }[horgony];
  return { x: bal, y: y - betu.fole * betu.meret, szel, magas: (betu.fole + betu.ala) * betu.meret };
}

// A text drawn with its vertical middle at kozep, whose box is kept in foglalt, unless foglalt is null.
export function szovegRajza(lista, foglalt, szoveg, x, kozep, tulajdonsagok = {}) {
  const y = kozep + ((betu.fole - betu.ala) / 2) * betu.meret;
  foglalt?.push(szovegDoboza(szoveg, x, y, tulajdonsagok['text-anchor']));
  return svgElem(lista, 'text', { x: kerek(x), y: kerek(y), ...tulajdonsagok }, szoveg);
}

export const korDoboza = (cx, cy, r) => ({ x: cx - r, y: cy - r, szel: 2 * r, magas: 2 * r });
export const fedi = (a, b, koz = 0) => a.x < b.x + b.szel + koz && b.x < a.x + a.szel + koz && a.y < b.y + b.magas &&
  b.y < a.y + a.magas;
