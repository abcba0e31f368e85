#pragma once

#include <functional>
#include <juce_core/juce_core.h>

/** The one place through which alerts, questions and file choosers are shown.
    Every call is asynchronous: the answer arrives through the callback (on the
    message thread for the real dialogs, at once for a test's scripted ones).
    The application installs the JUCE dialogs at start-up; until then, and in
    tests that install nothing, NullDialogs answer "no" and record nothing.
    Call only on the message thread. */
class Dialogs
{
public:
    enum class Icon { Info, Warning, Question, Error };

    virtual ~Dialogs() = default;

    virtual void ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                              std::function<void()> onClosed = {}) = 0;
    /** A message whose one button carries the given text; by default the plain message. */
    virtual void ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                        const juce::String& buttonText, std::function<void()> onClosed);

    /** Yes/No (or OK/Cancel) question; the callback gets true for Yes/OK. */
    virtual void AskYesNo (Icon icon, const juce::String& title, const juce::String& text,
                           const juce::String& yesText, const juce::String& noText,
                           std::function<void (bool)> onAnswer) = 0;

    /** A Yes/No (OK/Cancel) question with a tick box ("Don't show this message again");
        the callback gets the answer and whether the box was ticked. By default the plain
        question with the box never ticked. */
    virtual void AskWithToggle (Icon icon, const juce::String& title, const juce::String& text,
                                const juce::String& toggleText, const juce::String& yesText,
                                const juce::String& noText, std::function<void (bool yes, bool ticked)> onAnswer);

    /** A question with three buttons; the callback gets the index of the one pressed
        (closing counts as the third). By default a Yes/No of the first and the third. */
    virtual void AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                              const juce::StringArray& buttons, std::function<void (int)> onAnswer);

    /** A file chooser; the callback gets the chosen file or File() when cancelled.
        `patterns` is a semicolon list such as "*.syx;*.blk". */
    virtual void ChooseFile (bool forSaving, const juce::String& title, const juce::File& start,
                             const juce::String& patterns,
                             std::function<void (juce::File)> onChosen) = 0;
    /** A folder chooser; the callback gets the chosen folder or File() when cancelled.
        Dialogs without one cancel at once. */
    virtual void ChooseFolder (const juce::String& title, const juce::File& start,
                               std::function<void (juce::File)> onChosen);

    static Dialogs& Get();
    /** Installs the dialogs for the process (nullptr restores NullDialogs). */
    static void Install (Dialogs* dialogs);
};

/** Dialogs that show nothing: messages close at once, questions are answered no,
    choosers are cancelled. */
class NullDialogs final : public Dialogs
{
public:
    void ShowMessage (Icon, const juce::String&, const juce::String&, std::function<void()> onClosed) override;
    void AskYesNo (Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                   std::function<void (bool)> onAnswer) override;
    void ChooseFile (bool, const juce::String&, const juce::File&, const juce::String&,
                     std::function<void (juce::File)> onChosen) override;
};
