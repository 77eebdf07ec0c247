# Writes a C++ source that holds the engine for the browser (play.wasm) as a
# byte array, for the explorer's Play section; without a module, an empty
# array and the reason the build gave.
#   cmake -DOUTPUT=module.cpp [-DMODULE=play.wasm | -DMISSING=why] -P embed_play_module.cmake
include(${CMAKE_CURRENT_LIST_DIR}/embedded_bytes.cmake)
set(body "// Written by cmake/embed_play_module.cmake: do not edit.\n")
string(APPEND body "#include \"web-play/play_section.h\"\n\n")
if(MODULE)
  embedded_bytes(${MODULE} bytes size)
  string(APPEND body "const unsigned char play_module[] = {\n${bytes}0};\n")
  string(APPEND body "const size_t play_module_size = ${size};\n")
  string(APPEND body "const char *const play_module_missing = nullptr;\n")
else()
  string(REPLACE "\\" "\\\\" MISSING "${MISSING}")
  string(REPLACE "\"" "\\\"" MISSING "${MISSING}")
  string(APPEND body "const unsigned char play_module[] = {0};\n")
  string(APPEND body "const size_t play_module_size = 0;\n")
  string(APPEND body "const char *const play_module_missing = \"${MISSING}\";\n")
endif()
write_if_changed(${OUTPUT} "${body}")
