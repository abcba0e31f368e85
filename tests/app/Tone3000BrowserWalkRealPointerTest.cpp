#include "app/capture/Tone3000WindowAdapter.h"
#include "content/NamFileReader.h"
#include "core/Clock.h"
#include "device/emulator/Vort3EmulatorNamStore.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/picker/PickerWindow.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "t3b/AssetPage.h"
#include "t3b/Chip.h"
#include "t3b/ChipGroup.h"
#include "t3b/GuidancePanel.h"
#include "t3b/MessagePanel.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/PillButton.h"
#include "t3b/ResultRow.h"
#include "t3b/ResultsPage.h"
#include "t3b/TextField.h"
#include "t3b/YourTonesPage.h"
#include "t3b/Tone3000View.h"
#include "t3k/Service.h"

#include "support/SharedData.h"
#include "support/T3kPeerFixture.h"

#include <gtest/gtest.h>

#include <cstring>

// Last: the X headers define KeyPress and None as macros.
#include "support/CaptureAppRealPointer.h"

// The TONE3000 browser as a user of the editor meets it, on the npm peer that the
// TONE3000_HOST and TONE3000_WEB_SITE settings name: opened from the Tools menu of the
// running editor, signed in (curl is the browser), a search, a tone, a model saved to a file
// and signed out. The program's own client id and addresses are used: nothing of the
// service is installed by the test.
namespace
{
struct Tone3000BrowserWalkRealPointer : CaptureAppRealPointer
{
    void SetUp() override
    {
        if (const auto unavailable = T3kPeer::Unavailable(); unavailable.isNotEmpty())
            GTEST_SKIP() << unavailable;
        if (! CurlInstalled())
            GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        std::vector<std::string> options { "--client-id=" + t3k::Service::builtIn().clientId.toStdString(),
                                           "--models=" + SharedDataFile ("nam").getFullPathName().toStdString() };
        options.insert (options.end(), peerOptions.begin(), peerOptions.end());
        peer = std::make_unique<T3kPeer> (options);
        ASSERT_GT (peer->Port(), 0) << "the OAuth peer did not start: run npm ci in " << T3kPeer::Folder().getFullPathName();
        CaptureAppRealPointer::SetUp();
    }

    void TearDown() override { t3k::Service::install (nullptr); }

    /** The window as it shows now, kept for a look. */
    void Keep (juce::Component& window, const juce::String& name)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        lfrender::KeepForALook (window.createComponentSnapshot (window.getLocalBounds()), "t3k-browser-walk-" + name + ".png");
    }

    /** Opens the browser from the Tools menu of the running editor, signs in through the
        peer's pages, searches "plexi" and opens its one tone, its two models listed; `slot`
        is then the browser's window. Screenshots are kept under names that start with `shots`. */
    /** Opens the browser from the Tools menu of the running editor, on the peer the
        settings name; `slot` is then the browser's window. */
    void OpenTheBrowser()
    {
        auto& settings = *services->m_globalConfiguration;
        settings.m_tone3000Host = peer->Url();
        settings.m_tone3000WebSite = peer->Url();
        const auto shown = [&] {
            slot = tools->GetTone3000Window();
            return slot != nullptr && slot->GetComponent()->isShowing() && slot->GetComponent()->getPeer() != nullptr;
        };
        // Chosen once the start-up read is over: a command chosen in an idle moment between its
        // operations is dropped when the next one begins before the command arrives.
        ASSERT_TRUE (DispatchUntil ([&] { return IsStartUpReadOver(); }));
        ASSERT_TRUE (ChooseFromMenu ("Tools", "TONE3000 Browser", [&] { return IsStartUpReadOver(); }));
        ASSERT_TRUE (DispatchUntil (shown));
        auto& view = slot->GetView();
        EXPECT_EQ (view.GetClient().getBaseUrl(), peer->Url()) << "the host comes from the settings";
        ASSERT_EQ (view.GetPage(), Tone3000View::MESSAGE_PAGE);
    }

