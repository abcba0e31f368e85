#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class RackholdListing;
struct RACKHOLD_POPUP_COLOURS;
struct RACKHOLD_SKIN;
class RackholdSearch;
class SkinManager;
class VexlScrollableListCtrl;

/** The badge of a cab resolution kind (0 standard, 1 Brillix); false for none. */
using RACKHOLD_CAB_BADGE = std::function<bool (int kind, juce::String& letter, juce::Colour& colour, juce::String& word)>;

/** The librarian's list of device slots: the cells of the current tab drawn with their
    state marks, search colours, cab badges and NAM types, the selection the flows read and
    set, and the Pedl banks laid out as rows. Owned by the librarian window, which is the
    list's parent and listener; message thread. */
class RackholdSlotPane
{
public:
    RackholdSlotPane (const RACKHOLD_FLOW_CONTEXT& context, const RACKHOLD_SKIN& skin, const RackholdSearch& search,
                      const RackholdListing& listing, RACKHOLD_CAB_BADGE cabBadge);
    ~RackholdSlotPane();

    /** Makes the list in `parent` at `bounds`, taking cells dragged within it or from the browser. */
    void Create (const juce::Rectangle<int>& bounds, SkinManager* store, const RACKHOLD_POPUP_COLOURS& popupColours,
                 juce::ChangeListener& listener, juce::Component& parent);
    VexlScrollableListCtrl* List() const { return m_list.get(); }

    /** The tab's cells made anew, titled, the cab tabs' empty name reserved. */
    void OpenTab (int tab, const char* title);
    /** Redraws a slot: its name, colour mark, badge and state (0 as read, 1 pending, 2 saved). */
    void ShowSlot (int slot, const juce::String& name, bool colourFlag, int colour, int state);
    void ApplyCellStyle (int slot, int state);
    void UpdateCabBadge (int slot);
    /** The name's colour: a search match, an empty slot or as the skin has it. */
    void ShowNameColour (int slot);

    const SLC_ITEM* ItemAt (int slot) const;
    bool HasCell (int slot) const;
    bool IsCellQueryable (int slot) const;
    bool IsCellRenameEnabled (int slot) const;
    juce::Array<int> SelectedSlots() const;
    int SelectedCount() const;
    void SelectSlot (int slot, bool notify);
    void DeselectAll();
    /** The slot alone selected. */
    void SelectOnly (int slot, bool notify);
    void ScrollTo (int slot);
    /** Whether the slot's cell exists and shows a text. */
    bool HasTextAt (int slot) const;
    /** The first selected slot; -1 for none. */
    int FirstSelected() const;
    /** Presets in rows of `bankSize` (striped or outlined as the skin says), or plain; gives
        the bank size now shown (0 for plain). */
    int ShowPedlBanks (bool on, int bankSize);
    void Focus();

private:
    void UpdateNamType (int slot);

    const RACKHOLD_FLOW_CONTEXT& m_context;
    const RACKHOLD_SKIN& m_skin;
    const RackholdSearch& m_search;
    const RackholdListing& m_listing;
    RACKHOLD_CAB_BADGE m_cabBadge;
    std::unique_ptr<VexlScrollableListCtrl> m_list;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdSlotPane)
};
