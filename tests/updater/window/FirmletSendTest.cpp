/*
 * Loads files into the window and sends them to an emulated device, checking both what the user is
 * told and what the device ends up holding. A test writes a fixture file, loads it, queues answers
 * for any sheet that will open, and calls BeginTransfer. It then ticks the simulated clock until
 * the window is no longer transferring. Sheet answers have to be queued before BeginTransfer,
 * because the sheet is answered during that call. Reply delays hold the stream back where a test
 * has to act in the middle of a send.
 */
#include "support/FirmletOnEmulator.h"
#include "support/FirmwareImages.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/SharedData.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "support/TempFolder.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "device/link/TransferMessages.h"
#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"

#include <gtest/gtest.h>

namespace
{
/** The window connected to the emulator, a fixture folder and the alerts it shows. */
struct FirmletSend : FirmletOnEmulator
{
    // The preset count is the only difference between the two hardware revisions tested here. It
    // goes into the emulator's capabilities, from which the window works out what it may offer.
    explicit FirmletSend (uint16_t presets = 512)
    {
        emulator.WithState ([presets] (VORT3_EMULATOR_STATE& s) {
            s.firmware.programmingDelayMs = 20000;
            s.caps[4] = presets;
        });
        // The window re-reads the limits of the new hardware.
        window->SelectDevice (0x10, Vort3EmulatorPortBackend::kPortIdentifier, Vort3EmulatorPortBackend::kPortIdentifier);
        // Waits for the capabilities request as well as the firmware, then for the replies to all
        // requests received so far. The ticks after that let the window act on them, so a test
        // starts with nothing from the connection outstanding.
        EXPECT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown() && Count (FUNC_DEVICE_CAPS) >= 1; }));
        EXPECT_TRUE (Answered (emulator.GetNumReceived()));
        for (int i = 0; i < 3; ++i)
            window->timerCallback();
    }
    // Queued sheet answers don't belong to the fixture object, so one left unused by a failed test
    // would otherwise answer a sheet in the next test.
    ~FirmletSend() override { firmletSheet::ClearSheetAnswers(); }

    // Returns the file even when writing failed; the failed expectation marks the test, and the
    // load that follows then works on whatever is on disk.
    juce::File Write (const char* name, const juce::MemoryBlock& bytes)
    {
        const auto file = folder / name;
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        return file;
    }

    std::vector<juce::String> Shown() { return ShowPosted (*window, alerts); }

    /** Ticks until the send has ended (the sender idle again). */
    bool TickUntilEnded()
    {
        return TickUntil ([&] { return ! window->IsTransferring(); });
    }

    TempFolder folder;
    RecordingAlertFallback alerts;
};

/** The second hardware revision: eight preset banks, a second user cab bank, Plenix. */
struct FirmletSendMarkII : FirmletSend
{
    // 1024 presets in banks of 128 make the eight banks that the bank test finds in its combo box.
    FirmletSendMarkII() : FirmletSend (1024) {}
};

// Walks the blocks in order and counts down only on controls of the wanted type, so nth is a
// position among those and not among all controls. With nth 1 and T a combo box, the first combo
// is skipped and the second returned, whatever toggles lie between. Derived classes match too.
// Null means there were too few, and callers that expect the control use the result unchecked.
template <typename T>
T* FindControl (const std::vector<SHEET_BLOCK>& blocks, int nth = 0)
{
    for (const auto& b : blocks)
        for (auto* c : b.components)
            if (auto* t = dynamic_cast<T*> (c))
                if (nth-- == 0)
                    return t;
    return nullptr;
}

// Blocks without text are left out, so the bars separate real texts and a caller can search the
// whole sheet with one contains().
juce::String Texts (const std::vector<SHEET_BLOCK>& blocks)
{
    juce::StringArray texts;
    for (const auto& b : blocks)
        if (b.text.isNotEmpty())
            texts.add (b.text);
    return texts.joinIntoString ("|");
}

