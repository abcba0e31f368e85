/*
 * Drives the amp info popup against the emulator, with a test clock in place of real time. The
 * fixture fills the catalogue with model names, puts both amps in the grid and leaves the popup
 * hidden; a test then shows it, calls Tick so that it asks for block data, and waits for the
 * answers to turn into labels. What was asked is counted from the messages the emulator received.
 * The remaining tests cover how presses and keys hide the popup and where the skin places it.
 */
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "support/ControlUnitRig.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
struct AmpPopup : ::testing::Test, ControlUnitRig
{
    AmpPopup()
    {
        PARAM_DEFINITION model;
        model.paramId = 0;
        panels.effects.StoreParamDefinition (58, model);
        // Names 0 to 11 are the whole list, so 11 is the last model that has a name.
        for (int i = 0; i < 12; ++i)
            panels.effects.AppendValueString (58, 0, "Model " + juce::String (i));
        Connect();
        device.SetPreset (0, 0, "P");
        device.status.cells[10] = 58;
        device.status.cells[30] = 59;
        device.perChannel = GetVort3EmulatorParamCount (10);
        window.setBounds (0, 0, 1280, 400);
        // Added without being made visible, unlike the two components below: showing the popup is
        // left to each test, since that moment starts its timing and its requests.
        window.addChildComponent (*popup);
        window.addAndMakeVisible (launcher);
        window.addAndMakeVisible (elsewhere);
        // The popup is not handed the launcher; this name and its place in the window are all it
        // has to tell the launcher's press from another.
        launcher.setName ("AmpInfoPopopLauncher");
        launcher.setBounds (475, 119, 255, 22);
        elsewhere.setBounds (10, 300, 50, 50);
        // Eight different models, so a label taken from the wrong amp or channel would show a
        // wrong name.
        SetModels ({ 0, 1, 2, 3 }, { 4, 5, 6, 7 });
        popup->RefreshDeviceInfo();
    }

    // The window is a member and goes before the rig base that provides the popup, so the children
    // are detached first.
    ~AmpPopup() override { window.removeAllChildren(); }

    /** Each amp's model per channel, as parameter 0 in the emulator's block-editing store. */
    void SetModels (std::array<int, 4> amp1, std::array<int, 4> amp2)
    {
        panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            for (int channel = 0; channel < 4; ++channel)
            {
                SetVort3EmulatorChannelValue (s, 58, channel, 0, (float) amp1[(size_t) channel]);
                SetVort3EmulatorChannelValue (s, 59, channel, 0, (float) amp2[(size_t) channel]);
            }
        });
    }

    // The clock moves first, so the one update that follows sees the time as already passed.
    void Tick (uint32_t ms = 150)
    {
        panels.rig.clock->Advance (ms);
        popup->UpdateFromDevice();
    }

    // Answers arrive after Tick has returned, so a label has to be waited for while messages are
    // pumped.
    bool WaitForLabel (int amp, int channel, const juce::String& text)
    {
        return PanelRig::PumpUntil (*popup, [&] { return popup->GetLabelText (amp, channel) == text; });
    }

    // Counts received messages whose byte 5 is 0x1F and whose byte 6 is the block id. The size is
    // tested first so that short messages are not read past their end. One byte is compared, which
    // is enough for 58 and 59.
    int BlockDataRequests (int blockId) const
    {
        int n = 0;
        for (const auto& m : panels.rig.emulator.GetReceived())
            if (m.getRawDataSize() > 8 && m.getRawData()[5] == 0x1F && m.getRawData()[6] == blockId)
                ++n;
        return n;
    }

    juce::Component window, launcher, elsewhere;
};
} // namespace

TEST_F (AmpPopup, ChannelLabelsComeFromTheBlockData)
{
    SetModels ({ 3, 7, 1, 11 }, { 2, 40, 0, 0 }); // 40 is past the twelve names
    popup->setVisible (true);
    Tick();
    ASSERT_TRUE (WaitForLabel (0, 3, "Amp 1: (D) Model 11"));
    EXPECT_EQ (popup->GetLabelText (0, 0), "Amp 1: (A) Model 3");
    EXPECT_EQ (popup->GetLabelText (0, 1), "Amp 1: (B) Model 7");
    EXPECT_EQ (popup->GetLabelText (0, 2), "Amp 1: (C) Model 1");
    // Amp 2 is a block of its own and is waited for separately. Its channel B is checked only
    // afterwards, so the blank there comes from model 40 having no name and not from data still on
    // its way.
    ASSERT_TRUE (WaitForLabel (1, 0, "Amp 2: (A) Model 2"));
    EXPECT_EQ (popup->GetLabelText (1, 1), "");
}

