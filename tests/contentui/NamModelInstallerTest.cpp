/*
 * Drives the installer of NAM models through its states, with a fake device, a picker window and
 * recorded dialogs. A run checks the files, waits while the device is busy, lets the picker choose
 * slots, asks before it overwrites, and then sends one model per transfer. It ends with a refresh
 * and with the transfer mode off. An audition leaves out the picker and writes the scratch pad.
 * The tests call timerCallback to move a run on, and compare the device's log as a whole, so an
 * extra call fails as well as a missing one.
 */
#include "contentui/NamModelInstaller.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "device/manager/NamDevice.h"
#include "editor/controls/NamModelDropdown.h"
#include "librarian/BrowserTestRig.h"
#include "skin/Vort3ImageDepot.h"
#include "support/OffscreenRendering.h"
#include "support/SharedData.h"
#include "support/WaitFor.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using slcrig::Settle;

namespace
{
// Builds a slot as the device reports it, with the gear type at byte 96 of the metadata, from
// where the picker's list shows it. strncpy fills the rest of a field with zeros, but a text as
// long as the field gets no terminator.
NAM_SLOT_INFO SlotNamed (const char* name, const char* gearType = "")
{
    NAM_SLOT_INFO slot;
    std::strncpy (slot.name, name, sizeof (slot.name));
    std::strncpy (reinterpret_cast<char*> (slot.metadata) + 96, gearType, 32);
    for (auto& v : slot.values)
        v = std::numeric_limits<float>::quiet_NaN();
    return slot;
}

// Reads up to the first zero or 32 characters, so a name that fills the field doesn't run on into
// the next member.
juce::String NameOf (const char (&field)[32]) { return juce::String (field, (size_t) ::strnlen (field, 32)); }

/** The list's cells that show an item (a column layout pads with blank ones). */
int ShownItems (const VexlScrollableListCtrl& list)
{
    // The number tells the two kinds of blank cell apart: padding has none, while an empty slot
    // has its number and the name <EMPTY>.
    int n = 0;
    for (int i = 0; i < list.GetCellCount(); ++i)
        if (const auto* cell = list.GetCell (i))
        {
            SLC_ITEM item;
            cell->GetItem (item);
            n += item.number.isNotEmpty() ? 1 : 0;
        }
    return n;
}

/** The device's NAM interface, answering from its fields and logging what it is asked
    to do in order: "mode 1", "download 0/3 a", "scratch a", "refresh", "slot a". */
struct FakeNamDevice final : VEXL_NAM::NamDevice
{
    bool IsCommunicationEnabled() const override { return connected; }
    bool IsNamSupported() override { return namSupported; }
    int GetUserCabBank3Size() override { return slotCount; }
    uint8_t GetModel() const override { return model; }
    // A slot outside the list returns false and leaves the output untouched.
    bool GetNamSlot (int n, NAM_SLOT_INFO& out) const override
    {
        if (! juce::isPositiveAndBelow (n, slots.size()))
            return false;
        out = slots[n];
        return true;
    }
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const override { out = slots; }
    // Keeps the bytes for comparison and logs what they decode to. The device then stays busy
    // until a test clears the flag, so a transfer lasts as long as the test needs. A refused or
    // null upload leaves no entry and no data.
    bool DownloadNamData (const juce::MemoryBlock* data) override
    {
        if (! accepts || data == nullptr)
            return false;
        downloads.push_back (*data);
        // Decoded from the upload itself, so the log shows the bank, slot and name that the bytes
        // really carry.
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t bank = 0;
        uint16_t slot = 0;
        DecodeNamDump (*data, *record, bank, slot);
        log.add ("download " + juce::String (bank) + "/" + juce::String (slot) + " " + NameOf (record->name));
        busy = true;
        return true;
    }
    bool RefreshNamModels() override
    {
        log.add ("refresh");
        return true;
    }
    bool IsDownloadBusy() const override { return busy; }
    bool DidLastDownloadComplete() const override { return lastComplete; }
    double GetDownloadProgress() const override { return progress; }
    void SetNamCaptureMode (bool on) override { log.add (on ? "mode 1" : "mode 0"); }
    bool CanInstallNamModels() override { return canInstall; }
    // The way to the scratch pad: it takes a record instead of a dump and so logs no slot, and it
    // turns busy just like a download.
    bool InstallNamModel (const NAM_MODEL_RECORD& record) override
    {
        if (! accepts)
            return false;
        log.add ("scratch " + NameOf (record.name));
        busy = true;
        return true;
    }
    // These two ways of installing fail here, so a run that took one of them could not succeed.
    bool InstallNamFile (const juce::File&, NAM_FILE_INFO*) override { return false; }
    bool InstallNamDump (const juce::MemoryBlock*) override { return false; }
    // Only logged; the list of slots stays as it is, so later reads don't show the new name.
    bool SetNamSlot (const NAM_SLOT_INFO& record) override
    {
        log.add ("slot " + NameOf (record.name));
        return true;
    }

