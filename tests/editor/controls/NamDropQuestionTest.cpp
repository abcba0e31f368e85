/*
 * Asks the install question for a NAM file with scripted answers and compares the title, the text,
 * the callback count and the built messages. The model is parsed once outside the question, so
 * each case has an independent expected upload. Both sides are flattened to bytes before they are
 * compared.
 */
#include "editor/controls/NamDropQuestion.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "editor/controls/NamTypeHelpers.h"
#include "support/ScriptedDialogs.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A flat block compares by content, so one check covers the number, order and bytes of the
// messages.
juce::MemoryBlock Joined (const juce::OwnedArray<juce::MidiMessage>& messages)
{
    juce::MemoryBlock out;
    AppendNamMessages (messages, out);
    return out;
}
} // namespace

// The question stands on its own, as a tile asks it with no model box: it asks for its
// target, and only an OK builds the upload and says so.
TEST (NamDropQuestion, AsksForItsTargetAndBuildsTheUploadOnlyOnOk)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    ScriptedDialogs dialogs;
    TempFolder folder;
    const auto file = folder / "A2.nam";
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").copyFileTo (file));
    NAM_MODEL_RECORD model;
    int status = 1;
    ASSERT_TRUE (ParseNamFile (file.loadFileAsString(), model, &status));
    // An unnamed model takes the file's name.
    if (GetNamTextField (model.name).isEmpty())
        CopyToNamTextField ("A2", kNamTextLength, model.name);

    struct CASE { uint16_t bank, slot; bool ok; const char* title; const char* question; };
    // Slots count from 0 in the target and from 1 in the text, so slot 5 reads as "slot 6". The
    // scratch bank names no slot at all.
    const CASE cases[] = {
        { 0, 5, true, "Install NAM Model?", "Install to slot 6?" },
        { kNamScratchBank, 0, true, "Audition NAM Model?", "Send to the scratchpad (TEMP)?" },
        { 0, 1, false, "Install NAM Model?", "Install to slot 2?" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.question);
        NamDropQuestion question;
        question.SetDeviceModel (0x10);
        question.SetTarget (c.bank, c.slot);
        // The answer has to be queued before Ask, since the checks right after it expect the
        // dialog to be finished.
        dialogs.AnswerNext (c.ok);
        int confirmed = 0;
        question.Ask (file, [&] { ++confirmed; });
        EXPECT_EQ (dialogs.GetShown().back().title, c.title);
        EXPECT_EQ (dialogs.LastText(), juce::String ("Model: ") + GetNamTextField (model.name) + "\n" + c.question);
        EXPECT_EQ (confirmed, c.ok ? 1 : 0);
        // After a cancel this list stays empty, so the comparison below also proves that no
        // message was built.
        juce::OwnedArray<juce::MidiMessage> expected;
        if (c.ok)
            BuildNamUploadMessages (model, (uint8_t) c.bank, c.slot, 0x10, expected);
        EXPECT_EQ (Joined (question.GetMessages()), Joined (expected));
    }
}
