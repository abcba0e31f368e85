#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class DeviceEvents;

/** What wakes the main window's tick while its timer calls pass without a device: the
    user's input (a mouse button, the wheel or a drag in the main window, keyboard focus
    moving to another component, a command) and the device manager's work (an event or a
    call posted, an operation queued). An editor dialog, once open, keeps the tick going
    by itself; anything else is seen at the latest on the port retry. Each calls `wake`,
    which must be safe on any thread: the device manager's events may come from its
    threads. The mouse is heard on the window, not the desktop: a desktop-wide listener
    has the framework ask the X server where the pointer is ten times a second. Made and
    dropped on the message thread; any source may be null. */
class TickWakeSources final : private juce::MouseListener,
                              private juce::FocusChangeListener,
                              private juce::ApplicationCommandManagerListener
{
public:
    TickWakeSources (std::function<void()> wake, juce::Component* window, juce::ApplicationCommandManager* commands,
                     DeviceEvents* events);
    ~TickWakeSources() override;

private:
    void mouseDown (const juce::MouseEvent&) override { m_wake(); }
    void mouseUp (const juce::MouseEvent&) override { m_wake(); }
    void mouseDrag (const juce::MouseEvent&) override { m_wake(); }
    void mouseDoubleClick (const juce::MouseEvent&) override { m_wake(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { m_wake(); }
    void globalFocusChanged (juce::Component*) override { m_wake(); }
    void applicationCommandInvoked (const juce::ApplicationCommandTarget::InvocationInfo&) override { m_wake(); }
    void applicationCommandListChanged() override {}

    const std::function<void()> m_wake;
    juce::Component::SafePointer<juce::Component> m_window;
    juce::ApplicationCommandManager* const m_commands;
    DeviceEvents* const m_events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TickWakeSources)
};
