# The patched copy of the framework follows every file of the installed modules and of the
# package's config, not only juce_core.h: an update reaches the copy and keeps the patch, and
# what the update left alone keeps its time (no rebuild for it). Run by ctest as
#   cmake -DRW_CMAKE_DIR=<cmake/> -DRW_PATCH_PROGRAM=<patch> -DRW_WORK_DIR=<scratch> -P <this file>
include(${RW_CMAKE_DIR}/UpdatePatchedJuce.cmake)

set(work ${RW_WORK_DIR})
set(system ${work}/system)
set(config ${work}/config)
set(copy ${work}/copy)
set(old_time 1000000000)
file(REMOVE_RECURSE ${work})

file(WRITE ${system}/juce_core/juce_core.h "core\n")
file(WRITE ${system}/juce_core/juce_gone.h "gone\n")
file(WRITE ${system}/juce_core/text/juce_String.cpp "size\ncopy\n")
file(WRITE ${system}/juce_gui_basics/juce_gui_basics.h "gui 1\n")
file(WRITE ${config}/JUCEConfig.cmake "include(\${CMAKE_CURRENT_LIST_DIR}/JUCEHelpers.cmake)\nset(modules ${system})\n")
file(WRITE ${config}/JUCEConfigVersion.cmake "set(PACKAGE_VERSION 7.0.5)\n")
set(patch ${work}/0001-checked.patch)
file(WRITE ${patch} "--- a/juce_core/text/juce_String.cpp\n+++ b/juce_core/text/juce_String.cpp\n@@ -1,2 +1,2 @@\n size\n-copy\n+checked copy\n")

macro(update)
    rw_update_patched_juce(SYSTEM_MODULES ${system} CONFIG_DIR ${config} DESTINATION ${copy}
        PATCH_PROGRAM ${RW_PATCH_PROGRAM} PATCHES ${patch})
endmacro()

function(expect_content name expected)
    if(NOT EXISTS ${copy}/${name})
        message(SEND_ERROR "${name} is not in the copy")
        return()
    endif()
    file(READ ${copy}/${name} held)
    if(NOT held STREQUAL expected)
        message(SEND_ERROR "${name} holds '${held}', not '${expected}'")
    endif()
endfunction()

function(expect_time name untouched)
    file(TIMESTAMP ${copy}/${name} time "%s" UTC)
    if(untouched AND NOT time EQUAL old_time)
        message(SEND_ERROR "${name} was written again though it did not change")
    elseif(NOT untouched AND NOT time GREATER old_time)
        message(SEND_ERROR "${name} changed but kept its old time: what includes it would not be rebuilt")
    endif()
endfunction()

function(age_copy)
    file(GLOB_RECURSE copied LIST_DIRECTORIES false ${copy}/modules/* ${copy}/cmake/*)
    execute_process(COMMAND touch -d @${old_time} ${copied} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "could not set the copy's times")
    endif()
endfunction()

# The first copy: patched, and its config pointed at it.
update()
expect_content(modules/juce_core/text/juce_String.cpp "size\nchecked copy\n")
expect_content(modules/juce_gui_basics/juce_gui_basics.h "gui 1\n")
expect_content(cmake/JUCEConfig.cmake "include(${config}/JUCEHelpers.cmake)\nset(modules ${copy}/modules)\n")
expect_content(cmake/JUCEConfigVersion.cmake "set(PACKAGE_VERSION 7.0.5)\n")

# An update that leaves juce_core.h alone: a changed file, a new one, one removed.
age_copy()
file(WRITE ${system}/juce_gui_basics/juce_gui_basics.h "gui 2\n")
file(WRITE ${system}/juce_gui_basics/juce_new.h "new\n")
file(REMOVE ${system}/juce_core/juce_gone.h)
update()
expect_content(modules/juce_gui_basics/juce_gui_basics.h "gui 2\n")
expect_time(modules/juce_gui_basics/juce_gui_basics.h FALSE)
expect_content(modules/juce_gui_basics/juce_new.h "new\n")
if(EXISTS ${copy}/modules/juce_core/juce_gone.h)
    message(SEND_ERROR "a file the update removed stays in the copy")
endif()
expect_content(modules/juce_core/text/juce_String.cpp "size\nchecked copy\n")
expect_time(modules/juce_core/text/juce_String.cpp TRUE)
expect_time(modules/juce_core/juce_core.h TRUE)

# An update of the package's config alone.
age_copy()
file(WRITE ${config}/JUCEConfigVersion.cmake "set(PACKAGE_VERSION 7.0.5) # ds-2\n")
update()
expect_content(cmake/JUCEConfigVersion.cmake "set(PACKAGE_VERSION 7.0.5) # ds-2\n")
expect_time(modules/juce_core/juce_core.h TRUE)

# Nothing changed: nothing is written.
age_copy()
update()
expect_time(modules/juce_gui_basics/juce_gui_basics.h TRUE)
expect_time(modules/juce_core/text/juce_String.cpp TRUE)

# A changed patch.
file(WRITE ${patch} "--- a/juce_core/text/juce_String.cpp\n+++ b/juce_core/text/juce_String.cpp\n@@ -1,2 +1,2 @@\n size\n-copy\n+checked copy, sized alike\n")
update()
expect_content(modules/juce_core/text/juce_String.cpp "size\nchecked copy, sized alike\n")
expect_time(modules/juce_core/text/juce_String.cpp FALSE)
expect_time(modules/juce_core/juce_core.h TRUE)

# A patch that no longer applies stops the configuration and leaves the copy as it was.
file(WRITE ${system}/juce_core/text/juce_String.cpp "other\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DRW_CMAKE_DIR=${RW_CMAKE_DIR} -DRW_PATCH_PROGRAM=${RW_PATCH_PROGRAM}
    -Dsystem=${system} -Dconfig=${config} -Dcopy=${copy} -Dpatch=${patch}
    -P ${CMAKE_CURRENT_LIST_DIR}/UpdatePatchedJuceOnce.cmake
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE errors)
string(REGEX REPLACE "[ \t\r\n]+" " " errors "${errors}") # the message is wrapped
if(rc EQUAL 0 OR NOT errors MATCHES "does not apply")
    message(SEND_ERROR "a patch that does not apply was not reported: ${errors}")
endif()
expect_content(modules/juce_core/text/juce_String.cpp "size\nchecked copy, sized alike\n")
if(EXISTS ${copy}.new)
    message(SEND_ERROR "the half-made copy stays beside the copy")
endif()

file(REMOVE_RECURSE ${work})