// With a fresh home the unit's definitions come after the device info: the popup kept the
// list it found then (none) and showed Amp 1's four rows blank.
TEST_F (AmpPopup, NamesTheCatalogueReadsAfterTheDeviceInfoAreShown)
{
    panels.effects.SetFirmwareVersion (99, 0); // a new firmware: the catalogue's lists go
    // Refreshed while the lists are empty, before the new names are stored. The names start with
    // "Read" instead of "Model", so a list kept from the fixture would fail the check.
    popup->RefreshDeviceInfo();
    PARAM_DEFINITION model;
    model.paramId = 0;
    panels.effects.StoreParamDefinition (58, model);
    for (int i = 0; i < 12; ++i)
        panels.effects.AppendValueString (58, 0, "Read " + juce::String (i));
    SetModels ({ 1, 2, 3, 11 }, { 0, 0, 0, 0 });
    popup->setVisible (true);
    Tick();
    ASSERT_TRUE (WaitForLabel (0, 3, "Amp 1: (D) Read 11")) << "'" << popup->GetLabelText (0, 3) << "'";
    EXPECT_EQ (popup->GetLabelText (0, 0), "Amp 1: (A) Read 1");
}

TEST_F (AmpPopup, NoAmp1InTheGridIsNotUsed)
{
    // Emptying the cell is enough: the grid alone decides "Not Used", so the labels are right
    // after one Tick and no request for block 58 goes out.
    device.status.cells[10] = 0;
    popup->setVisible (true);
    Tick();
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ (popup->GetLabelText (0, channel), "Amp 1: Not Used") << channel;
    EXPECT_EQ (BlockDataRequests (58), 0);
}

TEST_F (AmpPopup, NoAmp2OnTheDeviceIsNeverAsked)
{
    device.amp2Available = false;
    // The fixture has already refreshed with Amp 2 present, so the changed flag needs another
    // refresh. Block 59 is still in the grid, which shows that the flag, not the grid, holds the
    // request back.
    popup->RefreshDeviceInfo();
    popup->setVisible (true);
    Tick();
    // Waiting for Amp 1 first proves that a round of requests took place; without it, a count of
    // zero for block 59 would say little.
    ASSERT_TRUE (WaitForLabel (0, 0, "Amp 1: (A) Model 0"));
    EXPECT_EQ (BlockDataRequests (59), 0);
    EXPECT_EQ (popup->GetLabelText (1, 0), "");
}

TEST_F (AmpPopup, HiddenItAsksNothingAndShownAgainItAsksAnew)
{
    popup->setVisible (true);
    Tick();
    ASSERT_TRUE (WaitForLabel (0, 0, "Amp 1: (A) Model 0"));
    popup->setVisible (false);
    const int before = BlockDataRequests (58);
    // Five ticks are 750 ms on the test clock, and none of them may add a request while the popup
    // is hidden.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ (BlockDataRequests (58), before);
    popup->setVisible (true);
    Tick();
    // Exactly one more request: showing it again reads the block anew although the labels were
    // already known.
    ASSERT_TRUE (WaitFor ([&] { return BlockDataRequests (58) == before + 1; }));
}

TEST_F (AmpPopup, APressElsewhereAfterTenMillisecondsHidesItButNotTheLaunchersPress)
{
    popup->setVisible (true);
    // At 5 ms the press still counts as the one that opened the popup and is ignored. The next
    // Advance makes it 25 ms, past the limit of ten, and then only the launcher's press is let
    // through without hiding it.
    panels.rig.clock->Advance (5);
    popup->mouseDown (gestures::MouseAt (elsewhere));
    EXPECT_TRUE (popup->isVisible()); // the press that opened it
    panels.rig.clock->Advance (20);
    popup->mouseDown (gestures::MouseAt (launcher));
    EXPECT_TRUE (popup->isVisible());
    popup->mouseDown (gestures::MouseAt (elsewhere));
    EXPECT_FALSE (popup->isVisible());

    popup->setVisible (true);
    panels.rig.clock->Advance (20);
    popup->mouseDown (gestures::MouseAt (*popup)); // a press on the popup itself
    EXPECT_FALSE (popup->isVisible());
}

TEST_F (AmpPopup, EscapeHidesItOtherKeysPass)
{
    popup->setVisible (true);
    // False hands the key on to other components; true for Escape means the popup has used it up.
    EXPECT_FALSE (popup->keyPressed (juce::KeyPress ('a')));
    EXPECT_TRUE (popup->isVisible());
    EXPECT_TRUE (popup->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (popup->isVisible());
}

TEST_F (AmpPopup, SkinPlacesItAndItsLabels)
{
    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (452, 140, 533, 100));
    // Rows are 25 high, one per channel: channel 1 is at y 25 and channel 3 at y 75, so four rows
    // fill the popup's height of 100. Amp 1's column starts at x 23 and Amp 2's at x 278.
    EXPECT_EQ (popup->GetChannelLabel (0, 1)->getBounds(), juce::Rectangle<int> (23, 25, 243, 25));
    EXPECT_EQ (popup->GetChannelLabel (1, 3)->getBounds(), juce::Rectangle<int> (278, 75, 544, 25));
}
