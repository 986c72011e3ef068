// The page's one store of inputs (bemenetTar.js, whose header lists its calls), over the browser's sessionStorage and
// IndexedDB (tarolas.js): the Undo button, the address and the history's entry kept true to the input it holds,
// and what it says a reload or Undo will not bring back shown beside the source line.
import { elemek } from './allapot.js';
import { bemenetTar } from './bemenetTar.js';
import { peldaAzonositok, peldaSablonja } from './forras.js';
import { mondatIrasa } from './svg.js';
import { bongeszoTarolo } from './tarolas.js';

// The address names an example alone, and is replaced only when it changes, as Safari limits how often a page may
// replace it.
function rogzitve({ bemenet, cim, allapot, gomb }) {
  elemek.visszavonasGomb.hidden = gomb === null;
  mondatIrasa(elemek.visszavonasGomb, gomb ?? '');
  const cimVege = bemenet.fajta === 'pelda' ? `#${encodeURIComponent(bemenet.pelda)}` : '';
  const url = `${location.pathname}${location.search}${cimVege}`;
  if (cim === 'uj') {
    history.pushState(allapot, '', url);
  } else if (cim === 'csere' && (history.state?.bemenet !== allapot.bemenet || history.state?.ok !== allapot.ok ||
      location.hash !== cimVege)) {
    history.replaceState(allapot, '', url);
  }
}

function szol(szoveg) {
  mondatIrasa(elemek.megorzes, szoveg);
  elemek.megorzes.hidden = false;
}

export const tar = bemenetTar({
  tarolo: bongeszoTarolo(),
  peldak: new Map(peldaAzonositok().map((azonosito) => [azonosito, peldaSablonja(azonosito).dataset.nev])),
  elotag: String(performance.timeOrigin),
  rogzitve,
  szol,
});

// The calls other modules make most, by name.
export const { aktualisBemenet, ujBemenet, valtas } = tar;
