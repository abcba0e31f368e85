#pragma once

#include "app/ChooserLook.h"
#include "core/Dialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The real dialogs: JUCE's asynchronous alert windows and file choosers, drawn by
    the default look-and-feel. Owned by the application, which the framework deletes
    before it shuts down: a chooser still open then goes with it. Message thread only. */
class JuceDialogs final : public Dialogs
{
public:
    /** Without native choosers the framework's own chooser box is used even where a
        desktop one is installed. */
    explicit JuceDialogs (bool nativeChoosers = true) : m_nativeChoosers (nativeChoosers) {}
    ~JuceDialogs() override = default;

    void ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                      std::function<void()> onClosed) override;
    void ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                const juce::String& buttonText, std::function<void()> onClosed) override;
    void AskYesNo (Icon icon, const juce::String& title, const juce::String& text,
                   const juce::String& yesText, const juce::String& noText,
                   std::function<void (bool)> onAnswer) override;
    void AskWithToggle (Icon icon, const juce::String& title, const juce::String& text, const juce::String& toggleText,
                        const juce::String& yesText, const juce::String& noText,
                        std::function<void (bool, bool)> onAnswer) override;
    void AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                      const juce::StringArray& buttons, std::function<void (int)> onAnswer) override;
    void ChooseFile (bool forSaving, const juce::String& title, const juce::File& start,
                     const juce::String& patterns, std::function<void (juce::File)> onChosen) override;
    void ChooseFolder (const juce::String& title, const juce::File& start,
                       std::function<void (juce::File)> onChosen) override;

    /** A file or folder chooser is open. */
    bool IsChoosing() const { return m_chooser != nullptr; }

private:
    void LaunchChooser (int flags, std::function<void (juce::File)> onChosen);
    /** Hands the chooser's answer on from the message loop's next turn, once the chooser
        that gave it has left the screen. */
    static void AnswerOnceClosed (const juce::File& chosen, std::function<void (juce::File)> onChosen);
    static void OpenTypedPathsOnReturn (juce::FileChooserDialogBox& box);

    const bool m_nativeChoosers;
    ChooserLook m_chooserLook; // before the chooser: it outlives the box that uses it
    std::unique_ptr<juce::FileChooser> m_chooser;
};
