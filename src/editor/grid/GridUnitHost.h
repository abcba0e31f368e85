#pragma once

#include <juce_events/juce_events.h>

/** What the routing grid needs of the main window: whether a dialog panel is up, the
    reason of the window's last change broadcast (1: communication paused or resumed),
    and the block editor it shows the selected block in. The shell implements it;
    tests give a fake. Message thread. */
class GridUnitHost
{
public:
    static constexpr int kCommunicationPausedOrResumed = 1;

    virtual ~GridUnitHost() = default;

    virtual bool IsDialogOpen() = 0;
    virtual int GetWindowNotification() = 0;
    /** The broadcaster the grid listens to for window notifications. */
    virtual juce::ChangeBroadcaster* GetWindowBroadcaster() = 0;
    /** Shows that block's pages in the block editor; 0 shows none. */
    virtual void SetEditedBlock (juce::uint16 blockId, bool always) = 0;
};
