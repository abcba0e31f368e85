#include "app/JuceDialogs.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
juce::Button* FindButton (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return button;
        if (auto* found = FindButton (*child, text))
            return found;
    }
    return nullptr;
}

juce::FileChooserDialogBox* OpenChooserBox()
{
    return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
}

/** Opens the chooser as Preset > Import Preset does, cancels it with its button, and
    gives what the caller got. */
std::optional<juce::File> ChooseAndCancel (JuceDialogs& dialogs, const juce::File& start)
{
    std::optional<juce::File> answer;
    dialogs.ChooseFile (false, "Import Preset", start, "*.syx;*.vexlBundle", [&] (juce::File f) { answer = f; });
    if (! DispatchUntil ([] { return OpenChooserBox() != nullptr && OpenChooserBox()->isShowing(); }))
        return std::nullopt;
    auto* cancel = FindButton (*OpenChooserBox(), "Cancel");
    if (cancel == nullptr)
        return std::nullopt;
    cancel->triggerClick();
    DispatchUntil ([&] { return answer.has_value() && OpenChooserBox() == nullptr; });
    return answer;
}
} // namespace

// Issue 57: after Import Preset was cancelled the chooser stayed with the dialogs, which
// live as long as the process, and the leak detector reported it at exit. These dialogs
// live as long as the test process too: a chooser kept would fail the run at exit.
TEST (JuceDialogs, ACancelledChooserAnswersNothingAndIsLetGo)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the chooser is a window: it needs a display (scripts/test runs under Xvfb)";
    static JuceDialogs dialogs (false);
    TempFolder start;
    for (int round = 0; round < 2; ++round)
    {
        const auto answer = ChooseAndCancel (dialogs, start.Get());
        ASSERT_TRUE (answer.has_value()) << "round " << round;
        EXPECT_EQ (*answer, juce::File());
        EXPECT_FALSE (dialogs.IsChoosing());
    }
}

TEST (JuceDialogs, AChooserStillOpenGoesWithTheDialogs)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the chooser is a window: it needs a display (scripts/test runs under Xvfb)";
    TempFolder start;
    bool answered = false;
    {
        JuceDialogs dialogs (false);
        dialogs.ChooseFolder ("Choose Folder", start.Get(), [&] (juce::File) { answered = true; });
        ASSERT_TRUE (DispatchUntil ([] { return OpenChooserBox() != nullptr; }));
        EXPECT_TRUE (dialogs.IsChoosing());
    }
    EXPECT_TRUE (DispatchUntil ([] { return OpenChooserBox() == nullptr; }));
    EXPECT_FALSE (answered);
}

namespace
{
juce::FileBrowserComponent* FindBrowser (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (child))
            return browser;
        if (auto* found = FindBrowser (*child))
            return found;
    }
    return nullptr;
}

bool AChooserIsOnTheScreen()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (i)) != nullptr)
            return true;
    return false;
}
} // namespace

// A file the caller could not take was refused with a message shown while the chooser was
// still up: the chooser stayed over it with its buttons dead. The answer comes once the
// chooser has closed, for a file chosen as for a cancel.
TEST (JuceDialogs, TheAnswerComesOnlyOnceTheChooserHasClosed)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the chooser is a window: it needs a display (scripts/test runs under Xvfb)";
    JuceDialogs dialogs (false);
    TempFolder start;
    const auto file = start.Get().getChildFile ("bad.syx");
    ASSERT_TRUE (file.replaceWithText ("not a SysEx file"));
    for (const bool open : { true, false })
    {
        SCOPED_TRACE (open ? "Open" : "Cancel");
        std::optional<juce::File> answer;
        bool chooserUp = true;
        dialogs.ChooseFile (false, "Select a file", start.Get(), "*.syx", [&] (juce::File f) {
            chooserUp = AChooserIsOnTheScreen();
            answer = f;
        });
        ASSERT_TRUE (DispatchUntil ([] { return OpenChooserBox() != nullptr && OpenChooserBox()->isShowing(); }));
        auto* box = OpenChooserBox();
        if (open)
        {
            auto* browser = FindBrowser (*box);
            ASSERT_NE (browser, nullptr);
            browser->setFileName (file.getFileName());
            box->exitModalState (1);
        }
        else
            FindButton (*box, "Cancel")->triggerClick();
        ASSERT_TRUE (DispatchUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (*answer, open ? file : juce::File());
        EXPECT_FALSE (chooserUp) << "the answer came with the chooser still on the screen";
    }
}

// Issue 114: the librarian's save question showed "Don't show this message again" twice,
// as the box's text and as the caption the window prints for a named custom component.
TEST (JuceDialogs, TheToggleQuestionSaysItsBoxTextOnce)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the question is a window: it needs a display (scripts/test runs under Xvfb)";
    JuceDialogs dialogs;
    std::optional<bool> answer;
    dialogs.AskWithToggle (Dialogs::Icon::Warning, "Manage Presets", "Save?", "Don't show this message again", "OK",
                           "Cancel", [&] (bool yes, bool) { answer = yes; });
    auto* window = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (window, nullptr);
    ASSERT_EQ (window->getNumCustomComponents(), 1);
    auto* box = dynamic_cast<juce::ToggleButton*> (window->getCustomComponent (0));
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getButtonText(), "Don't show this message again");
    EXPECT_TRUE (box->getName().isEmpty()) << "the window prints a custom component's name as a caption";
    auto* cancel = FindButton (*window, "Cancel");
    ASSERT_NE (cancel, nullptr);
    cancel->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return answer.has_value(); }));
    EXPECT_FALSE (*answer);
}
