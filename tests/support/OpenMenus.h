#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The open popup menu and the components of a window as a walking test finds them. */
namespace openmenus
{
/** The first component below `parent`, depth first, that `match` accepts; null for none. */
inline juce::Component* Find (juce::Component& parent, const std::function<bool (juce::Component&)>& match)
{
    for (auto* child : parent.getChildren())
    {
        if (match (*child))
            return child;
        if (auto* found = Find (*child, match))
            return found;
    }
    return nullptr;
}

/** The menu bar's item of that title. */
inline juce::Component* FindMenuBarItem (juce::Component& window, const juce::String& title)
{
    return Find (window, [&title] (juce::Component& c) {
        auto* handler = c.getAccessibilityHandler();
        return dynamic_cast<juce::MenuBarComponent*> (c.getParentComponent()) != nullptr && handler != nullptr
               && handler->getTitle() == title;
    });
}

/** A popup menu is the modal component and shows (a rename box's label is modal too). */
inline bool IsMenuOpen()
{
    auto* menu = juce::Component::getCurrentlyModalComponent();
    return menu != nullptr && menu->isShowing() && dynamic_cast<juce::Label*> (menu) == nullptr;
}

/** The open popup menu's showing item whose title, trimmed, is that text; null when no
    menu is open or it has no such item. */
inline juce::Component* FindItem (const juce::String& text)
{
    auto* menu = juce::Component::getCurrentlyModalComponent();
    if (menu == nullptr || ! menu->isShowing())
        return nullptr;
    for (auto* child : menu->getChildren())
        if (auto* handler = child->getAccessibilityHandler())
            if (handler->getTitle().trim() == text && child->isShowing())
                return child;
    return nullptr;
}

/** The showing item of that title in any menu window on the screen, open or a submenu of
    one; null for none. */
inline juce::Component* FindItemAnywhere (const juce::String& title)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
            for (auto* child : window->getChildren())
                if (auto* handler = child->getAccessibilityHandler())
                    if (handler->getTitle() == title && child->isShowing())
                        return child;
    return nullptr;
}

/** The open popup menu's item of that text, taken as a screen reader would: under Xvfb
    the framework's menus light no item for the test's pointer. */
inline bool TakeItem (const juce::String& text)
{
    if (! IsMenuOpen())
        return false;
    for (auto* child : juce::Component::getCurrentlyModalComponent()->getChildren())
        if (auto* handler = child->getAccessibilityHandler())
            if (handler->getTitle() == text && child->isShowing())
                return handler->getActions().invoke (juce::AccessibilityActionType::press);
    return false;
}

/** Opens a menu with `open` and takes its item of that text; `until` waits on a condition
    as the caller's rig does. False when the menu did not open or had no such item. */
inline bool OpenAndTake (const std::function<void()>& open, const juce::String& item,
                         const std::function<bool (const std::function<bool()>&)>& until)
{
    open();
    if (until (IsMenuOpen) && TakeItem (item))
        return true;
    juce::PopupMenu::dismissAllActiveMenus();
    until ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; });
    return false;
}

/** The titles of the open popup menu's items, for a failure's message. */
inline juce::StringArray ItemTitles()
{
    juce::StringArray titles;
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* child : menu->getChildren())
            if (auto* handler = child->getAccessibilityHandler())
                titles.add (handler->getTitle());
    return titles;
}
/** Takes the item once the open menu shows it, trying every 100 ms; gives up (closing the
    menu) after `tries`. For a menu that opens inside a modal loop the test cannot wait in. */
inline void TakeWhenShown (const juce::String& item, int tries)
{
    juce::Timer::callAfterDelay (100, [item, tries] {
        if (TakeItem (item))
            return;
        if (tries > 0)
            TakeWhenShown (item, tries - 1);
        else
            juce::PopupMenu::dismissAllActiveMenus();
    });
}
} // namespace openmenus
