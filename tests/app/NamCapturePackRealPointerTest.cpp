#include "capture/tabs/SetupPage.h"
#include "capture/view/PackPickerBody.h"
#include "support/CapturePacksRig.h"
#include "support/CaptureWindowRig.h"
#include "support/OffscreenRendering.h"
#include "t3k/WallClock.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"
#undef KeyPress

#include <gtest/gtest.h>

namespace
{
using Catalogue = PackCatalogue;

/** The capture window on the emulator, signed in to the stand-in, driven by the X pointer. */
struct NamCapturePackRealPointer : ::testing::Test
{
    void SetUp() override
    {
        if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        rig.server.SetHandler ([this] (const LoopbackHttpServer::Request& r) { return catalogue.Answer (r); });
        rig.Open();
        ASSERT_NE (rig.Window(), nullptr);
        ASSERT_TRUE (rig.RunUntil ([&] { return rig.Window()->isShowing() && rig.Window()->getPeer() != nullptr; }));
        rig.Window()->toFront (true);
        auto* client = t3k::Client::instance();
        ASSERT_NE (client, nullptr);
        client->setTokens ({ "SECRET-access", "SECRET-refresh", t3k::WallClock::get().nowMs() + 3600000 }, true);
        ASSERT_TRUE (rig.RunUntil ([&] { return rig.View().IsSignedIn(); }));
    }

    /** The guard's turns and the framework's, with the X connection woken while waiting. */
    bool Until (const std::function<bool()>& condition)
    {
        return pointer.Until ([&] {
            rig.Turn();
            return condition();
        });
    }

    /** A single click, once the control takes clicks; presses a double-click time apart. */
    void Click (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        Until ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                       > juce::MouseEvent::getDoubleClickTimeout() + 50
                   && c.isEnabled() && c.isShowing();
        });
        pointer.Press();
        pointer.Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }

    // Before the rig: the server's threads may still ask it while the rig goes.
    PackCatalogue catalogue;
    CaptureWindowRig rig;
    XServerPointer pointer;
};
} // namespace

// Setup's "Choose Tone Pack…" opens the picker, a search typed on the keyboard lists the
// matching packs, the row under the pointer lights up and a click on it loads that pack.
TEST_F (NamCapturePackRealPointer, ChoosesAPackFromSetupBySearchAndClick)
{
    auto& view = rig.View();
    catalogue.Created ("", Catalogue::Page ({ Catalogue::Tone (1, "Clean Twin", "amp"),
                                              Catalogue::Tone (2, "Lead Plexi", "amp-cab", "nam", "\"models_count\": 2"),
                                              Catalogue::Tone (3, "Lead IR", "amp", "ir") }));
    catalogue.Created ("lead", Catalogue::Page ({ Catalogue::Tone (2, "Lead Plexi", "amp-cab", "nam", "\"models_count\": 2"),
                                                  Catalogue::Tone (3, "Lead IR", "amp", "ir"),
                                                  Catalogue::Tone (4, "Lead Fuzz", "pedal") }));
    catalogue.Pack (2, LoopbackHttpServer::Reply::Json (200, Catalogue::Tone (2, "Lead Plexi", "amp-cab")),
                    { "{\"id\": 21, \"name\": \"Lead 1\", \"model_url\": \"https://models.invalid/21.nam\"}",
                      "{\"id\": 22, \"name\": \"Lead 2\", \"model_url\": \"https://models.invalid/22.nam\"}" });

    auto* existing = FindButton (view.GetSetupPage(), "Edit/Add To Existing");
    ASSERT_NE (existing, nullptr);
    Click (*existing);
    ASSERT_TRUE (Until ([&] { return view.GetSession().activity == 1; }));
    auto* choose = FindButton (view.GetSetupPage(), "Choose Tone Pack");
    ASSERT_NE (choose, nullptr);
    ASSERT_TRUE (Until ([&] { return choose->isShowing(); }));
    Click (*choose);

    NamCaptureView::PackPickerBody* picker = nullptr;
    ASSERT_TRUE (Until ([&] {
        auto* top = view.GetTopDialog();
        picker = top != nullptr ? dynamic_cast<NamCaptureView::PackPickerBody*> (top->GetBody()) : nullptr;
        return picker != nullptr && picker->isShowing() && picker->GetPacks().size() == 2;
    }));

    Click (picker->GetSearch());
    ASSERT_TRUE (Until ([&] { return picker->GetSearch().hasKeyboardFocus (true); }));
    pointer.Type ("lead");
    ASSERT_TRUE (Until ([&] {
        return picker->GetPendingLoads() == 0 && ! picker->IsSearchPending() && picker->GetPacks().size() == 2
               && picker->GetPacks()[1].id == 4;
    }));
    EXPECT_EQ (picker->GetSearch().getText(), "lead");

    auto& list = picker->GetList();
    pointer.MoveTo (list, { 300, NamCaptureView::PackPickerBody::kRowHeight / 2 });
    ASSERT_TRUE (Until ([&] { return list.GetHoveredRow() == 0; }));
    Click (list, { 300, NamCaptureView::PackPickerBody::kRowHeight / 2 });
    ASSERT_TRUE (Until ([&] { return view.GetSession().existingToneId == 2; }));
    EXPECT_EQ (view.GetDialogCount(), 0);
    auto& s = view.GetSession();
    EXPECT_EQ (s.loadedTitle, "Lead Plexi");
    ASSERT_EQ (s.existing.size(), 2u);
    EXPECT_EQ (s.existing[1].name, "Lead 2");
    EXPECT_TRUE (s.withCab);
    EXPECT_FALSE (choose->isVisible()) << "the Setup tab shows the loaded pack";

    // Opened again, the search box has the keys at once and Escape leaves it.
    view.ChooseTonePack();
    ASSERT_TRUE (Until ([&] {
        auto* top = view.GetTopDialog();
        picker = top != nullptr ? dynamic_cast<NamCaptureView::PackPickerBody*> (top->GetBody()) : nullptr;
        return picker != nullptr && picker->GetSearch().hasKeyboardFocus (true);
    }));
    pointer.Type ("x");
    ASSERT_TRUE (Until ([&] { return picker->GetSearch().getText() == "x"; }));
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (Until ([&] { return view.GetDialogCount() == 0; }));
    EXPECT_EQ (view.GetSession().existingToneId, 2);
}

