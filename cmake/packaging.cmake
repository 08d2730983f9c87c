# Packages, made by CPack from the install rules:
#   Debian package, from a Release build:  cpack -G DEB   (placegen_1.0_amd64.deb)
#   Windows zip, from the mingw build:     cpack -G ZIP   (placegen-1.0-win64.zip)

set(PLACEGEN_PROGRAMS placegen placegen-view)

# The zip is one flat folder, its manual pages plain text with CR LF; the
# Debian package has the usual tree, its manual pages gzipped without name
# or time (the bytes depend on the page alone).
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

# A file made at build time in the form the package ships, and installed.
set(PLACEGEN_SHIPPED_FILES)
function(placegen_ship input form output destination)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFORM=${form} -DINPUT=${input} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/shipped-file.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/shipped-file.cmake VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(PLACEGEN_SHIPPED_FILES ${PLACEGEN_SHIPPED_FILES} ${output} PARENT_SCOPE)
endfunction()

foreach(program ${PLACEGEN_PROGRAMS})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${program}.1)
    placegen_ship(${PROJECT_SOURCE_DIR}/${program}.1 ${PLACEGEN_PAGE_FORM}
                  ${PROJECT_BINARY_DIR}/${program}${PLACEGEN_PAGE_SUFFIX} ${PLACEGEN_MAN_DIR})
  endif()
endforeach()

install(FILES README.md DESTINATION ${PLACEGEN_DOC_DIR})
if(WIN32)
  # The licence travels with every copy.
  install(FILES packaging/copyright DESTINATION . RENAME copyright.txt)
else()
  install(FILES packaging/copyright DESTINATION ${PLACEGEN_DOC_DIR})
  if(NOT CPACK_PACKAGE_CONTACT)
    set(CPACK_PACKAGE_CONTACT
        "The placegen developers <maintainers@users.noreply.c-seed-18dbbb75.example>")
  endif()
  # A native Debian package (its version has no Debian revision) carries its
  # changelog as changelog.gz: one entry, for this version, dated when
  # configured (or at SOURCE_DATE_EPOCH).
  string(TIMESTAMP PLACEGEN_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${PROJECT_BINARY_DIR}/changelog
       "placegen (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
       "  * Release ${PROJECT_VERSION}.\n\n"
       " -- ${CPACK_PACKAGE_CONTACT}  ${PLACEGEN_CHANGELOG_DATE}\n")
  placegen_ship(${PROJECT_BINARY_DIR}/changelog gzip ${PROJECT_BINARY_DIR}/changelog.gz
                ${PLACEGEN_DOC_DIR})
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
    "It behaves the same at a terminal and through pipes, byte for byte, so\n"
    "batches can be scripted.")
endif()
include(CPack)
