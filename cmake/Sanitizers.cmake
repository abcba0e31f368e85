# -DRW_SANITIZE=thread (or address) builds everything, the JUCE library included, with
# that sanitizer, so a report names the frames on both sides. Used in a build folder of
# its own (./scripts/sanitize): the flags change every object file.
set(RW_SANITIZE "" CACHE STRING "Sanitizer for every target: empty, thread or address")
set_property(CACHE RW_SANITIZE PROPERTY STRINGS "" thread address)

if(RW_SANITIZE STREQUAL "thread")
    set(RW_SANITIZE_FLAGS -fsanitize=thread)
elseif(RW_SANITIZE STREQUAL "address")
    set(RW_SANITIZE_FLAGS -fsanitize=address -fsanitize-address-use-after-scope)
elseif(NOT RW_SANITIZE STREQUAL "")
    message(FATAL_ERROR "RW_SANITIZE must be empty, thread or address, not '${RW_SANITIZE}'")
endif()

if(RW_SANITIZE_FLAGS)
    # Frame pointers and line tables keep the reports readable in an optimised build.
    add_compile_options(${RW_SANITIZE_FLAGS} -fno-omit-frame-pointer -g)
    add_link_options(${RW_SANITIZE_FLAGS})
endif()
