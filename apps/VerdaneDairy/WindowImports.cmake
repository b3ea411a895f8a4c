# Writes the dynamic list of the program's exports: the symbols of the verdane namespace that the
# window module leaves undefined, which it takes from the program when it loads.
#   cmake -DNM=nm -DMODULE=VerdaneDairyWindow.so -DOUT=window-imports.list -P WindowImports.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
                OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REGEX MATCHALL "[^ \n]*7verdane[^ \n@]*" symbols "${undefined}")
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
set(text "{\n")
foreach(symbol IN LISTS symbols)
    string(APPEND text "  ${symbol};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