    // The defaults describe a connected device with NAM support that accepts what it is sent. A
    // test changes only the field it is about.
    bool connected = true, namSupported = true, canInstall = true, accepts = true;
    bool busy = false, lastComplete = true;
    double progress = 0.0;
    // The count the device claims is kept apart from the list of slots, so a test can make the two
    // disagree.
    int slotCount = 128;
    uint8_t model = 0x12;
    juce::Array<NAM_SLOT_INFO> slots;
    std::vector<juce::MemoryBlock> downloads;
    juce::StringArray log;
};

// A file that can't be read gives an empty block and no error, so callers check that the file
// exists or that the block has a size.
juce::MemoryBlock ReadShared (const char* path)
{
    juce::MemoryBlock data;
    SharedDataFile (path).loadFileAsData (data);
    return data;
}

class NamInstaller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, and the test body doesn't run, so nothing below
        // can be missed by a test.
        if (! SharedDataFile ("nam/A2.nam").existsAsFile())
            GTEST_SKIP() << "needs the shared test data: nam/A2.nam";
        a2 = ReadShared ("nam/A2.nam");
        // Slots 1, 3, 5, 7 and 9 hold captures too, so that choosing them overwrites.
        for (int i = 0; i < 128; ++i)
            device.slots.add (i == 2 ? SlotNamed ("Plexi", "amp")
                                     : SlotNamed (i == 4 ? "<empty>" : (i % 2 == 1 && i < 10) ? "Used" : ""));
        // The overlay test works out its pixel positions from this size, whose centre is at 640,
        // 466.
        owner.setSize (1280, 932);
        Make();
    }

    void Make (bool withPicker = true, bool withDevice = true)
    {
        // The old installer goes first. Otherwise the new one would be built while the old one was
        // still attached to the same picker and owner.
        installer.reset();
        installer = std::make_unique<NamModelInstaller> (withDevice ? &device : nullptr, withPicker ? &picker : nullptr,
                                                         &images, &owner);
        installer->onScratchPadLoaded = [this] { ++scratchLoaded; };
    }

    juce::Array<juce::MemoryBlock> Copies (int n) const
    {
        juce::Array<juce::MemoryBlock> out;
        for (int i = 0; i < n; ++i)
            out.add (a2);
        return out;
    }

    /** Ticks the installer until its check has ended. */
    bool CheckEnds()
    {
        // Ends with the first state other than checking. That can be waiting, choosing, sending or
        // even idle, when no file passed, so tests check the state afterwards.
        return WaitFor ([this] { installer->timerCallback(); return installer->GetState() != INSTALL_CHECKING; }, 60000);
    }

    // Settle lets the installer take in the result, so a question it raises comes up inside this
    // call and its answer must be queued beforehand.
    void Choose (const juce::Array<int32_t>& slots)
    {
        picker.SetResult (PICKER_CHOSEN, slots);
        Settle();
    }

    /** The device ends the running transfer; the next tick sees it. */
    void EndTransfer (bool complete = true)
    {
        // Both flags are set before the tick because the installer needs both: a device that is no
        // longer busy may have failed.
        device.busy = false;
        device.lastComplete = complete;
        installer->timerCallback();
    }

    /** The exact upload of A2 named `name` for a NAM slot of the device's model. */
    juce::MemoryBlock UploadOf (const juce::String& name, uint16_t slot) const
    {
        // The expected bytes come from the same parser and packer that the installer's data passes
        // through. The comparison therefore checks the name, slot and model number, not the format
        // itself.
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        // The defaults are laid down first and the parsed file goes over them. The name is set
        // last, so it replaces whatever the file brought.
        SetDefaultNamRecord (*record);
        int status = 1;
        EXPECT_TRUE (ParseNamFile (a2.toString(), *record, &status));
        CopyToNamTextField (name, kNamTextLength, record->name);
        juce::MemoryBlock out;
        AppendNamDump (*record, 0, slot, device.model, out);
        return out;
    }

    // Lists the dialogs in the order shown. Comparing the whole list also catches a dialog that
    // should not have come.
    juce::StringArray Messages() const
    {
        juce::StringArray out;
        for (const auto& shown : s.dialogs.GetShown())
            out.add (shown.title + ": " + shown.text);
        return out;
    }

    // The order matters. The picker takes pointers to the services and the images when it is
    // built, so they stand before it. The installer stands last, so it is destroyed while the
    // picker, owner and device still exist.
    browserrig::Services s;
    Vort3ImageDepot images;
    PickerWindow picker { 1280, 932, "PickerWindow", &s.skin.store, &s.config, &images };
    juce::Component owner;
    FakeNamDevice device;
    juce::MemoryBlock a2;
    int scratchLoaded = 0;
    std::unique_ptr<NamModelInstaller> installer;
};
} // namespace

