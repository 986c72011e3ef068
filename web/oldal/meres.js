// Runs tevekenyseg and keeps how long it took as the page's measure nev, the latest alone, for the speed script and
// a browser's performance panel.
export function meres(nev, tevekenyseg) {
  const eleje = performance.now();
  try {
    return tevekenyseg();
  } finally {
    performance.clearMeasures(nev);
    performance.measure(nev, { start: eleje });
  }
}
