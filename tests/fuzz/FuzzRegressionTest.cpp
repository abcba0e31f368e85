#include "fuzz/targets/FuzzTargets.h"
#include "support/FuzzChecksFailTests.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

// Every input that once crashed or hung a reader, kept under tests/data/fuzz/<target>/
// (see tests/data/fuzz/README.md), goes through its fuzz target again, so the faults
// stay mended without running the fuzzers.
namespace
{
juce::File FuzzData() { return juce::File (RW_TEST_DATA_DIR).getChildFile ("fuzz"); }
} // namespace

TEST (FuzzRegression, EveryKeptInputBelongsToATarget)
{
    for (const auto& folder : FuzzData().findChildFiles (juce::File::findDirectories, false))
        EXPECT_NE (FindFuzzTarget (folder.getFileName().toRawUTF8()), nullptr) << folder.getFullPathName();
}

TEST (FuzzRegression, EveryKeptInputIsReadWithoutFault)
{
    FuzzChecksFailTests checks;
    ScriptedDialogs dialogs; // a damaged file is told about: nothing on screen
    int replayed = 0;
    for (const auto& target : GetFuzzTargets())
    {
        const auto folder = FuzzData().getChildFile (target.name);
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        {
            if (file.getFileName().startsWithChar ('.'))
                continue;
            juce::MemoryBlock data;
            ASSERT_TRUE (file.loadFileAsData (data)) << file.getFullPathName();
            SCOPED_TRACE (file.getFullPathName().toStdString());
            target.run (static_cast<const uint8_t*> (data.getData()), data.getSize());
            ++replayed;
        }
    }
    EXPECT_GT (replayed, 0);
}