TEST_F (NamInstaller, ThreeModelsGoToTheChosenSlotsInAscendingOrderOneTransferAtATime)
{
    ASSERT_TRUE (installer->InstallModels ({ "a", "b", "c" }, Copies (3)));
    // No tick has passed yet: the state, the text and the overlay over the whole owner are in
    // place when InstallModels returns.
    EXPECT_EQ (installer->GetState(), INSTALL_CHECKING);
    EXPECT_EQ (installer->GetProgressText(), "Checking \"a\" (1 of 3)...");
    EXPECT_EQ (installer->GetProgress(), 0.0);
    ASSERT_NE (installer->GetProgressPanel(), nullptr);
    EXPECT_EQ (installer->GetProgressPanel()->getParentComponent(), &owner);
    EXPECT_EQ (installer->GetProgressPanel()->getBounds(), owner.getLocalBounds());

    ASSERT_TRUE (CheckEnds());
    ASSERT_EQ (installer->GetState(), INSTALL_CHOOSING_SLOTS);
    EXPECT_EQ (installer->GetProgressPanel(), nullptr);
    EXPECT_TRUE (picker.isVisible());
    ASSERT_NE (picker.GetTitleLabel(), nullptr);
    EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 3 captures.");
    EXPECT_EQ (picker.GetTitleLabel()->findColour (juce::Label::textColourId), juce::Colour (0xff00ffff));
    EXPECT_TRUE (s.dialogs.GetShown().empty());
    EXPECT_TRUE (device.log.isEmpty()); // the transfer mode waits for the confirmation

    s.dialogs.AnswerNext (true);
    // The slots are sorted and the models keep their order, so a goes to 3, b to 5 and c to 9. All
    // three slots hold captures, yet one question covers them.
    Choose ({ 9, 3, 5 });
    ASSERT_EQ (Messages(), juce::StringArray ("Install NAM Model: Are you sure you want to overwrite the selected NAM locations?"));
    EXPECT_FALSE (picker.isVisible());
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/3 a" }));
    ASSERT_EQ (device.downloads.size(), 1u);
    EXPECT_TRUE (device.downloads[0] == UploadOf ("a", 3));
    EXPECT_EQ (installer->GetState(), INSTALL_SENDING);
    // Slots count from 0 in the upload and from 1 in the text, so slot 3 reads as "NAM slot 4".
    EXPECT_EQ (installer->GetProgressText(), "Writing \"a\" to NAM slot 4 (1 of 3)...");

    device.progress = 0.25;
    installer->timerCallback();
    // The value is the progress of the current transfer alone; the count "1 of 3" in the text
    // tells how far the run is.
    EXPECT_EQ (installer->GetProgress(), 0.25);
    EXPECT_EQ (device.downloads.size(), 1u); // one transfer at a time

    // The tick that sees a transfer complete also starts the next one, so the text has moved on to
    // b when the call returns.
    EndTransfer();
    EXPECT_EQ (installer->GetProgressText(), "Writing \"b\" to NAM slot 6 (2 of 3)...");
    EndTransfer();
    EXPECT_EQ (installer->GetProgressText(), "Writing \"c\" to NAM slot 10 (3 of 3)...");
    EXPECT_EQ (s.dialogs.GetShown().size(), 1u);
    EndTransfer();

    // The refresh comes once, after the last download, and the transfer mode goes off after the
    // refresh.
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/3 a", "download 0/5 b", "download 0/9 c", "refresh",
                                                "mode 0" }));
    EXPECT_EQ (Messages().joinIntoString ("|"),
               "Install NAM Model: Are you sure you want to overwrite the selected NAM locations?|"
               "Install NAM Model: 3 Captures successfully installed.");
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
    EXPECT_FALSE (installer->IsTransferModeOn());
    EXPECT_EQ (installer->GetProgressPanel(), nullptr);
    EXPECT_FALSE (installer->isTimerRunning());
    EXPECT_EQ (scratchLoaded, 0);
}

