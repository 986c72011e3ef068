// Runs the page's own program, the WebAssembly in feladat.js with its loader, under node on each example as the page
// gives it to the program, and writes what the program wrote of it into a folder: NAME.ki its standard output,
// NAME.hiba its standard error, NAME.allapot its status and NAME.futas its record, NAME being the example's file name
// without its extension. The build writes them into the page, which shows an example's report before its program
// has loaded. Called as node peldafutas.mjs feladat.js FOLDER EXAMPLE...
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

// The program of feladat.js, once its WebAssembly has loaded. feladat.js is a browser's script: it runs here with
// what a browser's worker gives it and nothing of node's.
export async function programBetoltese(programFajl) {
  const kornyezet = vm.createContext({ TextEncoder, TextDecoder, WebAssembly, atob, performance, console });
  vm.runInContext(fs.readFileSync(programFajl, 'utf8'), kornyezet, { filename: programFajl });
  const program = kornyezet.feladatProgramja(false);
  await program.betoltes;
  return program;
}

const dekodolo = new TextDecoder('utf-8', { fatal: true });

// What the program writes of the example file pelda: its status, output, messages and record.
export function peldaFuttatasa(program, pelda) {
  const bajtok = new Uint8Array(fs.readFileSync(pelda));
  // The page gives the program the text of its text area, which holds no CR, no NUL and no byte that is not UTF-8:
  // an example that held one would reach the program as other bytes than its file's.
  let szoveg;
  try {
    szoveg = dekodolo.decode(bajtok);
  } catch {
    szoveg = null;
  }
  if (szoveg === null || /[\r\0]/.test(szoveg)) {
    throw new Error(`${pelda}: an example is UTF-8 text with no CR and no NUL, as a text area holds it`);
  }
  // The name the program's messages give a text typed or an example, as the page runs it.
  return program.futtatas({ masolas: program.memoriabol(bajtok), halad: () => {} }, '-');
}

if (process.argv[1] !== undefined && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [programFajl, mappa, ...peldak] = process.argv.slice(2);
  const program = await programBetoltese(programFajl);
  fs.mkdirSync(mappa, { recursive: true });
  for (const pelda of peldak) {
    const eredmeny = peldaFuttatasa(program, pelda);
    const nev = path.join(mappa, path.basename(pelda, path.extname(pelda)));
    fs.writeFileSync(`${nev}.ki`, eredmeny.ki);
    fs.writeFileSync(`${nev}.hiba`, eredmeny.hiba);
    fs.writeFileSync(`${nev}.allapot`, String(eredmeny.allapot));
    fs.writeFileSync(`${nev}.futas`, JSON.stringify(eredmeny.futas));
  }
}
