// The page's script: runs the program on the data set typed, opened or dropped, shows the bytes of its report and
// messages, selects the place a message names, and draws the five answers from the run's own record.
'use strict';

(() => {
  // --- The page's elements and its state -------------------------------------------------------------------------

  const $ = (id) => document.getElementById(id);
  const elemek = {
    bemenet: $('bemenet'),
    fajl: $('fajl'),
    peldak: $('peldak'),
    forras: $('forras'),
    reszlet: $('reszlet'),
    reszletSzoveg: $('reszlet-szoveg'),
    szerkesztes: $('szerkesztes'),
    tajekoztatas: $('tajekoztatas'),
    jelentes: $('jelentes'),
    uzenet: $('uzenet'),
    helyGomb: $('hely'),
    masolas: $('masolas'),
    mentes: $('mentes'),
    visszajelzes: $('visszajelzes'),
    abrak: $('abrak'),
    nincsKep: $('nincs-kep'),
    terkep: $('terkep'),
    napok: $('napok'),
    jel: $('jel'),
    madarak: $('madarak'),
    madarakCim: $('madarak-cim'),
  };

  const allapot = {
    // The computation whose result the page waits for, the newest: its number, the bytes the text area shows of its
    // input, and whether the place a message names is to be selected. Older ones are dropped when they answer.
    szamitas: { sorszam: 0, nev: '', mutatott: new Uint8Array(0), helyMutatasa: false, megjegyzes: '' },
    kimenet: new Uint8Array(0), // the bytes of the report shown, which saving writes
    mentesUrl: null,
    kijeloles: null, // the text area's range and the line and column of the place the last message named
    futas: null, // the last run's record, whose answers are drawn when it wrote a report
  };

  const kodolo = new TextEncoder();
  // A byte-order mark is kept as a character, so that valid UTF-8 decodes to every byte it holds.
  const dekodolo = new TextDecoder('utf-8', { ignoreBOM: true });

  // Runs tevekenyseg and keeps how long it took as the page's measure nev, the latest alone, for the speed script and
  // a browser's performance panel.
  function meres(nev, tevekenyseg) {
    const eleje = performance.now();
    try {
      return tevekenyseg();
    } finally {
      performance.clearMeasures(nev);
      performance.measure(nev, { start: eleje });
    }
  }

  // --- The program -----------------------------------------------------------------------------------------------

  // The program runs in a worker made from the text of feladatProgramja (feladat.js), so that a long run never holds
  // the page up; where the browser starts no such worker, it runs on the page's own thread.
  const program = {
    munkas: null, // the worker, or null when the program runs on the page's thread
    helyben: null, // programKiszolgalo's result on the page's thread (munkas.js)
    betoltesHiba: null, // why the program could not be loaded, once that is known
    fut: null, // the run under way in the worker: { sorszam, indult }
    varo: null, // the newest input that waits for that run to end: { sorszam, adat, nev }
  };
  // A run that has gone on this long is stopped, rather than waited for, when a newer input comes: starting a fresh
  // worker costs less. A run that lasts longer than this is told as work in progress.
  const pillanat = 100;

  function helybenInditas() {
    program.munkas = null;
    // Where the program runs, for the page's tests: here, or in a worker.
    document.body.dataset.program = 'oldal';
    try {
      program.helyben = feladatProgramja(false);
    } catch (hiba) {
      program.betoltesHiba = String(hiba);
    }
  }

  function munkasInditasa() {
    program.fut = null;
    if (typeof feladatProgramja !== 'function') {
      program.betoltesHiba = 'feladat.js did not load';
      return;
    }
    const url = URL.createObjectURL(new Blob([`(${feladatProgramja})(true);`], { type: 'text/javascript' }));
    let munkas;
    try {
      munkas = new Worker(url);
    } catch {
      URL.revokeObjectURL(url);
      helybenInditas();
      return;
    }
    program.munkas = munkas;
    document.body.dataset.program = 'munkas';
    let valaszolt = false;
    munkas.addEventListener('message', ({ data }) => {
      if (!valaszolt) {
        valaszolt = true;
        URL.revokeObjectURL(url);
      }
      munkasUzenete(munkas, data);
    });
    // A worker that fails before it says anything was not let start: the program then runs on the page's thread,
    // and the input it had waits there.
    munkas.addEventListener('error', (e) => {
      e.preventDefault();
      if (!valaszolt && program.munkas === munkas) {
        munkas.terminate();
        const varo = program.fut?.feladat ?? program.varo;
        program.varo = null;
        helybenInditas();
        if (varo) {
          programFuttatasa(varo);
        }
      }
    });
  }

  // Hands the input adat, bytes or a Blob such as a file, which messages call nev, to the program; its answer goes
  // to eredmenyErkezett.
  function programFuttatasa(feladat) {
    if (program.betoltesHiba !== null) {
      eredmenyErkezett(feladat.sorszam, { betoltesHiba: program.betoltesHiba });
    } else if (program.munkas === null) {
      helybenFuttatas(feladat);
    } else if (program.fut !== null && performance.now() - program.fut.indult < pillanat) {
      program.varo = feladat;
    } else {
      if (program.fut !== null) {
        program.munkas.terminate();
        munkasInditasa();
        programFuttatasa(feladat);
        return;
      }
      program.fut = { sorszam: feladat.sorszam, indult: performance.now(), feladat };
      // Bytes the page read for the worker alone go to it, not a copy of them.
      program.munkas.postMessage(feladat, feladat.atadhato ? [feladat.adat.buffer] : []);
      setTimeout(() => program.fut?.sorszam === feladat.sorszam && haladasJelzese(feladat, 0), pillanat);
    }
  }

  function munkasUzenete(munkas, uzenet) {
    if (munkas !== program.munkas) {
      return;
    }
    if (uzenet.tipus === 'halad') {
      haladasJelzese(program.fut.feladat, uzenet.olvasva);
      return;
    }
    if (uzenet.tipus === 'betoltve') {
      return;
    }
    const kesz = program.fut;
    program.fut = null;
    if (uzenet.tipus === 'betoltesHiba') {
      program.betoltesHiba = uzenet.uzenet;
      program.varo = null;
      eredmenyErkezett(kesz?.sorszam, { betoltesHiba: uzenet.uzenet });
      return;
    }
    // A run that failed may have left the program's memory broken: the next input goes to a fresh worker.
    if (uzenet.tipus === 'hiba') {
      munkas.terminate();
      munkasInditasa();
    }
    if (uzenet.tipus === 'kesz' && uzenet.eredmeny.olvasasiHiba !== undefined && kesz.feladat.adat instanceof Blob) {
      bajtokkalUjra(kesz.feladat);
    } else {
      eredmenyErkezett(uzenet.sorszam, uzenet.tipus === 'kesz' ? uzenet.eredmeny : { programHiba: uzenet.uzenet });
    }
    const varo = program.varo;
    program.varo = null;
    if (varo !== null) {
      programFuttatasa(varo);
    }
  }

  // A browser may let a worker made from a blob read no file from disk, as WebKit does for a page opened from there:
  // the page then reads the file itself, whole, and hands the worker its bytes, which the page keeps no copy of.
  async function bajtokkalUjra(feladat) {
    let bajtok;
    try {
      bajtok = new Uint8Array(await feladat.adat.arrayBuffer());
    } catch (hiba) {
      eredmenyErkezett(feladat.sorszam, { olvasasiHiba: hiba.message });
      return;
    }
    programFuttatasa({ ...feladat, adat: bajtok, atadhato: true });
  }

  // On the page's thread the whole input is read first, since a page may only read a file while it waits.
  async function helybenFuttatas({ sorszam, adat, nev }) {
    try {
      await program.helyben.betoltes;
    } catch (hiba) {
      program.betoltesHiba = String(hiba);
      eredmenyErkezett(sorszam, { betoltesHiba: program.betoltesHiba });
      return;
    }
    let bajtok = adat;
    try {
      if (!(adat instanceof Uint8Array)) {
        bajtok = new Uint8Array(await adat.arrayBuffer());
      }
    } catch (hiba) {
      eredmenyErkezett(sorszam, { olvasasiHiba: hiba.message });
      return;
    }
    if (sorszam !== allapot.szamitas.sorszam) {
      return;
    }
    let eredmeny;
    try {
      eredmeny = program.helyben.futtatas({ masolas: program.helyben.memoriabol(bajtok), halad: () => {} }, nev);
    } catch (hiba) {
      eredmeny = { programHiba: String(hiba) };
      helybenInditas();
    }
    eredmenyErkezett(sorszam, eredmeny);
  }

  // --- Drawing: helpers ------------------------------------------------------------------------------------------

  const SVG = 'http://www.w3.org/2000/svg';

  function svgElem(szulo, nev, tulajdonsagok, szoveg) {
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

  const kerek = (x) => String(Math.round(x * 100) / 100);
  // Where a mark goes across the map: east values a whole turn apart name the same meridian.
  const keletKorben = (ea) => ((ea % 360) + 360) % 360;

  // A picture's frame, drawn once: its title and text alternative, then whatever the caller draws under the data,
  // which goes into a group of its own last, so that it lies over the grid. A computation replaces only that group.
  function keret(svg, cim) {
    svgElem(svg, 'title', { id: `${svg.id}-cim` }, cim);
    return { svg, leiras: svgElem(svg, 'desc', { id: `${svg.id}-leiras` }), adatok: null };
  }

  // A computation's data is drawn into a new group apart from the page, which then takes the last one's place, so
  // that the page takes it in as one change.
  function ujAdatok() {
    const g = document.createElementNS(SVG, 'g');
    g.setAttribute('class', 'adatok');
    return g;
  }

  function adatokCsereje(rajz, g) {
    if (rajz.adatok === null) {
      rajz.svg.append(g);
    } else {
      rajz.adatok.replaceWith(g);
    }
    rajz.adatok = g;
  }

  // The legend's symbols and their words, each [x, y, draw, words].
  function jelmagyarazat(svg, tetelek) {
    const g = svgElem(svg, 'g', { class: 'jelmagyarazat' });
    for (const [x, y, rajz, szoveg] of tetelek) {
      rajz(g, x + 6, y - 4);
      svgElem(g, 'text', { x: x + 16, y }, szoveg);
    }
  }

  // --- Drawing: the map ------------------------------------------------------------------------------------------

  const terkepDoboz = { bal: 60, jobb: 740, fent: 20, lent: 330 };
  const xKeletre = (ea) => terkepDoboz.bal + (keletKorben(ea) * (terkepDoboz.jobb - terkepDoboz.bal)) / 360;

  // Label text is 11 px and semibold: no character of a label, a digit, a comma or a space, is wider than this, so
  // a box of this width a character holds the label without laying it out.
  const cimkeBetu = { szel: 7, magas: 11, alapvonal: 9 };

  function terkepKerete() {
    const rajz = keret(elemek.terkep, 'Map of the sightings: east modulo 360 across, north up');
    const { bal, jobb, fent, lent } = terkepDoboz;
    const svg = rajz.svg;
    for (const fok of [0, 90, 180, 270, 360]) {
      const x = kerek(bal + (fok * (jobb - bal)) / 360);
      svgElem(svg, 'line', { class: 'racs', x1: x, x2: x, y1: fent, y2: lent });
      svgElem(svg, 'text', { x, y: lent + 16, 'text-anchor': 'middle' }, String(fok));
    }
    svgElem(svg, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${jobb}`, fill: 'none' });
    svgElem(svg, 'text', { x: (bal + jobb) / 2, y: lent + 34, 'text-anchor': 'middle' }, 'east, modulo 360');
    svgElem(svg, 'text', { x: 14, y: (fent + lent) / 2, 'text-anchor': 'middle',
      transform: `rotate(-90 14 ${(fent + lent) / 2})` }, 'north');
    jelmagyarazat(svg, [
      [bal, 396, (g, a, b) => svgElem(g, 'circle', { class: 'megfigyeles', cx: a, cy: b, r: 3.5 }), 'sighting'],
      [bal + 120, 396, (g, a, b) => svgElem(g, 'circle', { class: 'megfigyeles kozeli', cx: a, cy: b, r: 5 }),
        'in summer and near the centre (answer 2), with its number'],
      [bal, 420, (g, a, b) => svgElem(g, 'path', { class: 'kozpont', d: `M${a - 6} ${b}h12M${a} ${b - 6}v12` }),
        'centre'],
      [bal + 120, 420, (g, a, b) => svgElem(g, 'circle', { class: 'ismetles', cx: a, cy: b, r: 7 }),
        'first repeated sighting (answer 1)'],
      [bal + 400, 420, (g, a, b) => svgElem(g, 'line', { class: 'par', x1: a - 8, x2: a + 8, y1: b, y2: b }),
        'farthest pair (answer 4)'],
    ]);
    return rajz;
  }

  // North runs over the centre's and the sightings' range, from bottom to top.
  function eszakSkala(futas) {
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
    const { fent, lent } = terkepDoboz;
    return { also, felso, y: (no) => lent - ((no - also) * (lent - fent)) / (felso - also) };
  }

  function eszakRacs(g, skala) {
    for (const no of new Set([skala.also, Math.round((skala.also + skala.felso) / 2), skala.felso])) {
      const y = kerek(skala.y(no));
      svgElem(g, 'line', { class: 'racs', x1: terkepDoboz.bal, x2: terkepDoboz.jobb, y1: y, y2: y });
      svgElem(g, 'text', { x: terkepDoboz.bal - 6, y, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, String(no));
    }
  }

  // The farthest pair's line takes the shorter way round the east circle: across the edge when the direct way is
  // longer than half the circle, meeting it at the north the line has there.
  function parVonal(g, skala, egyik, masik) {
    const par = svgElem(g, 'g', { class: 'par' });
    const vonal = (xa, ya, xb, yb) =>
      svgElem(par, 'line', { x1: kerek(xa), y1: kerek(ya), x2: kerek(xb), y2: kerek(yb) });
    // a is the end further west, b the one further east, each [east on the circle, north].
    const [a, b] = [egyik, masik].map((k) => [keletKorben(k.Ea), k.No]).sort((p, q) => p[0] - q[0]);
    if (b[0] - a[0] <= 180) {
      vonal(xKeletre(a[0]), skala.y(a[1]), xKeletre(b[0]), skala.y(b[1]));
    } else {
      const atmenet = skala.y(a[1] + ((b[1] - a[1]) * a[0]) / (360 - (b[0] - a[0])));
      vonal(xKeletre(a[0]), skala.y(a[1]), terkepDoboz.bal, atmenet);
      vonal(terkepDoboz.jobb, atmenet, xKeletre(b[0]), skala.y(b[1]));
    }
  }

  function jelek(g, skala, futas, kozeli) {
    for (let i = 1; i <= futas.N; ++i) {
      const { No, Ea } = futas.megfigyelesek[i].koordinata;
      svgElem(g, 'circle', { class: kozeli.has(i) ? 'megfigyeles kozeli' : 'megfigyeles', cx: kerek(xKeletre(Ea)),
        cy: kerek(skala.y(No)), r: kozeli.has(i) ? 5 : 3.5, 'data-sorszam': i });
    }
  }

  // Answer 2's sightings made at one place share one label, which lists their numbers. Each label takes the first
  // place round its mark, right or left of it and above or below, where it covers no label placed before it, so that
  // the labels of marks close together do not run into one another.
  function cimkek(g, skala, futas, kozeli) {
    const helyenkent = new Map();
    for (const i of kozeli) {
      const { No, Ea } = futas.megfigyelesek[i].koordinata;
      const hely = `${kerek(xKeletre(Ea))} ${kerek(skala.y(No))}`;
      helyenkent.set(hely, [...(helyenkent.get(hely) ?? []), i]);
    }
    const helyek = [[6, -6, 'start'], [6, 16, 'start'], [-6, -6, 'end'], [-6, 16, 'end']];
    // Labels closer than a space's width read as one: "6" just left of "1, 2" reads as "61, 2".
    const koz = 5;
    const fedi = (a, b) => a.x < b.x + b.szel + koz && b.x < a.x + a.szel + koz && a.y < b.y + b.magas &&
      b.y < a.y + a.magas;
    const foglalt = [];
    for (const [hely, sorszamok] of helyenkent) {
      const [mx, my] = hely.split(' ').map(Number);
      const szoveg = sorszamok.join(', ');
      const szel = szoveg.length * cimkeBetu.szel;
      const dobozok = helyek.map(([dx, dy, horgony]) => ({ dx, dy, horgony, x: horgony === 'start' ? mx + dx : mx + dx - szel,
        y: my + dy - cimkeBetu.alapvonal, szel, magas: cimkeBetu.magas }));
      const doboz = dobozok.find((d) => !foglalt.some((f) => fedi(f, d))) ?? dobozok[0];
      foglalt.push(doboz);
      svgElem(g, 'text', { class: 'cimke', x: kerek(mx + doboz.dx), y: kerek(my + doboz.dy),
        'text-anchor': doboz.horgony }, szoveg);
    }
  }

  function terkepRajzolasa(rajz, futas) {
    const g = ujAdatok();
    const skala = eszakSkala(futas);
    const kozeli = new Set(futas.nyariKozeli);
    const megfigyeles = (i) => futas.megfigyelesek[i];
    eszakRacs(g, skala);
    if (futas.legtavolabbi !== 0) {
      const egyik = megfigyeles(futas.legtavolabbi);
      parVonal(g, skala, egyik.koordinata, megfigyeles(egyik.legtavolabb.melyik).koordinata);
    }
    jelek(g, skala, futas, kozeli);
    cimkek(g, skala, futas, kozeli);
    if (futas.ismeteltSorszam !== 0) {
      const { No, Ea } = megfigyeles(futas.ismeteltSorszam).koordinata;
      svgElem(g, 'circle', { class: 'ismetles', cx: kerek(xKeletre(Ea)), cy: kerek(skala.y(No)), r: 9 });
    }
    const kx = xKeletre(futas.kozpont.Ea);
    const ky = skala.y(futas.kozpont.No);
    svgElem(g, 'path', { class: 'kozpont', d: `M${kerek(kx - 7)} ${kerek(ky)}h14M${kerek(kx)} ${kerek(ky - 7)}v14` });

    const helyen = (i) => `north ${megfigyeles(i).koordinata.No}, east ${megfigyeles(i).koordinata.Ea}`;
    const kozeliDb = futas.nyariKozeli.length;
    adatokCsereje(rajz, g);
    rajz.leiras.textContent = [
      `${futas.N} sightings, north from ${skala.also} to ${skala.felso};`,
      `the centre at north ${futas.kozpont.No}, east ${futas.kozpont.Ea}.`,
      `${kozeliDb} summer sightings near the centre${kozeliDb ? `: ${futas.nyariKozeli.join(', ')}` : ''}.`,
      futas.ismeteltSorszam !== 0 ? `The first repeated sighting is number ${futas.ismeteltSorszam}, at ` +
        `${helyen(futas.ismeteltSorszam)}.` : 'No sighting is repeated.',
      futas.legtavolabbi !== 0 ? `The farthest pair: number ${futas.legtavolabbi}, at ${helyen(futas.legtavolabbi)}, ` +
        `and number ${megfigyeles(futas.legtavolabbi).legtavolabb.melyik}, at ` +
        `${helyen(megfigyeles(futas.legtavolabbi).legtavolabb.melyik)}.` : 'There is no pair.',
    ].join(' ');
  }

  // --- Drawing: the days -----------------------------------------------------------------------------------------

  const napDoboz = { bal: 50, napSzel: 1.8, fent: 20, lent: 190 }; // the plot area and the width of a day
  const xNapra = (nap) => napDoboz.bal + (nap - 1) * napDoboz.napSzel;

  function napokKerete() {
    return { ...keret(elemek.napok, 'Sightings per day of the year'), evRajzolva: false };
  }

  // The year's axis, with the summer shaded under the bars: the same for every run, so drawn with the first one's,
  // into the frame.
  function evTengely(g, futas) {
    const { fent, lent, bal, napSzel } = napDoboz;
    svgElem(g, 'rect', { class: 'nyar', x: kerek(xNapra(futas.NyarEleje)),
      width: kerek((futas.NyarVege - futas.NyarEleje + 1) * napSzel), y: fent, height: lent - fent });
    svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${kerek(xNapra(futas.MaxNap + 1))}`,
      fill: 'none' });
    for (const nap of [1, 100, futas.NyarEleje, 200, futas.NyarVege, 300, futas.MaxNap]) {
      svgElem(g, 'text', { x: kerek(xNapra(nap) + napSzel / 2), y: lent + 16, 'text-anchor': 'middle' }, String(nap));
    }
    svgElem(g, 'text', { x: bal - 6, y: lent, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, '0');
    svgElem(g, 'text', { x: (bal + xNapra(futas.MaxNap + 1)) / 2, y: lent + 34, 'text-anchor': 'middle' },
      `day of the year; summer (days ${futas.NyarEleje} to ${futas.NyarVege}) shaded`);
  }

  function napokRajzolasa(rajz, futas) {
    const g = ujAdatok();
    const { fent, lent, bal, napSzel } = napDoboz;
    if (!rajz.evRajzolva) {
      const tengely = document.createElementNS(SVG, 'g');
      evTengely(tengely, futas);
      rajz.svg.insertBefore(tengely, rajz.adatok);
      rajz.evRajzolva = true;
    }
    const napiDb = futas.napok;
    const legtobb = Math.max(1, ...napiDb.slice(1));
    const magassag = lent - fent;

    const kezdet = futas.maxIdoszamKezdete;
    const x = kerek(xNapra(kezdet));
    svgElem(g, 'rect', { class: 'idoszak', x, width: kerek((futas.idoszakVege - kezdet + 1) * napSzel), y: fent,
      height: magassag });
    svgElem(g, 'line', { class: 'tengely', x1: x, x2: x, y1: fent - 6, y2: lent });
    svgElem(g, 'text', { x, y: fent - 8, 'text-anchor': 'middle' },
      `period from day ${kezdet}, ${futas.H} days (answer 3)`);
    const oszlopok = svgElem(g, 'g', { class: 'oszlopok' });
    for (let nap = 1; nap <= futas.MaxNap; ++nap) {
      if (napiDb[nap] > 0) {
        const h = (napiDb[nap] * magassag) / legtobb;
        svgElem(oszlopok, 'rect', { x: kerek(xNapra(nap)), width: napSzel, y: kerek(lent - h), height: kerek(h) });
      }
    }
    svgElem(g, 'text', { x: bal - 6, y: fent, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, String(legtobb));

    adatokCsereje(rajz, g);
    rajz.leiras.textContent = `Sightings per day of the year, at most ${legtobb} on one day; summer is days ` +
      `${futas.NyarEleje} to ${futas.NyarVege}. The ${futas.H}-day period with the most sightings starts on day ` +
      `${kezdet}.`;
  }

  function madarakRajzolasa(futas) {
    elemek.madarak.replaceChildren(...futas.madarakSzurt.map((madar) => {
      const li = document.createElement('li');
      li.textContent = `bird ${madar}`;
      return li;
    }));
    elemek.madarakCim.textContent = `Distinct birds (answer 5): ${futas.madarakSzurt.length}`;
  }

  const terkep = terkepKerete();
  const napok = napokKerete();

  // The pictures of a run's record, or none for a run that wrote no report.
  function kepekRajzolasa(futas) {
    elemek.abrak.hidden = futas === null;
    elemek.nincsKep.hidden = futas !== null;
    if (futas === null) {
      adatokCsereje(terkep, ujAdatok());
      adatokCsereje(napok, ujAdatok());
      elemek.madarak.replaceChildren();
      return;
    }
    terkepRajzolasa(terkep, futas);
    napokRajzolasa(napok, futas);
    madarakRajzolasa(futas);
  }

  // The sighting under the pointer is told in words below the map: one caption, not a title for every mark, keeps
  // a recomputation short.
  function jelMegnevezese(e) {
    const jel = e.target.closest('[data-sorszam]');
    const sorszam = jel && Number(jel.dataset.sorszam);
    const m = sorszam && allapot.futas?.megfigyelesek?.[sorszam];
    elemek.jel.textContent = m ? `Sighting ${sorszam}: day ${m.nap}, north ${m.koordinata.No}, ` +
      `east ${m.koordinata.Ea}, bird ${m.madar}.` : '';
  }
  // --- The place a message names ---------------------------------------------------------------------------------

  // The text area's range of the bytes from eltolas, hossz long, of bajtok: it holds their text with every CR LF
  // and lone CR made LF. Null when they lie past the bytes it shows.
  function szovegbeliTartomany(bajtok, eltolas, hossz) {
    if (eltolas + hossz > bajtok.length) {
      return null;
    }
    const eleje = dekodolo.decode(bajtok.subarray(0, eltolas)).replace(/\r\n?/g, '\n').length;
    return { eleje, vege: eleje + dekodolo.decode(bajtok.subarray(eltolas, eltolas + hossz)).length };
  }

  function helyKijelolese() {
    const { eleje, vege } = allapot.kijeloles;
    const { bemenet } = elemek;
    bemenet.focus();
    bemenet.setSelectionRange(eleje, vege);
    // Setting the selection scrolls nothing, so its line is brought to the middle of the view. The text area does
    // not wrap, so the lines are all of one height.
    const stilus = getComputedStyle(bemenet);
    let sorIndex = 0;
    for (let i = bemenet.value.indexOf('\n'); i >= 0 && i < eleje; i = bemenet.value.indexOf('\n', i + 1)) {
      ++sorIndex;
    }
    const sorTeteje = parseFloat(stilus.paddingTop) + sorIndex * parseFloat(stilus.lineHeight);
    bemenet.scrollTop = sorTeteje - bemenet.clientHeight / 2;
  }

  // While someone types key by key the caret stays where they type, since a refusal of the token being typed, such
  // as a lone "-", is only a step on the way; the place is then a button away.
  function helyJelzese(bajtok, hely, helyMutatasa) {
    const tartomany = hely && szovegbeliTartomany(bajtok, hely.eltolas, hely.hossz);
    allapot.kijeloles = tartomany && { ...tartomany, sor: hely.sor, oszlop: hely.oszlop };
    elemek.helyGomb.hidden = allapot.kijeloles === null;
    if (allapot.kijeloles !== null) {
      elemek.helyGomb.textContent = `Show line ${hely.sor}, column ${hely.oszlop}`;
      if (helyMutatasa) {
        helyKijelolese();
      }
    }
  }

  // --- The flow: computing, opening a file, choosing an example ---------------------------------------------------

  // The text area shows at most this much of an input, since laying out a long text holds the page up for seconds;
  // the program is given the whole of it.
  const mutatasKorlat = { bajt: 64 * 1024, sor: 2000 };

  const megabajt = (bajt) => `${(bajt / 1048576).toFixed(1)} MB`;

  function tajekoztatas(szoveg) {
    elemek.tajekoztatas.textContent = szoveg;
  }

  function haladasJelzese(feladat, olvasva) {
    if (feladat.sorszam === allapot.szamitas.sorszam) {
      tajekoztatas(olvasva > 0 ? `Working: ${megabajt(olvasva)} of ${megabajt(feladat.adat.size ?? feladat.adat.length)} read.`
        : 'Working on it.');
    }
  }

  // What the page says when the program did not answer with a run of its own.
  function oldalUzenete(eredmeny, nev) {
    if (eredmeny.oldalUzenet !== undefined) {
      return eredmeny.oldalUzenet;
    }
    if (eredmeny.olvasasiHiba !== undefined) {
      return `${nev} cannot be read: ${eredmeny.olvasasiHiba}`;
    }
    if (eredmeny.programHiba !== undefined) {
      return `The program stopped unexpectedly on this input (${eredmeny.programHiba}). It starts afresh for the ` +
        'next change.';
    }
    return `The page's files are incomplete or blocked: its program could not be loaded (${eredmeny.betoltesHiba}). ` +
      'Reload the page, or download it again.';
  }

  // Shows a run: its report and messages at once, the pictures once the report is painted, and then the status,
  // which tests wait for. When a newer input came before that frame, its run draws its own pictures instead. Where the program wrote
  // nothing of its own, the page says why, with status 2.
  function befejezes(kert, eredmeny) {
    const futott = eredmeny.allapot !== undefined;
    allapot.kimenet = futott ? eredmeny.ki : new Uint8Array(0);
    elemek.jelentes.textContent = dekodolo.decode(allapot.kimenet);
    elemek.uzenet.textContent = futott ? dekodolo.decode(eredmeny.hiba) : '';
    tajekoztatas(futott ? kert.megjegyzes : oldalUzenete(eredmeny, kert.nev));
    const kiirva = futott && eredmeny.allapot === 0 && eredmeny.ki.length > 0;
    elemek.masolas.disabled = !kiirva;
    elemek.mentes.disabled = !kiirva;
    elemek.visszajelzes.textContent = '';
    helyJelzese(kert.mutatott, futott ? eredmeny.futas.hely : null, kert.helyMutatasa);
    const rajzolas = () => {
      if (kert.sorszam === allapot.szamitas.sorszam) {
        allapot.futas = futott ? eredmeny.futas : null;
        meres('feladat: drawing', () => kepekRajzolasa(kiirva ? eredmeny.futas : null));
        document.body.dataset.allapot = String(futott ? eredmeny.allapot : 2);
      }
    };
    // A frame's callbacks run before it is painted, so the pictures are drawn in a task after it. A hidden page
    // paints nothing and runs no frame.
    if (document.hidden) {
      rajzolas();
    } else {
      requestAnimationFrame(() => setTimeout(rajzolas));
    }
  }

  function eredmenyErkezett(sorszam, eredmeny) {
    if (sorszam === allapot.szamitas.sorszam) {
      meres('feladat: report', () => befejezes(allapot.szamitas, eredmeny));
    }
  }

  // Computes the report of adat, bytes or a Blob such as a file, which its messages call nev, and shows it, with the page's note megjegyzes;
  // the text area shows the bytes mutatott of it. With helyMutatasa, the place a message names is selected in the
  // text area. The status is taken away at the start and set at the end.
  function szamitas(adat, nev, mutatott, helyMutatasa, megjegyzes = '') {
    allapot.szamitas = { sorszam: allapot.szamitas.sorszam + 1, nev, mutatott, helyMutatasa, megjegyzes };
    delete document.body.dataset.allapot;
    programFuttatasa({ sorszam: allapot.szamitas.sorszam, adat, nev });
  }

  // Shows nothing but the page's own words, for an input that cannot be one: the text, its name and the last
  // result are gone, so that nothing on screen belongs to another input.
  function oldalSzamitas(szoveg) {
    szovegMutatasa('', null);
    forrasJelzese('');
    allapot.szamitas = { sorszam: allapot.szamitas.sorszam + 1, nev: '', mutatott: new Uint8Array(0),
      helyMutatasa: false, megjegyzes: '' };
    befejezes(allapot.szamitas, { oldalUzenet: szoveg });
  }

  const forrasJelzese = (szoveg) => {
    elemek.forras.textContent = szoveg;
  };

  // Puts the text of bajtok in the text area, editable; or, when bajtok is only the first part of an input of
  // egesz bytes, read-only, with a line that says so.
  function szovegMutatasa(szoveg, egesz, bajtDb) {
    elemek.bemenet.value = szoveg;
    elemek.bemenet.readOnly = egesz !== null;
    elemek.reszlet.hidden = egesz === null;
    if (egesz !== null) {
      elemek.reszletSzoveg.textContent = `The text shows the first ${megabajt(bajtDb)} of ${megabajt(egesz)}, ` +
        'read-only; the program was given the whole.';
    }
  }

  // The first part of bajtok that the text area shows, ending at a line's end: all of it when it is short enough.
  function mutatottResz(bajtok) {
    let vege = Math.min(bajtok.length, mutatasKorlat.bajt);
    let sorDb = 0;
    for (let i = 0; i < vege; ++i) {
      if (bajtok[i] === 0x0a && ++sorDb === mutatasKorlat.sor) {
        vege = i + 1;
      }
    }
    if (vege < bajtok.length) {
      const sorVege = bajtok.lastIndexOf(0x0a, vege - 1);
      vege = sorVege >= 0 ? sorVege + 1 : vege;
    }
    return bajtok.subarray(0, vege);
  }

  // A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
  const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

  function bevitel(e, megjegyzes) {
    // The text is no longer the example the menu names.
    elemek.peldak.value = '';
    forrasJelzese('Typed text, called - in messages.');
    const bajtok = kodolo.encode(elemek.bemenet.value);
    meres('feladat: input', () => szamitas(bajtok, '-', bajtok, egeszSzoveg.has(e.inputType), megjegyzes));
  }

  // A paste too long to show is given to the program whole, and only its first part shown.
  function beillesztes(e) {
    const szoveg = e.clipboardData.getData('text/plain');
    if (szoveg.length <= mutatasKorlat.bajt / 4 && szoveg.split('\n', mutatasKorlat.sor + 1).length <= mutatasKorlat.sor) {
      return;
    }
    const bajtok = kodolo.encode(szoveg);
    const mutatott = mutatottResz(bajtok);
    if (mutatott.length === bajtok.length) {
      return;
    }
    e.preventDefault();
    elemek.peldak.value = '';
    szovegMutatasa(dekodolo.decode(mutatott), bajtok.length, mutatott.length);
    forrasJelzese('Pasted text, called - in messages.');
    szamitas(bajtok, '-', mutatott, true);
  }

  // A key typed over the part shown makes it typed text, and goes in.
  function gepelesReszletre(e) {
    if (elemek.bemenet.readOnly && e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
      reszletSzerkesztese();
    }
  }

  // The part shown becomes typed text, which the program is then given instead.
  function reszletSzerkesztese() {
    szovegMutatasa(elemek.bemenet.value, null);
    bevitel({ inputType: 'insertFromPaste' }, 'The part shown is now the text, and the program was given it alone.');
  }

  // A file's own bytes are the program's input: its CR LF, byte-order mark or invalid UTF-8 reach it as they are,
  // which the text area, where it is shown, cannot hold. Only its first part is read to be shown.
  async function fajlMegnyitasa(fajl, megjegyzes = '') {
    const sorszam = ++allapot.szamitas.sorszam;
    delete document.body.dataset.allapot;
    let mutatott;
    try {
      mutatott = mutatottResz(new Uint8Array(await fajl.slice(0, mutatasKorlat.bajt).arrayBuffer()));
    } catch (hiba) {
      if (sorszam === allapot.szamitas.sorszam) {
        oldalSzamitas(`${fajl.name} cannot be read: ${hiba.message}`);
      }
      return;
    }
    if (sorszam !== allapot.szamitas.sorszam) {
      return;
    }
    szovegMutatasa(dekodolo.decode(mutatott), mutatott.length < fajl.size ? fajl.size : null, mutatott.length);
    elemek.peldak.value = '';
    forrasJelzese(`The file ${fajl.name}, its bytes as they are; editing the text makes it typed text.`);
    szamitas(fajl, fajl.name, mutatott, true, megjegyzes);
  }

  function fajlValasztasa() {
    const [fajl] = elemek.fajl.files;
    // Choosing the same file again, perhaps changed, is then a change too.
    elemek.fajl.value = '';
    if (fajl) {
      fajlMegnyitasa(fajl);
    }
  }

  // A file dropped anywhere is opened, not shown by the browser in the page's place; a folder is not a file, and of
  // several files the first is opened.
  function ejtes(e) {
    const { files: fajlok, items: elemLista } = e.dataTransfer;
    if (fajlok.length === 0) {
      return;
    }
    e.preventDefault();
    const [fajl] = fajlok;
    if (elemLista?.[0]?.webkitGetAsEntry?.()?.isDirectory) {
      oldalSzamitas(`${fajl.name} is a folder; open a file.`);
      return;
    }
    fajlMegnyitasa(fajl, fajlok.length > 1
      ? `Opened ${fajl.name}, the first of ${fajlok.length} dropped; drop one at a time.` : '');
  }

  // The examples' templates, by the name the address gives each.
  const peldak = new Map([...document.querySelectorAll('template.pelda')].map((t) => [t.dataset.azonosito, t]));

  function peldaValasztasa(azonosito) {
    const sablon = peldak.get(azonosito);
    elemek.peldak.value = azonosito;
    szovegMutatasa(sablon.content.textContent, null);
    forrasJelzese(`The example ${sablon.dataset.nev}, as typed text, called - in messages.`);
    history.replaceState(null, '', `#${encodeURIComponent(azonosito)}`);
    const bajtok = kodolo.encode(elemek.bemenet.value);
    szamitas(bajtok, '-', bajtok, true);
  }

  // The example named after # in the address, or null.
  function cimbeliPelda() {
    let azonosito;
    try {
      azonosito = decodeURIComponent(location.hash.slice(1));
    } catch {
      return null;
    }
    return peldak.has(azonosito) ? azonosito : null;
  }

  async function masolas() {
    try {
      await navigator.clipboard.writeText(elemek.jelentes.textContent);
      elemek.visszajelzes.textContent = 'Copied.';
    } catch (hiba) {
      elemek.visszajelzes.textContent =
        `The browser did not let the page copy (${hiba.message}): select the report instead.`;
    }
  }

  // The file holds the report's bytes as the program wrote them.
  function mentes() {
    if (allapot.mentesUrl !== null) {
      URL.revokeObjectURL(allapot.mentesUrl);
    }
    allapot.mentesUrl = URL.createObjectURL(new Blob([allapot.kimenet], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = allapot.mentesUrl;
    link.download = 'report.txt';
    link.click();
  }

  // --- Wiring and start-up ---------------------------------------------------------------------------------------

  for (const [azonosito, sablon] of peldak) {
    elemek.peldak.append(new Option(sablon.dataset.nev, azonosito));
  }

  elemek.bemenet.addEventListener('input', bevitel);
  elemek.bemenet.addEventListener('paste', beillesztes);
  elemek.bemenet.addEventListener('keydown', gepelesReszletre);
  elemek.szerkesztes.addEventListener('click', reszletSzerkesztese);
  elemek.fajl.addEventListener('change', fajlValasztasa);
  elemek.peldak.addEventListener('change', () => elemek.peldak.value && peldaValasztasa(elemek.peldak.value));
  elemek.helyGomb.addEventListener('click', helyKijelolese);
  elemek.terkep.addEventListener('mouseover', jelMegnevezese);
  elemek.masolas.addEventListener('click', masolas);
  elemek.mentes.addEventListener('click', mentes);
  document.addEventListener('dragover', (e) => e.dataTransfer.types.includes('Files') && e.preventDefault());
  document.addEventListener('drop', ejtes);
  // Naming another example in the address chooses it.
  window.addEventListener('hashchange', () => cimbeliPelda() !== null && peldaValasztasa(cimbeliPelda()));
  // The last run's record, for the page's tests and for whoever looks in the console.
  Object.defineProperty(window, 'feladatFutas', { get: () => allapot.futas });

  // The program starts loading first, and the page with the example its address names, or the first one.
  munkasInditasa();
  peldaValasztasa(cimbeliPelda() ?? elemek.peldak.options[1].value);
})();
