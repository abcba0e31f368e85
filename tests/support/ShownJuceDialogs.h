/*
 * Each dialog request goes on to a JuceDialogs member, and the two that carry a message text first
 * append that text to a list the test can read.
 */
#pragma once

#include "app/JuceDialogs.h"

/** The real alert windows and the framework's own choosers, installed for the object's
    length, with the texts of the messages shown kept (the alert window hides its text). */
class ShownJuceDialogs final : public Dialogs
{
public:
    /* The dialogs to put back are held by reference, so they must outlive this object. Nested
       instances have to end in reverse order, or the last to end would install one that is already
       gone. */
    explicit ShownJuceDialogs (Dialogs& previous) : m_previous (previous) { Dialogs::Install (this); }
    ~ShownJuceDialogs() override { Dialogs::Install (&m_previous); }

    void ShowMessage (Icon icon, const juce::String& title, const juce::String& text, std::function<void()> onClosed) override
    {
        /* Noted before the call is passed on, so the text is already listed when onClosed runs. */
        texts.add (text);
        m_real.ShowMessage (icon, title, text, std::move (onClosed));
    }
    void AskYesNo (Icon icon, const juce::String& title, const juce::String& text, const juce::String& yesText,
                   const juce::String& noText, std::function<void (bool)> onAnswer) override
    {
        texts.add (text);
        m_real.AskYesNo (icon, title, text, yesText, noText, std::move (onAnswer));
    }
    void ChooseFile (bool forSaving, const juce::String& title, const juce::File& start, const juce::String& patterns,
                     std::function<void (juce::File)> onChosen) override
    {
        m_real.ChooseFile (forSaving, title, start, patterns, std::move (onChosen));
    }
    void ChooseFolder (const juce::String& title, const juce::File& start, std::function<void (juce::File)> onChosen) override
    {
        m_real.ChooseFolder (title, start, std::move (onChosen));
    }

    /* Texts in call order, repeats included; titles, button labels and file choosers leave no
       entry. */
    juce::StringArray texts;

private:
    Dialogs& m_previous;
    JuceDialogs m_real { false };
};
