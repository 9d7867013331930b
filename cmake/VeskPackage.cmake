# What a Debian package of VESK holds and how it is described: `cpack -G DEB` in the build folder
# makes vesk_<version>_amd64.deb from these install rules.

set(vesk_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(vesk_font_licence "${PROJECT_SOURCE_DIR}/content/Resources/Fonts & Materials/LiberationSans-LICENSE.txt")
set(vesk_docdir ${CMAKE_INSTALL_DATADIR}/doc/vesk)
set(vesk_generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS vesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${VESK_INSTALL_CONTENTDIR})
install(FILES ${vesk_packaging}/vesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${vesk_packaging}/vesk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copyright file: the product's own paragraphs, then the paragraph of the font that the content
# ships, taken from the font's licence file (its other paragraph is about Debian's packaging of the
# font, which does not ship here).
file(READ ${vesk_packaging}/copyright copyright)
file(READ "${vesk_font_licence}" font)
string(FIND "${font}" "\nFiles: *\n" font_start)
string(FIND "${font}" "\n\nFiles: debian/*" font_end)
if(font_start EQUAL -1 OR font_end EQUAL -1)
  message(FATAL_ERROR "The font's licence file no longer has the paragraphs the copyright file "
                      "takes from it: ${vesk_font_licence}")
endif()
math(EXPR font_length "${font_end} - ${font_start}")
string(SUBSTRING "${font}" ${font_start} ${font_length} font_paragraph)
string(REPLACE "\nFiles: *\n" "\nFiles: content/Resources/Fonts?&?Materials/LiberationSans-*\n"
               font_paragraph "${font_paragraph}")
file(WRITE ${vesk_generated}/copyright "${copyright}${font_paragraph}\n")

# Debian keeps a package's history and its manual pages compressed at the highest level; gzip -n
# leaves the time out, so the same text makes the same file.
function(vesk_gzip source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(STRINGS ${vesk_packaging}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^vesk \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()
vesk_gzip(${vesk_packaging}/changelog ${vesk_generated}/changelog.gz)
vesk_gzip(${vesk_packaging}/vesk.1 ${vesk_generated}/vesk.1.gz)
install(FILES ${vesk_generated}/vesk.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vesk_generated}/copyright ${vesk_generated}/changelog.gz DESTINATION ${vesk_docdir})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${vesk_packaging}/copyright ${vesk_packaging}/changelog ${vesk_packaging}/vesk.1
             "${vesk_font_licence}")

# The packages of the libraries the program opens at run time (the global property
# VESK_OPENED_LIBRARIES, names without "lib"), each at the version its shlibs file asks for, as
# dpkg-shlibdeps would give them for a linked library.
function(vesk_opened_library_depends result)
  get_property(names GLOBAL PROPERTY VESK_OPENED_LIBRARIES)
  find_program(DPKG_QUERY dpkg-query)
  if(NOT names OR NOT DPKG_QUERY)
    return()
  endif()
  set(depends)
  foreach(name ${names})
    find_library(vesk_opened_${name} ${name} REQUIRED)
    file(REAL_PATH ${vesk_opened_${name}} file)
    execute_process(COMMAND ${DPKG_QUERY} -S ${file} OUTPUT_VARIABLE owner
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "^([^:]+):.*" "\\1" package "${owner}")
    execute_process(COMMAND ${DPKG_QUERY} --control-show ${package} shlibs
                    OUTPUT_VARIABLE shlibs COMMAND_ERROR_IS_FATAL ANY)
    if(NOT shlibs MATCHES "(^|\n)lib${name} [^ ]+ ([^\n]+)")
      message(FATAL_ERROR "${package} has no shlibs line for lib${name}: ${shlibs}")
    endif()
    list(APPEND depends "${CMAKE_MATCH_2}")
  endforeach()
  list(JOIN depends ", " joined)
  set(${result} "${joined}" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The VESK developers")
set(CPACK_PACKAGE_CONTACT "The VESK developers <dev@vesk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational application for children")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Children open chapters that play lesson videos and small educational games,\n"
       "read a paged magazine and hear narration, music and effects, and parents change\n"
       "the settings. The texts are in Romanian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.vesk.example)
# The dependencies come from the shared libraries the program links, through dpkg-shlibdeps, and
# from those it opens at run time (which dpkg-shlibdeps cannot see).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
vesk_opened_library_depends(CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
