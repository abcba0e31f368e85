# The framework is compiled from a copy of Debian's JUCE modules with the patches of
# cmake/juce-patches/ applied, so that every target sees the patched headers. The copy is made
# anew when a patch or the installed JUCE changes.
find_path(RW_JUCE_SYSTEM_MODULES juce_core/juce_core.h
    PATHS /usr/share/juce/modules NO_DEFAULT_PATH REQUIRED)
find_path(RW_JUCE_SYSTEM_CONFIG_DIR JUCEConfig.cmake
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake/JUCE-7.0.5 /usr/lib/cmake/JUCE-7.0.5
    NO_DEFAULT_PATH REQUIRED)
find_program(RW_PATCH_PROGRAM patch REQUIRED)

file(GLOB RW_JUCE_PATCHES ${CMAKE_CURRENT_SOURCE_DIR}/cmake/juce-patches/*.patch)
list(SORT RW_JUCE_PATCHES)
set(RW_JUCE_PATCHED ${CMAKE_BINARY_DIR}/juce-patched)

file(SHA256 ${RW_JUCE_SYSTEM_MODULES}/juce_core/juce_core.h _stamp)
foreach(patch IN LISTS RW_JUCE_PATCHES)
    file(SHA256 ${patch} _hash)
    string(APPEND _stamp " ${_hash}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patch})
endforeach()
set(_old_stamp "")
if(EXISTS ${RW_JUCE_PATCHED}/stamp)
    file(READ ${RW_JUCE_PATCHED}/stamp _old_stamp)
endif()

if(NOT _old_stamp STREQUAL _stamp)
    message(STATUS "Copying JUCE's modules to ${RW_JUCE_PATCHED} and patching them")
    file(REMOVE_RECURSE ${RW_JUCE_PATCHED})
    file(COPY ${RW_JUCE_SYSTEM_MODULES}/ DESTINATION ${RW_JUCE_PATCHED}/modules)
    foreach(patch IN LISTS RW_JUCE_PATCHES)
        execute_process(COMMAND ${RW_PATCH_PROGRAM} -p1 --batch --forward --quiet -i ${patch}
            WORKING_DIRECTORY ${RW_JUCE_PATCHED}/modules RESULT_VARIABLE _rc)
        if(NOT _rc EQUAL 0)
            file(REMOVE_RECURSE ${RW_JUCE_PATCHED})
            message(FATAL_ERROR "${patch} does not apply to the JUCE in ${RW_JUCE_SYSTEM_MODULES}")
        endif()
    endforeach()
    # Debian's package config, pointed at the patched copy.
    file(READ ${RW_JUCE_SYSTEM_CONFIG_DIR}/JUCEConfig.cmake _config)
    string(REPLACE "${RW_JUCE_SYSTEM_MODULES}" "${RW_JUCE_PATCHED}/modules" _config "${_config}")
    string(REPLACE "\${CMAKE_CURRENT_LIST_DIR}/" "${RW_JUCE_SYSTEM_CONFIG_DIR}/" _config "${_config}")
    file(WRITE ${RW_JUCE_PATCHED}/cmake/JUCEConfig.cmake "${_config}")
    file(COPY ${RW_JUCE_SYSTEM_CONFIG_DIR}/JUCEConfigVersion.cmake DESTINATION ${RW_JUCE_PATCHED}/cmake)
    file(WRITE ${RW_JUCE_PATCHED}/stamp "${_stamp}")
endif()

set(JUCE_DIR ${RW_JUCE_PATCHED}/cmake CACHE PATH "The patched copy of JUCE's package config" FORCE)
find_package(JUCE CONFIG REQUIRED PATHS ${RW_JUCE_PATCHED}/cmake NO_DEFAULT_PATH)