    void OpenThePlexiToneSignedIn (const juce::String& shots)
    {
        ASSERT_NO_FATAL_FAILURE (OpenTheBrowser());
        auto& view = slot->GetView();

        // Sign in through the account button: the browser goes through the peer's OAuth pages.
        ClickOnce (view.GetNav().GetAccountButton());
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetUser().username == "peer-user"; }, 90000));
        ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }));
        EXPECT_NE (pages.LastPage (0).find ("<h1>You're all set</h1>"), std::string::npos);
        EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 1);

        // A search typed in the header; only the NAM tone that matches is listed.
        auto& field = view.GetNav().GetSearchField();
        ClickOnce (field);
        ASSERT_TRUE (DispatchUntil ([&] { return field.hasKeyboardFocus (true); }));
        pointer.Type ("plexi");
        ASSERT_TRUE (DispatchUntil ([&] { return field.GetText() == "plexi"; }));
        ClickOnce (view.GetNav().GetSearchButton());
        auto& results = view.GetResultsPage();
        ASSERT_TRUE (DispatchUntil ([&] {
            return view.GetPage() == Tone3000View::SEARCH_PAGE && results.GetNumRows() == 1 && results.GetRow (0)->isShowing();
        }, 60000));
        EXPECT_EQ (results.GetRow (0)->GetTone().title, "Peer Plexi Crunch");
        Keep (*slot->GetComponent(), shots + "search");

        // The tone opens with its two models.
        auto& row = *results.GetRow (0);
        ClickOnce (row, { 150, row.getHeight() / 2 }); // on its title
        ASSERT_TRUE (DispatchUntil ([&] {
            auto* asset = view.GetAssetPage();
            return view.GetPage() == Tone3000View::ASSET_PAGE && asset != nullptr && asset->GetModelsPanel().GetNumRows() == 2
                   && asset->GetModelsPanel().GetRow (0)->GetInstallButton().isShowing();
        }, 60000));
        EXPECT_EQ (view.GetAssetPage()->GetTone().title, "Peer Plexi Crunch");
        Keep (*slot->GetComponent(), shots + "tone");
    }

    /** The name the editor lists for the NAM slot (from 0), as last read from the device. */
    juce::String SlotName (int index) const
    {
        juce::Array<NAM_SLOT_INFO> slots;
        services->m_deviceManager->GetNamSlots (slots);
        return index < slots.size() ? ReadNamSlotTexts (slots[index]).name.trim() : juce::String();
    }

    /** The model the emulated unit holds written into the slot; null when none was written. */
    std::shared_ptr<const NAM_MODEL_RECORD> Written (int index) const
    {
        std::shared_ptr<const NAM_MODEL_RECORD> record;
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) {
            const auto it = s.nams.written.find (index);
            if (it != s.nams.written.end())
                record = it->second;
        });
        return record;
    }

    std::vector<std::string> peerOptions; // beyond the client id and the models
    std::unique_ptr<T3kPeer> peer;
    CurlPages pages;
    Tone3000WindowSlot* slot = nullptr;
};
} // namespace

