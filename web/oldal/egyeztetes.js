// @ts-check
// The one place that puts described nodes into the page, HTML and SVG alike, changing only what changed: the report's
// parts, the answers' words and terms, the table's rows, the pictures' elements and the page's sentences.
import { mondatReszei } from './szavak.js';

// Writes szoveg as e's text, into the text node it has when it has one, rather than a node made anew.
function szovegIrasa(e, szoveg) {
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

// Writes a sentence of the page's as e's text, each name it holds in a <bdi> of its own (szavak.js's nevKent).
export const mondatIrasa = (e, mondat) => egyeztetes(e, mondatReszei(mondat));
