/*
 * Routes dialog requests to one process-wide object, or to a silent fallback while the installed
 * pointer is null. The optional dialogs fall back on the basic ones or cancel, so an
 * implementation that overrides only the pure virtual methods still answers them.
 */
#include "core/Dialogs.h"

#include <atomic>

namespace
{
NullDialogs g_nullDialogs;
std::atomic<Dialogs*> g_installedDialogs { nullptr };
} // namespace

Dialogs& Dialogs::Get()
{
    // Pairs with the release store in Install, so a thread that sees the pointer sees the finished
    // object too.
    auto* d = g_installedDialogs.load (std::memory_order_acquire);
    return d != nullptr ? *d : static_cast<Dialogs&> (g_nullDialogs);
}

void Dialogs::Install (Dialogs* dialogs)
{
    // Only the pointer is kept: the caller owns the object and must replace it here before
    // destroying it.
    g_installedDialogs.store (dialogs, std::memory_order_release);
}

void NullDialogs::ShowMessage (Icon, const juce::String&, const juce::String&, std::function<void()> onClosed)
{
    if (onClosed)
        onClosed();
}

void NullDialogs::AskYesNo (Icon, const juce::String&, const juce::String&, const juce::String&,
                            const juce::String&, std::function<void (bool)> onAnswer)
{
    if (onAnswer)
        onAnswer (false);
}

void NullDialogs::ChooseFile (bool, const juce::String&, const juce::File&, const juce::String&,
                              std::function<void (juce::File)> onChosen)
{
    if (onChosen)
        onChosen (juce::File());
}

void Dialogs::ChooseFolder (const juce::String&, const juce::File&, std::function<void (juce::File)> onChosen)
{
    if (onChosen)
        onChosen (juce::File());
}

void Dialogs::ShowMessageWithButton (Icon icon, const juce::String& title, const juce::String& text,
                                     const juce::String&, std::function<void()> onClosed)
{
    ShowMessage (icon, title, text, std::move (onClosed));
}

void Dialogs::AskWithToggle (Icon icon, const juce::String& title, const juce::String& text, const juce::String&,
                             const juce::String& yesText, const juce::String& noText,
                             std::function<void (bool, bool)> onAnswer)
{
    AskYesNo (icon, title, text, yesText, noText, [cb = std::move (onAnswer)] (bool yes) {
        // Tested here since the wrapping lambda is never empty itself, so AskYesNo cannot notice a
        // missing callback.
        if (cb)
            cb (yes, false);
    });
}

void Dialogs::AskThreeWay (Icon icon, const juce::String& title, const juce::String& text,
                           const juce::StringArray& buttons, std::function<void (int)> onAnswer)
{
    // The middle button is not offered, so index 1 is never reported: yes gives 0, no gives 2.
    AskYesNo (icon, title, text, buttons[0], buttons[2], [cb = std::move (onAnswer)] (bool yes) {
        if (cb)
            cb (yes ? 0 : 2);
    });
}
