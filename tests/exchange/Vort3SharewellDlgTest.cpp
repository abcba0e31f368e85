/*
 * Drives the Sharewell dialog through auditioning and saving presets and cabs, with a loopback
 * server, a fake device and a fake slot picker around it. An action downloads the selected file
 * and then either sends it straight to the device or opens the picker, whose announced result
 * decides the target slot. The fake device records what it accepts, and a test ends a recorded
 * send by hand, so the state between sending and completion can be checked. Several tests make a
 * send fail or break off and check that the controls come back.
 */
#include "exchange/Vort3SharewellDlg.h"

#include "content/CabDump.h"
#include "device/family/DeviceRecords.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/FakeEditorPicker.h"
#include "support/FakeSharewellDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/SharewellServer.h"
#include "support/TempFolder.h"
#include "widgets/VEXLPaginationComponent.h"

#include <gtest/gtest.h>

namespace
{
using namespace sharewell_server;
using Reply = LoopbackHttpServer::Reply;

// Builds a dialog that is already shown and has finished its first search. The dialog is declared
// after the server, skin, settings and device it uses, so it is destroyed before them.
struct DlgRig
{
    explicit DlgRig (bool withDevice = true)
    {
        settings.m_sharewellOrigin = server.Url();
        server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
            if (request.Path() == kSharewellSearchPath)
                return Reply::Json (200, Results (request.FormField ("searchType"), 3));
            return Reply::Json (200, R"({"success": true})");
        });
        server.Route ("/presets/preset%201.syx", File (PresetFile()));
        server.Route ("/cabs/cab%201.syx", File (CabFile()));
        auto fake = std::make_unique<FakeEditorPicker>();
        // The dialog takes ownership with the move below, so this raw pointer is good just as long
        // as the dialog lives.
        picker = fake.get();
        dialog = std::make_unique<Vort3SharewellDlg> (&skin.store, &settings, withDevice ? &device : nullptr, nullptr,
                                                      std::move (fake));
        dialog->SetRequestTimeoutMs (2000);
        caps.words[3] = 8;
        info.model = 16;
        dialog->ShowDialog (info, caps);
        Idle();
    }

    void Idle() { ASSERT_TRUE (DispatchUntil ([this] { return ! dialog->IsBusy(); })); }
    /** The dialog's controls take input: the overlay that covers the disabled table is down. */
    bool Usable() const
    {
        auto* overlay = dialog->FindWidget ("labelTableListBoxHeaderOverlay");
        return overlay != nullptr && ! overlay->isVisible();
    }
    // Waits for the download behind the action, not for the device: a send can still be pending
    // when this returns.
    void Act (int action)
    {
        dialog->OnDetailsAction (action);
        Idle();
    }

    LoopbackHttpServer server;
    TempFolder home;
    BuiltInLook skin;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    FakeSharewellDevice device;
    FakeEditorPicker* picker = nullptr;
    std::unique_ptr<Vort3SharewellDlg> dialog;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
};

// Passes the size explicitly, so zero bytes inside the data do not cut it short.
juce::MemoryBlock Bytes (const std::string& text) { return { text.data(), text.size() }; }
} // namespace

TEST (Vort3SharewellDlg, AnAuditionedPresetGoesToTheEditBufferAndTheControlsWaitForItsEnd)
{
    DlgRig rig;
    ASSERT_TRUE (rig.skin.Loaded());
    rig.Act (DETAILS_AUDITION);
    ASSERT_EQ (rig.device.pastes.size(), 1u);
    // Bank 127 with slot 127 addresses the edit buffer, so no stored preset is overwritten and no
    // preset change follows.
    EXPECT_EQ (rig.device.pastes[0].bank, 127);
    EXPECT_EQ (rig.device.pastes[0].slot, 127);
    EXPECT_EQ (rig.device.pastes[0].data, Bytes (PresetFile()));
    EXPECT_TRUE (rig.dialog->IsPresetSendPending());
    EXPECT_FALSE (rig.Usable());
    EXPECT_TRUE (rig.device.changes.empty());

    // Completion is reported by hand; until then the overlay has to stay up.
    FakeSharewellDevice::End (rig.device.pastes[0]);
    EXPECT_FALSE (rig.dialog->IsPresetSendPending());
    EXPECT_TRUE (rig.Usable());
}

