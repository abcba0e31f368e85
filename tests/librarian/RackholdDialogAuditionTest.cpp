/*
 * Drives the librarian dialog against an emulated device and compares the log of requests that
 * reaches it. An audition starts from a selected browser entry and goes out on a later RefreshAll,
 * which stands for one timer tick and tries again if the device refused. Scratchpad auditions and
 * exports start from slots instead and run from the slot menu or PrepareExport. The device's
 * refusals, busy state and NAM support are set by each test as it needs them.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/RackholdDialogRig.h"
#include "librarian/Vort3BrowserList.h"

#include <gtest/gtest.h>

using namespace rackholdrig;

namespace
{
/** One browser entry of the current tab, selected as a click on it selects it. */
void OfferInBrowser (Rig& rig, int kind, const juce::MemoryBlock& data, const juce::String& path = {})
{
    // Needs an open dialog, and relies on its entry being cell 0 of the browser's list.
    auto& browser = *rig.dialog->GetBrowser();
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->id = 7;
    entry->name = "Entry";
    entry->kind = kind;
    entry->data = data;
    entry->path = path;
    browser.GetCurrentList()->push_back (std::move (entry));
    browser.RebuildList ({});
    browser.GetListCtrl()->SetCellSelected (0, true, true, false);
    // Asking sends nothing yet: the NAM case below sets the device busy after this call and still
    // finds an empty log.
    rig.dialog->AuditionRequested();
}

// Works on a copy, so the device's log stays whole. The p114 0 requests are dropped, wherever they
// stand, because they are no part of what these tests compare.
juce::String Requests (Rig& rig)
{
    auto requests = rig.device.requests;
    requests.removeString ("p114 0");
    return requests.joinIntoString (",");
}
} // namespace

TEST (RackholdDialogAudition, APresetGoesToTheEditBufferAndIsRetriedWhileTheManagerIsBusy)
{
    Rig rig;
    rig.Open (0);
    const auto preset = browserfix::Preset ("Audition");
    rig.device.refusals = 2;
    OfferInBrowser (rig, BROWSER_KIND_PRESET, preset);
    const auto paste = "paste 127 127 " + juce::String ((int) preset.getSize());
    // Refused attempts are logged as well, so three pastes are expected. The two ticks left over
    // would expose an audition that is sent again after it succeeded.
    for (int tick = 0; tick < 5; ++tick)
        rig.dialog->RefreshAll();
    EXPECT_EQ (Requests (rig), paste + "," + paste + "," + paste); // refused twice, sent once, then no more
}

TEST (RackholdDialogAudition, ACabGoesToTheBrowsersScratchpadAndANamModelOnlyWhereItCanBeInstalled)
{
    Rig rig;
    rig.Open (1);
    rig.dialog->GetBrowser()->SetAuditionScratchpad (15);
    OfferInBrowser (rig, BROWSER_KIND_CAB_DUMP, browserfix::CabDump ("Scratch"));
    // One refusal gives two log entries for three ticks: refused, accepted, nothing.
    rig.device.refusals = 1;
    rig.dialog->RefreshAll();
    rig.dialog->RefreshAll();
    rig.dialog->RefreshAll();
    EXPECT_EQ (Requests (rig), "cab 5 15 8192,cab 5 15 8192");
    rig.dialog->CloseManager();

    // Cleared so that the next comparison starts from an empty log and not from the cab requests.
    rig.device.requests.clear();
    rig.Open (3);
    OfferInBrowser (rig, BROWSER_KIND_NAM_DUMP, browserfix::NamDump ("Tweed", "amp"));
    rig.device.downloadBusy = true;
    rig.dialog->RefreshAll();
    EXPECT_EQ (Requests (rig), ""); // waits while a download runs
    rig.device.downloadBusy = false;
    rig.dialog->RefreshAll();
    rig.dialog->RefreshAll();
    EXPECT_EQ (Requests (rig), "install nam dump,nam slot Tweed");
    rig.dialog->CloseManager();

    rig.device.requests.clear();
    rig.device.namSupported = false;
    rig.Open (3);
    OfferInBrowser (rig, BROWSER_KIND_NAM_DUMP, browserfix::NamDump ("Tweed", "amp"));
    rig.dialog->RefreshAll();
    EXPECT_EQ (Requests (rig), "");
}

// The slot already holds its data, so nothing has to be read from the device first: no thread
// starts and the request is in the log without a single RefreshAll.
TEST (RackholdDialogAudition, AuditionToScratchpadSendsACabThatHoldsDataAtOnce)
{
    Rig rig;
    rig.Open (2);
    rig.dialog->GetBrowser()->SetAuditionScratchpad (3);
    GiveEverySlotData (*rig.dialog);
    rig.Select ({ 4 });
    EXPECT_TRUE (rig.dialog->IsSlotMenuItemEnabled (2538));
    rig.dialog->RunSlotMenuItem (2538);
    EXPECT_FALSE (rig.dialog->HasThread());
    EXPECT_EQ (Requests (rig), "cab 5 3 8");
    EXPECT_FALSE (rig.dialog->GetCurrentPage().opPending);
}

TEST (RackholdDialogExport, MarkedSlotsAreSavedFirstAndAnEmptyCabStopsTheExportSaying)
{
    Rig rig;
    rig.Open (0);
    // The change is in slot 2 while the export is asked for slot 5, so unsaved changes outside the
    // selection bring up the warning too.
    rig.dialog->GetCurrentPage().slots.SetSlotName (2, "Renamed", true);
    rig.Select ({ 5 });
    rig.dialog->RunSlotMenuItem (2108);
    ASSERT_EQ (rig.Shown(), 1u);
    EXPECT_TRUE (rig.LastText().startsWith ("There are unsaved modifications pending."));
    EXPECT_FALSE (rig.dialog->HasThread());
    rig.dialog->CloseManager();

    TempFolder tmp;
    // Slot indices count from 0 and labels from 1: index 6 is U1.0007 in the message below.
    rig.device.cabs.set (6, RackholdDialog::kEmptyName);
    rig.Open (1);
    rig.Select ({ 6 });
    // The chooser's answer has to be queued before the export asks for it.
    rig.services.dialogs.ChooseNext (tmp / "Empty.syx");
    rig.dialog->PrepareExport(); // an empty cab is not read: nothing to wait for
    EXPECT_FALSE (rig.dialog->HasThread());
    EXPECT_TRUE (rig.LastText().startsWith ("The export stopped at \"U1.0007 <EMPTY>\"")) << rig.LastText();
    EXPECT_FALSE ((tmp / "Empty.syx").exists());
    EXPECT_FALSE (rig.dialog->GetCurrentPage().opPending);
}
