#include "app/EditorAboutInfo.h"
#include "app/JuceDialogs.h"
#include "app/EditorUpdateChecks.h"
#include "app/MainContentComponent.h"
#include "device/manager/DeviceEvents.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "updater/checks/VEXLAutoUpdate.h"
#include "updater/flows/FirmletFirmwareOffer.h"
#include "updater/ui/VortaneIIIBackupDialog.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletPanel.h"
#include "updater/ui/firmletSheet.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "updater/window/FirmletDialog.h"

#include "support/FirmwareImages.h"
#include "support/LoopbackHttpServer.h"
#include "support/OpenMenus.h"
#include "support/ScopedEnvironment.h"
#include "support/ShownJuceDialogs.h"
#include "support/TempFolder.h"

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
/** Calls `poll` on the message loop until it answers true; timers run inside modal loops
    too, which is where the updater's window and its sheets wait. */
class Poller final : private juce::Timer
{
public:
    explicit Poller (std::function<bool()> poll) : m_poll (std::move (poll)) { startTimer (20); }
    ~Poller() override { stopTimer(); }

private:
    void timerCallback() override
    {
        if (m_busy)
            return;
        m_busy = true;
        if (m_poll())
            stopTimer();
        m_busy = false;
    }

    std::function<bool()> m_poll;
    bool m_busy = false;
};

/** The editor on the emulator; Tools > Firmlet... opens the updater, which a user then
    works with clicks only. Its sheets (questions and notices) are answered by clicking
    their buttons as they show, their texts kept. */
struct FirmletRealPointer : EditorAppRealPointer
{
    FirmletRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& s) { s.firmware.programmingDelayMs = 200; })
    {
        services->m_globalConfiguration->m_updateHost = server.Url();
        // No firmware is offered unless a test routes a feed.
        LoopbackHttpServer::Reply none;
        none.status = 404;
        server.Route ("/rss/firmware/firmware.xml", none);
    }

    /** A single click; a sheet that shows meanwhile waits for its answer until the press is
        in, so that the answer's click never lands between this one's move and press. */
    void Click (juce::Component& c)
    {
        m_clicking = true;
        pointer.MoveTo (c, c.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        DispatchUntil ([&] { return c.isEnabled() && c.isShowing(); });
        pointer.Press();
        m_clicking = false;
        pointer.Release();
    }

    static bool SheetShowing (FirmletDialog& firmlet)
    {
        for (auto* child : firmlet.getChildren())
            if (dynamic_cast<firmletSheet*> (child) != nullptr && child->isShowing())
                return true;
        return false;
    }

    /** Opens the updater from the menu and runs `walk` once it has painted connected; the
        updater is closed after it. */
    void InFirmlet (const std::function<void (FirmletDialog&)>& walk)
    {
        ASSERT_TRUE (Until ([&] { return IsStartUpReadOver(); }));
        bool walked = false, seen = false, connected = false;
        Poller opened ([&] {
            auto* firmlet = OpenFirmlet();
            seen = seen || firmlet != nullptr;
            if (firmlet == nullptr || ! firmlet->isShowing() || ! firmlet->IsFirmwareKnown())
                return false;
            connected = true;
            Poller sheets ([&] { return AnswerSheet (*firmlet), false; });
            walk (*firmlet);
            walked = true;
            window->GetContent()->CloseUpdater();
            return true;
        });
        ASSERT_TRUE (AppOnEmulator::ChooseFromMenu ("Tools", "Firmlet...", [&] { return services->m_commandTarget->IsDeviceIdle(); }));
        ASSERT_TRUE (Until ([&] { return walked && ! window->GetContent()->IsUpdaterOpen(); }, 100000))
            << "updater seen " << seen << ", connected " << connected << ", open now "
            << window->GetContent()->IsUpdaterOpen();
    }

    static FirmletDialog* OpenFirmlet()
    {
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* w = dynamic_cast<juce::DialogWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                // Modal, also under a message over it.
                if (w->isCurrentlyModal (false))
                    if (auto* firmlet = dynamic_cast<FirmletDialog*> (w->getContentComponent()))
                        return firmlet;
        return nullptr;
    }

    /** A sheet over the window: its text kept and its primary button clicked (or its cancel
        button, when the test asked for that). */
    void AnswerSheet (FirmletDialog& firmlet)
    {
        if (m_clicking)
            return;
        for (auto* child : firmlet.getChildren())
            if (auto* sheet = dynamic_cast<firmletSheet*> (child))
            {
                if (! sheet->isShowing() || sheet == m_lastSheet.getComponent() || IsLeft (*sheet))
                    continue;
                // A list the sheet asks to choose from first (the bank a bank file goes to)
                // takes its first entry as the user would pick it: the framework's pop-up
                // lists take no test pointer under Xvfb, and the list is not what is walked.
                for (const auto& block : sheet->GetBlocks())
                    for (auto* c : block.components)
                        if (auto* list = dynamic_cast<juce::ComboBox*> (c);
                            list != nullptr && list->getSelectedId() == 0 && list->getNumItems() > 0 && ! cancelSheets)
                            list->setSelectedItemIndex (0, juce::sendNotificationSync);
                auto* button = cancelSheets ? sheet->GetCancelButton() : sheet->GetPrimaryButton();
                if (button == nullptr || ! button->isShowing() || ! button->isEnabled())
                    continue;
                sheetTexts.add (TextOf (*sheet));
                m_lastSheet = sheet;
                Click (*button);
                return;
            }
    }

    /** A sheet whose text has one of `leaveSheetsSaying` stays for the walk to look at and
        answer; its text is kept once. */
    bool IsLeft (firmletSheet& sheet)
    {
        const auto text = TextOf (sheet);
        for (const auto& words : leaveSheetsSaying)
            if (text.contains (words))
            {
                if (! m_leftSheets.contains (&sheet))
                {
                    m_leftSheets.add (&sheet);
                    sheetTexts.add (text);
                }
                return true;
            }
        return false;
    }

    static juce::String TextOf (const firmletSheet& sheet)
    {
        juce::StringArray texts;
        for (const auto& block : sheet.GetBlocks())
            if (block.text.isNotEmpty())
                texts.add (block.text);
        return texts.joinIntoString ("\n");
    }

    bool SheetSaid (const juce::String& text) const
    {
        for (const auto& t : sheetTexts)
            if (t.contains (text))
                return true;
        return false;
    }

    static juce::Button& Widget (FirmletDialog& firmlet, const char* name)
    {
        auto* button = dynamic_cast<juce::Button*> (firmlet.GetWidget (name));
        EXPECT_NE (button, nullptr) << name;
        return *button;
    }

    /** The widget clicked once the window has painted it and no sheet covers it. */
    void ClickWidget (FirmletDialog& firmlet, const char* name)
    {
        auto& button = Widget (firmlet, name);
        ASSERT_TRUE (Until ([&] { return button.isShowing() && button.isEnabled() && ! SheetShowing (firmlet); })) << name;
        Click (button);
    }

    int Received (uint8_t function) const
    {
        int n = 0;
        for (const auto& m : emulator->GetReceived())
            n += GetSysExFunction (m) == function ? 1 : 0;
        return n;
    }

    void Keep (FirmletDialog& firmlet, const char* step)
    {
        lfrender::KeepForALook (firmlet.createComponentSnapshot (firmlet.getLocalBounds()),
                                juce::String ("firmlet_walk_") + step + ".png");
    }

    /** Keeps a look at the window under the sheet left showing, then clicks its button: from
        a timer, as such a sheet waits in a loop of its own. True once it was clicked. */
    bool KeepAndAnswerLeftSheet (FirmletDialog& firmlet, const char* step)
    {
        for (auto* child : firmlet.getChildren())
            if (auto* sheet = dynamic_cast<firmletSheet*> (child); sheet != nullptr && sheet->isShowing() && IsLeft (*sheet))
            {
                Keep (firmlet, step);
                Click (*sheet->GetPrimaryButton());
                return true;
            }
        return false;
    }

    LoopbackHttpServer server;
    TempFolder folder;
    juce::StringArray sheetTexts;
    juce::StringArray leaveSheetsSaying;
    bool cancelSheets = false;

private:
    juce::Array<const void*> m_leftSheets;
    juce::Component::SafePointer<juce::Component> m_lastSheet;
    bool m_clicking = false;
};

