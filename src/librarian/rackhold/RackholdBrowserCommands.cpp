/*
 * Turns command ids into actions on the browser pane and answers what a menu needs to know about
 * its state. Run picks the action, and nearly all of them forward to m_browser, doing nothing when
 * it is null; the queries then return zero or false. Kept here are the last sort mode and the
 * entry count it applied to, while the session's tab and the device decide whether auditioning is
 * possible and which help is shown.
 */
#include "librarian/rackhold/RackholdBrowserCommands.h"

#include "core/Dialogs.h"
#include "librarian/BrowserListComponent.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
constexpr int kFirstScratchpadCommands = 2217; // "Scratchpad 1" to "Scratchpad 4"
constexpr int kLaterScratchpadCommands = 2497; // "Scratchpad 5" to "Scratchpad 16"

const char* const kNamAuditionHelp =
    "Double clicking a NAM model in the browser pane automatically sends it to the device for auditioning. A NAM model is "
    "auditioned in the NAM \"Scratchpad\" -- temporary memory designed exactly for this purpose. Nothing is stored when you "
    "audition.\n\nTo hear it, select \"TEMP\" (the scratchpad) as the NAM Player block's model.\n\nAuto-Audition allows you to "
    "single click or use the up/down arrows on your computer keyboard to make auditioning even easier -- especially with a "
    "guitar in your hands.";
} // namespace

int GetScratchpadCommand (int index)
{
    // The sixteen scratchpads use two separate id ranges, so the index is split at 4: index 3
    // gives 2217 + 3 = 2220, index 4 gives 2497 and index 15 gives 2497 + 15 - 4 = 2508. Run does
    // the reverse, and the two must change together.
    return index < 4 ? kFirstScratchpadCommands + index : kLaterScratchpadCommands + index - 4;
}

bool RackholdBrowserCommands::Run (int id)
{
    // Both scratchpad ranges are tested before the switch and give a zero-based index: id 2219
    // becomes 2, and id 2500 becomes 2500 - 2497 + 4 = 7. The comma expression runs the action and
    // then returns true.
    if (id >= kFirstScratchpadCommands && id < kFirstScratchpadCommands + 4)
        return AuditionToScratchpad (id - kFirstScratchpadCommands), true;
    if (id >= kLaterScratchpadCommands && id < kLaterScratchpadCommands + 12)
        return AuditionToScratchpad (id - kLaterScratchpadCommands + 4), true;
    // True means the id belongs to this class, not that something happened: a known command still
    // returns true when there is no browser. False leaves the id to the caller.
    switch (id)
    {
        case 2200: m_toggleBrowser(); return true;
        case 2201: OpenBrowserFolder ({}, true); return true;
        case 2202: OpenCabBank(); return true;
        case 2203: SaveCabBankAs(); return true;
        case 2204: SelectBrowserItems (1); return true;
        case 2205: SelectBrowserItems (0); return true;
        case 2206: SelectBrowserItems (-1); return true;
        case 2207: MarkFavorites (1); return true;
        case 2208: MarkFavorites (0); return true;
        case 2209: MarkFavorites (2); return true;
        case 2210: ClearFavorites(); return true;
        // The toggles read the present state from the browser and ask for its opposite, so no
        // second copy of the flag has to be kept in step.
        case 2211: SetShowOnlyFavorites (! IsShowOnlyFavorites()); return true;
        case 2212: SetAutoAudition (! IsAutoAudition()); return true;
        case 2214: ShowAuditionHelp(); return true;
        case 2215: ClearBrowserEntries (false); return true;
        case 2216: ClearBrowserEntries (true); return true;
        case 2221: SortBrowser (1); return true;
        case 2222: SortBrowser (2); return true;
        case 2224: ShowInFolder(); return true;
        case 2230: SortBrowser (3); return true;
        case 2231: SortBrowser (4); return true;
        default: return false;
    }
}

void RackholdBrowserCommands::OpenBrowserFolder (const juce::StringArray& folders, bool append)
{
    if (m_browser != nullptr)
        m_browser->OpenFolders (folders, append);
}

void RackholdBrowserCommands::OpenCabBank()
{
    if (m_browser != nullptr)
        m_browser->OpenBankFile();
}

void RackholdBrowserCommands::SaveCabBankAs()
{
    if (m_browser != nullptr)
        m_browser->SaveAsBank();
}

void RackholdBrowserCommands::ShowInFolder()
{
    if (m_browser != nullptr)
        m_browser->ShowInFolder();
}

void RackholdBrowserCommands::SetShowOnlyFavorites (bool on)
{
    if (m_browser != nullptr)
        m_browser->SetShowOnlyFavorites (on);
}

void RackholdBrowserCommands::MarkFavorites (int mode)
{
    if (m_browser != nullptr)
        m_browser->MarkFavorites (mode);
}

void RackholdBrowserCommands::ClearFavorites()
{
    if (m_browser != nullptr)
        m_browser->ClearFavorites();
}

