#pragma once

#include "support/DispatchUntil.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <functional>
#include <vector>

// A list of numbered items, the codes its owner hears, and real mouse events for its cells.
namespace slcrig
{
inline std::vector<SLC_ITEM> Items (int count, const juce::String& prefix = "Preset ")
{
    std::vector<SLC_ITEM> items ((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        items[(size_t) i].number = juce::String (i + 1).paddedLeft ('0', 3);
        items[(size_t) i].name = prefix + juce::String (i + 1);
        items[(size_t) i].id = 100 + i;
    }
    return items;
}

/** Runs the message loop until everything posted so far, and what that posts, has run. */
inline void Settle()
{
    for (int round = 0; round < 4; ++round)
    {
        bool reached = false;
        juce::MessageManager::callAsync ([&reached] { reached = true; });
        DispatchUntil ([&reached] { return reached; });
    }
}

/** The owner: records each code as read inside its own callback. */
class Owner final : public juce::ChangeListener
{
public:
    explicit Owner (VexlScrollableListCtrl& list) : m_list (list) { m_list.addChangeListener (this); }
    ~Owner() override { m_list.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        const int code = m_list.GetChangeCode();
        codes.push_back (code);
        if (onCode)
            onCode (code);
    }

    std::vector<int> Take()
    {
        Settle();
        auto taken = codes;
        codes.clear();
        return taken;
    }

    std::vector<int> codes;
    std::function<void (int)> onCode;

private:
    VexlScrollableListCtrl& m_list;
};

inline juce::MouseEvent Event (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1,
                               bool dragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             &c, &c, now, at, now, clicks, dragged };
}

inline juce::Point<float> Middle (juce::Component& c)
{
    return c.getLocalBounds().getCentre().toFloat();
}

inline void Press (ScrollableListCell& cell, juce::ModifierKeys mods = {}, int clicks = 1)
{
    cell.mouseDown (Event (cell, Middle (cell), mods, clicks));
}

inline void Release (ScrollableListCell& cell, juce::ModifierKeys mods = {}, int clicks = 1)
{
    cell.mouseUp (Event (cell, Middle (cell), mods, clicks));
}

/** Press and release, each told to the list before the next, as a real click is. */
inline void Click (ScrollableListCell& cell, juce::ModifierKeys mods = {})
{
    Press (cell, mods);
    Settle();
    Release (cell, mods);
    Settle();
}

/** Puts a component on the desktop while it lives: focus and editors need it showing. */
class OnDesktop
{
public:
    explicit OnDesktop (juce::Component& c) : m_component (c)
    {
        m_component.setVisible (true);
        m_component.addToDesktop (0);
    }
    ~OnDesktop() { m_component.removeFromDesktop(); }

private:
    juce::Component& m_component;
    JUCE_DECLARE_NON_COPYABLE (OnDesktop)
};

/** A list of `count` items in 4 rows of 100 x 20 cells. */
inline void Fill (VexlScrollableListCtrl& list, int count)
{
    list.SetCellSize (100, 20);
    list.SetLayoutMode (2, 4);
    list.SetItems (Items (count));
}
} // namespace slcrig
