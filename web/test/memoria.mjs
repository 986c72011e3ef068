// How much memory the page's browser process holds, read from /proc, for the engines whose processes are told apart.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { motor } from './motorok.mjs';

// The processes of this browser that hold pages and their workers: Chromium's renderers, Firefox's content
// processes.
const oldalFolyamat = { chromium: '--type=renderer', firefox: '-contentproc' }[motor];

// The memory of the page process of kornyezet's browser (bongeszo.mjs's inditas) that holds the most, where the page and its worker run, in bytes: its
// proportional set size, which counts a page shared with other processes in part, less what it gave back for the
// kernel to take when it likes, which Firefox's allocator does with what it frees.
export function oldalakMemoriaja(kornyezet) {
  const bongeszo = kornyezet.bongeszo.process().pid;
  const szulo = (pid) => Number(fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  const leszarmazott = (pid) => {
    for (let p = pid; p > 1; p = szulo(p)) {
      if (p === bongeszo) {
        return true;
      }
    }
    return false;
  };
  let legtobb = 0;
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n)).map(Number)) {
    try {
      if (fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(oldalFolyamat) && leszarmazott(pid)) {
        legtobb = Math.max(legtobb,
          osszesites(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8')));
      }
    } catch {
      // A process that ended while it was looked at.
    }
  }
  return legtobb;
}

// The memory of the browser's own process, in bytes, as oldalakMemoriaja counts a page's: where Chromium keeps the
// bytes of a page's Blobs.
export const bongeszoFolyamatMemoriaja = (kornyezet) =>
  osszesites(fs.readFileSync(`/proc/${kornyezet.bongeszo.process().pid}/smaps_rollup`, 'utf8'));

const osszesites = (sorok) => (Number(/^Pss:\s+(\d+)/m.exec(sorok)[1]) - Number(/^LazyFree:\s+(\d+)/m.exec(sorok)[1])) *
  1024;

// Firefox frees what a page let go of at its own pace, which may be thousands of recomputations away, and its
// process's size read after it minimized its memory, as about:memory's button does, still comes and goes by some
// MiB from one run to the next, as its allocator keeps what it likes. What that minimizing tells, in the memory
// report it writes, is exact: the memory it counts as held by the page's process (about:memory's "explicit"), its
// pages, workers, scripts, DOM and file data, in bytes.
async function firefoxMemoriaja(kornyezet) {
  const motorMappa = kornyezet.mappa;
  const jelentesE = (nev) => /^unified-memory-report-.*\.json\.gz$/.test(nev);
  const regiek = new Set(fs.readdirSync(motorMappa).filter(jelentesE));
  await fs.promises.writeFile(path.join(motorMappa, 'debug_info_trigger'), 'minimize memory report\n');
  for (;;) {
    const uj = fs.readdirSync(motorMappa).find((nev) => jelentesE(nev) && !regiek.has(nev));
    if (uj !== undefined) {
      const { reports: jelentesek } = JSON.parse(zlib.gunzipSync(fs.readFileSync(path.join(motorMappa, uj))));
      fs.rmSync(path.join(motorMappa, uj));
      const oldale = new Set(jelentesek.filter((j) => j.path.startsWith('explicit/window-objects/') &&
        j.path.includes('index.html')).map((j) => j.process));
      const bajtok = jelentesek.filter((j) => oldale.has(j.process) && j.units === 0 && j.path.startsWith('explicit/'))
        .reduce((osszeg, j) => osszeg + j.amount, 0);
      assert.ok(oldale.size === 1 && bajtok > 0, `the memory report names the page in ${[...oldale]}`);
      return bajtok;
    }
    await new Promise((kesz) => setTimeout(kesz, 100));
  }
}

// What the page's process in kornyezet (bongeszo.mjs's inditas) holds, in bytes, once its garbage is collected: in
// Firefox as its memory report tells it; in Chromium, asked over CDP to collect the garbage of the page and of its
// workers, the least of three readings two seconds apart, each after a collection, since its own work in the
// background now and then takes some MiB more for a moment, which a page that holds more shows in every reading.
export async function tartottMemoria(kornyezet, lap) {
  if (motor === 'firefox') {
    return firefoxMemoriaja(kornyezet);
  }
  let legkevesebb = Infinity;
  for (let k = 0; k < 3; ++k) {
    const cdp = await lap.createCDPSession();
    for (const kliens of [cdp, ...lap.workers().map((munkas) => munkas.client)]) {
      await kliens.send('HeapProfiler.collectGarbage');
    }
    await cdp.detach();
    await new Promise((kesz) => setTimeout(kesz, 2000));
    legkevesebb = Math.min(legkevesebb, oldalakMemoriaja(kornyezet));
  }
  return legkevesebb;
}
