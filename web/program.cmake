# Writes the page's feladat.js: the program's loader, its WebAssembly as the string that wasmszoveg.mjs wrote, and
# munkas.js, inside one function, feladatProgramja, whose own text the page makes a worker from, since a page opened
# from disk may not start a worker from a file. Called as
# cmake -DMODUL=loader -DWASM=string -DKISZOLGALO=munkas.js -DKIMENET=feladat.js -P program.cmake.
file(READ ${MODUL} modul)
file(READ ${WASM} wasm)
file(READ ${KISZOLGALO} kiszolgalo)
file(WRITE ${KIMENET} "// The program compiled to WebAssembly, with its loader and what serves the page in a worker.
// feladatProgramja(munkasban) loads it and returns programKiszolgalo's result (munkas.js).
function feladatProgramja(munkasban) {
${modul}
const feladatWasm = ${wasm};
${kiszolgalo}
return programKiszolgalo(FeladatModul, feladatWasm, munkasban);
}
")
