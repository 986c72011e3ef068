// The page's layout and its accessibility, in each engine and in both colour schemes: the data set's format told
// beside the text area, a refusal's note in a room of its own, an answer in a phone's first screen, a table that
// fits a phone, controls of 24 px, the pictures' text of 12 px and tap targets of 24 px on a phone, their labels
// clear of what they could hide, a page that keeps its height while someone types, and axe-core's WCAG 2.2 A and AA
// rules in every state the page has. axe cannot see geometry, what covers what, the fold, nor the contrast of the
// pictures' marks and lines, which are measured here by hand; nor the keyboard's and a screen reader's way through
// the page, tried here too. Each example's page, and a refusal's, is kept as a screenshot of each size and scheme.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { kepernyo, ketKepkocka, kimenet, kozosBongeszo, nemFut } from './bongeszo.mjs';
import { eredmeny, pelda, vartJelentes } from './elvarasok.mjs';
import { beillesztes, peldaValasztasa, szamitasra } from './muveletek.mjs';
import { motor } from './motorok.mjs';

// axe-core's own script, of the version the lock file pins, which the driver runs in the page: the page's policy
// lets no script in that the page did not load itself.
const axeForras = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

const kozos = kozosBongeszo();

// A page at the first example in the colour scheme sema, which its background shows that it is in.
const lapon = (sema, teszt) =>
  kozos.lapon({ sema, hash: '#pelda' }, async (lap) => {
    const hatter = await lap.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    assert.equal(hatter === 'rgb(255, 255, 255)', sema === 'light', `the page is ${hatter} in the ${sema} scheme`);
    await teszt(lap);
  });

const elutasitott = pelda('pelda').replace(/^7/, '7x');

// The states the page can be in, each reached as a user reaches it from any other.
const allapotok = {
  'an example': (lap) => peldaValasztasa(lap, 'pelda'),
  'a refusal': async (lap) => {
    await peldaValasztasa(lap, 'pelda');
    await beillesztes(lap, elutasitott);
  },
  'a warning': (lap) => beillesztes(lap, `${pelda('pelda')} 7`),
  'the table open': async (lap) => {
    await peldaValasztasa(lap, 'teljes-100');
    if (await lap.$eval('#tablazat-gomb', (e) => e.getAttribute('aria-expanded')) === 'false') {
      await lap.click('#tablazat-gomb');
    }
  },
};

