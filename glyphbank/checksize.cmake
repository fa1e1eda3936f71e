# TOVI Theme Studio
# Refuses a glyph image of any size but the one glyphbank's layout expects:
# cmake -DIMAGE=<file> -DSIZE=<bytes> -P checksize.cmake
file(SIZE "${IMAGE}" actual)
if(NOT actual EQUAL SIZE)
  file(REMOVE "${IMAGE}")
  message(FATAL_ERROR "${IMAGE} is ${actual} bytes, not ${SIZE}: the glyph image layout changed")
endif()
