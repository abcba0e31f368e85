/*
 * Exercises CabNameLabel through its own calls and through mouse, key and file drag events, with
 * the transport, file converter, dialogs and menus scripted. LabelRig builds a device manager
 * whose identity the test chooses, puts a label on top of it and keeps a pointer to the label's
 * converter. An import runs from ImportCab or a dropped file through Load and Convert, and ends as
 * a dialog message or as an operation queued in the manager, so the tests look at those two ends.
 * Exports go the same way through the menu, but their outcome shows only after the operation queue
 * and the pending notifications have been worked off.
 */
#include "editor/controls/CabNameLabel.h"

#include "content/CabData.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/ScriptedTransport.h"
#include "support/TempFolder.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
// The import tests compare these four texts with the whole dialog text, so a change of wording or
// line breaks in the label has to be repeated here.
const juce::String kBankMessage ("To import a Cab IR, please select a User or Scratchpad bank.");
const juce::String kPlenixMessage ("Unable to import.\nPlease select a Plenix User or Scratchpad bank when importing a Plenix IR.");
const juce::String kStandardMessage (
    "Unable to import.\nPlease select a non-Plenix bank when importing a standard resolution or Brillix IR.");
const juce::String kInvalidMessage ("Unable to import.\nNot a valid Cab IR file.");

/** The model's device manager with an identity the test sets, open to the test. */
struct LabelVort3 final : Vort3DeviceManager
{
    explicit LabelVort3 (const DEVICE_MANAGER_SERVICES& services) : Vort3DeviceManager (services) {}

    // Writes version, limits and hardware revision straight into the identity, so no exchange with
    // a device is needed. It may be called again on a live manager to turn it into another model,
    // as the bank question test does for each row.
    void Identify (uint32_t major, uint16_t presets = 1024)
    {
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = major;
        DEVICE_CAPS caps;
        // The preset count is carried in word 4 of the capabilities.
        caps.words[4] = presets;
        m_identity.SetVersion (info, true);
        m_identity.SetLimits (caps, true);
        // The revision flag follows the preset count: 1024 sets it and 512 clears it, so the two
        // cannot disagree in a test.
        m_identity.SetRevision2Hardware (presets == 1024);
    }

    using Era3DeviceManager::m_cabNames;
    using Era3DeviceManager::m_opExportUserCab;
    using Era3DeviceManager::m_opImportUserCab;
};

/** Loads the item it was given and records every conversion asked of it. */
struct FakeConverter final : CabFileConverter
{
    struct CONVERSION
    {
        int mode, format, channel;
    };

    // Hands out a copy of the item that this converter owns. The pointer holds until the next Load
    // or the end of the converter, and a caller that changes the loaded item leaves the test's own
    // item as it was.
    IR_ITEM* Load (const juce::String& path) override
    {
        loads.add (path);
        // The path is recorded before this check, so a load that yields no item still shows up in
        // loads.
        if (! hasItem)
            return nullptr;
        loaded = std::make_unique<IR_ITEM>();
        *loaded = item;
        return loaded.get();
    }
    // Notes the request before looking at convertOk, so a failing conversion is counted as well.
    // The channel is taken from the item as it stands at this moment, which shows whether the
    // label changed it after loading.
    bool Convert (const IR_ITEM& i, int mode, int format, juce::MemoryBlock& out) override
    {
        conversions.push_back ({ mode, format, i.channel });
        if (! convertOk)
            return false;
        // A successful result is 8192 bytes, with newly added space zeroed, and a name packed into
        // it.
        out.setSize (2048 * 4, true);
        PackCabName (out, "Converted");
        return true;
    }
    juce::String GetDumpName (const juce::MemoryBlock&) override { return dumpName; }

    IR_ITEM item;
    bool hasItem = true, convertOk = true;
    juce::String dumpName;
    juce::StringArray loads;
    std::vector<CONVERSION> conversions;
    std::unique_ptr<IR_ITEM> loaded;
};

// Describes a load result by hand. Kind and sample count pick the import path in the tests below,
// while loaded and error imitate a load that did not succeed normally.
IR_ITEM Item (int kind, int samples, bool loaded = true, int error = IR_ERROR_NONE)
{
    IR_ITEM item;
    item.kind = kind;
    item.sampleCount = samples;
    item.loaded = loaded;
    item.error = error;
    item.channel = 3; // a stereo WAV loads with its other buffer chosen
    return item;
}

