#include "core/ProgramVersion.h"

#include <gtest/gtest.h>

// CMake reads the project's version out of the header; a header edit its pattern no
// longer matches would leave the build and the program with two versions.
TEST (ProgramVersion, TheBuildTakesTheProgramsVersion)
{
    EXPECT_EQ (ProgramVersion::Text(), RW_PROJECT_VERSION);
    EXPECT_EQ (ProgramVersion::Text(), "1.15.07");
    EXPECT_EQ (ProgramVersion::kPacked, 69383); // what settings files of this version carry
}
