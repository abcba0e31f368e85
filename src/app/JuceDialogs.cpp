#include "app/JuceDialogs.h"

namespace
{
juce::MessageBoxIconType ToJuceIcon (Dialogs::Icon icon)
{
    switch (icon)
    {
        case Dialogs::Icon::Info:     return juce::MessageBoxIconType::InfoIcon;
        case Dialogs::Icon::Warning:  return juce::MessageBoxIconType::WarningIcon;
        case Dialogs::Icon::Question: return juce::MessageBoxIconType::QuestionIcon;
        case Dialogs::Icon::Error:    return juce::MessageBoxIconType::WarningIcon;
    }
    return juce::MessageBoxIconType::NoIcon;
}
} // namespace

void JuceDialogs::ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                               std::function<void()> onClosed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::AlertWindow::showMessageBoxAsync (ToJuceIcon (icon), title, text, {}, nullptr,
        juce::ModalCallbackFunction::create ([cb = std::move (onClosed)] (int) { if (cb) cb(); }));
}

void JuceDialogs::ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                         const juce::String& buttonText, std::function<void()> onClosed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::AlertWindow::showMessageBoxAsync (ToJuceIcon (icon), title, text, buttonText, nullptr,
        juce::ModalCallbackFunction::create ([cb = std::move (onClosed)] (int) { if (cb) cb(); }));
}

void JuceDialogs::AskYesNo (Icon icon, const juce::String& title, const juce::String& text,
                            const juce::String& yesText, const juce::String& noText,
                            std::function<void (bool)> onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::AlertWindow::showOkCancelBox (ToJuceIcon (icon), title, text, yesText, noText, nullptr,
        juce::ModalCallbackFunction::create ([cb = std::move (onAnswer)] (int result) { if (cb) cb (result != 0); }));
}

void JuceDialogs::AskWithToggle (Icon icon, const juce::String& title, const juce::String& text,
                                 const juce::String& toggleText, const juce::String& yesText, const juce::String& noText,
                                 std::function<void (bool, bool)> onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* window = new juce::AlertWindow (title, text, ToJuceIcon (icon));
    auto toggle = std::make_unique<juce::ToggleButton> (toggleText);
    // The window prints a custom component's name above it: the box's own text says it once.
    toggle->setName ({});
    toggle->setSize (juce::roundToInt (juce::Font (15.0f).getStringWidthFloat (toggleText)) + 36, 24);
    window->addCustomComponent (toggle.get());
    window->addButton (yesText, 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton (noText, 0, juce::KeyPress (juce::KeyPress::escapeKey));
    // The window owns neither the box nor itself: both go in the answer.
    window->enterModalState (true, juce::ModalCallbackFunction::create (
        [window, box = std::move (toggle), cb = std::move (onAnswer)] (int result) mutable {
            const bool ticked = box->getToggleState();
            window->removeCustomComponent (0);
            box.reset();
            delete window;
            if (cb)
                cb (result == 1, ticked);
        }), false);
}

void JuceDialogs::AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                               const juce::StringArray& buttons, std::function<void (int)> onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The framework answers 1, 2 and 0 for its three buttons.
    juce::AlertWindow::showYesNoCancelBox (ToJuceIcon (icon), title, text, buttons[0], buttons[1], buttons[2], nullptr,
        juce::ModalCallbackFunction::create ([cb = std::move (onAnswer)] (int result) {
            if (cb)
                cb (result == 1 ? 0 : result == 2 ? 1 : 2);
        }));
}

void JuceDialogs::LaunchChooser (int flags, std::function<void (juce::File)> onChosen)
{
    // The chooser is let go once it has answered. Kept until the next one, it outlived
    // the framework when the editor quit, and the leak detector reported it (issue 57).
    m_chooser->launchAsync (flags, [this, cb = std::move (onChosen)] (const juce::FileChooser& fc) mutable {
        // The framework's own chooser is still on the screen while it answers, and goes only
        // once this returns: a message the answer leads to came up under it, with the
        // chooser's buttons dead. The answer goes on once the chooser has closed.
        AnswerOnceClosed (fc.getResult(), std::move (cb));
        auto done = std::move (m_chooser);
    });
    if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()))
    {
        m_chooserLook.FollowDialogsOf (juce::LookAndFeel::getDefaultLookAndFeel());
        box->setLookAndFeel (&m_chooserLook);
        // The title's text is laid out, in its colour, only when the content is resized.
        if (auto* content = box->getContentComponent())
            content->resized();
        OpenTypedPathsOnReturn (*box);
    }
}

void JuceDialogs::AnswerOnceClosed (const juce::File& chosen, std::function<void (juce::File)> onChosen)
{
    if (onChosen)
        juce::MessageManager::callAsync ([chosen, cb = std::move (onChosen)] { cb (chosen); });
}

void JuceDialogs::OpenTypedPathsOnReturn (juce::FileChooserDialogBox& box)
{
    // Return on a typed path only moves the framework's chooser to its folder and leaves the
    // file's name in the box, so a person who typed where the file is saw nothing open. Return
    // then does what it does on a typed name: it opens (or saves) the file.
    std::function<juce::TextEditor* (juce::Component&)> nameBoxIn = [&] (juce::Component& parent) -> juce::TextEditor* {
        for (auto* child : parent.getChildren())
        {
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                return editor;
            if (auto* found = nameBoxIn (*child))
                return found;
        }
        return nullptr;
    };
    auto* nameBox = nameBoxIn (box);
    if (nameBox == nullptr || ! nameBox->onReturnKey)
        return;
    nameBox->onReturnKey = [nameBox, moveOrOpen = nameBox->onReturnKey] {
        const bool typedAPath = nameBox->getText().containsChar (juce::File::getSeparatorChar());
        moveOrOpen();
        if (typedAPath && nameBox->getText().isNotEmpty())
            moveOrOpen();
    };
}

void JuceDialogs::ChooseFile (bool forSaving, const juce::String& title, const juce::File& start,
                              const juce::String& patterns, std::function<void (juce::File)> onChosen)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_chooser = std::make_unique<juce::FileChooser> (title, start, patterns, m_nativeChoosers);
    auto flags = forSaving ? (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting)
                           : juce::FileBrowserComponent::openMode;
    flags |= juce::FileBrowserComponent::canSelectFiles;
    LaunchChooser (flags, std::move (onChosen));
}

void JuceDialogs::ChooseFolder (const juce::String& title, const juce::File& start,
                                std::function<void (juce::File)> onChosen)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_chooser = std::make_unique<juce::FileChooser> (title, start, juce::String(), m_nativeChoosers);
    LaunchChooser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                   std::move (onChosen));
}
