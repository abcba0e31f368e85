#pragma once

// What the librarian window's flows share: the tabs' pages and the device as the window
// last read it, the slot list as a view they ask, and the services they all use. The
// window owns the session and implements the view; the flows it owns hold references.
// Message thread. These flows sit beside librarian/flows/, not in it: they work on the
// slot list's items and the browser's entries, types of the window's layer; no Component
// reaches them but through the view and the hooks each is given.

#include "device/family/DeviceRecords.h"
#include "librarian/flows/RackholdSlotPlans.h"
#include "model/containers/DeviceSlotBank.h"
#include "widgets/SlcItem.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

class GlobalConfiguration;
class LanguageManager;
class RackholdDialogDevice;

/** The state of one librarian tab: the items as last read, the mirror being edited and
    the buffers of the edits. Owned by the window. */
struct RACKHOLD_PAGE
{
    std::vector<SLC_ITEM> items;
    std::vector<RACKHOLD_BANK> banks;
    DeviceSlotBank slots;
    bool saved = false;
    bool opPending = false;
    juce::Array<int> fetchSlots;
    int opType = 0;
    juce::Array<int> opSlots;
    int opTarget = -1;
    std::vector<DEVICE_SLOT> clipboard;
    std::vector<DEVICE_SLOT> dragCopies;
    juce::MemoryBlock emptySlotData;
    /** The resolution kind of each item as read (-1 without a badge). */
    std::vector<int> itemTags;
    /** 0 unchanged, 1 pending, 2 saved, per slot. */
    std::vector<uint8_t> cellStates;
};

/** The window's state the flows work on: the tab shown, its page, the device as read at
    opening, the title the questions carry and whether one is open. */
struct RACKHOLD_SESSION
{
    int tab = RACKHOLD_TAB_PRESETS;
    RACKHOLD_PAGE pages[4];
    RACKHOLD_PAGE* page = &pages[0];
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    juce::String title;
    bool questionOpen = false;
};

inline bool IsRackholdCabTab (int tab)
{
    return tab == RACKHOLD_TAB_CABS || tab == RACKHOLD_TAB_PLENIX_CABS;
}

/** The list of colour assignments a tab's names are kept in. */
inline int RackholdListKind (int tab)
{
    return tab == RACKHOLD_TAB_PRESETS ? 0 : tab == RACKHOLD_TAB_NAM ? 60 : 11;
}

/** The slot list as the flows see it; the window is the real one, tests give a fake. */
class RackholdSlotView
{
public:
    virtual ~RackholdSlotView() = default;

    /** The item a slot's cell holds; null past the list. */
    virtual const SLC_ITEM* ItemAt (int slot) const = 0;
    /** Whether the slot's cell exists (or can be made). */
    virtual bool HasCell (int slot) const = 0;
    /** Whether the slot's cell takes an in-place rename. */
    virtual bool IsCellRenameEnabled (int slot) const = 0;
    /** False only for a cell that exists and cannot be read from the device. */
    virtual bool IsCellQueryable (int slot) const = 0;
    virtual juce::Array<int> SelectedSlots() const = 0;
    virtual int SelectedCount() const = 0;
    /** Redraws a slot: its name, colour mark and state (0 as read, 1 pending, 2 saved). */
    virtual void ShowSlot (int slot, const juce::String& name, bool colourFlag, int colour, int state) = 0;
    virtual void ApplyCellStyle (int slot, int state) = 0;
    /** Adds the slot to the selection. */
    virtual void SelectSlot (int slot, bool notify) = 0;
    virtual void DeselectAll() = 0;
    virtual void UpdateSelectionStatus() = 0;
    /** Whether the window still shows (a chooser's answer may come after it closed). */
    virtual bool IsShown() const = 0;
    virtual void FocusSlotList() = 0;
};

/** What every flow is given; the window's own members, none owned. */
struct RACKHOLD_FLOW_CONTEXT
{
    RACKHOLD_SESSION& session;
    RackholdSlotView& view;
    RackholdDialogDevice& device;
    GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;
};

/** The language's text, else the built-in one. */
juce::String RackholdText (const RACKHOLD_FLOW_CONTEXT& context, int id, const char* fallback);
/** A warning with the window's title. */
void ShowRackholdWarning (const RACKHOLD_FLOW_CONTEXT& context, const juce::String& text);
/** The name the slot's cell shows; empty past the list. */
juce::String RackholdCellName (const RACKHOLD_FLOW_CONTEXT& context, int slot);
/** Whether the slot reads empty, on a cab tab; false on the others. */
bool RackholdCabSlotReadsEmpty (const RACKHOLD_FLOW_CONTEXT& context, int slot);
/** Whether the slot reads empty, on the NAM tab; false on the others. */
bool RackholdNamSlotReadsEmpty (const RACKHOLD_FLOW_CONTEXT& context, int slot);
/** Whether the tab's browser entries can be auditioned: on the NAM tab only where the
    device installs models. */
bool RackholdCanAudition (const RACKHOLD_FLOW_CONTEXT& context);
/** The content a tab shows, as the window's listener counts it (0 presets, 1 user cabs,
    2 Plenix cabs, 4 NAM models). */
int RackholdContentKind (int tab);
/** The setting that keeps where a tab's browser pane ends; null without settings or for no tab. */
double* RackholdSplitterSetting (GlobalConfiguration* settings, int tab);
/** The device's record of a NAM slot, as the mirror reads it. */
std::function<bool (int, NAM_SLOT_INFO&)> RackholdDeviceNamSlot (RackholdDialogDevice& device);