TEST_F (Tone3000BrowserWalkRealPointer, FromTheToolsMenuOnTheHostSettingsSignInSearchSaveAModelAndSignOut)
{
    ASSERT_NO_FATAL_FAILURE (OpenThePlexiToneSignedIn (""));
    auto& view = slot->GetView();
    auto& models = view.GetAssetPage()->GetModelsPanel();

    // With the unit unplugged no device takes the model: the installer offers a file, and
    // the chosen file gets the model's bytes.
    emulator->Unplug();
    ASSERT_TRUE (DispatchUntil ([&] { return ! window->GetContent()->IsDeviceConnected(); }));
    slot->GetComponent()->toFront (true);
    const auto saved = home.Get().getChildFile ("Plexi Crunch A2.nam");
    dialogs.AnswerNext (true);
    dialogs.ChooseNext (saved);
    ClickOnce (models.GetRow (0)->GetInstallButton());
    ASSERT_TRUE (DispatchUntil ([&] { return saved.existsAsFile() && ! view.busy; }, 60000));
    juce::MemoryBlock expected, written;
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").loadFileAsData (expected));
    ASSERT_TRUE (saved.loadFileAsData (written));
    EXPECT_TRUE (written == expected) << "the file holds the model as the service has it";
    bool offered = false;
    for (const auto& shown : dialogs.GetShown())
        offered = offered || (shown.kind == "question" && shown.text.contains ("\"Plexi Crunch A2\""));
    EXPECT_TRUE (offered) << "the installer asked before saving to a file";
    int files = 0;
    const auto log = PeerLog (*peer);
    for (const auto& entry : *log.getArray())
        files += entry["event"].toString() == "file" && (int) entry["id"] == 1001 && (bool) entry["ok"] ? 1 : 0;
    EXPECT_EQ (files, 1);

    // Log Out from the account menu: the peer revokes both tokens.
    ASSERT_TRUE (openmenus::OpenAndTake ([&] { ClickOnce (view.GetNav().GetAccountButton()); }, "Log Out",
                                         [] (const std::function<bool()>& done) { return DispatchUntil (done); }));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetPage() == Tone3000View::MESSAGE_PAGE; }));
    EXPECT_EQ (view.GetMessagePanel().message, "Signed out. Sign in to TONE3000 to search and install NAM captures.");
    EXPECT_FALSE (view.GetClient().isConnected());
    ASSERT_TRUE (DispatchUntil ([&] { return CountOf (PeerLog (*peer), "revoke") == 2; }, 60000));
    Keep (*slot->GetComponent(), "signed-out");
}

