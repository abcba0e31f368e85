#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "widgets/PopupMenuSeam.h"
#include "support/OpenMenus.h"
#include "widgets/VEXLPaintedDropDown.h"

#include <optional>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

namespace
{
constexpr int kAmp = 58, kDrive = 118;
constexpr int kRow = 1, kDriveColumn = 1, kAmpColumn = 2;

/** A user choosing from the block editor's drop-downs in the running application, on the
    emulator with its demo presets (Drive 1 and Amp 1 on the first row). */
struct EditorChoicesRealPointer : EditorAppRealPointer
{
    EditorChoicesRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        editorSlot = dynamic_cast<EffectEditorInSlot*> (panels.blockEditor.get());
        gridPanel = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_NE (gridPanel, nullptr);
        ASSERT_TRUE (Until ([&] {
            return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
                   && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp;
        }));
    }

    EffectEditorContent& Editor() { return editorSlot->GetEditor(); }
    GridUnitContent& Grid() { return gridPanel->GetGrid(); }

    /** The text the device holds for the parameter on the block's current channel. */
    juce::String Stored (int blockId, int paramId) const
    {
        const auto state = emulator->GetState();
        const auto block = state.blocks.find (blockId);
        VORT3_EMULATOR_EDITING::STORED value;
        if (block == state.blocks.end() || ! GetVort3EmulatorChannelValue (state, blockId, block->second.channel, paramId, value))
            return "<nothing>";
        return value.text;
    }

    void Select (int column, int blockId)
    {
        ClickOnce (*Grid().GetTile (kRow, column));
        ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == blockId && services->m_commandTarget->IsDeviceIdle(); }))
            << "edited " << Editor().GetEditedBlock();
    }

    static juce::StringArray Texts (const VEXLPaintedDropDown& dropDown)
    {
        juce::StringArray texts;
        for (int i = 0; i < dropDown.GetItemCount(); ++i)
            texts.add (dropDown.GetItem (i)->text.trim());
        return texts;
    }

    /** The showing drop-down of the page (not the header's) bound to the block's parameter
        whose list holds the text and whose caption contains `caption`. */
    VEXLPaintedDropDown* PageDropDown (int blockId, const juce::String& caption, const juce::String& item)
    {
        for (const auto& c : Editor().GetControls())
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())))
                if (c->GetEffectId() == blockId && d->isShowing() && Texts (*d).contains (item)
                    && d != Editor().GetTypeDropDown()
                    && (d->GetCaptionLabel() != nullptr ? d->GetCaptionLabel()->getText() : d->getName())
                           .containsIgnoreCase (caption))
                    return d;
        return nullptr;
    }

    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        return text.trim();
    }

    void ChooseFromMenu (VEXLPaintedDropDown& dropDown, const juce::String& text)
    {
        ASSERT_TRUE (ChooseFromDropDown (dropDown, text)) << "the menu offers " << text << ": " << lastMenu.joinIntoString ("|");
    }

    /** The device holds the text for the parameter and the drop-down shows it. */
    ::testing::AssertionResult Holds (int blockId, VEXLPaintedDropDown* dropDown, int paramId, const juce::String& text)
    {
        const bool held = Until ([&] {
            return Stored (blockId, paramId) == text && dropDown != nullptr && Shown (*dropDown) == text;
        }, 10000);
        if (held)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "device '" << Stored (blockId, paramId) << "', control '"
                                             << (dropDown != nullptr ? Shown (*dropDown) : juce::String ("<gone>")) << "'";
    }

    EffectEditorInSlot* editorSlot = nullptr;
    GridUnitPanel* gridPanel = nullptr;
};
} // namespace

TEST_F (EditorChoicesRealPointer, AmpTypeFromTheHeaderAndThePageTakesEffect)
{
    Select (kAmpColumn, kAmp);
    auto* header = Editor().GetTypeDropDown();
    ASSERT_NE (header, nullptr);
    ASSERT_TRUE (Until ([&] { return header->isShowing() && Texts (*header).contains ("Lantern Glow"); }))
        << Texts (*header).joinIntoString (", ");
    const int typeParam = header->GetParamId();

    ChooseFromMenu (*header, "Lantern Glow");
    EXPECT_TRUE (Holds (kAmp, header, typeParam, "Lantern Glow")) << "from the header";

    auto* field = PageDropDown (kAmp, "Type", "Harbor Jazz");
    ASSERT_NE (field, nullptr) << "the page's TYPE field";
    ChooseFromMenu (*field, "Harbor Jazz");
    EXPECT_TRUE (Holds (kAmp, field, typeParam, "Harbor Jazz")) << "from the page";
    EXPECT_TRUE (Until ([&] { return Shown (*header) == "Harbor Jazz"; })) << "the header follows: " << Shown (*header);

    // Another block and back: the amp's page still shows the chosen type.
    Select (kDriveColumn, kDrive);
    Select (kAmpColumn, kAmp);
    EXPECT_TRUE (Holds (kAmp, Editor().GetTypeDropDown(), typeParam, "Harbor Jazz")) << "reselected";
}

TEST_F (EditorChoicesRealPointer, DriveTypeAndClipTypeTakeEffectByMouseAndKeys)
{
    Select (kDriveColumn, kDrive);
    VEXLPaintedDropDown* type = nullptr;
    ASSERT_TRUE (Until ([&] { return (type = PageDropDown (kDrive, "Type", "Dark")) != nullptr; })) << "Drive's Type";
    const int typeParam = dynamic_cast<VEXLEffectParam*> (type)->GetParamId();
    ChooseFromMenu (*type, "Dark");
    EXPECT_TRUE (Holds (kDrive, type, typeParam, "Dark")) << "Type";

    auto* clip = PageDropDown (kDrive, "Clip", "Modern");
    ASSERT_NE (clip, nullptr) << "Drive's Clip Type";
    const int clipParam = dynamic_cast<VEXLEffectParam*> (clip)->GetParamId();
    ChooseFromMenu (*clip, "Modern");
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Clip Type by mouse";

    // The arrows step the focused list; each step is the device's.
    const auto texts = Texts (*clip);
    const int at = texts.indexOf ("Modern");
    ASSERT_TRUE (Until ([&] { return clip->hasKeyboardFocus (true); })) << "the clicked list has the keyboard";
    pointer.TapKey (XK_Down);
    const auto next = texts[(at + 1) % texts.size()];
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, next)) << "Down";
    pointer.TapKey (XK_Up);
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Up";
}
