// The page's script: runs the program on the data set typed, opened or dropped, shows the bytes of its report and
// messages, points at the place a message names, and draws the five answers over the sightings.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const bemenet = $('bemenet');
  const fajlValaszto = $('fajl');
  const peldak = $('peldak');
  const forras = $('forras');
  const jelentes = $('jelentes');
  const uzenet = $('uzenet');
  const helyGomb = $('hely');
  const masolas = $('masolas');
  const mentes = $('mentes');
  const visszajelzes = $('visszajelzes');

  const kodolo = new TextEncoder();
  // A byte-order mark is kept as a character, so that valid UTF-8 decodes to every byte it holds.
  const dekodolo = new TextDecoder('utf-8', { ignoreBOM: true });

  // The program, instantiated on first use and again after a computation failed, whose memory may then be broken.
  let modul = null;
  let modulIgeret = null;
  // Computations started, so that one that waited for the program or a file is dropped when a newer one started.
  let sorszam = 0;
  let utolsoKimenet = new Uint8Array(0);
  let mentesUrl = null;
  let mutatandoHely = null;

  function programBetoltese() {
    if (modulIgeret === null) {
      // Inside a promise, so that a loader that failed to load, and left FeladatModul undefined, rejects it too.
      modulIgeret = new Promise((kesz) => kesz(FeladatModul())).then((m) => {
        modul = m;
        return m;
      });
      // A failed load is tried again by the next computation.
      modulIgeret.catch(() => {
        modulIgeret = null;
      });
    }
    return modulIgeret;
  }

  // One run of the program over bytes, which its messages call nev: its status and the bytes of its standard output
  // and standard error.
  function futtatas(m, bajtok, nev) {
    const nevBajtok = kodolo.encode(nev);
    const hossz = bajtok.length + nevBajtok.length + 1;
    const hely = m._malloc(hossz);
    if (hely === 0) {
      throw new Error(`no memory for ${hossz} bytes`);
    }
    try {
      m.HEAPU8.set(bajtok, hely);
      m.HEAPU8.set(nevBajtok, hely + bajtok.length);
      m.HEAPU8[hely + hossz - 1] = 0;
      const e = m._futtatas(hely, bajtok.length, hely + bajtok.length) >>> 2;
      // Read only now: a run that grew the memory has replaced its views.
      const [allapot, ki, kiMeret, hiba, hibaMeret] = m.HEAPU32.subarray(e, e + 5);
      return { allapot, ki: m.HEAPU8.slice(ki, ki + kiMeret), hiba: m.HEAPU8.slice(hiba, hiba + hibaMeret) };
    } finally {
      m._free(hely);
    }
  }

  function hibaEredmeny(hiba) {
    return {
      allapot: 2,
      ki: new Uint8Array(0),
      hiba: kodolo.encode(`The program failed (${hiba}); it is loaded again for the next change.\n`),
    };
  }

  // Computes the report of bajtok and shows it. With helyMutatasa, the place a message names is selected in the
  // text area. The status is taken away at the start and set at the end, so that a test can wait for it.
  function szamitas(bajtok, nev, helyMutatasa) {
    const sajat = ++sorszam;
    delete document.body.dataset.allapot;
    if (modul !== null) {
      befejezes(bajtok, nev, helyMutatasa, kiszamitas(modul, bajtok, nev));
      return;
    }
    programBetoltese().then(
      (m) => sajat === sorszam && befejezes(bajtok, nev, helyMutatasa, kiszamitas(m, bajtok, nev)),
      (hiba) => sajat === sorszam && befejezes(bajtok, nev, false, hibaEredmeny(hiba)),
    );
  }

  function kiszamitas(m, bajtok, nev) {
    try {
      return futtatas(m, bajtok, nev);
    } catch (hiba) {
      modul = null;
      modulIgeret = null;
      return hibaEredmeny(hiba);
    }
  }

  function befejezes(bajtok, nev, helyMutatasa, eredmeny) {
    utolsoKimenet = eredmeny.ki;
    jelentes.textContent = dekodolo.decode(eredmeny.ki);
    uzenet.textContent = dekodolo.decode(eredmeny.hiba);
    const kiirva = eredmeny.allapot === 0 && eredmeny.ki.length > 0;
    masolas.disabled = !kiirva;
    mentes.disabled = !kiirva;
    visszajelzes.textContent = '';
    rajzolas(kiirva ? bajtok : null, jelentes.textContent);
    helyJelzese(uzenet.textContent, helyMutatasa);
    document.body.dataset.allapot = String(eredmeny.allapot);
  }

  // --- The place a message names -------------------------------------------------------------------------------

  const feherKod = (c) => c === 32 || (c >= 9 && c <= 13);

  // The text area's offset of line sor and byte column oszlop: a column counts the bytes of the text's UTF-8, and
  // a byte-order mark at the very start counts none.
  function szovegHelye(szoveg, sor, oszlop) {
    let i = 0;
    for (let s = 1; s < sor; ++s) {
      const lf = szoveg.indexOf('\n', i);
      if (lf < 0) {
        return szoveg.length;
      }
      i = lf + 1;
    }
    if (sor === 1 && szoveg.startsWith('\uFEFF')) {
      i = 1;
    }
    for (let bajt = 1; bajt < oszlop && i < szoveg.length && szoveg[i] !== '\n'; ) {
      const kod = szoveg.codePointAt(i);
      bajt += kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4;
      i += kod > 0xffff ? 2 : 1;
    }
    return i;
  }

  function helyKijelolese() {
    const { sor, oszlop } = mutatandoHely;
    const szoveg = bemenet.value;
    const eleje = szovegHelye(szoveg, sor, oszlop);
    let vege = eleje;
    while (vege < szoveg.length && !feherKod(szoveg.charCodeAt(vege))) {
      ++vege;
    }
    bemenet.focus();
    bemenet.setSelectionRange(eleje, vege);
    // Setting the selection scrolls nothing, so its line is brought to the middle of the view. The text area does
    // not wrap, so the lines are all of one height.
    const stilus = getComputedStyle(bemenet);
    let sorIndex = 0;
    for (let i = szoveg.indexOf('\n'); i >= 0 && i < eleje; i = szoveg.indexOf('\n', i + 1)) {
      ++sorIndex;
    }
    const sorTeteje = parseFloat(stilus.paddingTop) + sorIndex * parseFloat(stilus.lineHeight);
    bemenet.scrollTop = sorTeteje - bemenet.clientHeight / 2;
  }

  // A refusal or warning names its place as NAME:LINE:COLUMN after "feladat: ". While someone types key by key the
  // caret stays where they type, since a refusal of the token being typed, such as a lone "-", is only a step on the
  // way; the place is then a button away.
  function helyJelzese(szoveg, helyMutatasa) {
    const talalat = /^feladat: .*?:(\d+):(\d+): /.exec(szoveg);
    mutatandoHely = talalat && { sor: Number(talalat[1]), oszlop: Number(talalat[2]) };
    helyGomb.hidden = mutatandoHely === null;
    if (mutatandoHely !== null) {
      helyGomb.textContent = `Show line ${mutatandoHely.sor}, column ${mutatandoHely.oszlop}`;
      if (helyMutatasa) {
        helyKijelolese();
      }
    }
  }

  // --- The picture ---------------------------------------------------------------------------------------------

  const SVG = 'http://www.w3.org/2000/svg';

  function elem(szulo, nev, tulajdonsagok, szoveg) {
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
  const kelet = (ea) => ((ea % 360) + 360) % 360;

  // The values of a data set the program accepted: every token up to the last sighting is then a decimal integer
  // in range, an optional sign and digits, so splitting at white space is all that reading them takes.
  function adatok(bajtok) {
    const ertekek = [];
    let i = bajtok[0] === 0xef && bajtok[1] === 0xbb && bajtok[2] === 0xbf ? 3 : 0;
    for (let db = 5; ertekek.length < db && i < bajtok.length; ) {
      while (feherKod(bajtok[i])) {
        ++i;
      }
      const elojel = bajtok[i] === 0x2d ? -1 : 1;
      i += bajtok[i] === 0x2d || bajtok[i] === 0x2b ? 1 : 0;
      let ertek = 0;
      for (; i < bajtok.length && !feherKod(bajtok[i]); ++i) {
        ertek = ertek * 10 + bajtok[i] - 0x30;
      }
      ertekek.push(elojel * ertek);
      if (ertekek.length === 1) {
        db = 5 + 4 * ertekek[0];
      }
    }
    const [N, T, H, kozpontNo, kozpontEa] = ertekek;
    const megfigyelesek = [];
    for (let k = 1; k <= N; ++k) {
      const [nap, no, ea, madar] = ertekek.slice(1 + 4 * k, 5 + 4 * k);
      megfigyelesek.push({ sorszam: k, nap, no, ea, madar });
    }
    return { N, T, H, kozpont: { no: kozpontNo, ea: kozpontEa }, megfigyelesek };
  }

  // The report's ten lines as numbers: sections 1 to 5 are its lines 2, 4, 6, 8 and 10.
  function valaszok(szoveg) {
    const sorok = szoveg.split('\n').map((s) => s.split(' ').map(Number));
    return {
      ismetles: sorok[1], kozeli: sorok[3].slice(1), kezdet: sorok[5][0], par: sorok[7], madarak: sorok[9].slice(1),
    };
  }

  // Each picture's frame, drawn once: its title, its text alternative, axes, scales that do not depend on the data
  // and its legend. Every computation replaces only its group of data, which keeps a recomputation short.
  function keret(svg, cim) {
    elem(svg, 'title', { id: `${svg.id}-cim` }, cim);
    return { leiras: elem(svg, 'desc', { id: `${svg.id}-leiras` }), adatok: elem(svg, 'g', { class: 'adatok' }) };
  }

  function ujAdatok(rajz) {
    const g = document.createElementNS(SVG, 'g');
    g.setAttribute('class', 'adatok');
    rajz.adatok.replaceWith(g);
    rajz.adatok = g;
    return g;
  }

  // The legend's symbols and their words, each [x, y, draw, words].
  function jelmagyarazat(svg, tetelek) {
    const g = elem(svg, 'g', { class: 'jelmagyarazat' });
    for (const [x, y, rajz, szoveg] of tetelek) {
      rajz(g, x + 6, y - 4);
      elem(g, 'text', { x: x + 16, y }, szoveg);
    }
  }

  const T = { bal: 60, jobb: 740, fent: 20, lent: 330 }; // the map's plot area
  const xKelet = (ea) => T.bal + (kelet(ea) * (T.jobb - T.bal)) / 360;

  function terkepKerete() {
    const svg = $('terkep');
    const rajz = keret(svg, 'Map of the sightings: east modulo 360 across, north up');
    for (const fok of [0, 90, 180, 270, 360]) {
      const xf = kerek(T.bal + (fok * (T.jobb - T.bal)) / 360);
      elem(svg, 'line', { class: 'racs', x1: xf, x2: xf, y1: T.fent, y2: T.lent });
      elem(svg, 'text', { x: xf, y: T.lent + 16, 'text-anchor': 'middle' }, String(fok));
    }
    elem(svg, 'path', { class: 'tengely', d: `M${T.bal} ${T.fent}V${T.lent}H${T.jobb}`, fill: 'none' });
    elem(svg, 'text', { x: (T.bal + T.jobb) / 2, y: T.lent + 34, 'text-anchor': 'middle' }, 'east, modulo 360');
    elem(svg, 'text', { x: 14, y: (T.fent + T.lent) / 2, 'text-anchor': 'middle',
      transform: `rotate(-90 14 ${(T.fent + T.lent) / 2})` }, 'north');
    jelmagyarazat(svg, [
      [T.bal, 396, (g, a, b) => elem(g, 'circle', { class: 'megfigyeles', cx: a, cy: b, r: 3.5 }), 'sighting'],
      [T.bal + 120, 396, (g, a, b) => elem(g, 'circle', { class: 'megfigyeles kozeli', cx: a, cy: b, r: 5 }),
        'in summer and near the centre (answer 2), with its position'],
      [T.bal, 420, (g, a, b) => elem(g, 'path', { class: 'kozpont', d: `M${a - 6} ${b}h12M${a} ${b - 6}v12` }),
        'centre'],
      [T.bal + 120, 420, (g, a, b) => elem(g, 'circle', { class: 'ismetles', cx: a, cy: b, r: 7 }),
        'first repeated sighting (answer 1)'],
      [T.bal + 400, 420, (g, a, b) => elem(g, 'line', { class: 'par', x1: a - 8, x2: a + 8, y1: b, y2: b }),
        'farthest pair (answer 4)'],
    ]);
    return rajz;
  }

  function terkepRajzolasa(rajz, adat, v) {
    const g = ujAdatok(rajz);
    const eszakok = [adat.kozpont.no, ...adat.megfigyelesek.map((m) => m.no)];
    let also = Math.min(...eszakok);
    let felso = Math.max(...eszakok);
    if (also === felso) {
      also -= 1;
      felso += 1;
    }
    const x = xKelet;
    const y = (no) => T.lent - ((no - also) * (T.lent - T.fent)) / (felso - also);

    for (const no of new Set([also, Math.round((also + felso) / 2), felso])) {
      const yf = kerek(y(no));
      elem(g, 'line', { class: 'racs', x1: T.bal, x2: T.jobb, y1: yf, y2: yf });
      elem(g, 'text', { x: T.bal - 6, y: yf, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, String(no));
    }

    // The farthest pair takes the shorter way round the east circle: across the edge when the direct way is longer
    // than half the circle, meeting it at the north the line has there.
    if (adat.N >= 2) {
      const [no1, ea1, no2, ea2] = v.par;
      const par = elem(g, 'g', { class: 'par' });
      // a is the end further west, b the one further east.
      const [a, b] = kelet(ea1) <= kelet(ea2) ? [[kelet(ea1), no1], [kelet(ea2), no2]]
        : [[kelet(ea2), no2], [kelet(ea1), no1]];
      const vonal = (xa, ya, xb, yb) =>
        elem(par, 'line', { x1: kerek(xa), y1: kerek(ya), x2: kerek(xb), y2: kerek(yb) });
      if (b[0] - a[0] <= 180) {
        vonal(x(a[0]), y(a[1]), x(b[0]), y(b[1]));
      } else {
        const atmenet = y(a[1] + ((b[1] - a[1]) * a[0]) / (360 - (b[0] - a[0])));
        vonal(x(a[0]), y(a[1]), T.bal, atmenet);
        vonal(T.jobb, atmenet, x(b[0]), y(b[1]));
      }
    }

    const kozeli = new Set(v.kozeli);
    for (const m of adat.megfigyelesek) {
      elem(g, 'circle', { class: kozeli.has(m.sorszam) ? 'megfigyeles kozeli' : 'megfigyeles', cx: kerek(x(m.ea)),
        cy: kerek(y(m.no)), r: kozeli.has(m.sorszam) ? 5 : 3.5, 'data-sorszam': m.sorszam });
    }
    // Sightings made at one place share one label, which lists their positions. Each label takes the first place
    // round its mark, right or left of it and above or below, where it covers no label placed before it, so that
    // the labels of marks close together do not run into one another.
    const cimkek = new Map();
    for (const m of adat.megfigyelesek.filter((m) => kozeli.has(m.sorszam))) {
      const hely = `${kerek(x(m.ea))} ${kerek(y(m.no))}`;
      cimkek.set(hely, [...(cimkek.get(hely) ?? []), m.sorszam]);
    }
    const cimkeHelyek = [[6, -6, 'start'], [6, 16, 'start'], [-6, -6, 'end'], [-6, 16, 'end']];
    // Labels closer than a space's width read as one: "6" just left of "1, 2" reads as "61, 2".
    const koz = 5;
    const fedi = (a, b) => a.x < b.x + b.width + koz && b.x < a.x + a.width + koz && a.y < b.y + b.height &&
      b.y < a.y + a.height;
    const foglalt = [];
    for (const [hely, sorszamok] of cimkek) {
      const [mx, my] = hely.split(' ').map(Number);
      const cimke = elem(g, 'text', { class: 'cimke' }, sorszamok.join(', '));
      for (const [dx, dy, horgony] of cimkeHelyek) {
        cimke.setAttribute('x', kerek(mx + dx));
        cimke.setAttribute('y', kerek(my + dy));
        cimke.setAttribute('text-anchor', horgony);
        if (!foglalt.some((doboz) => fedi(doboz, cimke.getBBox()))) {
          break;
        }
      }
      foglalt.push(cimke.getBBox());
    }

    // "-1 -1" is also the place of a repeated sighting at north -1, east -1.
    const [ismNo, ismEa] = v.ismetles;
    const ismetlesVan = ismNo !== -1 || ismEa !== -1 || adat.megfigyelesek.some((m, i) =>
      m.no === -1 && m.ea === -1 &&
      adat.megfigyelesek.slice(i + 1).some((o) => o.nap === m.nap && o.no === -1 && o.ea === -1));
    if (ismetlesVan) {
      elem(g, 'circle', { class: 'ismetles', cx: kerek(x(ismEa)), cy: kerek(y(ismNo)), r: 9 });
    }
    const kx = x(adat.kozpont.ea);
    const ky = y(adat.kozpont.no);
    elem(g, 'path', { class: 'kozpont', d: `M${kerek(kx - 7)} ${kerek(ky)}h14M${kerek(kx)} ${kerek(ky - 7)}v14` });

    rajz.leiras.textContent = [
      `${adat.N} sightings, north from ${also} to ${felso};`,
      `the centre at north ${adat.kozpont.no}, east ${adat.kozpont.ea}.`,
      `${v.kozeli.length} summer sightings near the centre${v.kozeli.length ? `: ${v.kozeli.join(', ')}` : ''}.`,
      ismetlesVan ? `The first repeated sighting is at north ${ismNo}, east ${ismEa}.` : 'No sighting is repeated.',
      adat.N >= 2 ? `The farthest pair: north ${v.par[0]}, east ${v.par[1]} and north ${v.par[2]}, east ${v.par[3]}.`
        : 'Fewer than two sightings make no pair.',
    ].join(' ');
  }

  const D = { bal: 50, napSzel: 1.8, fent: 20, lent: 190 }; // the days' plot area and the width of a day
  const xNap = (nap) => D.bal + (nap - 1) * D.napSzel;

  function napokKerete() {
    const svg = $('napok');
    const rajz = keret(svg, 'Sightings per day of the year');
    // The summer goes under the bars, which are drawn after it.
    svg.insertBefore(elem(svg, 'rect', { class: 'nyar', x: kerek(xNap(151)), width: kerek(92 * D.napSzel), y: D.fent,
      height: D.lent - D.fent }), rajz.adatok);
    elem(svg, 'path', { class: 'tengely', d: `M${D.bal} ${D.fent}V${D.lent}H${kerek(xNap(366))}`, fill: 'none' });
    for (const nap of [1, 100, 151, 200, 242, 300, 365]) {
      elem(svg, 'text', { x: kerek(xNap(nap) + D.napSzel / 2), y: D.lent + 16, 'text-anchor': 'middle' }, String(nap));
    }
    elem(svg, 'text', { x: D.bal - 6, y: D.lent, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, '0');
    elem(svg, 'text', { x: (D.bal + xNap(366)) / 2, y: D.lent + 34, 'text-anchor': 'middle' },
      'day of the year; summer (days 151 to 242) shaded');
    return rajz;
  }

  function napokRajzolasa(rajz, adat, v) {
    const g = ujAdatok(rajz);
    const napiDb = new Array(366).fill(0);
    for (const m of adat.megfigyelesek) {
      napiDb[m.nap] += 1;
    }
    const legtobb = Math.max(1, ...napiDb.slice(1));
    const magassag = D.lent - D.fent;

    const hossz = v.kezdet + Math.max(adat.H, 0) > 366 ? 366 - v.kezdet : Math.max(adat.H, 0);
    const kezdet = kerek(xNap(v.kezdet));
    elem(g, 'rect', { class: 'idoszak', x: kezdet, width: kerek(hossz * D.napSzel), y: D.fent, height: magassag });
    elem(g, 'line', { class: 'tengely', x1: kezdet, x2: kezdet, y1: D.fent - 6, y2: D.lent });
    elem(g, 'text', { x: kerek(xNap(v.kezdet)), y: D.fent - 8, 'text-anchor': 'middle' },
      `period from day ${v.kezdet}, ${adat.H} days (answer 3)`);
    const oszlopok = elem(g, 'g', { class: 'oszlopok' });
    for (let nap = 1; nap <= 365; ++nap) {
      if (napiDb[nap] > 0) {
        const h = (napiDb[nap] * magassag) / legtobb;
        elem(oszlopok, 'rect', { x: kerek(xNap(nap)), width: D.napSzel, y: kerek(D.lent - h), height: kerek(h) });
      }
    }
    elem(g, 'text', { x: D.bal - 6, y: D.fent, 'text-anchor': 'end', 'dominant-baseline': 'middle' }, String(legtobb));

    const nyariDb = napiDb.slice(151, 243).reduce((a, b) => a + b, 0);
    rajz.leiras.textContent = `${adat.megfigyelesek.filter((m) => m.nap > 0).length} sightings on days 1 to 365, ` +
      `${nyariDb} of them in summer, at most ${legtobb} on one day. ` +
      `The ${adat.H}-day period with the most sightings starts on day ${v.kezdet}.`;
  }

  const terkep = terkepKerete();
  const napok = napokKerete();
  let rajzoltAdat = null;

  // The sighting under the pointer is told in words below the map: one caption, not a title for every mark, keeps
  // a recomputation short.
  $('terkep').addEventListener('mouseover', (e) => {
    const jel = e.target.closest('[data-sorszam]');
    const m = jel && rajzoltAdat?.megfigyelesek[Number(jel.dataset.sorszam) - 1];
    $('jel').textContent = m
      ? `Sighting ${m.sorszam}: day ${m.nap}, north ${m.no}, east ${m.ea}, bird ${m.madar}.` : '';
  });

  function rajzolas(bajtok, szoveg) {
    $('abrak').hidden = bajtok === null;
    $('nincs-kep').hidden = bajtok !== null;
    const lista = $('madarak');
    if (bajtok === null) {
      ujAdatok(terkep);
      ujAdatok(napok);
      lista.replaceChildren();
      return;
    }
    const adat = adatok(bajtok);
    const v = valaszok(szoveg);
    rajzoltAdat = adat;
    terkepRajzolasa(terkep, adat, v);
    napokRajzolasa(napok, adat, v);
    lista.replaceChildren(...v.madarak.map((madar) => {
      const li = document.createElement('li');
      li.textContent = `bird ${madar}`;
      return li;
    }));
    $('madarak-cim').textContent = `Distinct birds (answer 5): ${v.madarak.length}`;
  }

  // --- Input -----------------------------------------------------------------------------------------------------

  function forrasJelzese(szoveg) {
    forras.textContent = szoveg;
  }

  // A paste, a drop, an undo or a redo brings a whole text; every other edit is typing, a key or a word at a time.
  const egeszSzoveg = new Set(['insertFromPaste', 'insertFromDrop', 'historyUndo', 'historyRedo']);

  bemenet.addEventListener('input', (e) => {
    // The text is no longer the example the menu names.
    peldak.value = '';
    forrasJelzese('Typed text, called - in messages.');
    szamitas(kodolo.encode(bemenet.value), '-', egeszSzoveg.has(e.inputType));
  });

  // A file's own bytes are the program's input: its CR LF, byte-order mark or invalid UTF-8 reach it as they are,
  // which the text area, where it is shown, cannot hold.
  async function fajlMegnyitasa(fajl) {
    const sajat = ++sorszam;
    delete document.body.dataset.allapot;
    let bajtok;
    try {
      bajtok = new Uint8Array(await fajl.arrayBuffer());
    } catch (hiba) {
      if (sajat === sorszam) {
        befejezes(new Uint8Array(0), fajl.name, false, {
          allapot: 2, ki: new Uint8Array(0), hiba: kodolo.encode(`${fajl.name} cannot be read: ${hiba.message}\n`) });
      }
      return;
    }
    if (sajat !== sorszam) {
      return;
    }
    bemenet.value = dekodolo.decode(bajtok);
    peldak.value = '';
    forrasJelzese(`The file ${fajl.name}, its bytes as they are; editing the text makes it typed text.`);
    szamitas(bajtok, fajl.name, true);
  }

  fajlValaszto.addEventListener('change', () => {
    if (fajlValaszto.files.length > 0) {
      fajlMegnyitasa(fajlValaszto.files[0]);
    }
  });

  // A file dropped anywhere is opened, not shown by the browser in the page's place.
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer.types.includes('Files')) {
      e.preventDefault();
    }
  });
  document.addEventListener('drop', (e) => {
    if (e.dataTransfer.files.length > 0) {
      e.preventDefault();
      fajlMegnyitasa(e.dataTransfer.files[0]);
    }
  });

  function peldaValasztasa(id) {
    const sablon = $(`pelda-${id}`);
    peldak.value = id;
    bemenet.value = sablon.content.textContent;
    forrasJelzese(`The example ${sablon.dataset.nev}, as typed text, called - in messages.`);
    history.replaceState(null, '', `#${id}`);
    szamitas(kodolo.encode(bemenet.value), '-', true);
  }

  for (const sablon of document.querySelectorAll('template.pelda')) {
    const id = sablon.id.slice('pelda-'.length);
    peldak.append(new Option(sablon.dataset.nev, id));
  }
  peldak.addEventListener('change', () => peldak.value && peldaValasztasa(peldak.value));
  helyGomb.addEventListener('click', helyKijelolese);

  // --- Output ----------------------------------------------------------------------------------------------------

  masolas.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(jelentes.textContent);
      visszajelzes.textContent = 'Copied.';
    } catch (hiba) {
      visszajelzes.textContent = `The browser did not let the page copy (${hiba.message}): select the report instead.`;
    }
  });

  // The file holds the report's bytes as the program wrote them.
  mentes.addEventListener('click', () => {
    if (mentesUrl !== null) {
      URL.revokeObjectURL(mentesUrl);
    }
    mentesUrl = URL.createObjectURL(new Blob([utolsoKimenet], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = mentesUrl;
    link.download = 'report.txt';
    link.click();
  });

  // The example named after # in the address is where the page starts, or the first one; naming another there
  // chooses it.
  const cimbeliPelda = () => {
    const id = location.hash.slice(1);
    return id !== '' && $(`pelda-${id}`) instanceof HTMLTemplateElement ? id : null;
  };
  window.addEventListener('hashchange', () => cimbeliPelda() !== null && peldaValasztasa(cimbeliPelda()));
  peldaValasztasa(cimbeliPelda() ?? peldak.options[1].value);
})();
