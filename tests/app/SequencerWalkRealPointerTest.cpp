#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/SequencerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "editor/controls/Era3ControlManager.h"
#include "tools/panels/SequencerDialog.h"
#include "widgets/VEXLDrawableButton.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLSliderButton.h"
#include "widgets/VEXLSliderComponent.h"

// Last: it brings X11's macros.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kControllers = SequencerDialog::kControllersBlock;
constexpr int kStage1 = SequencerDialog::kFirstStage;

/** A user opens the sequencer from the Controllers page's "Sequencer" tab and drags its
    first stage, on the emulated device. */
struct SequencerWalkRealPointer : EditingWalkRealPointer
{
    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sequencer = dynamic_cast<SequencerInSlot*> (window->GetContent()->GetPanels().sequencer.get());
        ASSERT_NE (sequencer, nullptr);
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    SequencerDialog& Dialog() { return sequencer->GetDialog(); }

    /** What the device holds for the Controllers block's parameter (-1: nothing). */
    float Stored (int paramId) const
    {
        const auto state = emulator->GetState();
        const auto block = state.blocks.find (kControllers);
        VORT3_EMULATOR_EDITING::STORED value;
        const int channel = block != state.blocks.end() ? block->second.channel : 0;
        return GetVort3EmulatorChannelValue (state, kControllers, channel, paramId, value) ? value.normalised : -1.0f;
    }

    VEXLSliderComponent* Stage (int paramId)
    {
        return dynamic_cast<VEXLSliderComponent*> (GetControlComponent (Dialog().FindControl (paramId)));
    }

    /** The stage's slider stands where the device's value is. */
    bool ShowsTheDevice (int paramId)
    {
        auto* stage = Stage (paramId);
        return stage != nullptr && Stored (paramId) >= 0.0f && std::abs (stage->GetNormalizedValue() - Stored (paramId)) < 2e-3f;
    }

    juce::String Why (int paramId)
    {
        auto* stage = Stage (paramId);
        return juce::String ("device ") + juce::String (Stored (paramId)) + ", slider "
               + (stage != nullptr ? juce::String (stage->GetNormalizedValue()) : juce::String ("<none>"))
               + ", " + juce::String (Dialog().GetNumPending()) + " unanswered";
    }

    /** Presses on the slider's thumb and drags it straight up (negative: down). */
    void DragStage (VEXLSliderComponent& stage, int pixelsUp)
    {
        auto& thumb = *stage.GetThumb();
        const auto middle = thumb.getLocalBounds().getCentre();
        pointer.MoveTo (thumb, middle);
        WaitOutDoubleClick();
        Until ([&] { return stage.isEnabled(); });
        pointer.Press();
        const int steps = 6;
        for (int step = 1; step <= steps; ++step)
            pointer.MoveTo (thumb, middle - juce::Point<int> (0, pixelsUp * step / steps), 3);
        pointer.Release();
    }

    /** The editor's page tab of that title; null when none shows it. */
    VEXLLabelComponent* Tab (const juce::String& title)
    {
        for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
            if (auto* tab = Editor().GetPageTab (slot); tab != nullptr && tab->isShowing() && tab->getText().trim() == title)
                return tab;
        return nullptr;
    }

    /** The strip's Controllers button: the editor shows the block's page and its
        "Sequencer" tab. */
    void OpenControllers (VEXLLabelComponent*& tab)
    {
        auto* controllers = StripButton (ControlUnitContent::kControllers);
        ASSERT_NE (controllers, nullptr);
        ClickOnce (*controllers);
        ASSERT_TRUE (Until ([&] {
            return Editor().GetEditedBlock() == kControllers && DeviceIdle() && ! Editor().GetControls().empty()
                   && (tab = Tab ("Sequencer")) != nullptr;
        })) << "edited " << Editor().GetEditedBlock();
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("sequencer_walk_") + step + ".png"); }

    SequencerInSlot* sequencer = nullptr;
};
} // namespace

