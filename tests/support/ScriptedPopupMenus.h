#pragma once

#include "widgets/PopupMenuSeam.h"

#include <deque>
#include <vector>

// Answers every popup menu a widget shows with the next scripted choice (0 dismisses) and
// keeps a copy of each menu's items, so a test can read what was offered.
class ScriptedPopupMenus
{
public:
    struct SHOWN_ITEM
    {
        int itemId = 0;
        juce::String text;
        bool isEnabled = true;
        bool isTicked = false;
        bool isSeparator = false;
        bool hasSubMenu = false;
    };

    ScriptedPopupMenus()
        : m_scope ([this] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
                   {
                       m_targets.push_back (options.getTargetComponent());
                       m_shown.push_back (ItemsOf (menu));
                       if (m_duringShow)
                           m_duringShow();
                       if (m_choices.empty())
                           return 0;
                       const auto choice = m_choices.front();
                       m_choices.pop_front();
                       return choice;
                   })
    {
    }

    void Choose (int itemId) { m_choices.push_back (itemId); }
    void Dismiss() { m_choices.push_back (0); }

    /** Runs while the next menus are up (for example to delete the widget that showed one). */
    void WhileShown (std::function<void()> action) { m_duringShow = std::move (action); }

    int Count() const { return (int) m_shown.size(); }
    const std::vector<SHOWN_ITEM>& Items (int menuIndex) const { return m_shown.at ((size_t) menuIndex); }
    const std::vector<SHOWN_ITEM>& LastItems() const { return m_shown.back(); }
    juce::Component* Target (int menuIndex) const { return m_targets.at ((size_t) menuIndex); }

    static std::vector<SHOWN_ITEM> ItemsOf (const juce::PopupMenu& menu)
    {
        std::vector<SHOWN_ITEM> items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            items.push_back ({ item.itemID, item.text, item.isEnabled, item.isTicked, item.isSeparator,
                               item.subMenu != nullptr });
        }
        return items;
    }

private:
    std::deque<int> m_choices;
    std::vector<std::vector<SHOWN_ITEM>> m_shown;
    std::vector<juce::Component*> m_targets;
    std::function<void()> m_duringShow;
    PopupMenuSeam::ScopedPresenter m_scope;
};