// Makes count presets of three messages each: header, data and end. Preset n is addressed to
// number n and filled with 40 words of value n, so the contents differ from preset to preset, and
// the checksum in the end message is computed from the same words as the data.
juce::MemoryBlock PresetBank (int count)
{
    juce::MemoryBlock image;
    for (int n = 0; n < count; ++n)
    {
        std::vector<uint16_t> words (40, (uint16_t) n);
        juce::MidiMessage header, data, end;
        BuildPresetDumpHeader (header, 0x10, 0, n, (int) words.size());
        BuildPresetDumpData (data, 0x10, words.data(), (int) words.size());
        BuildPresetDumpEnd (end, 0x10, ComputeXorChecksum16 (words.data(), (int) words.size()));
        for (const auto* m : { &header, &data, &end })
            image.append (m->getRawData(), (size_t) m->getRawDataSize());
    }
    return image;
}

// Makes a synthetic impulse: an exponential decay with alternating sign. Sample 0 is 0.5, sample 1
// is -0.4 * exp(-0.02), about -0.392, and by sample 50 the level is down to 0.5 / e, about 0.184.
// It needs no file from the shared data, so the cab test can run without it.
juce::MemoryBlock StandardCab()
{
    std::vector<double> samples (2040);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp (-(double) i / 50.0) * (i % 2 == 0 ? 0.5 : -0.4);
    juce::MemoryBlock cabData, dump;
    SamplesToCabData (samples.data(), (int) samples.size(), kCabTypeStandard, "Room", 2048, cabData);
    EncodeCabDumpWithSlotValue (cabData, 0x10, 0, dump);
    return dump;
}

const juce::File kNamFolder = SharedDataFile ("nam");
} // namespace

TEST_F (FirmletSend, FirmwareGoesOutWithoutASheetAndTheDeviceTakesTheNewVersion)
{
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage ({ 34, 1 })));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_FIRMWARE);
    EXPECT_EQ (window->GetFileName(), "fw.syx");
    window->BeginTransfer();
    // One tick by hand shows the state just after the start, before the clock has moved far enough
    // to end the send.
    window->timerCallback();
    EXPECT_TRUE (window->IsTransferring());
    EXPECT_TRUE (window->IsInstallingFirmware());
    // The programming delay (20 s) stays under the end's own 60 s time-out.
    ASSERT_TRUE (TickUntilEnded());
    // Read from the emulator, not from the window, so this shows that the image was accepted by
    // the receiving side.
    EXPECT_EQ (emulator.GetState().firmwareMajor, 34);
    EXPECT_EQ (emulator.GetState().firmwareMinor, 1);
    EXPECT_TRUE (window->m_changedFirmware);
    EXPECT_FALSE (window->IsProgramming()); // the Vortane III has no follow-up delay
    // Collected once and checked for its size first, since indexing an empty vector would be
    // undefined. Exactly one alert is expected for the whole installation.
    const auto shown = Shown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0], device.MakeInstallNoticeText());
    EXPECT_TRUE (window->GetFileData().getSize() > 0); // the file stays loaded
}

// issue 112: a unit restarts on its new firmware. The emulator dropped nothing and the
// window kept the old version, so it went on offering the image just installed.
TEST_F (FirmletSend, AfterItsFirmwareTheDeviceRestartsAndTheWindowReadsTheNewVersion)
{
    // Adds a restart to the installation, which the fixture leaves out. The version is checked
    // beforehand so that the later "34.01" is known to be a change.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.restartMs = 5000; });
    ASSERT_EQ (window->GetFirmwareVersionText(), "33.02");
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage ({ 34, 1 })));
    window->BeginTransfer();
    ASSERT_TRUE (TickUntilEnded());
    EXPECT_EQ (Shown().size(), 1u) << "the install notice, not a disconnect";

    // Gone while it restarts, after its last reply; back with the image's version.
    ASSERT_TRUE (TickUntil ([&] { return ! emulator.IsPlugged(); }));
    // The waits follow the order of events: the device goes, the window notices, the device
    // returns, the window reconnects. Waiting only for a connected window could succeed at once on
    // the old connection.
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsConnected(); }));
    EXPECT_FALSE (window->IsFirmwareKnown());
    ASSERT_TRUE (TickUntil ([&] { return emulator.IsPlugged(); }));
    ASSERT_TRUE (TickUntilReconnected());
    window->timerCallback();
    // The minor number is padded to two digits, so version 34, 1 reads "34.01".
    EXPECT_EQ (window->GetFirmwareVersionText(), "34.01");
    EXPECT_TRUE (Status().contains ("34.01")) << Status();
}