// axe-core's findings in the page, within hol (the whole page when null), as beallitas asks: its violations told, what
// it could not decide, and what it passed, with what it measured of each.
const axe = async (lap, ...ertekek) => {
  if (!(await lap.evaluate(() => 'axe' in window))) {
    // WebDriver runs a script as a function's body, which puppeteer's string is not.
    await (motor === 'webkit' ? lap.vezeto.executeScript(axeForras) : lap.evaluate(axeForras));
  }
  return lap.evaluate((hol, beallitas) => window.axe.run(hol ?? document, beallitas).then((r) => ({
    hibak: r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => `${n.target} (${n.failureSummary})`).join('; ')}`),
    kerdesek: r.incomplete.map((v) => ({ id: v.id, celok: v.nodes.map((n) => String(n.target)) })),
    jok: r.passes.map((v) => ({ id: v.id, csomopontok: v.nodes.map((n) => [String(n.target), n.any[0]?.data]) })),
  })), ...ertekek);
};

const peldak = ['pelda', 'pelda2', 'teljes-100'];

// WCAG's contrast of two colours given as CSS rgb() strings.
function kontraszt(a, b) {
  const fenyesseg = (szin) => {
    const [r, g, k] = szin.match(/[\d.]+/g).slice(0, 3).map((c) => {
      const s = Number(c) / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * k;
  };
  const [v, s] = [fenyesseg(a), fenyesseg(b)].sort((x, y) => y - x);
  return (v + 0.05) / (s + 0.05);
}

// Every text and mark of the pictures with the colour it is seen by and what it lies on, and the page's own texts.
const szinek = (lap) =>
  lap.evaluate(() => {
    const st = (e) => getComputedStyle(e);
    const hatter = (e) => {
      for (let h = e; h !== null; h = h.parentElement) {
        const szin = st(h).backgroundColor;
        if (szin !== 'rgba(0, 0, 0, 0)') {
          return szin;
        }
      }
      return 'rgb(255, 255, 255)';
    };
    const lista = [];
    const svgk = [...document.querySelectorAll('#terkep, #napok, .minta')];
    const savok = [...document.querySelectorAll('#napok rect.nyar, #napok rect.idoszak')].map((e) => st(e).fill);
    for (const svg of svgk) {
      const alap = hatter(svg);
      for (const e of svg.querySelectorAll('text, circle, line, path, rect')) {
        if (e.classList.contains('talalat')) {
          continue;
        }
        const s = st(e);
        const mi = `${svg.id || 'legend'} ${e.tagName} ${e.getAttribute('class') ?? e.parentElement.getAttribute('class') ?? ''} ${e.textContent}`;
        // A colour seen through another is not the one computed, so none is translucent.
        if (Number(s.opacity) !== 1 || Number(s.fillOpacity) !== 1 || Number(s.strokeOpacity) !== 1) {
          lista.push({ mi, szin: 'translucent', alap, kell: 0 });
        } else if (e.tagName === 'text') {
          lista.push({ mi, szin: s.fill, alap, kell: 4.5 });
        } else if (e.closest('.oszlopok')) {
          // A bar lies on the summer's and the period's bands too.
          for (const mire of [alap, ...savok]) {
            lista.push({ mi, szin: s.fill, alap: mire, kell: 3 });
          }
        } else {
          // A band or a ring is seen by its edge, a mark by its fill; a line or a path has only its stroke.
          const latszik = s.stroke !== 'none' && (e.tagName !== 'circle' || s.fill === 'none') ? s.stroke : s.fill;
          lista.push({ mi, szin: latszik, alap, kell: 3 });
        }
      }
    }
    for (const e of document.querySelectorAll('h1, h2, h3, p, li, pre, label, button, figcaption, th, td, textarea')) {
      if (e.offsetParent !== null && e.closest('.regi') === null) {
        lista.push({ mi: `${e.tagName} ${e.id}`, szin: st(e).color, alap: hatter(e), kell: 4.5 });
      }
    }
    return lista;
  });

for (const sema of ['light', 'dark']) {
  describe(`${sema} scheme`, () => {
    test('axe-core finds no WCAG 2.2 A or AA violation in any state, on a phone or a wide screen', (t) =>
      lapon(sema, async (lap) => {
        const hibak = [];
        for (const [szel, magas] of [[390, 844], [1440, 900]]) {
          await kepernyo(lap, szel, magas);
          for (const [nev, elo] of Object.entries(allapotok)) {
            await elo(lap);
            // axe would fetch the stylesheet again to read its media queries, a request that the page's policy
            // blocks; the one rule that needs it, of orientation, has nothing to find in a sheet that sets none.
            const r = await axe(lap, null, { runOnly: { type: 'tag', values: wcag }, preload: false });
            hibak.push(...r.hibak.map((h) => `${szel} px, ${nev}: ${h}`));
            // What axe leaves undecided, the pictures' texts and the rows scrolled out of view, other tests measure.
            t.diagnostic(`${szel} px, ${nev}: undecided ${r.kerdesek.map((k) => `${k.id} ${k.celok.length}`)}`);
          }
        }
        assert.deepEqual(hibak, []);
      }));

    // Kept for a look: each example, and a refusal's dimmed answers beside the first's. README's two screenshots
    // are the first example's in the light scheme.
    test('screenshots of each example and of a refusal, narrow and wide', () =>
      lapon(sema, async (lap) => {
        const mappa = kimenet('elrendezes');
        const kepek = [...peldak.map((nev) => [nev, (l) => peldaValasztasa(l, nev)]), ['refusal', allapotok['a refusal']]];
        for (const [szel, magas] of [[390, 844], [1440, 900]]) {
          await kepernyo(lap, szel, magas);
          for (const [nev, elo] of kepek) {
            await elo(lap);
            await ketKepkocka(lap);
            await lap.screenshot({ path: path.join(mappa, `${nev}-${szel}-${sema}.png`), fullPage: true });
          }
        }
      }));

    test('text 4.5:1, marks, lines and bands\' edges 3:1', () =>
      lapon(sema, async (lap) => {
        await kepernyo(lap, 1440, 900);
        await lap.click('#tablazat-gomb');
        for (const nev of peldak) {
          await peldaValasztasa(lap, nev);
          const lista = await szinek(lap);
          assert.ok(lista.length > 50);
          for (const { mi, szin, alap, kell } of lista) {
            assert.ok(szin !== 'translucent' && kontraszt(szin, alap) >= kell,
              `${nev}: ${mi}: ${szin} on ${alap} is ${szin === 'translucent' ? szin : kontraszt(szin, alap).toFixed(2)}:1`);
          }
        }
      }));

    test('the answers dimmed by a refusal are in contrast 4.5:1 or more', () =>
      lapon(sema, async (lap) => {
        await allapotok['a refusal'](lap);
        assert.deepEqual(await lap.$$eval('#valaszok, #rajzok', (l) => l.map((e) => e.className)), ['regi', 'regi']);
        const r = await axe(lap, { include: [['#szavakkal']] }, { runOnly: ['color-contrast'] });
        assert.deepEqual([r.hibak, r.kerdesek], [[], []]);
        // axe measured each answer's words, and each is 4.5:1 at least.
        const mert = r.jok.find((j) => j.id === 'color-contrast').csomopontok;
        for (let k = 1; k <= 5; ++k) {
          const ertek = mert.find(([cel]) => cel === `li[data-valasz="${k}"] > span`);
          assert.ok(ertek && ertek[1].contrastRatio >= 4.5, `answer ${k}: ${JSON.stringify(ertek)}`);
        }
      }));
  });
}

test('the format is told beside the text area: the nine numbers, their limits and the distance', () =>
  lapon('light', async (lap) => {
    assert.deepEqual(await lap.$$eval('#formatum li dfn', (l) => l.map((e) => e.textContent)), [
      'number of sightings', 'distance threshold', 'period length', 'the centre\'s north', 'the centre\'s east',
      'day', 'north', 'east', 'bird',
    ]);
    const szoveg = await lap.$eval('#formatum', (e) => e.textContent.replace(/\s+/g, ' '));
    for (const resz of ['N: 0 to 100', 'below T', 'H-day period', '0 to 365', 'days 151 to 242', 'bird was seen, 0 to 100',
      'north difference plus the shorter way round the east circle']) {
      assert.ok(szoveg.includes(resz), `the format does not say "${resz}"`);
    }
    // One click away, just before the text area.
    assert.equal(await lap.evaluate(() => document.getElementById('formatum').nextElementSibling.id), 'bemenet');
    await lap.click('#formatum summary');
    assert.ok(await lap.$eval('#formatum li:last-child', (e) => e.getBoundingClientRect().height > 0));
  }));

// The boxes that overlap, of the page's visible refusal notes and everything of the answers: words and pictures.
const fedesek = (lap) =>
  lap.evaluate(() => {
    const jelzesek = [...document.querySelectorAll('.regi-jelzes')].filter((e) => !e.hidden);
    const mik = [...document.querySelectorAll('#valaszok li, #rajzok figure, #tablazat-gomb')];
    const fedi = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return {
      db: jelzesek.length,
      fedesek: jelzesek.flatMap((j) => mik.filter((m) => fedi(j.getBoundingClientRect(), m.getBoundingClientRect()))
        .map((m) => `${j.parentElement.id} covers ${m.tagName} ${m.dataset.valasz ?? m.id}`)),
    };
  });

describe('a refusal\'s note hides nothing', () => {
  for (const szel of [390, 1440]) {
    test(`${szel} px wide`, (t) =>
      lapon('light', async (lap) => {
        if (!(await kepernyo(lap, szel, 900))) {
          t.skip(`${motor}: the window cannot be ${szel} px wide`);
          return;
        }
        await allapotok['a refusal'](lap);
        assert.deepEqual(await fedesek(lap), { db: 2, fedesek: [] });
      }));
  }
});

// Boxes as the browser lays them out, in the picture's own units.
const dobozok = (lap) =>
  lap.evaluate(() => {
    // The box in the picture's units, of a rotated text too.
    const doboz = (e, plusz = 0) => {
      const b = e.getBBox();
      const m = e.ownerSVGElement.getScreenCTM().inverse().multiply(e.getScreenCTM());
      const sarkok = [[b.x, b.y], [b.x + b.width, b.y], [b.x, b.y + b.height], [b.x + b.width, b.y + b.height]]
        .map(([x, y]) => new DOMPoint(x, y).matrixTransform(m));
      const [xk, yk] = [sarkok.map((p) => p.x), sarkok.map((p) => p.y)];
      const d = { x: Math.min(...xk), y: Math.min(...yk), width: Math.max(...xk) - Math.min(...xk),
        height: Math.max(...yk) - Math.min(...yk) };
      return { x: d.x - plusz, y: d.y - plusz, szel: d.width + 2 * plusz, magas: d.height + 2 * plusz,
        mi: `${e.tagName} ${e.getAttribute('class') ?? ''} ${e.textContent}`.trim() };
    };
    const terkep = document.getElementById('terkep');
    const napok = document.getElementById('napok');
    const vonal = (e) => parseFloat(getComputedStyle(e).strokeWidth) / 2;
    return {
      cimkek: [...terkep.querySelectorAll('text.cimke')].map((e) => doboz(e)),
      akadalyok: [
        // A label keeps a pixel at least from every mark, ring and the cross, so that it touches none.
        ...[...terkep.querySelectorAll('circle.megfigyeles, circle.ismetles, path.kozpont')]
          .map((e) => doboz(e, vonal(e) + 1)),
        ...[...terkep.querySelectorAll('text:not(.cimke)')].map((e) => doboz(e)),
      ],
      tengelyCimkek: [...terkep.querySelectorAll('text:not(.cimke)')].map((e) => doboz(e)),
      gyuruk: [...terkep.querySelectorAll('circle.ismetles')].map((e) => doboz(e, vonal(e))),
      terkepMeret: [terkep.viewBox.baseVal.width, terkep.viewBox.baseVal.height],
      idoszakCimke: doboz(napok.querySelector('text[data-valasz="3"]')),
      napokSzoveg: [...napok.querySelectorAll('text')].map((e) => doboz(e)),
      napokMeret: [napok.viewBox.baseVal.width, napok.viewBox.baseVal.height],
    };
  });

const fediDoboz = (a, b) => a.x < b.x + b.szel && b.x < a.x + a.szel && a.y < b.y + b.magas && b.y < a.y + a.magas;
const bent = (d, [szel, magas]) => d.x >= 0 && d.y >= 0 && d.x + d.szel <= szel && d.y + d.magas <= magas;

// A period that starts near the year's end, whose label must stay in the picture, and marks close together.
const idoszakVegen = '4 30 3 10 100\n360 10 100 1\n361 11 103 2\n200 10 101 3\n201 12 100 4\n';

describe('labels clear of what they could hide', () => {
  const adatok = [...peldak.map((nev) => [nev, pelda(nev)]),
    ['a period from day 360', idoszakVegen]];
  for (const szel of [390, 1440]) {
    test(`${szel} px wide`, () => lapon('light', async (lap) => {
      await kepernyo(lap, szel, 900);
      for (const [nev, szoveg] of adatok) {
        await beillesztes(lap, szoveg);
        await ketKepkocka(lap);
        const d = await dobozok(lap);
        d.cimkek.forEach((c, i) => {
          assert.ok(bent(c, d.terkepMeret), `${nev}: label ${c.mi} leaves the map`);
          for (const a of [...d.akadalyok, ...d.cimkek.slice(i + 1)]) {
            assert.ok(!fediDoboz(c, a), `${nev}: label ${c.mi} covers ${a.mi}: ${JSON.stringify([c, a])}`);
          }
        });
        for (const g of d.gyuruk) {
          for (const t of d.tengelyCimkek) {
            assert.ok(!fediDoboz(g, t), `${nev}: the ring covers the axis label ${t.mi}`);
          }
        }
        assert.ok(bent(d.idoszakCimke, d.napokMeret), `${nev}: the period's label leaves the chart: ` +
          `${JSON.stringify(d.idoszakCimke)} in ${d.napokMeret}`);
        for (const szovegek of [d.napokSzoveg, d.tengelyCimkek]) {
          szovegek.forEach((a, i) => szovegek.slice(i + 1).forEach((b) =>
            assert.ok(!fediDoboz(a, b), `${nev}: ${a.mi} covers ${b.mi}`)));
        }
      }
      // The example's labels are there: a test that places none would pass the above.
      await beillesztes(lap, pelda('pelda'));
      assert.deepEqual((await dobozok(lap)).cimkek.map((c) => c.mi).sort(), ['text cimke 1, 2', 'text cimke 6']);
    }));
  }
});

