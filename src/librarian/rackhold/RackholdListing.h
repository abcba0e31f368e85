#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class ImageDepot;
struct NAM_PICKER_SKIN;

/** What the listing is given beside the flow context. */
struct RACKHOLD_LISTING_HOOKS
{
    /** The badge of a cab resolution kind (0 standard, 1 Brillix); false for none. */
    std::function<bool (int kind, juce::String& letter, juce::Colour& colour, juce::String& word)> cabBadge;
    /** The listener is asked to read names again (a list shorter than the device's). */
    std::function<void (bool currentTab, bool library, bool nam)> requestRefresh;
};

/** The tabs' slot lists as the device's name lists give them: numbered items with their
    colour marks, cab badges and NAM type icons, the jump marks, and the mirror started
    from them. Owned by the librarian window, which builds on opening; message thread. */
class RackholdListing
{
public:
    /** `emptyNameColour` is the window's skin value, read after this is made. */
    RackholdListing (const RACKHOLD_FLOW_CONTEXT& context, const juce::Colour& emptyNameColour, ImageDepot* images,
                     RACKHOLD_LISTING_HOOKS hooks)
        : m_context (context), m_emptyNameColour (emptyNameColour), m_images (images), m_hooks (std::move (hooks)) {}

    /** Makes the tab current and reads it afresh: the device, the empty-slot content of
        its model, the title, the items and the mirror; gives the slot to select (-1 none). */
    int OpenTab (int tab);
    /** Every page emptied, its edits and pending operation dropped (the window closed). */
    void ResetPages();
    /** Each fills its page's items; they give the slot to select (-1 for none). */
    int BuildPresetItems();
    int BuildCabItems();
    int BuildNamItems();
    /** The current page's mirror started from its items, every slot as read. */
    void SyncSlotBank();
    /** The NAM type icons the lists draw. */
    const NAM_PICKER_SKIN& NamIcons() const;

private:
    RACKHOLD_FLOW_CONTEXT m_context;
    const juce::Colour& m_emptyNameColour;
    ImageDepot* m_images = nullptr;
    RACKHOLD_LISTING_HOOKS m_hooks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdListing)
};