/** Packed data words of preset `number` as the emulator seeds it, renamed. */
juce::MemoryBlock RenamedPreset (int number, const char* name)
{
    auto words = GenerateVort3EmulatorPreset (0x10, number);
    EXPECT_TRUE (SetVort3EmulatorPresetName (words, name));
    return words;
}
} // namespace

// A backup of bank A received into a chosen folder holds what the device has; sent back
// after the device changed, it puts the device's presets back.
TEST_F (FirmletRealPointer, ReceivesABankBackupAndSendsItBack)
{
    const auto kept = RenamedPreset (5, "Kept Tone");
    VORT3_EMULATOR_PRESET keptRecord;
    ASSERT_TRUE (ReadVort3EmulatorPresetRecord (0x10, kept, keptRecord));
    juce::File backup;
    InFirmlet ([&] (FirmletDialog& firmlet) {
        // Changed once the updater holds the ports: the editor has nothing to read back.
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) { s.edit.stored[5] = keptRecord; });
        Keep (firmlet, "0_open");
        ClickWidget (firmlet, "btnTabRecv");
        ASSERT_TRUE (Until ([&] { return ! firmlet.IsSendMode(); }));
        dialogs.ChooseNext (folder.Get());
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetSettings().LoadLastFolder (false) == folder.Get().getFullPathName(); }));
        ClickWidget (firmlet, "btnBegin");
        auto* choice = firmlet.GetBackupDialog();
        ASSERT_NE (choice, nullptr);
        ASSERT_TRUE (Until ([&] { return choice->isShowing(); }));
        Keep (firmlet, "1_backup_choice");
        ASSERT_NE (choice->GetSelectButton (0), nullptr);
        Click (*choice->GetSelectButton (0)); // none
        Click (*choice->GetToggle (VortaneIIIBackupDialog::kBankA));
        ASSERT_TRUE (choice->GetToggle (VortaneIIIBackupDialog::kBankA)->getToggleState());
        // issue 139: under the notice, the progress line said "Ready to receive" at 0%: the
        // line says what the notice says, and keeps saying it once the notice is answered.
        leaveSheetsSaying = { "Backup complete." };
        bool answered = false;
        juce::String underTheNotice;
        Poller complete ([&] {
            if (firmlet.GetProgressText().startsWith ("Now receiving"))
                return false; // the last step's line, not yet replaced
            underTheNotice = firmlet.GetProgressText();
            return answered = KeepAndAnswerLeftSheet (firmlet, "1b_backup_complete");
        });
        Click (*choice->GetOkButton());
        ASSERT_TRUE (Until ([&] { return answered && ! SheetShowing (firmlet); }, 60000)) << sheetTexts.joinIntoString ("|");
        leaveSheetsSaying.clear();
        EXPECT_EQ (underTheNotice, "Backup complete.");
        EXPECT_EQ (firmlet.GetProgressText(), "Backup complete.");
        Keep (firmlet, "1c_backup_complete_answered");
        const auto files = folder.Get().findChildFiles (juce::File::findFiles, false, "*.syx");
        ASSERT_EQ (files.size(), 1);
        backup = files[0];
        EXPECT_TRUE (backup.getFileName().endsWith ("-bank-A.syx")) << backup.getFileName();

        // The device changes; the backup sent back undoes it.
        emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.stored.clear(); });
        ClickWidget (firmlet, "btnTabSend");
        ASSERT_TRUE (Until ([&] { return firmlet.IsSendMode(); }));
        dialogs.ChooseNext (backup);
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetFilePath() == backup.getFullPathName(); }));
        EXPECT_EQ (firmlet.GetFileType(), firmletDevice::FT_PRESET_BANK);
        Keep (firmlet, "2_backup_to_send");
        ClickWidget (firmlet, "btnBegin");
        ASSERT_TRUE (Until ([&] {
            return emulator->GetState().edit.stored.size() == 128 && ! firmlet.IsTransferring() && ! SheetShowing (firmlet);
        }, 60000)) << sheetTexts.joinIntoString ("|");
    });
    ASSERT_FALSE (HasFatalFailure());
    const auto state = emulator->GetState();
    ASSERT_EQ (state.edit.stored.size(), 128u);
    EXPECT_EQ (state.edit.stored.begin()->first, 0);
    EXPECT_EQ (GetVort3EmulatorStoredPresetName (state, 5), "Kept Tone") << "the backup's preset 6 is the device's again";
}