// On a phone's first screen, an example's first three answers of the report, whether its Undo button is shown or not;
// the example menu's names whole; and the messages' box under its heading, with no room kept between them.
test('on a phone the report\'s first three answers of an example are in the first screen', (t) =>
  lapon('light', async (lap) => {
    if (!(await kepernyo(lap, 390, 844))) {
      t.skip(`${motor}: the window cannot be 390 px wide`);
      return;
    }
    const hol = () => lap.evaluate(() => {
      scrollTo(0, 0);
      const harmadik = document.querySelector('#jelentes [data-valasz="3"]');
      const menu = document.getElementById('peldak');
      const rajzolo = document.createElement('canvas').getContext('2d');
      rajzolo.font = getComputedStyle(menu).font;
      const stilus = getComputedStyle(menu);
      // Room for the menu's arrow, which no engine draws wider.
      const hely = menu.clientWidth - parseFloat(stilus.paddingLeft) - parseFloat(stilus.paddingRight) - 24;
      return { alja: [...harmadik.getClientRects()].at(-1).bottom, magas: innerHeight,
        visszavonas: !document.getElementById('visszavonas').hidden,
        vagottNevek: [...menu.options].filter((o) => rajzolo.measureText(o.text).width > hely).map((o) => o.text),
        uzenetFelett: document.getElementById('uzenet').getBoundingClientRect().top -
          document.getElementById('uzenet-cim').getBoundingClientRect().bottom };
    });
    for (const [nev, visszavonas] of [['pelda', false], ['pelda2', true]]) {
      await peldaValasztasa(lap, nev);
      const m = await hol();
      assert.equal(m.visszavonas, visszavonas, `${nev}: the Undo button`);
      t.diagnostic(`${motor}: with ${nev}, Undo ${visszavonas ? 'shown' : 'hidden'}, the third answer ends at ` +
        `y = ${m.alja.toFixed(1)}`);
      assert.ok(m.alja <= m.magas, `${nev}: the third answer ends at y = ${m.alja} of ${m.magas}`);
      assert.deepEqual(m.vagottNevek, [], 'the example menu cuts these names');
      assert.ok(m.uzenetFelett < 8, `${m.uzenetFelett} px between the messages' heading and their box`);
    }
  }));

