# The README's pictures in docs/ are the screenshot step's own.
#   cmake -DSHOTS=<build>/screenshots -DDOCS=<source>/docs -P Gallery.cmake          checks
#   cmake -DSHOTS=... -DDOCS=... -DUPDATE=ON -P Gallery.cmake                       copies
# A picture in docs/ that the step did not make (one taken on another system) is left alone.
file(GLOB pictures RELATIVE "${DOCS}" "${DOCS}/*.png")
set(compared 0)
set(stale "")
foreach(picture IN LISTS pictures)
    if(NOT EXISTS "${SHOTS}/${picture}")
        continue()
    endif()
    math(EXPR compared "${compared} + 1")
    if(UPDATE)
        file(COPY_FILE "${SHOTS}/${picture}" "${DOCS}/${picture}" ONLY_IF_DIFFERENT)
        continue()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SHOTS}/${picture}"
                            "${DOCS}/${picture}" RESULT_VARIABLE differs)
    if(differs)
        list(APPEND stale "${picture}")
    endif()
endforeach()
if(compared EQUAL 0)
    message(FATAL_ERROR "No picture of ${DOCS} was made in ${SHOTS}: run the screenshot step first")
endif()
if(stale)
    list(JOIN stale ", " stale)
    message(FATAL_ERROR "docs/ differs from the screenshot step: ${stale}\n"
                        "Look at the new pictures in ${SHOTS}, then run tools/gallery.sh")
endif()
message(STATUS "${compared} pictures of docs/ are the screenshot step's")
