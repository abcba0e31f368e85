#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Every widget that shows a popup menu and waits for the choice goes through here, so that a
// test can choose an item or dismiss the menu without a window. The caller may be deleted
// while the menu is up: hold a SafePointer to it and check it after the call returns.
namespace PopupMenuSeam
{
/** Returns the chosen item's id, or 0 when the menu was dismissed. */
using Presenter = std::function<int (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options)>;

/** Shows the menu through the installed presenter (the framework's modal menu by default). */
int Show (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options = {});

/** Answers a menu later through `done` (with the chosen id, or 0 when dismissed). */
using AsyncPresenter = std::function<void (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options,
                                           std::function<void (int)> done)>;

/** Shows the menu without waiting (the framework's showMenuAsync by default); `done` runs
    later on the message thread, also when the menu is dismissed. */
void ShowAsync (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options, std::function<void (int)> done);

/** Replaces the presenter while it lives, and restores the previous one. */
class ScopedPresenter
{
public:
    explicit ScopedPresenter (Presenter presenter);
    ~ScopedPresenter();

private:
    Presenter m_previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedPresenter)
};

/** Replaces the asynchronous presenter while it lives, and restores the previous one. */
class ScopedAsyncPresenter
{
public:
    explicit ScopedAsyncPresenter (AsyncPresenter presenter);
    ~ScopedAsyncPresenter();

private:
    AsyncPresenter m_previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedAsyncPresenter)
};
} // namespace PopupMenuSeam
