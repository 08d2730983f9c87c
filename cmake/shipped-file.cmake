# Run at build time: cmake -DFORM=gzip|text|crlf|notes -DINPUT=file -DOUTPUT=file -P shipped-file.cmake
#   gzip: INPUT compressed at the highest level, without its name and time;
#   text: INPUT, a manual page, rendered as plain ASCII text with CR LF line ends;
#   crlf: INPUT, a text file, with CR LF line ends;
#   notes: INPUT, release notes in Debian's changelog form, as plain release
#          notes with CR LF line ends: a heading of version and date for each
#          entry, then its items as they are.
if(FORM STREQUAL "gzip")
  find_program(PLACEGEN_GZIP gzip REQUIRED)
  execute_process(COMMAND ${PLACEGEN_GZIP} -9n -c ${INPUT} OUTPUT_FILE ${OUTPUT}
                  COMMAND_ERROR_IS_FATAL ANY)
elseif(FORM STREQUAL "text")
  find_program(PLACEGEN_GROFF groff REQUIRED)
  # -c: no escape sequences; -b -u -o: no overstriking (backspaces) at all.
  # ascii-glyphs.tmac spells in ASCII the characters the ascii device lacks;
  # a character it leaves out would be dropped from the page, so is an error.
  execute_process(COMMAND ${PLACEGEN_GROFF} -man -Tascii -P-c -P-b -P-u -P-o
                          ${CMAKE_CURRENT_LIST_DIR}/ascii-glyphs.tmac ${INPUT}
                  OUTPUT_VARIABLE text ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
  if(warnings MATCHES "can't find special character")
    message(FATAL_ERROR "${warnings}${INPUT}: a character without an ASCII spelling; "
                        "add one to cmake/ascii-glyphs.tmac")
  endif()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUTPUT} "${text}")
elseif(FORM STREQUAL "crlf")
  file(READ ${INPUT} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUTPUT} "${text}")
elseif(FORM STREQUAL "notes")
  # Each entry: "placegen (VERSION) DISTRIBUTION; urgency=...", its items,
  # and " -- NAME <ADDRESS>  Fri, 25 Dec 2026 12:00:00 +0000".
  file(STRINGS ${INPUT} lines)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(month_names January February March April May June July August September October
                  November December)
  set(text "placegen release notes\n======================\n")
  set(version "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^placegen \\(([^)]+)\\) ")
      set(version ${CMAKE_MATCH_1})
      set(items "")
    elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      if(version STREQUAL "")
        message(FATAL_ERROR "${INPUT}: an entry's last line before its first line")
      endif()
      list(FIND months ${CMAKE_MATCH_2} month)
      list(GET month_names ${month} month_name)
      set(heading "placegen ${version}, ${CMAKE_MATCH_1} ${month_name} ${CMAKE_MATCH_3}")
      string(REGEX REPLACE "." "-" underline "${heading}")
      string(REGEX REPLACE "^\n+" "" items "${items}")
      string(REGEX REPLACE "\n+$" "\n" items "${items}")
      string(APPEND text "\n${heading}\n${underline}\n\n${items}")
      set(version "")
    elseif(NOT version STREQUAL "")
      string(APPEND items "${line}\n")
    endif()
  endforeach()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUTPUT} "${text}")
else()
  message(FATAL_ERROR "FORM must be gzip, text, crlf or notes, not '${FORM}'")
endif()