TEST_F (FirmletSend, ARefusedImageShowsTheDeviceStatusText)
{
    FirmwareImageShape damaged;
    damaged.badChecksum = true;
    // The image's messages are intact and only the checksum of the image is bad, so the window
    // sends it and the refusal comes from the device. The firmware version therefore has to stay
    // at 33.
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage (damaged)));
    window->BeginTransfer();
    ASSERT_TRUE (TickUntilEnded());
    EXPECT_EQ (Shown(), std::vector<juce::String> { "The connected device returned the following error status:\nBad image checksum" });
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
}

TEST_F (FirmletSend, AnUnansweredEndTimesOutOnceAndKeepsTheFile)
{
    // Drops one reply, the one to the end message. The header and data are answered as usual, so
    // the send gets to its last step before it stalls.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, FUNC_FIRMWARE_END);
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage()));
    window->BeginTransfer();
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_FIRMWARE_END) == 1; }));
    ASSERT_TRUE (Answered (emulator.GetNumReceived()));
    // 59 seconds is just inside the 60 second time-out of the end message, so the send has to be
    // still running here. The wait that follows carries it past the limit.
    Advance (59000);
    window->timerCallback();
    EXPECT_TRUE (window->IsTransferring());
    ASSERT_TRUE (TickUntilEnded());
    // Extra ticks after the end would bring out a second alert if the time-out were reported more
    // than once. The file has to stay loaded so that the user can try again.
    for (int i = 0; i < 5; ++i)
        window->timerCallback();
    EXPECT_EQ (Shown(), std::vector<juce::String> {
                            "No response received.\nPlease ensure the device is connected and powered on, then try again." });
    EXPECT_EQ (window->GetFileType(), firmletDevice::FT_FIRMWARE);
    EXPECT_FALSE (window->GetFileData().isEmpty());
}

// Issue 81: an image cut at a message boundary, or with a bad byte, went out unchecked.
TEST_F (FirmletSend, ADamagedOrRefusedFirmwareNeverReachesTheDevice)
{
    auto cut = MakeFirmwareImage();
    std::vector<juce::MemoryBlock> messages;
    // Cuts the image at a message boundary: what remains is a row of complete messages without the
    // last one. A check of single messages would pass it, so the refusal has to come from looking
    // at the image as a whole.
    SplitSysExMessages (cut, 0xFF, 0x10, messages);
    cut.setSize (cut.getSize() - messages.back().getSize()); // no 0x7F end
    window->LoadFileToSend (Write ("cut.syx", cut));
    EXPECT_TRUE (window->GetFileData().isEmpty());

    juce::ZipFile::Builder builder;
    // The builder takes ownership of the stream, and the flag makes the stream keep its own copy
    // of the bytes, which is needed because the image is a temporary that is gone before the
    // archive is written.
    builder.addEntry (new juce::MemoryInputStream (MakeFirmwareImage(), true), 9, "fw.syx", juce::Time());
    // 64 digits is the full length of a SHA-256 in hex, so this entry is accepted as a digest and
    // then fails the comparison. The 63 digits used further down fail earlier, as no digest at
    // all, and give a different message.
    builder.addEntry (new juce::MemoryInputStream (juce::MemoryBlock (juce::String::repeatedString ("0", 64).toRawUTF8(), 64), true),
                      9, "fw.syx.sha256", juce::Time());
    {
        // The inner scope closes the stream, so the archive is complete on disk before the window
        // opens it.
        juce::FileOutputStream out (folder / "fw.zip");
        builder.writeToStream (out, nullptr);
    }
    window->LoadFileToSend (folder / "fw.zip");
    EXPECT_TRUE (window->GetFileData().isEmpty());
    // With nothing loaded this must do nothing: no alert is added to the five counted below and no
    // message goes to the device.
    window->BeginTransfer();
    // Archives without one dump, or with a digest of 63 digits.
    for (const auto& entries : std::vector<juce::StringArray> { { "readme.txt" }, { "a.syx", "b.syx" }, { "fw.syx", "fw.sha256" } })
    {
        juce::ZipFile::Builder other;
        for (const auto& name : entries)
        {
            // The extension decides the content: a digest name gets the short digest and the rest
            // get a valid image. Even "readme.txt" holds a good image, so that archive is refused
            // for its entry's name and not for its bytes.
            const auto bytes = name.endsWith (".sha256") ? juce::MemoryBlock (juce::String::repeatedString ("a", 63).toRawUTF8(), 63)
                                                         : MakeFirmwareImage();
            other.addEntry (new juce::MemoryInputStream (bytes, true), 9, name, juce::Time());
        }
        (folder / "other.zip").deleteFile();
        // A JUCE file stream opens an existing file at its end, so without the deletion above, the
        // second archive would be appended to the first.
        juce::FileOutputStream out (folder / "other.zip");
        other.writeToStream (out, nullptr);
        // The stream is still open when the window reads the archive, so buffered bytes have to be
        // written out here.
        out.flush();
        window->LoadFileToSend (folder / "other.zip");
        EXPECT_TRUE (window->GetFileData().isEmpty());
        window->BeginTransfer();
    }
    for (int i = 0; i < 5; ++i)
        window->timerCallback();
    const auto shown = Shown();
    // One alert for the cut image, one for the digest that doesn't match, and three for the
    // archives in the loop, in the order they were loaded.
    ASSERT_EQ (shown.size(), 5u);
    EXPECT_EQ (shown[0], "The firmware file is incomplete or damaged and was not sent.");
    EXPECT_EQ (shown[1], "SHA-256 checksum error.\n\nfw.syx does not match fw.syx.sha256.\nThe file may be corrupt. Please download it again.");
    EXPECT_EQ (shown[2], "The zip file does not contain a .syx file.");
    EXPECT_TRUE (shown[3].startsWith ("The zip file contains more than one .syx file."));
    EXPECT_EQ (shown[4], "The SHA-256 file in the zip does not contain a valid checksum:\nfw.sha256");
    // The counts are read once the emulator is idle, so a message still on its way can't be
    // missed. All three kinds have to be zero: not even a header may go out.
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (Count (FUNC_FIRMWARE_HEADER) + Count (FUNC_FIRMWARE_DATA) + Count (FUNC_FIRMWARE_END), 0);
}