test('at 390 px the table of 100 sightings fits the width, and keeps the day chart near', (t) =>
  lapon('light', async (lap) => {
    if (!(await kepernyo(lap, 390, 844))) {
      t.skip(`${motor}: the window cannot be 390 px wide`);
      return;
    }
    await allapotok['the table open'](lap);
    const m = await lap.evaluate(() => {
      const doboz = document.getElementById('tablazat-doboz');
      const gomb = document.getElementById('tablazat-gomb').getBoundingClientRect();
      return {
        doboz: [doboz.scrollWidth, doboz.clientWidth],
        vagott: [...doboz.querySelectorAll('th, caption')].filter((e) => e.scrollWidth > e.clientWidth)
          .map((e) => e.textContent),
        sorok: doboz.querySelectorAll('tbody tr').length,
        // From the table's button to the day chart.
        tav: document.getElementById('napok').getBoundingClientRect().top - gomb.top,
        magas: innerHeight,
      };
    });
    assert.equal(m.sorok, 100);
    assert.equal(m.doboz[0], m.doboz[1], 'the table scrolls sideways');
    assert.deepEqual(m.vagott, []);
    assert.ok(m.tav < m.magas, `the day chart is ${m.tav} px below the table's button`);
  }));

test('at 390 px every control is 24 px or more each way', (t) =>
  lapon('light', async (lap) => {
    if (!(await kepernyo(lap, 390, 844))) {
      t.skip(`${motor}: the window cannot be 390 px wide`);
      return;
    }
    const kicsik = [];
    // The table open, its rows focusable, and a refusal's button to its place.
    await allapotok['the table open'](lap);
    await beillesztes(lap, elutasitott);
    await lap.click('#formatum summary');
    const merok = await lap.$$eval('a[href], button, input, select, textarea, summary, [tabindex]', (l) =>
      l.filter((e) => e.getClientRects().length > 0 && e.tabIndex >= 0).map((e) => {
        const d = e.getBoundingClientRect();
        return [`${e.tagName} ${e.id || e.dataset.sorszam || e.dataset.valasz || e.textContent.slice(0, 20)}`,
          d.width, d.height];
      }));
    assert.ok(merok.length > 100, `only ${merok.length} controls`);
    for (const [mi, w, h] of merok) {
      if (w < 24 || h < 24) {
        kicsik.push(`${mi}: ${w} by ${h}`);
      }
    }
    assert.deepEqual(kicsik, []);
  }));