// A preset file chosen with Browse lands in the edit buffer; a firmware send cancelled with
// Cancel leaves the device on its firmware.
TEST_F (FirmletRealPointer, SendsAChosenFileAndCancelsASend)
{
    juce::MemoryBlock dump;
    const auto tone = RenamedPreset (9, "Chosen Tone");
    ASSERT_TRUE (EncodeVort3EmulatorPresetDump (tone, 0x10, 0, 9, dump));
    const auto preset = folder.Get().getChildFile ("chosen.syx");
    ASSERT_TRUE (preset.replaceWithData (dump.getData(), dump.getSize()));
    const auto firmware = folder.Get().getChildFile ("fw-34.01.syx");
    const auto image = MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 });
    ASSERT_TRUE (firmware.replaceWithData (image.getData(), image.getSize()));

    InFirmlet ([&] (FirmletDialog& firmlet) {
        ASSERT_TRUE (firmlet.IsSendMode());
        dialogs.ChooseNext (preset);
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetFilePath() == preset.getFullPathName(); }));
        EXPECT_EQ (firmlet.GetFileType(), firmletDevice::FT_PRESET);
        const auto sheetsBefore = sheetTexts.size();
        ClickWidget (firmlet, "btnBegin");
        ASSERT_TRUE (Until ([&] {
            return emulator->GetState().edit.current.words != nullptr && ! firmlet.IsTransferring()
                   && sheetTexts.size() > sheetsBefore && ! SheetShowing (firmlet);
        })) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (*emulator->GetState().edit.current.words == tone);

        emulator->SetReplyDelay (150, 150); // forty pieces: six seconds to click Cancel in
        dialogs.ChooseNext (firmware);
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetFilePath() == firmware.getFullPathName(); }));
        ClickWidget (firmlet, "btnBegin");
        ASSERT_TRUE (Until ([&] { return Received (FUNC_FIRMWARE_DATA) >= 3; }));
        Keep (firmlet, "3_sending_firmware");
        ClickWidget (firmlet, "btnCancel");
        ASSERT_TRUE (Until ([&] { return ! firmlet.IsTransferring() && SheetSaid ("TRANSFER CANCELLED"); }, 60000))
            << sheetTexts.joinIntoString ("|");
        emulator->SetReplyDelay (0, 0);
    });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_LT (Received (FUNC_FIRMWARE_DATA), 40);
    EXPECT_EQ (emulator->GetState().firmwareMajor, 33);
}

// issue 139: a bank send cancelled part-way said only "TRANSFER CANCELLED". It says how
// many presets the unit took, and that many are what the unit holds.
TEST_F (FirmletRealPointer, ACancelledBankSendSaysHowManyPresetsWereOverwritten)
{
    juce::MemoryBlock bank;
    for (int number = 0; number < 128; ++number)
    {
        juce::MemoryBlock dump;
        ASSERT_TRUE (EncodeVort3EmulatorPresetDump (RenamedPreset (number, "Sent Tone"), 0x10, 0, number, dump));
        bank.append (dump.getData(), dump.getSize());
    }
    const auto file = folder.Get().getChildFile ("bank.syx");
    ASSERT_TRUE (file.replaceWithData (bank.getData(), bank.getSize()));

    juce::String said;
    InFirmlet ([&] (FirmletDialog& firmlet) {
        emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.stored.clear(); });
        dialogs.ChooseNext (file);
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetFilePath() == file.getFullPathName(); }));
        ASSERT_EQ (firmlet.GetFileType(), firmletDevice::FT_PRESET_BANK);
        emulator->SetReplyDelay (100, 100);
        ClickWidget (firmlet, "btnBegin");
        ASSERT_TRUE (Until ([&] { return Received (FUNC_PRESET_END) >= 3; }, 60000)) << sheetTexts.joinIntoString ("|");
        leaveSheetsSaying = { "TRANSFER CANCELLED" };
        bool answered = false;
        juce::String underTheNotice;
        Poller told ([&] {
            // issue 139: the line under the notice still said "Transferring SysEx..." for a tick.
            if (SheetShowing (firmlet) && underTheNotice.isEmpty())
                underTheNotice = firmlet.GetProgressText();
            return answered = KeepAndAnswerLeftSheet (firmlet, "3b_bank_send_cancelled");
        });
        ClickWidget (firmlet, "btnCancel");
        ASSERT_TRUE (Until ([&] { return ! firmlet.IsTransferring() && answered && ! SheetShowing (firmlet); }, 60000))
            << sheetTexts.joinIntoString ("|");
        leaveSheetsSaying.clear();
        EXPECT_EQ (underTheNotice, "Transfer cancelled.");
        EXPECT_EQ (firmlet.GetProgressText(), "Transfer cancelled.");
        emulator->SetReplyDelay (0, 0);
        for (const auto& text : sheetTexts)
            if (text.contains ("TRANSFER CANCELLED"))
                said = text;
    });
    ASSERT_FALSE (HasFatalFailure());
    const int count = said.upToFirstOccurrenceOf (" presets on your", false, false).fromLastOccurrenceOf ("\n", false, false).getIntValue();
    ASSERT_GE (count, 3) << said;
    EXPECT_TRUE (said.contains (juce::String (count) + " presets on your Vortane III were overwritten")) << said;
    ASSERT_TRUE (Until ([&] { return (int) emulator->GetState().edit.stored.size() == count; }))
        << emulator->GetState().edit.stored.size() << " stored, the notice said " << said;
    EXPECT_EQ (Received (FUNC_PRESET_END), count);
    EXPECT_LT (count, 128);
}

