# One QtTest program per subsystem. Every test runs offscreen in the folder of its program,
# so window tests find the laid data; tests that touch files make their own temporary folder.
set(LAB_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_BACKEND=software"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# BESIDE <folder> puts the test program into that folder (a program's build folder), so that
# what the program finds beside itself, the test finds too.
function(lab_add_test name)
    cmake_parse_arguments(T "" "WORKING_DIRECTORY;BESIDE" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
    if(T_BESIDE)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${T_BESIDE}")
    endif()
    if(NOT T_WORKING_DIRECTORY)
        set(T_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${T_WORKING_DIRECTORY}")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LAB_TEST_ENV}" TIMEOUT 300)
endfunction()