TEST (Vort3SharewellDlg, AnAuditionedCabGoesToTheChosenScratchpadDecoded)
{
    DlgRig rig;
    rig.dialog->SwitchTab (1);
    rig.Act (DETAILS_AUDITION);
    ASSERT_EQ (rig.device.imports.size(), 1u);
    EXPECT_EQ (rig.device.imports[0].bank, 5);
    EXPECT_EQ (rig.device.imports[0].slot, 0);
    // The device gets the decoded block, whereas a preset is sent as the file's own bytes.
    EXPECT_EQ (rig.device.imports[0].data, CabBlock());
    EXPECT_FALSE (rig.Usable());
    FakeSharewellDevice::End (rig.device.imports[0]);
    EXPECT_TRUE (rig.Usable());

    // The last argument picks the scratchpad slot; the audition above went to slot 0.
    rig.dialog->SendCabToDevice (Bytes (CabFile()), true, 3);
    ASSERT_EQ (rig.device.imports.size(), 2u);
    EXPECT_EQ (rig.device.imports[1].slot, 3);
}

// Issue 75: a send that never went out left the dialog disabled for good.
TEST (Vort3SharewellDlg, ASendThatNeverWentOutLeavesTheDialogUsable)
{
    // Framed like a MIDI system exclusive message, F0 to F7, but with a body that does not decode
    // as a cab.
    const std::string junk = "\xF0\x01\x02\x03\xF7";
    struct CASE
    {
        const char* name;
        bool cab, device, accept;
        std::string file;
    };
    // Each row stops the send at a different point. The undecodable cab has a device that would
    // accept it, so decoding alone can be what stops it.
    for (const auto& c : { CASE { "refused paste", false, true, false, PresetFile() },
                           CASE { "no device manager", false, false, true, PresetFile() },
                           CASE { "refused import", true, true, false, CabFile() },
                           CASE { "undecodable cab", true, true, true, junk },
                           CASE { "cab without a device manager", true, false, true, CabFile() } })
    {
        SCOPED_TRACE (c.name);
        // Without a device the dialog gets a null pointer; rig.device still exists, so the checks
        // below can read its empty lists.
        DlgRig rig (c.device);
        rig.device.acceptPaste = rig.device.acceptImport = c.accept;
        rig.server.Route (c.cab ? "/cabs/cab%201.syx" : "/presets/preset%201.syx", File (c.file));
        if (c.cab)
            rig.dialog->SwitchTab (1);
        rig.Act (DETAILS_AUDITION);
        EXPECT_TRUE (rig.device.pastes.empty() && rig.device.imports.empty());
        EXPECT_FALSE (rig.dialog->IsPresetSendPending() || rig.dialog->IsCabSendPending());
        EXPECT_TRUE (rig.Usable());
    }
}

// Three ways to end a pending audition without its completion. Each must clear the pending flag as
// well as lift the overlay, and a late completion must be harmless.
TEST (Vort3SharewellDlg, ATimeOutACloseOrAResetBringsTheControlsBack)
{
    for (const char* how : { "time-out", "close", "reset" })
    {
        SCOPED_TRACE (how);
        DlgRig rig;
        rig.Act (DETAILS_AUDITION);
        ASSERT_FALSE (rig.Usable());
        if (juce::String (how) == "time-out")
        {
            DeviceEvent notice;
            notice.code = 1;
            rig.device.events.Post (notice);
            // Posting leaves the notice in the queue; the dialog sees it when it is delivered
            // here.
            ASSERT_TRUE (rig.device.events.DeliverNext());
        }
        else if (juce::String (how) == "close")
            rig.dialog->CloseDialog();
        else
            rig.dialog->ResetSearch (true);
        EXPECT_TRUE (rig.Usable());
        EXPECT_FALSE (rig.dialog->IsPresetSendPending());
        // Its end arriving afterwards changes nothing.
        FakeSharewellDevice::End (rig.device.pastes[0]);
        EXPECT_TRUE (rig.Usable());
    }
}

