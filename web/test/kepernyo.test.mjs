// The page on a phone and on a wide screen, in the light and the dark: text and marks large enough and in contrast,
// labels clear of what they could hide, the answers in words, a refusal seen with its place, a page that keeps its
// shape while someone types, an address and a reload true to the text, the keyboard's and a screen reader's way in,
// and a UTF-16 file converted. Each example's page is kept as a screenshot of each size and scheme.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import {
  allapotra, bajtonkent, beillesztes, ctrlBillentyu, eredmeny, esetMappa, fajlMegnyitasa, kepernyo, ketKepkocka,
  kimenet, kozosBongeszo, nemFut, pelda, peldaMappa, peldaValasztasa, szamitasra, vagolapra, vartJelentes,
} from './bongeszo.mjs';
import { motor } from './motorok.mjs';

const peldak = ['pelda', 'pelda2', 'teljes-100'];

const { lapon } = kozosBongeszo();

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
      lapon({}, async (lap) => {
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

  test('a refusal far down shows its message in the same screen as its place', () =>
    lapon({}, async (lap) => {
      await kepernyo(lap, 390, 844);
      const sorok = pelda('teljes-100').split('\n');
      sorok[60] = sorok[60].replace(/\d+$/, '101');
      const ut = path.join(kimenet('kepernyo'), 'bird-101-line-61.txt');
      fs.writeFileSync(ut, sorok.join('\n'));
      await fajlMegnyitasa(lap, ut);
      assert.match((await eredmeny(lap)).uzenet, /^feladat: bird-101-line-61\.txt:61:\d+: bird of sighting 60 is 101/);
      const hol = await lap.evaluate(() => {
        const t = document.getElementById('bemenet');
        const stilus = getComputedStyle(t);
        const sor = t.value.slice(0, t.selectionStart).split('\n').length - 1;
        const doboz = t.getBoundingClientRect();
        const teteje = doboz.top + parseFloat(stilus.paddingTop) + sor * parseFloat(stilus.lineHeight) - t.scrollTop;
        const u = document.getElementById('uzenet').getBoundingClientRect();
        return { kijeloles: [teteje, teteje + parseFloat(stilus.lineHeight)], doboz: [doboz.top, doboz.bottom],
          uzenet: [u.top, u.bottom], kijelolt: t.value.slice(t.selectionStart, t.selectionEnd), magas: innerHeight };
      });
      assert.equal(hol.kijelolt, '101');
      const lathato = ([fent, lent], [tol, ig]) => fent >= tol && lent <= ig;
      assert.ok(lathato(hol.kijeloles, hol.doboz) && lathato(hol.kijeloles, [0, hol.magas]),
        `the selection is out of view: ${JSON.stringify(hol)}`);
      assert.ok(lathato(hol.uzenet, [0, hol.magas]), `the message is out of view: ${JSON.stringify(hol)}`);
    }));
});

// Each data set's answers in words, whole. The examples, and sets whose words have a catch.
const szavak = {
  pelda: [pelda('pelda'), [
    'First repeated sighting: number 1, at north 47 east 20',
    'Summer sightings near the centre (closer than T = 10): 3 (numbers 1, 2, 6)',
    'Busiest 3-day period: from day 150',
    'Farthest apart: numbers 1 and 3, at distance 33',
    'Distinct birds: 4 (3, 5, 7, 9)',
  ]],
  pelda2: [pelda('pelda2'), [
    'First repeated sighting: number 1, at north 0 east 0',
    'Summer sightings near the centre (closer than T = 5): none',
    'Busiest 1-day period: day 1',
    'Farthest apart: numbers 1 and 3, at distance 180',
    'Distinct birds: 2 (1, 2)',
  ]],
  'none repeated, one near the centre, one bird': ['2 50 2 0 0\n160 0 0 7\n20 10 10 7\n', [
    'First repeated sighting: no sighting is repeated',
    'Summer sightings near the centre (closer than T = 50): 1 (number 1)',
    // Day 19's period holds both sightings too, but a day must have one of its own to start the busiest.
    'Busiest 2-day period: from day 20',
    'Farthest apart: numbers 1 and 2, at distance 20',
    'Distinct birds: 1 (7)',
  ]],
  'fewer than two sightings, bird 0': ['1 5 4 0 0\n360 3 3 0\n', [
    'First repeated sighting: no sighting is repeated',
    'Summer sightings near the centre (closer than T = 5): none',
    'Busiest 4-day period: from day 360',
    'Farthest apart: fewer than two sightings',
    'Distinct birds: none',
  ]],
  'a period of no days': ['2 5 -3 0 0\n330 0 0 1\n360 1 1 2\n', [
    'First repeated sighting: no sighting is repeated',
    'Summer sightings near the centre (closer than T = 5): none',
    'Busiest period: day 1, as a period of -3 days holds no day',
    'Farthest apart: numbers 1 and 2, at distance 2',
    'Distinct birds: 2 (1, 2)',
  ]],
};