// The NAM installer as a user meets it with the unit connected: Install on the tone's A2
// model (the peer serves shared/data's A2.nam) checks the file, opens the installer's slot
// picker in the browser's window, and the slot clicked there gets the model. The unit holds
// its weights under the row's name, its transfer mode is off again, the editor lists the
// model. Both models installed together: the WaveNet one is refused, the A2 one lands. All
// of it stays after the window's close.
TEST_F (Tone3000BrowserWalkRealPointer, AModelInstalledFromItsRowLandsInTheSlotChosenInTheInstallersPicker)
{
    constexpr int kSlot = 4; // shown as "005"
    const juce::String kName = "Plexi Crunch A2";
    juce::MemoryBlock file;
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").loadFileAsData (file));
    auto expected = std::make_unique<NAM_MODEL_RECORD>();
    int status = 1;
    ASSERT_TRUE (ParseNamFile (file, *expected, &status)) << status;

    ASSERT_NO_FATAL_FAILURE (OpenThePlexiToneSignedIn ("install-"));
    auto& view = slot->GetView();
    auto& browser = *slot->GetComponent();
    auto& models = view.GetAssetPage()->GetModelsPanel();
    ASSERT_EQ (models.GetRow (0)->GetModel().name, kName);
    ASSERT_TRUE (DispatchUntil ([&] { return SlotName (kSlot).isNotEmpty(); })) << "the editor has read the NAM slots";
    const auto before = SlotName (kSlot);
    ASSERT_NE (before, kName);
    const bool occupied = before != "<EMPTY>";
    const auto transferSets = emulator->GetState().system.transferModeSets;

    // 1. Install on the row: the model is downloaded once and checked, then the installer's
    // picker lists the device's slots in the browser's window.
    ClickOnce (models.GetRow (0)->GetInstallButton());
    auto* picker = dynamic_cast<PickerWindow*> (slot->GetPicker());
    ASSERT_NE (picker, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] {
        auto* list = picker->GetList();
        return picker->isShowing() && list != nullptr && list->GetCell (kSlot) != nullptr && list->GetCell (kSlot)->isShowing();
    }, 60000));
    const auto shownAt = Clock::Get().Now();
    ASSERT_NE (picker->GetTitleLabel(), nullptr);
    EXPECT_EQ (picker->GetTitleLabel()->getText(), "Select a location to save 1 capture.");
    int downloads = 0;
    const auto log = PeerLog (*peer);
    for (const auto& entry : *log.getArray())
        downloads += entry["event"].toString() == "file" && (int) entry["id"] == 1001 && (bool) entry["ok"] ? 1 : 0;
    EXPECT_EQ (downloads, 1);
    // The picker takes no choice in its first moments, as a click meant for what lay under it.
    ASSERT_TRUE (DispatchUntil ([&] { return Clock::ElapsedSince (shownAt) > 2 * PickerWindow::kOpeningClickMs; }));
    Keep (browser, "install-picker");

    // 2. A slot clicked, then SAVE: a slot that holds a capture is asked about first.
    ClickOnce (*picker->GetList()->GetCell (kSlot));
    ASSERT_TRUE (DispatchUntil ([&] {
        return picker->GetList()->GetSelectedCount() == 1 && picker->GetList()->GetFirstSelectedCell() == picker->GetList()->GetCell (kSlot);
    }));
    Keep (browser, "install-slot-chosen");
    if (occupied)
        dialogs.AnswerNext (true);
    const auto asked = dialogs.GetShown().size();
    ClickOnce (*picker->GetSaveButton());
    ASSERT_TRUE (DispatchUntil ([&] {
        const auto written = Written (kSlot);
        return written != nullptr && juce::String (written->name) == kName;
    }, 60000));
    const auto written = Written (kSlot);
    EXPECT_EQ (std::memcmp (written->smallModelWeights, expected->smallModelWeights, sizeof (expected->smallModelWeights)), 0);
    EXPECT_EQ (std::memcmp (written->largeModelWeights, expected->largeModelWeights, sizeof (expected->largeModelWeights)), 0);
    EXPECT_EQ (written->loudness, expected->loudness);
    ASSERT_TRUE (DispatchUntil ([&] { return dialogs.LastText() == "1 Capture successfully installed."; }, 60000));
    bool questioned = false;
    for (size_t i = asked; i < dialogs.GetShown().size(); ++i)
        questioned = questioned || dialogs.GetShown()[i].text.contains ("overwrite");
    EXPECT_EQ (questioned, occupied) << "asked only before a capture is overwritten";
    EXPECT_FALSE (picker->isShowing());

    // 3. The editor reads the slots again and lists the model; the unit's transfer mode,
    // switched on for the write, is off again.
    ASSERT_TRUE (DispatchUntil ([&] {
        const auto system = emulator->GetState().system;
        return SlotName (kSlot) == kName && system.transferModeSets == transferSets + 2 && system.transferMode == 0.0f;
    }, 60000)) << SlotName (kSlot) << ", transfer mode set " << emulator->GetState().system.transferModeSets - transferSets
               << " times, now " << emulator->GetState().system.transferMode;
    Keep (browser, "install-installed");

    // 4. Both models ticked and installed together: the WaveNet one is refused for what it
    // is, and the A2 one goes to the free slot chosen, with no question asked.
    constexpr int kFreeSlot = 7; // "008 <EMPTY>"
    ASSERT_EQ (SlotName (kFreeSlot), "<EMPTY>");
    ClickOnce (models.GetSelectAll());
    ASSERT_TRUE (DispatchUntil ([&] { return models.GetInstallSelectedButton().getButtonText() == "Install selected (2)"; }));
    const auto shownBefore = dialogs.GetShown().size();
    ClickOnce (models.GetInstallSelectedButton());
    ASSERT_TRUE (DispatchUntil ([&] {
        auto* list = picker->GetList();
        return picker->isShowing() && list != nullptr && list->GetCell (kFreeSlot) != nullptr && list->GetCell (kFreeSlot)->isShowing();
    }, 60000));
    const auto reshownAt = Clock::Get().Now();
    ASSERT_EQ (dialogs.GetShown().size(), shownBefore + 1);
    EXPECT_EQ (dialogs.GetShown().back().text,
               "\"Plexi Crunch WaveNet\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
    EXPECT_EQ (picker->GetTitleLabel()->getText(), "Select a location to save 1 capture.");
    ASSERT_TRUE (DispatchUntil ([&] { return Clock::ElapsedSince (reshownAt) > 2 * PickerWindow::kOpeningClickMs; }));
    ClickOnce (*picker->GetList()->GetCell (kFreeSlot));
    ASSERT_TRUE (DispatchUntil ([&] { return picker->GetList()->GetFirstSelectedCell() == picker->GetList()->GetCell (kFreeSlot); }));
    Keep (browser, "install-both-picker");
    ClickOnce (*picker->GetSaveButton());
    ASSERT_TRUE (DispatchUntil ([&] {
        const auto second = Written (kFreeSlot);
        return second != nullptr && juce::String (second->name) == kName && SlotName (kFreeSlot) == kName
               && dialogs.LastText() == "1 Capture successfully installed." && ! picker->isShowing();
    }, 60000)) << dialogs.LastText();
    EXPECT_EQ (std::memcmp (Written (kFreeSlot)->largeModelWeights, expected->largeModelWeights, sizeof (expected->largeModelWeights)), 0);
    for (size_t i = shownBefore; i < dialogs.GetShown().size(); ++i)
        EXPECT_FALSE (dialogs.GetShown()[i].text.contains ("overwrite")) << "a free slot is written without a question";
    ASSERT_TRUE (DispatchUntil ([&] { return emulator->GetState().system.transferMode == 0.0f; }));
    Keep (browser, "install-both-installed");

    // 5. The window's close button hides it; the unit and the editor keep both.
    auto* documentWindow = dynamic_cast<juce::DocumentWindow*> (&browser);
    ASSERT_NE (documentWindow, nullptr);
    ASSERT_NE (documentWindow->getCloseButton(), nullptr);
    ClickOnce (*documentWindow->getCloseButton());
    ASSERT_TRUE (DispatchUntil ([&] { return ! browser.isVisible(); }));
    EXPECT_EQ (Written (kSlot), written) << "nothing wrote the slot again";
    EXPECT_EQ (SlotName (kSlot), kName);
    EXPECT_EQ (SlotName (kFreeSlot), kName);
    int writtenSlots = 0;
    emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) {
        for (const auto& entry : s.nams.written)
            writtenSlots += entry.first != VORT3_EMULATOR_NAMS::kScratchPad ? 1 : 0;
    });
    EXPECT_EQ (writtenSlots, 2) << "only the two chosen slots";
    EXPECT_EQ (emulator->GetState().system.transferMode, 0.0f);
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "t3k-browser-walk-install-closed.png");
}

