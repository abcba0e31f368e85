#include "app/JuceDialogs.h"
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

// Issue 138: the framework's own chooser (the editor's where the desktop has none) drew
// white boxes on the dark skin and its title in black on its dark box.
TEST_F (WindowLooksRealPointer, TheImportChooserIsDrawnInTheSkinsDialogColours)
{
    JuceDialogs real { false };
    Dialogs::Install (&real);
    struct Restore
    {
        Dialogs& scripted;
        ~Restore() { Dialogs::Install (&scripted); }
    } restore { dialogs };

    auto openChooser = [] () -> juce::FileChooserDialogBox* {
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Desktop::getInstance().getComponent (i)))
                return box;
        return nullptr;
    };
    ASSERT_TRUE (ChooseFromMenu ("Preset", "Import Preset...", [&] { return DeviceIdle(); }));
    juce::Component::SafePointer<juce::FileChooserDialogBox> box;
    ASSERT_TRUE (Until ([&] { return (box = openChooser()) != nullptr && box->isShowing(); })) << "the import chooser opens";
    juce::ListBox* list = nullptr;
    std::function<void (juce::Component&)> findList = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (auto* l = dynamic_cast<juce::ListBox*> (child); l != nullptr && l->isShowing())
                list = l;
            findList (*child);
        }
    };
    findList (*box);
    ASSERT_NE (list, nullptr);

    // What the screen shows once the box has painted in its new look.
    const auto brightness = [] (const juce::Image& image, juce::Rectangle<int> area) {
        float sum = 0.0f;
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); y += 2)
            for (int x = area.getX(); x < area.getRight(); x += 2, ++n)
                sum += image.getPixelAt (x, y).getBrightness();
        return n > 0 ? sum / (float) n : 0.0f;
    };
    juce::Image shot;
    const auto listArea = list->getScreenBounds() - box->getScreenPosition();
    // The screen shows the box once a row of points across it reads as the box paints them.
    ASSERT_TRUE (Until ([&] {
        shot = screen.Grab (box->getScreenBounds());
        const auto painted = box->createComponentSnapshot (box->getLocalBounds());
        for (int i = 1; i < 8; ++i)
        {
            const juce::Point<int> at (box->getWidth() * i / 8, listArea.getY() + 6);
            if (shot.getPixelAt (at.x, at.y).getARGB() != (painted.getPixelAt (at.x, at.y).getARGB() | 0xff000000u))
                return false;
        }
        return true;
    })) << "the chooser never showed on the screen";
    EXPECT_LT (brightness (shot, listArea.withTrimmedBottom (listArea.getHeight() / 2).reduced (4)), 0.3f)
        << "the file list is light";
    KeepScreen (*box, "window_looks_03_import_chooser.png");
    // The title is drawn above the browser: some of its pixels are light on the dark box.
    const auto titleBand = juce::Rectangle<int> (0, 0, box->getWidth(), juce::jmax (4, listArea.getY() - 30));
    float lightest = 0.0f;
    for (int y = titleBand.getY(); y < titleBand.getBottom(); ++y)
        for (int x = titleBand.getX(); x < titleBand.getRight(); ++x)
            lightest = juce::jmax (lightest, shot.getPixelAt (x, y).getBrightness());
    EXPECT_GT (lightest, 0.7f) << "the title is readable";

    juce::Button* cancel = nullptr;
    std::function<void (juce::Component&)> findCancel = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == "Cancel")
                cancel = b;
            findCancel (*child);
        }
    };
    findCancel (*box);
    ASSERT_NE (cancel, nullptr);
    ClickOnce (*cancel);
    EXPECT_TRUE (Until ([&] { return box == nullptr || ! box->isShowing(); })) << "Cancel closes the chooser";
}
