# From the module's undefined dynamic symbols, those of our own code (their
# mangled names hold the namespace "7tessaro"): a linker response file that
# makes the program link them in (--undefined) and a dynamic list that
# exports exactly them.
#   cmake -DNM=nm -DMODULE=tessaro-geo.so -DNEEDS=out.rsp -DEXPORTS=out.list -P module_needs.cmake
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${MODULE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(needs "")
set(exports "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^(_Z[^ @]*7tessaro[^ @]*)[@ ]")
    string(APPEND needs "--undefined=${CMAKE_MATCH_1}\n")
    string(APPEND exports "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND exports "};\n")
if(needs STREQUAL "")
  message(FATAL_ERROR "${MODULE} needs nothing of the program: the symbol listing is not what was expected")
endif()
file(WRITE ${NEEDS} "${needs}")
file(WRITE ${EXPORTS} "${exports}")
