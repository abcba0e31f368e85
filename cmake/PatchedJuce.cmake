# The framework is compiled from a copy of Debian's JUCE modules with the patches of
# cmake/juce-patches/ applied, so that every target sees the patched headers. The copy is brought
# up to date when a patch or any file of the installed JUCE changes (UpdatePatchedJuce.cmake).
find_path(RW_JUCE_SYSTEM_MODULES juce_core/juce_core.h
    PATHS /usr/share/juce/modules NO_DEFAULT_PATH REQUIRED)
find_path(RW_JUCE_SYSTEM_CONFIG_DIR JUCEConfig.cmake
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake/JUCE-7.0.5 /usr/lib/cmake/JUCE-7.0.5
    NO_DEFAULT_PATH REQUIRED)
find_program(RW_PATCH_PROGRAM patch REQUIRED)

file(GLOB RW_JUCE_PATCHES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/juce-patches/*.patch)
list(SORT RW_JUCE_PATCHES)
set(RW_JUCE_PATCHED ${CMAKE_BINARY_DIR}/juce-patched)

# Any change of the installed modules or of a patch runs the configuration again, and with it
# the update of the copy.
file(GLOB_RECURSE _juce_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${RW_JUCE_SYSTEM_MODULES}/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_juce_files} ${RW_JUCE_PATCHES}
    ${RW_JUCE_SYSTEM_CONFIG_DIR}/JUCEConfig.cmake ${RW_JUCE_SYSTEM_CONFIG_DIR}/JUCEConfigVersion.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/UpdatePatchedJuce.cmake)
rw_update_patched_juce(SYSTEM_MODULES ${RW_JUCE_SYSTEM_MODULES} CONFIG_DIR ${RW_JUCE_SYSTEM_CONFIG_DIR}
    DESTINATION ${RW_JUCE_PATCHED} PATCH_PROGRAM ${RW_PATCH_PROGRAM} PATCHES ${RW_JUCE_PATCHES})

set(JUCE_DIR ${RW_JUCE_PATCHED}/cmake CACHE PATH "The patched copy of JUCE's package config" FORCE)
find_package(JUCE CONFIG REQUIRED PATHS ${RW_JUCE_PATCHED}/cmake NO_DEFAULT_PATH)
