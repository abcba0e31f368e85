#include "capture/kit/KitFields.h"
#include "capture/kit/Session.h"
#include "core/Clock.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/CaptureRow.h"
#include "capture/tabs/SetupPage.h"
#include "capture/tabs/TonePackPage.h"
#include "capture/upload/SaveUploadPage.h"
#include "capture/view/AuditionBody.h"
#include "capture/view/Confetti.h"
#include "capture/view/HelpBody.h"
#include "capture/view/SceneCheckBody.h"
#include "capture/view/SettingLevelsBody.h"
#include "device/emulator/Vort3EmulatorNamStore.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/picker/PickerWindow.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "support/OffscreenRendering.h"
#include "support/T3kPeerFixture.h"

#include <gtest/gtest.h>

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>

// Last: the X headers define KeyPress and None as macros.
#include "support/CaptureWalkRig.h"

namespace
{
struct NamCaptureWalkRealPointer : ::testing::Test
{
    void SetUp() override
    {
        if (! rig.pointer.IsAvailable() || ! lfrender::HasDisplay())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        juce::String why;
        if (! (onHostSettings ? rig.StartPeerInSettings (why) : rig.StartWeb (why)))
            GTEST_SKIP() << why;
        ASSERT_TRUE (rig.OpenTool());
    }

    /** The session's first row installed from its Install button into slot 3 through the
        device's slot picker; true once the emulator holds a model of that name. */
    bool InstallsIntoASlot (const juce::String& name, const juce::String& shot)
    {
        rig.dm->RefreshNamModels();
        if (! Reached ("slots-read", [&] {
                juce::Array<NAM_SLOT_INFO> slots;
                rig.dm->GetNamSlots (slots);
                return slots.size() > 2;
            }))
            return false;
        auto* install = RowButton ("Install");
        if (install == nullptr)
            return false;
        rig.Click (*install);
        auto* picker = dynamic_cast<PickerWindow*> (rig.Window()->GetContent());
        if (picker == nullptr
            || ! Reached ("slot-picker", [&] { return picker->isShowing() && picker->GetList() != nullptr && picker->GetList()->GetCell (2) != nullptr; }))
            return false;
        Shot (shot);
        // The picker ignores a choice in its first moments by the program's clock, the rig's
        // manual one here: it has to have moved on by then, as a person's does.
        const auto shownAt = Clock::Get().Now();
        if (! Reached ("picker-settled", [&] { return Clock::ElapsedSince (shownAt) > 2 * PickerWindow::kOpeningClickMs; }))
            return false;
        juce::String slotName;
        {
            juce::Array<NAM_SLOT_INFO> slots;
            rig.dm->GetNamSlots (slots);
            slotName = ReadNamSlotTexts (slots[2]).name.trim();
        }
        const bool overwrites = slotName.isNotEmpty() && slotName != "<EMPTY>";
        const auto asked = rig.dialogs.GetShown().size();
        rig.Click (*picker->GetList()->GetCell (2));
        if (overwrites)
            rig.dialogs.AnswerNext (true); // the installer asks before it overwrites a capture
        rig.Click (*picker->GetSaveButton());
        if (! Reached ("installed", [&] {
                for (int slot = 0; slot < 128; ++slot)
                    if (rig.WrittenNam (slot) == name)
                        return true;
                return false;
            })
            || ! Reached ("picker-gone", [&] { return ! picker->isShowing(); }))
            return false;
        bool questioned = false;
        for (size_t i = asked; i < rig.dialogs.GetShown().size(); ++i)
            questioned = questioned || rig.dialogs.GetShown()[i].text.contains ("overwrite");
        EXPECT_EQ (questioned, overwrites) << "an overwrite question only for a slot that holds a capture";
        return true;
    }

    /** From the Setup tab on to the Capture tab, where the make and model are typed; true
        once the session holds them. */
    bool OnToCaptureAs (const juce::String& make, const juce::String& model)
    {
        auto& view = rig.View();
        rig.Click (SetupButton ("Next: Capture"));
        if (! Reached ("setup-next", [&] { return view.GetCurrentTab() == NamCaptureView::CAPTURE; }))
            return false;
        auto& page = view.GetCapturePage();
        if (! rig.TypeInto (page.GetMakeEditor(), make) || ! rig.TypeInto (page.GetModelEditor(), model))
            return false;
        return Reached ("make-model", [&] { return view.GetSession().make == make && view.GetSession().model == model; });
    }