// The offer of a newer firmware, clicked: the image comes from the feed's address, and
// Begin installs it on the device.
TEST_F (FirmletRealPointer, InstallsADownloadedFirmware)
{
    const auto image = MakeFirmwareImage ({ 34, 1 });
    LoopbackHttpServer::Reply file;
    file.status = 200;
    file.headers = { { "Content-Type", "application/octet-stream" } };
    file.body = std::string (static_cast<const char*> (image.getData()), image.getSize());
    server.Route ("/fw.syx", file);
    LoopbackHttpServer::Reply feed;
    feed.status = 200;
    feed.headers = { { "Content-Type", "application/xml" } };
    feed.body = "<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"34\" revision=\"1\" compatibility=\"1\">"
                "<FIRMWARE url=\"" + server.Url().toStdString() + "/fw.syx\"/><RELEASENOTES url=\"\"/></VERSION></PRODUCT></F>";
    server.Route ("/rss/firmware/firmware.xml", feed);

    InFirmlet ([&] (FirmletDialog& firmlet) {
        auto* notice = dynamic_cast<firmletUpdateNotice*> (firmlet.GetWidget ("updateNotice"));
        ASSERT_NE (notice, nullptr);
        ASSERT_TRUE (Until ([&] { return notice->isShowing(); }));
        Keep (firmlet, "4_offer");
        // The offer says what it offers: its two lines and its icon are drawn, not a black box.
        const auto look = notice->createComponentSnapshot (notice->getLocalBounds());
        EXPECT_GT (lfrender::CountNear (look, { 42, 6, 198, 36 }, juce::Colours::white, 60), 40) << "its text";
        EXPECT_GT (lfrender::CountNear (look, { 10, 12, 24, 24 }, juce::Colour (0xff33ffff), 60), 20) << "its icon";
        Click (*notice);
        ASSERT_TRUE (Until ([&] { return firmlet.GetFirmwarePanel() != nullptr && firmlet.GetFirmwarePanel()->isShowing(); }));
        auto* offer = dynamic_cast<firmletFirmwarePanel*> (firmlet.GetFirmwarePanel());
        ASSERT_NE (offer, nullptr);
        auto* install = offer->GetDownloadButton();
        ASSERT_NE (install, nullptr);
        Keep (firmlet, "5_offer_panel");
        Click (*install);
        ASSERT_TRUE (Until ([&] { return firmlet.GetFileType() == firmletDevice::FT_FIRMWARE && firmlet.GetFileData() == image; }, 60000));
        ClickWidget (firmlet, "btnBegin");
        ASSERT_TRUE (Until ([&] { return emulator->GetState().firmwareMajor == 34 && ! firmlet.IsTransferring(); }, 60000));
        Keep (firmlet, "6_installed");
    });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_EQ (emulator->GetState().firmwareMinor, 1);
}

// issue 139: a download of offered firmware that the server stops half-way was told as "the
// connection was lost, or the server did not send the file", with the network to check. It
// says the server stopped sending it part-way, and nothing reaches the unit.
TEST_F (FirmletRealPointer, ADownloadCutShortByAStoppedServerSaysSoAndSendsNothing)
{
    const auto image = MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 });
    ASSERT_GT (image.getSize(), 32768u);
    LoopbackHttpServer::Reply file;
    file.headers = { { "Content-Type", "application/octet-stream" } };
    file.body = std::string (static_cast<const char*> (image.getData()), image.getSize());
    file.holdAfterBytes = 16384;
    leaveSheetsSaying = { "did not complete" };
    server.Route ("/fw.syx", file);
    LoopbackHttpServer::Reply feed;
    feed.headers = { { "Content-Type", "application/xml" } };
    feed.body = "<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"34\" revision=\"1\" compatibility=\"1\">"
                "<FIRMWARE url=\"" + server.Url().toStdString() + "/fw.syx\"/><RELEASENOTES url=\"\"/></VERSION></PRODUCT></F>";
    server.Route ("/rss/firmware/firmware.xml", feed);
    const auto fileAsked = [&] {
        for (const auto& request : server.Requests())
            if (request.Path() == "/fw.syx")
                return true;
        return false;
    };

    InFirmlet ([&] (FirmletDialog& firmlet) {
        auto* notice = dynamic_cast<firmletUpdateNotice*> (firmlet.GetWidget ("updateNotice"));
        ASSERT_NE (notice, nullptr);
        ASSERT_TRUE (Until ([&] { return notice->isShowing(); }));
        Click (*notice);
        ASSERT_TRUE (Until ([&] { return firmlet.GetFirmwarePanel() != nullptr && firmlet.GetFirmwarePanel()->isShowing(); }));
        auto* offer = dynamic_cast<firmletFirmwarePanel*> (firmlet.GetFirmwarePanel());
        ASSERT_NE (offer, nullptr);
        ASSERT_NE (offer->GetDownloadButton(), nullptr);
        const auto firmwareBefore = Received (FUNC_FIRMWARE_DATA);
        Click (*offer->GetDownloadButton());
        ASSERT_TRUE (Until (fileAsked));
        Keep (firmlet, "6b_download_running");
        bool answered = false;
        Poller told ([&] { return answered = KeepAndAnswerLeftSheet (firmlet, "6c_download_cut"); });
        server.Stop();
        ASSERT_TRUE (Until ([&] { return answered && ! SheetShowing (firmlet); }, 60000)) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (SheetSaid ("the server stopped sending the file part-way")) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (SheetSaid ("Nothing was sent to the device.")) << sheetTexts.joinIntoString ("|");
        EXPECT_FALSE (SheetSaid ("network")) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (firmlet.GetFileData().isEmpty());
        EXPECT_EQ (Received (FUNC_FIRMWARE_DATA), firmwareBefore);
    });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_EQ (emulator->GetState().firmwareMajor, 33);
}

