// What a trace of Chromium's renderer says of each edit: the top-level tasks of the page's main thread from the one
// that handles the key to the last frame that painted before the next edit's set-up, with every frame between
// (style, layout, paint, commit), how many of those frames painted, and when the compositor drew the last of them.
//
// The trace holds the categories of nyomKategoriak, and a user timing mark named vegeJel made before each edit's
// set-up, so that what the bench itself does between edits is left out.
export const nyomKategoriak = ['devtools.timeline', 'disabled-by-default-devtools.timeline',
  'disabled-by-default-devtools.timeline.frame', 'blink.user_timing'];
export const vegeJel = 'bench/web: an edit ends';

const vege = (e) => e.ts + (e.dur ?? 0);
const benne = (kulso, e) => e.ts >= kulso.ts && e.ts < vege(kulso);

// The time that events of nevek take on one thread, each counted once where they nest (a Paint inside a Paint).
function idotartam(esemenyek, nevek) {
  let osszeg = 0;
  let eddig = -Infinity;
  for (const e of esemenyek) {
    if (nevek.includes(e.name) && e.ts >= eddig) {
      osszeg += e.dur;
      eddig = vege(e);
    }
  }
  return osszeg;
}

// Each edit's figures, in ms, from the trace's events, in the order of the edits.
export function szerkesztesek(esemenyek) {
  const szalak = new Map();
  for (const e of esemenyek) {
    if (e.ph === 'M' && e.name === 'thread_name') {
      szalak.set(`${e.pid}:${e.tid}`, e.args.name);
    }
  }
  const szal = (e) => `${e.pid}:${e.tid}`;
  const idoben = (lista) => lista.sort((a, b) => a.ts - b.ts);
  const billentyuk = idoben(esemenyek.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'keydown'));
  if (billentyuk.length === 0) {
    throw new Error('the trace holds no key pressed');
  }
  const fo = szal(billentyuk[0]);
  const { pid } = billentyuk[0];
  const sajat = (nev) => (e) => e.pid === pid && szalak.get(szal(e)) === nev;
  const foSzalon = idoben(esemenyek.filter((e) => szal(e) === fo && e.ph === 'X'));
  const feladatok = foSzalon.filter((e) => e.name === 'RunTask');
  // The index of the main thread's first event at or after ts.
  const foSzalonElso = (ts) => {
    let [also, felso] = [0, foSzalon.length];
    while (also < felso) {
      const kozep = (also + felso) >> 1;
      [also, felso] = foSzalon[kozep].ts < ts ? [kozep + 1, felso] : [also, kozep];
    }
    return also;
  };
  const jelek = idoben(esemenyek.filter((e) => szal(e) === fo && e.name === vegeJel)).map((e) => e.ts);
  const kompozitor = idoben(esemenyek.filter(sajat('Compositor')));
  const munkasFeladatok = esemenyek.filter((e) => sajat('DedicatedWorker thread')(e) && e.name === 'RunTask');
  const kepkockaKezdetek = esemenyek.filter((e) => szal(e) === fo && e.name === 'BeginMainThreadFrame');

  return billentyuk.map((billentyu) => {
    const elso = feladatok.find((f) => benne(f, billentyu));
    const hatar = jelek.find((t) => t > elso.ts) ?? Infinity;
    const ablak = feladatok.filter((f) => f.ts >= elso.ts && vege(f) <= hatar);
    const belul = (f) => {
      let i = foSzalonElso(f.ts);
      const lista = [];
      for (; i < foSzalon.length && foSzalon[i].ts < vege(f); ++i) {
        lista.push(foSzalon[i]);
      }
      return lista;
    };
    const kepkockak = ablak.filter((f) => kepkockaKezdetek.some((k) => benne(f, k)));
    const festettek = kepkockak.filter((f) => belul(f).some((e) => e.name === 'Paint'));
    if (festettek.length === 0) {
      throw new Error('an edit painted no frame before the next one began');
    }
    const utolso = festettek[festettek.length - 1];
    const szamolt = ablak.filter((f) => f.ts <= utolso.ts);
    const reszek = szamolt.flatMap(belul);
    // The main thread's frame is drawn by the compositor once it has activated that frame's commit.
    const kepkockaSzama = kepkockaKezdetek.find((k) => benne(utolso, k)).args.data.frameId;
    const aktivalas = kompozitor.find((e) => e.name === 'ActivateLayerTree' && e.args.frameId === kepkockaSzama);
    const rajzolas = aktivalas && kompozitor.find((e) => e.name === 'DrawFrame' && e.ts >= aktivalas.ts);
    if (!rajzolas) {
      throw new Error('the trace holds no draw of an edit\'s last frame');
    }
    const ms = (us) => us / 1000;
    return {
      munka: ms(szamolt.reduce((s, f) => s + f.dur, 0)),
      munkaCpu: ms(szamolt.reduce((s, f) => s + (f.tdur ?? 0), 0)),
      kepkockakMunkaja: ms(kepkockak.filter((f) => f.ts <= utolso.ts).reduce((s, f) => s + f.dur, 0)),
      stilus: ms(idotartam(reszek, ['UpdateLayoutTree'])),
      elrendezes: ms(idotartam(reszek, ['Layout'])),
      festes: ms(idotartam(reszek, ['PrePaint', 'Paint'])),
      atadas: ms(idotartam(reszek, ['Layerize', 'Commit'])),
      kepkockaDb: festettek.length,
      kepkockaig: ms(rajzolas.ts - elso.ts),
      munkas: ms(munkasFeladatok.filter((f) => f.ts >= elso.ts && f.ts <= vege(utolso)).reduce((s, f) => s + f.dur, 0)),
    };
  });
}