// Issue 81: a disconnect mid-send ended without a word and the editor closed the window.
TEST_F (FirmletSend, UnpluggingMidSendCancelsItAndSaysSo)
{
    // Each answer waits for the test's clock: the stream moves only as far as the test lets it.
    emulator.SetReplyDelay (50, 50);
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 })));
    window->BeginTransfer();
    // Waits until the stream is well under way but not finished, so that pulling the plug hits a
    // running send.
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_FIRMWARE_DATA) >= 3; }));
    // A second Begin while it runs changes nothing.
    window->BeginTransfer();
    emulator.Unplug();
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsConnected(); }));
    EXPECT_FALSE (window->IsTransferring());
    // The two checks of this flag stand on either side of Shown(), which brings out the posted
    // alert. Moving that call up would clear the flag before the first check.
    EXPECT_TRUE (window->IsInstallingFirmware()); // until its text has shown
    juce::String cancelled = device.MakeTransferCancelledText (firmletDevice::FT_FIRMWARE);
    // A single alert carries both parts, the reason and the usual text for a cancelled transfer,
    // separated by an empty line.
    EXPECT_EQ (Shown(), std::vector<juce::String> { "The device was disconnected during the transfer.\n\n" + cancelled });
    EXPECT_FALSE (window->IsInstallingFirmware());
    // The sender must have stopped as well as the window, or it could go on with the rest of the
    // image after a reconnect.
    EXPECT_NE (transport.GetMultiMsgTimer().GetState(), MULTI_MSG_RUNNING);
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
}