struct LabelRig
{
    // The defaults give a bank that takes both imports and exports, so a test that passes no
    // arguments starts from a label on which either can work.
    explicit LabelRig (int bank = 2, int slot = 5, uint32_t firmware = 22)
    {
        // The services have to be filled in before the manager is built from them, and the manager
        // has to exist before MakeLabel passes its pointer on.
        services.transport = &transport;
        services.effectManager = &catalogue;
        dm = std::make_unique<LabelVort3> (services);
        dm->Identify (firmware);
        label = MakeLabel();
        label->SetBank (bank);
        label->SetSlot (slot);
    }
    // The label was given a pointer to the manager, so it goes first. Both go while the transport,
    // catalogue and settings they were given still exist.
    ~LabelRig()
    {
        label.reset();
        dm.reset();
    }

    // Gives the label a fake converter and keeps a plain pointer to it. Ownership moves to the
    // label, so the pointer is good only as long as that label lives, and a second call would
    // point it at the newer label's converter.
    std::unique_ptr<CabNameLabel> MakeLabel()
    {
        auto made = std::make_unique<CabNameLabel> (CAB_LABEL_SERVICES { dm.get(), &settings, nullptr });
        made->setBounds (0, 0, 160, 20);
        auto fake = std::make_unique<FakeConverter>();
        converter = fake.get();
        made->SetConverter (std::move (fake));
        return made;
    }

    // Any queued operation counts, so this speaks for an import only in tests that have queued
    // nothing else.
    bool ImportQueued() const { return dm->GetNumQueuedOperations() > 0; }
    // Gives an empty string when no dialog has been shown, which lets the import table use an
    // empty message to mean success.
    juce::String LastMessage() const { return dialogs.GetShown().empty() ? juce::String() : dialogs.LastText(); }

    ScriptedDialogs dialogs;
    ScriptedTransport transport;
    Vort3EffectManager catalogue;
    Vort3GlobalConfiguration settings;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<LabelVort3> dm;
    std::unique_ptr<CabNameLabel> label;
    FakeConverter* converter = nullptr;
};
} // namespace

// Resolution 0 gives the standard colour, and the other three codes share a second one. Only 1 and
// 2 have a tooltip: 255, the code for an unreported resolution, is coloured like them but stays
// without a tip. With colouring switched off the text turns white whatever the code.
TEST (CabNameLabel, TheNameIsColouredAndTippedByItsResolution)
{
    struct CASE
    {
        const char* name;
        int32_t resolution;
        juce::uint32 colour;
        const char* tooltip;
    };
    const CASE cases[] = {
        { "Standard 4x12", 0, 0xff008000, "" },
        { "Fine", 1, 0xff9361e6, "Brillix (tm)" },
        { "Finer", 2, 0xff9361e6, "Plenix (tm)" },
        { "Unreported", 255, 0xff9361e6, "" },
    };
    LabelRig rig (5, 0);
    for (const auto& c : cases)
    {
        // The name is padded with two spaces on each side while the expected text has none, so the
        // label has to trim what the manager holds.
        rig.dm->m_cabNames = { { juce::String ("  ") + c.name + "  ", c.resolution } };
        rig.label->SetColourByResolution (true);
        rig.label->UpdateName();
        EXPECT_EQ (rig.label->getText(), c.name);
        EXPECT_EQ (rig.label->findColour (juce::Label::textColourId), juce::Colour (c.colour)) << c.name;
        EXPECT_EQ (rig.label->getTooltip(), c.tooltip) << c.name;
        rig.label->SetColourByResolution (false);
        rig.label->UpdateName();
        EXPECT_EQ (rig.label->findColour (juce::Label::textColourId), juce::Colours::white) << c.name;
    }

    // A label without a bank keeps what its binding gave it.
    LabelRig none (-1, -1);
    none.label->setText ("From the page", juce::dontSendNotification);
    none.label->UpdateName();
    EXPECT_EQ (none.label->getText(), "From the page");
}

