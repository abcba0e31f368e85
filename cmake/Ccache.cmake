# Use ccache for every compile when it is installed. Paths below the source tree are
# hashed relative to it, so another checkout of the project reuses the same cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(RW_CCACHE ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${RW_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${RW_CCACHE})
endif()