// issue 158: Escape in the popup of a running firmware download closed the whole window.
// It cancels the download only; the window stays and says the download was cancelled.
TEST_F (FirmletRealPointer, EscapeInTheDownloadPopupCancelsTheDownloadOnly)
{
    const auto image = MakeFirmwareImage ({ 34, 1, kVort3HardwareMarkI, 40000, 1000 });
    LoopbackHttpServer::Reply file;
    file.headers = { { "Content-Type", "application/octet-stream" } };
    file.body = std::string (static_cast<const char*> (image.getData()), image.getSize());
    file.holdAfterBytes = 16384;
    leaveSheetsSaying = { "Update canceled." };
    server.Route ("/fw.syx", file);
    LoopbackHttpServer::Reply feed;
    feed.headers = { { "Content-Type", "application/xml" } };
    feed.body = "<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"34\" revision=\"1\" compatibility=\"1\">"
                "<FIRMWARE url=\"" + server.Url().toStdString() + "/fw.syx\"/><RELEASENOTES url=\"\"/></VERSION></PRODUCT></F>";
    server.Route ("/rss/firmware/firmware.xml", feed);

    InFirmlet ([&] (FirmletDialog& firmlet) {
        auto* notice = dynamic_cast<firmletUpdateNotice*> (firmlet.GetWidget ("updateNotice"));
        ASSERT_NE (notice, nullptr);
        ASSERT_TRUE (Until ([&] { return notice->isShowing(); }));
        Click (*notice);
        ASSERT_TRUE (Until ([&] { return firmlet.GetFirmwarePanel() != nullptr && firmlet.GetFirmwarePanel()->isShowing(); }));
        auto* offer = dynamic_cast<firmletFirmwarePanel*> (firmlet.GetFirmwarePanel());
        ASSERT_NE (offer, nullptr);
        ASSERT_NE (offer->GetDownloadButton(), nullptr);
        Click (*offer->GetDownloadButton());
        ASSERT_TRUE (Until ([&] { return server.HeldCount() > 0 && firmlet.GetDownloadPopup() != nullptr
                                         && firmlet.GetDownloadPopup()->isShowing(); }));
        Keep (firmlet, "6d_download_before_escape");
        bool answered = false;
        Poller told ([&] { return answered = KeepAndAnswerLeftSheet (firmlet, "6e_download_escaped"); });
        pointer.TapKey (XK_Escape);
        ASSERT_TRUE (Until ([&] { return answered || ! firmlet.isShowing(); }, 30000)) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (firmlet.isShowing()) << "Escape closed the window";
        EXPECT_TRUE (SheetSaid ("Update canceled.")) << sheetTexts.joinIntoString ("|");
        EXPECT_EQ (firmlet.GetDownloadPopup(), nullptr);
        EXPECT_TRUE (firmlet.GetFileData().isEmpty());
        // With no download running, Escape closes the window.
        ASSERT_TRUE (Until ([&] { return ! SheetShowing (firmlet); }));
        pointer.TapKey (XK_Escape);
        EXPECT_TRUE (Until ([&] { return ! firmlet.isShowing(); }, 30000)) << "Escape no longer closes the window";
    });
    server.ReleaseHeld();
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_EQ (emulator->GetState().firmwareMajor, 33);
}

namespace
{
juce::FileChooserDialogBox* ChooserOnScreen()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Desktop::getInstance().getComponent (i)))
            return box;
    return nullptr;
}

juce::TextEditor* NameBoxOf (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child); editor != nullptr && editor->isShowing())
            return editor;
        if (auto* found = NameBoxOf (*child))
            return found;
    }
    return nullptr;
}

/** The framework's own chooser for the length of a walk, as the editor has it where the
    desktop has none. */
struct FrameworkChoosers
{
    explicit FrameworkChoosers (Dialogs& scripted) : m_scripted (scripted) { Dialogs::Install (&m_real); }
    ~FrameworkChoosers() { Dialogs::Install (&m_scripted); }
    Dialogs& m_scripted;
    JuceDialogs m_real { false };
};
} // namespace

