// The page's memory: what its process holds after many recomputations, and after a long input is replaced. In a
// browser of its own, since what other tests' tabs left in a shared process comes and goes as it likes.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { kozosBongeszo, nemFut } from './bongeszo.mjs';
import { bajtonkent, eredmeny, pelda, vartJelentes } from './elvarasok.mjs';
import { ctrlBillentyu, peldaValasztasa, szamitasra, vagolapra } from './muveletek.mjs';
import { bongeszoFolyamatMemoriaja, oldalakMemoriaja, tartottMemoria } from './memoria.mjs';
import { motor } from './motorok.mjs';

const kozos = kozosBongeszo();
const adatsor = pelda('teljes-100');

// The page's process after many recomputations, in the engines whose processes are told apart: the examples chosen
// once each, then brought back in turn by Undo and Redo, each run drawn before the next, as a person flipping between
// them makes the page work. Choosing them again and again would add a history entry each time, of which Firefox keeps
// some KB in the page's process after it has minimized its memory, however many it shows; those are the browser's.
// Each waits for a frame (ctest --preset web -R web.memoria -V prints what each run held, and its time).
describe('memory', { skip: nemFut('memoria') ?? false }, () => {
  const mib = (bajt) => Math.round(bajt / 1048576);
  // In the page: the examples chosen, each once the one before is shown; then db runs of Undo and Redo in turn,
  // back to the first example and forward to the last, and again.
  const valtogatas = (db) => {
    const valaszto = document.getElementById('peldak');
    const azonositok = [...valaszto.options].map((o) => o.value).filter(Boolean);
    const lepesek = azonositok.slice(1).map((azonosito) => () => {
      valaszto.value = azonosito;
      valaszto.dispatchEvent(new Event('change'));
    });
    for (let k = 0; lepesek.length < azonositok.length - 1 + db; ++k) {
      const vissza = Math.floor(k / (azonositok.length - 1)) % 2 === 0;
      lepesek.push(() => document.dispatchEvent(new KeyboardEvent('keydown',
        { key: 'z', ctrlKey: true, shiftKey: !vissza, bubbles: true, cancelable: true })));
    }
    return new Promise((kesz) => {
      let k = 0;
      const figyelo = new MutationObserver(() => document.body.dataset.allapot !== undefined && kovetkezo());
      const kovetkezo = () => {
        if (k === lepesek.length) {
          figyelo.disconnect();
          kesz();
          return;
        }
        delete document.body.dataset.allapot;
        lepesek[k]();
        k += 1;
      };
      figyelo.observe(document.body, { attributes: true, attributeFilter: ['data-allapot'] });
      kovetkezo();
    });
  };

  test('5,000 recomputations leave the page\'s process within 1.5 times its size after the first 100',
    (t) => kozos.lapon({}, async (lap) => {
      await lap.evaluate(valtogatas, 100);
      // Chromium keeps a Blob's bytes in the browser's own process, and the page's process is counted with it there.
      const bongeszoben = () => (motor === 'chromium' ? bongeszoFolyamatMemoriaja(kozos.kornyezet) : 0);
      const kezdet = await tartottMemoria(kozos.kornyezet, lap) + bongeszoben();
      const meresek = [];
      for (let k = 0; k < 10; ++k) {
        await lap.evaluate(valtogatas, 490);
        meresek.push(mib(oldalakMemoriaja(kozos.kornyezet)));
      }
      const vege = await tartottMemoria(kozos.kornyezet, lap);
      t.diagnostic(`${motor}: ${mib(kezdet)} MiB after 100 recomputations, then every 490: ${meresek.join(', ')} MiB, ` +
        `at the end ${mib(vege)} MiB, each after a collection`);
      assert.ok(vege <= 1.5 * kezdet, `the page's process grew from ${mib(kezdet)} MiB to ${mib(vege)} MiB`);
    }));

  // Undo keeps the paste it can bring back, a Blob, whose bytes Chromium keeps outside the page's process and Firefox
  // in it; once as many inputs came after it as Undo goes back, nothing of it is held.
  test('a paste of 100 MB replaced by an example is held for Undo alone, and then not at all', (t) =>
    kozos.lapon({}, async (lap) => {
      // Firefox lets a page write to the clipboard only for a few seconds after it was opened or last used.
      await vagolapra(lap, { eleje: adatsor, sor: `${' '.repeat(79)}\n`, darab: 1.25e6 });
      // The page as it is once it has drawn each example, and the longest one, and its pictures.
      for (const nev of ['pelda2', 'teljes-100', 'pelda']) {
        await peldaValasztasa(lap, nev);
      }
      const kezdet = await tartottMemoria(kozos.kornyezet, lap);
      const meret = adatsor.length + 1e8;
      await lap.focus('#bemenet');
      await ctrlBillentyu(lap, 'KeyA', 'selectAll');
      await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'), 120000);
      bajtonkent((await eredmeny(lap)).jelentes, vartJelentes('teljes-100'), '#jelentes');
      const kozben = oldalakMemoriaja(kozos.kornyezet);
      await peldaValasztasa(lap, 'pelda');
      const visszavonhato = await tartottMemoria(kozos.kornyezet, lap);
      await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyZ'), 120000);
      assert.equal(await lap.evaluate(() => window.feladatBemenet.size), meret, 'Undo brought back no paste of 100 MB');
      for (let k = 0; k <= 20; ++k) {
        await peldaValasztasa(lap, ['pelda2', 'teljes-100', 'pelda'][k % 3]);
      }
      const vege = await tartottMemoria(kozos.kornyezet, lap);
      t.diagnostic(`${motor}: the page's process held ${mib(kezdet)} MiB before the paste, ${mib(kozben)} MiB with ` +
        `it, ${mib(visszavonhato)} MiB with an example in its place, and ${mib(vege)} MiB once 21 inputs came after ` +
        'it, each but the second after a collection');
      // Chromium's renderer keeps some MiB more after a paste of 100 MB, of which neither the page's heap nor its
      // workers' hold anything, as CDP tells them.
      const tures = 32 * 1048576;
      // Firefox holds about twice the paste as file data for its Blob, as its memory report tells.
      const blobMeret = motor === 'firefox' ? 2 * meret : meret;
      assert.ok(visszavonhato <= kezdet + blobMeret + tures, `the page's process held ${mib(visszavonhato)} MiB`);
      assert.ok(vege <= kezdet + tures, `the page's process held ${mib(kezdet)} MiB, then ${mib(vege)} MiB`);
    }));

  // Undo holds pastes in memory up to memoriaKorlat (bemenetTar.js) in all; past it the oldest is dropped, with a word.
  test('ten cycles of a 100 MB paste, Undo and Redo stay within the memory held for Undo', (t) =>
    kozos.lapon({}, async (lap) => {
      await vagolapra(lap, { eleje: adatsor, sor: `${' '.repeat(79)}\n`, darab: 1.25e6 });
      await peldaValasztasa(lap, 'pelda');
      // What the page says of what it keeps, each as it is said.
      await lap.evaluate(() => {
        window.feladatSzolt = [];
        const elem = document.getElementById('megorzes');
        new MutationObserver(() => window.feladatSzolt.push(elem.textContent))
          .observe(elem, { childList: true, characterData: true, subtree: true });
      });
      // Chromium keeps a Blob's bytes in the browser's own process, and the page's process is counted with it there.
      const bongeszoben = () => (motor === 'chromium' ? bongeszoFolyamatMemoriaja(kozos.kornyezet) : 0);
      const kezdet = await tartottMemoria(kozos.kornyezet, lap) + bongeszoben();
      const meresek = [];
      for (let k = 0; k < 10; ++k) {
        await lap.focus('#bemenet');
        await ctrlBillentyu(lap, 'KeyA', 'selectAll');
        await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyV', 'paste'), 120000);
        await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyZ'), 120000);
        await lap.keyboard.down('Shift');
        await szamitasra(lap, () => ctrlBillentyu(lap, 'KeyZ'), 120000);
        await lap.keyboard.up('Shift');
        meresek.push(mib(oldalakMemoriaja(kozos.kornyezet)));
      }
      assert.equal(await lap.evaluate(() => window.feladatBemenet.size), adatsor.length + 1e8, 'the last paste');
      const vege = await tartottMemoria(kozos.kornyezet, lap) + bongeszoben();
      t.diagnostic(`${motor}: the page's process${motor === 'chromium' ? ' and the browser\'s' : ''} held ` +
        `${mib(kezdet)} MiB before, the page's ${meresek.join(', ')} MiB after each cycle, and ${mib(vege)} MiB at the ` +
        'end, after a collection');
      // The pastes Undo holds, the one shown, and, in Firefox, which holds a Blob's file data twice, as much again.
      const korlat = (256 * 1048576 + adatsor.length + 1e8) * (motor === 'firefox' ? 2 : 1);
      // Firefox's report is exact. Chromium's two processes, over five runs of this file, grew by 253 to 384 MiB
      // while the page held the same three pastes, 286 MiB, the only Blobs that chrome://blob-internals listed at the
      // end: the browser's process keeps for a while what earlier pastes took, up to 33 MiB past korlat there, and 40
      // in another run.
      const tures = (motor === 'chromium' ? 96 : 32) * 1048576;
      assert.ok(vege <= kezdet + korlat + tures,
        `held ${mib(kezdet)} MiB before, ${mib(vege)} MiB at the end`);
      assert.ok((await lap.evaluate(() => window.feladatSzolt)).includes('Undo will not bring back the 95.4 MiB paste: ' +
        'the page holds up to 256.0 MiB of pastes in memory for Undo.'), 'the paste dropped is told');
    }));
});
