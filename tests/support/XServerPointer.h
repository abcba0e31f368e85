#pragma once

#include "support/DispatchUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#undef Bool
#undef Status
#undef None

// The X server's own pointer, moved and pressed as a person would, so that the framework
// sees real mouse events (drags need them). Only under a display.
class XServerPointer : private juce::MouseListener
{
public:
    XServerPointer() : m_display (XOpenDisplay (nullptr))
    {
        LetGo();
        juce::Desktop::getInstance().addGlobalMouseListener (this);
    }
    ~XServerPointer() override
    {
        juce::Desktop::getInstance().removeGlobalMouseListener (this);
        if (m_display == nullptr)
            return;
        LetGo();
        XCloseDisplay (m_display);
    }

    bool IsAvailable() const { return m_display != nullptr; }

    /** Moves to the point of the component in small steps, letting the framework handle
        each before the next. */
    void MoveTo (juce::Component& c, juce::Point<int> local, int steps = 8)
    {
        WaitUntilPlaced (c);
        const auto target = c.localPointToGlobal (local);
        for (int i = 1; i <= steps; ++i)
        {
            const auto p = m_at + (target - m_at) * i / steps;
            if (Where() == p)
                continue; // no move, so no event to wait for
            m_handled.reset();
            m_handledSource.reset();
            XTestFakeMotionEvent (m_display, -1, p.x, p.y, 0);
            XFlush (m_display);
            // Waited on until the framework has handled the move, not only until the X server
            // has made it: moves sent faster than the framework takes them pile up, the server
            // merges them, and the framework reads the buttons live as it works through the
            // pile, so a press lands where the pointer only passed and a drag skips its path.
            // Held, the window that took the press gets every move; otherwise only ours do.
            if (m_held || juce::Desktop::getInstance().findComponentAt (p) != nullptr)
                Handle ([&] { return m_handled == p || m_handledSource == p; });
            else
                Handle ([&] { return Where() == p; });
        }
        m_at = target;
    }

    void Press() { Button (true); }
    void Release() { Button (false); }
    /** A left click at the point of the component (its centre without one). */
    void Click (juce::Component& c, juce::Point<int> local)
    {
        MoveTo (c, local);
        Press();
        Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }
    /** A click into a field, as a person gives it the keyboard: once the component is on
        screen, a click at the point, then the message loop until it (or, with orAChild, a
        component inside it) holds the keyboard focus. False when it never did. */
    bool ClickToFocus (juce::Component& c, juce::Point<int> local, bool orAChild = false)
    {
        if (! DispatchUntil ([&] { return c.isShowing() && c.getPeer() != nullptr; }))
            return false;
        Click (c, local);
        return DispatchUntil ([&] { return c.hasKeyboardFocus (orAChild); });
    }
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

    /** Types text as a person would on the keyboard the server has, with Shift where the
        character sits on a key's upper level (capitals, "_" in a path). */
    void Type (const juce::String& text)
    {
        for (auto c : text)
        {
            const auto wanted = c == ' ' ? (unsigned long) XK_space : (unsigned long) c;
            const auto code = XKeysymToKeycode (m_display, wanted);
            const bool shifted = XkbKeycodeToKeysym (m_display, code, 0, 0) != wanted;
            if (shifted)
                HoldShift (true);
            TapKey (shifted ? XkbKeycodeToKeysym (m_display, code, 0, 0) : wanted);
            if (shifted)
                HoldShift (false);
        }
    }

    /** Holds or lets go of Ctrl (or Shift), as a person's hand on the keyboard would; the
        framework reads them with the next pointer event. */
    void HoldCtrl (bool down) { Key (XK_Control_L, down); }
    void HoldShift (bool down) { Key (XK_Shift_L, down); }
    void HoldAlt (bool down) { Key (XK_Alt_L, down); }

    /** Turns the wheel under the pointer, down for positive notches (button 5) and up for
        negative ones (button 4), then runs the message loop until `done` holds. */
    void Wheel (int notches, const std::function<bool()>& done)
    {
        const unsigned int button = notches > 0 ? 5u : 4u;
        for (int i = 0; i < std::abs (notches); ++i)
        {
            XTestFakeButtonEvent (m_display, button, 1, 0);
            XTestFakeButtonEvent (m_display, button, 0, 0);
        }
        XFlush (m_display);
        Handle (done);
    }

