# The examples as HTML, written into the page, which cannot read a file from disk that the user did not choose.

# Sets var to text with every character that could end an attribute's value or open markup written as a reference.
function(feladat_html_szoveg var text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  string(REPLACE "'" "&#39;" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Sets var to a template element of the example file path: its text, with its file name, which the program's messages
# name it by, the name the page's address gives it (the file name without its extension), what it is in a visitor's
# words, leiras followed by its count of sightings, and what the program writes of it, its report ki, its messages
# hiba, its status allapot and its record futas, whose N is the count, which the page shows before its program has
# loaded, as attributes, which hold any character as data. An example the program refuses has no count.
function(feladat_pelda var path leiras ki hiba allapot futas)
  get_filename_component(name "${path}" NAME)
  get_filename_component(id "${path}" NAME_WE)
  file(READ "${path}" text)
  string(JSON db ERROR_VARIABLE nincs GET "${futas}" N)
  if(nincs)
    set(db "")
  elseif(db STREQUAL "1")
    set(db "1 sighting")
  else()
    set(db "${db} sightings")
  endif()
  if(NOT leiras STREQUAL "" AND NOT db STREQUAL "")
    set(db "${leiras}, ${db}")
  elseif(NOT leiras STREQUAL "")
    set(db "${leiras}")
  endif()
  foreach(attribute IN ITEMS text name id db ki hiba allapot)
    feladat_html_szoveg(${attribute} "${${attribute}}")
  endforeach()
  set(${var} "<template class=\"pelda\" data-azonosito=\"${id}\" data-nev=\"${name}\" data-leiras=\"${db}\" \
data-jelentes=\"${ki}\" data-uzenet=\"${hiba}\" data-allapot=\"${allapot}\">${text}</template>\n" PARENT_SCOPE)
endfunction()
