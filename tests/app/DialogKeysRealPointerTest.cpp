// The running application on the emulator, walked with the real pointer and keys under the
// window manager of its display: every kind of dialog takes the keys typed as it opens,
// shows where Tab put the focus, presses the marked button on Return, closes on Escape and,
// closed, leaves on the screen what was under it.
#include "app/JuceDialogs.h"
#include "app/panels/PreferencesInSlot.h"
#include "app/panels/RackholdInSlot.h"
#include "librarian/RackholdDialog.h"
#include "tools/preferences/PreferencesDialog.h"
#include "widgets/VortaneReadout.h"

#include <optional>

// Last: they bring X11's macros.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

namespace
{
struct DialogKeysRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Dialogs::Install (&real);
        ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    }

    void TearDown() override
    {
        Dialogs::Install (&dialogs);
        EditorAppRealPointer::TearDown();
    }

    ::testing::AssertionResult ChooseFromPath (const juce::String& menu, const juce::StringArray& path)
    {
        juce::String failure;
        if (AppOnEmulator::ChooseFromPath (menu, path, failure))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failure;
    }

    /** The showing alert or question; null for none. */
    static juce::AlertWindow* ShowingAlert()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)); alert != nullptr && alert->isShowing())
                return alert;
        return nullptr;
    }

    static juce::TextButton* ButtonOf (juce::Component& parent, const juce::String& text)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == text)
                return b;
            if (auto* found = ButtonOf (*child, text))
                return found;
        }
        return nullptr;
    }

    /** How much of the one-pixel ring around the component the screen shows as a focus
        mark: light dashes on the dark dialogs (0-1). */
    double MarkAround (const juce::Component& c) const
    {
        double most = 0.0;
        for (int out : { 1, 2 })
        {
            const auto shot = screen.Grab (c.getScreenBounds().expanded (out));
            if (! shot.isValid())
                continue;
            int light = 0, all = 0;
            auto look = [&] (int x, int y) {
                light += shot.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
                ++all;
            };
            for (int x = 0; x < shot.getWidth(); ++x)
                look (x, 0), look (x, shot.getHeight() - 1);
            for (int y = 1; y < shot.getHeight() - 1; ++y)
                look (0, y), look (shot.getWidth() - 1, y);
            most = juce::jmax (most, all > 0 ? (double) light / (double) all : 0.0);
        }
        return most;
    }

    /** The screen, within the area, shows again what it showed before (the clock and the
        meters of the strip may move meanwhile). */
    ::testing::AssertionResult ShowsAgain (juce::Rectangle<int> area, const juce::Image& before, const char* keepAs)
    {
        double share = 1.0;
        // Looked at without any input: a closed dialog must not wait for the next one.
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        juce::Image now;
        while (juce::Time::getMillisecondCounter() < end)
        {
            DispatchUntil ([] { return false; }, 50);
            now = screen.Grab (area);
            share = XServerScreen::ShareDiffering (now, before);
            if (share < 0.02)
                break;
        }
        lfrender::KeepForALook (now, keepAs);
        if (share < 0.02)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << juce::roundToInt (share * 100.0) << "% of the area still differs";
    }

    /** The screen's ring of two pixels around the component. */
    juce::Image Ring (const juce::Component& c) const { return screen.Grab (c.getScreenBounds().expanded (2)); }

    /** The ring looks otherwise than it did: a mark came or went. */
    bool Changed (const juce::Component& c, const juce::Image& before) const
    {
        const auto now = Ring (c);
        if (! now.isValid() || now.getBounds() != before.getBounds())
            return false;
        int differing = 0, all = 0;
        for (int y = 0; y < now.getHeight(); ++y)
            for (int x = 0; x < now.getWidth(); ++x)
                if (x < 2 || y < 2 || x >= now.getWidth() - 2 || y >= now.getHeight() - 2)
                {
                    ++all;
                    const auto p = now.getPixelAt (x, y), q = before.getPixelAt (x, y);
                    differing += std::abs (p.getBrightness() - q.getBrightness()) > 0.25f ? 1 : 0;
                }
        return all > 0 && (double) differing / (double) all > 0.08;
    }

    juce::Rectangle<int> WindowArea() const { return window->getScreenBounds(); }

    /** Tab pressed until the component holds the keys; false when it never did. */
    bool TabTo (juce::Component& c, int most = 12)
    {
        for (int i = 0; i < most && ! c.hasKeyboardFocus (false); ++i)
        {
            auto* before = juce::Component::getCurrentlyFocusedComponent();
            pointer.TapKey (XK_Tab);
            Until ([&] { return juce::Component::getCurrentlyFocusedComponent() != before; }, 3000);
        }
        return c.hasKeyboardFocus (false);
    }

    static juce::String FocusedName()
    {
        auto* f = juce::Component::getCurrentlyFocusedComponent();
        return f == nullptr ? juce::String ("nothing") : f->getName() + " (" + typeid (*f).name() + ")";
    }

    JuceDialogs real { false };
    XServerScreen screen;
};
} // namespace

