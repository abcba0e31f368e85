#include "app/MessagesAfterStartUp.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

// Issue 157: a damaged settings file was kept aside and the defaults used, and the message
// that said so came up as the settings were read, before the main window, which then
// covered it: the user saw every preference reset without a word.
TEST (MessagesAfterStartUp, AMessageOfTheStartIsShownOnceTheWindowShows)
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    auto& shown = *scripted;
    MessagesAfterStartUp dialogs (std::move (scripted));
    Dialogs::Install (&dialogs);

    int closed = 0;
    dialogs.ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "The settings file is damaged.", [&] { ++closed; });
    dialogs.ShowMessageWithButton (Dialogs::Icon::Info, "Rigwright III", "Second.", "Got it", {});
    EXPECT_TRUE (shown.GetShown().empty()) << "held while the window is not on the screen";
    EXPECT_EQ (closed, 0);

    // A question waits for its answer: it is never held.
    std::optional<bool> answer;
    shown.AnswerNext (true);
    dialogs.AskYesNo (Dialogs::Icon::Question, "Rigwright III", "Go on?", "OK", "Cancel", [&] (bool yes) { answer = yes; });
    EXPECT_EQ (answer, true);

    dialogs.WindowShown();
    ASSERT_EQ (shown.GetShown().size(), 3u);
    EXPECT_EQ (shown.GetShown()[1].text, "The settings file is damaged.");
    EXPECT_EQ (shown.GetShown()[2].text, "Second.");
    EXPECT_EQ (shown.GetShown()[2].button, "Got it");
    EXPECT_EQ (closed, 1);

    dialogs.ShowMessage (Dialogs::Icon::Info, "Rigwright III", "Later.", {});
    EXPECT_EQ (shown.LastText(), "Later.") << "once the window shows, at once";
    dialogs.WindowShown();
    EXPECT_EQ (shown.GetShown().size(), 4u) << "each is told once";
    Dialogs::Install (nullptr);
}