// A file Firmlet cannot send, picked with Browse in the framework's own chooser: the chooser
// has closed before the message says why, and the message's OK takes the click.
TEST_F (FirmletRealPointer, AFileItCannotSendIsToldOnceTheChooserHasClosed)
{
    const auto bad = folder.Get().getChildFile ("random.syx");
    juce::MemoryBlock noise;
    juce::Random random (7);
    for (int i = 0; i < 2000; ++i)
    {
        const auto byte = (uint8_t) random.nextInt (256);
        noise.append (&byte, 1);
    }
    ASSERT_TRUE (bad.replaceWithData (noise.getData(), noise.getSize()));
    const juce::String refusal ("The selected file is not valid for the connected device.");
    FrameworkChoosers choosers (dialogs);
    bool chooserUnder = false, answered = false;
    InFirmlet ([&] (FirmletDialog& firmlet) {
        ASSERT_TRUE (firmlet.IsSendMode());
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return ChooserOnScreen() != nullptr && ChooserOnScreen()->isShowing(); }, 10000))
            << "Browse opened no chooser";
        auto* nameBox = NameBoxOf (*ChooserOnScreen());
        ASSERT_NE (nameBox, nullptr);
        pointer.Click (*nameBox);
        ASSERT_TRUE (Until ([&] { return nameBox->hasKeyboardFocus (false); }, 10000));
        pointer.TapKey (XK_a, true);
        pointer.Type (bad.getFullPathName());
        ASSERT_TRUE (Until ([&] { return nameBox->getText() == bad.getFullPathName(); }, 10000)) << nameBox->getText();
        leaveSheetsSaying = { refusal };
        Poller told ([&] {
            for (auto* child : firmlet.getChildren())
                if (auto* sheet = dynamic_cast<firmletSheet*> (child); sheet != nullptr && sheet->isShowing() && IsLeft (*sheet))
                {
                    Keep (firmlet, "20_refused_after_chooser");
                    if ((chooserUnder = ChooserOnScreen() != nullptr))
                    {
                        // Under the chooser the sheet takes no click: answered so the walk ends.
                        sheet->GetPrimaryButton()->triggerClick();
                        return true;
                    }
                    Click (*sheet->GetPrimaryButton());
                    return answered = true;
                }
            return false;
        });
        pointer.TapKey (XK_Return);
        ASSERT_TRUE (Until ([&] { return (answered && ! SheetShowing (firmlet)) || chooserUnder; }, 30000))
            << sheetTexts.joinIntoString ("|");
        leaveSheetsSaying.clear();
    });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_FALSE (chooserUnder) << "the message came while the chooser was still on the screen";
    EXPECT_TRUE (answered);
    EXPECT_TRUE (SheetSaid (refusal)) << sheetTexts.joinIntoString ("|");
    EXPECT_EQ (ChooserOnScreen(), nullptr);
}

// DEVICE opened by a click and the unit's model chosen from it: that model is selected
// again, and the unit is asked for its firmware once more. IN and OUT
// are the editor's ports, which the updater opened from the editor keeps: they show those
// ports, greyed, and a click on them opens nothing and leaves the ports open.
TEST_F (FirmletRealPointer, TheDeviceDropDownSelectsTheChosenModelAndThePortsStayTheEditors)
{
    InFirmlet ([&] (FirmletDialog& firmlet) {
        auto& connection = firmlet.GetConnection();
        auto* ports = connection.GetPorts();
        ASSERT_NE (ports, nullptr);
        // Chooses `item` from the menu the click on `name` opens, as a screen reader takes
        // it: under Xvfb the framework's menus light no item for the test's pointer.
        const auto choose = [&] (const char* name, const juce::String& item) {
            bool taken = false;
            Poller menu ([&] { return taken = openmenus::IsMenuOpen() && openmenus::TakeItem (item); });
            ClickWidget (firmlet, name);
            ASSERT_TRUE (Until ([&] { return taken && ! openmenus::IsMenuOpen(); })) << name << ": " << item;
        };

        // The editor's updater knows one model: the unit's, which is chosen again.
        const juce::String unit = connection.GetModelEntry().displayName;
        EXPECT_EQ (unit, "Vortane III");
        const auto asked = Received (FUNC_FIRMWARE_VERSION);
        choose ("ddDevice", unit);
        ASSERT_TRUE (Until ([&] {
            return connection.GetModelEntry().displayName == unit && firmlet.IsFirmwareKnown() && Received (FUNC_FIRMWARE_VERSION) > asked
                   && firmlet.GetStatusLabel() != nullptr && firmlet.GetStatusLabel()->getText().startsWith ("Connected");
        })) << (firmlet.GetStatusLabel() != nullptr ? firmlet.GetStatusLabel()->getText() : juce::String());
        Keep (firmlet, "11_unit_again");

        for (const bool input : { false, true })
        {
            SCOPED_TRACE (input ? "IN" : "OUT");
            auto* dd = firmlet.GetWidget (input ? "ddInput" : "ddOutput");
            ASSERT_NE (dd, nullptr);
            juce::String openName;
            ASSERT_TRUE (ports->IsOpen (input) && ports->GetOpenName (input, openName));
            EXPECT_FALSE (dd->isEnabled());
            pointer.MoveTo (*dd, dd->getLocalBounds().getCentre());
            WaitOutDoubleClick();
            pointer.Press();
            pointer.Release();
            // The click has been taken once the window has run the turn after it.
            auto ticked = std::make_shared<bool> (false);
            juce::MessageManager::callAsync ([ticked] { *ticked = true; });
            ASSERT_TRUE (Until ([&] { return *ticked; }));
            EXPECT_FALSE (openmenus::IsMenuOpen());
            juce::String name;
            EXPECT_TRUE (ports->IsOpen (input) && ports->GetOpenName (input, name) && name == openName);
        }
    });
}

