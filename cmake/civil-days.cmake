# days_since_1970(YEAR MONTH DAY RESULT): sets RESULT to the number of days from 1970-01-01 to that date of the
# Gregorian calendar, from March-based years as in Howard Hinnant's days_from_civil, for years from 1 on. MONTH and
# DAY may have a leading zero.
function(days_since_1970 year month day result)
  # Without their leading zeros, which would make them octal to math().
  string(REGEX REPLACE "^0" "" month "${month}")
  string(REGEX REPLACE "^0" "" day "${day}")
  if(month GREATER 2)
    math(EXPR march_month "${month} - 3")
  else()
    math(EXPR march_month "${month} + 9")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${march_month} + 2) / 5
                  + ${day} - 1 - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()