// Leaving Setup for an existing pack not chosen yet: a click on the Capture tab asks for
// the pack and opens nothing, and the question's button opens the picker. With a pack
// chosen, its remove button goes back to a new pack, and the Capture tab then opens at once.
TEST_F (NamCapturePackRealPointer, TheCaptureTabAsksForTheExistingPackUntilItIsChosenOrRemoved)
{
    auto& view = rig.View();
    catalogue.Created ("", Catalogue::Page ({ Catalogue::Tone (1, "Clean Twin", "amp") }));
    catalogue.Pack (1, LoopbackHttpServer::Reply::Json (200, Catalogue::Tone (1, "Clean Twin", "amp")),
                    { "{\"id\": 11, \"name\": \"Twin 1\", \"model_url\": \"https://models.invalid/11.nam\"}" });
    auto* existing = FindButton (view.GetSetupPage(), "Edit/Add To Existing");
    ASSERT_NE (existing, nullptr);
    Click (*existing);
    ASSERT_TRUE (Until ([&] { return view.GetSession().activity == 1; }));
    auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
    ASSERT_NE (apply, nullptr);
    Click (*apply);
    ASSERT_TRUE (Until ([&] { return view.GetSession().settingsApplied && ! view.IsTabLocked (NamCaptureView::CAPTURE); }));

    Click (view.GetTabButton (NamCaptureView::CAPTURE));
    ASSERT_TRUE (Until ([&] { return view.GetTopDialog() != nullptr && view.GetTopDialog()->isShowing(); }));
    EXPECT_EQ (view.GetTopDialog()->GetTitle(), "CHOOSE A TONE PACK");
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP);
    lfrender::KeepForALook (rig.Window()->createComponentSnapshot (rig.Window()->getLocalBounds()), "nam-capture-choose-pack-question.png");
    auto* choose = FindButton (*view.GetTopDialog(), "Choose Tone Pack");
    ASSERT_NE (choose, nullptr);
    Click (*choose);
    NamCaptureView::PackPickerBody* picker = nullptr;
    ASSERT_TRUE (Until ([&] {
        auto* top = view.GetTopDialog();
        picker = top != nullptr ? dynamic_cast<NamCaptureView::PackPickerBody*> (top->GetBody()) : nullptr;
        return picker != nullptr && picker->isShowing() && picker->GetPacks().size() == 1 && view.GetDialogCount() == 1;
    }));
    Click (picker->GetList(), { 300, NamCaptureView::PackPickerBody::kRowHeight / 2 });
    ASSERT_TRUE (Until ([&] { return view.GetSession().existingToneId == 1 && view.GetDialogCount() == 0; }));
    EXPECT_EQ (view.GetCurrentTab(), NamCaptureView::SETUP) << "choosing the pack opens no tab";

    auto* remove = FindButton (view.GetSetupPage(), juce::String (juce::CharPointer_UTF8 ("\xc3\x97")));
    ASSERT_NE (remove, nullptr);
    ASSERT_TRUE (Until ([&] { return remove->isShowing(); }));
    Click (*remove);
    ASSERT_TRUE (Until ([&] { return view.GetSession().activity == 0; }));
    EXPECT_EQ (view.GetDialogCount(), 0);
    // A new pack applies the settings anew.
    ASSERT_TRUE (Until ([&] { return apply->isShowing(); }));
    Click (*apply);
    ASSERT_TRUE (Until ([&] { return view.GetSession().settingsApplied && ! view.IsTabLocked (NamCaptureView::CAPTURE); }));
    Click (view.GetTabButton (NamCaptureView::CAPTURE));
    ASSERT_TRUE (Until ([&] { return view.GetCurrentTab() == NamCaptureView::CAPTURE; }));
    EXPECT_EQ (view.GetDialogCount(), 0);
    lfrender::KeepForALook (rig.Window()->createComponentSnapshot (rig.Window()->getLocalBounds()), "nam-capture-new-pack-capture-tab.png");
}
