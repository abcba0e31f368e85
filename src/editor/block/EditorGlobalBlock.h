#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The block editor's global-block control: shows whether the edited block is linked to
    one of the device's global blocks and broadcasts the user's request (link, load,
    both, unlink) for the editor to send. Owned by the editor; message thread. */
class EditorGlobalBlockControl : public juce::Component, public juce::ChangeBroadcaster
{
public:
    enum REQUEST
    {
        GBR_NONE = 0, GBR_LINK = 1, GBR_LOAD = 2, GBR_LINK_AND_LOAD = 3, GBR_UNLINK = 4
    };

    virtual void SetBlockId (uint16_t blockId) = 0;
    /** 0 shows "(Unlinked)", n "Linked to: G<n>". */
    virtual void SetLinkedNumber (int number) = 0;
    /** The request just made and the global block it names (counted from 0). */
    virtual REQUEST GetRequest (int& index) const = 0;
};

/** The link the edited block shows, from its state (word 18, signed): false (hidden) for
    blocks that cannot link and for a negative number. Blocks without a state read 0. */
bool GlobalBlockNumberOf (uint16_t blockId, const BLOCK_STATE* state, int& number);

/** The values of action 114 for a request: the global block (n + 1, 0 to unlink) and
    the kind (0 link, 1 load, 2 both); false for no request. */
struct GLOBAL_BLOCK_SEND
{
    int number = 0, kind = 0;
};
bool GlobalBlockSendOf (int request, int index, GLOBAL_BLOCK_SEND& out);