TEST_F (NamInstaller, ThePickerShowsEverySlotNumberedWithFreeSlotsInGrey)
{
    ASSERT_TRUE (installer->InstallModel ("a", a2));
    ASSERT_TRUE (CheckEnds());
    ASSERT_EQ (installer->GetState(), INSTALL_CHOOSING_SLOTS);
    EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 1 capture.");
    auto& list = *picker.GetList();
    ASSERT_EQ (ShownItems (list), 128);
    struct Case
    {
        int slot;
        const char* number;
        const char* name;
        bool grey;
    };
    // "<empty>" differs in case only: a name like any other.
    for (const Case& c : { Case { 0, "001 ", "<EMPTY>", true }, Case { 2, "003 ", "Plexi", false },
                           Case { 4, "005 ", "<empty>", false }, Case { 127, "128 ", "<EMPTY>", true } })
    {
        SCOPED_TRACE (c.slot);
        const auto* cell = list.GetCell (c.slot);
        ASSERT_NE (cell, nullptr);
        SLC_ITEM item;
        cell->GetItem (item);
        // The id counts from 0 and the number shown from 1, so slot 127 reads "128 ". The
        // installer gets the id back from the picker, not the number.
        EXPECT_EQ (item.id, c.slot);
        EXPECT_EQ (item.number, c.number);
        EXPECT_EQ (item.name, c.name);
        auto* shown = const_cast<ScrollableListCell*> (cell);
        // The grey is looked for in the drawn pixels and not in the item: an empty slot must show
        // some near that colour, and a named one none.
        const auto image = lfrender::Render (*shown);
        EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colour (0xff666666), 8) > 0, c.grey);
        // The first of the two extra columns is the gear type from the metadata, which only
        // "Plexi" has.
        ASSERT_EQ (item.subItems.size(), 2u);
        EXPECT_EQ (item.subItems[0].text, c.slot == 2 ? "amp" : "");
    }
}

TEST_F (NamInstaller, FewerChosenSlotsThanModelsWriteTheFirstAndSaySoBeforehand)
{
    ASSERT_TRUE (installer->InstallModels ({ "a", "b", "c" }, Copies (3)));
    ASSERT_TRUE (CheckEnds());
    s.dialogs.AnswerNext (true);
    // What remains is 2 and 7: a goes to 2, b to 7, and c is left out. Both slots hold captures,
    // so the overwrite question and the note on the missing place share one dialog.
    Choose ({ 7, 2, 7, 500 }); // a repeat and an id never offered count for nothing
    EXPECT_EQ (s.dialogs.LastText(), "Are you sure you want to overwrite the selected NAM locations?\n\n"
                                     "Only the first 2 of the 3 captures will be installed, one in each selected location.");
    EndTransfer();
    EndTransfer();
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/2 a", "download 0/7 b", "refresh", "mode 0" }));
    EXPECT_EQ (s.dialogs.LastText(), "2 Captures successfully installed.");
}