    /** Runs the message loop until the condition holds, for at most `maxMs`. The framework
        reads the X connection only when its socket has news: an event that arrived during
        one of its own round trips (a pointer query, a paint) waits in Xlib's queue until
        the next news, which a test that sends nothing more never brings (a key tapped, then
        waited on). A message of no meaning to the framework, sent to its window, is that news. */
    bool Until (const std::function<bool()>& condition, int maxMs = 30000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        while (! DispatchUntil (condition, 20))
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            Wake();
        }
        return true;
    }

    /** Whether the screen shows the component's window at that point of it, not another
        window stacked over it. */
    bool IsUncoveredAt (juce::Component& c, juce::Point<int> local) const
    {
        auto* peer = c.getPeer();
        if (m_display == nullptr || peer == nullptr)
            return false;
        const auto at = c.localPointToGlobal (local);
        const auto root = DefaultRootWindow (m_display);
        int x = 0, y = 0;
        Window top = 0;
        XTranslateCoordinates (m_display, root, root, at.x, at.y, &x, &y, &top);
        // The top-level window there (a window manager's frame) holds the component's window.
        for (auto w = (Window) (juce::pointer_sized_uint) peer->getNativeHandle(); w != 0 && w != root;)
        {
            if (w == top)
                return true;
            Window parentRoot = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (! XQueryTree (m_display, w, &parentRoot, &parent, &children, &count))
                return false;
            if (children != nullptr)
                XFree (children);
            w = parent;
        }
        return false;
    }

private:
    static juce::MouseInputSource Mouse() { return juce::Desktop::getInstance().getMainMouseSource(); }

    void Button (bool down, unsigned int button = 1)
    {
        XTestFakeButtonEvent (m_display, button, down ? 1 : 0, 0);
        XFlush (m_display);
        m_held = down;
        Handle ([down] { return Mouse().isDragging() == down; });
    }

    void Handle (const std::function<bool()>& handled) { Until (handled, 5000); }

    /** Waits until the window manager has put the component's window on the screen and the
        framework knows where: a window just opened is framed and placed after it asked to
        be shown, and a point aimed at before then lands a title bar's height beside it. */
    void WaitUntilPlaced (juce::Component& c)
    {
        auto* top = c.getTopLevelComponent();
        if (top == nullptr || top->getPeer() == nullptr)
            return;
        const auto window = (Window) (juce::pointer_sized_uint) top->getPeer()->getNativeHandle();
        Until ([&] {
            if (top->getPeer() == nullptr)
                return true;
            XWindowAttributes attributes {};
            if (! XGetWindowAttributes (m_display, window, &attributes) || attributes.map_state != IsViewable)
                return false;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates (m_display, window, DefaultRootWindow (m_display), 0, 0, &x, &y, &child);
            const auto scale = top->getPeer()->getPlatformScaleFactor();
            return top->getScreenPosition() == (juce::Point<double> (x, y) / scale).roundToInt();
        }, 5000);
    }

    void Wake()
    {
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* peer = juce::Desktop::getInstance().getComponent (i)->getPeer())
            {
                XEvent e {};
                e.xclient.type = ClientMessage;
                e.xclient.window = (Window) (juce::pointer_sized_uint) peer->getNativeHandle();
                e.xclient.message_type = XInternAtom (m_display, "RIGWRIGHT_TEST_WAKE", 0);
                e.xclient.format = 32;
                XSendEvent (m_display, e.xclient.window, 0, 0, &e);
                XFlush (m_display);
                return;
            }
    }

    /** Where the X server has the pointer, asked on our own connection: a query on the
        framework's would take its waiting events into Xlib's queue. */
    juce::Point<int> Where() const
    {
        Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer (m_display, DefaultRootWindow (m_display), &root, &child, &x, &y, &wx, &wy, &mask);
        return { x, y };
    }

    void Handled (const juce::MouseEvent& e)
    {
        m_handled = e.getScreenPosition();
        // A component that moves itself in its drag handler (a splitter) has gone elsewhere by
        // the time this listener hears of the move: the pointer's own position is the one then.
        m_handledSource = e.source.getScreenPosition().roundToInt();
    }
    void mouseMove (const juce::MouseEvent& e) override { Handled (e); }
    void mouseDrag (const juce::MouseEvent& e) override { Handled (e); }

    // The X server keeps a held key after the test that held it has ended (a
    // failed expectation between hold and release): each test starts and ends with none.
    void LetGo()
    {
        if (m_display == nullptr)
            return;
        for (auto keysym : { XK_Control_L, XK_Shift_L, XK_Alt_L })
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
    std::optional<juce::Point<int>> m_handled; // where the framework last handled a move
    std::optional<juce::Point<int>> m_handledSource;
    bool m_held = false;
};
