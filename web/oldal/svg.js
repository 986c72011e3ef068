// @ts-check
// What the pictures are drawn with: elements described as plain records, numbers written short, the estimated boxes
// of texts, a picture's frame, and the one place that puts described elements into the page, changing only what
// changed.
import { mondatReszei } from './szavak.js';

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

// Writes szoveg as e's text, into the text node it has when it has one, rather than a node made anew.
export function szovegIrasa(e, szoveg) {
  if (e.childNodes.length === 1 && e.firstChild.nodeType === Node.TEXT_NODE) {
    e.firstChild.data = szoveg;
  } else {
    e.textContent = szoveg;
  }
}

// Puts the nodes leirasok described into szulo as its children, in their order, in szulo's namespace: elements, and
// texts described as { nev: '#text', szoveg }. A node found again, by its kulcs or else by its tag and its place among
// the siblings of that tag, is kept, and only those of its attributes, its text and its children that changed are
// written, so that what a run leaves as it was is neither laid out nor painted again. A node no longer described is
// kept aside, by its tag, and taken again before one is made: Firefox frees a node the page let go of only at its
// next garbage collection, which may be hundreds of recomputations away; over 1,300 recomputations of the examples
// in turn, nodes made anew and let go held 77 MiB there. szulo keeps its children's last descriptions, in rajzoltak,
// and those set aside, in felrerakottak.
export function egyeztetes(szulo, leirasok) {
  // What another wrote there since the last drawing, such as the page's first report, goes, and all is drawn anew.
  let elozoek = szulo.rajzoltak ?? [];
  if (szulo.childNodes.length !== elozoek.length || elozoek.some((r) => r.e.parentNode !== szulo)) {
    szulo.replaceChildren();
    elozoek = [];
  }
  szulo.felrerakottak ??= new Map();
  const regiek = new Map();
  for (const r of elozoek) {
    regiek.set(r.kulcs, r);
  }
  const rajzoltak = [];
  const tagonkent = new Map();
  let kovetkezo = szulo.firstChild;
  for (const l of leirasok) {
    const sorszam = tagonkent.get(l.nev) ?? 0;
    tagonkent.set(l.nev, sorszam + 1);
    const kulcs = l.kulcs ?? `${l.nev} ${sorszam}`;
    let r = regiek.get(kulcs);
    if (r !== undefined && r.leiras.nev === l.nev) {
      regiek.delete(kulcs);
    } else {
      r = szulo.felrerakottak.get(l.nev)?.pop() ?? { e: l.nev === '#text' ? document.createTextNode('') :
        document.createElementNS(szulo.namespaceURI, l.nev), leiras: { nev: l.nev, tul: {} } };
      r.kulcs = kulcs;
    }
    const { e, leiras: elozo } = r;
    const tul = l.tul ?? {};
    for (const nev in tul) {
      if (elozo.tul[nev] !== tul[nev]) {
        e.setAttribute(nev, tul[nev]);
      }
    }
    for (const nev in elozo.tul) {
      if (!(nev in tul)) {
        e.removeAttribute(nev);
      }
    }
    if (l.gyerekek !== undefined) {
      egyeztetes(e, l.gyerekek);
    } else if (elozo.szoveg !== l.szoveg) {
      if (l.nev === '#text') {
        e.data = l.szoveg;
      } else {
        szovegIrasa(e, l.szoveg ?? '');
      }
    }
    r.leiras = { ...l, tul };
    rajzoltak.push(r);
    if (e === kovetkezo) {
      kovetkezo = e.nextSibling;
    } else {
      szulo.insertBefore(e, kovetkezo);
    }
  }
  for (const r of regiek.values()) {
    r.e.remove();
    const felrerakott = szulo.felrerakottak.get(r.leiras.nev) ?? [];
    felrerakott.push(r);
    szulo.felrerakottak.set(r.leiras.nev, felrerakott);
  }
  szulo.rajzoltak = rajzoltak;
}

// A picture's frame: its title, which stays, its text alternative, and a group of all that is drawn.
export function keret(svg, cim) {
  const [cimElem, leiras, adatok] = ['title', 'desc', 'g']
    .map((nev) => svg.appendChild(document.createElementNS(svg.namespaceURI, nev)));
  cimElem.id = `${svg.id}-cim`;
  cimElem.textContent = cim;
  leiras.id = `${svg.id}-leiras`;
  adatok.setAttribute('class', 'adatok');
  return { svg, leiras, adatok };
}

// Puts a drawing, { szel, magas, elemek, leiras }, into its frame: szel by magas CSS pixels drawn at that size, its
// elements described, and its text alternative.
export function rajzBeillesztese(rajz, { szel, magas, elemek, leiras }) {
  egyeztetes(rajz.adatok, elemek);
  if (rajz.leiras.textContent !== leiras) {
    rajz.leiras.textContent = leiras;
  }
  for (const [nev, ertek] of [['width', szel], ['height', magas], ['viewBox', `0 0 ${szel} ${magas}`],
    ['font-size', betu.meret]]) {
    if (rajz.svg.getAttribute(nev) !== String(ertek)) {
      rajz.svg.setAttribute(nev, ertek);
    }
  }
}

// Writes a sentence of the page's as e's text, each name it holds in a <bdi> of its own (szavak.js's nevKent).
export const mondatIrasa = (e, mondat) => egyeztetes(e, mondatReszei(mondat));
