# The routing grid's block images, drawn from the table of block kinds at build time:
# icons as SVG entries, backgrounds and menu icons as PNGs rendered from SVG. Appends
# to RW_ENTRIES and RW_ENTRY_FILES of the skin archive.
set(RW_GRID_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/skin-grid/block_kinds.txt)
set(RW_GRID_GEN ${CMAKE_CURRENT_BINARY_DIR}/grid_gen)
file(STRINGS ${RW_GRID_TABLE} RW_GRID_ROWS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RW_GRID_TABLE})
set(RW_GRID_DRAWINGS "")
set(RW_GRID_PNGS "")
foreach(row ${RW_GRID_ROWS})
    string(REGEX REPLACE "\\|.*" "" kind "${row}")
    foreach(svg svg/grid/${kind}.svg svg/grid/${kind}_bypassed.svg)
        list(APPEND RW_GRID_DRAWINGS ${RW_GRID_GEN}/${svg})
        list(APPEND RW_ENTRIES "${svg}=${RW_GRID_GEN}/${svg}")
    endforeach()
    foreach(pair "bg/${kind}|png/grid/${kind}" "bg/${kind}_bypassed|png/grid/${kind}_bypassed"
                 "menu/${kind}|png/grid/menu/${kind}")
        string(REPLACE "|" ";" parts "${pair}")
        list(GET parts 0 src)
        list(GET parts 1 png)
        list(APPEND RW_GRID_DRAWINGS ${RW_GRID_GEN}/${src}.svg)
        get_filename_component(png_dir ${RW_STAGE}/${png}.png DIRECTORY)
        add_custom_command(OUTPUT ${RW_STAGE}/${png}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
            COMMAND rigwright_skinpack png ${RW_GRID_GEN}/${src}.svg ${RW_STAGE}/${png}.png
            DEPENDS rigwright_skinpack ${RW_GRID_GEN}/${src}.svg
            VERBATIM)
        list(APPEND RW_GRID_PNGS ${RW_STAGE}/${png}.png)
        list(APPEND RW_ENTRIES "${png}.png=${RW_STAGE}/${png}.png")
    endforeach()
endforeach()
add_custom_command(OUTPUT ${RW_GRID_DRAWINGS}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_grid_skin.py ${RW_GRID_TABLE} ${RW_GRID_GEN}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_grid_skin.py ${RW_GRID_TABLE}
    COMMENT "Drawing the grid's block images" VERBATIM)
list(APPEND RW_ENTRY_FILES ${RW_GRID_DRAWINGS} ${RW_GRID_PNGS})
