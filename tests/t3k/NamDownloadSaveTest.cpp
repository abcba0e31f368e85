#include "t3k/NamDownloadSave.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock Bytes (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }
} // namespace

TEST (NamDownloadSave, WritesOnlyAModelAndKeepsTheOldFileOtherwise)
{
    const TempFolder folder;
    const auto target = folder / "model.nam";
    ASSERT_TRUE (target.replaceWithText ("old"));

    // An error page in place of the model: the file that was there stays.
    EXPECT_EQ (t3k::SaveNamDownload (target, Bytes ("<html>Not found</html>")), t3k::NamSave::notNam);
    EXPECT_EQ (target.loadFileAsString(), "old");

    const auto model = Bytes ("{\"architecture\":\"WaveNet\",\"config\":{},\"weights\":[]}");
    EXPECT_EQ (t3k::SaveNamDownload (target, model), t3k::NamSave::written);
    juce::MemoryBlock written;
    ASSERT_TRUE (target.loadFileAsData (written));
    EXPECT_EQ (written, model);

    // A folder that cannot be made (a file stands in its place): told apart from a refusal.
    const auto blocker = folder / "blocker";
    ASSERT_TRUE (blocker.replaceWithText ("a file"));
    EXPECT_EQ (t3k::SaveNamDownload (blocker.getChildFile ("model.nam"), model), t3k::NamSave::notWritten);
    EXPECT_EQ (blocker.loadFileAsString(), "a file");
}