// Sizes as the page shows them: every text of both pictures, every mark's tap target, the page's width.
const meretek = (lap) =>
  lap.evaluate(() => ({
    betuk: [...document.querySelectorAll('#terkep text, #napok text')]
      .map((e) => [e.textContent, parseFloat(getComputedStyle(e).fontSize) *
        Math.hypot(e.getScreenCTM().a, e.getScreenCTM().b)]),
    celok: [...document.querySelectorAll('#terkep .talalat')].map((e) => {
      const d = e.getBoundingClientRect();
      return [e.closest('[data-sorszamok]').dataset.sorszamok, d.width, d.height];
    }),
    jelDb: document.querySelectorAll('#terkep circle.megfigyeles').length,
    szelesseg: document.documentElement.scrollWidth,
    // The width the page has, less a scroll bar that takes room, as Firefox's does.
    ablak: [innerWidth, document.documentElement.clientWidth],
  }));

describe('on a phone', () => {
  for (const szel of [390, 320]) {
    test(`${szel} px wide: text of 12 px or more, tap targets of 24 px, nothing wider than the screen`, (t) =>
      lapon('light', async (lap) => {
        await kepernyo(lap, szel, 844);
        const szelesseg = await lap.evaluate(() => innerWidth);
        if (szelesseg !== szel) {
          t.skip(`${motor}: the window is ${szelesseg} px wide at the least`);
          return;
        }
        for (const nev of peldak) {
          await peldaValasztasa(lap, nev);
          await ketKepkocka(lap);
          const m = await meretek(lap);
          assert.ok(m.betuk.length > 10, `${nev}: only ${m.betuk.length} texts`);
          for (const [szoveg, meret] of m.betuk) {
            assert.ok(meret >= 12, `${nev}: "${szoveg}" is ${meret} px`);
          }
          assert.deepEqual([...new Set(m.celok.flatMap(([i]) => i.split(' ').map(Number)))].sort((a, b) => a - b),
            Array.from({ length: m.jelDb }, (_, k) => k + 1), `${nev}: a mark without a tap target`);
          for (const [i, w, h] of m.celok) {
            assert.ok(w >= 24 && h >= 24, `${nev}: sighting ${i}'s target is ${w} by ${h}`);
          }
          assert.ok(m.szelesseg <= m.ablak[1], `${nev}: the page is ${m.szelesseg} px wide in ${m.ablak[1]} px`);
        }
      }));
  }
});

