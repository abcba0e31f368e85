#pragma once

#include "core/Dialogs.h"

#include <memory>
#include <vector>

/** The application's dialogs while it starts: messages raised before the main window is
    on the screen (a damaged settings file kept aside, told as the settings are read while
    the services are made) are held, and shown once the window shows, in front of it.
    Shown at once, such a message came up before the window and was left behind it,
    unseen. Everything else goes straight to the real dialogs. Owned by the application;
    message thread only. */
class MessagesAfterStartUp final : public Dialogs
{
public:
    explicit MessagesAfterStartUp (std::unique_ptr<Dialogs> real);

    /** The main window shows (or the start gives up without one): the held messages are
        shown, in the order they came, and every later one at once. */
    void WindowShown();
    bool IsHolding() const { return m_holding; }

    void ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                      std::function<void()> onClosed) override;
    void ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                const juce::String& buttonText, std::function<void()> onClosed) override;
    void AskYesNo (Icon icon, const juce::String& title, const juce::String& text, const juce::String& yesText,
                   const juce::String& noText, std::function<void (bool)> onAnswer) override;
    void AskWithToggle (Icon icon, const juce::String& title, const juce::String& text, const juce::String& toggleText,
                        const juce::String& yesText, const juce::String& noText,
                        std::function<void (bool, bool)> onAnswer) override;
    void AskThreeWay (Icon icon, const juce::String& title, const juce::String& text, const juce::StringArray& buttons,
                      std::function<void (int)> onAnswer) override;
    void ChooseFile (bool forSaving, const juce::String& title, const juce::File& start, const juce::String& patterns,
                     std::function<void (juce::File)> onChosen) override;
    void ChooseFolder (const juce::String& title, const juce::File& start,
                       std::function<void (juce::File)> onChosen) override;

    Dialogs& GetReal() { return *m_real; }

private:
    struct HELD
    {
        Icon icon;
        juce::String title, text, buttonText;
        std::function<void()> onClosed;
    };

    std::unique_ptr<Dialogs> m_real;
    std::vector<HELD> m_held;
    bool m_holding = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessagesAfterStartUp)
};
