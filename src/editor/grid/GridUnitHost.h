#pragma once

#include <juce_events/juce_events.h>

/** What the routing grid needs of the main window: whether a dialog panel is up and
    the block editor it shows the selected block in. The shell implements it; tests
    give a fake. Message thread. */
class GridUnitHost
{
public:
    virtual ~GridUnitHost() = default;

    virtual bool IsDialogOpen() = 0;
    /** Shows that block's pages in the block editor; 0 shows none. */
    virtual void SetEditedBlock (juce::uint16 blockId, bool always) = 0;
};
