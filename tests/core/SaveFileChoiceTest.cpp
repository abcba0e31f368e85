/*
 * Checks how a name typed in a save chooser becomes the file to write, and when the user is asked
 * before an existing file is replaced. CompletedSaveName is tested alone on a table of names and
 * patterns. ChooseFileToSave is then run against ScriptedDialogs, where answers are queued before
 * the call and the dialogs shown are inspected after it. An empty juce::File stands for "nothing
 * chosen" throughout.
 */
#include "core/SaveFileChoice.h"

#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

// Issue 157: "mysongs" typed in the Export Setlist chooser was checked as typed, and
// "mysongs.vexl-songs" then written over without a question.
TEST (SaveFileChoice, TheTypedNameIsCompletedWithTheChoosersExtension)
{
    const juce::File folder ("/home/player/Gigs");
    struct Case
    {
        const char* typed;
        const char* patterns;
        ExtensionRule rule;
        const char* saved;
    };
    // With add, an extension is appended unless the name already ends in one of the patterns'
    // extensions, compared without case; the first pattern supplies it, so "live" becomes
    // "live.syx". Other dots are part of the name: "Gig 1.5" gains ".syx" and keeps its ".5". With
    // replace, a foreign extension is swapped, so "take.aif" becomes "take.wav". A bare ".syx"
    // counts as a name without an extension.
    const Case cases[] = {
        { "mysongs", "*.vexl-songs", ExtensionRule::add, "mysongs.vexl-songs" },
        { "mysongs.vexl-songs", "*.vexl-songs", ExtensionRule::add, "mysongs.vexl-songs" },
        { "MySongs.VEXL-SONGS", "*.vexl-songs", ExtensionRule::add, "MySongs.VEXL-SONGS" },
        { "Gig 1.5", "*.syx", ExtensionRule::add, "Gig 1.5.syx" },
        { "notes.txt", "*.syx", ExtensionRule::add, "notes.txt.syx" },
        { "live.blk", "*.syx;*.blk", ExtensionRule::add, "live.blk" },
        { "live", "*.syx;*.blk", ExtensionRule::add, "live.syx" },
        { "Rig", " *.vexlBundle ", ExtensionRule::add, "Rig.vexlBundle" },
        { ".syx", "*.syx", ExtensionRule::add, ".syx.syx" },
        { "take.aif", "*.wav", ExtensionRule::replace, "take.wav" },
        { "take", "*.wav", ExtensionRule::replace, "take.wav" },
        { "take.WAV", "*.wav", ExtensionRule::replace, "take.WAV" },
        // Choosers that name no extension complete nothing.
        { "model", "", ExtensionRule::add, "model" },
        { "model", "*", ExtensionRule::add, "model" },
        { "model", "*.*", ExtensionRule::add, "model" },
        { "firmware", "*.", ExtensionRule::add, "firmware" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (CompletedSaveName (folder.getChildFile (c.typed), c.patterns, c.rule), folder.getChildFile (c.saved))
            << c.typed << " with " << c.patterns;
    EXPECT_EQ (CompletedSaveName (juce::File(), "*.syx"), juce::File()) << "a cancelled chooser stays cancelled";
}

namespace
{
struct SaveRig
{
    /** What the caller got from a save chooser answered with the typed name. */
    std::optional<juce::File> Save (const char* typed)
    {
        // Stays unset if the callback is never called, which keeps that case apart from a callback
        // given an empty file.
        std::optional<juce::File> got;
        // The answer has to be queued before the chooser opens. The callback writes to a local by
        // reference, so it must run before Save returns.
        dialogs.ChooseNext (folder / typed);
        ChooseFileToSave ("Export Setlists", folder / "setlist.vexl-setlists", "*.vexl-setlists",
                          [&] (juce::File f) { got = f; });
        return got;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
};
} // namespace

TEST (SaveFileChoice, AnExistingFileIsReplacedOnlyOnceTheUserSaidSo)
{
    SaveRig rig;
    const auto existing = rig.folder / "mysongs.vexl-setlists";

    // Save only reports the choice and writes nothing, so the file still does not exist until the
    // test creates it below.
    EXPECT_EQ (rig.Save ("mysongs"), existing) << "a new file needs no question";
    EXPECT_TRUE (rig.dialogs.GetShown().size() == 1 && rig.dialogs.GetShown().back().kind == "chooser");

    ASSERT_TRUE (existing.replaceWithText ("Gig One"));
    rig.dialogs.AnswerNext (false);
    // A refusal still reaches the caller, as an empty file; an unset optional would not compare
    // equal here.
    EXPECT_EQ (rig.Save ("mysongs"), juce::File()) << "no: nothing is written";
    ASSERT_EQ (rig.dialogs.GetShown().back().kind, "question");
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Export Setlists");
    EXPECT_EQ (rig.dialogs.GetShown().back().text, "mysongs.vexl-setlists already exists. Do you want to replace it?");

    rig.dialogs.AnswerNext (true);
    EXPECT_EQ (rig.Save ("mysongs"), existing);
    EXPECT_EQ (rig.dialogs.GetShown().back().kind, "question");

    // The chooser itself asked about a name typed whole.
    const auto shown = rig.dialogs.GetShown().size();
    // Just one more dialog, the chooser, may appear: the completed name equals the typed one, so a
    // second question would repeat the chooser's own.
    EXPECT_EQ (rig.Save ("mysongs.vexl-setlists"), existing);
    EXPECT_EQ (rig.dialogs.GetShown().size(), shown + 1) << rig.dialogs.LastText();

    std::optional<juce::File> cancelled;
    // No choice is queued for this chooser, so the scripted dialogs answer it as cancelled.
    ChooseFileToSave ("Export Setlists", existing, "*.vexl-setlists", [&] (juce::File f) { cancelled = f; });
    EXPECT_EQ (cancelled, juce::File()) << "a cancelled chooser answers nothing";
}
