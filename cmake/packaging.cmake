# Packages, made by CPack from the install rules:
#   Debian package, from a Release build:  cpack -G DEB   (placegen_1.0_amd64.deb)
#   Windows zip, from the mingw build:     cpack -G ZIP   (placegen-1.0-win64.zip)

set(PLACEGEN_PROGRAMS placegen)
if(TARGET placegen-view)
  list(APPEND PLACEGEN_PROGRAMS placegen-view)
endif()

# The zip is one flat folder of Windows files: its manual pages plain text,
# every text file with CR LF line ends. The Debian package has the usual tree,
# its manual pages and changelog gzipped without name or time (the bytes
# depend on the file alone), as its other documents over 4 kB.
if(WIN32)
  set(PLACEGEN_DOC_DIR .)
  set(PLACEGEN_MAN_DIR .)
  set(PLACEGEN_PAGE_FORM text)
  set(PLACEGEN_PAGE_SUFFIX .txt)
else()
  set(PLACEGEN_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
  set(PLACEGEN_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man1)
  set(PLACEGEN_PAGE_FORM gzip)
  set(PLACEGEN_PAGE_SUFFIX .1.gz)
endif()

# The release notes, packaging/changelog, are kept in Debian's form. Their
# newest entry is this version's, and its date is the packages' date: CPack
# stamps the Debian package's files with it (SOURCE_DATE_EPOCH, unless the
# environment gives one), so that two builds of one commit give the same bytes.
set(PLACEGEN_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PLACEGEN_CHANGELOG})
file(STRINGS ${PLACEGEN_CHANGELOG} PLACEGEN_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT PLACEGEN_CHANGELOG_HEAD MATCHES "^placegen \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog must begin with an entry 'placegen (VERSION) ...'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is for ${CMAKE_MATCH_1}, "
                      "the project's version is ${PROJECT_VERSION}: add an entry for it")
endif()
file(STRINGS ${PLACEGEN_CHANGELOG} PLACEGEN_CHANGELOG_TRAILER REGEX "^ -- " LIMIT_COUNT 1)
set(PLACEGEN_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT PLACEGEN_CHANGELOG_TRAILER MATCHES
   ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
  message(FATAL_ERROR "packaging/changelog: no date as 'Fri, 25 Dec 2026 12:00:00 +0000' "
                      "in the newest entry's last line")
endif()
list(FIND PLACEGEN_MONTHS ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
# Days since 1970-01-01 of a date of the proleptic Gregorian calendar, the
# year taken to begin in March so that the leap day comes last.
set(year ${CMAKE_MATCH_3})
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR PLACEGEN_RELEASE_EPOCH
  "((${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
     + (153 * ((${month} + 9) % 12) + 2) / 5 + ${CMAKE_MATCH_1} - 1 - 719468) * 86400
    + 1${CMAKE_MATCH_4} % 100 * 3600 + 1${CMAKE_MATCH_5} % 100 * 60 + 1${CMAKE_MATCH_6} % 100)
   - (${CMAKE_MATCH_7}1) * (1${CMAKE_MATCH_8} % 100 * 3600 + 1${CMAKE_MATCH_9} % 100 * 60)")
file(WRITE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  set(ENV{SOURCE_DATE_EPOCH} ${PLACEGEN_RELEASE_EPOCH})\n"
     "endif()\n")
# The zip's README.txt names placegen-view.exe, which a build without zlib
# for mingw-w64 lacks: such a build makes no zip.
if(WIN32 AND NOT TARGET placegen-view)
  file(APPEND ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake
       "message(FATAL_ERROR \"The Windows zip needs placegen-view.exe, which this build left "
       "out for want of zlib for mingw-w64: apt-get install libz-mingw-w64-dev, then configure "
       "${PROJECT_BINARY_DIR} again.\")\n")
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

# A file made at build time in the form the package ships, and installed.
set(PLACEGEN_SHIPPED_FILES)
function(placegen_ship input form output destination)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFORM=${form} -DINPUT=${input} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/shipped-file.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/shipped-file.cmake
            ${PROJECT_SOURCE_DIR}/cmake/ascii-glyphs.tmac VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(PLACEGEN_SHIPPED_FILES ${PLACEGEN_SHIPPED_FILES} ${output} PARENT_SCOPE)
endfunction()

