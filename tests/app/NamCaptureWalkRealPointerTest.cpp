#include "capture/kit/Session.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/CaptureRow.h"
#include "capture/tabs/SetupPage.h"
#include "capture/tabs/TonePackPage.h"
#include "capture/upload/SaveUploadPage.h"

#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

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
        juce::String why;
        if (! rig.StartWeb (why))
            GTEST_SKIP() << why;
        ASSERT_TRUE (rig.OpenTool());
    }

    /** Takes the picture and checks that it was written. */
    void Shot (const juce::String& name)
    {
        const auto file = rig.Shot (name);
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    juce::Button& SetupButton (const juce::String& textStart)
    {
        auto* button = FindButton (rig.View().GetSetupPage(), textStart);
        EXPECT_NE (button, nullptr) << textStart;
        return button != nullptr ? *button : rig.View().GetSignInButton();
    }

    /** Waits for the step's outcome; on a time-out the picture shows where the walk stood. */
    bool Reached (const char* step, const std::function<bool()>& done)
    {
        if (rig.Until (done))
            return true;
        rig.Shot (juce::String ("timed-out-") + step);
        return false;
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

    XServerPointer& pointer() { return rig.pointer; }

    CaptureWalkRig rig;
};
} // namespace

// A user's way through the tool with the X pointer and keys: Apply on Setup, Make and Model
// typed, a level test and two captures on the emulated audio, the Tone Pack's title and
// description typed, then Save / Upload, which shows the pack and both takes; the close
// button's Exit gives the device the user's own settings back.
TEST_F (NamCaptureWalkRealPointer, FromSetupThroughTwoCapturesAndThePackToSaveUpload)
{
    auto& view = rig.View();
    auto& session = view.GetSession();
    Shot ("01-setup");

    rig.Click (SetupButton ("Apply Settings"));
    ASSERT_TRUE (Reached ("apply", [&] { return session.settingsApplied; }));
    EXPECT_TRUE (rig.stepped->IsRestoreNeeded()) << "the device holds the capture settings now";
    EXPECT_TRUE (view.GetTabButton (NamCaptureView::SETUP).done);
    EXPECT_TRUE (session.gainSupported) << "firmware 33.4 offers the recording gain";
    EXPECT_TRUE (session.gainSupported) << "firmware 33.4 offers the recording gain";
    Shot ("02-applied");

    rig.Click (SetupButton ("Next: Capture"));
    ASSERT_TRUE (Reached ("setup-next", [&] { return view.GetCurrentTab() == NamCaptureView::CAPTURE; }));
    auto& page = view.GetCapturePage();
    ASSERT_TRUE (rig.TypeInto (page.GetMakeEditor(), "Fender"));
    ASSERT_TRUE (rig.TypeInto (page.GetModelEditor(), "Twin"));
    ASSERT_TRUE (Reached ("make-model", [&] { return session.make == "Fender" && session.model == "Twin"; }));
    Shot ("03-capture-tab");

    rig.Click (page.GetTestButton());
    ASSERT_TRUE (Reached ("level-test", [&] { return page.GetState() == ncu::CapturePage::IDLE && page.AreLevelsOk(); }));
    Shot ("04-level-tested");

    rig.Click (page.GetStartButton());
    ASSERT_TRUE (Reached ("capture-1", [&] { return page.GetState() == ncu::CapturePage::IDLE && session.captures[0].status == ncu::kNotTrained; }));
    rig.Click (page.GetAddButton());
    ASSERT_TRUE (Reached ("add-capture", [&] { return session.captures.size() == 2 && session.selectedRow == 1; }));
    // The new row takes the same automatic name: the user gives it its own.
    ASSERT_TRUE (rig.TypeInto (page.GetRow (1)->GetNameEditor(), "Fender Twin Lead"));
    pointer().TapKey (XK_Return);
    ASSERT_TRUE (Reached ("rename", [&] { return session.captures[1].name == "Fender Twin Lead" && page.GetDuplicates() == 0; }));
    rig.Click (page.GetStartButton());
    // No level test since the last capture: the tab asks first.
    ASSERT_TRUE (Reached ("levels-question", [&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    EXPECT_EQ (view.GetTopDialog()->GetTitle(), "LEVELS NOT CHECKED");
    rig.Click (*view.GetTopDialog()->GetButton (1));
    ASSERT_TRUE (Reached ("capture-2", [&] { return page.GetState() == ncu::CapturePage::IDLE && session.captures[1].status == ncu::kNotTrained; }));
    EXPECT_EQ (session.CountRecorded(), 2);
    EXPECT_TRUE (view.GetTabButton (NamCaptureView::CAPTURE).done);
    Shot ("05-two-captures");

    rig.Click (page.GetNextButton());
    ASSERT_TRUE (Reached ("capture-next", [&] { return view.GetCurrentTab() == NamCaptureView::TONE_PACK; }));
    auto& pack = view.GetTonePackPage();
    ASSERT_TRUE (rig.TypeInto (pack.GetTitle(), "Walk Twin Pack"));
    ASSERT_TRUE (rig.TypeInto (pack.GetDescription(), "Two takes of a clean Twin"));
    ASSERT_TRUE (Reached ("pack-typed", [&] { return session.PackTitle() == "Walk Twin Pack" && session.description == "Two takes of a clean Twin"; }));
    EXPECT_EQ (session.MakesModels(), juce::StringArray ("Fender Twin"));
    Shot ("06-tone-pack");

    rig.Click (pack.GetNext());
    ASSERT_TRUE (Reached ("pack-next", [&] { return view.GetCurrentTab() == NamCaptureView::SAVE_UPLOAD; }));
    auto& upload = view.GetSaveUploadPage();
    EXPECT_EQ (upload.GetShownTitle(), "Walk Twin Pack");
    EXPECT_TRUE (upload.GetUploadButton().isShowing());
    Shot ("07-save-upload");

    // The window's close button asks first; Exit gives the device its own settings back.
    rig.Click (*rig.Window()->getCloseButton());
    ASSERT_TRUE (Reached ("exit-question", [&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* exit = DialogButton ("Exit");
    ASSERT_NE (exit, nullptr);
    Shot ("08-exit");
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