TEST_F (FirmletSend, APresetLandsInTheEditBufferWithItsChecksumRedone)
{
    std::vector<uint16_t> words (40, 7);
    juce::MidiMessage header, data, end;
    // The file addresses the preset to 2, 5. Below, the header that reached the device has 127 in
    // both places, so the window must have rewritten it on the way.
    ASSERT_TRUE (BuildPresetDumpHeader (header, 0x10, 2, 5, (int) words.size()));
    ASSERT_TRUE (BuildPresetDumpData (data, 0x10, words.data(), (int) words.size()));
    ASSERT_TRUE (BuildPresetDumpEnd (end, 0x10, ComputeXorChecksum16 (words.data(), (int) words.size())));
    juce::MemoryBlock image;
    for (const auto* m : { &header, &data, &end })
        image.append (m->getRawData(), (size_t) m->getRawDataSize());
    window->LoadFileToSend (Write ("preset.syx", image));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_PRESET);
    window->BeginTransfer();
    ASSERT_TRUE (TickUntilEnded());
    EXPECT_EQ (Shown().size(), 1u);
    EXPECT_TRUE (emulator.GetState().edit.current.words != nullptr);
    EXPECT_TRUE (window->m_changedPresets);
    // A local copy, so the iterator found in it stays valid while the emulator goes on recording.
    const auto received = emulator.GetReceived();
    const auto it = std::find_if (received.begin(), received.end(), [] (const auto& m) { return GetSysExFunction (m) == FUNC_PRESET_HEADER; });
    ASSERT_NE (it, received.end());
    const auto* b = it->getRawData();
    const int n = it->getRawDataSize();
    EXPECT_EQ (b[6], 127);
    EXPECT_EQ (b[7], 127); // the edit buffer's number
    // The last byte is the SysEx end marker and the checksum stands just before it, at n - 2,
    // covering the n - 2 bytes ahead of it. The address bytes have changed, so the file's checksum
    // would no longer fit and a new one is required.
    EXPECT_EQ (b[n - 2], ComputeSysExChecksum (b, n - 2));
}

// Issue 157: a damaged preset went to the unit, which answered "Wrong SysEx ID". The
// editor's import refuses it by its sums; so does the window, before anything is sent.
TEST_F (FirmletSend, ADamagedPresetIsRefusedBeforeAnythingIsSent)
{
    std::vector<uint16_t> words (40, 7);
    juce::MidiMessage header, data, end;
    ASSERT_TRUE (BuildPresetDumpHeader (header, 0x10, 2, 5, (int) words.size()));
    ASSERT_TRUE (BuildPresetDumpData (data, 0x10, words.data(), (int) words.size()));
    // The end's sum is of other words: each message is sound, the preset is not.
    words[3] = 8;
    // The order of these steps makes the damage: the data message already holds the value 7 when
    // the word becomes 8, and the sum is taken afterwards. Changing the word before the data is
    // built would give a consistent preset.
    ASSERT_TRUE (BuildPresetDumpEnd (end, 0x10, ComputeXorChecksum16 (words.data(), (int) words.size())));
    juce::MemoryBlock image;
    for (const auto* m : { &header, &data, &end })
        image.append (m->getRawData(), (size_t) m->getRawDataSize());
    window->LoadFileToSend (Write ("preset.syx", image));
    EXPECT_TRUE (window->GetFileData().isEmpty());
    // The refused file isn't kept, so beginning now has nothing to send, and the ticks after it
    // must not add a second alert.
    window->BeginTransfer();
    for (int i = 0; i < 3; ++i)
        window->timerCallback();
    const auto shown = Shown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0], "The selected preset file is damaged: its data does not match its checksum. It was not sent.");
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (Count (FUNC_PRESET_HEADER) + Count (FUNC_PRESET_DATA) + Count (FUNC_PRESET_END), 0);
}

