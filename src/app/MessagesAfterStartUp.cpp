/*
 * Stands in front of the real dialogs and queues plain messages until WindowShown is called. The
 * two message methods test the same flag: while it is set they store the message with its
 * callback, afterwards they forward it. WindowShown clears the flag and replays the queue through
 * the real dialogs. Questions and file choosers bypass the queue, since they are forwarded
 * whatever the flag says.
 */
#include "app/MessagesAfterStartUp.h"

MessagesAfterStartUp::MessagesAfterStartUp (std::unique_ptr<Dialogs> real) : m_real (std::move (real)) {}

void MessagesAfterStartUp::WindowShown()
{
    // The flag drops before the replay, so a message raised while the held ones are being shown
    // goes straight to the real dialogs instead of into the queue.
    m_holding = false;
    // The loop runs over a local list, so nothing that happens during a dialog call can change the
    // list being walked. A second call finds the queue empty and shows nothing.
    auto held = std::move (m_held);
    m_held.clear();
    for (auto& m : held)
    {
        // The button text tells the two kinds apart: ShowMessage stores it empty.
        if (m.buttonText.isNotEmpty())
            m_real->ShowMessageWithButton (m.icon, m.title, m.text, m.buttonText, std::move (m.onClosed));
        else
            m_real->ShowMessage (m.icon, m.title, m.text, std::move (m.onClosed));
    }
}

void MessagesAfterStartUp::ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                                        std::function<void()> onClosed)
{
    if (m_holding)
        m_held.push_back ({ icon, title, text, {}, std::move (onClosed) });
    else
        m_real->ShowMessage (icon, title, text, std::move (onClosed));
}

void MessagesAfterStartUp::ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                                  const juce::String& buttonText, std::function<void()> onClosed)
{
    if (m_holding)
        m_held.push_back ({ icon, title, text, buttonText, std::move (onClosed) });
    else
        m_real->ShowMessageWithButton (icon, title, text, buttonText, std::move (onClosed));
}

void MessagesAfterStartUp::AskYesNo (Icon icon, const juce::String& title, const juce::String& text,
                                     const juce::String& yesText, const juce::String& noText,
                                     std::function<void (bool)> onAnswer)
{
    // Forwarded even while messages are held, so a question asked during the start can appear
    // ahead of messages raised before it.
    m_real->AskYesNo (icon, title, text, yesText, noText, std::move (onAnswer));
}

void MessagesAfterStartUp::AskWithToggle (Icon icon, const juce::String& title, const juce::String& text,
                                          const juce::String& toggleText, const juce::String& yesText,
                                          const juce::String& noText, std::function<void (bool, bool)> onAnswer)
{
    m_real->AskWithToggle (icon, title, text, toggleText, yesText, noText, std::move (onAnswer));
}

void MessagesAfterStartUp::AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                                        const juce::StringArray& buttons, std::function<void (int)> onAnswer)
{
    m_real->AskThreeWay (icon, title, text, buttons, std::move (onAnswer));
}

void MessagesAfterStartUp::ChooseFile (bool forSaving, const juce::String& title, const juce::File& start,
                                       const juce::String& patterns, std::function<void (juce::File)> onChosen)
{
    m_real->ChooseFile (forSaving, title, start, patterns, std::move (onChosen));
}

void MessagesAfterStartUp::ChooseFolder (const juce::String& title, const juce::File& start,
                                         std::function<void (juce::File)> onChosen)
{
    m_real->ChooseFolder (title, start, std::move (onChosen));
}