// Pins down the four questions for banks -1 to 6. Bank 3 is the one whose answer depends on the
// preset count: with 512 presets it refuses imports and exports, with 1024 it takes both. Banks 5
// and 6 can be written but are not user banks, so they take imports without being open to export.
TEST (CabNameLabel, TheBankQuestionsItAsksAnswerForTheDevicesBanks)
{
    LabelRig rig;
    auto& dm = *rig.dm;
    struct CASE
    {
        uint16_t presets;
        int bank;
        bool import, exportable, scratchpad, plenix;
    };
    const CASE cases[] = {
        { 512, -1, false, false, false, false }, { 512, 0, false, false, false, false },
        { 512, 2, true, true, false, false },    { 512, 3, false, false, false, false },
        { 1024, 3, true, true, false, false },   { 512, 4, false, false, false, false },
        { 512, 5, true, false, true, false },    { 512, 6, true, false, false, true },
    };
    for (const auto& c : cases)
    {
        dm.Identify (33, c.presets);
        EXPECT_EQ (dm.IsWritableCabBank (c.bank), c.import) << c.bank;
        EXPECT_EQ (dm.IsUserCabBank (c.bank), c.exportable) << c.bank;
        EXPECT_EQ (dm.IsScratchpadBank (c.bank), c.scratchpad) << c.bank;
        EXPECT_EQ (dm.IsPlenixBank (c.bank), c.plenix) << c.bank;
    }
    // Both outputs start with values that differ from the expected ones, so the checks prove that
    // a failed lookup overwrites them, with an empty name and the unreported code 255.
    juce::String name = "x";
    int32_t code = 0;
    EXPECT_FALSE (dm.GetCabName (-1, 0, name, code));
    EXPECT_TRUE (name.isEmpty());
    EXPECT_EQ (code, 255);
    // 16 and 17 sit on either side of the limit, which catches a comparison that is off by one.
    dm.Identify (16);
    EXPECT_FALSE (dm.SupportsPlenixScratchpad()) << "firmware 16 is not above 16";
    dm.Identify (17);
    EXPECT_TRUE (dm.SupportsPlenixScratchpad());
}

