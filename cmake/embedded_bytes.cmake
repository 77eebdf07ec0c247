# What the scripts that embed files in the programs share, included by each.

# Sets VAR to the bytes of FILE as a C++ array's elements ("0x3c,", twelve
# to a line) and SIZE_VAR to their count.
function(embedded_bytes file var size_var)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  set(${var} "${bytes}" PARENT_SCOPE)
  set(${size_var} ${size} PARENT_SCOPE)
endfunction()

# Writes TEXT to FILE only when it differs from what FILE holds, so that an
# unchanged source is not compiled again.
function(write_if_changed file text)
  file(WRITE ${file}.new "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file}.new ${file})
  file(REMOVE ${file}.new)
endfunction()
