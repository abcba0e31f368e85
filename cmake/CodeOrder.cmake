# An idle editor runs a few hundred functions 30 times a second, spread over a program of
# 20 MB: between two ticks other programs push them out of the processor's caches, and
# the tick spends most of its time fetching its own code from cold pages. Linked next to
# each other (the list in cmake/idle-code.order, made by scripts/order-idle-code) they
# fill a few dozen pages instead of a few hundred.
#
# Every function gets a section of its own so that the linker can place it; gold places
# the listed sections first. Without gold the application links in the usual order and
# only runs slower.
add_compile_options(-ffunction-sections)

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=gold" RW_HAVE_GOLD)
if(NOT RW_HAVE_GOLD)
    message(WARNING "GNU gold not found (Debian's binutils): the application links without its idle code order")
endif()

# Links `target` with the functions named in `list` (one mangled name per line, # comments)
# placed first, in the list's order.
function(rw_order_code target list)
    if(NOT RW_HAVE_GOLD)
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} names REGEX "^[^#]")
    # gold orders sections, and -ffunction-sections names each after its function.
    list(TRANSFORM names PREPEND ".text.")
    list(JOIN names "\n" sections)
    set(ordering ${CMAKE_CURRENT_BINARY_DIR}/${target}.section-order)
    # Written only when it changes, so that configuring again does not relink.
    file(CONFIGURE OUTPUT ${ordering} CONTENT "${sections}\n" @ONLY)
    target_link_options(${target} PRIVATE -fuse-ld=gold "LINKER:--section-ordering-file=${ordering}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ordering})
endfunction()