// Follows an import through its decisions: first whether the bank can be written, then whether the
// item's resolution suits it, then which mode and format the conversion gets. A refusal has to
// show its message before Convert is called, while an accepted item is converted once and queued
// without any message.
TEST (CabNameLabel, ImportsTakeTheBankThatFitsTheirResolution)
{
    struct CASE
    {
        const char* what;
        int bank;
        IR_ITEM item;
        // Only the WAV rows vary this id. Ids 5, 6 and 7 go with slots 2, 3 and 4 in the row
        // names, and on the Plenix bank 5 is refused while 6 is accepted.
        uint16_t secondary;
        uint32_t firmware;
        juce::String message; // empty: converted and queued
        // Rows that are refused before conversion do not have these two compared.
        int mode, format;     // of the conversion, when there is one
    };
    // A dump is judged by its sample count: 65536 is refused on bank 2 and 2040 on bank 6. A WAV
    // of 65536 samples is judged by bank, secondary id and firmware instead: on bank 5 with id 7
    // it becomes 2 and 3 under firmware 22, but 3 and 2 under firmware 16. The last two rows both
    // have loaded set to false, and only the error code separates the refused file from the dump
    // that still goes through.
    const CASE cases[] = {
        { "no bank", -1, Item (IR_KIND_SYSEX, 2040), 4, 22, kBankMessage, 0, 0 },
        { "a factory bank", 0, Item (IR_KIND_SYSEX, 2040), 4, 22, kBankMessage, 0, 0 },
        { "Plenix dump on User 1", 2, Item (IR_KIND_SYSEX, 65536), 4, 22, kPlenixMessage, 0, 0 },
        { "Plenix dump on the scratchpad", 5, Item (IR_KIND_SYSEX, 65536), 4, 22, {}, 2, 3 },
        { "Plenix .ir on the Plenix bank", 6, Item (IR_KIND_IR_FILE, 65536), 4, 22, {}, 2, 3 },
        { "WAV on the Plenix bank, slot 2", 6, Item (IR_KIND_WAV, 65536), 5, 22, kStandardMessage, 0, 0 },
        { "WAV on the Plenix bank, slot 3", 6, Item (IR_KIND_WAV, 65536), 6, 22, {}, 2, 3 },
        { "WAV on the scratchpad, slot 4", 5, Item (IR_KIND_WAV, 65536), 7, 22, {}, 2, 3 },
        { "WAV on the scratchpad, old firmware", 5, Item (IR_KIND_WAV, 65536), 7, 16, {}, 3, 2 },
        { "standard dump on User 1", 2, Item (IR_KIND_SYSEX, 2040), 4, 22, {}, 3, 2 },
        { "standard dump on the Plenix bank", 6, Item (IR_KIND_SYSEX, 2040), 4, 22, kStandardMessage, 0, 0 },
        { "an unknown file", 2, Item (IR_KIND_OTHER, 0, false, IR_ERROR_UNKNOWN_EXTENSION), 4, 22, kInvalidMessage, 3, 2 },
        { "a device dump held as it is", 2, Item (IR_KIND_SYSEX, 2048, false, IR_ERROR_BRILLIX_PASS_THROUGH), 4, 22, {}, 3, 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        LabelRig rig (c.bank, 5, c.firmware);
        // These settings are the reverse of the 2 and 3 that a Plenix import uses, so the recorded
        // pair tells whether the label followed the settings or replaced them.
        rig.settings.m_irProcessingMode = 3;
        rig.settings.m_irOutputFormat = 2;
        rig.label->SetSecondaryParamId (c.secondary);
        rig.converter->item = c.item;
        rig.label->ImportCab ("/some/file");
        EXPECT_EQ (rig.LastMessage(), c.message);
        const bool converted = c.message.isEmpty();
        // The count is asserted so that a wrong number ends this row before the queue is looked
        // at.
        ASSERT_EQ (rig.converter->conversions.size(), converted ? 1u : 0u);
        if (! rig.converter->conversions.empty())
        {
            EXPECT_EQ (rig.converter->conversions[0].mode, c.mode);
            EXPECT_EQ (rig.converter->conversions[0].format, c.format);
            // Item sets channel 3, so a recorded 1 means that the label chose the channel between
            // Load and Convert.
            if (c.item.kind == IR_KIND_WAV)
            {
                EXPECT_EQ (rig.converter->conversions[0].channel, 1) << "the first channel's samples";
            }
        }
        EXPECT_EQ (rig.ImportQueued(), converted);
    }
}

// Separates two ways of getting nothing. A loaded item that fails to convert gives the same
// message as an invalid file, while a null item from Load ends the import silently. Neither may
// queue an operation.
TEST (CabNameLabel, AFailedConversionOrNoItemIsReportedAsItShouldBe)
{
    LabelRig rig;
    rig.converter->item = Item (IR_KIND_WAV, 65536);
    rig.converter->convertOk = false;
    rig.label->ImportCab ("/a.wav");
    EXPECT_EQ (rig.LastMessage(), kInvalidMessage);
    EXPECT_FALSE (rig.ImportQueued());

    LabelRig empty;
    empty.converter->hasItem = false;
    empty.label->ImportCab ("/a.wav");
    EXPECT_TRUE (empty.dialogs.GetShown().empty()) << "no item: nothing to say";
    EXPECT_FALSE (empty.ImportQueued());
}

// A drop goes through the same import as ImportCab, but only for a single file.
TEST (CabNameLabel, OneDroppedFileIsImportedAndTwoAreNot)
{
    LabelRig rig;
    rig.converter->item = Item (IR_KIND_SYSEX, 2040);
    EXPECT_FALSE (rig.label->isInterestedInFileDrag ({ "/a.syx", "/b.syx" }));
    // filesDropped is called although the drag was refused, so it has to check the number of files
    // itself. The empty load list shows that not even the first file was tried.
    rig.label->filesDropped ({ "/a.syx", "/b.syx" }, 2, 2);
    EXPECT_TRUE (rig.converter->loads.isEmpty());

    // The extension does not matter while dragging: a file of unknown type is still accepted as a
    // hover.
    EXPECT_TRUE (rig.label->isInterestedInFileDrag ({ "/a.anything" }));
    rig.label->fileDragEnter ({ "/a.syx" }, 2, 2);
    EXPECT_TRUE (rig.label->IsDropHighlighted());
    rig.label->fileDragExit ({ "/a.syx" });
    EXPECT_FALSE (rig.label->IsDropHighlighted());
    // The label is highlighted again and then dropped on without an exit call in between, so
    // filesDropped has to clear the highlight itself.
    rig.label->fileDragEnter ({ "/a.syx" }, 2, 2);
    rig.label->filesDropped ({ "/a.syx" }, 2, 2);
    EXPECT_FALSE (rig.label->IsDropHighlighted());
    EXPECT_EQ (rig.converter->loads, juce::StringArray ("/a.syx"));
    EXPECT_TRUE (rig.ImportQueued());

    // Without a bank the drop is still handled and ends in the bank message, the same answer that
    // ImportCab gives.
    LabelRig unset (-1, -1);
    unset.label->filesDropped ({ "/a.syx" }, 2, 2);
    EXPECT_EQ (unset.LastMessage(), kBankMessage);
}

// Both menu items follow the export question, not the import one. Bank 5 shows the difference: it
// can be written, yet Import is disabled there along with Export.
TEST (CabNameLabel, TheMenuIsEnabledOnlyOnAnExportBankAndImportsTheChosenFile)
{
    struct CASE
    {
        int bank;
        bool enabled;
    };
    for (const auto& c : { CASE { -1, false }, CASE { 5, false }, CASE { 2, true } })
    {
        LabelRig rig (c.bank, 5);
        ScriptedPopupMenus menus;
        // The answer is scripted before the click, so that it is ready when the menu opens.
        menus.Dismiss();
        rig.label->mouseDown (gestures::EventAt (*rig.label, { 3, 3 }, gestures::kRight));
        ASSERT_EQ (menus.Count(), 1);
        const auto& items = menus.LastItems();
        ASSERT_EQ (items.size(), 2u);
        EXPECT_EQ (items[0].text, "Import Cab...");
        EXPECT_EQ (items[1].text, "Export Cab...");
        EXPECT_EQ (items[0].isEnabled, c.enabled) << c.bank;
        EXPECT_EQ (items[1].isEnabled, c.enabled) << c.bank;
        EXPECT_EQ (menus.Target (0), rig.label.get());
    }

    LabelRig rig;
    TempFolder folder;
    rig.converter->item = Item (IR_KIND_SYSEX, 2040);
    ScriptedPopupMenus menus;
    // The menu choice and the file are both set up before the clicks, because the right click runs
    // through menu, file dialog and import in a single call.
    menus.Choose (CabNameLabel::kMenuImport);
    const auto file = folder / "in.syx";
    rig.dialogs.ChooseNext (file);
    // The left click comes first, while the scripted choice is still waiting, so a menu opened by
    // mistake would show up in the count.
    rig.label->mouseDown (gestures::EventAt (*rig.label, { 3, 3 }, gestures::kLeft));
    EXPECT_EQ (menus.Count(), 0) << "a left click shows no menu";
    rig.label->mouseDown (gestures::EventAt (*rig.label, { 3, 3 }, gestures::kRight));
    EXPECT_EQ (rig.dialogs.GetShown().at (0).patterns, "*.syx");
    EXPECT_EQ (rig.converter->loads, juce::StringArray (file.getFullPathName()));
    // The folder of the chosen file is remembered in the settings, not the file's own path.
    EXPECT_EQ (rig.settings.m_mruDirImport, folder.Get().getFullPathName());
    EXPECT_TRUE (rig.ImportQueued());
}

// Up and a positive wheel movement step up by the small amount, while Ctrl turns the left arrow
// into a large step down. A key that the label does not use returns false, so it can be handled
// elsewhere.
TEST (CabNameLabel, KeysAndTheWheelStepTheParameter)
{
    LabelRig rig;
    ParamChangeRecorder recorder (*rig.label);
    EXPECT_TRUE (rig.label->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (rig.label->keyPressed (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_FALSE (rig.label->keyPressed (juce::KeyPress ('x')));
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 0.5f;
    rig.label->mouseWheelMove (gestures::MouseAt (*rig.label), wheel);
    // The label is disabled last, so the recorded list has to end with the wheel's step, and the
    // same up key that worked before is now refused.
    rig.label->setEnabled (false);
    EXPECT_FALSE (rig.label->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_EQ (recorder.Take(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_LARGE, PCC_STEP_UP_SMALL }));
}

// An export can run to its end and still bring no cab. The operation then reports completion, so
// the label has to notice the absence itself, drop its pending state and show one message instead
// of asking for a file.
TEST (CabNameLabel, AnExportThatEndsWithoutACabWritesNothingAndSaysSo)
{
    LabelRig rig;
    // The device answers the request with as many messages as a cab takes, none of
    // them a cab: the export ends with nothing to write.
    rig.transport.SetResponder ([] (const juce::MidiMessage&) {
        const uint8_t junk[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x19, 0x7F, 0xF7 };
        juce::Array<juce::MidiMessage> replies;
        for (int i = 0; i < 10; ++i)
            replies.add (juce::MidiMessage (junk, (int) sizeof (junk)));
        return replies;
    });
    ScriptedPopupMenus menus;
    menus.Choose (CabNameLabel::kMenuExport);
    rig.label->ShowContextMenu();
    ASSERT_TRUE (rig.label->IsExportPending());
    // Plays the part of the message loop: deliver replies, let the manager work on its queue, then
    // send the change messages by hand. An empty queue is not enough to stop, because a
    // notification may still be waiting to go out. The limit of 100 turns makes a stuck export
    // fail the checks below instead of hanging the test.
    for (int turn = 0; turn < 100 && (rig.dm->GetNumQueuedOperations() > 0 || rig.dm->IsNotificationPending()); ++turn)
    {
        rig.transport.Pump();
        rig.dm->ProcessOperations (false);
        // This repeats in case delivering one notification raises another.
        while (rig.dm->TakeNotificationPending())
            rig.dm->sendSynchronousChangeMessage();
    }
    EXPECT_EQ (rig.dm->m_opExportUserCab.GetResult(), OPERATION_COMPLETED);
    EXPECT_FALSE (rig.label->IsExportPending());
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].kind, "message");
    EXPECT_EQ (rig.dialogs.GetShown()[0].text, "Unable to export.\nThe device sent no cab.");
}

// The pending flag has to follow the manager's answer to the request, not the menu choice. The
// first rig is refused for its bank. The second has a bank that can be exported and is refused
// only because another export is under way.
TEST (CabNameLabel, ARefusedExportIsNotPending)
{
    LabelRig rig (0, 0); // a factory bank: the manager refuses the request
    ScriptedPopupMenus menus;
    menus.Choose (CabNameLabel::kMenuExport);
    rig.label->ShowContextMenu();
    EXPECT_FALSE (rig.label->IsExportPending());

    LabelRig old (2, 5);
    // Nothing pumps this rig, so the first export is still in the queue when the label asks for
    // its own.
    ASSERT_TRUE (old.dm->ExportUserCab (2, 1)); // an export already under way
    menus.Choose (CabNameLabel::kMenuExport);
    old.label->ShowContextMenu();
    EXPECT_FALSE (old.label->IsExportPending());
}

TEST (CabNameLabel, TheOfferedFileNameIsALegalOne)
{
    // Characters that a file name cannot hold are removed, not replaced, and the ends are trimmed:
    // " AC/DC: Back " loses its slash, colon and outer spaces and becomes "ACDC Back". The name
    // "/:?" has nothing left after that, so the fallback "Cab" has to be chosen after the clean-up
    // and not before.
    const std::pair<const char*, const char*> cases[] = {
        { "4x12 Green", "4x12 Green" }, { " AC/DC: Back ", "ACDC Back" }, { "", "Cab" }, { "   ", "Cab" }, { "/:?", "Cab" },
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ (CabNameLabel::DefaultExportFileName (name), file) << name;
}

TEST (CabNameLabel, AHoveringFileDrawsTheDropOutline)
{
    // The outline is a thin dashed line, blended: count pixels of its hue, whatever their alpha.
    const auto yellowish = [] (const juce::Image& image, juce::Rectangle<int> area) {
        // Counts matching pixels within the given area, whose right and bottom edges are
        // exclusive.
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                // Red and green both have to stand well above twice the blue. White text fails
                // this, since 255 is not more than 2 * 255 + 40, and very faint pixels are left
                // out by the alpha limit.
                n += c.getAlpha() > 40 && c.getRed() > 2 * c.getBlue() + 40 && c.getGreen() > 2 * c.getBlue() + 20 ? 1 : 0;
            }
        return n;
    };
    LabelRig rig;
    rig.label->setBounds (0, 0, 60, 20);
    // The count before the drag has to be zero, otherwise the label's own colours could pass for
    // the outline.
    EXPECT_EQ (yellowish (lfrender::Render (*rig.label), { 0, 0, 60, 20 }), 0);
    rig.label->fileDragEnter ({ "/a.syx" }, 2, 2);
    const auto during = lfrender::Render (*rig.label);
    // The two areas tell an outline from a fill: the top three rows must hold some of the hue,
    // while the middle, x from 10 to 49 and y from 6 to 13, must hold none.
    EXPECT_GT (yellowish (during, { 0, 0, 60, 3 }), 0) << "along the top edge";
    EXPECT_EQ (yellowish (during, { 10, 6, 40, 8 }), 0) << "not inside";
}
