# Lays a program's data folder beside its executable. A file named "x.jpg.svg" (or .bmp.svg,
# .png.svg) is a picture source: it is rendered into "x.jpg" at the size its <svg> declares.
# Every other file is copied as it is; README.md files are the teachers' notes and stay behind.
function(lab_lay_data target src_dir dest_dir)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${src_dir}" "${src_dir}/*")
    set(outputs)
    foreach(rel IN LISTS files)
        get_filename_component(name "${rel}" NAME)
        if(name STREQUAL "README.md")
            continue()
        endif()
        set(in "${src_dir}/${rel}")
        if(rel MATCHES "^(.*\\.(jpg|bmp|png))\\.svg$")
            set(out "${dest_dir}/${CMAKE_MATCH_1}")
            add_custom_command(OUTPUT "${out}"
                COMMAND svgrender "${in}" "${out}"
                DEPENDS "${in}" svgrender
                COMMENT "Rendering ${CMAKE_MATCH_1}" VERBATIM)
        else()
            set(out "${dest_dir}/${rel}")
            add_custom_command(OUTPUT "${out}"
                COMMAND ${CMAKE_COMMAND} -E copy "${in}" "${out}"
                DEPENDS "${in}" VERBATIM)
        endif()
        list(APPEND outputs "${out}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# Renders picture sources that are compiled into a program as resources and adds them to
# `target` under the resource prefix `prefix`: "menu/background.png.svg" becomes
# ":/prefix/background.png". A ".ppm" picture (raw pixels, for platform::StoredPicture) is
# stored as it is: the picture is drawn from where it lies in the program, with no copy and
# nothing to unpack, and only the pages of it that are drawn are read in. A source named
# "x.ppm.svg@513x681" is drawn at its own size and then stretched once, here, to the size its
# window shows it at, so that the window draws its pixels as they are.
function(lab_add_pictures target prefix)
    set(pngs)
    set(raws)
    foreach(entry IN LISTS ARGN)
        set(src "${entry}")
        set(shown)
        if(entry MATCHES "^(.*)@([0-9]+x[0-9]+)$")
            set(src "${CMAKE_MATCH_1}")
            set(shown "${CMAKE_MATCH_2}")
        endif()
        get_filename_component(name "${src}" NAME)
        string(REGEX REPLACE "\\.svg$" "" name "${name}")
        set(out "${CMAKE_CURRENT_BINARY_DIR}/pictures/${prefix}/${name}")
        add_custom_command(OUTPUT "${out}"
            COMMAND svgrender "${CMAKE_CURRENT_SOURCE_DIR}/${src}" "${out}" ${shown}
            DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${src}" svgrender
            COMMENT "Rendering ${prefix}/${name}" VERBATIM)
        if(name MATCHES "\\.ppm$")
            list(APPEND raws "${out}")
        else()
            list(APPEND pngs "${out}")
        endif()
    endforeach()
    if(pngs)
        qt_add_resources(${target} "${target}_${prefix}_pictures"
            PREFIX "/${prefix}"
            BASE "${CMAKE_CURRENT_BINARY_DIR}/pictures/${prefix}"
            FILES ${pngs})
    endif()
    if(raws)
        qt_add_resources(${target} "${target}_${prefix}_raw_pictures"
            PREFIX "/${prefix}"
            BASE "${CMAKE_CURRENT_BINARY_DIR}/pictures/${prefix}"
            OPTIONS --no-compress
            FILES ${raws})
    endif()
endfunction()
