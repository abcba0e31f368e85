#pragma once

#include "support/ScriptedPopupMenus.h"

#include <deque>
#include <vector>

// Answers every asynchronous menu with the next scripted choice (0 dismisses) on a later
// turn of the message loop, as the framework's own menus do, and keeps what each offered.
class ScriptedAsyncMenus
{
public:
    ScriptedAsyncMenus()
        : m_scope ([this] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options,
                           std::function<void (int)> done)
                   {
                       m_shown.push_back (ScriptedPopupMenus::ItemsOf (menu));
                       m_options.push_back (options);
                       int choice = 0;
                       if (! m_choices.empty())
                       {
                           choice = m_choices.front();
                           m_choices.pop_front();
                       }
                       if (m_holding)
                       {
                           m_held.push_back ([done, choice] { done (choice); });
                           return;
                       }
                       juce::MessageManager::callAsync ([done, choice] { done (choice); });
                   })
    {
    }

    void Choose (int itemId) { m_choices.push_back (itemId); }
    /** Keeps the answers back until Release, as a menu the user leaves open. */
    void Hold() { m_holding = true; }
    void Release()
    {
        m_holding = false;
        auto held = std::move (m_held);
        for (auto& answer : held)
            answer();
    }

    int Count() const { return (int) m_shown.size(); }
    const std::vector<ScriptedPopupMenus::SHOWN_ITEM>& LastItems() const { return m_shown.back(); }
    const juce::PopupMenu::Options& LastOptions() const { return m_options.back(); }

private:
    std::deque<int> m_choices;
    std::vector<std::vector<ScriptedPopupMenus::SHOWN_ITEM>> m_shown;
    std::vector<juce::PopupMenu::Options> m_options;
    std::vector<std::function<void()>> m_held;
    bool m_holding = false;
    PopupMenuSeam::ScopedAsyncPresenter m_scope;
};
