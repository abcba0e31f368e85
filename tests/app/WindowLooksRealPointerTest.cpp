#include "app/panels/PedlDialogInSlots.h"
#include "app/panels/PedlSwitchEditorInSlot.h"
#include "app/panels/PreferencesInSlot.h"
#include "footctl/PedlCsMidiDlg.h"
#include "footctl/PedlSwitchEditor.h"
#include "tools/preferences/PrefsCacheContent.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <cmath>

// Last: they bring X11's macros.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

namespace
{
/** A user opens windows from the main window and looks at what they show: nothing drawn
    over another thing, and a way to close each. */
struct WindowLooksRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }));
    }

    /** The showing top-level window of that name; null for none. */
    static juce::DocumentWindow* ShowingWindow (const juce::String& name)
    {
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* w = dynamic_cast<juce::DocumentWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                if (w->getName() == name && w->isShowing())
                    return w;
        return nullptr;
    }

    /** What the screen shows of the component, kept beside the test helpers for a look. */
    void KeepScreen (juce::Component& c, const char* fileName)
    {
        lfrender::KeepForALook (screen.Grab (c.getScreenBounds()), fileName);
    }

    XServerScreen screen;
};
} // namespace

// Issue 138: the bubble a refresh ends with stood below its button, over the next heading.
TEST_F (WindowLooksRealPointer, APreferencesRefreshsBubbleStandsBesideItsButtonOverNoHeading)
{
    ASSERT_TRUE (ChooseFromMenu ("Settings", "Preferences...", [&] { return DeviceIdle(); }));
    auto* slot = dynamic_cast<PreferencesInSlot*> (window->GetContent()->GetPanels().preferences.get());
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    ASSERT_TRUE (Until ([&] { return dialog.isShowing(); }));
    auto* category = dialog.GetCategoryLabel (2);
    auto* page = dynamic_cast<PrefsCacheContent*> (dialog.GetPage (2));
    ASSERT_NE (category, nullptr);
    ASSERT_NE (page, nullptr);
    ClickOnce (*category);
    ASSERT_TRUE (Until ([&] { return page->isShowing(); })) << "the Refresh page";
    auto* refresh = page->GetButton (PrefsCacheContent::kPresetNames);
    ASSERT_NE (refresh, nullptr);
    ClickOnce (*refresh);
    ASSERT_TRUE (Until ([&] { return page->GetBubble().isShowing() && page->GetLastBubbleText() == "Preset names refreshed."; }))
        << "bubble '" << page->GetLastBubbleText() << "'";
    ASSERT_TRUE (Until ([&] { return DeviceIdle(); }));
    Keep ("window_looks_00_preset_names_refreshed.png");
    // What the bubble paints: its box inside the margin the framework leaves round it.
    const auto box = page->GetBubble().getBounds().reduced (15);
    juce::Component* nextHeading = nullptr;
    for (auto* child : page->getChildren())
        if (auto* label = dynamic_cast<VEXLLabelComponent*> (child); label != nullptr && label->getText() == "Cab Names")
            nextHeading = label;
    ASSERT_NE (nextHeading, nullptr);
    EXPECT_FALSE (box.intersects (nextHeading->getBounds())) << box.toString() << " over " << nextHeading->getBounds().toString();
    ASSERT_NE (page->GetNotes (PrefsCacheContent::kPresetNames), nullptr);
    EXPECT_FALSE (box.intersects (page->GetNotes (PrefsCacheContent::kPresetNames)->getBounds()));
}

// Issue 138: the EZ Mode notice ran on under the CS MIDI button.
TEST_F (WindowLooksRealPointer, TheEzModeNoticeLeavesTheCsMidiButtonClear)
{
    auto* editorSlot = dynamic_cast<PedlSwitchEditorInSlot*> (window->GetContent()->GetPanels().switchEditor.get());
    auto* csMidi = dynamic_cast<PedlCsMidiInSlot*> (window->GetContent()->GetPanels().pedlCsMidi.get());
    ASSERT_NE (editorSlot, nullptr);
    ASSERT_NE (csMidi, nullptr);
    auto& editor = editorSlot->GetEditor();
    auto* open = StripButton (ControlUnitContent::kFootControl);
    ASSERT_NE (open, nullptr);
    ClickOnce (*open);
    ASSERT_TRUE (Until ([&] { return editor.isShowing() && editor.GetCurrentLayout() >= 0 && DeviceIdle(); }));
    const auto& w = editor.GetWidgets();
    ASSERT_NE (w.btnEZMode, nullptr);
    ASSERT_NE (w.btnCsMidi, nullptr);
    ASSERT_NE (w.labelEzModeHelp, nullptr);

    ClickOnce (*w.btnEZMode);
    auto heldEz = [&] {
        const auto state = emulator->GetState();
        const auto it = state.params.find ({ 199, 2232 });
        return it != state.params.end() ? (int) std::lround (it->second.value) : -1;
    };
    ASSERT_TRUE (Until ([&] { return heldEz() == 1 && editor.IsEzShown() && w.labelEzModeHelp->isShowing(); }))
        << "device " << heldEz() << ", shown " << editor.IsEzShown();
    Keep ("window_looks_01_ez_mode.png");
    const auto help = w.labelEzModeHelp->getScreenBounds();
    EXPECT_FALSE (help.intersects (w.btnCsMidi->getScreenBounds()))
        << help.toString() << " under " << w.btnCsMidi->getScreenBounds().toString();

    // The button takes its click where the notice ran.
    ClickOnce (*w.btnCsMidi, { 8, w.btnCsMidi->getHeight() / 2 });
    EXPECT_TRUE (Until ([&] { return csMidi->GetDialog().isShowing(); })) << "the CS MIDI dialog opens";
}

// Issue 138: the Release Notes window had no title bar or close control.
TEST_F (WindowLooksRealPointer, TheReleaseNotesWindowClosesWithItsCloseButtonAndWithEscape)
{
    for (const bool withEscape : { false, true })
    {
        ASSERT_TRUE (ChooseFromMenu ("Help", "View Release Notes...", [&] { return DeviceIdle(); }));
        juce::Component::SafePointer<juce::DocumentWindow> notes;
        ASSERT_TRUE (Until ([&] { return (notes = ShowingWindow ("Release Notes")) != nullptr; }));
        ASSERT_GT (notes->getTitleBarHeight(), 0) << "a title bar of its own";
        auto* close = notes->getCloseButton();
        ASSERT_NE (close, nullptr);
        ASSERT_TRUE (Until ([&] { return close->isShowing(); }));
        if (withEscape)
        {
            pointer.MoveTo (*notes->getContentComponent(), notes->getContentComponent()->getLocalBounds().getCentre());
            ASSERT_TRUE (Until ([&] { return notes->isActiveWindow() || notes->hasKeyboardFocus (true); }));
            pointer.TapKey (XK_Escape);
        }
        else
        {
            // The screen shows the title bar as the window paints it, then the look is kept.
            const juce::Point<int> inTitleBar (8, notes->getTitleBarHeight() / 2);
            EXPECT_TRUE (Until ([&] {
                const auto painted = notes->createComponentSnapshot (notes->getLocalBounds()).getPixelAt (inTitleBar.x, inTitleBar.y);
                return screen.PixelAt (*notes, inTitleBar).getARGB() == (painted.getARGB() | 0xff000000u);
            })) << "the title bar on the screen";
            KeepScreen (*notes, "window_looks_02_release_notes.png");
            ClickOnce (*close);
        }
        EXPECT_TRUE (Until ([&] { return notes == nullptr || ! notes->isShowing(); })) << (withEscape ? "Escape" : "the close button");
    }
}
