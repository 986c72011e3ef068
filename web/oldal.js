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
    program: null, // the program's module, once loaded
    programIgeret: null, // its loading, while it goes on
    szamitasSzama: 0, // computations started, so that one that waited for the program or a file is dropped for a newer
    kimenet: new Uint8Array(0), // the bytes of the report shown, which saving writes
    mentesUrl: null,
    kijeloles: null, // the text area's range and the line and column of the place the last message named
    futas: null, // the last run's record
    rajzolt: null, // the record of the last run that wrote a report, whose answers are drawn
    rajzolasSzama: 0, // runs shown, so that pictures awaiting a frame are drawn for the newest alone
    szelesseg: 0, // of the pictures, in CSS pixels
    nev: '', // the input's name in the page's words: "your text", an example's or a file's
    megnyitott: null, // the bytes and name of the file opened, while the text area holds it unedited
    atalakithato: null, // that file, with its encoding, when the program refused it as UTF-16 text
  };

  const kodolo = new TextEncoder();
  // A byte-order mark is kept as a character, so that valid UTF-8 decodes to every byte it holds.
  const dekodolo = new TextDecoder('utf-8', { ignoreBOM: true });

  // --- The program -----------------------------------------------------------------------------------------------

  // Instantiated on first use, and again after a computation failed, whose memory may then be broken.
  function programBetoltese() {
    if (allapot.programIgeret === null) {
      // Inside a promise, so that a loader that failed to load, and left FeladatModul undefined, rejects it too.
      allapot.programIgeret = new Promise((kesz) => kesz(FeladatModul())).then((program) => {
        allapot.program = program;
        return program;
      });
      // A failed load is tried again by the next computation.
      allapot.programIgeret.catch(() => {
        allapot.programIgeret = null;
      });
    }
    return allapot.programIgeret;
  }

  // One run of the program over bytes, which its messages call nev: its status, the bytes of its standard output
  // and standard error, and its record, parsed.
  function programFuttatasa(program, bajtok, nev) {
    const nevBajtok = kodolo.encode(nev);
    const hossz = bajtok.length + nevBajtok.length + 1;
    const hely = program._malloc(hossz);
    if (hely === 0) {
      throw new Error(`no memory for ${hossz} bytes`);
    }
    try {
      program.HEAPU8.set(bajtok, hely);
      program.HEAPU8.set(nevBajtok, hely + bajtok.length);
      program.HEAPU8[hely + hossz - 1] = 0;
      const e = program._futtatas(hely, bajtok.length, hely + bajtok.length) >>> 2;
      // EredmenyT of belepes.cpp, whose layout is checked there. Read only now: a run that grew the memory has
      // replaced its views.
      const [allapotKod, ki, kiMeret, hiba, hibaMeret, futas, futasMeret] = program.HEAPU32.subarray(e, e + 7);
      const bajtokKozul = (eleje, meret) => program.HEAPU8.slice(eleje, eleje + meret);
      return { allapot: allapotKod, ki: bajtokKozul(ki, kiMeret), hiba: bajtokKozul(hiba, hibaMeret),
        futas: JSON.parse(dekodolo.decode(bajtokKozul(futas, futasMeret))) };
    } finally {
      program._free(hely);
    }
  }

  function hibasFutas(hiba) {
    return {
      allapot: 2,
      ki: new Uint8Array(0),
      hiba: kodolo.encode(`The program failed (${hiba}); it is loaded again for the next change.\n`),
      futas: null,
    };
  }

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

  function futtatasVagyHiba(program, bajtok, nev) {
    try {
      return meres('feladat: program', () => programFuttatasa(program, bajtok, nev));
    } catch (hiba) {
      allapot.program = null;
      allapot.programIgeret = null;
      return hibasFutas(hiba);
    }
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
  // and lone CR made LF.
  function szovegbeliTartomany(bajtok, eltolas, hossz) {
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
    allapot.kijeloles = hely && { ...szovegbeliTartomany(bajtok, hely.eltolas, hely.hossz), sor: hely.sor,
      oszlop: hely.oszlop };
    elemek.helyGomb.hidden = allapot.kijeloles === null;
    if (allapot.kijeloles !== null) {
      elemek.helyGomb.textContent = `Show line ${hely.sor}, column ${hely.oszlop}`;
      if (helyMutatasa) {
        helyKijelolese();
      }
    }
  }

  // --- The flow: computing, opening a file, choosing an example ---------------------------------------------------

  // Shows a run: its report and messages at once, the pictures once the report is painted, and then the status,
  // which tests wait for. A newer run before that frame draws its own pictures instead.
  function befejezes(bajtok, helyMutatasa, eredmeny) {
    allapot.kimenet = eredmeny.ki;
    const kiirva = eredmeny.allapot === 0 && eredmeny.ki.length > 0;
    if (kiirva) {
      jelentesSorai(dekodolo.decode(eredmeny.ki), eredmeny.futas);
    } else {
      elemek.jelentes.textContent = dekodolo.decode(eredmeny.ki);
    }
    elemek.uzenet.textContent = dekodolo.decode(eredmeny.hiba);
    elemek.uzenetSzavakkal.textContent = uzenetSzavakkal(eredmeny);
    const kodolas = eredmeny.futas?.kodolas ?? null;
    allapot.atalakithato = kodolas !== null && allapot.megnyitott?.bajtok === bajtok ?
      { ...allapot.megnyitott, kodolas } : null;
    elemek.atalakitas.hidden = allapot.atalakithato === null;
    elemek.masolas.disabled = !kiirva;
    elemek.mentes.disabled = !kiirva;
    elemek.visszajelzes.textContent = '';
    helyJelzese(bajtok, eredmeny.futas?.hely ?? null, helyMutatasa);
    const sajat = ++allapot.rajzolasSzama;
    const rajzolas = () => {
      if (sajat === allapot.rajzolasSzama) {
        allapot.futas = eredmeny.futas;
        meres('feladat: drawing', () => eredmenyRajzolasa(kiirva ? eredmeny.futas : null));
        document.body.dataset.allapot = String(eredmeny.allapot);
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

  // Computes the report of bajtok, which its messages call nev, and shows it. With helyMutatasa, the place a
  // message names is selected in the text area. The status is taken away at the start and set at the end.
  function szamitas(bajtok, nev, helyMutatasa) {
    const sajat = ++allapot.szamitasSzama;
    delete document.body.dataset.allapot;
    if (allapot.program !== null) {
      befejezes(bajtok, helyMutatasa, futtatasVagyHiba(allapot.program, bajtok, nev));
      return;
    }
    programBetoltese().then(
      (program) => sajat === allapot.szamitasSzama &&
        befejezes(bajtok, helyMutatasa, futtatasVagyHiba(program, bajtok, nev)),
      (hiba) => sajat === allapot.szamitasSzama && befejezes(bajtok, false, hibasFutas(hiba)),
    );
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
      if (pelda === null) {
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

  // A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
  const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

  function bevitel(e) {
    // The text is no longer the example the menu names.
    elemek.peldak.value = '';
    forrasValtozasa('Your text.', 'your text');
    szamitas(kodolo.encode(elemek.bemenet.value), '-', egeszSzoveg.has(e.inputType));
  }

  // A file's own bytes are the program's input: its CR LF, byte-order mark or invalid UTF-8 reach it as they are,
  // which the text area, where it is shown, cannot hold.
  async function fajlMegnyitasa(fajl) {
    const sajat = ++allapot.szamitasSzama;
    delete document.body.dataset.allapot;
    let bajtok;
    try {
      bajtok = new Uint8Array(await fajl.arrayBuffer());
    } catch (hiba) {
      if (sajat === allapot.szamitasSzama) {
        befejezes(new Uint8Array(0), false, { allapot: 2, ki: new Uint8Array(0),
          hiba: kodolo.encode(`${fajl.name} cannot be read: ${hiba.message}\n`), futas: null });
      }
      return;
    }
    if (sajat !== allapot.szamitasSzama) {
      return;
    }
    elemek.bemenet.value = dekodolo.decode(bajtok);
    elemek.peldak.value = '';
    forrasValtozasa(`The file ${fajl.name}, its bytes as they are; editing it makes it your text.`, fajl.name);
    allapot.megnyitott = { bajtok, nev: fajl.name };
    szamitas(bajtok, fajl.name, true);
  }

  function peldaValasztasa(id) {
    const sablon = $(`pelda-${id}`);
    elemek.peldak.value = id;
    elemek.bemenet.value = sablon.content.textContent;
    forrasValtozasa(`The example ${sablon.dataset.nev}.`, `the example ${sablon.dataset.nev}`, id);
    szamitas(kodolo.encode(elemek.bemenet.value), '-', true);
  }

  // A file the program refused as UTF-16 text, decoded in the byte order its mark gives, its mark dropped, and run
  // again as UTF-8 under its own name.
  function utf16Atalakitasa() {
    const { bajtok, nev, kodolas } = allapot.atalakithato;
    elemek.bemenet.value = new TextDecoder(kodolas).decode(bajtok);
    forrasValtozasa(`The file ${nev}, converted from UTF-16 to UTF-8 in this page; editing it makes it your text.`,
      nev);
    szamitas(kodolo.encode(elemek.bemenet.value), nev, true);
  }

  // The example named after # in the address, or null.
  function cimbeliPelda() {
    const id = location.hash.slice(1);
    return id !== '' && $(`pelda-${id}`) instanceof HTMLTemplateElement ? id : null;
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

  for (const sablon of document.querySelectorAll('template.pelda')) {
    elemek.peldak.append(new Option(sablon.dataset.nev, sablon.id.slice('pelda-'.length)));
  }

  elemek.bemenet.addEventListener('input', bevitel);
  elemek.fajl.addEventListener('change', () => elemek.fajl.files.length > 0 && fajlMegnyitasa(elemek.fajl.files[0]));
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
  // A file dropped anywhere is opened, not shown by the browser in the page's place.
  document.addEventListener('dragover', (e) => e.dataTransfer.types.includes('Files') && e.preventDefault());
  document.addEventListener('drop', (e) => {
    if (e.dataTransfer.files.length > 0) {
      e.preventDefault();
      fajlMegnyitasa(e.dataTransfer.files[0]);
    }
  });
  // Naming another example in the address chooses it.
  window.addEventListener('hashchange', () => cimbeliPelda() !== null && peldaValasztasa(cimbeliPelda()));
  // The last run's record, for the page's tests and for whoever looks in the console.
  Object.defineProperty(window, 'feladatFutas', { get: () => allapot.futas });

  // The page starts with the example its address names, or else with the text it held before it was loaded again in
  // this tab, or else with the first example.
  const tarolt = taroltSzoveg();
  if (cimbeliPelda() === null && tarolt !== null) {
    elemek.bemenet.value = tarolt;
    forrasValtozasa('Your text, as it was before the page was loaded again.', 'your text');
    szamitas(kodolo.encode(tarolt), '-', true);
  } else {
    peldaValasztasa(cimbeliPelda() ?? elemek.peldak.options[1].value);
  }
})();
