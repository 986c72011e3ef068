# Writes the page's feladat.js: the program's loader and munkas.js inside one function, feladatProgramja, whose own
# text the page makes a worker from, since a page opened from disk may not start a worker from a file. Called as
# cmake -DMODUL=loader -DKISZOLGALO=munkas.js -DKIMENET=feladat.js -P program.cmake.
file(READ ${MODUL} modul)
file(READ ${KISZOLGALO} kiszolgalo)
# The loader decodes its WebAssembly, which it carries as base64, with atob and a loop over every byte; an engine
# that has Uint8Array.fromBase64 decodes it at once, in a third of the time.
set(dekodolas "function intArrayFromBase64(s){")
string(FIND "${modul}" "${dekodolas}" hely)
if(hely EQUAL -1)
  message(FATAL_ERROR "${MODUL} has no ${dekodolas}: the loader's decoding of its WebAssembly is not as expected")
endif()
string(REPLACE "${dekodolas}" "${dekodolas}if(Uint8Array.fromBase64)return Uint8Array.fromBase64(s);" modul
       "${modul}")
file(WRITE ${KIMENET} "// The program compiled to WebAssembly, with its loader and what serves the page in a worker.
// feladatProgramja(munkasban) loads it and returns programKiszolgalo's result (munkas.js).
function feladatProgramja(munkasban) {
${modul}
${kiszolgalo}
return programKiszolgalo(FeladatModul, munkasban);
}
")
