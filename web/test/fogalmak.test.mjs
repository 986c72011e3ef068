// The page's own words where the program has none: an empty box, which is no data set yet and runs nothing, and the
// terms of the answers in words, which tell the data set's own values and show their definitions when pointed at,
// focused or tapped, until Escape.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { allapotra, esetMappa, kepernyo, kozosBongeszo, nemFut } from './bongeszo.mjs';
import { eredmeny, futasRekord, pelda, vartFogalmak, vartJelentes } from './elvarasok.mjs';
import { beillesztes, fajlMegnyitasa, peldaValasztasa, szamitasra } from './muveletek.mjs';
import { motor } from './motorok.mjs';

const { lapon } = kozosBongeszo();

// Counts the program's runs from now on, in the worker or on the page's thread, as the page counts those it showed.
const futasokSzamlalasa = (lap) => lap.evaluate(() => {
  window.feladatFutasKezdet = window.feladatFutasDb;
});

// What the page shows of the input now given: its notes over and under the box, the answers in words and whether
// they are dimmed, the notes over the last accepted answers that are shown, the runs begun, and where the box is.
const mutatott = (lap) => lap.evaluate(() => ({
  tajekoztatas: document.getElementById('tajekoztatas').textContent,
  uzenetSzavakkal: document.getElementById('uzenet-szavakkal').textContent,
  valaszok: [...document.querySelectorAll('#valaszok li')].map((e) => e.textContent),
  regi: document.getElementById('valaszok').classList.contains('regi'),
  jelzesek: [...document.querySelectorAll('.regi-jelzes')].filter((e) => !e.hidden).map((e) => e.textContent),
  futasok: window.feladatFutasDb - window.feladatFutasKezdet,
  doboz: document.getElementById('bemenet').getBoundingClientRect().top + scrollY,
}));

describe('an empty box', () => {
  test('runs nothing and says what to type, with the last answers dimmed; white space alone is the program\'s', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      assert.equal(await lap.evaluate(() => document.body.dataset.program), 'munkas');
      const { valaszok: elotte, doboz: elotteDoboz } = await mutatott(lap);
      await futasokSzamlalasa(lap);
      const regi = (miert) => `Of the last data set the program accepted; ${miert}`;
      for (const [nev, megadas, alany] of [
        ['emptied with Backspace', () => beillesztes(lap, ''), 'The box'],
        ['an empty file opened', () => fajlMegnyitasa(lap, path.join(esetMappa, 'empty.in')), 'empty.in'],
      ]) {
        await megadas();
        const e = await eredmeny(lap);
        assert.deepEqual([e.allapot, e.jelentes, e.uzenet], ['2', '', ''], nev);
        const m = await mutatott(lap);
        assert.equal(m.futasok, 0, `${nev}: the program was run`);
        // Told under the box, which it does not move.
        assert.equal(m.uzenetSzavakkal, `${alany} is empty, so there is nothing to run: type or paste a data set in ` +
          'the box, the five numbers of its header and then four for each sighting, as "What to type" above the ' +
          'box tells; or choose an example, or open a file.', nev);
        assert.deepEqual([m.tajekoztatas, m.doboz], ['', elotteDoboz], nev);
        assert.deepEqual([m.valaszok, m.regi, m.jelzesek], [elotte, true, [regi('the box is empty now.'),
          regi('the box is empty now.')]], nev);
      }
      // White space is no empty box: the program is given it, and refuses it in its own words.
      await beillesztes(lap, ' \n\t\n');
      const e = await eredmeny(lap);
      assert.equal(e.uzenet, fs.readFileSync(path.join(esetMappa, 'whitespace-only.err'), 'utf8'));
      const m = await mutatott(lap);
      assert.equal(m.futasok, 1);
      assert.deepEqual([m.valaszok, m.jelzesek], [elotte, [regi('the text now in the box was refused.'),
        regi('the text now in the box was refused.')]]);
      // And the next data set is run as ever.
      await peldaValasztasa(lap, 'pelda2');
      assert.equal((await eredmeny(lap)).jelentes, vartJelentes('pelda2').toString('utf8'));
      assert.deepEqual([(await mutatott(lap)).futasok, (await mutatott(lap)).regi], [2, false]);
    }));
});

// The terms of the answers in words, each [its text, its definition] by the answer it is in.
const fogalmak = (lap) => lap.$$eval('#valaszok .fogalom', (l) => l.map((e) => [e.closest('li').dataset.valasz,
  e.textContent, document.getElementById(e.getAttribute('aria-describedby'))?.textContent ?? null]));