# A program whose manual page tells of what Windows lacks (signals, TERM,
# terminal emulators) has a manual of its own for the Windows console,
# packaging/PROGRAM-windows.txt; the package test holds it to the page's keys
# and messages.
foreach(program ${PLACEGEN_PROGRAMS})
  if(WIN32 AND EXISTS ${PROJECT_SOURCE_DIR}/packaging/${program}-windows.txt)
    placegen_ship(${PROJECT_SOURCE_DIR}/packaging/${program}-windows.txt crlf
                  ${PROJECT_BINARY_DIR}/${program}.txt .)
  elseif(EXISTS ${PROJECT_SOURCE_DIR}/${program}.1)
    placegen_ship(${PROJECT_SOURCE_DIR}/${program}.1 ${PLACEGEN_PAGE_FORM}
                  ${PROJECT_BINARY_DIR}/${program}${PLACEGEN_PAGE_SUFFIX} ${PLACEGEN_MAN_DIR})
  endif()
endforeach()

# What a user reads: a README of their own (not the developer's one of the
# tree), the licence and the release notes; the bash completion of both
# commands goes where bash-completion loads it from on demand.
if(WIN32)
  placegen_ship(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt crlf
                ${PROJECT_BINARY_DIR}/README.txt .)
  # The licence travels with every copy, as the tree has it (not in the
  # Debian package's machine-readable form), and the release notes as plain
  # notes (not in Debian's changelog form).
  placegen_ship(${PROJECT_SOURCE_DIR}/LICENSE crlf ${PROJECT_BINARY_DIR}/LICENSE.txt .)
  placegen_ship(${PLACEGEN_CHANGELOG} notes ${PROJECT_BINARY_DIR}/release-notes.txt .)
else()
  file(SIZE ${PROJECT_SOURCE_DIR}/packaging/README.md PLACEGEN_README_SIZE)
  if(PLACEGEN_README_SIZE GREATER 4096)
    placegen_ship(${PROJECT_SOURCE_DIR}/packaging/README.md gzip
                  ${PROJECT_BINARY_DIR}/README.md.gz ${PLACEGEN_DOC_DIR})
  else()
    install(FILES packaging/README.md DESTINATION ${PLACEGEN_DOC_DIR})
  endif()
  install(FILES packaging/copyright DESTINATION ${PLACEGEN_DOC_DIR})
  install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME placegen)
  # A native Debian package (its version has no Debian revision) carries its
  # changelog as changelog.gz.
  placegen_ship(${PLACEGEN_CHANGELOG} gzip ${PROJECT_BINARY_DIR}/changelog.gz ${PLACEGEN_DOC_DIR})
  # A stripped program also loses the compilers' notes, as Debian strips.
  if(CMAKE_OBJCOPY)
    foreach(program ${PLACEGEN_PROGRAMS})
      install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
    endforeach()
  endif()
  foreach(program ${PLACEGEN_PROGRAMS})
    install(FILES packaging/bash-completion/${program}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  endforeach()
  if(NOT CPACK_PACKAGE_CONTACT)
    set(CPACK_PACKAGE_CONTACT
        "The placegen developers <maintainers@users.noreply.c-seed-18dbbb75.example>")
  endif()
endif()

# Each .exe carries a version resource: its Properties show the name, the
# description and the version.
if(WIN32)
  enable_language(RC)
  set(PLACEGEN_RC_DESCRIPTION_placegen "Scatter derelict objects through a box of 3-D space")
  set(PLACEGEN_RC_DESCRIPTION_placegen-view "Draw a placegen list file as a picture or a scene")
  foreach(program ${PLACEGEN_PROGRAMS})
    set(PLACEGEN_RC_NAME ${program})
    set(PLACEGEN_RC_DESCRIPTION ${PLACEGEN_RC_DESCRIPTION_${program}})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/version.rc.in
                   ${PROJECT_BINARY_DIR}/${program}-version.rc @ONLY)
    target_sources(${program} PRIVATE ${PROJECT_BINARY_DIR}/${program}-version.rc)
  endforeach()
endif()
add_custom_target(shipped_files ALL DEPENDS ${PLACEGEN_SHIPPED_FILES})

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scatter derelict objects through a box of 3-D space")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # A tool for laying out 3-D scenes, not a game to play.
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Laid out as the package shows it: lines under 80 columns, an empty line
  # between paragraphs.
  string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "placegen places wreck fragments and junk pieces at random in a box of\n"
    "three-dimensional space, for people who lay out 3-D scenes. Each batch asks\n"
    "for a centre, three radii, a type name and a count, then writes one line per\n"
    "object, with its position and two angles, to derelout.txt in the working\n"
    "directory.\n"
    "\n"
    "Answers can be typed, with line editing, or piped in, so that batches can\n"
    "be scripted. Typed characters are stored as their code page 437 bytes,\n"
    "piped bytes as they are. placegen-view draws such a file as an SVG\n"
    "picture or writes it as a glTF scene.")
endif()
include(CPack)