TEST_F (FirmletSendMarkII, ABankGoesToTheChosenBankAfterItsWarning)
{
    window->LoadFileToSend (Write ("bank.syx", PresetBank (128)));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_PRESET_BANK);
    juce::String texts;
    int banks = 0;
    // The callback runs while the sheet is up and writes to locals of the test. That works because
    // the sheet is over when BeginTransfer returns, which is also why the number of banks can be
    // checked directly after it.
    firmletSheet::AnswerNextSheet (1, [&] (const std::vector<SHEET_BLOCK>& blocks) {
        texts = Texts (blocks);
        if (auto* combo = FindControl<juce::ComboBox> (blocks))
        {
            // Combo box ids start at 1, since JUCE uses 0 for no selection. Id 3 is thus the bank
            // with index 2, and its presets begin at 2 * 128 = 256.
            banks = combo->getNumItems();
            combo->setSelectedId (3); // the third of eight
        }
    });
    window->BeginTransfer();
    EXPECT_EQ (banks, 8);
    EXPECT_TRUE (texts.contains ("**Warning:** This will permanently overwrite 128 presets!")) << texts;
    // Being idle isn't enough on its own, as it would also hold before the send is under way; the
    // 128 end messages show that the whole bank has gone out.
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring() && Count (FUNC_PRESET_END) == 128; }));
    const auto written = emulator.GetState().edit.stored;
    EXPECT_EQ (written.size(), 128u);
    // The lowest and highest numbers, 256 and 383, together with the size of 128, prove that the
    // bank was filled without a gap and nothing outside it was written.
    EXPECT_EQ (written.begin()->first, 256);
    EXPECT_EQ (written.rbegin()->first, 383);
    EXPECT_TRUE (window->m_changedPresets);
}

TEST_F (FirmletSendMarkII, ACabGoesToTheSlotTypedAfterARefusedOne)
{
    window->LoadFileToSend (Write ("cab.syx", StandardCab()));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_CAB);
    // Queues one answer that fills in the sheet with the given slot text. The text is captured by
    // value because the callback runs later, after this call has returned.
    auto answer = [] (const juce::String& typed) {
        firmletSheet::AnswerNextSheet (1, [typed] (const std::vector<SHEET_BLOCK>& blocks) {
            // The notification is sent synchronously so that the sheet has reacted to the choice
            // before the combo boxes are touched. The first combo holds the bank and the second
            // the slot.
            FindControl<juce::ToggleButton> (blocks, 0)->setToggleState (true, juce::sendNotificationSync);
            FindControl<juce::ComboBox> (blocks, 0)->setSelectedItemIndex (1); // User 2
            auto* slot = FindControl<juce::ComboBox> (blocks, 1);
            slot->setText (typed, juce::dontSendNotification);
        });
    };
    // Three sheets are answered in the order they are queued: the slot sheet with 1025, one above
    // the highest slot, then the refusal, then the slot sheet again with 5. All of them have to be
    // queued before BeginTransfer.
    answer ("1025");
    juce::String refusal;
    firmletSheet::AnswerNextSheet (1, [&] (const std::vector<SHEET_BLOCK>& blocks) { refusal = Texts (blocks); });
    answer ("5"); // the sheet again, as the user left it
    window->BeginTransfer();
    EXPECT_TRUE (refusal.contains ("Please enter a slot between 1 and 1024.")) << refusal;
    // The refusal came as a sheet, so the list of alerts has to be still empty here.
    EXPECT_TRUE (alerts.GetShown().empty());
    // The cab may go out in either of two formats, so the end messages of both are added up and
    // exactly one is expected.
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring() && Count (FUNC_CAB_END) + Count (FUNC_HIGHRES_CAB_END) == 1; }));
    // The device counts slots from zero, so the typed 5 is stored as 4, while the remembered
    // choice keeps 5 as the user typed it. The bank likewise appears as 3 in the device's key and
    // as 1, its position in the combo box, in the choice.
    EXPECT_EQ (emulator.GetState().cabs.stored.count ({ 3, 4 }), 1u);
    EXPECT_TRUE (window->m_changedCabs);
    EXPECT_EQ (device.GetCabChoice().slot, 5);
    EXPECT_EQ (device.GetCabChoice().bank, 1);
    EXPECT_TRUE (device.GetCabChoice().userSlot);
}

TEST_F (FirmletSend, NamFilesAreConvertedForTheSelectedModelOrRefused)
{
    RW_SKIP_WITHOUT_SHARED_FILE (kNamFolder.getChildFile ("wavenet.nam"));
    RW_SKIP_WITHOUT_SHARED_FILE (kNamFolder.getChildFile ("A2.nam"));
    // The refused file goes first, so its message is the front alert checked at the end, and the
    // accepted file shows that a refusal doesn't block the next load.
    window->LoadFileToSend (kNamFolder.getChildFile ("wavenet.nam"));
    EXPECT_TRUE (window->GetFileData().isEmpty());
    window->LoadFileToSend (kNamFolder.getChildFile ("A2.nam"));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_NAM_MODEL);
    firmletSheet::AnswerNextSheet (1, [] (const std::vector<SHEET_BLOCK>& blocks) {
        // The second combo box selects the slot. Its ids start at 1, so id 7 is written to the
        // device as slot 6.
        FindControl<juce::ComboBox> (blocks, 1)->setSelectedId (7);
    });
    window->BeginTransfer();
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring() && Count (FUNC_NAM_END) >= 1; }));
    EXPECT_EQ (emulator.GetState().nams.written.count (6), 1u);
    EXPECT_TRUE (window->m_changedModels);
    EXPECT_EQ (alerts.GetShown().front().message,
               "\"wavenet.nam\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
}

