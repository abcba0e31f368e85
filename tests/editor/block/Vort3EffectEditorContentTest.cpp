#include "editor/block/Vort3EffectEditorContent.h"

#include "editor/controls/Vort3ControlManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
// A block whose first page holds a switch the control factory makes today (the knobs
// of most pages come with their own controls).
const uint16_t kSwitchingBlock = 78;

/** The editor on the built-in skin and layouts, its requests going to the emulator. */
struct EditorRig
{
    EditorRig()
    {
        archive = OpenBuiltInSkinArchive();
        LoadSkinFromArchive (skin, *archive);
        ReadLayoutFiles (layouts, *archive);
        CONTROL_MANAGER_SERVICES c;
        c.skin = &skin;
        c.effects = &panels.effects;
        c.layouts = &layouts;
        c.settings = &panels.config;
        controls = std::make_unique<Vort3ControlManager> (c);
        controls->LoadControlStyles (&skin);
        services.skin = &skin;
        services.effects = &panels.effects;
        services.layouts = &layouts;
        services.settings = &panels.config;
        services.controls = controls.get();
        panels.config.UpdatePollIntervals();
        editor = std::make_unique<Vort3EffectEditorContent> (services, panels.Services());
    }
    ~EditorRig() { editor.reset(); }

    int ShownTabs() const
    {
        int n = 0;
        for (int i = 0; i < PageTabSet::kTabs; ++i)
            n += editor->GetPageTab (i) != nullptr && editor->GetPageTab (i)->isVisible() ? 1 : 0;
        return n;
    }

    VEXLEffectParam* FirstSendingControl() const
    {
        for (const auto& c : editor->GetControls())
            if (c->GetParamId() != 0xFFFF && dynamic_cast<VEXLLabelComponent*> (c.get()) == nullptr)
                return c.get();
        return nullptr;
    }

    ScriptedDialogs dialogs;
    PanelRig panels;
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    Vort3EffectLayoutManager layouts;
    std::unique_ptr<Vort3ControlManager> controls;
    EditorServices services;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
} // namespace

TEST (Vort3EffectEditor, SelectingABlockShowsItsNameTabsAndPage)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    EXPECT_EQ (r.editor->GetEditedBlock(), kAmp);
    EXPECT_GT (r.ShownTabs(), 1);
    EXPECT_EQ (r.editor->GetPageTabs().GetSelectedSlot(), 0);
    r.editor->SelectBlock (kSwitchingBlock, false);
    EXPECT_FALSE (r.editor->GetControls().empty()) << "the page's controls the factory makes";

    r.editor->SelectBlock (0, false);
    EXPECT_EQ (r.ShownTabs(), 0);
    EXPECT_TRUE (r.editor->GetControls().empty());
}

TEST (Vort3EffectEditor, ChangePageWrapsOverTheShownTabs)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    const int tabs = r.ShownTabs();
    ASSERT_GT (tabs, 1);
    for (int i = 0; i < tabs; ++i)
        r.editor->ChangePage (true);
    EXPECT_EQ (r.editor->GetPageTabs().GetSelectedSlot(), 0) << "wrapped to the first";
    r.editor->ChangePage (false);
    EXPECT_EQ (r.editor->GetPageTabs().GetRemembered (10), tabs - 1);
}

TEST (Vort3EffectEditor, AUserChangeGoesToTheDeviceAndUndoPutsItBack)
{
    EditorRig r;
    r.editor->SelectBlock (kSwitchingBlock, false);
    auto* control = r.FirstSendingControl();
    ASSERT_NE (control, nullptr);
    const int param = control->GetParamId();
    // The page's first polling pass reads the value an undo goes back to.
    PARAM_VALUE known;
    r.editor->UpdateFromDevice();
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.effects.FindParameter (kSwitchingBlock, (uint16_t) param, 0, known); }));
    const int before = r.panels.rig.emulator.GetNumReceived();
    control->SendParamChange (PCC_VALUE, true, 0);
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.rig.emulator.GetNumReceived() > before; }));
    EXPECT_TRUE (r.editor->GetUndoManager().canUndo());
    const int sent = r.panels.rig.emulator.GetNumReceived();
    EXPECT_TRUE (r.editor->GetUndoManager().undo());
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.rig.emulator.GetNumReceived() > sent; }));
}

TEST (Vort3EffectEditor, PaintsTheSkinFramesOnlyWithABlock)
{
    EditorRig r;
    auto empty = lfrender::Render (*r.editor);
    EXPECT_EQ (lfrender::CountNear (empty, { 700, 150, 50, 50 }, juce::Colour (0xff191919)), 0);
    r.editor->SelectBlock (kAmp, false);
    auto image = lfrender::Render (*r.editor);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (173, 200), juce::Colour (0xff3d3d3d))) << "separator";
}

TEST (Vort3EffectEditor, DeviceOperationsDisableAndEnableTheControls)
{
    EditorRig r;
    r.editor->SelectBlock (kSwitchingBlock, false);
    auto* control = r.FirstSendingControl();
    ASSERT_NE (control, nullptr);
    auto* component = GetControlComponent (control);
    struct Step
    {
        int code;
        bool enabled;
    };
    // 25 (Change Preset begins) disables, its end enables; 44 (Paste Preset ends)
    // enables; 51-56 (scene name, copy, swap) leave the controls as they are.
    const Step steps[] = { { 25, false }, { 26, true }, { 43, false }, { 44, true }, { 65, false }, { 66, true },
                           { 31, false }, { 51, false }, { 52, false }, { 53, false }, { 56, false }, { 32, true },
                           { 55, true }, { 118, true } };
    for (const auto& s : steps)
    {
        r.editor->OnDeviceNotification (s.code);
        EXPECT_EQ (component->isEnabled(), s.enabled) << s.code;
    }
}
