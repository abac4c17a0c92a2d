# Fails when a source below FOLDER includes a project header from outside the folders in ALLOWED. With BESIDE on, a
# source may also include a header that stands beside it.
string(REPLACE "," "|" allowed "${ALLOWED}")
file(GLOB_RECURSE sources ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^#include \"")
  list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed})/")
  if(BESIDE)
    list(FILTER includes EXCLUDE REGEX "^#include \"[^/\"]+\"")
  endif()
  if(includes)
    message(SEND_ERROR "${source} reaches outside the layers that it may use: ${includes}")
  endif()
endforeach()