// Issue 157: the Save a Copy picker ignored what was typed as it opened, and Escape closed
// it only now and then.
TEST_F (DialogKeysRealPointer, TheSaveACopyPickerTakesTypedTextAndEscapeAtOnce)
{
    const auto before = screen.Grab (WindowArea());
    auto openPicker = [&] {
        pointer.HoldShift (true);
        pointer.TapKey (XK_s, true);
        pointer.HoldShift (false);
        return Until ([&] { return Picker().isShowing(); }, 15000);
    };
    ASSERT_TRUE (openPicker()) << "Ctrl+Shift+S opens the picker";
    pointer.Type ("Clean");
    EXPECT_TRUE (Until ([&] { return Picker().GetSearchText() == "Clean"; }, 10000))
        << "the search field holds '" << Picker().GetSearchText() << "'; the keys are at " << FocusedName();
    Keep ("dialog_keys_01_picker_typed.png");
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! Picker().isShowing(); }, 10000)) << "Escape closes the picker; the keys are at " << FocusedName();
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_02_picker_closed.png"));

    // Again: the arrows choose from the list at once, and Escape closes it again.
    ASSERT_TRUE (openPicker());
    EXPECT_TRUE (Picker().GetSearchText().isEmpty());
    pointer.TapKey (XK_Down);
    EXPECT_TRUE (Until ([&] { return Picker().GetList() != nullptr && Picker().GetList()->GetSelectedCount() == 1; }, 10000))
        << "Down chooses a preset; the keys are at " << FocusedName();
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! Picker().isShowing(); }, 10000)) << "Escape closes the picker; the keys are at " << FocusedName();
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_03_picker_closed_again.png"));
}

// Issue 157: Tab then Return in a question pressed a Cancel that showed no mark.
TEST_F (DialogKeysRealPointer, AQuestionMarksTheButtonReturnPresses)
{
    const auto before = screen.Grab (WindowArea());
    std::optional<bool> answer;
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Confirm Save To", "Are you sure you want to replace preset (001)?",
                             "Yes", "No", [&] (bool yes) { answer = yes; });
    juce::AlertWindow* question = nullptr;
    ASSERT_TRUE (Until ([&] { return (question = ShowingAlert()) != nullptr; }, 10000));
    auto* yes = ButtonOf (*question, "Yes");
    auto* no = ButtonOf (*question, "No");
    ASSERT_TRUE (yes != nullptr && no != nullptr);
    const auto questionArea = question->getScreenBounds();
    ASSERT_TRUE (Until ([&] { return yes->hasKeyboardFocus (false) && MarkAround (*yes) > 0.3; }, 10000))
        << "the default button holds the keys and is marked (" << MarkAround (*yes) << "); the keys are at " << FocusedName();
    lfrender::KeepForALook (screen.Grab (questionArea.expanded (4)), "dialog_keys_04_question_yes_marked.png");
    const auto yesMarked = Ring (*yes), noPlain = Ring (*no);
    ASSERT_TRUE (TabTo (*no)) << "Tab moves to No; the keys are at " << FocusedName();
    EXPECT_TRUE (Until ([&] { return Changed (*no, noPlain) && Changed (*yes, yesMarked); }, 10000))
        << "the mark moved with the keys";
    lfrender::KeepForALook (screen.Grab (questionArea.expanded (4)), "dialog_keys_05_question_no_marked.png");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return answer.has_value() && ShowingAlert() == nullptr; }, 10000)) << "Return answers";
    EXPECT_FALSE (*answer) << "Return pressed the marked No";
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_06_question_closed.png"));
}

// Issue 157: a closed message stayed drawn until the next input; its button showed no mark.
TEST_F (DialogKeysRealPointer, TheListChooserTakesATypedNameAndItsMessageClosesOnReturn)
{
    const auto before = screen.Grab (WindowArea());
    const auto folder = home.Get().getChildFile ("Lists");
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (ChooseFromPath ("Tools", { "Utilities", "Export Names As Text", "Preset List..." }));
    juce::FileChooserDialogBox* box = nullptr;
    ASSERT_TRUE (Until ([&] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* b = dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (i)); b != nullptr && b->isShowing())
                box = b;
        return box != nullptr;
    }, 15000)) << "the chooser opens";
    const auto boxArea = box->getScreenBounds();
    const auto file = folder.getChildFile ("walk-list.txt");
    juce::TextEditor* name = nullptr;
    std::function<void (juce::Component&)> findName = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child); editor != nullptr && name == nullptr)
                name = editor;
            findName (*child);
        }
    };
    findName (*box);
    ASSERT_NE (name, nullptr);
    // Typed as soon as the box shows: the name box holds the keys by then.
    ASSERT_TRUE (Until ([&] { return name->hasKeyboardFocus (false); }, 10000)) << "the keys are at " << FocusedName();
    pointer.Type (file.getFullPathName());
    EXPECT_TRUE (Until ([&] { return name->getText() == file.getFullPathName(); }, 10000)) << "the name box holds '" << name->getText() << "'";
    Keep ("dialog_keys_10_chooser_typed.png");
    lfrender::KeepForALook (screen.Grab (boxArea), "dialog_keys_10_chooser_typed_screen.png");
    pointer.TapKey (XK_Return);
    juce::AlertWindow* message = nullptr;
    ASSERT_TRUE (Until ([&] { return (message = ShowingAlert()) != nullptr; }, 30000))
        << "the typed name saves the list and a message says so; the keys are at " << FocusedName();
    EXPECT_TRUE (file.existsAsFile());
    auto* ok = ButtonOf (*message, "OK");
    ASSERT_NE (ok, nullptr);
    const auto messageArea = message->getScreenBounds();
    EXPECT_TRUE (Until ([&] { return ok->hasKeyboardFocus (false) && MarkAround (*ok) > 0.3; }, 10000))
        << "its button holds the keys and is marked (" << MarkAround (*ok) << "); the keys are at " << FocusedName();
    lfrender::KeepForALook (screen.Grab (messageArea.expanded (4)), "dialog_keys_12_message.png");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return ShowingAlert() == nullptr; }, 10000)) << "Return closes the message";
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_13_message_closed.png"));
}