describe('the answers\' terms', () => {
  // Of each example, the terms as the page's words give them of the run's record, whose values are the data set's:
  // its header's N, T, H and centre, and its report's busiest period and farthest pair's places.
  for (const nev of ['pelda', 'teljes-100']) {
    test(`tell the data set's own values: ${nev}`, () =>
      lapon({ hash: `#${nev}` }, async (lap) => {
        const futas = await futasRekord(lap);
        const [N, T, H, No, Ea] = pelda(nev).trim().split(/\s+/).map(Number);
        const sorok = vartJelentes(nev).toString('utf8').split('\n');
        const par = [futas.legtavolabbi, futas.megfigyelesek[futas.legtavolabbi].legtavolabb.melyik]
          .flatMap((i) => [futas.megfigyelesek[i].koordinata.No, futas.megfigyelesek[i].koordinata.Ea]);
        assert.deepEqual([futas.N, futas.T, futas.H, futas.kozpont.No, futas.kozpont.Ea, futas.maxIdoszamKezdete, par],
          [N, T, H, No, Ea, Number(sorok[5]), sorok[7].split(' ').map(Number)]);
        const vart = vartFogalmak(futas);
        assert.equal(vart.length, 6);
        assert.deepEqual(await fogalmak(lap), vart);
      }));
  }

  test('a screen reader is told each term with its definition', { skip: nemFut('akadalymentesFa') ?? false }, () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      const gombok = [];
      const bejaras = (csomopont) => {
        if (csomopont.role === 'button' && csomopont.description) {
          gombok.push([csomopont.name, csomopont.description]);
        }
        (csomopont.children ?? []).forEach(bejaras);
      };
      bejaras(await lap.accessibility.snapshot({ root: await lap.$('#valaszok'), interestingOnly: false }));
      assert.deepEqual(gombok, (await fogalmak(lap)).map(([, szoveg, meghatarozas]) => [szoveg, meghatarozas]));
      assert.equal(gombok.length, 6);
    }));

  // The definitions shown: of each one, whether it lies under the answer its term is in (or over it), what a point in
  // it shows, and whether it is within the page's width.
  const megjelenok = (lap) => lap.evaluate(() => [...document.querySelectorAll('#meghatarozasok > *')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0).map((e) => {
      const d = e.getBoundingClientRect();
      const gomb = document.querySelector(`[aria-describedby="${e.id}"]`).closest('li').getBoundingClientRect();
      const felul = document.elementFromPoint(d.left + d.width / 2, d.top + d.height / 2);
      return { id: e.id, alatta: Math.abs(d.top - gomb.bottom) <= 1 || Math.abs(d.bottom - gomb.top) <= 1,
        felul: e.contains(felul), benne: d.left >= 0 && d.right <= document.documentElement.clientWidth };
    }));
  const latszik = (id) => [{ id, alatta: true, felul: true, benne: true }];

  test('each shows its definition on focus and on hover, over what follows, and hides it on Escape', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      const idk = await lap.$$eval('#valaszok .fogalom', (l) => l.map((e) => e.getAttribute('aria-describedby')));
      assert.equal(idk.length, 6);
      for (const id of idk) {
        const gomb = `[aria-describedby="${id}"]`;
        await lap.focus(gomb);
        assert.deepEqual(await megjelenok(lap), latszik(id), `focused: ${id}`);
        await lap.keyboard.press('Escape');
        assert.deepEqual(await megjelenok(lap), [], `focused, then Escape: ${id}`);
        await lap.focus('#bemenet');

        await lap.hover(gomb);
        assert.deepEqual(await megjelenok(lap), latszik(id), `pointed at: ${id}`);
        // The pointer may move onto the definition, which stays.
        await lap.hover(`#${id}`);
        assert.deepEqual(await megjelenok(lap), latszik(id), `its definition pointed at: ${id}`);
        await lap.keyboard.press('Escape');
        assert.deepEqual(await megjelenok(lap), [], `pointed at, then Escape: ${id}`);
        await lap.hover('h1');
        assert.deepEqual(await megjelenok(lap), [], `pointed away: ${id}`);
        await lap.hover(gomb);
        await lap.hover('h1');
        assert.deepEqual(await megjelenok(lap), [], `pointed at and away: ${id}`);
      }
    }));

  test('a definition pointed at or focused stays while an edit or another input changes its values', () =>
    lapon({ hash: '#pelda' }, async (lap) => {
      const gomb = await lap.$$eval('#valaszok .fogalom', (l) => l.find((e) => e.textContent.startsWith('near the '))
        .getAttribute('aria-describedby'));
      await lap.hover(`[aria-describedby="${gomb}"]`);
      assert.deepEqual(await megjelenok(lap), latszik(gomb));
      // The header's T, 10, made 11 with a key, the pointer where it was.
      await lap.$eval('#bemenet', (e) => {
        e.focus();
        e.setSelectionRange(3, 4);
      });
      await szamitasra(lap, () => lap.keyboard.type('1'));
      assert.deepEqual(await megjelenok(lap), latszik(gomb));
      assert.match(await lap.$eval(`#${gomb}`, (e) => e.textContent), /^At a distance below T = 11,/);
      await lap.hover('h1');
      assert.deepEqual(await megjelenok(lap), []);
      // Focused, it stays while another input comes, here an example named in the address.
      await lap.focus(`[aria-describedby="${gomb}"]`);
      await szamitasra(lap, () => lap.evaluate(() => {
        location.hash = '#pelda2';
      }));
      assert.deepEqual(await megjelenok(lap), latszik(gomb));
      assert.match(await lap.$eval(`#${gomb}`, (e) => e.textContent), /^At a distance below T = 5,/);
    }));

  test('on a phone, a tap shows a definition, and a tap elsewhere or Escape hides it', (t) =>
    lapon({ hash: '#pelda' }, async (lap) => {
      if (nemFut('telefon')) {
        t.skip(`${motor}: ${nemFut('telefon')}`);
        return;
      }
      // puppeteer loads the page again for a phone's touch, so its answers are waited for.
      await kepernyo(lap, 390, 844);
      await allapotra(lap);
      const idk = await lap.$$eval('#valaszok .fogalom', (l) => l.map((e) => e.getAttribute('aria-describedby')));
      assert.equal(idk.length, 6);
      for (const id of idk) {
        const gomb = `[aria-describedby="${id}"]`;
        await lap.$eval(gomb, (e) => e.scrollIntoView({ block: 'center' }));
        await lap.tap(gomb);
        assert.deepEqual(await megjelenok(lap), latszik(id), `tapped: ${id}`);
        await lap.tap('#valaszok-cim');
        assert.deepEqual(await megjelenok(lap), [], `tapped elsewhere: ${id}`);
        await lap.tap(gomb);
        await lap.keyboard.press('Escape');
        assert.deepEqual(await megjelenok(lap), [], `tapped, then Escape: ${id}`);
      }
    }));
});
