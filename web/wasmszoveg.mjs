// Writes the program's WebAssembly as a JavaScript string literal of one character for each byte, U+0000 to U+00FF,
// which program.cmake puts in feladat.js: gzipped, it is some 13 KB smaller than the same bytes in base64, whose
// characters lie across the bytes' boundaries. Called as node wasmszoveg.mjs program.wasm output.
import fs from 'node:fs';

const [bemenet, kimenet] = process.argv.slice(2);
const bajtok = fs.readFileSync(bemenet);
// A line's end, the quote and the backslash are written as escapes, and NUL as \x00, which no digit after it can
// make an octal escape; every other byte is its own character, which the page's UTF-8 carries in one or two bytes.
const kiiras = { 0x00: '\\x00', 0x0a: '\\n', 0x0d: '\\r', 0x22: '\\"', 0x5c: '\\\\' };
let szoveg = '';
for (const b of bajtok) {
  szoveg += kiiras[b] ?? String.fromCharCode(b);
}
fs.writeFileSync(kimenet, `"${szoveg}"`);
