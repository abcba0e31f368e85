#pragma once

#include "support/DispatchUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#undef Bool
#undef Status
#undef None

// The X server's own pointer, moved and pressed as a person would, so that the framework
// sees real mouse events (drags need them). Only under a display.
class XServerPointer
{
public:
    XServerPointer() : m_display (XOpenDisplay (nullptr)) { LetGo(); }
    ~XServerPointer()
    {
        if (m_display == nullptr)
            return;
        LetGo();
        XCloseDisplay (m_display);
    }

    bool IsAvailable() const { return m_display != nullptr; }

    /** Moves to the centre of the component's area, in small steps, letting the framework
        handle each before the next. */
    void MoveTo (juce::Component& c, juce::Point<int> local, int steps = 8)
    {
        const auto target = c.localPointToGlobal (local);
        for (int i = 1; i <= steps; ++i)
        {
            const auto p = m_at + (target - m_at) * i / steps;
            XTestFakeMotionEvent (m_display, -1, p.x, p.y, 0);
            XFlush (m_display);
            // Each event reaches the framework and is handled before the next is made.
            DispatchUntil ([&] { return Mouse().getScreenPosition().roundToInt() == p; }, 5000);
        }
        m_at = target;
    }

    void Press() { Button (true); }
    void Release() { Button (false); }
    /** A click of the right button, which opens a context menu. */
    void RightClick()
    {
        Button (true, 3);
        Button (false, 3);
    }

    /** A key pressed and let go, with Ctrl held when asked (Ctrl+Z). */
    void TapKey (unsigned long keysym, bool ctrl = false)
    {
        if (ctrl)
            HoldCtrl (true);
        Key (keysym, true);
        Key (keysym, false);
        if (ctrl)
            HoldCtrl (false);
    }

    /** Types letters, digits and spaces as a person would, Shift for capitals. */
    void Type (const juce::String& text)
    {
        for (auto c : text)
        {
            const bool capital = juce::CharacterFunctions::isUpperCase (c);
            if (capital)
                HoldShift (true);
            TapKey (c == ' ' ? (unsigned long) XK_space : (unsigned long) juce::CharacterFunctions::toLowerCase (c));
            if (capital)
                HoldShift (false);
        }
    }

    /** Holds or lets go of Ctrl (or Shift), as a person's hand on the keyboard would; the
        framework reads them with the next pointer event. */
    void HoldCtrl (bool down) { Key (XK_Control_L, down); }
    void HoldShift (bool down) { Key (XK_Shift_L, down); }

private:
    static juce::MouseInputSource Mouse() { return juce::Desktop::getInstance().getMainMouseSource(); }

    void Button (bool down, unsigned int button = 1)
    {
        XTestFakeButtonEvent (m_display, button, down ? 1 : 0, 0);
        XFlush (m_display);
        DispatchUntil ([down] { return Mouse().isDragging() == down; }, 5000);
    }

    // The X server keeps a held key after the test that held it has ended (a
    // failed expectation between hold and release): each test starts and ends with none.
    void LetGo()
    {
        if (m_display == nullptr)
            return;
        for (auto keysym : { XK_Control_L, XK_Shift_L })
            XTestFakeKeyEvent (m_display, XKeysymToKeycode (m_display, keysym), 0, 0);
        XSync (m_display, 0);
    }

    void Key (unsigned long keysym, bool down)
    {
        XTestFakeKeyEvent (m_display, XKeysymToKeycode (m_display, keysym), down ? 1 : 0, 0);
        XFlush (m_display);
    }

    Display* m_display;
    juce::Point<int> m_at;
};
