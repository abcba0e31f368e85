#include "fuzz/targets/FuzzTargets.h"
#include "support/FuzzChecksFailTests.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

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

// Inputs too big to keep as files are made here, byte for byte as the fuzzers met them.
TEST (FuzzRegression, MadeInputsAreReadWithoutFault)
{
    struct MADE
    {
        const char* target;
        std::function<juce::MemoryBlock()> make;
    };
    const MADE made[] = {
        // 30,000 bar lines before 30,000 text lines: the bars were removed one at a time.
        { "training_log", [] {
              juce::MemoryOutputStream out;
              for (int i = 0; i < 30000; ++i)
                  out << juce::String (juce::CharPointer_UTF8 ("\xe2\x96\x88")) << "\n";
              for (int i = 0; i < 30000; ++i)
                  out << "x\n";
              return out.getMemoryBlock();
          } },
        // 20,000 cab entries, each its own file: each was compared with every later one.
        { "bundle_rows", [] {
              juce::MemoryOutputStream out;
              out << "<Bundle-Map version=\"1\"><Device deviceId=\"16\"/>"
                  << "<Preset Location=\"1\" Name=\"x\" File=\"x.syx\"/>";
              for (int i = 0; i < 20000; ++i)
                  out << "<CabData Name=\"EMPTY\" File=\"" << i << "\"/>";
              out << "</Bundle-Map>";
              return out.getMemoryBlock();
          } },
    };
    FuzzChecksFailTests checks;
    ScriptedDialogs dialogs;
    for (const auto& input : made)
    {
        SCOPED_TRACE (input.target);
        const auto* target = FindFuzzTarget (input.target);
        ASSERT_NE (target, nullptr);
        const auto data = input.make();
        target->run (static_cast<const uint8_t*> (data.getData()), data.getSize());
    }
}
