#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <array>
#include <cstdint>

class PedlSwitchLink;

/** The foot controller units (1-4) that follow the switch editor's layout and view: which
    parameters they follow by, the sets that move them along, and what their replies mean.
    Owned by PedlSwitchEditor; message thread. */
class PedlFollowers
{
public:
    /** A parameter by which a unit follows the editor's layout or view. */
    struct ITEM
    {
        int blockId = -1, paramId = -1;
        REQUEST_TRACKER request;
        int skip = 0;
    };

    /** What a reply told. */
    struct REPLY
    {
        enum KIND
        {
            NOT_FOLLOWED, // no follower's parameter: read it elsewhere
            ABSORBED,     // the echo of the editor's own set
            LAYOUT,       // the unit shows layout `index`
            VIEW          // the unit shows view `index`
        };
        KIND kind = NOT_FOLLOWED;
        int index = -1;
    };

    explicit PedlFollowers (PedlSwitchLink& link) : m_link (link) {}

    /** The units whose buttons are on follow; their views too when the firmware has view
        parameters (from viewBase). */
    void Rebuild (const std::array<bool, 4>& following, bool views, uint16_t viewBase);
    /** Moves the followers to the layout and view (0-based); nothing in EZ mode. */
    void Send (int layout, int view, bool ez);
    /** Asks the lowest followed unit for its layout and view. */
    void Poll();
    /** A value reply; in EZ mode the followers are not read. */
    REPLY TakeReply (int blockId, int paramId, int value, bool ez);

    bool IsFollowing() const { return m_following; }
    const ITEM& Item (int index) const { return m_items[(size_t) juce::jlimit (0, 7, index)]; }

private:
    PedlSwitchLink& m_link;
    std::array<ITEM, 8> m_items;   // layout items of units 1-4, then view items
    bool m_following = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlFollowers)
};