// Issue 157: Escape did not close Preferences, and Tab moved its focus without a mark.
TEST_F (DialogKeysRealPointer, PreferencesShowTheFocusAndCloseOnEscape)
{
    const auto before = screen.Grab (WindowArea());
    ASSERT_TRUE (ChooseFromMenu ("Settings", "Preferences...", [&] { return DeviceIdle(); }));
    auto* slot = dynamic_cast<PreferencesInSlot*> (window->GetContent()->GetPanels().preferences.get());
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && dialog.hasKeyboardFocus (true); }, 10000))
        << "the dialog has the keys; they are at " << FocusedName();
    pointer.TapKey (XK_Tab);
    juce::Component* focused = nullptr;
    ASSERT_TRUE (Until ([&] {
        focused = juce::Component::getCurrentlyFocusedComponent();
        return focused != nullptr && focused != &dialog && dialog.isParentOf (focused);
    }, 10000)) << "Tab moves into the dialog; the keys are at " << FocusedName();
    // The control Tab reached looks otherwise once Tab has moved on.
    juce::Image marked;
    Until ([&] { return (marked = Ring (*focused)).isValid(); }, 2000);
    DispatchUntil ([] { return false; }, 300);
    marked = Ring (*focused);
    lfrender::KeepForALook (screen.Grab (WindowArea()), "dialog_keys_20_preferences_tab_screen.png");
    auto* first = focused;
    pointer.TapKey (XK_Tab);
    ASSERT_TRUE (Until ([&] { return juce::Component::getCurrentlyFocusedComponent() != first; }, 10000));
    EXPECT_TRUE (dialog.hasKeyboardFocus (true)) << "Tab stays in the dialog; the keys are at " << FocusedName();
    EXPECT_TRUE (Until ([&] { return Changed (*first, marked); }, 10000)) << "Tab marked " << first->getName();
    lfrender::KeepForALook (screen.Grab (WindowArea()), "dialog_keys_20_preferences_tab2_screen.png");
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! dialog.isVisible(); }, 10000)) << "Escape closes Preferences; the keys are at " << FocusedName();
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_21_preferences_closed.png"));
}

// Issue 157: Escape did not close Manage Presets.
TEST_F (DialogKeysRealPointer, ManagePresetsClosesOnEscapeAfterItsFirstMessage)
{
    const auto before = screen.Grab (WindowArea());
    ASSERT_TRUE (ChooseFromPath ("Tools", { "Manage", "Manage Presets" }));
    auto* slot = dynamic_cast<RackholdInSlot*> (window->GetContent()->GetPanels().librarian.get());
    ASSERT_NE (slot, nullptr);
    ASSERT_TRUE (Until ([&] { return slot->GetDialog() != nullptr && slot->GetDialog()->isShowing(); }, 30000));
    auto& dialog = *slot->GetDialog();
    // The first opening tells what the manager does; Return closes that message.
    if (Until ([&] { return ShowingAlert() != nullptr; }, 3000))
    {
        lfrender::KeepForALook (screen.Grab (WindowArea()), "dialog_keys_30_manager_message.png");
        pointer.TapKey (XK_Return);
        ASSERT_TRUE (Until ([&] { return ShowingAlert() == nullptr; }, 10000)) << "Return closes the message";
    }
    ASSERT_TRUE (Until ([&] { return dialog.hasKeyboardFocus (true); }, 10000)) << "the manager has the keys; they are at " << FocusedName();
    Keep ("dialog_keys_31_manager.png");
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! dialog.isShowing(); }, 10000)) << "Escape closes the manager; the keys are at " << FocusedName();
    EXPECT_TRUE (ShowsAgain (WindowArea(), before, "dialog_keys_32_manager_closed.png"));
}
