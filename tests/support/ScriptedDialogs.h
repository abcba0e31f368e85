#pragma once

#include "core/Dialogs.h"

#include <deque>
#include <functional>
#include <vector>

/** Dialogs that answer from a script and record what was shown. Installed for the
    process while it lives. Unscripted questions are answered no, choosers cancelled. */
class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        juce::String kind; // "message", "question", "chooser" or "folder chooser"
        juce::String title;
        juce::String text;
        juce::File start; // where a chooser opened
        juce::String patterns;
        juce::String button; // a message's own button text, when it has one
        Icon icon = Icon::Info; // a message's icon
    };

    ScriptedDialogs() { Dialogs::Install (this); }
    ~ScriptedDialogs() override { Dialogs::Install (nullptr); }

    void AnswerNext (bool yes) { m_answers.push_back (yes); }
    void ChooseNext (const juce::File& file) { m_files.push_back (file); }
    /** The button index the next three-way question gets (the third when none is given). */
    void PressNext (int button) { m_choices.push_back (button); }

    const std::vector<Shown>& GetShown() const { return m_shown; }
    /** Runs as a chooser opens, before it is answered: what else shows then. */
    std::function<void()> whileChoosing;
    juce::String LastText() const { return m_shown.empty() ? juce::String() : m_shown.back().text; }

    void ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                      std::function<void()> onClosed) override
    {
        m_shown.push_back ({ "message", title, text, {}, {}, {}, icon });
        if (onClosed)
            onClosed();
    }

    void ShowMessageWithButton (Icon, const juce::String& title, const juce::String& text,
                                const juce::String& buttonText, std::function<void()> onClosed) override
    {
        m_shown.push_back ({ "message", title, text, {}, {}, buttonText });
        if (onClosed)
            onClosed();
    }

    void AskYesNo (Icon, const juce::String& title, const juce::String& text, const juce::String&,
                   const juce::String&, std::function<void (bool)> onAnswer) override
    {
        m_shown.push_back ({ "question", title, text });
        bool yes = false;
        if (! m_answers.empty())
        {
            yes = m_answers.front();
            m_answers.pop_front();
        }
        if (onAnswer)
            onAnswer (yes);
    }

    /** Whether the next question with a tick box comes back ticked. */
    void TickNext (bool ticked) { m_ticks.push_back (ticked); }

    void AskWithToggle (Icon icon, const juce::String& title, const juce::String& text, const juce::String& toggleText,
                        const juce::String& yes, const juce::String& no, std::function<void (bool, bool)> onAnswer) override
    {
        bool ticked = false;
        if (! m_ticks.empty())
        {
            ticked = m_ticks.front();
            m_ticks.pop_front();
        }
        AskYesNo (icon, title, text, yes, no, [&] (bool answer) {
            m_shown.back().button = toggleText;
            if (onAnswer)
                onAnswer (answer, ticked);
        });
    }

    void AskThreeWay (Icon, const juce::String& title, const juce::String& text, const juce::StringArray&,
                      std::function<void (int)> onAnswer) override
    {
        m_shown.push_back ({ "choice", title, text });
        int pressed = 2;
        if (! m_choices.empty())
        {
            pressed = m_choices.front();
            m_choices.pop_front();
        }
        if (onAnswer)
            onAnswer (pressed);
    }

    void ChooseFile (bool, const juce::String& title, const juce::File& start, const juce::String& patterns,
                     std::function<void (juce::File)> onChosen) override
    {
        Choose ("chooser", title, onChosen, start, patterns);
    }

    void ChooseFolder (const juce::String& title, const juce::File& start, std::function<void (juce::File)> onChosen) override
    {
        Choose ("folder chooser", title, onChosen, start);
    }

private:
    void Choose (const char* kind, const juce::String& title, const std::function<void (juce::File)>& onChosen,
                 const juce::File& start = {}, const juce::String& patterns = {})
    {
        m_shown.push_back ({ kind, title, {}, start, patterns });
        if (whileChoosing)
            whileChoosing();
        juce::File f;
        if (! m_files.empty())
        {
            f = m_files.front();
            m_files.pop_front();
        }
        if (onChosen)
            onChosen (f);
    }

    std::deque<bool> m_answers;
    std::deque<juce::File> m_files;
    std::deque<int> m_choices;
    std::deque<bool> m_ticks;
    std::vector<Shown> m_shown;
};