    /** From the Capture tab on to the Tone Pack tab, where the pack's title and description
        are typed; true once the session holds them. */
    bool TypesThePack (const juce::String& title, const juce::String& description)
    {
        auto& view = rig.View();
        rig.Click (view.GetCapturePage().GetNextButton());
        if (! Reached ("capture-next", [&] { return view.GetCurrentTab() == NamCaptureView::TONE_PACK; }))
            return false;
        auto& pack = view.GetTonePackPage();
        if (! rig.TypeInto (pack.GetTitle(), title) || ! rig.TypeInto (pack.GetDescription(), description))
            return false;
        return Reached ("pack-typed", [&] { return view.GetSession().PackTitle() == title && view.GetSession().description == description; });
    }

    /** Sign Out from the account chip's menu, shown for real; true once signed out. */
    bool SignsOutThroughTheChip (juce::Component& chip, const juce::String& shot)
    {
        auto& view = rig.View();
        juce::Component* item = nullptr;
        rig.Click (chip);
        if (! Reached ("account-menu", [&] {
                item = view.IsAccountMenuOpen() ? MenuItem ("Sign Out") : nullptr;
                return item != nullptr;
            }))
            return false;
        Shot (shot);
        // The framework takes no release on a menu in its first 250 ms, whatever the events.
        const auto shown = juce::Time::getMillisecondCounter();
        pointer().MoveTo (*item, item->getLocalBounds().getCentre());
        rig.Until ([&] { return juce::Time::getMillisecondCounter() > shown + 400; });
        pointer().Press();
        pointer().Release();
        return Reached ("signed-out", [&] { return ! view.IsSignedIn() && ! view.IsAccountMenuOpen() && view.GetSignInButton().isShowing(); });
    }

