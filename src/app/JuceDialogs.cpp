#include "app/JuceDialogs.h"

#include "widgets/DialogKeyboardFocus.h"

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
/** The dialog window shown last, once it is known. */
using ShownWindow = std::shared_ptr<juce::Component::SafePointer<juce::Component>>;

/** The alert just shown (the modal component), with its buttons marking the keyboard
    focus: it starts on the default button, Tab moves it, Return presses the button it
    marks. Return was the default button's shortcut, which pressed it wherever Tab had
    moved the mark. */
juce::Component* MarkFocusOfShownAlert()
{
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    if (alert == nullptr)
        return nullptr;
    const juce::KeyPress returnKey (juce::KeyPress::returnKey), escapeKey (juce::KeyPress::escapeKey);
    for (auto* child : alert->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
        {
            button->setHasFocusOutline (true);
            if (! button->isRegisteredForShortcut (returnKey))
                continue;
            const bool escapes = button->isRegisteredForShortcut (escapeKey);
            button->clearShortcuts();
            if (escapes)
                button->addShortcut (escapeKey);
        }
    return alert;
}

/** Draws again, once the closed window has gone, what lay under it. The window system's
    news that it is uncovered can wait in the framework's queue until the next input, and
    meanwhile the closed window's picture stayed where it was, so that a click meant for
    what lies under it seemed to land on the dialog. */
void RedrawUnder (const ShownWindow& shown)
{
    if (shown == nullptr || *shown == nullptr)
        return;
    const auto area = (*shown)->getScreenBounds();
    juce::MessageManager::callAsync ([area] {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && c->isShowing())
                if (const auto local = c->getLocalArea (nullptr, area).getIntersection (c->getLocalBounds()); ! local.isEmpty())
                    c->repaint (local);
    });
}

/** The callback for a modal box that redraws what it covered before it answers. */
template <typename Answer>
juce::ModalComponentManager::Callback* Answering (const ShownWindow& shown, Answer answer)
{
    return juce::ModalCallbackFunction::create ([shown, answer = std::move (answer)] (int result) mutable {
        RedrawUnder (shown);
        answer (result);
    });
}
} // namespace

void JuceDialogs::ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                               std::function<void()> onClosed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>>();
    juce::AlertWindow::showMessageBoxAsync (ToJuceIcon (icon), title, text, {}, nullptr,
        Answering (shown, [cb = std::move (onClosed)] (int) { if (cb) cb(); }));
    *shown = MarkFocusOfShownAlert();
}

void JuceDialogs::ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                         const juce::String& buttonText, std::function<void()> onClosed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>>();
    juce::AlertWindow::showMessageBoxAsync (ToJuceIcon (icon), title, text, buttonText, nullptr,
        Answering (shown, [cb = std::move (onClosed)] (int) { if (cb) cb(); }));
    *shown = MarkFocusOfShownAlert();
}

void JuceDialogs::AskYesNo (Icon icon, const juce::String& title, const juce::String& text,
                            const juce::String& yesText, const juce::String& noText,
                            std::function<void (bool)> onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>>();
    juce::AlertWindow::showOkCancelBox (ToJuceIcon (icon), title, text, yesText, noText, nullptr,
        Answering (shown, [cb = std::move (onAnswer)] (int result) { if (cb) cb (result != 0); }));
    *shown = MarkFocusOfShownAlert();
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
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>> (window);
    // The window owns neither the box nor itself: both go in the answer.
    window->enterModalState (true, juce::ModalCallbackFunction::create (
        [window, shown, box = std::move (toggle), cb = std::move (onAnswer)] (int result) mutable {
            RedrawUnder (shown);
            const bool ticked = box->getToggleState();
            window->removeCustomComponent (0);
            box.reset();
            delete window;
            if (cb)
                cb (result == 1, ticked);
        }), false);
    MarkFocusOfShownAlert();
}

void JuceDialogs::AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                               const juce::StringArray& buttons, std::function<void (int)> onAnswer)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The framework answers 1, 2 and 0 for its three buttons.
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>>();
    juce::AlertWindow::showYesNoCancelBox (ToJuceIcon (icon), title, text, buttons[0], buttons[1], buttons[2], nullptr,
        Answering (shown, [cb = std::move (onAnswer)] (int result) {
            if (cb)
                cb (result == 1 ? 0 : result == 2 ? 1 : 2);
        }));
    *shown = MarkFocusOfShownAlert();
}

void JuceDialogs::LaunchChooser (int flags, std::function<void (juce::File)> onChosen)
{
    // The chooser is let go once it has answered. Kept until the next one, it outlived
    // the framework when the editor quit, and the leak detector reported it (issue 57).
    auto shown = std::make_shared<juce::Component::SafePointer<juce::Component>>();
    m_chooser->launchAsync (flags, [this, shown, cb = std::move (onChosen)] (const juce::FileChooser& fc) mutable {
        RedrawUnder (shown);
        // The framework's own chooser is still on the screen while it answers, and goes only
        // once this returns: a message the answer leads to came up under it, with the
        // chooser's buttons dead. The answer goes on once the chooser has closed.
        AnswerOnceClosed (fc.getResult(), std::move (cb));
        auto done = std::move (m_chooser);
    });
    if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()))
    {
        *shown = box;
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
    if (nameBox == nullptr)
        return;
    // The name box is where the keys go first, whichever way the box gets them: typed at
    // once, a name replaces the one offered.
    nameBox->setExplicitFocusOrder (1);
    nameBox->setSelectAllWhenFocused (true);
    if (box.isShowing())
        GiveDialogKeyboardFocus (*nameBox);
    // Escape cancels as the chooser's Cancel does: the name box takes the key first, so
    // that button's shortcut never hears it.
    nameBox->onEscapeKey = [safe = juce::Component::SafePointer<juce::Component> (&box)] {
        std::function<juce::Button* (juce::Component&)> cancelIn = [&] (juce::Component& parent) -> juce::Button* {
            for (auto* child : parent.getChildren())
            {
                if (auto* button = dynamic_cast<juce::Button*> (child);
                    button != nullptr && button->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)))
                    return button;
                if (auto* found = cancelIn (*child))
                    return found;
            }
            return nullptr;
        };
        if (safe != nullptr)
            if (auto* cancel = cancelIn (*safe))
                cancel->triggerClick();
    };
    if (! nameBox->onReturnKey)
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