test('typing through a refusal keeps the page\'s height', () =>
  lapon('light', async (lap) => {
    await kepernyo(lap, 390, 844);
    // The example's pictures first, which the page draws in a task after its result: a key before them would find
    // none to keep.
    await lap.waitForFunction(() => document.querySelector('#terkep .adatok')?.childElementCount > 0);
    const magassag = () => lap.evaluate(() => document.documentElement.scrollHeight);
    await lap.focus('#bemenet');
    await lap.$eval('#bemenet', (e) => e.select());
    let elozo = await magassag();
    const szoveg = pelda('pelda2');
    for (const [k, betu] of [...szoveg].entries()) {
      await szamitasra(lap, () => lap.keyboard.press(betu === '\n' ? 'Enter' : betu));
      const most = await magassag();
      // A phone keeps no room for a refusal's words and button over and under its message, so that the report's
      // first answers are in the first screen: the first refusal adds them, and its notes over the answers kept.
      assert.ok(Math.abs(most - elozo) < elozo * 0.15, `the page went from ${elozo} px to ${most} px at key ${k}`);
      elozo = most;
    }
    assert.equal(await lap.$eval('#bemenet', (e) => e.value), szoveg);
    assert.equal((await eredmeny(lap)).allapot, '0');
  }));

describe('the keyboard and a screen reader', () => {
  test('Tab reaches the table of sightings, and a row focused marks its sighting', () =>
    lapon('light', async (lap) => {
      const fokusz = () => lap.evaluate(() => {
        const e = document.activeElement;
        return e.id || `${e.tagName} ${e.dataset.sorszam ?? e.dataset.valasz ?? ''}`;
      });
      let lepes = 0;
      while ((await fokusz()) !== 'tablazat-gomb') {
        await lap.keyboard.press('Tab');
        assert.ok(++lepes < 40, 'Tab never reaches the table\'s button');
      }
      await lap.keyboard.press('Enter');
      assert.equal(await lap.$eval('#tablazat-gomb', (e) => e.getAttribute('aria-expanded')), 'true');
      await lap.keyboard.press('Tab');
      assert.equal(await fokusz(), 'TR 1');
      await lap.keyboard.press('Tab');
      await lap.keyboard.press('Tab');
      assert.equal(await fokusz(), 'TR 3');
      assert.deepEqual(await lap.$$eval('#terkep .kiemelt', (l) => l.map((e) => e.dataset.sorszam)), ['3']);
      assert.equal(await lap.$eval('#jel', (e) => e.textContent), 'Sighting 3: day 200, north 50, east 350, bird 5.');
      assert.deepEqual(await lap.$$eval('#tablazat tbody tr', (l) => l.map((e) => e.lastElementChild.textContent)),
        ['1, 2, 3, 4, 5', '2, 3, 5', '4, 5', '5', '5', '2, 5', '3, 5']);
      // The caption tells of sighting 3 of the data set drawn next, and of none once there is no sighting 3.
      await peldaValasztasa(lap, 'pelda2');
      assert.match(await lap.$eval('#jel', (e) => e.textContent), /^Sighting 3: day 365, north 0, east 180, bird 2\b/);
      await beillesztes(lap, '1 5 1\n0 0\n1 0 0 1\n');
      assert.equal((await eredmeny(lap)).allapot, '0');
      assert.equal(await lap.$eval('#jel', (e) => e.textContent), '');
    }));

  test('the report and the messages are named regions; the message is announced',
    { skip: nemFut('akadalymentesFa') ?? false }, () =>
    lapon('light', async (lap) => {
      const regiok = [];
      const bejaras = (csomopont) => {
        if (csomopont.role === 'region') {
          regiok.push(csomopont.name);
        }
        (csomopont.children ?? []).forEach(bejaras);
      };
      bejaras(await lap.accessibility.snapshot({ interestingOnly: false }));
      for (const nev of ['Data set', 'Messages', 'Report', 'The answers in words', 'The answers drawn']) {
        assert.ok(regiok.includes(nev), `no region named ${nev}: ${regiok}`);
      }
      assert.equal(await lap.$eval('#uzenet', (e) => e.getAttribute('aria-live')), 'polite');
    }));
});

