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
    uzenetSzavakkal: $('uzenet-szavakkal'),
    uzenetek: $('uzenetek'),
    helyGomb: $('hely'),
    atalakitas: $('atalakitas'),
    masolas: $('masolas'),
    mentes: $('mentes'),
    visszajelzes: $('visszajelzes'),
    valaszok: $('valaszok'),
    kepCim: $('kep-cim'),
    abrak: $('abrak'),
    rajzok: $('rajzok'),
    nincsKep: $('nincs-kep'),
    terkep: $('terkep'),
    napok: $('napok'),
    jel: $('jel'),
    tablazatGomb: $('tablazat-gomb'),
    tablazatDoboz: $('tablazat-doboz'),
    tablazat: document.querySelector('#tablazat tbody'),
  };

  const allapot = {
    // The computation whose result the page waits for, the newest: its number, the bytes the text area shows of its
    // input, and whether the place a message names is to be selected. Older ones are dropped when they answer.
    szamitas: { sorszam: 0, nev: '', mutatott: new Uint8Array(0), helyMutatasa: false, megjegyzes: '' },
    kimenet: new Uint8Array(0), // the bytes of the report shown, which saving writes
    mentesUrl: null,
    kijeloles: null, // the text area's range and the line and column of the place the last message named
    futas: null, // the last run's record
    rajzolt: null, // the record of the last run that wrote a report, whose answers are drawn
    szelesseg: 0, // of the pictures, in CSS pixels
    nev: '', // the input's name in the page's words: "your text", an example's or a file's
    megnyitott: null, // the file opened and its name, while the text area holds it unedited
    atalakithato: null, // that file, with its encoding, when the program refused it as UTF-16 text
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

  // The pictures' text size in CSS pixels: they are drawn at their own size, so no text of theirs is smaller, on a
  // phone either. Its boxes are estimated, so that drawing lays nothing out: no glyph of the page's sans-serif faces
  // that the pictures write, digits and lower-case letters, is wider on average than these fractions of the size,
  // nor does any reach further above or below the baseline.
  const betu = { meret: 13, szel: 0.66, felkoverSzel: 0.72, fole: 0.95, ala: 0.25 };

  // The box of a text whose baseline is at y, its anchor at x.
  function szovegDoboza(szoveg, x, y, horgony = 'start', felkover = false) {
    const szel = szoveg.length * betu.meret * (felkover ? betu.felkoverSzel : betu.szel);
    const bal = { start: x, middle: x - szel / 2, end: x - szel }[horgony];
    return { x: bal, y: y - betu.fole * betu.meret, szel, magas: (betu.fole + betu.ala) * betu.meret };
  }

  // A text drawn with its vertical middle at kozep, whose box is kept in foglalt, unless foglalt is null.
  function szovegRajza(g, foglalt, szoveg, x, kozep, tulajdonsagok = {}) {
    const y = kozep + ((betu.fole - betu.ala) / 2) * betu.meret;
    foglalt?.push(szovegDoboza(szoveg, x, y, tulajdonsagok['text-anchor']));
    return svgElem(g, 'text', { x: kerek(x), y: kerek(y), ...tulajdonsagok }, szoveg);
  }

  const korDoboza = (cx, cy, r) => ({ x: cx - r, y: cy - r, szel: 2 * r, magas: 2 * r });
  const fedi = (a, b, koz = 0) => a.x < b.x + b.szel + koz && b.x < a.x + a.szel + koz && a.y < b.y + b.magas &&
    b.y < a.y + a.magas;

  // A picture's frame: its title and text alternative, which stay, and a group of all else, which a drawing replaces.
  function keret(svg, cim) {
    svgElem(svg, 'title', { id: `${svg.id}-cim` }, cim);
    return { svg, leiras: svgElem(svg, 'desc', { id: `${svg.id}-leiras` }), adatok: null };
  }

  // Starts a drawing szel by magas CSS pixels, at that size.
  function ujAdatok(rajz, szel, magas) {
    const g = document.createElementNS(SVG, 'g');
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

  // The answers a sighting takes part in, from the record: 1 the repeated one, 2 in summer near the centre, 3 made
  // in the busiest period, 4 one of the farthest pair, 5 of a bird listed.
  function valaszai(futas, i) {
    const m = futas.megfigyelesek[i];
    const legtavolabbi = futas.legtavolabbi;
    return [
      i === futas.ismeteltSorszam,
      futas.nyariKozeli.includes(i),
      m.nap >= futas.maxIdoszamKezdete && m.nap <= futas.idoszakVege,
      legtavolabbi !== 0 && (i === legtavolabbi || i === futas.megfigyelesek[legtavolabbi].legtavolabb.melyik),
      futas.madarakSzurt.includes(m.madar),
    ].flatMap((resze, k) => (resze ? [k + 1] : []));
  }

  // --- Drawing: the map ------------------------------------------------------------------------------------------

  // Marks, rings and the centre's cross, in CSS pixels; a mark's tap target is 25 across, over the 24 a finger needs.
  const meretek = { jel: 4, kozeli: 5.5, talalat: 12.5, gyuru: 9, kereszt: 7 };
  // Room between the frame and the nearest mark, so that no mark or ring covers an axis's label.
  const belso = meretek.gyuru + 5;

  // The map's plot area for a width, with room on the left for the widest north label.
  function terkepDoboza(szel, eszakCimkek) {
    const magas = Math.round(Math.min(440, Math.max(260, szel * 0.45)));
    const cimkeSzel = Math.max(...eszakCimkek.map((c) => szovegDoboza(c, 0, 0).szel));
    return { szel, magas, bal: Math.ceil(cimkeSzel) + 30, jobb: szel - 14, fent: 10, lent: magas - 44 };
  }

  // North runs over the centre's and the sightings' range, from bottom to top; east across, modulo 360.
  function skalak(futas, szel) {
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
    const racsok = [...new Set([also, Math.round((also + felso) / 2), felso])];
    const d = terkepDoboza(szel, racsok.map(String));
    const fokra = (fok) => d.bal + belso + (fok * (d.jobb - d.bal - 2 * belso)) / 360;
    return {
      d, also, felso, racsok, fokra,
      x: (ea) => fokra(keletKorben(ea)),
      y: (no) => d.lent - belso - ((no - also) * (d.lent - d.fent - 2 * belso)) / (felso - also),
    };
  }

  // The grid and the axes with their labels, whose boxes are kept in foglalt.
  function terkepTengelyei(g, s, foglalt) {
    const { bal, jobb, fent, lent } = s.d;
    for (const fok of [0, 90, 180, 270, 360]) {
      const x = s.fokra(fok);
      svgElem(g, 'line', { class: 'racs', x1: kerek(x), x2: kerek(x), y1: fent, y2: lent });
      szovegRajza(g, foglalt, String(fok), x, lent + 14, { 'text-anchor': 'middle' });
    }
    for (const no of s.racsok) {
      const y = s.y(no);
      svgElem(g, 'line', { class: 'racs', x1: bal, x2: jobb, y1: kerek(y), y2: kerek(y) });
      szovegRajza(g, foglalt, String(no), bal - 6, y, { 'text-anchor': 'end' });
    }
    svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${jobb}` });
    szovegRajza(g, foglalt, 'east, modulo 360', (bal + jobb) / 2, lent + 32, { 'text-anchor': 'middle' });
    const kozep = (fent + lent) / 2;
    szovegRajza(g, null, 'north', 12, kozep, { 'text-anchor': 'middle', transform: `rotate(-90 12 ${kerek(kozep)})` });
    const hossz = szovegDoboza('north', 0, 0).szel;
    foglalt.push({ x: 12 - betu.meret / 2, y: kozep - hossz / 2, szel: betu.meret, magas: hossz });
  }

  // The farthest pair's line takes the shorter way round the east circle: across the edge when the direct way is
  // longer than half the circle, meeting it at the north the line has there.
  function parVonal(g, s, egyik, masik) {
    const par = svgElem(g, 'g', { class: 'par', 'data-valasz': 4 });
    const vonal = (xa, ya, xb, yb) =>
      svgElem(par, 'line', { x1: kerek(xa), y1: kerek(ya), x2: kerek(xb), y2: kerek(yb) });
    // a is the end further west, b the one further east, each [east on the circle, north].
    const [a, b] = [egyik, masik].map((k) => [keletKorben(k.Ea), k.No]).sort((p, q) => p[0] - q[0]);
    if (b[0] - a[0] <= 180) {
      vonal(s.x(a[0]), s.y(a[1]), s.x(b[0]), s.y(b[1]));
    } else {
      const atmenet = s.y(a[1] + ((b[1] - a[1]) * a[0]) / (360 - (b[0] - a[0])));
      vonal(s.x(a[0]), s.y(a[1]), s.d.bal, atmenet);
      vonal(s.d.jobb, atmenet, s.x(b[0]), s.y(b[1]));
    }
  }

  // Answer 2's sightings made at one place share one label, which lists their numbers. Each label takes the first
  // place round its mark, right or left of it, above or below, near and then further out, where it covers no mark,
  // ring, cross, axis label or label placed before it and stays inside the picture; one that finds none is left
  // out, and its sighting is still told by a tap and in the table.
  function cimkek(g, s, futas, foglalt) {
    const helyenkent = new Map();
    for (const i of futas.nyariKozeli) {
      const { No, Ea } = futas.megfigyelesek[i].koordinata;
      const hely = `${kerek(s.x(Ea))} ${kerek(s.y(No))}`;
      helyenkent.set(hely, [...(helyenkent.get(hely) ?? []), i]);
    }
    const kep = { x: 0, y: 0, szel: s.d.szel, magas: s.d.magas };
    const belul = (d) => d.x >= kep.x && d.y >= kep.y && d.x + d.szel <= kep.szel && d.y + d.magas <= kep.magas;
    // Labels closer than a space's width read as one: "6" just left of "1, 2" reads as "61, 2".
    const koz = 5;
    const cimkeDobozok = [];
    for (const [hely, sorszamok] of helyenkent) {
      const [mx, my] = hely.split(' ').map(Number);
      const szoveg = sorszamok.join(', ');
      const { szel, magas } = szovegDoboza(szoveg, 0, 0, 'start', true);
      const dobozok = [2, 8, 16].flatMap((tav) => {
        const r = meretek.kozeli + tav;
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
          'data-valasz': 2 }, szoveg);
      }
    }
  }

  function terkepRajzolasa(rajz, futas, szel) {
    const s = skalak(futas, szel);
    const g = ujAdatok(rajz, szel, s.d.magas);
    const megfigyeles = (i) => futas.megfigyelesek[i];
    const foglalt = [];
    terkepTengelyei(g, s, foglalt);
    if (futas.legtavolabbi !== 0) {
      const egyik = megfigyeles(futas.legtavolabbi);
      parVonal(g, s, egyik.koordinata, megfigyeles(egyik.legtavolabb.melyik).koordinata);
    }
    const kozeli = new Set(futas.nyariKozeli);
    const jelek = svgElem(g, 'g', {});
    const talalatok = document.createElementNS(SVG, 'g');
    for (let i = 1; i <= futas.N; ++i) {
      const { No, Ea } = megfigyeles(i).koordinata;
      const [cx, cy] = [s.x(Ea), s.y(No)];
      const r = kozeli.has(i) ? meretek.kozeli : meretek.jel;
      svgElem(jelek, 'circle', { class: kozeli.has(i) ? 'megfigyeles kozeli' : 'megfigyeles', cx: kerek(cx),
        cy: kerek(cy), r, 'data-sorszam': i, 'data-valaszok': valaszai(futas, i).join(' ') });
      svgElem(talalatok, 'circle', { class: 'talalat', cx: kerek(cx), cy: kerek(cy), r: meretek.talalat,
        'data-sorszam': i });
      foglalt.push(korDoboza(cx, cy, r + 1));
    }
    if (futas.ismeteltSorszam !== 0) {
      const { No, Ea } = megfigyeles(futas.ismeteltSorszam).koordinata;
      svgElem(g, 'circle', { class: 'ismetles', cx: kerek(s.x(Ea)), cy: kerek(s.y(No)), r: meretek.gyuru,
        'data-valasz': 1 });
      foglalt.push(korDoboza(s.x(Ea), s.y(No), meretek.gyuru + 1.5));
    }
    const [kx, ky] = [s.x(futas.kozpont.Ea), s.y(futas.kozpont.No)];
    const k = meretek.kereszt;
    svgElem(g, 'path', { class: 'kozpont', d: `M${kerek(kx - k)} ${kerek(ky)}h${2 * k}M${kerek(kx)} ${kerek(ky - k)}v${2 * k}` });
    foglalt.push(korDoboza(kx, ky, k + 1));
    cimkek(g, s, futas, foglalt);
    // Over all else, so that a tap anywhere near a mark reaches it.
    g.append(talalatok);

    // The map tells answers 1, 2 and 4; the table under it lists every sighting.
    const [ismetles, nyariKozeli, , par] = valaszokSzavakkal(futas);
    rajz.leiras.textContent = `${futas.N} sightings, north from ${s.also} to ${s.felso}; the centre at north ` +
      `${futas.kozpont.No}, east ${futas.kozpont.Ea}. ${ismetles}. ${nyariKozeli}. ${par}. Every sighting is in ` +
      'the table under the map.';
  }

  // --- Drawing: the days -----------------------------------------------------------------------------------------

  // The period's label takes the row above the plot, the day axis's labels the rows under it.
  function napDoboza(szel, legtobb) {
    const bal = Math.ceil(szovegDoboza(String(legtobb), 0, 0).szel) + 16;
    const jobb = szel - 14;
    return { szel, magas: 240, bal, jobb, fent: 40, lent: 196, napSzel: (jobb - bal) / 365 };
  }

  // The year's axis with the summer shaded under the bars. The days' labels are placed in turn, year's ends and
  // summer's first, each where it covers none placed before it.
  function evTengely(g, d, futas, xNapra) {
    const { fent, lent, bal } = d;
    svgElem(g, 'rect', { class: 'nyar', x: kerek(xNapra(futas.NyarEleje)),
      width: kerek((futas.NyarVege - futas.NyarEleje + 1) * d.napSzel), y: fent, height: lent - fent });
    svgElem(g, 'path', { class: 'tengely', d: `M${bal} ${fent}V${lent}H${kerek(xNapra(futas.MaxNap + 1))}` });
    const foglalt = [];
    for (const nap of [1, futas.MaxNap, futas.NyarEleje, futas.NyarVege, 100, 200, 300]) {
      const x = xNapra(nap) + d.napSzel / 2;
      const y = lent + 14 + ((betu.fole - betu.ala) / 2) * betu.meret;
      const doboz = szovegDoboza(String(nap), x, y, 'middle');
      if (!foglalt.some((f) => fedi(f, doboz, 4))) {
        szovegRajza(g, foglalt, String(nap), x, lent + 14, { 'text-anchor': 'middle' });
      }
    }
    szovegRajza(g, null, 'day of the year', (bal + xNapra(futas.MaxNap + 1)) / 2, lent + 32, { 'text-anchor': 'middle' });
  }

  // Answer 3's words on the picture, such as "answer 3: from day 150, 3 days".
  function idoszakCimkeje(futas) {
    const kezdet = futas.maxIdoszamKezdete;
    if (futas.idoszakVege < kezdet) {
      return `answer 3: day ${kezdet}, no days`;
    }
    return futas.H === 1 ? `answer 3: day ${kezdet}, 1 day` : `answer 3: from day ${kezdet}, ${futas.H} days`;
  }

  function napokRajzolasa(rajz, futas, szel) {
    const napiDb = futas.napok;
    const legtobb = Math.max(1, ...napiDb.slice(1));
    const d = napDoboza(szel, legtobb);
    const g = ujAdatok(rajz, szel, d.magas);
    const { fent, lent, bal, napSzel } = d;
    const xNapra = (nap) => bal + (nap - 1) * napSzel;
    evTengely(g, d, futas, xNapra);
    const magassag = lent - fent;

    const kezdet = futas.maxIdoszamKezdete;
    const x = xNapra(kezdet);
    svgElem(g, 'rect', { class: 'idoszak', x: kerek(x), width: kerek((futas.idoszakVege - kezdet + 1) * napSzel),
      y: fent, height: magassag, 'data-valasz': 3 });
    svgElem(g, 'line', { class: 'tengely', x1: kerek(x), x2: kerek(x), y1: fent - 10, y2: lent });
    // The label starts at the period's start and is moved left as far as it must be to stay inside the picture.
    const cimke = idoszakCimkeje(futas);
    const cimkeSzel = szovegDoboza(cimke, 0, 0).szel;
    szovegRajza(g, null, cimke, Math.max(4, Math.min(x, szel - 4 - cimkeSzel)), fent - 24, { 'data-valasz': 3 });
    const oszlopok = svgElem(g, 'g', { class: 'oszlopok' });
    for (let nap = 1; nap <= futas.MaxNap; ++nap) {
      if (napiDb[nap] > 0) {
        const h = (napiDb[nap] * magassag) / legtobb;
        svgElem(oszlopok, 'rect', { x: kerek(xNapra(nap)), width: kerek(napSzel), y: kerek(lent - h), height: kerek(h) });
      }
    }
    szovegRajza(g, null, String(legtobb), bal - 6, fent, { 'text-anchor': 'end' });
    szovegRajza(g, null, '0', bal - 6, lent, { 'text-anchor': 'end' });

    rajz.leiras.textContent = `Sightings per day of the year, at most ${legtobb} on one day; summer is days ` +
      `${futas.NyarEleje} to ${futas.NyarVege}. ${valaszokSzavakkal(futas)[2]}.`;
  }

  // --- The answers in words, the report's lines and the sightings' table -----------------------------------------

  // Each answer of a run's record in words, such as "Busiest 3-day period: from day 150".
  function valaszokSzavakkal(futas) {
    const m = (i) => futas.megfigyelesek[i];
    const kozeli = futas.nyariKozeli;
    const kezdet = futas.maxIdoszamKezdete;
    let idoszak = `Busiest ${futas.H}-day period: from day ${kezdet}`;
    if (futas.idoszakVege < kezdet) {
      idoszak = `Busiest period: day ${kezdet}, as a period of ${futas.H} days holds no day`;
    } else if (futas.H === 1) {
      idoszak = `Busiest 1-day period: day ${kezdet}`;
    }
    let par = futas.N < 2 ? 'Farthest apart: fewer than two sightings' : 'Farthest apart: no pair';
    if (futas.legtavolabbi !== 0) {
      const { tav, melyik } = m(futas.legtavolabbi).legtavolabb;
      par = `Farthest apart: numbers ${futas.legtavolabbi} and ${melyik}, at distance ${tav}`;
    }
    const ism = futas.ismeteltSorszam;
    const madarak = futas.madarakSzurt;
    return [
      ism === 0 ? 'First repeated sighting: no sighting is repeated' :
        `First repeated sighting: number ${ism}, at north ${m(ism).koordinata.No} east ${m(ism).koordinata.Ea}`,
      `Summer sightings near the centre: ${kozeli.length === 0 ? 'none' :
        `${kozeli.length} (${kozeli.length === 1 ? 'number' : 'numbers'} ${kozeli.join(', ')})`}`,
      idoszak,
      par,
      `Distinct birds: ${madarak.length === 0 ? 'none' : `${madarak.length} (${madarak.join(', ')})`}`,
    ];
  }

  // The report's bytes as the program wrote them, each answer's lines in an element of their own, so that they can be
  // highlighted with the answer; the text is the same.
  function jelentesSorai(szoveg, futas) {
    const sorok = szoveg.split(/(?<=\n)/);
    const db = futas.SzakaszSorai;
    elemek.jelentes.replaceChildren(...[1, 2, 3, 4, 5].map((k) => {
      const span = document.createElement('span');
      span.dataset.valasz = k;
      span.textContent = sorok.slice((k - 1) * db, k * db).join('');
      return span;
    }), sorok.slice(5 * db).join(''));
  }

  function tablazatRajzolasa(futas) {
    const sorok = [];
    for (let i = 1; i <= futas.N; ++i) {
      const m = futas.megfigyelesek[i];
      const tr = document.createElement('tr');
      tr.tabIndex = 0;
      tr.dataset.sorszam = i;
      const valaszok = valaszai(futas, i);
      tr.dataset.valaszok = valaszok.join(' ');
      for (const ertek of [i, m.nap, m.koordinata.No, m.koordinata.Ea, m.madar, valaszok.join(', ') || 'none']) {
        const td = document.createElement('td');
        td.textContent = String(ertek);
        tr.append(td);
      }
      sorok.push(tr);
    }
    elemek.tablazat.replaceChildren(...sorok);
  }

  const terkep = keret(elemek.terkep, 'Map of the sightings: east modulo 360 across, north up');
  const napok = keret(elemek.napok, 'Sightings per day of the year');

  // The pictures, the answers in words and the table of the record drawn last, at the pictures' width. The table is
  // made while it is open alone, since most runs are never looked at in it.
  function kepekRajzolasa() {
    const futas = allapot.rajzolt;
    terkepRajzolasa(terkep, futas, allapot.szelesseg);
    napokRajzolasa(napok, futas, allapot.szelesseg);
    valaszokSzavakkal(futas).forEach((szoveg, k) => {
      elemek.valaszok.children[k].lastElementChild.textContent = szoveg;
    });
    if (!elemek.tablazatDoboz.hidden) {
      tablazatRajzolasa(futas);
    }
  }

  // A run that wrote a report replaces every picture and answer; one that did not leaves the last accepted one's in
  // place, dimmed and said to be of it, so that the page keeps its shape while someone types.
  function eredmenyRajzolasa(futas) {
    if (futas !== null) {
      allapot.rajzolt = futas;
      kepekRajzolasa();
    }
    const regi = futas === null && allapot.rajzolt !== null;
    elemek.abrak.hidden = allapot.rajzolt === null;
    elemek.nincsKep.hidden = allapot.rajzolt !== null;
    elemek.valaszok.hidden = allapot.rajzolt === null;
    for (const e of [elemek.valaszok, elemek.rajzok]) {
      e.classList.toggle('regi', regi);
    }
    for (const e of document.querySelectorAll('.regi-jelzes')) {
      e.hidden = !regi;
    }
  }

  // The sighting under the pointer, or the row focused, is told in words below the map: one caption, not a title
  // for every mark, keeps a recomputation short.
  function jelMegnevezese(sorszam) {
    const m = allapot.rajzolt?.megfigyelesek?.[sorszam];
    elemek.jel.textContent = m ? `Sighting ${sorszam}: day ${m.nap}, north ${m.koordinata.No}, ` +
      `east ${m.koordinata.Ea}, bird ${m.madar}.` : '';
  }

  // Highlights together what belongs to one answer, its words, its report lines and its marks, or to one sighting,
  // its mark and its row, when any of them is pointed at or focused.
  function kiemeles(e) {
    for (const kiemelt of document.querySelectorAll('.kiemelt')) {
      kiemelt.classList.remove('kiemelt');
    }
    const cel = e.target instanceof Element ? e.target.closest('[data-valasz], [data-sorszam]') : null;
    if (cel === null) {
      return;
    }
    let szelektor = `[data-valasz="${cel.dataset.valasz}"], [data-valaszok~="${cel.dataset.valasz}"]`;
    if (cel.dataset.sorszam !== undefined) {
      szelektor = `[data-sorszam="${cel.dataset.sorszam}"]`;
      jelMegnevezese(Number(cel.dataset.sorszam));
    }
    for (const resze of document.querySelectorAll(szelektor)) {
      resze.classList.add('kiemelt');
    }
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
    // The message under the text area is brought into view, then the text area, which wins if both do not fit.
    bemenet.focus({ preventScroll: true });
    elemek.uzenetek.scrollIntoView({ block: 'nearest' });
    bemenet.scrollIntoView({ block: 'nearest' });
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
    const kiirva = futott && eredmeny.allapot === 0 && eredmeny.ki.length > 0;
    if (kiirva) {
      jelentesSorai(dekodolo.decode(eredmeny.ki), eredmeny.futas);
    } else {
      elemek.jelentes.textContent = dekodolo.decode(allapot.kimenet);
    }
    elemek.uzenet.textContent = futott ? dekodolo.decode(eredmeny.hiba) : '';
    elemek.uzenetSzavakkal.textContent = futott ? uzenetSzavakkal(eredmeny) : '';
    tajekoztatas(futott ? kert.megjegyzes : oldalUzenete(eredmeny, kert.nev));
    const kodolas = futott ? eredmeny.futas.kodolas : null;
    allapot.atalakithato = kodolas !== null && allapot.megnyitott?.fajl === kert.adat ?
      { ...allapot.megnyitott, kodolas } : null;
    elemek.atalakitas.hidden = allapot.atalakithato === null;
    elemek.masolas.disabled = !kiirva;
    elemek.mentes.disabled = !kiirva;
    elemek.visszajelzes.textContent = '';
    helyJelzese(kert.mutatott, futott ? eredmeny.futas.hely : null, kert.helyMutatasa);
    const rajzolas = () => {
      if (kert.sorszam === allapot.szamitas.sorszam) {
        allapot.futas = futott ? eredmeny.futas : null;
        meres('feladat: drawing', () => eredmenyRajzolasa(kiirva ? eredmeny.futas : null));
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
    allapot.szamitas = { sorszam: allapot.szamitas.sorszam + 1, adat, nev, mutatott, helyMutatasa, megjegyzes };
    delete document.body.dataset.allapot;
    programFuttatasa({ sorszam: allapot.szamitas.sorszam, adat, nev });
  }

  // Shows nothing but the page's own words, for an input that cannot be one: the text, its name and the last
  // result are gone, so that nothing on screen belongs to another input.
  function oldalSzamitas(szoveg) {
    szovegMutatasa('', null);
    forrasValtozasa('', '');
    allapot.szamitas = { sorszam: allapot.szamitas.sorszam + 1, adat: null, nev: '', mutatott: new Uint8Array(0),
      helyMutatasa: false, megjegyzes: '' };
    befejezes(allapot.szamitas, { oldalUzenet: szoveg });
  }

  const taroltKulcs = 'feladat: your text';

  // Says where the text came from, in the page's words, and keeps the address and the tab's own copy true to it: an
  // example as chosen is named after # in the address; any other text is kept in sessionStorage, which nothing
  // leaves, so that a reload brings it back. The address is replaced only when it changes, as Safari limits how
  // often a page may replace it.
  function forrasValtozasa(leiras, nev, pelda = null) {
    elemek.forras.textContent = leiras;
    allapot.nev = nev;
    allapot.megnyitott = null;
    const cimVege = pelda === null ? '' : `#${pelda}`;
    if (location.hash !== cimVege) {
      history.replaceState(null, '', `${location.pathname}${location.search}${cimVege}`);
    }
    try {
      sessionStorage.removeItem(taroltKulcs);
      // A part of a long text, shown read-only, is not the text, which a reload could not bring back whole.
      if (pelda === null && !elemek.bemenet.readOnly) {
        sessionStorage.setItem(taroltKulcs, elemek.bemenet.value);
      }
    } catch {
      // A text too large for the storage, or a browser that keeps none, is not brought back by a reload.
    }
  }

  function taroltSzoveg() {
    try {
      return sessionStorage.getItem(taroltKulcs);
    } catch {
      return null;
    }
  }

  // The message in the page's words: whose text it is about and where, which the program's own line says in the
  // words of the command line.
  function uzenetSzavakkal(eredmeny) {
    const hely = eredmeny.futas?.hely ?? null;
    if (hely === null) {
      return '';
    }
    const ahol = `${allapot.nev} at line ${hely.sor}, column ${hely.oszlop}`;
    if (eredmeny.futas.kodolas !== null) {
      return `The program refused ${ahol}: the file is UTF-16 text, which the button under the message converts.`;
    }
    return eredmeny.allapot === 0 ? `The program wrote its report, and warns of ${ahol}:` :
      `The program refused ${ahol}:`;
  }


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
    forrasValtozasa('Your text.', 'your text');
    const bajtok = kodolo.encode(elemek.bemenet.value);
    meres('feladat: input', () => szamitas(bajtok, '-', bajtok, egeszSzoveg.has(e.inputType), megjegyzes));
  }

  // A paste too long to show is given to the program whole, and only its first part shown.
  function beillesztes(e) {
    const bajtok = kodolo.encode(e.clipboardData.getData('text/plain'));
    const mutatott = mutatottResz(bajtok);
    if (mutatott.length === bajtok.length) {
      return;
    }
    e.preventDefault();
    elemek.peldak.value = '';
    szovegMutatasa(dekodolo.decode(mutatott), bajtok.length, mutatott.length);
    forrasValtozasa('Your pasted text.', 'your text');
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
    forrasValtozasa(`The file ${fajl.name}, its bytes as they are; editing it makes it your text.`, fajl.name);
    allapot.megnyitott = { fajl, nev: fajl.name };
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
    forrasValtozasa(`The example ${sablon.dataset.nev}.`, `the example ${sablon.dataset.nev}`,
      encodeURIComponent(azonosito));
    const bajtok = kodolo.encode(elemek.bemenet.value);
    szamitas(bajtok, '-', bajtok, true);
  }

  // A file the program refused as UTF-16 text, decoded in the byte order its mark gives, its mark dropped, and run
  // again as UTF-8 under its own name.
  async function utf16Atalakitasa() {
    const { fajl, nev, kodolas } = allapot.atalakithato;
    let szoveg;
    try {
      szoveg = new TextDecoder(kodolas).decode(await fajl.arrayBuffer());
    } catch (hiba) {
      oldalSzamitas(`${nev} cannot be read: ${hiba.message}`);
      return;
    }
    const bajtok = kodolo.encode(szoveg);
    const mutatott = mutatottResz(bajtok);
    szovegMutatasa(dekodolo.decode(mutatott), mutatott.length < bajtok.length ? bajtok.length : null, mutatott.length);
    forrasValtozasa(`The file ${nev}, converted from UTF-16 to UTF-8 in this page; editing it makes it your text.`,
      nev);
    szamitas(bajtok, nev, mutatott, true);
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
  elemek.atalakitas.addEventListener('click', utf16Atalakitasa);
  document.addEventListener('pointerover', kiemeles);
  document.addEventListener('focusin', kiemeles);
  document.addEventListener('focusout', (e) => kiemeles({ target: e.relatedTarget }));
  elemek.tablazatGomb.addEventListener('click', () => {
    const nyitva = elemek.tablazatDoboz.hidden;
    elemek.tablazatDoboz.hidden = !nyitva;
    elemek.tablazatGomb.setAttribute('aria-expanded', String(nyitva));
    if (nyitva && allapot.rajzolt !== null) {
      tablazatRajzolasa(allapot.rajzolt);
    }
  });
  // The pictures are drawn for the width they get, again when it changes; the heading above them is as wide, and
  // its size does not change with what is drawn.
  allapot.szelesseg = Math.floor(elemek.kepCim.getBoundingClientRect().width);
  new ResizeObserver(([bejegyzes]) => {
    const szelesseg = Math.floor(bejegyzes.contentRect.width);
    if (szelesseg !== allapot.szelesseg && szelesseg > 0) {
      allapot.szelesseg = szelesseg;
      if (allapot.rajzolt !== null) {
        kepekRajzolasa();
      }
    }
  }).observe(elemek.kepCim);
  elemek.masolas.addEventListener('click', masolas);
  elemek.mentes.addEventListener('click', mentes);
  document.addEventListener('dragover', (e) => e.dataTransfer.types.includes('Files') && e.preventDefault());
  document.addEventListener('drop', ejtes);
  // Naming another example in the address chooses it.
  window.addEventListener('hashchange', () => cimbeliPelda() !== null && peldaValasztasa(cimbeliPelda()));
  // The last run's record, for the page's tests and for whoever looks in the console.
  Object.defineProperty(window, 'feladatFutas', { get: () => allapot.futas });

  // The program starts loading first. The page starts with the example its address names, or else with the text it
  // held before it was loaded again in this tab, or else with the first example.
  munkasInditasa();
  const tarolt = taroltSzoveg();
  if (cimbeliPelda() === null && tarolt !== null) {
    szovegMutatasa(tarolt, null);
    forrasValtozasa('Your text, as it was before the page was loaded again.', 'your text');
    const bajtok = kodolo.encode(tarolt);
    szamitas(bajtok, '-', bajtok, true);
  } else {
    peldaValasztasa(cimbeliPelda() ?? elemek.peldak.options[1].value);
  }
})();