// A period that starts near the year's end, whose label must stay in the picture, and marks close together.
const idoszakVegen = '4 30 3 10 100\n360 10 100 1\n361 11 103 2\n200 10 101 3\n201 12 100 4\n';

describe('the answers in words', () => {
  test('each data set\'s five answers', () =>
    lapon({}, async (lap) => {
      for (const [nev, [szoveg, vart]] of Object.entries(szavak)) {
        await beillesztes(lap, szoveg);
        const { allapot, jelentes } = await eredmeny(lap);
        assert.equal(allapot, '0', nev);
        assert.deepEqual(await lap.$$eval('#valaszok li', (l) => l.map((e) => e.textContent)), vart, nev);
        // The report's lines are the program's bytes, and each answer's "#" and own line are one element.
        const reszek = await lap.$$eval('#jelentes [data-valasz]', (l) => l.map((e) => [e.dataset.valasz, e.textContent]));
        const sorok = jelentes.split(/(?<=\n)/);
        assert.deepEqual(reszek, [1, 2, 3, 4, 5].map((k) => [String(k), sorok[2 * k - 2] + sorok[2 * k - 1]]), nev);
      }
    }));

  test('pointing at an answer highlights its words, its report lines and its marks; a row its mark', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      const kiemelt = () => lap.$$eval('.kiemelt', (l) => l.map((e) => e.dataset.valasz ?? `#${e.dataset.sorszam}`)
        .sort());
      await lap.hover('#valaszok li[data-valasz="2"]');
      // The words, the report's lines, the two labels, and sightings 1, 2 and 6's marks.
      assert.deepEqual(await kiemelt(), ['#1', '#2', '#6', '2', '2', '2', '2']);
      await lap.hover('#jelentes [data-valasz="4"]');
      assert.deepEqual(await kiemelt(), ['#1', '#3', '4', '4', '4']);
      await lap.hover('#valaszok li[data-valasz="1"]');
      assert.deepEqual(await kiemelt(), ['#1', '1', '1', '1']);
      // Pointed at still while another data set, pasted, is drawn into the last one's elements, the answer's
      // highlight is of that data set's marks, and of none of the last one's. The report's lines stay where they
      // are, under the pointer.
      for (const nev of ['teljes-100', 'pelda2', 'pelda']) {
        await vagolapra(lap, pelda(nev));
        await lap.focus('#bemenet');
        await lap.hover('h1');
        await lap.hover('#jelentes [data-valasz="1"]');
        await ctrlBillentyu(lap, 'KeyA', 'selectAll');
        await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'));
        const reszei = await lap.$$eval('[data-valasz="1"], [data-valaszok~="1"]',
          (l) => l.map((e) => e.dataset.valasz ?? `#${e.dataset.sorszam}`).sort());
        assert.deepEqual(await kiemelt(), reszei, nev);
      }
    }));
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

const fedi = (a, b) => a.x < b.x + b.szel && b.x < a.x + a.szel && a.y < b.y + b.magas && b.y < a.y + a.magas;
const bent = (d, [szel, magas]) => d.x >= 0 && d.y >= 0 && d.x + d.szel <= szel && d.y + d.magas <= magas;

describe('labels clear of what they could hide', () => {
  const esetek = [...peldak.map((nev) => [nev, pelda(nev)]), ['a period from day 360', idoszakVegen]];
  for (const szel of [390, 1440]) {
    test(`${szel} px wide`, () =>
      lapon({}, async (lap) => {
        await kepernyo(lap, szel, 900);
        for (const [nev, szoveg] of esetek) {
          await beillesztes(lap, szoveg);
          await ketKepkocka(lap);
          const d = await dobozok(lap);
          d.cimkek.forEach((c, i) => {
            assert.ok(bent(c, d.terkepMeret), `${nev}: label ${c.mi} leaves the map`);
            for (const a of [...d.akadalyok, ...d.cimkek.slice(i + 1)]) {
              assert.ok(!fedi(c, a), `${nev}: label ${c.mi} covers ${a.mi}: ${JSON.stringify([c, a])}`);
            }
          });
          for (const g of d.gyuruk) {
            for (const t of d.tengelyCimkek) {
              assert.ok(!fedi(g, t), `${nev}: the ring covers the axis label ${t.mi}`);
            }
          }
          assert.ok(bent(d.idoszakCimke, d.napokMeret), `${nev}: the period's label leaves the chart: ` +
            `${JSON.stringify(d.idoszakCimke)} in ${d.napokMeret}`);
          for (const szovegek of [d.napokSzoveg, d.tengelyCimkek]) {
            szovegek.forEach((a, i) => szovegek.slice(i + 1).forEach((b) =>
              assert.ok(!fedi(a, b), `${nev}: ${a.mi} covers ${b.mi}`)));
          }
        }
        // The example's labels are there: a test that places none would pass the above.
        await beillesztes(lap, pelda('pelda'));
        assert.deepEqual((await dobozok(lap)).cimkek.map((c) => c.mi).sort(), ['text cimke 1, 2', 'text cimke 6']);
      }));
  }
});

