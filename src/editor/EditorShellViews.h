#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the block editor asks of the main window and its content beyond commands: the
    performance panel and the sequencer dialog (null while the shell has none), the
    bubble message and the main window's queued actions. The shell implements it;
    tests use a fake. Message thread. */
class EditorShellViews
{
public:
    virtual ~EditorShellViews() = default;

    /** Whether the main window's performance panel is there and visible. */
    virtual bool IsPerformPanelVisible() = 0;
    /** Whether the sequencer dialog is visible, and the component that has the keyboard
        focus inside it (null when none). */
    virtual bool IsSequencerVisible() = 0;
    virtual juce::Component* GetSequencerFocus() = 0;
    virtual void ShowBubbleMessage (const juce::String& text, int milliseconds) = 0;
    /** Queues a main-window action unless it is queued already. */
    virtual void QueueWindowActionOnce (int action) = 0;
};