    /** Takes the picture and checks that it was written. */
    void Shot (const juce::String& name)
    {
        const auto file = rig.Shot (name);
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    /** Waits for the step's outcome; on a time-out the picture shows where the walk stood. */
    bool Reached (const char* step, const std::function<bool()>& done)
    {
        if (rig.Until (done))
            return true;
        rig.Shot (juce::String ("timed-out-") + step);
        for (const auto& shown : rig.dialogs.GetShown())
            ADD_FAILURE() << "the desktop dialog \"" << shown.title << "\" said: " << shown.text;
        return false;
    }

    juce::Button& SetupButton (const juce::String& textStart)
    {
        auto* button = FindButton (rig.View().GetSetupPage(), textStart);
        EXPECT_NE (button, nullptr) << textStart;
        return button != nullptr ? *button : rig.View().GetSignInButton();
    }

    /** The first button of the Save / Upload tab whose text starts so, once it shows. */
    juce::Button* RowButton (const juce::String& textStart)
    {
        juce::Button* button = nullptr;
        rig.Until ([&] {
            button = FindButton (rig.View().GetSaveUploadPage(), textStart);
            return button != nullptr && button->isShowing();
        });
        return button;
    }

    /** The top dialog's button of that label, or null. */
    juce::Button* DialogButton (const juce::String& label)
    {
        if (auto* top = rig.View().GetTopDialog())
            for (int i = 0; i < top->GetButtonCount(); ++i)
                if (top->GetButton (i)->getButtonText() == label)
                    return top->GetButton (i);
        return nullptr;
    }

    /** One dialog shows, titled so (an empty title for the card without one). */
    bool DialogShows (const char* step, const juce::String& title)
    {
        const bool shown = Reached (step, [&] {
            auto* top = rig.View().GetTopDialog();
            return rig.View().GetDialogCount() == 1 && top->isShowing() && top->hasKeyboardFocus (true);
        });
        if (shown)
        {
            EXPECT_EQ (rig.View().GetTopDialog()->GetTitle(), title) << step;
        }
        return shown;
    }

    bool NoDialog (const char* step)
    {
        return Reached (step, [&] { return rig.View().GetDialogCount() == 0; });
    }

    int DeviceScene() { return rig.emulator.GetState().edit.currentScene; }

    /** The open menu's item of that text; null while none shows. */
    static juce::Component* MenuItem (const juce::String& text)
    {
        auto* menu = juce::Component::getCurrentlyModalComponent();
        const auto items = menu != nullptr ? menu->getChildren() : juce::Array<juce::Component*>();
        const auto it = std::find_if (items.begin(), items.end(), [&] (juce::Component* c) {
            auto* handler = c->getAccessibilityHandler();
            return c->isShowing() && c->getHeight() > 0 && handler != nullptr && handler->getTitle() == text;
        });
        return it != items.end() ? *it : nullptr;
    }

    XServerPointer& pointer() { return rig.pointer; }

    CaptureWalkRig rig;
    /** The service comes from the settings naming the npm peer, not from the rig's stand-in. */
    bool onHostSettings = false;
};
} // namespace

// A user's whole way through the tool with the X pointer and keys, on the emulated unit and
// its audio, against the TONE3000 stand-in: sign in through the header (the browser goes
// through the OAuth peer), Apply, the setting-levels help, the scene question (Escape, then
// Continue), a level test and two captures, the Tone Pack typed, Upload & Train (the
// recordings PUT on s3rver, the trainings done at their first poll), the training log, an
// audition into the emulator's NAM Scratch Pad and an install into a slot, sign out through
// the account chip, Help, and Exit, which gives the device the user's own settings back.
// A picture of each step goes to the shots folder.
TEST_F (NamCaptureWalkRealPointer, SignsInCapturesTrainsAuditionsInstallsAndSignsOut)
{
    auto& view = rig.View();
    auto& session = view.GetSession();
    Shot ("01-setup");

    // Sign in: while the browser has the page, the header waits on it.
    rig.pages.hold = true;
    rig.Click (view.GetSignInButton());
    ASSERT_TRUE (Reached ("browser", [&] { return view.IsSigningIn() && rig.pages.IsHolding(); }));
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Cancel");
    Shot ("02-signing-in");
    rig.pages.hold = false;
    rig.pages.Release();
    auto* chip = dynamic_cast<NamCaptureView::AccountChip*> (&view.GetAccountChip());
    ASSERT_NE (chip, nullptr);
    ASSERT_TRUE (Reached ("signed-in", [&] {
        return view.IsSignedIn() && view.GetAccount().id == CaptureWalkRig::kUserId && chip->isShowing()
               && chip->accountName == "walker" && chip->GetAvatar().GetImage().isValid();
    }));
    EXPECT_FALSE (view.GetSignInButton().isVisible());
    Shot ("03-signed-in");

    rig.Click (SetupButton ("Apply Settings"));
    ASSERT_TRUE (Reached ("apply", [&] { return session.settingsApplied; }));
    EXPECT_TRUE (rig.stepped->IsRestoreNeeded()) << "the device holds the capture settings now";
    EXPECT_TRUE (session.gainSupported) << "firmware 33.4 offers the recording gain";
    Shot ("04-applied");

    ASSERT_TRUE (OnToCaptureAs ("Fender", "Twin"));
    auto& page = view.GetCapturePage();

    // The levels help, closed by a click beside its card.
    rig.Click (page.GetHelpButton());
    ASSERT_TRUE (DialogShows ("levels", {}));
    auto* levels = view.GetTopDialog();
    EXPECT_NE (dynamic_cast<NamCaptureView::SettingLevelsBody*> (levels->GetBody()), nullptr);
    Shot ("05-setting-levels");
    rig.Click (*levels, levels->GetCardBounds().getBottomLeft() + juce::Point<int> (0, 30));
    ASSERT_TRUE (NoDialog ("levels-closed"));

    // Scene 3 on the device: the test asks first. Escape cancels; Continue loads Scene 1 and
    // runs the test.
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 2; });
    ASSERT_TRUE (Reached ("scene-3", [&] { return view.m_listener->namCaptureGetScene (view) == 2; }));
    rig.Click (page.GetTestButton());
    ASSERT_TRUE (DialogShows ("scene-question", "SELECT A CAPTURE SCENE"));
    auto* sceneBody = dynamic_cast<NamCaptureView::SceneCheckBody*> (view.GetTopDialog()->GetBody());
    ASSERT_NE (sceneBody, nullptr);
    EXPECT_TRUE (sceneBody->GetText().GetText().endsWith ("Scene 3 appears to be selected."));
    Shot ("06-scene-check");
    pointer().TapKey (XK_Escape);
    ASSERT_TRUE (NoDialog ("scene-escape"));
    EXPECT_EQ (page.GetState(), ncu::CapturePage::IDLE) << "Escape cancels the test";
    EXPECT_EQ (DeviceScene(), 2);
    rig.Click (page.GetTestButton());
    ASSERT_TRUE (DialogShows ("scene-question-again", "SELECT A CAPTURE SCENE"));
    auto* continueButton = DialogButton ("Continue");
    ASSERT_NE (continueButton, nullptr);
    sceneBody = dynamic_cast<NamCaptureView::SceneCheckBody*> (view.GetTopDialog()->GetBody());
    ASSERT_NE (sceneBody, nullptr);
    EXPECT_TRUE (sceneBody->LoadsScene1());
    rig.Click (*continueButton);
    ASSERT_TRUE (Reached ("level-test", [&] {
        return view.GetDialogCount() == 0 && DeviceScene() == 0 && page.GetState() == ncu::CapturePage::IDLE && page.AreLevelsOk()
               && view.m_listener->namCaptureGetScene (view) == 0; // polled back, so the capture does not ask again
    }));
    Shot ("07-level-tested");

    rig.Click (page.GetStartButton());
    ASSERT_TRUE (Reached ("capture-1", [&] { return page.GetState() == ncu::CapturePage::IDLE && session.captures[0].status == ncu::kNotTrained; }));
    EXPECT_EQ (page.GetHeading(), "Capture 1");
    rig.Click (page.GetAddButton());
    ASSERT_TRUE (Reached ("add-capture", [&] { return session.captures.size() == 2 && session.selectedRow == 1 && page.GetRow (1) != nullptr; }));
    // Issue 139: the new row copied the first one's settings and so its name, flagged as used
    // at once. It is offered a free one, and the heading names it.
    const auto firstName = session.CaptureName (0);
    ASSERT_TRUE (firstName.isNotEmpty());
    EXPECT_EQ (page.GetRow (1)->GetNameEditor().getText(), firstName + " 2");
    EXPECT_EQ (page.GetDuplicates(), 0);
    EXPECT_TRUE (ncu::GetTip (page.GetRow (1)->GetNameEditor()).isEmpty()) << "not flagged as used";
    EXPECT_EQ (page.GetHeading(), "Capture 2");
    Shot ("07b-added-capture");
    // The user gives it a name of its own.
    ASSERT_TRUE (rig.TypeInto (page.GetRow (1)->GetNameEditor(), "Fender Twin Lead"));
    pointer().TapKey (XK_Return);
    ASSERT_TRUE (Reached ("rename", [&] { return session.captures[1].name == "Fender Twin Lead" && page.GetDuplicates() == 0; }));
    rig.Click (page.GetStartButton());
    // No level test since the last capture: the tab asks first.
    ASSERT_TRUE (DialogShows ("levels-question", "LEVELS NOT CHECKED"));
    rig.Click (*DialogButton ("Capture Anyway"));
    ASSERT_TRUE (Reached ("capture-2", [&] { return page.GetState() == ncu::CapturePage::IDLE && session.captures[1].status == ncu::kNotTrained; }));
    EXPECT_EQ (session.CountRecorded(), 2);
    Shot ("08-two-captures");

    // Shift-click on the second row's Listen saves that take as a WAV file, without playing it.
    const auto take = rig.home.folder.Get().getChildFile ("Twin Lead take.wav");
    rig.dialogs.ChooseNext (take);
    pointer().HoldShift (true);
    rig.Click (page.GetRow (1)->GetListen());
    pointer().HoldShift (false);
    const auto& recording = *session.captures[1].recording;
    ASSERT_TRUE (Reached ("take-saved", [&] {
        auto stream = take.createInputStream();
        if (stream == nullptr)
            return false;
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));
        return reader != nullptr && reader->lengthInSamples == recording.getNumSamples()
               && (int) reader->numChannels == recording.getNumChannels();
    }));
    ASSERT_FALSE (rig.dialogs.GetShown().empty());
    EXPECT_EQ (rig.dialogs.GetShown().back().kind, "chooser");
    EXPECT_TRUE (rig.dialogs.GetShown().back().start.getFileName().contains ("Fender Twin Lead"))
        << "the chooser offers the row's name: " << rig.dialogs.GetShown().back().start.getFullPathName();
    EXPECT_EQ (page.GetState(), ncu::CapturePage::IDLE) << "a Shift-click doesn't play";

    ASSERT_TRUE (TypesThePack ("Walk Twin Pack", "Two takes of a clean Twin"));
    auto& pack = view.GetTonePackPage();
    EXPECT_EQ (session.MakesModels(), juce::StringArray ("Fender Twin"));
    Shot ("09-tone-pack");

    rig.Click (pack.GetNext());
    ASSERT_TRUE (Reached ("pack-next", [&] { return view.GetCurrentTab() == NamCaptureView::SAVE_UPLOAD; }));
    auto& upload = view.GetSaveUploadPage();
    EXPECT_EQ (upload.GetShownTitle(), "Walk Twin Pack");
    Shot ("10-save-upload");

    // Upload & Train: the question, then the recordings to s3rver, the pack and the trainings;
    // the second held at epoch 120 while the first, trained, shows its log.
    rig.Click (upload.GetUploadButton());
    ASSERT_TRUE (DialogShows ("upload-question", "UPLOAD & TRAIN"));
    Shot ("11-upload-question");
    rig.holdTrainings = true;
    rig.Click (*DialogButton ("Upload & Train"));
    ASSERT_TRUE (Reached ("training", [&] {
        return session.captures.size() == 2 && session.captures[0].status == ncu::kTrained
               && session.captures[1].status == ncu::kTraining && session.captures[1].epoch == 120
               && session.captures[1].epochs == 400 && FindButton (upload, "Log") != nullptr && FindButton (upload, "Log")->isShowing();
    }));
    // Issue 116: each recording goes to the storage once (twice at most, should its ticket
    // have run out before Upload & Train), never again and again after every reply.
    const auto tickets = CountOf (PeerLog (*rig.peer), "uploads");
    const int storagePuts = StoragePuts (*rig.peer);
    EXPECT_GE (tickets, 1);
    EXPECT_LE (storagePuts, 4);
    EXPECT_GE (storagePuts, 2);
    EXPECT_EQ (rig.CountSent ("POST", "/api/v1/uploads"), tickets);
    EXPECT_EQ (rig.CountSent ("POST", "/api/v1/tones"), 1);
    EXPECT_EQ (rig.CountSent ("POST", "/api/v1/trainings"), 1);
    Shot ("12-training");
    rig.Click (*FindButton (upload, "Log"));
    ASSERT_TRUE (Reached ("log", [&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    Shot ("13-training-log");
    pointer().TapKey (XK_Escape);
    ASSERT_TRUE (NoDialog ("log-closed"));

    rig.holdTrainings = false;
    ASSERT_TRUE (DialogShows ("trained", "TRAINING COMPLETE!"));
    ASSERT_EQ (session.existing.size(), 2u) << "the trained captures belong to the pack now";
    Shot ("14-training-complete");
    // The burst runs on the rig's clock, which moves only while the walk waits: let it end,
    // or every later step shares the loop with its frames.
    ASSERT_TRUE (Reached ("confetti-over", [&] { return ! view.GetConfetti().IsAnimating(); }));
    rig.Click (*DialogButton ("OK"));
    ASSERT_TRUE (NoDialog ("trained-closed"));

    // Audition: the guidance on the device's scene; Scene 6 chosen there, then the Scratch Pad.
    auto* audition = RowButton ("Audition");
    ASSERT_NE (audition, nullptr);
    rig.Click (*audition);
    ASSERT_TRUE (DialogShows ("audition", {}));
    auto& guidance = *view.GetTopDialog();
    auto* auditionBody = dynamic_cast<NamCaptureView::AuditionBody*> (guidance.GetBody());
    ASSERT_NE (auditionBody, nullptr);
    EXPECT_EQ (auditionBody->GetSelectedScene(), 1) << "Scene 1, where the test left the device";
    rig.Click (*auditionBody, auditionBody->GetSceneButton (1).getCentre());
    ASSERT_TRUE (Reached ("scene-6", [&] { return DeviceScene() == 5; }));
    Shot ("15-audition");
    rig.Click (*guidance.GetButton (1));
    ASSERT_TRUE (Reached ("scratch-pad", [&] { return rig.WrittenNam (VORT3_EMULATOR_NAMS::kScratchPad).isNotEmpty(); }));
    EXPECT_EQ (rig.WrittenNam (VORT3_EMULATOR_NAMS::kScratchPad), "Fender Twin");

    // Install: the device's slot picker opens in the window; the slot chosen gets the capture.
    ASSERT_TRUE (InstallsIntoASlot ("Fender Twin", "16-install-slot"));

    // Sign out through the account chip's menu, shown for real.
    ASSERT_TRUE (SignsOutThroughTheChip (*chip, "17-account-menu"));
    EXPECT_FALSE (rig.client->isConnected());
    Shot ("18-signed-out");

    rig.Click (view.GetHelpLink());
    ASSERT_TRUE (Reached ("help", [&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    EXPECT_NE (dynamic_cast<NamCaptureView::HelpBody*> (view.GetTopDialog()->GetBody()), nullptr);
    Shot ("19-help");
    pointer().TapKey (XK_Escape);
    ASSERT_TRUE (NoDialog ("help-closed"));

    // The window's close button asks first; Exit gives the device its own settings back.
    rig.Click (*rig.Window()->getCloseButton());
    ASSERT_TRUE (Reached ("exit-question", [&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* exit = DialogButton ("Exit");
    ASSERT_NE (exit, nullptr);
    Shot ("20-exit");
    rig.Click (*exit);
    ASSERT_TRUE (Reached ("closed", [&] { return rig.tools->GetCaptureWindow() == nullptr; }));
    ASSERT_TRUE (Reached ("restored", [&] { return ! rig.stepped->IsRestoreNeeded() && ! rig.stepped->IsRestoring(); }));
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& state) {
        for (const int id : { 132, 50, 58, 54, 102, 8457, 41, 122 })
        {
            const auto key = std::make_pair (1, id);
            EXPECT_EQ (state.params[key].value, (float) (id % 5 + 1)) << "the user's own setting " << id;
        }
    });
}

namespace
{
struct NamCaptureHostsWalkRealPointer : NamCaptureWalkRealPointer
{
    NamCaptureHostsWalkRealPointer() { onHostSettings = true; }

    /** The peer's log entries of that event. */
    std::vector<juce::var> Logged (const char* event)
    {
        std::vector<juce::var> entries;
        const auto log = PeerLog (*rig.peer);
        for (const auto& entry : *log.getArray())
            if (entry["event"].toString() == event)
                entries.push_back (entry);
        return entries;
    }
};
} // namespace

// Issue 116: the tool on the npm peer that the TONE3000_HOST and TONE3000_WEB_SITE settings
// name, with nothing of the service installed by the test: signed in through the header, one
// capture, Upload & Train, the training followed until it is done, its model installed into
// a slot of the device and signed out. The recording reaches the peer's storage once, and the
// training is started from that very upload.
TEST_F (NamCaptureHostsWalkRealPointer, SignsInAtTheHostsOfTheSettingsUploadsEachRecordingOnceAndTrains)
{
    auto& view = rig.View();
    auto& session = view.GetSession();
    auto* client = t3k::Client::instance();
    ASSERT_NE (client, nullptr) << "the TONE3000 window the tool opened owns the client";
    EXPECT_EQ (client->getBaseUrl(), rig.peer->Url());

    rig.Click (view.GetSignInButton());
    auto* chip = dynamic_cast<NamCaptureView::AccountChip*> (&view.GetAccountChip());
    ASSERT_NE (chip, nullptr);
    ASSERT_TRUE (Reached ("signed-in", [&] { return view.IsSignedIn() && view.GetAccount().id == 1 && chip->isShowing(); }));
    EXPECT_EQ (chip->accountName, "peer-user");
    EXPECT_EQ (CountOf (PeerLog (*rig.peer), "token"), 1);
    Shot ("hosts-01-signed-in");

    rig.Click (SetupButton ("Apply Settings"));
    ASSERT_TRUE (Reached ("apply", [&] { return session.settingsApplied; }));
    ASSERT_TRUE (OnToCaptureAs ("Fender", "Twin"));
    auto& page = view.GetCapturePage();
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.currentScene = 0; });
    ASSERT_TRUE (Reached ("scene-1", [&] { return view.m_listener->namCaptureGetScene (view) == 0; }));
    rig.Click (page.GetTestButton());
    ASSERT_TRUE (Reached ("level-test", [&] { return view.GetDialogCount() == 0 && page.GetState() == ncu::CapturePage::IDLE && page.AreLevelsOk(); }));
    rig.Click (page.GetStartButton());
    ASSERT_TRUE (Reached ("capture", [&] { return page.GetState() == ncu::CapturePage::IDLE && session.captures[0].status == ncu::kNotTrained; }));
    Shot ("hosts-02-captured");

    ASSERT_TRUE (TypesThePack ("Peer Twin Pack", "One take of a clean Twin"));
    auto& pack = view.GetTonePackPage();
    rig.Click (pack.GetNext());
    ASSERT_TRUE (Reached ("pack-next", [&] { return view.GetCurrentTab() == NamCaptureView::SAVE_UPLOAD; }));
    auto& upload = view.GetSaveUploadPage();

    rig.Click (upload.GetUploadButton());
    ASSERT_TRUE (DialogShows ("upload-question", "UPLOAD & TRAIN"));
    rig.Click (*DialogButton ("Upload & Train"));
    ASSERT_TRUE (DialogShows ("trained", "TRAINING COMPLETE!"));
    Shot ("hosts-03-training-complete");
    ASSERT_EQ (session.existing.size(), 1u) << "the trained capture belongs to the pack now";
    rig.Click (*DialogButton ("OK"));
    ASSERT_TRUE (NoDialog ("trained-closed"));

    // One ticket and one PUT for the one recording, and the training took that upload.
    const auto tickets = Logged ("uploads");
    const auto trainings = Logged ("trainings");
    EXPECT_EQ (tickets.size(), 1u);
    EXPECT_EQ (StoragePuts (*rig.peer), 1);
    ASSERT_EQ (trainings.size(), 1u);
    ASSERT_EQ (trainings[0]["upload_ids"].size(), 1);
    juce::String putPath;
    for (const auto& entry : Logged ("s3"))
        if (entry["method"].toString() == "PUT")
            putPath = entry["path"].toString();
    EXPECT_EQ (putPath, "/uploads/" + trainings[0]["upload_ids"][0].toString());
    const auto polls = Logged ("training");
    ASSERT_FALSE (polls.empty());
    EXPECT_EQ ((int) polls.back()["step"], 3) << "followed until the training was done";
    const auto tones = Logged ("tone");
    ASSERT_EQ (tones.size(), 1u);
    EXPECT_EQ (tones[0]["title"].toString(), "Peer Twin Pack");
    EXPECT_FALSE ((bool) tones[0]["is_public"]) << "the switch left off makes a private pack";

    // The trained model, downloaded from the peer, into a slot of the device.
    ASSERT_TRUE (InstallsIntoASlot ("Fender Twin", "hosts-04-install-slot"));

    ASSERT_TRUE (SignsOutThroughTheChip (*chip, "hosts-05-account-menu"));
    EXPECT_FALSE (client->isConnected());
    ASSERT_TRUE (rig.Until ([&] { return CountOf (PeerLog (*rig.peer), "revoke") == 2; }));
    Shot ("hosts-06-signed-out");
}