TEST_F (SequencerWalkRealPointer, AStageDraggedUndoneAndRedoneAndTheDeviceKeepsItAfterTheClose)
{
    // 1. The strip's Controllers button, then the page's Sequencer tab: the dialog shows
    // each stage where the device holds it.
    VEXLLabelComponent* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE (OpenControllers (tab));
    Keep ("00_controllers");
    ClickOnce (*tab);
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing() && Stage (kStage1) != nullptr; }))
        << "showing " << Dialog().isShowing() << ", controls " << Dialog().GetControls().size();
    ASSERT_TRUE (Until ([&] { return DeviceIdle() && ShowsTheDevice (kStage1); })) << Why (kStage1);
    Keep ("01_open");

    // 2. Stage 1 dragged up: it ends where the device ends. (The device runs one stage:
    // the others are dimmed.) The slider shows the answer to a value of the drag while
    // the drag's last value still waits in the dialog, so the drag has landed only once
    // everything sent is answered.
    const float first = Stored (kStage1);
    DragStage (*Stage (kStage1), 40);
    EXPECT_TRUE (Until ([&] { return SentAndAnswered (Dialog()) && Stored (kStage1) > first + 0.05f && ShowsTheDevice (kStage1); }))
        << "stage 1 from " << first << ": " << Why (kStage1);
    const float dragged = Stored (kStage1);
    Keep ("02_dragged");

    // 3. Ctrl+Z takes the drag back on the device, Ctrl+Y puts it again. Each key's
    // values all land before the next key, which would otherwise find nothing left to
    // take back or put again.
    for (const auto& [redo, target] : { std::pair { false, first }, std::pair { true, dragged } })
    {
        for (int press = 0; press < 20 && std::abs (Stored (kStage1) - target) > 1e-3f; ++press)
        {
            const float before = Stored (kStage1);
            pointer.TapKey (redo ? XK_y : XK_z, true);
            ASSERT_TRUE (Until ([&] { return std::abs (Stored (kStage1) - before) > 1e-4f && SentAndAnswered (Dialog()) && ShowsTheDevice (kStage1); }, 10000))
                << (redo ? "redo" : "undo") << " press " << press << ": " << Why (kStage1);
        }
        EXPECT_NEAR (Stored (kStage1), target, 1e-3f) << (redo ? "redo" : "undo");
        Keep (redo ? "03b_redone" : "03a_undone");
    }

    // 4. The close button closes it; the device keeps what the dialog showed.
    auto* close = Dialog().GetCloseButton();
    ASSERT_NE (close, nullptr);
    ClickOnce (*close);
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible() && DeviceIdle(); }));
    EXPECT_NEAR (Stored (kStage1), dragged, 1e-3f);
    Keep ("04_closed");
}

// Issue 138: once the sequencer dialog closed, the Controllers page stayed empty under its
// Sequencer tab.
TEST_F (SequencerWalkRealPointer, TheControllersPageShowsItsControlsAgainOnceTheDialogCloses)
{
    VEXLLabelComponent* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE (OpenControllers (tab));
    const auto showing = [&] {
        int shown = 0;
        for (const auto& c : Editor().GetControls())
            if (auto* component = GetControlComponent (c.get()); component != nullptr && component->isShowing())
                ++shown;
        return shown;
    };
    ClickOnce (*tab);
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing() && Stage (kStage1) != nullptr && DeviceIdle(); }));
    ClickOnce (*Dialog().GetCloseButton());
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible() && showing() > 0 && DeviceIdle(); }))
        << showing() << " controls show, the selected tab is '"
        << Editor().GetPageTabs().GetTab (Editor().GetPageTabs().GetSelectedSlot()).title << "'";
    Keep ("05_closed_page");
    EXPECT_NE (Editor().GetPageTabs().GetTab (Editor().GetPageTabs().GetSelectedSlot()).title, "Sequencer");
    EXPECT_FALSE (Dialog().isVisible()) << "the page shown is no sequencer page, which would open it again";
}