namespace
{
constexpr const char* kEditorFeedPath = "/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml";

/** The updater on a unit that restarts after new firmware, with an editor feed that offers
    1.16.2: the offer made after connecting is turned down with a click, as is any that
    comes back. The editor's first exchanges with the unit are counted. */
struct FirmletRestartRealPointer : FirmletRealPointer, private DeviceEvents::Listener
{
    FirmletRestartRealPointer()
        : m_offers ([this] { return DeclineOffer(), false; })
    {
        emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.restartMs = 1500; });
        services->m_globalConfiguration->m_checkForUpdate = true;
        server.Route (kEditorFeedPath, LoopbackHttpServer::Reply::Json (
                                           200, "<U><VERSION major=\"1\" minor=\"16\" revision=\"2\" compatibility=\"1\"><URL linux=\""
                                                    + server.Url().toStdString() + "/dl/Rigwright-1.16.2\" linuxExtension=\".run\"/>"
                                                    "</VERSION></U>"));
        services->m_deviceManager->GetEvents().AddListener (this);
    }
    ~FirmletRestartRealPointer() override { services->m_deviceManager->GetEvents().RemoveListener (this); }

    EditorUpdateChecks& Checks() { return window->GetUpdateChecks(); }
    juce::String EditorVersion() const { return EditorAboutInfo::Make (services->m_deviceManager, {}).firmwareText; }

    size_t EditorFeedReads() const
    {
        size_t n = 0;
        for (const auto& request : server.Requests())
            n += request.Path() == kEditorFeedPath ? 1 : 0;
        return n;
    }

    /** The editor has read the unit from the start `n` times and left nothing queued. */
    bool ExchangedAndSettled (int n)
    {
        auto& tick = window->GetTick();
        return firstExchanges >= n && tick.GetWindowAction() == MainWindowTick::kActionNone && tick.GetActionQueue().isEmpty()
               && Checks().IsIdle() && ! Checks().IsDialogShowing() && IsStartUpReadOver();
    }

    int offersShown = 0;
    bool bubbleUnderAnOffer = false;
    int firstExchanges = 0;

private:
    void OnDeviceEvent (const DeviceEvent& event) override { firstExchanges += event.code == 4 ? 1 : 0; }

    void DeclineOffer()
    {
        auto* update = window != nullptr ? Checks().GetUpdate() : nullptr;
        auto* cancel = update != nullptr ? update->GetCancelButton() : nullptr;
        const bool showing = cancel != nullptr && cancel->isShowing() && cancel->isEnabled();
        if (showing && ! m_offerShowing)
            ++offersShown;
        m_offerShowing = showing;
        if (! showing)
        {
            m_declined = false;
            return;
        }
        // Looked at for as long as the editor is still reading the unit under it.
        bubbleUnderAnOffer = bubbleUnderAnOffer || window->GetContent()->IsBubbleMessageShowing();
        if (m_declined || ! IsStartUpReadOver())
            return;
        m_declined = true;
        if (auto* dialog = cancel->findParentComponentOfClass<juce::DialogWindow>())
            lfrender::KeepForALook (dialog->createComponentSnapshot (dialog->getLocalBounds()),
                                    "firmlet_walk_offer_" + juce::String (offersShown) + ".png");
        Click (*cancel);
    }

    bool m_offerShowing = false, m_declined = false;
    Poller m_offers;
};
} // namespace

// issue 139: after new firmware the updater closed by itself when the unit restarted,
// though OK was never pressed, and the editor offer the user had turned down came back
// over the main window at the reconnection. The window stays through the restart, says the
// unit is back on its new firmware, and closes on that notice's OK; the offer stays down.
TEST_F (FirmletRestartRealPointer, StaysThroughTheRestartSaysTheUnitIsBackAndClosesOnOk)
{
    ASSERT_TRUE (Until ([&] { return offersShown == 1 && ExchangedAndSettled (1); }, 60000));
    EXPECT_FALSE (bubbleUnderAnOffer) << "the notice of the definitions' read stays over the offer";
    EXPECT_EQ (EditorFeedReads(), 1u);
    const auto firmware = folder.Get().getChildFile ("fw-34.01.syx");
    const auto image = MakeFirmwareImage ({ 34, 1 });
    ASSERT_TRUE (firmware.replaceWithData (image.getData(), image.getSize()));

    leaveSheetsSaying = { "will continue the installation", "has restarted" };
    InFirmlet ([&] (FirmletDialog& firmlet) {
        dialogs.ChooseNext (firmware);
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return firmlet.GetFilePath() == firmware.getFullPathName(); }));
        ClickWidget (firmlet, "btnBegin");
        // The install notice waits in a loop of its own: what follows is watched from a timer,
        // which runs in it too.
        bool sawAway = false, stayedWhileAway = true, backShown = false;
        juce::StringArray othersShowing;
        Poller watch ([&] {
            if (! emulator->IsPlugged())
            {
                if (! sawAway)
                    Keep (firmlet, "7_unit_restarting");
                sawAway = true;
                stayedWhileAway = stayedWhileAway && firmlet.isShowing();
            }
            auto* back = dynamic_cast<firmletSheet*> (firmlet.GetUnitBackSheet());
            if (back == nullptr || ! back->isShowing() || ! SheetSaid ("has restarted"))
                return false;
            backShown = true;
            Keep (firmlet, "8_unit_back");
            for (auto* child : firmlet.getChildren())
                if (auto* other = dynamic_cast<firmletSheet*> (child); other != nullptr && other != back && other->isShowing())
                    othersShowing.add (TextOf (*other));
            Click (*back->GetPrimaryButton());
            return true;
        });
        ASSERT_TRUE (Until ([&] { return ! firmlet.isShowing(); }, 90000)) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (SheetSaid ("will continue the installation")) << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (sawAway);
        EXPECT_TRUE (stayedWhileAway) << "the window stays while the unit restarts";
        EXPECT_TRUE (backShown) << "the window was gone before the unit came back: " << sheetTexts.joinIntoString ("|");
        EXPECT_TRUE (othersShowing.isEmpty()) << "the install notice gives way to the news that the unit is back: "
                                              << othersShowing.joinIntoString ("|");
    });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_TRUE (SheetSaid ("Your Vortane III has restarted and runs firmware 34.01.")) << sheetTexts.joinIntoString ("|");
    EXPECT_EQ (emulator->GetState().firmwareMajor, 34);

    // The editor reads the unit again; the offer turned down in this run does not come back.
    ASSERT_TRUE (Until ([&] { return ExchangedAndSettled (2) && EditorVersion() == "34.01"; }, 90000))
        << "exchanges " << firstExchanges << ", the editor shows " << EditorVersion();
    EXPECT_EQ (offersShown, 1);
    EXPECT_EQ (EditorFeedReads(), 1u);
    EditorAppRealPointer::Keep ("firmlet_walk_9_main_window_after_restart.png");
}