// An audition as a user meets it: the guidance shows first, "Don't show again" ticked and
// Audition clicked, the model lands in the unit's Scratch Pad and the setting is kept; the
// next audition goes straight on. The tone is then listed under Your Tones > Downloaded,
// and only there: the Favorites section the page opens on says it has none.
TEST_F (Tone3000BrowserWalkRealPointer, AnAuditionPastTheGuidanceFillsTheScratchPadAndYourTonesListTheDownload)
{
    ASSERT_NO_FATAL_FAILURE (OpenThePlexiToneSignedIn ("audition-"));
    auto& view = slot->GetView();
    auto& browser = *slot->GetComponent();
    auto& models = view.GetAssetPage()->GetModelsPanel();
    auto& settings = *services->m_globalConfiguration;
    ASSERT_EQ (view.auditionGuidance, Tone3000View::EVERY);

    ClickOnce (models.GetRow (0)->GetAuditionButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetGuidancePanel() != nullptr && view.GetGuidancePanel()->isShowing(); }));
    auto& never = *view.GetGuidancePanel()->choices[Tone3000View::NEVER];
    ClickOnce (never);
    ASSERT_TRUE (DispatchUntil ([&] { return never.getToggleState(); }));
    Keep (browser, "audition-guidance");
    EXPECT_EQ (Written (VORT3_EMULATOR_NAMS::kScratchPad), nullptr) << "nothing is sent before the answer";
    ClickOnce (view.GetGuidancePanel()->auditionButton);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetGuidancePanel() == nullptr; }));
    ASSERT_TRUE (DispatchUntil ([&] { return Written (VORT3_EMULATOR_NAMS::kScratchPad) != nullptr && ! view.busy; }, 60000));
    EXPECT_STREQ (Written (VORT3_EMULATOR_NAMS::kScratchPad)->name, "Plexi Crunch A2");
    EXPECT_EQ (view.auditionGuidance, Tone3000View::NEVER);
    EXPECT_EQ (settings.m_tone3000AuditionGuidance, "never");

    // Never again: the second audition downloads at once.
    const auto files = [&] {
        int n = 0;
        const auto log = PeerLog (*peer);
        for (const auto& entry : *log.getArray())
            n += entry["event"].toString() == "file" && (int) entry["id"] == 1001 && (bool) entry["ok"] ? 1 : 0;
        return n;
    };
    ASSERT_EQ (files(), 1);
    ClickOnce (models.GetRow (0)->GetAuditionButton());
    ASSERT_TRUE (DispatchUntil ([&] { return files() == 2 && ! view.busy; }, 60000));
    EXPECT_EQ (view.GetGuidancePanel(), nullptr);

    // Your Tones opens on Favorites, which holds none; Downloaded lists the plexi tone.
    auto& yours = view.GetYourTonesPage();
    ClickOnce (view.GetNav().GetTabButton (3));
    ASSERT_TRUE (DispatchUntil ([&] {
        return view.GetPage() == Tone3000View::YOUR_TONES_PAGE && ! yours.GetResults().IsLoading() && yours.isShowing();
    }, 60000));
    EXPECT_EQ (yours.GetSections().GetSelected(), 0);
    EXPECT_EQ (yours.GetResults().GetNumRows(), 0);
    ClickOnce (*yours.GetSections().GetChip (2));
    ASSERT_TRUE (DispatchUntil ([&] {
        return yours.GetSections().GetSelected() == 2 && ! yours.GetResults().IsLoading() && yours.GetResults().GetNumRows() == 1
               && yours.GetResults().GetRow (0)->isShowing();
    }, 60000));
    EXPECT_EQ (yours.GetResults().GetRow (0)->GetTone().title, "Peer Plexi Crunch");
    Keep (browser, "your-tones-downloaded");
}

