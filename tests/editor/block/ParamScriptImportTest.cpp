/*
 * Checks that a script file of named parameters is turned into set requests on the emulated device
 * and that the import can be undone. The rig writes the script into a temporary folder, the editor
 * imports it, and the test pumps until the emulator has received the result. Files that are
 * missing or have another root must leave nothing behind.
 */
#include "editor/block/Vort3EffectEditorContent.h"

#include "support/BlockEditorParts.h"
#include "support/PanelRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
struct ScriptRig
{
    ScriptRig() { editor = std::make_unique<Vort3EffectEditorContent> (parts.services, panels.Services()); }
    ~ScriptRig() { editor.reset(); }

    // Every call writes to the same file name, so a second script replaces the first.
    juce::File Write (const juce::String& text)
    {
        const auto f = tmp / "script.xml";
        f.replaceWithText (text);
        return f;
    }

    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    TempFolder tmp;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
} // namespace

TEST (ParamScriptImport, SetsTheNamedParametersUndoablyOnTheDevice)
{
    ScriptRig r;
    // The value an undo goes back to, as the editor's polling would have read it.
    PARAM_VALUE known;
    // The catalogue gets 0.25 for block 58, parameter 1, the same pair the script names as
    // ID_DISTORT1 and DISTORT_DRIVE.
    known.effectId = 58;
    known.paramId = 1;
    known.floatValue = 0.25f;
    r.panels.effects.StoreParamValue (0, known);
    const auto file = r.Write ("<PARAM_IMPORT_SCRIPT>"
                               "<PARAMETER effect=\"ID_SHUNT\" param=\"DISTORT_DRIVE\" value=\"1\"/>"
                               "<PARAMETER effect=\"ID_GLOBAL\" param=\"GLOBAL_TUNINGREF\" value=\"1\"/>"
                               "<PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"6.5\"/>"
                               "</PARAM_IMPORT_SCRIPT>");
    ASSERT_TRUE (r.editor->ImportParamScript (file));
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return ! r.panels.Received (9).empty(); }));
    const auto sets = r.panels.Received (9);
    // Three entries are read but only one is sent, so an entry that is passed over does not stop
    // those after it.
    ASSERT_EQ (sets.size(), 1u) << "the shunt and the Global block are skipped";
    EXPECT_EQ (sets[0].effectId, 58);
    EXPECT_EQ (sets[0].paramId, 1);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[0]), 6.5f) << "no definition known: the number as written";
    EXPECT_TRUE (r.editor->GetUndoManager().canUndo());
    // The count is taken before the undo, so only a message sent after it can end the wait.
    const auto before = r.panels.rig.emulator.GetNumReceived();
    EXPECT_TRUE (r.editor->GetUndoManager().undo());
    EXPECT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.rig.emulator.GetNumReceived() > before; }));
}

TEST (ParamScriptImport, AnotherRootIsNotAScript)
{
    ScriptRig r;
    // The entry inside is a valid one; the root element alone makes the import fail.
    EXPECT_FALSE (r.editor->ImportParamScript (
        r.Write ("<PARAMETERS><PARAMETER effect=\"ID_DISTORT1\" param=\"DISTORT_DRIVE\" value=\"1\"/></PARAMETERS>")));
    EXPECT_FALSE (r.editor->ImportParamScript (r.tmp / "missing.xml"));
    // Neither failed import may leave an undo step that would do nothing.
    EXPECT_FALSE (r.editor->GetUndoManager().canUndo());
}