// The map's marks as a screen reader finds them: one image a group of sightings, named by each of them, the
// drawing itself hidden.
test('a screen reader finds each sighting on the map, those drawn together named together',
  { skip: nemFut('akadalymentesFa') ?? false }, () =>
  lapon('light', async (lap) => {
    await kepernyo(lap, 1440, 900);
    await peldaValasztasa(lap, 'pelda');
    const nevek = [];
    const bejaras = (csomopont) => {
      if (csomopont.role === 'img' || csomopont.role === 'image') {
        nevek.push(csomopont.name);
      }
      (csomopont.children ?? []).forEach(bejaras);
    };
    bejaras(await lap.accessibility.snapshot({ root: await lap.$('#terkep'), interestingOnly: false }));
    assert.deepEqual(nevek.map((n) => n.match(/^Sightings? \d+(?:(?:, | and )\d+)*/)?.[0]),
      ['Sightings 1 and 2', 'Sighting 3', 'Sighting 4', 'Sightings 5 and 7', 'Sighting 6']);
    assert.match(nevek[3], /^Sightings 5 and 7, made at one place: Sighting 5: day 10, north 47, east 19, bird 5; /);
    await kepernyo(lap, 1280, 1000);
  }));

// On a wide screen too the messages' box lies right under its heading, the room kept for a message's words and
// buttons under it.
test('at 1440 px the messages\' box is right under its heading', () =>
  lapon('light', async (lap) => {
    await kepernyo(lap, 1440, 900);
    await peldaValasztasa(lap, 'pelda');
    const koz = await lap.evaluate(() => document.getElementById('uzenet').getBoundingClientRect().top -
      document.getElementById('uzenet-cim').getBoundingClientRect().bottom);
    assert.ok(koz < 8, `${koz} px between the messages' heading and their box`);
  }));

// Each term of the answers in words is dotted under, a cue that it explains something, in every engine: its bottom
// border, in its text's colour.
test('the answers\' terms are dotted under', () =>
  lapon('light', async (lap) => {
    await peldaValasztasa(lap, 'pelda');
    const jelek = await lap.$$eval('#valaszok button.fogalom', (l) => l.map((e) => {
      const s = getComputedStyle(e);
      return [e.textContent, s.borderBottomStyle, parseFloat(s.borderBottomWidth) >= 1, s.borderBottomColor === s.color];
    }));
    assert.ok(jelek.length >= 5, `only ${jelek.length} terms`);
    for (const [szoveg, ...cue] of jelek) {
      assert.deepEqual(cue, ['dotted', true, true], `the term "${szoveg}"`);
    }
  }));

test('the map\'s legend names the ring round sightings too close to tell apart where the map draws one', () =>
  lapon('light', async (lap) => {
    await kepernyo(lap, 1440, 900);
    const lattak = [];
    for (const nev of ['pelda', 'pelda2', 'teljes-100']) {
      await peldaValasztasa(lap, nev);
      await ketKepkocka(lap);
      const [rajzol, jelkulcs] = await lap.evaluate(() => [document.querySelectorAll('#terkep .csoport').length > 0,
        document.getElementById('csoport-jelkulcs').getClientRects().length > 0]);
      assert.equal(jelkulcs, rajzol, `${nev}: the legend names the ring ${jelkulcs}, the map draws one ${rajzol}`);
      lattak.push(rajzol);
    }
    assert.deepEqual([...new Set(lattak)].sort(), [false, true], 'a map with a ring and one without');
  }));