// `how` is 1 to select all and -1 to invert; any other value, such as the 0 that Run passes,
// clears the selection.
void RackholdBrowserCommands::SelectBrowserItems (int how)
{
    auto* list = m_browser != nullptr ? m_browser->GetListCtrl() : nullptr;
    if (list == nullptr)
        return;
    if (how == 1)
        list->SelectAll (true);
    else if (how == -1)
        list->InvertSelection (true);
    else
    {
        // Clearing goes cell by cell, and the selection change is sent once after the loop rather
        // than for each cell.
        for (int i = 0; i < list->GetCellCount(); ++i)
            list->SetCellSelected (i, false, false, false);
        list->SendSelectionChange (false);
    }
}

void RackholdBrowserCommands::ClearBrowserEntries (bool all)
{
    if (m_browser == nullptr)
        return;
    if (all)
        m_browser->ClearAllEntries();
    else
        m_browser->ClearSelectedEntries();
}

void RackholdBrowserCommands::SortBrowser (int mode)
{
    if (m_browser == nullptr)
        return;
    m_browser->SortEntries (mode);
    m_sortMode = mode;
    // Counted over all entries, not just the selected ones, and stored with the mode so that
    // GetSortMode can tell when the list has changed size. After sorting 40 entries by mode 2 it
    // reports 2; with a 41st entry added it reports 0.
    m_sortCount = m_browser->GetEntryCount (false);
}

void RackholdBrowserCommands::SetAutoAudition (bool on)
{
    // On the NAM tab, a device that can't install models turns a request for on into off. The
    // changed value goes to both the browser and m_showAutoAudition, so the display matches what
    // was really set.
    if (m_context.session.tab == RACKHOLD_TAB_NAM && ! m_context.device.CanInstallNamModels())
        on = false;
    if (m_browser != nullptr)
        m_browser->SetAutoAudition (on);
    // Called even without a browser, so the display is still updated.
    m_showAutoAudition (on);
}

void RackholdBrowserCommands::AuditionToScratchpad (int index)
{
    // Out-of-range indexes are clamped to the sixteen scratchpads: 20 becomes 15 and -1 becomes 0.
    if (m_browser != nullptr)
        m_browser->SetAuditionScratchpad (juce::jlimit (0, 15, index));
}

juce::String RackholdBrowserCommands::GetScratchpadText() const
{
    // Indexes start at zero but the text counts from one, so index 0 reads " Scratchpad 1". That
    // is also the text when there is no browser, since GetAuditionScratchpad then returns 0.
    return juce::String::formatted (" Scratchpad %d", GetAuditionScratchpad() + 1);
}

void RackholdBrowserCommands::ShowAuditionHelp()
{
    // Both strings stay empty on a tab that matches none of the branches, and the test at the end
    // then shows no message.
    juce::String title, text;
    if (m_context.session.tab == RACKHOLD_TAB_PRESETS)
    {
        title = RackholdText (m_context, 116, "Preset Audition Help");
        text = RackholdText (m_context, 118, "Double clicking a preset in the browser pane automatically sends it to the Vortane for auditioning. "
                          "Auditioned presets are sent to temporary memory. Nothing is stored when you audition.\n\n"
                          "Auto-Audition allows you to single click or use the up/down arrows on your computer keyboard to make "
                          "auditioning even easier -- especially with a guitar in your hands.");
    }
    else if (IsRackholdCabTab (m_context.session.tab))
    {
        title = RackholdText (m_context, 117, "Cab Audition Help");
        text = RackholdText (m_context, 119, "Double clicking a cab in the browser pane automatically sends it to the Vortane for auditioning. A cab "
                          "is auditioned in a \"Scratchpad\" -- temporary memory designed exactly for this purpose.\n\n\"Audition "
                          "To\" determines which Scratchpad will be used.\n\nAuto-Audition allows you to single click or use the "
                          "up/down arrows on your computer keyboard to make auditioning even easier -- especially with a guitar "
                          "in your hands.");
    }
    else if (m_context.session.tab == RACKHOLD_TAB_NAM)
    {
        title = "NAM Audition Help";
        text = kNamAuditionHelp;
    }
    if (text.isNotEmpty())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}

int RackholdBrowserCommands::GetBrowserItemCount (bool selectedOnly) const
{
    return m_browser != nullptr ? m_browser->GetEntryCount (selectedOnly) : 0;
}

bool RackholdBrowserCommands::IsShowOnlyFavorites() const
{
    return m_browser != nullptr && m_browser->IsShowOnlyFavorites();
}

bool RackholdBrowserCommands::CanAudition() const
{
    // The NAM tab comes first because its answer depends on the device. The other tabs are
    // accepted by a range test, which relies on the numeric order of the tab constants: a tab
    // inserted between the two ends would count as auditionable.
    if (m_context.session.tab == RACKHOLD_TAB_NAM)
        return m_context.device.CanInstallNamModels();
    return m_context.session.tab >= RACKHOLD_TAB_PRESETS && m_context.session.tab <= RACKHOLD_TAB_PLENIX_CABS;
}

bool RackholdBrowserCommands::IsAutoAudition() const
{
    return m_browser != nullptr && m_browser->IsAutoAudition();
}

int RackholdBrowserCommands::GetAuditionScratchpad() const
{
    return m_browser != nullptr ? m_browser->GetAuditionScratchpad() : 0;
}

int RackholdBrowserCommands::GetSortMode() const
{
    // Entries added or removed since the sort are in no order the tick could claim.
    return m_browser != nullptr && m_browser->GetEntryCount (false) == m_sortCount ? m_sortMode : 0;
}