test('typing through a refusal keeps the page\'s height', () =>
  lapon({ hash: '#pelda' }, async (lap) => {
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

describe('the address and a reload', () => {
  test('a reload keeps what was typed and drops the example\'s name; choosing one names it again',
    { skip: nemFut('ujratoltes') ?? false }, () =>
    lapon({ hash: '#teljes-100' }, async (lap) => {
      await lap.focus('#bemenet');
      await ctrlBillentyu(lap, 'End');
      await szamitasra(lap, () => lap.keyboard.type(' 7'));
      assert.equal(await lap.evaluate(() => location.hash), '');
      const szoveg = await lap.$eval('#bemenet', (e) => e.value);
      assert.equal(szoveg, `${pelda('teljes-100')} 7`);
      await szamitasra(lap, () => lap.reload());
      assert.equal(await lap.evaluate(() => location.hash), '');
      assert.equal(await lap.$eval('#bemenet', (e) => e.value), szoveg);
      assert.equal(await lap.$eval('#peldak', (e) => e.value), '');
      assert.match((await eredmeny(lap)).uzenet, /warning: data after the last sighting/);
      await peldaValasztasa(lap, 'pelda2');
      assert.equal(await lap.evaluate(() => location.hash), '#pelda2');
      await szamitasra(lap, () => lap.reload());
      assert.equal(await lap.$eval('#bemenet', (e) => e.value), pelda('pelda2'));
    }));

  test('a text kept from before that the program refuses draws nothing, having nothing older',
    { skip: nemFut('elott') ?? nemFut('taroloLemezrol') ?? false }, () =>
    lapon({ elott: () => sessionStorage.setItem('feladat: your text', '3 x') }, async (lap) => {
      assert.equal((await eredmeny(lap)).allapot, '1');
      assert.equal(await lap.$eval('#bemenet', (e) => e.value), '3 x');
      assert.deepEqual(await lap.evaluate(() => [document.getElementById('abrak').hidden,
        document.getElementById('nincs-kep').hidden]), [true, false]);
    }));
});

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

describe('contrast', () => {
  for (const sema of ['light', 'dark']) {
    test(`${sema}: text 4.5:1, marks, lines and bands' edges 3:1`, () =>
      lapon({ sema }, async (lap) => {
        await kepernyo(lap, 1440, 900);
        await lap.click('#tablazat-gomb');
        const hatterek = new Set();
        for (const nev of peldak) {
          await peldaValasztasa(lap, nev);
          const lista = await szinek(lap);
          assert.ok(lista.length > 50);
          for (const { mi, szin, alap, kell } of lista) {
            hatterek.add(alap);
            assert.ok(szin !== 'translucent' && kontraszt(szin, alap) >= kell,
              `${nev}: ${mi}: ${szin} on ${alap} is ${szin === 'translucent' ? szin : kontraszt(szin, alap).toFixed(2)}:1`);
          }
        }
        // The scheme is the one asked for: its page background is light or dark.
        const oldal = await lap.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
        assert.equal(kontraszt(oldal, 'rgb(255, 255, 255)') < 1.5, sema === 'light', oldal);
      }));
  }
});

describe('the keyboard and a screen reader', () => {
  test('Tab reaches the table of sightings, and a row focused marks its sighting', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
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
    lapon({}, async (lap) => {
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
  lapon({ hash: '#pelda' }, async (lap) => {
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

describe('UTF-16 converted in the page', () => {
  for (const nev of ['utf16-le', 'utf16-be']) {
    test(nev, () =>
      lapon({}, async (lap) => {
        await fajlMegnyitasa(lap, path.join(esetMappa, `${nev}.in`));
        const elotte = await eredmeny(lap);
        assert.equal(elotte.uzenet, `feladat: ${nev}.in:1:1: the input is UTF-16 text; write it as ASCII or UTF-8\n`);
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), false);
        await szamitasra(lap, () => lap.click('#atalakitas'));
        const utana = await eredmeny(lap);
        bajtonkent(utana.jelentes, vartJelentes('pelda'), '#jelentes');
        assert.deepEqual([utana.uzenet, utana.allapot], ['', '0']);
        assert.match(await lap.$eval('#forras', (e) => e.textContent), /converted from UTF-16 to UTF-8/);
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), true);
        // A file that is not UTF-16 offers no conversion.
        await fajlMegnyitasa(lap, path.join(peldaMappa, 'pelda.txt'));
        assert.equal(await lap.$eval('#atalakitas', (e) => e.hidden), true);
      }));
  }
});

test('screenshots of each example, narrow and wide, light and dark', async () => {
  for (const sema of ['light', 'dark']) {
    await lapon({ sema }, async (lap) => {
      for (const [szel, magas] of [[390, 844], [1440, 900]]) {
        await kepernyo(lap, szel, magas);
        for (const nev of peldak) {
          await peldaValasztasa(lap, nev);
          await ketKepkocka(lap);
          await lap.screenshot({ path: path.join(kimenet('kepernyo'), `${nev}-${szel}-${sema}.png`), fullPage: true });
        }
      }
      await allapotra(lap);
    });
  }
});