TEST (Vort3SharewellDlg, SavingAPresetToTheDeviceListsEveryPresetFromTheNumberBase)
{
    struct CASE
    {
        int base;
        const char* first;
        const char* last;
    };
    // The base shifts the labels alone: index 0 reads 001 and index 511 reads 512 with base 1,
    // against 000 and 511 with base 0. The two trailing spaces are part of the label.
    for (const auto& c : { CASE { 1, "001  ", "512  " }, CASE { 0, "000  ", "511  " } })
    {
        SCOPED_TRACE (c.base);
        DlgRig rig;
        for (int i = 0; i < 512; ++i)
            rig.device.presetNames.add (i == 7 ? "  Lead  " : "<EMPTY>");
        rig.device.currentPreset = 7;
        rig.dialog->SetPresetNumberBase (c.base);
        rig.Act (DETAILS_SAVE_TO_DEVICE);
        ASSERT_TRUE (rig.picker->visible);
        ASSERT_EQ (rig.picker->items.size(), 512u);
        EXPECT_EQ (rig.picker->items.front().number, c.first);
        EXPECT_EQ (rig.picker->items.back().number, c.last);
        // The device's name was padded with spaces on both sides; the list shows it trimmed.
        EXPECT_EQ (rig.picker->items[7].name, "Lead");
        // The id is the zero-based index whatever the base, so the item labelled 131 with base 1
        // still has id 130.
        EXPECT_EQ (rig.picker->items[130].id, 130);
        EXPECT_EQ (rig.picker->currentValue, 7);
        EXPECT_TRUE (rig.picker->presetsMode);
        // issue 115: the picker had no title and no bank drop-down.
        ASSERT_EQ (rig.picker->banks.size(), 4u);
        EXPECT_EQ (rig.picker->banks[0].name, "Bank A");
        EXPECT_EQ (rig.picker->banks[3].name, "Bank D");
        // Four banks of 128 cover the 512 presets.
        EXPECT_EQ (rig.picker->banks[3].count, 128);
        EXPECT_TRUE (rig.picker->titleShown);
        EXPECT_EQ (rig.picker->pickerTitle, "Select a location to save the preset to.");
        EXPECT_TRUE (rig.picker->saveCancelButtons);
        EXPECT_TRUE (rig.device.pastes.empty());
        EXPECT_TRUE (rig.Usable());
    }
}

TEST (Vort3SharewellDlg, AChosenPresetSlotIsPastedThenChosenAndTheNamesReadAgain)
{
    DlgRig rig;
    rig.device.presetNames.add ("One");
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    // Id 130 splits as 130 / 128 = bank 1, remainder slot 2. The list holds a single name here, so
    // the target comes from the id and not from a lookup in the names.
    rig.picker->Announce (EditorPicker::RESULT_CHOSEN, 130);
    EXPECT_FALSE (rig.picker->visible);
    ASSERT_EQ (rig.device.pastes.size(), 1u);
    EXPECT_EQ (rig.device.pastes[0].bank, 1);
    EXPECT_EQ (rig.device.pastes[0].slot, 2);
    EXPECT_EQ (rig.device.pastes[0].data, Bytes (PresetFile()));
    // The change uses the flat number, not bank and slot, and it follows without the paste's end
    // having been reported.
    EXPECT_EQ (rig.device.changes, std::vector<int> { 130 });
    EXPECT_EQ (rig.device.refreshes, 1);

    // Issue 75: a refused paste neither changes the preset nor reads the names.
    rig.device.acceptPaste = false;
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    rig.picker->Announce (EditorPicker::RESULT_CHOSEN, 4);
    // pasteAsks counts refused attempts too: two asks, but still one change and one refresh.
    EXPECT_EQ (rig.device.pasteAsks, 2);
    EXPECT_EQ (rig.device.changes.size(), 1u);
    EXPECT_EQ (rig.device.refreshes, 1);
}