TEST_F (FirmletSend, ANamBankTurnsTheTransferModeOnForItsSend)
{
    RW_SKIP_WITHOUT_SHARED_FILE (kNamFolder.getChildFile ("A2.nam"));
    juce::MemoryBlock bank;
    // Converts the same model twice, for slots 0 and 1, and joins the dumps. Two models in one
    // file are what makes the window treat it as a bank instead of a single model.
    for (uint16_t slot : { 0, 1 })
    {
        juce::MemoryBlock one;
        int status = 1;
        ASSERT_TRUE (ConvertNamFileToSysEx (kNamFolder.getChildFile ("A2.nam"), 0, slot, 0x10, one, &status));
        bank.append (one.getData(), one.getSize());
    }
    window->LoadFileToSend (Write ("models.syx", bank));
    ASSERT_EQ (window->GetFileType(), firmletDevice::FT_NAM_BANK);
    firmletSheet::AnswerNextSheet (1);
    // Each answer waits for the test's clock: answered at once, the whole send could end
    // between two ticks and the mode be off again before a tick sees it on.
    emulator.SetReplyDelay (50, 50);
    window->BeginTransfer();
    // The number of times the mode was set tells the phases apart better than its value: 1 means
    // switched on, 2 means switched off again, whereas a value of 0 would also fit the time before
    // the start.
    ASSERT_TRUE (TickUntil ([&] { return emulator.GetState().system.transferModeSets == 1; }));
    EXPECT_EQ (emulator.GetState().system.transferMode, 1.0f);
    EXPECT_TRUE (window->IsTransferring());
    // Until the off is answered too: a request left in flight would outlive the window.
    ASSERT_TRUE (TickUntil ([&] {
        return ! window->IsTransferring() && emulator.GetState().system.transferModeSets == 2 && window->GetNumPending() == 0;
    }));
    EXPECT_EQ (emulator.GetState().system.transferMode, 0.0f);
    EXPECT_EQ (emulator.GetState().nams.written.size(), 2u);

    // On before the first model, off after the last.
    juce::MidiMessage on, off;
    // Built by the device object so that the received messages can be recognised by comparing
    // their bytes.
    ASSERT_TRUE (device.BuildTransferModeMessage (true, on) && device.BuildTransferModeMessage (false, off));
    // Reduces the traffic to the events whose order matters: 1 for mode on, 0 for mode off, and
    // the function codes of the model headers and ends. Data messages and other requests are
    // ignored, so the expected list doesn't depend on how many data messages a model needs.
    std::vector<uint8_t> order;
    for (const auto& m : emulator.GetReceived())
    {
        const auto function = GetSysExFunction (m);
        if (function == FUNC_NAM_HEADER || function == FUNC_NAM_END)
            order.push_back (function);
        else if (SameBytes (m, on) || SameBytes (m, off))
            order.push_back (SameBytes (m, on) ? 1 : 0);
    }
    EXPECT_EQ (order, (std::vector<uint8_t> { 1, FUNC_NAM_HEADER, FUNC_NAM_END, FUNC_NAM_HEADER, FUNC_NAM_END, 0 }));
}

