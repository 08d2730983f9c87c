# Run at build time: cmake -DFORM=gzip|text|crlf -DINPUT=file -DOUTPUT=file -P shipped-file.cmake
#   gzip: INPUT compressed at the highest level, without its name and time;
#   text: INPUT, a manual page, rendered as plain ASCII text with CR LF line ends;
#   crlf: INPUT, a text file, with CR LF line ends.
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
else()
  message(FATAL_ERROR "FORM must be gzip, text or crlf, not '${FORM}'")
endif()
