// The program's side of the page: the program loaded once, then run over one input after another, each read a block
// at a time as the program asks for it. In a worker it answers the page's messages; on the page's own thread the
// page calls it. The build puts this file, after the program's loader, inside the function feladatProgramja of
// feladat.js, whose own text the page starts a worker from.
/* exported programKiszolgalo */

// Loads the program with FeladatModul, its WebAssembly the bytes of the string wasm, one character a byte, and
// returns { betoltes, futtatas, memoriabol }: the promise of its loading, a run, and the input of bytes in memory.
// In a worker (munkasban) it also answers each message { sorszam, adat, nev }
// of the page, adat a Uint8Array or a Blob, such as a file, with
// { tipus: 'halad', sorszam, olvasva } now and then while it runs, then { tipus: 'kesz', sorszam, eredmeny } or
// { tipus: 'hiba', sorszam, uzenet }; and it says { tipus: 'betoltve' } or { tipus: 'betoltesHiba', uzenet } once.
function programKiszolgalo(FeladatModul, wasm, munkasban) {
  const kodolo = new TextEncoder();
  const dekodolo = new TextDecoder();
  // The run under way's input: masolas(memoria, hova, eltolas, meret) copies up to meret of its bytes from an offset
  // to memoria at hova and returns how many, olvasva counts those read, halad is told of them, hiba keeps a read
  // that failed.
  let bemenet = null;
  const wasmBinary = new Uint8Array(wasm.length);
  for (let i = 0; i < wasm.length; ++i) {
    wasmBinary[i] = wasm.charCodeAt(i);
  }
  const modul = {
    wasmBinary,
    bemenetOlvasasa(hova, meret) {
      try {
        const db = bemenet.masolas(modul.HEAPU8, hova, bemenet.olvasva, meret);
        bemenet.olvasva += db;
        bemenet.halad(bemenet.olvasva);
        return db;
      } catch (hiba) {
        bemenet.hiba = hiba;
        return -1;
      }
    },
  };
  // Inside a promise, so that a loader that throws, as on a WebAssembly it cannot compile, rejects it.
  const betoltes = new Promise((kesz) => kesz(FeladatModul(modul)));

  // Runs the program over forras, { masolas, halad }, which its messages call nev. Returns its status, the bytes of
  // its standard output and standard error, its record and how long it ran in ms, or { olvasasiHiba } when reading
  // the input failed.
  function futtatas(forras, nev) {
    bemenet = { ...forras, olvasva: 0, hiba: null };
    const nevBajtok = kodolo.encode(`${nev}\0`);
    const hely = modul._malloc(nevBajtok.length);
    if (hely === 0) {
      throw new Error(`no memory for ${nevBajtok.length} bytes`);
    }
    try {
      modul.HEAPU8.set(nevBajtok, hely);
      const kezdet = performance.now();
      const e = modul._futtatas(hely) >>> 2;
      const ido = performance.now() - kezdet;
      if (bemenet.hiba !== null) {
        return { olvasasiHiba: bemenet.hiba.message || String(bemenet.hiba) };
      }
      // EredmenyT of belepes.cpp, whose layout is checked there. Read only now: a run that grew the memory has
      // replaced its views.
      const [allapot, ki, kiMeret, hiba, hibaMeret, futas, futasMeret] = modul.HEAPU32.subarray(e, e + 7);
      const bajtokKozul = (eleje, meret) => modul.HEAPU8.slice(eleje, eleje + meret);
      return { allapot, ki: bajtokKozul(ki, kiMeret), hiba: bajtokKozul(hiba, hibaMeret),
        futas: JSON.parse(dekodolo.decode(bajtokKozul(futas, futasMeret))), ido };
    } finally {
      modul._free(hely);
      // The input, such as a file, is not held after its run: a worker may run nothing more for long.
      bemenet = null;
    }
  }

  // A masolas of forras over the bytes bajtok, which are in memory already.
  function memoriabol(bajtok) {
    return (memoria, hova, eltolas, meret) => {
      const resz = bajtok.subarray(eltolas, eltolas + meret);
      memoria.set(resz, hova);
      return resz.length;
    };
  }

  // A masolas of forras over the file adat, read with olvaso, a FileReaderSync, a block at a time. A worker returns
  // to its event loop only when the run has ended, and the engines free the blocks they gave before that in
  // different ways: over a file of 1 GiB, Chromium's page process grew by 470 MB with ArrayBuffers and by 22 MB with
  // binary strings, Firefox's by 60 MB with ArrayBuffers and by 500 MB with binary strings. So Chromium, which alone
  // tells the user agent's brands, is given strings.
  function fajlbol(olvaso, adat) {
    if (navigator.userAgentData !== undefined) {
      return (memoria, hova, eltolas, meret) => {
        const bajtok = olvaso.readAsBinaryString(adat.slice(eltolas, eltolas + meret));
        for (let i = 0; i < bajtok.length; ++i) {
          memoria[hova + i] = bajtok.charCodeAt(i);
        }
        return bajtok.length;
      };
    }
    return (memoria, hova, eltolas, meret) => {
      const bajtok = new Uint8Array(olvaso.readAsArrayBuffer(adat.slice(eltolas, eltolas + meret)));
      memoria.set(bajtok, hova);
      return bajtok.length;
    };
  }

  if (munkasban) {
    const olvaso = new FileReaderSync();
    // How often a long run says how far it has read.
    const jelzesKoz = 50;
    self.onmessage = async ({ data: { sorszam, adat, nev } }) => {
      try {
        await betoltes;
      } catch {
        return;
      }
      let jelezve = performance.now();
      const halad = (olvasva) => {
        const most = performance.now();
        if (most - jelezve >= jelzesKoz) {
          jelezve = most;
          self.postMessage({ tipus: 'halad', sorszam, olvasva });
        }
      };
      const masolas = adat instanceof Uint8Array ? memoriabol(adat) : fajlbol(olvaso, adat);
      try {
        self.postMessage({ tipus: 'kesz', sorszam, eredmeny: futtatas({ masolas, halad }, nev) });
      } catch (hiba) {
        self.postMessage({ tipus: 'hiba', sorszam, uzenet: String(hiba) });
      }
    };
    betoltes.then(() => self.postMessage({ tipus: 'betoltve' }),
      (hiba) => self.postMessage({ tipus: 'betoltesHiba', uzenet: String(hiba) }));
  }
  return { betoltes, futtatas, memoriabol };
}