namespace
{
struct Tone3000BrowserFailedExchangeWalkRealPointer : Tone3000BrowserWalkRealPointer
{
    Tone3000BrowserFailedExchangeWalkRealPointer() { peerOptions = { "--fail-token=400" }; }
};
} // namespace

// The browser comes back with a code, but the service refuses to exchange it: the page the
// browser shows says "Not signed in" with the service's reason, never "You're all set", and
// the window stays signed out.
TEST_F (Tone3000BrowserFailedExchangeWalkRealPointer, AFailedCodeExchangeShowsNotSignedInWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE (OpenTheBrowser());
    auto& view = slot->GetView();
    ClickOnce (view.GetNav().GetAccountButton());
    ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }, 90000));
    const auto page = pages.LastPage (0);
    EXPECT_NE (page.find ("<h1>Not signed in</h1>"), std::string::npos) << page;
    EXPECT_NE (page.find ("The code could not be exchanged."), std::string::npos) << page;
    EXPECT_EQ (page.find ("all set"), std::string::npos) << page;
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetPage() == Tone3000View::MESSAGE_PAGE && ! view.busy; }, 60000));
    EXPECT_EQ (view.GetMessagePanel().message, "Sign-in failed: The code could not be exchanged.");
    EXPECT_FALSE (view.GetClient().isConnected());
    EXPECT_TRUE (view.GetUser().username.isEmpty());
    int failed = 0;
    const auto log = PeerLog (*peer);
    for (const auto& entry : *log.getArray())
        failed += entry["event"].toString() == "token" && (bool) entry["failed"] ? 1 : 0;
    EXPECT_EQ (failed, 1) << "one exchange asked, none retried";
    Keep (*slot->GetComponent(), "exchange-failed");
}
