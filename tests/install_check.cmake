# Installs the build under a fresh prefix and checks what arrived there: the
# programs, which run, and their manual pages, as in the source tree.
#   PROGRAMS: every program the build installs; PAGES: the manual pages (each
#   named for its program, in SOURCE_DIR).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected)
foreach(program ${PROGRAMS})
  list(APPEND expected ${BINDIR}/${program})
endforeach()
execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox-play --version RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "varnox-play (Varnox) 0.2\n")
  message(FATAL_ERROR "the installed varnox-play did not give its version: ${status} ${out}${err}")
endif()

foreach(page ${PAGES})
  list(APPEND expected ${MANDIR}/man1/${page}.1)
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 255 OR NOT err MATCHES "^Syntax: ")
  message(FATAL_ERROR "the installed varnox did not answer with its usage: ${status} ${err}")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox-print --help RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: varnox-print ")
  message(FATAL_ERROR "the installed varnox-print did not answer with its usage: ${status} ${out}")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox-map --version RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "varnox-map (Varnox) 0.2\n")
  message(FATAL_ERROR "the installed varnox-map did not give its version: ${status} ${out}${err}")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox-play --version RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "varnox-play (Varnox) 0.2\n")
  message(FATAL_ERROR "the installed varnox-play did not give its version: ${status} ${out}${err}")
endif()

foreach(page ${PAGES})
  file(READ ${SOURCE_DIR}/${page}.1 source_page)
  file(READ ${PREFIX}/${MANDIR}/man1/${page}.1 installed_page)
  if(NOT source_page STREQUAL installed_page)
    message(FATAL_ERROR "the installed manual page differs from ${SOURCE_DIR}/${page}.1")
  endif()
endforeach()
