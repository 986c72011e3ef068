# The examples' markup: an example whose name, words, text, report and messages hold quotes, ampersands and angle
# brackets has each of them written as a character reference, so that its attributes and text stay data; its count
# is its record's N, not its text's first number, and one the program refuses has none.
include(${CMAKE_CURRENT_LIST_DIR}/../peldak.cmake)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/peldak-teszt)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(name "a\"b&c<d>'e")
file(WRITE "${dir}/${name}.txt" "1 <b>&amp;</b> \"x\"\n")
feladat_pelda(template "${dir}/${name}.txt" "the <i>\"odd\"</i> one" "#\n<i>&amp;\n" "-: \"'x'\" > <" "0"
              "{\"hely\":null,\"kodolas\":null,\"N\":3}")
feladat_pelda(refused "${dir}/${name}.txt" "refused" "" "-:1:3: bad" "1" "{\"hely\":{\"sor\":1},\"kodolas\":null}")
set(expected "<template class=\"pelda\" data-azonosito=\"a&quot;b&amp;c&lt;d&gt;&#39;e\" data-nev=\"a&quot;b&amp;c&lt;d&gt;&#39;e.txt\" data-leiras=\"the &lt;i&gt;&quot;odd&quot;&lt;/i&gt; one, 3 sightings\" data-jelentes=\"#\n&lt;i&gt;&amp;amp;\n\" data-uzenet=\"-: &quot;&#39;x&#39;&quot; &gt; &lt;\" data-allapot=\"0\">1 &lt;b&gt;&amp;amp;&lt;/b&gt; &quot;x&quot;\n</template>\n")
file(REMOVE_RECURSE ${dir})
if(NOT template STREQUAL expected)
  message(FATAL_ERROR "the example is written as\n${template}instead of\n${expected}")
endif()
if(NOT refused MATCHES " data-leiras=\"refused\" ")
  message(FATAL_ERROR "a refused example is written as\n${refused}with a count")
endif()