TEST_F (NamInstaller, EmptyLocationsAreWrittenWithoutAnOverwriteQuestion)
{
    // Issue 116: the overwrite question came for <EMPTY> slots too.
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    // Slots 6 and 0 have no name, so no answer is queued here. The message list below would show a
    // question if one came.
    Choose ({ 6, 0 });
    EXPECT_EQ (installer->GetState(), INSTALL_SENDING);
    EndTransfer();
    EndTransfer();
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/0 a", "download 0/6 b", "refresh", "mode 0" }));
    EXPECT_EQ (Messages(), juce::StringArray ("Install NAM Model: 2 Captures successfully installed."));

    // Fewer empty locations than captures: only that is said.
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    s.dialogs.AnswerNext (true);
    Choose ({ 8 });
    // Index 1 is the dialog of this second run, because the first run's success message is still
    // in the list.
    EXPECT_EQ (s.dialogs.GetShown()[1].text, "Only the first 1 of the 2 captures will be installed, one in each selected location.");
}

TEST_F (NamInstaller, CancelToTheQuestionKeepsThePickerOpenAndTheNextChoiceAsksAgain)
{
    ASSERT_TRUE (installer->InstallModel ("a", a2));
    ASSERT_TRUE (CheckEnds());
    // Refusing leaves the run in the choosing state, and the transfer mode isn't on yet, so there
    // is nothing to undo.
    s.dialogs.AnswerNext (false);
    Choose ({ 3 });
    EXPECT_EQ (installer->GetState(), INSTALL_CHOOSING_SLOTS);
    EXPECT_TRUE (picker.isVisible());
    EXPECT_TRUE (device.log.isEmpty());
    EXPECT_FALSE (installer->IsTransferModeOn());

    s.dialogs.AnswerNext (true);
    Choose ({ 1 });
    // Two dialogs show that the refusal isn't remembered as an answer for the next choice.
    EXPECT_EQ (s.dialogs.GetShown().size(), 2u);
    EndTransfer();
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/1 a", "refresh", "mode 0" }));
    EXPECT_EQ (s.dialogs.LastText(), "1 Capture successfully installed.");
}

TEST_F (NamInstaller, ClosingThePickerWritesNothingAndLeavesTheTransferModeAlone)
{
    ASSERT_TRUE (installer->InstallModel ("a", a2));
    ASSERT_TRUE (CheckEnds());
    // Closing sends a result code without slots, which ends the run and not just the question.
    picker.SetResultCode (PICKER_CLOSED);
    Settle();
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
    EXPECT_FALSE (installer->IsPickerOpen());
    // The transfer mode was not turned on, so an empty log also means that no "mode 0" was sent.
    EXPECT_TRUE (device.log.isEmpty());
    EXPECT_TRUE (s.dialogs.GetShown().empty());
    // A later answer of the picker is not the installer's any more.
    picker.SetResult (PICKER_CHOSEN, { 3 });
    Settle();
    EXPECT_TRUE (device.log.isEmpty());
}

// issue 60: the device no longer busy is not yet a model installed.
TEST_F (NamInstaller, ATransferThatFailsIsARefusedSendNotASuccess)
{
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    // Slot 1 holds a capture and slot 0 doesn't; one used slot among those chosen is enough for
    // the question.
    s.dialogs.AnswerNext (true);
    Choose ({ 0, 1 });
    // The device is free again but reports the transfer as not complete, so b isn't sent. The
    // refresh still comes, because a download had been accepted and the slot may have changed.
    EndTransfer (false);
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/0 a", "refresh", "mode 0" }));
    EXPECT_EQ (Messages().joinIntoString ("|"),
               "Install NAM Model: Are you sure you want to overwrite the selected NAM locations?|"
               "Rigwright III: \"a\" could not be sent to the device.");
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
    EXPECT_EQ (installer->GetProgressPanel(), nullptr);

    // The same for an audition: no metadata for the scratch pad, no callback.
    device.log.clear();
    ASSERT_TRUE (installer->AuditionModel ("s", a2));
    ASSERT_TRUE (CheckEnds());
    EndTransfer (false);
    EXPECT_EQ (device.log, juce::StringArray ({ "scratch s" }));
    EXPECT_EQ (scratchLoaded, 0);
    EXPECT_EQ (s.dialogs.LastText(), "\"s\" could not be sent to the device.");
}

