// @ts-check
// The days' picture: the sightings of each day of the year, the summer, and answer 3's period. Pure drawing from a
// run's record and a width: it describes the elements, which egyeztetes.js puts in the page.
import { betu, fedi, kerek, svgCsoport, svgElem, szovegDoboza, szovegRajza } from './svg.js';
import { idoszakSzavakkal, napokLeirasa, napokTengelyNeve } from './szavak.js';
/** @import { FutasT } from './rekord.js' */

// The days lie this far inside the axes, so that the bar of day 1 or day 365, and a period from day 1, stand clear
// of them rather than look like one.
const tengelyKoz = 4;

// The period's label takes the row above the plot, the day axis's labels the rows under it; napDb days lie across.
function napDoboza(szel, legtobb, napDb) {
  const bal = Math.ceil(szovegDoboza(String(legtobb), 0, 0).szel) + 16;
  const jobb = szel - 14;
  return { szel, magas: 240, bal, jobb, fent: 40, lent: 196, napSzel: (jobb - bal - 2 * tengelyKoz) / napDb };
}

// The year's axis with the summer shaded under the bars. The days' labels are placed in turn, year's ends and
// summer's first, each where it covers none placed before it.
/** @param {FutasT} futas */
function evTengely(g, d, futas, xNapra) {
  const { fent, lent, bal } = d;
  svgElem(g, 'rect', { class: 'nyar', x: kerek(xNapra(futas.NyarEleje)),
    width: kerek((futas.NyarVege - futas.NyarEleje + 1) * d.napSzel), y: fent, height: lent - fent });
  const vege = xNapra(futas.MaxNap + 1) + tengelyKoz;
  svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${kerek(vege)}` });
  const foglalt = [];
  for (const nap of [1, futas.MaxNap, futas.NyarEleje, futas.NyarVege, 100, 200, 300]) {
    const x = xNapra(nap) + d.napSzel / 2;
    const y = lent + 14 + ((betu.fole - betu.ala) / 2) * betu.meret;
    const doboz = szovegDoboza(String(nap), x, y, 'middle');
    if (!foglalt.some((f) => fedi(f, doboz, 4))) {
      szovegRajza(g, foglalt, String(nap), x, lent + 14, { 'text-anchor': 'middle' });
    }
  }
  szovegRajza(g, null, napokTengelyNeve, (bal + vege) / 2, lent + 32, { 'text-anchor': 'middle' });
}

// The days' picture of a run's record for a width: { szel, magas, elemek, leiras }, its elements described and its
// text alternative.
/** @param {FutasT} futas */
export function napokRajza(futas, szel) {
  const napiDb = futas.napok;
  const legtobb = Math.max(1, ...napiDb.slice(1));
  const d = napDoboza(szel, legtobb, futas.MaxNap);
  const g = [];
  const { fent, lent, bal, napSzel } = d;
  const xNapra = (nap) => bal + tengelyKoz + (nap - 1) * napSzel;
  evTengely(g, d, futas, xNapra);
  const magassag = lent - fent;

  const kezdet = futas.maxIdoszamKezdete;
  const x = xNapra(kezdet);
  svgElem(g, 'rect', { class: 'idoszak', x: kerek(x), width: kerek((futas.idoszakVege - kezdet + 1) * napSzel),
    y: fent, height: magassag, 'data-valasz': 3 });
  svgElem(g, 'line', { class: 'tengely', x1: kerek(x), x2: kerek(x), y1: fent - 10, y2: lent });
  // The label starts at the period's start and is moved left as far as it must be to stay inside the picture.
  const { cimke } = idoszakSzavakkal(futas);
  const cimkeSzel = szovegDoboza(cimke, 0, 0).szel;
  szovegRajza(g, null, cimke, Math.max(4, Math.min(x, szel - 4 - cimkeSzel)), fent - 24, { 'data-valasz': 3 });
  const oszlopok = svgCsoport(g, { class: 'oszlopok' }, 'oszlopok');
  for (let nap = 1; nap <= futas.MaxNap; ++nap) {
    if (napiDb[nap] > 0) {
      const h = (napiDb[nap] * magassag) / legtobb;
      svgElem(oszlopok, 'rect', { x: kerek(xNapra(nap)), width: kerek(napSzel), y: kerek(lent - h), height: kerek(h) })
        .kulcs = nap;
    }
  }
  szovegRajza(g, null, String(legtobb), bal - 6, fent, { 'text-anchor': 'end' });
  szovegRajza(g, null, '0', bal - 6, lent, { 'text-anchor': 'end' });

  return {
    szel, magas: d.magas, elemek: g,
    leiras: napokLeirasa(futas, legtobb),
  };
}