TEST_F (FirmletSend, BrowsingLoadsTheFileAndDroppingKeepsItsPath)
{
    ScriptedDialogs dialogs;
    const auto fw = Write ("fw.syx", MakeFirmwareImage());
    // The choice has to be queued before browsing, as it stands in for the user's pick in the
    // dialog.
    dialogs.ChooseNext (fw);
    window->BrowseForFile();
    EXPECT_EQ (window->GetFilePath(), fw.getFullPathName());
    EXPECT_EQ (window->GetSettings().LoadLastFolder (true), folder.Get().getFullPathName());

    // A dropped archive, its extension in capitals, goes through the archive's rules.
    juce::ZipFile::Builder builder;
    builder.addEntry (new juce::MemoryInputStream (MakeFirmwareImage(), true), 9, "inner.syx", juce::Time());
    {
        juce::FileOutputStream out (folder / "FW.ZIP");
        builder.writeToStream (out, nullptr);
    }
    window->filesDropped ({ (folder / "FW.ZIP").getFullPathName() }, 0, 0);
    // After an archive the name is that of the dump inside, while the path stays that of the
    // archive itself, so the two don't belong to the same file.
    EXPECT_EQ (window->GetFileName(), "inner.syx");
    EXPECT_EQ (window->GetFilePath(), (folder / "FW.ZIP").getFullPathName());
    // Browsing remembered the folder, but dropping remembers the full path of the dropped file.
    // Code that reads this setting has to cope with both.
    EXPECT_EQ (window->GetSettings().LoadLastFolder (true), (folder / "FW.ZIP").getFullPathName());
}

TEST_F (FirmletSend, TheWindowMidSendForALook)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "a look at the window (scripts/test runs under Xvfb)";
    emulator.SetReplyDelay (50, 50);
    // Local to the test, so the window has to be detached from it before the end, as the last
    // lines do.
    FirmletLookAndFeel look (&skin.store);
    look.LoadSkinSections();
    window->setLookAndFeel (&look);
    window->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window->setVisible (true);
    window->LoadFileToSend (Write ("fw-34.01.syx", MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 })));
    window->BeginTransfer();
    // Progress is measured against the whole image, so enough data messages must have gone out
    // before it can be expected above 0.3.
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_FIRMWARE_DATA) >= 16; }));
    window->timerCallback();
    EXPECT_EQ (window->GetProgressText(), "Transferring SysEx...");
    EXPECT_GT (window->GetProgress(), 0.3);
    // The left 229 by 538 pixels are the side panel, 123202 in all. Fewer than half, 61601, may
    // have the plain fill colour, which leaves room for dark areas in the art but fails if no art
    // was painted.
    const auto image = window->createComponentSnapshot (window->getLocalBounds());
    lfrender::KeepForALook (image, "firmlet-sending.png");
    // The side panel's art is painted, not the plain fill.
    EXPECT_LT (lfrender::CountNear (image, { 0, 0, 229, 538 }, juce::Colour (0xff1d1d1d)), 229 * 538 / 2);
    // Stops the sender first, since the send is still in progress, and then takes the window off
    // the desktop and away from its look.
    transport.GetMultiMsgTimer().Cancel();
    window->removeFromDesktop();
    window->setLookAndFeel (nullptr);
}

TEST_F (FirmletSend, CancelEndsTheSendWithTheCancelledText)
{
    // Delayed replies keep the send running long enough for the cancel to arrive in the middle of
    // the data.
    emulator.SetReplyDelay (50, 50);
    window->LoadFileToSend (Write ("fw.syx", MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 })));
    window->BeginTransfer();
    ASSERT_TRUE (TickUntil ([&] { return Count (FUNC_FIRMWARE_DATA) >= 3; }));
    // The button is looked up by its widget name and may come back null, either because the name
    // is missing or because the widget isn't a button, so it is checked before use.
    auto* cancel = dynamic_cast<juce::Button*> (window->GetWidget ("btnCancel"));
    ASSERT_NE (cancel, nullptr);
    EXPECT_TRUE (cancel->isEnabled()); // a firmware send may be cancelled
    // Calls the click handler directly. The end is then awaited by ticking, because the send isn't
    // required to stop within the call.
    window->buttonClicked (cancel);
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring(); }));
    EXPECT_EQ (Shown(), std::vector<juce::String> { device.MakeTransferCancelledText (firmletDevice::FT_FIRMWARE) });
    // A cancelled send must leave the device on its old firmware, and the changed flag stays down
    // so that the window doesn't report an update that didn't happen.
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
    EXPECT_FALSE (window->m_changedFirmware);
}