// Printed, as the print media type shows the page, at a page's width: the data set's name, the report whole and
// within a page's height, the answers in words and the pictures, drawn for the page's width so that their text is
// printed at its own size; no control, and no messages' box while there is no message. The pictures are drawn for
// the screen again after printing. Both schemes print the light one's colours, on white paper.
for (const sema of ['light', 'dark']) {
  test(`printed from the ${sema} scheme: the data set's name, the report whole, the answers and the pictures, and no ` +
    'control', (t) => lapon(sema, async (lap) => {
    await kepernyo(lap, 1440, 900);
    await peldaValasztasa(lap, 'pelda');
    const szelesseg = async () => {
      await ketKepkocka(lap);
      return lap.$eval('#terkep', (e) => Number(e.getAttribute('width')));
    };
    const kepernyon = await szelesseg();
    let munkamenet = null;
    try {
      await lap.emulateMediaType('print');
      // Chromium emulates the print media and the scheme in one setting, which puppeteer sets apart: both at once.
      if (sema === 'dark' && motor === 'chromium') {
        munkamenet = await lap.createCDPSession();
        await munkamenet.send('Emulation.setEmulatedMedia',
          { media: 'print', features: [{ name: 'prefers-color-scheme', value: 'dark' }] });
      }
    } catch (hiba) {
      t.skip(`${motor}: the driver emulates no print media (${hiba.message.split('\n')[0]})`);
      return;
    }
    try {
      await lap.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      await ketKepkocka(lap);
      const m = await lap.evaluate(() => {
        const lathato = (e) => e.getClientRects().length > 0;
        const jelentes = document.getElementById('jelentes');
        return {
          vezerlok: [...document.querySelectorAll('button:not(.fogalom), select, input, textarea, summary, label, ' +
            '.vezerlok')]
            .filter(lathato).map((e) => `${e.tagName} ${e.id}`),
          forras: lathato(document.getElementById('forras')) ? document.getElementById('forras').textContent : '',
          jelentes: [jelentes.textContent, jelentes.scrollHeight <= jelentes.clientHeight,
            getComputedStyle(jelentes).breakInside, jelentes.getBoundingClientRect().height],
          valaszok: [...document.querySelectorAll('#valaszok li')].filter(lathato).length,
          kepek: ['terkep', 'napok'].map((id) => {
            const e = document.getElementById(id);
            return [lathato(e), Math.round(e.getBoundingClientRect().width), Number(e.getAttribute('width'))];
          }),
          uzenetek: lathato(document.getElementById('uzenetek')),
          mutatas: lathato(document.querySelector('figcaption .mutatas')),
          szinek: ['color', 'backgroundColor'].map((n) => getComputedStyle(document.documentElement)[n]),
          sotet: matchMedia('(prefers-color-scheme: dark)').matches,
        };
      });
      assert.deepEqual(m.vezerlok, [], 'controls printed');
      assert.equal(m.forras, 'The example pelda.txt.');
      assert.deepEqual(m.jelentes.slice(0, 3), [vartJelentes('pelda').toString('utf8'), true, 'avoid']);
      // An A4 page's height within its margins, in CSS px.
      assert.ok(m.jelentes[3] < 1000, `the report is ${m.jelentes[3]} px high`);
      assert.equal(m.valaszok, 5);
      for (const [lathato, szel, rajzolt] of m.kepek) {
        assert.ok(lathato && rajzolt <= 680 && Math.abs(szel - rajzolt) <= 1, `a picture ${rajzolt} px wide, ` +
          `shown ${szel} px wide (${lathato ? 'shown' : 'hidden'})`);
      }
      assert.equal(m.uzenetek, false, 'the empty messages printed');
      assert.equal(m.mutatas, false, 'the map\'s caption asks to point at a sighting on paper');
      assert.equal(m.sotet, sema === 'dark', 'the scheme printed from');
      assert.deepEqual(m.szinek, ['rgb(27, 31, 36)', 'rgb(255, 255, 255)'], 'the text\'s and the page\'s colours');
    } finally {
      await munkamenet?.send('Emulation.setEmulatedMedia',
        { media: '', features: [{ name: 'prefers-color-scheme', value: 'dark' }] });
      await munkamenet?.detach();
      await lap.emulateMediaType(null);
      await lap.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    }
    assert.equal(await szelesseg(), kepernyon, 'the map is not drawn for the screen again');
  }));
}
