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
    program: null, // the program's module, once loaded
    programIgeret: null, // its loading, while it goes on
    szamitasSzama: 0, // computations started, so that one that waited for the program or a file is dropped for a newer
    kimenet: new Uint8Array(0), // the bytes of the report shown, which saving writes
    mentesUrl: null,
    kijeloles: null, // the text area's range and the line and column of the place the last message named
    futas: null, // the last run's record, whose answers are drawn when it wrote a report
    rajzolasSzama: 0, // runs shown, so that pictures awaiting a frame are drawn for the newest alone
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

  // A picture's frame, drawn once: its title and text alternative, then whatever the caller draws under the data,
  // which goes into a group of its own last, so that it lies over the grid. A computation replaces only that group.
  function keret(svg, cim) {
    svgElem(svg, 'title', { id: `${svg.id}-cim` }, cim);
    return { svg, leiras: svgElem(svg, 'desc', { id: `${svg.id}-leiras` }), adatok: null };
  }

  function ujAdatok(rajz) {
    const g = document.createElementNS(SVG, 'g');
    g.setAttribute('class', 'adatok');
    if (rajz.adatok === null) {
      rajz.svg.append(g);
    } else {
      rajz.adatok.replaceWith(g);
    }
    rajz.adatok = g;
    return g;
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
    const g = ujAdatok(rajz);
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
    return keret(elemek.napok, 'Sightings per day of the year');
  }

  // The year's axis, with the summer shaded under the bars.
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
    const g = ujAdatok(rajz);
    const { fent, lent, bal, napSzel } = napDoboz;
    evTengely(g, futas);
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
      ujAdatok(terkep);
      ujAdatok(napok);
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
  // and lone CR made LF.
  function szovegbeliTartomany(bajtok, eltolas, hossz) {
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
    elemek.jelentes.textContent = dekodolo.decode(eredmeny.ki);
    elemek.uzenet.textContent = dekodolo.decode(eredmeny.hiba);
    const kiirva = eredmeny.allapot === 0 && eredmeny.ki.length > 0;
    elemek.masolas.disabled = !kiirva;
    elemek.mentes.disabled = !kiirva;
    elemek.visszajelzes.textContent = '';
    helyJelzese(bajtok, eredmeny.futas?.hely ?? null, helyMutatasa);
    const sajat = ++allapot.rajzolasSzama;
    const rajzolas = () => {
      if (sajat === allapot.rajzolasSzama) {
        allapot.futas = eredmeny.futas;
        meres('feladat: drawing', () => kepekRajzolasa(kiirva ? eredmeny.futas : null));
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

  const forrasJelzese = (szoveg) => {
    elemek.forras.textContent = szoveg;
  };

  // A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
  const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

  function bevitel(e) {
    // The text is no longer the example the menu names.
    elemek.peldak.value = '';
    forrasJelzese('Typed text, called - in messages.');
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
    forrasJelzese(`The file ${fajl.name}, its bytes as they are; editing the text makes it typed text.`);
    szamitas(bajtok, fajl.name, true);
  }

  function peldaValasztasa(id) {
    const sablon = $(`pelda-${id}`);
    elemek.peldak.value = id;
    elemek.bemenet.value = sablon.content.textContent;
    forrasJelzese(`The example ${sablon.dataset.nev}, as typed text, called - in messages.`);
    history.replaceState(null, '', `#${id}`);
    szamitas(kodolo.encode(elemek.bemenet.value), '-', true);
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
  elemek.terkep.addEventListener('mouseover', jelMegnevezese);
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

  // The page starts with the example its address names, or the first one.
  peldaValasztasa(cimbeliPelda() ?? elemek.peldak.options[1].value);
})();