TEST_F (NamInstaller, ADownloadTheDeviceManagerRefusesCancelsTheRun)
{
    // The refusal comes from the call itself, unlike a transfer that starts and then fails. The
    // mode is already on at that point, so it has to go off although nothing was sent.
    device.accepts = false;
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    s.dialogs.AnswerNext (true);
    Choose ({ 4, 5 });
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "mode 0" })); // nothing queued: no refresh
    EXPECT_EQ (s.dialogs.LastText(), "\"a\" could not be sent to the device.");
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
}

// issue 60: an audition is accepted without a picker or slots, and its send asks no more.
TEST_F (NamInstaller, AnAuditionWritesTheScratchPadWithoutPickerQuestionOrRefresh)
{
    // An install would need slots and a picker. An audition goes by CanInstallNamModels, which
    // stays true here.
    device.slotCount = 0;
    Make (false);
    ASSERT_TRUE (installer->AuditionModel ("a", a2));
    ASSERT_TRUE (CheckEnds());
    // There is nothing to choose, so the tick that ends the check also starts the send.
    EXPECT_EQ (installer->GetProgressText(), "Writing \"a\" to the NAM Scratch Pad...");
    EXPECT_EQ (installer->GetState(), INSTALL_SENDING);
    EndTransfer();
    // The slot entry follows only once the transfer is complete, and then the callback runs once.
    // The transfer mode isn't touched.
    EXPECT_EQ (device.log, juce::StringArray ({ "scratch a", "slot a" }));
    EXPECT_EQ (scratchLoaded, 1);
    EXPECT_TRUE (s.dialogs.GetShown().empty());
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
}