TEST (Vort3SharewellDlg, ACancelledPickerSendsNothing)
{
    DlgRig rig;
    rig.device.presetNames.add ("One");
    rig.device.cabNames[2] = juce::StringArray ("A", "B");
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    rig.picker->Announce (EditorPicker::RESULT_CLOSED);
    rig.dialog->SwitchTab (1);
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    rig.picker->Announce (EditorPicker::RESULT_CLOSED);
    EXPECT_EQ (rig.picker->closes, 2);
    // Counting asks instead of accepted sends would also catch an attempt the device had refused.
    EXPECT_EQ (rig.device.pasteAsks + rig.device.importAsks, 0);
    EXPECT_TRUE (rig.device.changes.empty());
    EXPECT_TRUE (rig.Usable());
}

// A cab's id is bank * 1024 + slot. User banks start at device bank 2, which is labelled U1, and
// their slots are numbered from 1 in four digits.
TEST (Vort3SharewellDlg, CabSlotsAreListedPerUserBankAndAChosenSlotIsImportedThere)
{
    DlgRig rig;
    juce::StringArray names;
    for (int i = 0; i < 1024; ++i)
        names.add (i == 1 ? "<EMPTY>" : " Cab " + juce::String (i) + " ");
    rig.device.cabNames[2] = names;
    // Bank 3 has names from the start but is not listed until userBanks includes it, so the names
    // alone do not make a bank appear.
    rig.device.cabNames[3] = names;
    rig.dialog->SwitchTab (1);

    rig.Act (DETAILS_SAVE_TO_DEVICE);
    auto* items = &rig.picker->items;
    ASSERT_EQ (items->size(), 1024u);
    EXPECT_EQ (items->front().number, "U1.0001  ");
    EXPECT_EQ (items->back().number, "U1.1024  ");
    EXPECT_EQ (items->front().name, "Cab 0");
    EXPECT_EQ (items->front().id, 2 * 1024);
    ASSERT_EQ (rig.picker->banks.size(), 1u);
    EXPECT_EQ (rig.picker->banks[0].name, "User 1");
    EXPECT_EQ (rig.picker->banks[0].count, 1024);
    EXPECT_EQ (rig.picker->currentValue, 2048);
    EXPECT_FALSE (rig.picker->presetsMode);
    EXPECT_TRUE (rig.picker->jumpButtons && rig.picker->saveCancelButtons);
    // An empty slot is marked by grey for both number and name. This reference points into the
    // picker's list, so it must not be used once the next opening refills it.
    const auto& empty = (*items)[1];
    EXPECT_TRUE (empty.hasNameColour && empty.hasNumberColour);
    EXPECT_EQ (empty.nameColour, juce::Colour (0xFF666666));
    EXPECT_FALSE (empty.hasBadge || empty.bold || empty.italic);
    rig.picker->Announce (EditorPicker::RESULT_CLOSED);

    rig.device.userBanks = { 2, 3 };
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    items = &rig.picker->items;
    ASSERT_EQ (items->size(), 2048u);
    // Index 1024 is the first slot of the second listed bank: the numbering restarts at 0001 while
    // the id goes on from 3072.
    EXPECT_EQ ((*items)[1024].number, "U2.0001  ");
    EXPECT_EQ ((*items)[1024].id, 3 * 1024);
    ASSERT_EQ (rig.picker->banks.size(), 2u);
    EXPECT_EQ (rig.picker->banks[1].name, "User 2");

    // 3 * 1024 + 5 = 3077, which splits back into bank 3, slot 5.
    rig.picker->Announce (EditorPicker::RESULT_CHOSEN, 3 * 1024 + 5);
    ASSERT_EQ (rig.device.imports.size(), 1u);
    EXPECT_EQ (rig.device.imports[0].bank, 3);
    EXPECT_EQ (rig.device.imports[0].slot, 5);
    EXPECT_EQ (rig.device.imports[0].data, CabBlock());

    // A bank the device cannot write takes nothing.
    rig.Act (DETAILS_SAVE_TO_DEVICE);
    // Id 5 means bank 0, slot 5, and bank 0 is not among the user banks 2 and 3. The count stays
    // at the one earlier import, so the device is not even asked.
    rig.picker->Announce (EditorPicker::RESULT_CHOSEN, 0 * 1024 + 5);
    EXPECT_EQ (rig.device.importAsks, 1);
}
