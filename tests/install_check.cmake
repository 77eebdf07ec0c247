# Installs the build under a fresh prefix and checks what arrived there: the
# programs, which run, and their manual pages, as in the source tree.
#   PROGRAMS: every program the build installs, each with its manual page
#   (named for it, in SOURCE_DIR).
# With FRESH_BUILD set, the build is first made there from SOURCE_DIR, of
# the targets in TARGETS only, without the test suite, as the README's first
# command makes it.
if(FRESH_BUILD)
  file(REMOVE_RECURSE ${FRESH_BUILD})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${FRESH_BUILD} -DVARNOX_TESTS=OFF
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(status EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${FRESH_BUILD} -j 2 --target ${TARGETS}
      RESULT_VARIABLE status OUTPUT_QUIET)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build of ${TARGETS} in ${FRESH_BUILD} failed: ${status}")
  endif()
  set(BUILD_DIR ${FRESH_BUILD})
endif()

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
  list(APPEND expected ${BINDIR}/${program} ${MANDIR}/man1/${program}.1)
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

# Each installed program answers: varnox with its usage, the companions
# with their version.
foreach(program ${PROGRAMS})
  if(program STREQUAL "varnox")
    execute_process(COMMAND ${PREFIX}/${BINDIR}/varnox RESULT_VARIABLE status
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 255 OR NOT err MATCHES "^Syntax: ")
      message(FATAL_ERROR "the installed varnox did not answer with its usage: ${status} ${err}")
    endif()
  else()
    execute_process(COMMAND ${PREFIX}/${BINDIR}/${program} --version RESULT_VARIABLE status
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "${program} (Varnox) 0.2\n")
      message(FATAL_ERROR "the installed ${program} did not give its version: ${status} ${out}${err}")
    endif()
  endif()
  file(READ ${SOURCE_DIR}/${program}.1 source_page)
  file(READ ${PREFIX}/${MANDIR}/man1/${program}.1 installed_page)
  if(NOT source_page STREQUAL installed_page)
    message(FATAL_ERROR "the installed manual page differs from ${SOURCE_DIR}/${program}.1")
  endif()
endforeach()
