#pragma once

#include <juce_core/juce_core.h>

namespace juce
{
class ChangeBroadcaster;
class ChangeListener;
class Component;
} // namespace juce

class UndoManagerClient;

/** How the main content holds one of its panels, dialogs or windows: the content talks
    to the slot, and a panel plugs in by implementing it (an adapter that forwards to the
    panel). Until a panel lands a placeholder holds its slot: no component, every call
    ignored. Owned by the main content; message thread. */
class PanelSlot
{
public:
    PanelSlot() = default;
    virtual ~PanelSlot() = default;

    /** The panel itself: a child the main content adds, or a top-level window. Null while
        a placeholder holds the slot. */
    virtual juce::Component* GetComponent() = 0;

    /** Zooms the panel to its design bounds times the window's scale. By default a
        skinned component (VEXLResizableComponent) rescales itself with the transform. */
    virtual void ScalePanel (double scale);

    /** The panel when it keeps an undo history (undo and redo act on it). */
    virtual UndoManagerClient* GetUndoClient() { return nullptr; }
    /** The panel when it listens to the main window or the device manager. */
    virtual juce::ChangeListener* GetChangeListener() { return nullptr; }
    /** The panel when others listen to it (modifier dialog, file browser, preferences,
        device list). */
    virtual juce::ChangeBroadcaster* GetChangeBroadcaster() { return nullptr; }
    /** Hidden, the panel still waits for the reply to a request of its own (or has a step
        left to end): the tick visits a hidden panel only while this holds. */
    virtual bool HasRequestOut() { return false; }

    /** The component exists and is visible (its own flag). */
    bool IsVisible();
    /** The component exists and is on screen, its parents included. */
    bool IsShowing();

    JUCE_DECLARE_NON_COPYABLE (PanelSlot)
};

/** A hidden panel that the commands show and the main content closes. */
class DialogSlot : public PanelSlot
{
public:
    /** Hides the panel through its own close operation. */
    virtual void Close() = 0;
};

/** A dialog with a periodic handler in the main window's tick. */
class TickedSlot : public DialogSlot
{
public:
    /** The tick's handler while connected, while the panel shows or has a request out;
        the panel decides by itself whether its interval has passed. */
    virtual void PeriodicUpdate() = 0;
    /** While not connected: only the finished replies of the panel's own requests. Panels
        that do not talk to the device keep the default. */
    virtual void ProcessReplies() {}
};

/** A top-level window beside the main window. */
class WindowSlot : public PanelSlot
{
public:
    /** As the user's close button would. */
    virtual void PressCloseButton() = 0;
};
