# Run at build time: cmake -DFORM=gzip|text -DINPUT=file -DOUTPUT=file -P shipped-file.cmake
#   gzip: INPUT compressed at the highest level, without its name and time;
#   text: INPUT, a manual page, rendered as plain ASCII text with CR LF line ends.
if(FORM STREQUAL "gzip")
  find_program(PLACEGEN_GZIP gzip REQUIRED)
  execute_process(COMMAND ${PLACEGEN_GZIP} -9n -c ${INPUT} OUTPUT_FILE ${OUTPUT}
                  COMMAND_ERROR_IS_FATAL ANY)
elseif(FORM STREQUAL "text")
  find_program(PLACEGEN_GROFF groff REQUIRED)
  # -c: no escape sequences; -b -u -o: no overstriking (backspaces) at all.
  execute_process(COMMAND ${PLACEGEN_GROFF} -man -Tascii -P-c -P-b -P-u -P-o ${INPUT}
                  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUTPUT} "${text}")
else()
  message(FATAL_ERROR "FORM must be gzip or text, not '${FORM}'")
endif()
