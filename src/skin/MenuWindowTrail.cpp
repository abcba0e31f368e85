/*
 * A listener remembers where the menu window was last shown and, when it hides or is deleted,
 * repaints that area in the other desktop windows. Hiding clears the remembered area, so a later
 * deletion repaints nothing twice.
 */
#include "skin/MenuWindowTrail.h"

namespace
{
// Room for a drop shadow the window manager or the framework draws beside the menu.
constexpr int kShadowRoom = 12;
} // namespace

MenuWindowTrail::MenuWindowTrail (juce::Component& menuWindow)
{
    // A window already on screen may send no further move or visibility callback before it closes,
    // so its place is taken now.
    if (menuWindow.isShowing())
        m_shownAt = menuWindow.getScreenBounds();
    menuWindow.addComponentListener (this);
}

void MenuWindowTrail::Follow (juce::Component& menuWindow)
{
    JUCE_ASSERT_MESSAGE_THREAD
    new MenuWindowTrail (menuWindow); // deleted with the window
}

void MenuWindowTrail::RepaintBelow (const juce::Component& menuWindow, juce::Rectangle<int> screenArea)
{
    if (screenArea.isEmpty())
        return;
    screenArea = screenArea.expanded (kShadowRoom);
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* window = desktop.getComponent (i);
        if (window == nullptr || window == &menuWindow || ! window->isShowing())
            continue;
        // A null source means screen coordinates; the intersection leaves windows outside the area
        // alone.
        const auto local = window->getLocalArea (nullptr, screenArea).getIntersection (window->getLocalBounds());
        if (! local.isEmpty())
            window->repaint (local);
    }
}

void MenuWindowTrail::componentMovedOrResized (juce::Component& menuWindow, bool, bool)
{
    if (menuWindow.isShowing())
        m_shownAt = menuWindow.getScreenBounds();
}

void MenuWindowTrail::componentVisibilityChanged (juce::Component& menuWindow)
{
    if (menuWindow.isVisible())
    {
        m_shownAt = menuWindow.getScreenBounds();
        return;
    }
    RepaintBelow (menuWindow, m_shownAt);
    m_shownAt = {};
}

void MenuWindowTrail::componentBeingDeleted (juce::Component& menuWindow)
{
    RepaintBelow (menuWindow, m_shownAt);
    // The listener must be unregistered while it still exists, and nothing may touch its members
    // after the delete.
    menuWindow.removeComponentListener (this);
    delete this;
}
