# One update of UpdatePatchedJuceTest.cmake's copy, in a process of its own (a failed patch
# stops it with a fatal error).
include(${RW_CMAKE_DIR}/UpdatePatchedJuce.cmake)
rw_update_patched_juce(SYSTEM_MODULES ${system} CONFIG_DIR ${config} DESTINATION ${copy}
    PATCH_PROGRAM ${RW_PATCH_PROGRAM} PATCHES ${patch})
