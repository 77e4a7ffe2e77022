# cmake -DLUPDATE=... -DTS=... -DWORK=... -DSOURCES="a;b" -P checktranslations.cmake
# Fails when the code holds a text that the kept translation lacks or leaves unfinished, or
# when the translation still holds a text the code no longer has.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
configure_file("${TS}" "${WORK}/${name}" COPYONLY)
execute_process(COMMAND "${LUPDATE}" ${SOURCES} -ts "${WORK}/${name}" -locations none
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}")
endif()
file(READ "${WORK}/${name}" updated)
string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"[^<]*" missing "${updated}")
list(LENGTH missing count)
if(count GREATER 0)
    string(REGEX MATCHALL "<source>[^<]*</source>\n[^\n]*type=\"(unfinished|vanished|obsolete)\"" which "${updated}")
    message(FATAL_ERROR "${count} texts untranslated or no longer in the code:\n${which}\n"
                        "Run: cmake --build build --target update_translations, then translate.")
endif()
message(STATUS "every text of the reader is translated")
