# Writes the page's index.html from index.html.in, with each example and what the program wrote of it, which
# peldafutas.mjs put in the folder JELENTESEK. Called as cmake -DSABLON=index.html.in -DPELDAK=examples
# -DJELENTESEK=folder -DKIMENET=index.html -P oldal.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/peldak.cmake)
# What each example is, for a visitor who reads no Hungarian; an example not named here is told by its count alone.
set(feladat_leiras_pelda "the worked example")
set(feladat_leiras_pelda2 "days 1 and 365")
set(FELADAT_EXAMPLES "")
foreach(example IN LISTS PELDAK)
  get_filename_component(id "${example}" NAME_WE)
  file(READ "${JELENTESEK}/${id}.ki" ki)
  file(READ "${JELENTESEK}/${id}.hiba" hiba)
  file(READ "${JELENTESEK}/${id}.allapot" allapot)
  file(READ "${JELENTESEK}/${id}.futas" futas)
  feladat_pelda(template "${example}" "${feladat_leiras_${id}}" "${ki}" "${hiba}" "${allapot}" "${futas}")
  string(APPEND FELADAT_EXAMPLES "${template}")
endforeach()
configure_file(${SABLON} ${KIMENET} @ONLY)