TEST_F (NamInstaller, WithoutACapableDeviceItOffersToSaveOrRefusesTheAudition)
{
    struct Case
    {
        const char* what;
        std::function<void (FakeNamDevice&)> setUp;
        bool withPicker;
    };
    // Install and audition have different conditions. A missing picker or a count of zero stops an
    // install but not an audition, so those cases turn canInstall off as well to make both refuse.
    const Case cases[] = {
        { "no device", nullptr, true },
        { "not connected", [] (FakeNamDevice& d) { d.connected = false; }, true },
        { "no NAM", [] (FakeNamDevice& d) { d.namSupported = false; d.canInstall = false; }, true },
        { "no slots", [] (FakeNamDevice& d) { d.slotCount = 0; d.canInstall = false; }, true },
        { "no picker", [] (FakeNamDevice& d) { d.canInstall = false; }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Assigning a new fake resets its fields but keeps the object, so the pointer held by the
        // previous installer remains valid until Make replaces it.
        device = FakeNamDevice();
        if (c.setUp)
            c.setUp (device);
        // The case without a setup function is also the one that passes no device at all.
        Make (c.withPicker, c.setUp != nullptr);
        // Accepting the offer to save makes InstallModel return false, and declining it below
        // makes InstallModels return true, so the result doesn't say whether anything was
        // installed.
        s.dialogs.AnswerNext (true);
        EXPECT_FALSE (installer->InstallModel ("Crunch", a2));
        EXPECT_EQ (s.dialogs.LastText(), "No connected device supports NAM models, so \"Crunch\" can't be installed.\n\n"
                                         "Save the model to a file instead?");
        s.dialogs.AnswerNext (false);
        EXPECT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
        EXPECT_EQ (s.dialogs.LastText(), "No connected device supports NAM models, so the 2 models can't be installed.\n\n"
                                         "Save the models to files instead?");
        EXPECT_FALSE (installer->AuditionModel ("Crunch", a2));
        EXPECT_EQ (s.dialogs.GetShown().back().title, "Audition NAM Model");
        EXPECT_EQ (s.dialogs.LastText(), "No connected device can audition NAM models, so \"Crunch\" can't be auditioned.");
        EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
        EXPECT_TRUE (device.log.isEmpty());
    }
}

TEST_F (NamInstaller, FilesThatFailTheCheckAreNamedAndCostNoSlot)
{
    const auto wavenet = ReadShared ("nam/wavenet.nam");
    // An unread file would be an empty block and could be refused for another reason than the one
    // tested.
    ASSERT_GT (wavenet.getSize(), 0u);
    juce::MemoryBlock junk ("not a model", 11);
    // Far beyond any A2 model: refused before it is read as text.
    juce::MemoryBlock huge ((size_t) NamModelDropdown::kMaxDropBytes + 1, true);

    // One file in four is good. The three failures share one dialog in the order given, and the
    // run goes on with the rest.
    ASSERT_TRUE (installer->InstallModels ({ "good", "wave", "junk", "huge" }, { a2, wavenet, junk, huge }));
    ASSERT_TRUE (CheckEnds());
    EXPECT_EQ (Messages(), juce::StringArray ("Rigwright III: \"wave\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.\n\n"
                                              "\"junk\": The file does not contain a valid NAM A2 model.\n\n"
                                              "\"huge\": The file does not contain a valid NAM A2 model."));
    EXPECT_EQ (installer->GetState(), INSTALL_CHOOSING_SLOTS);
    // Only the model that passed the check is counted, so the failures take no slot from it.
    EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 1 capture.");

    // Alone, a bad file gets the sentence without its name, and no picker opens.
    installer->Cancel();
    ASSERT_TRUE (installer->InstallModel ("junk", junk));
    ASSERT_TRUE (CheckEnds());
    EXPECT_EQ (s.dialogs.LastText(), "The file does not contain a valid NAM A2 model.");
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
    EXPECT_FALSE (picker.isVisible());
    EXPECT_TRUE (device.log.isEmpty());
}

TEST_F (NamInstaller, MoreModelsThanSlotsOfferOnlyTheFirstAndAListShorterThanTheCountLimitsIt)
{
    struct Case
    {
        int count, listed;
    };
    // The smaller of the claimed count and the length of the list sets the limit. It is 2 both
    // ways, so c is dropped before the picker opens.
    for (const Case c : { Case { 2, 128 }, Case { 128, 2 } })
    {
        SCOPED_TRACE (c.count);
        device.slotCount = c.count;
        device.slots.resize (c.listed);
        // On the second pass this ends the run that the first one left waiting in the picker,
        // before the changed device is used.
        installer->Cancel();
        ASSERT_TRUE (installer->InstallModels ({ "a", "b", "c" }, Copies (3)));
        ASSERT_TRUE (CheckEnds());
        EXPECT_EQ (s.dialogs.LastText(), "The device has 2 NAM slots, so only the first 2 captures can be installed.");
        EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 2 captures.");
        EXPECT_EQ (ShownItems (*picker.GetList()), 2);
        device.slots.resize (128);
    }
}

TEST_F (NamInstaller, ABusyDeviceIsAwaitedBeforeThePickerOpens)
{
    ASSERT_TRUE (installer->InstallModel ("a", a2));
    // Set after the run has begun, so the check goes on while the device is busy; only the step
    // after it has to wait.
    device.busy = true;
    ASSERT_TRUE (CheckEnds());
    EXPECT_EQ (installer->GetState(), INSTALL_WAITING_FOR_DEVICE);
    EXPECT_EQ (installer->GetProgressText(), "Waiting for the device to finish a transfer...");
    // A tick with the device still busy changes nothing. The picker opens with the first tick that
    // finds it free.
    installer->timerCallback();
    EXPECT_EQ (installer->GetState(), INSTALL_WAITING_FOR_DEVICE);
    EXPECT_FALSE (picker.isVisible());
    device.busy = false;
    installer->timerCallback();
    EXPECT_EQ (installer->GetState(), INSTALL_CHOOSING_SLOTS);
    EXPECT_TRUE (picker.isVisible());
    EXPECT_EQ (installer->GetProgressPanel(), nullptr);
}

TEST_F (NamInstaller, ACancelledRunWaitsForTheAcceptedTransferBeforeTheTransferModeGoesOff)
{
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    s.dialogs.AnswerNext (true);
    Choose ({ 0, 1 });
    // The device has already accepted the first transfer and goes on with it. Cancel refreshes at
    // once and drops b, but the mode must stay on until the device is free, or it would change in
    // the middle of the transfer.
    installer->Cancel();
    EXPECT_EQ (installer->GetState(), INSTALL_FINISHING);
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/0 a", "refresh" }));
    installer->timerCallback();
    EXPECT_EQ (installer->GetState(), INSTALL_FINISHING);
    device.busy = false;
    installer->timerCallback();
    EXPECT_EQ (installer->GetState(), INSTALL_IDLE);
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/0 a", "refresh", "mode 0" }));
    EXPECT_EQ (s.dialogs.GetShown().size(), 1u); // no result text
}

TEST_F (NamInstaller, DeletingTheInstallerMidRunSwitchesTheTransferModeOffAndFreesThePicker)
{
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (CheckEnds());
    s.dialogs.AnswerNext (true);
    Choose ({ 0, 1 });
    // Unlike Cancel, the destructor gets no later ticks to wait in. It turns the mode off while
    // the device is still busy, and sends no refresh.
    installer.reset();
    EXPECT_EQ (device.log, juce::StringArray ({ "mode 1", "download 0/0 a", "mode 0" }));
    // The overlay was a child of the owner and must leave together with the installer.
    EXPECT_EQ (owner.getNumChildComponents(), 0);

    // A run that checks while another is still being checked starts over.
    device.busy = false;
    Make();
    ASSERT_TRUE (installer->InstallModels ({ "a", "b" }, Copies (2)));
    ASSERT_TRUE (installer->InstallModel ("c", a2));
    ASSERT_TRUE (CheckEnds());
    // One capture means that the second run replaced the first; had they been joined, the title
    // would say 3.
    EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 1 capture.");
    installer.reset();
    // The picker holds no listener that is gone.
    picker.SetResult (PICKER_CHOSEN, { 0 });
    Settle();
}

TEST_F (NamInstaller, TheOverlayDimsTheOwnerUnderABoxWithTheTextAndTheBar)
{
    ASSERT_TRUE (installer->InstallModel ("a", a2));
    auto* panel = installer->GetProgressPanel();
    ASSERT_NE (panel, nullptr);
    // The centre of the owner is 640, 466. The bar is 480 wide, so it runs from 400 to 880, and it
    // starts 23 below the centre, at 489.
    EXPECT_EQ (panel->GetBar().getBounds(), juce::Rectangle<int> (640 - 240, 466 + 23, 480, 22));
    EXPECT_EQ (panel->GetBar().findColour (juce::ProgressBar::foregroundColourId), juce::Colour (0xff3b82d6));
    // The owner paints nothing: the backdrop is black at 0.55 over a clear image.
    const auto image = lfrender::Render (owner);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (10, 10), juce::Colours::black.withAlpha (0.55f))) << "backdrop";
    // This point lies left of the bar and above it, inside the box but away from its content, so
    // it shows the plain fill.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (640 - 250, 466 - 60), juce::Colour (0xff1f1f1f))) << "box";
    // The wider tolerance allows for a thin line whose colour is blended with what lies beside it.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (640, 466 - 65), juce::Colour (0xff333333), 24)) << "outline";
    // Letters have blended edges that differ between fonts, so the test only asks for more than 20
    // pixels near the text colour and not for a shape.
    EXPECT_GT (lfrender::CountNear (image, { 640 - 240, 466 - 55, 480, 60 }, juce::Colour (0xfff2f2f2), 60), 20) << "text";
    lfrender::KeepForALook (image, "nam-installer-overlay.png");
    // Lets the check finish, so the fixture doesn't destroy the installer in the middle of it.
    ASSERT_TRUE (CheckEnds());
}