namespace
{
/** Firmlet with the settings an earlier version left in the home, and its config folder
    on the 64 KiB file system the outer test mounted: the move must fail. */
struct FirmletOnSmallDiskRealPointer : FirmletRealPointer
{
    FirmletOnSmallDiskRealPointer()
        : config (std::getenv ("RW_SMALL_FILE_SYSTEM")), homeSet ("HOME", home.Get().getFullPathName().toRawUTF8()),
          configSet ("XDG_CONFIG_HOME", config.isEmpty() ? nullptr : config.toRawUTF8())
    {
        value.preallocateBytes (100000);
        for (int i = 0; i < 100000; ++i)
            value << (juce::juce_wchar) ('a' + i % 26);
    }

    juce::File OldFile() const { return home.Get().getChildFile ("Korrin Audio/Firmlet/Firmlet.settings"); }

    TempFolder home;
    juce::String config;
    ScopedEnvironment homeSet, configSet;
    juce::String value;
};
} // namespace

// issue 158: with the new folder on a full disk, Firmlet's warning that its settings could
// not be moved showed under the modal window: its OK did nothing, it covered Browse, Escape
// closed Firmlet and left it, and it came back at every opening. The move runs once a run;
// the warning shows over the window, its OK closes it, and the old settings stay whole.
TEST (FirmletFullDiskRealPointer, TheSettingsWarningClosesWithItsOkAndNothingIsLost)
{
    if (std::system ("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private mount namespace can be made here";
    TempFolder small;
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    const auto script = "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; "
                        "exec env RW_SMALL_FILE_SYSTEM=\"$0\" \"$1\" --gtest_filter=FirmletOnSmallDiskRealPointer.*";
    juce::ChildProcess child;
    ASSERT_TRUE (child.start (juce::StringArray { "unshare", "-rm", "sh", "-c", script, small.Get().getFullPathName(), self }));
    const auto output = child.readAllProcessOutput();
    const auto code = child.getExitCode();
    if (code == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ (code, 0u) << output;
    EXPECT_TRUE (output.contains ("[  PASSED  ] 1 test")) << output;
}

TEST_F (FirmletOnSmallDiskRealPointer, Walk)
{
    if (config.isEmpty())
        GTEST_SKIP() << "run by FirmletFullDiskRealPointer";
    ASSERT_TRUE (OldFile().create().wasOk());
    const auto text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"KEPT\" val=\"" + value
                      + "\"/>\n</PROPERTIES>\n";
    ASSERT_TRUE (OldFile().replaceWithText (text));
    ShownJuceDialogs shown (dialogs);
    leaveSheetsSaying = { "could not be moved" };

    InFirmlet ([&] (FirmletDialog& firmlet) {
        firmletSheet* warning = nullptr;
        ASSERT_TRUE (Until ([&] {
            for (auto* child : firmlet.getChildren())
                if (auto* sheet = dynamic_cast<firmletSheet*> (child); sheet != nullptr && sheet->isShowing() && IsLeft (*sheet))
                    warning = sheet;
            return warning != nullptr;
        }, 30000)) << "no warning: " << sheetTexts.joinIntoString ("|");
        Keep (firmlet, "settings_warning");
        Click (*warning->GetPrimaryButton());
        ASSERT_TRUE (Until ([&] { return ! SheetShowing (firmlet); }, 30000)) << "its OK did not close the warning";
        EXPECT_TRUE (firmlet.isShowing());
        // Browse takes the click: the chooser opens, and Escape closes it, not Firmlet.
        ClickWidget (firmlet, "btnBrowse");
        ASSERT_TRUE (Until ([&] { return ChooserOnScreen() != nullptr && ChooserOnScreen()->isShowing(); }, 10000))
            << "Browse opened no chooser";
        pointer.TapKey (XK_Escape);
        ASSERT_TRUE (Until ([&] { return ChooserOnScreen() == nullptr; }, 10000));
        EXPECT_TRUE (firmlet.isShowing());
    });
    ASSERT_FALSE (HasFatalFailure());
    const auto warning = sheetTexts.joinIntoString ("|");
    EXPECT_TRUE (warning.contains ("The settings could not be moved to " + config + "/Korrin Audio/Firmlet.")) << warning;
    EXPECT_TRUE (warning.contains ("No space left on device")) << warning;
    EXPECT_TRUE (warning.contains ("They are used from " + OldFile().getParentDirectory().getFullPathName())) << warning;
    EXPECT_TRUE (shown.texts.isEmpty()) << "a message box besides: " << shown.texts.joinIntoString ("|");

    // Opened again in the same run: the move is not tried again, nothing is told.
    const auto told = sheetTexts.size();
    InFirmlet ([&] (FirmletDialog& firmlet) { EXPECT_TRUE (Until ([&] { return ! SheetShowing (firmlet); })); });
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_EQ (sheetTexts.size(), told) << "told again: " << sheetTexts.joinIntoString ("|");

    // The old settings are whole (Firmlet keeps using and saving them there); the new
    // folder holds nothing, no temporary either.
    const auto kept = juce::parseXML (OldFile());
    ASSERT_NE (kept, nullptr);
    const auto* entry = kept->getChildByAttribute ("name", "KEPT");
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->getStringAttribute ("val") == value);
    EXPECT_EQ (juce::File (config).getChildFile ("Korrin Audio/Firmlet").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}
