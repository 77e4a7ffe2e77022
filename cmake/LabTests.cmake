# One QtTest program per subsystem. Every test runs offscreen in the folder of its program,
# so window tests find the laid data; tests that touch files make their own temporary folder.
set(LAB_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_BACKEND=software"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# Activation tests run a second time as <name>_wm on an X display of their own with a window
# manager (tools/wmrun.sh), where a window gets the activation back when a box over it closes.
set(LAB_WM_TEST_ENV
    "QT_QPA_PLATFORM=xcb"
    # The keyboard library reads a string past its end under the strict checks.
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# Where the build folder lies for a test program: a Windows one under Wine sees the host's
# files on the drive Z:, and a test that works in a folder on C: must name the drive.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(LAB_TEST_DRIVE "Z:")
else()
    set(LAB_TEST_DRIVE "")
endif()

# BESIDE <folder> puts the test program into that folder (a program's build folder), so that
# what the program finds beside itself, the test finds too. ACTIVATION adds the run under a
# window manager.
function(lab_add_test name)
    cmake_parse_arguments(T "ACTIVATION" "WORKING_DIRECTORY;BESIDE" "SOURCES;LIBS" ${ARGN})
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
    if(T_ACTIVATION)
        # The cross build's emulator is not put before a command that is a script: name it.
        add_test(NAME ${name}_wm COMMAND "${PROJECT_SOURCE_DIR}/tools/wmrun.sh"
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>
                 WORKING_DIRECTORY "${T_WORKING_DIRECTORY}")
        # Alone: on a loaded machine the window manager hands the focus on late.
        set_tests_properties(${name}_wm PROPERTIES ENVIRONMENT "${LAB_WM_TEST_ENV}" TIMEOUT 300
                             LABELS wm RUN_SERIAL TRUE)
    endif()
endfunction()
