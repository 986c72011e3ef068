// The page's layout and its accessibility, in each engine and in both colour schemes: the data set's format told
// beside the text area, a refusal's note in a room of its own, an answer in a phone's first screen, a table that
// fits a phone, controls of 24 px, and axe-core's WCAG 2.2 A and AA rules in every state the page has. axe cannot
// see geometry, what covers what, or the fold, which are measured here by hand.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { beillesztes, kepernyo, ketKepkocka, kimenet, kozosBongeszo, pelda, peldaValasztasa, vartJelentes }
  from './bongeszo.mjs';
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

    // Kept for a look: a refusal's dimmed answers beside the example's.
    test('screenshots of the example and of a refusal, narrow and wide', () =>
      lapon(sema, async (lap) => {
        const mappa = kimenet('elrendezes');
        for (const [szel, magas] of [[390, 844], [1440, 900]]) {
          await kepernyo(lap, szel, magas);
          for (const nev of ['an example', 'a refusal']) {
            await allapotok[nev](lap);
            const fajl = `${nev.replace(/^an? /, '')}-${szel}-${sema}.png`;
            await lap.screenshot({ path: path.join(mappa, fajl), fullPage: true });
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
