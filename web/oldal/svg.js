// What the pictures are drawn with: SVG elements, numbers written short, the estimated boxes of texts, and a
// picture's frame.

const SVG = 'http://www.w3.org/2000/svg';

export function svgElem(szulo, nev, tulajdonsagok, szoveg) {
  const e = document.createElementNS(SVG, nev);
  for (const [kulcs, ertek] of Object.entries(tulajdonsagok)) {
    e.setAttribute(kulcs, ertek);
  }
  if (szoveg !== undefined) {
    e.textContent = szoveg;
  }
  szulo.append(e);
  return e;
}

// A group that is put in its place later.
export const svgCsoport = () => document.createElementNS(SVG, 'g');

export const kerek = (x) => String(Math.round(x * 100) / 100);
// Where a mark goes across the map: east values a whole turn apart name the same meridian.
export const keletKorben = (ea) => ((ea % 360) + 360) % 360;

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
export function szovegRajza(g, foglalt, szoveg, x, kozep, tulajdonsagok = {}) {
  const y = kozep + ((betu.fole - betu.ala) / 2) * betu.meret;
  foglalt?.push(szovegDoboza(szoveg, x, y, tulajdonsagok['text-anchor']));
  return svgElem(g, 'text', { x: kerek(x), y: kerek(y), ...tulajdonsagok }, szoveg);
}

export const korDoboza = (cx, cy, r) => ({ x: cx - r, y: cy - r, szel: 2 * r, magas: 2 * r });
export const fedi = (a, b, koz = 0) => a.x < b.x + b.szel + koz && b.x < a.x + a.szel + koz && a.y < b.y + b.magas &&
  b.y < a.y + a.magas;

// A picture's frame: its title and text alternative, which stay, and a group of all else, which a drawing replaces.
export function keret(svg, cim) {
  svgElem(svg, 'title', { id: `${svg.id}-cim` }, cim);
  return { svg, leiras: svgElem(svg, 'desc', { id: `${svg.id}-leiras` }), adatok: null };
}

// Starts a drawing szel by magas CSS pixels, at that size.
export function ujAdatok(rajz, szel, magas) {
  const g = svgCsoport();
  g.setAttribute('class', 'adatok');
  if (rajz.adatok === null) {
    rajz.svg.append(g);
  } else {
    rajz.adatok.replaceWith(g);
  }
  rajz.adatok = g;
  for (const [nev, ertek] of [['width', szel], ['height', magas], ['viewBox', `0 0 ${szel} ${magas}`],
    ['font-size', betu.meret]]) {
    rajz.svg.setAttribute(nev, ertek);
  }
  return g;
}
