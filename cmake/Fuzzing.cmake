# The fuzz build (RW_FUZZ=ON, see scripts/fuzz): everything, the framework included, is
# compiled by clang with AddressSanitizer and UndefinedBehaviorSanitizer, undefined
# behaviour stopping the run as a crash would, and with libFuzzer's coverage, so the
# fuzzers see into the framework's parsers too. The ordinary build never includes this.
# A null pointer with a size of 0 (the framework compares and copies empty blocks so)
# is not reported; a null pointer really read still crashes and is found.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "RW_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++), not ${CMAKE_CXX_COMPILER_ID}")
endif()
add_compile_options(-fsanitize=address,undefined -fno-sanitize=nonnull-attribute -fno-sanitize-recover=all
                    -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
