/*
 * Checks what the capture engine's audio settings panel shows for a given set of devices and what
 * a choice in it writes to the engine. Tests describe the devices on a CaptureAudioRig before they
 * first ask it for its engine, then build a panel and pick entries through Choose, whose
 * notification is synchronous, so the settings can be read on the next line. Data goes both ways:
 * a panel opens from the engine's stored settings, and each choice is written back at once.
 * Channel numbers in the settings count from zero, while the texts in the boxes count from one.
 */
#include "capture/engine/NamCaptureSettingsPanel.h"
#include "support/CaptureAudioRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
using Panel = NamCaptureAudioEngine::SettingsPanel;
using AUDIO_SETTINGS = NamCaptureAudioEngine::AUDIO_SETTINGS;

/** A type that, like some system drivers, opens one device for both directions. */
class JoinedType final : public juce::AudioIODeviceType
{
public:
    // The inner type gets no switches, so no faults can be set on these devices. Base and inner
    // type must carry the same name, as the panel and the settings identify a type by it.
    explicit JoinedType (juce::Array<EMULATED_USB_AUDIO_PROFILE> devices)
        : juce::AudioIODeviceType ("Joined Audio"), m_inner (nullptr, "Joined Audio", std::move (devices))
    {
    }
    void scanForDevices() override { m_inner.scanForDevices(); }
    juce::StringArray getDeviceNames (bool wantInputs) const override { return m_inner.getDeviceNames (wantInputs); }
    int getDefaultDeviceIndex (bool forInput) const override { return m_inner.getDefaultDeviceIndex (forInput); }
    int getIndexOfDevice (juce::AudioIODevice* d, bool asInput) const override
    {
        return m_inner.getIndexOfDevice (d, asInput);
    }
    // The one answer that is not forwarded to the inner type. It is what makes the panel treat
    // input and output as a single device.
    bool hasSeparateInputsAndOutputs() const override { return false; }
    juce::AudioIODevice* createDevice (const juce::String& out, const juce::String& in) override
    {
        return m_inner.createDevice (out, in);
    }

private:
    EmulatedUsbAudioType m_inner;
};

// The default of 8 outputs and 8 inputs is just enough for the automatic choice of outputs 7/8 and
// input 7.
EMULATED_USB_AUDIO_PROFILE Profile (const juce::String& name, int outputs = 8, int inputs = 8)
{
    EMULATED_USB_AUDIO_PROFILE profile;
    profile.name = name;
    profile.outputs = outputs;
    profile.inputs = inputs;
    return profile;
}

// Lists the texts in display order, by index; Choose works with item ids, which are a different
// numbering.
juce::StringArray Items (juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));
    return items;
}

// Ids are those the panel gives its items: 1 is Automatic and 2 is Custom, a buffer size is its
// own id, and a channel or pair uses its first channel plus one. Id 3 in a pair box therefore
// means 3/4 and is stored as 2. JUCE keeps id 0 for "nothing selected".
void Choose (juce::ComboBox& box, int id)
{
    box.setSelectedId (id, juce::sendNotificationSync);
}

// What the engine holds in automatic mode: no names, buffer size 0, input 7 for the return,
// outputs 7/8 for the signal and 1/2 for listening.
void ExpectDefaults (const AUDIO_SETTINGS& s)
{
    EXPECT_FALSE (s.custom);
    EXPECT_TRUE (s.deviceType.isEmpty() && s.outputDevice.isEmpty() && s.inputDevice.isEmpty());
    EXPECT_EQ (s.bufferSize, 0);
    EXPECT_EQ (s.returnChannel, 6);
    EXPECT_EQ (s.signalPair, 6);
    EXPECT_EQ (s.listenPair, 0);
}

// Names one device for both directions and leaves buffer size and channels at the struct's own
// defaults, so a test changes only the fields it is about.
AUDIO_SETTINGS Custom (const juce::String& type, const juce::String& device)
{
    AUDIO_SETTINGS s;
    s.custom = true;
    s.deviceType = type;
    s.outputDevice = device;
    s.inputDevice = device;
    return s;
}
} // namespace

// A type listed first whose device is not the unit: the name search passes it by.
TEST (NamCaptureSettingsPanel, AutomaticShowsTheNameSearchsDeviceGreyedOnTheUsbChannels)
{
    CaptureAudioRig rig;
    rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (
        nullptr, "Studio Audio", juce::Array<EMULATED_USB_AUDIO_PROFILE> { Profile ("Studio Box") }));
    auto made = rig.Engine().CreateSettingsPanel (600);
    auto* panel = dynamic_cast<Panel*> (made.get());
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getWidth(), 600);
    EXPECT_EQ (panel->getHeight(), Panel::kHeight);

    EXPECT_EQ (panel->GetBox (Panel::SETTINGS).getText(), "Automatic");
    EXPECT_EQ (panel->GetBox (Panel::DEVICE_TYPE).getText(), EmulatedUsbAudioType::kTypeName);
    EXPECT_EQ (panel->GetBox (Panel::OUTPUT_DEVICE).getText(), EmulatedUsbAudioType::kDeviceName);
    // The type lists the 44.1 kHz twin after it, but the device's own input comes first.
    EXPECT_EQ (panel->GetBox (Panel::INPUT_DEVICE).getText(), EmulatedUsbAudioType::kDeviceName);
    // The time is worked out at 48 kHz: 2048 / 48000 is 42.67 ms, shown as 42.7.
    EXPECT_EQ (panel->GetBox (Panel::BUFFER_SIZE).getText(), "2048 samples (42.7 ms)");
    EXPECT_EQ (panel->GetBox (Panel::RETURN_CHANNEL).getText(), "7: USB Input 7");
    EXPECT_EQ (panel->GetBox (Panel::SIGNAL_PAIR).getText(), "7/8: USB Output 7 / USB Output 8");
    EXPECT_EQ (panel->GetBox (Panel::LISTEN_PAIR).getText(), "1/2: USB Output 1 / USB Output 2");
    EXPECT_TRUE (panel->GetBox (Panel::SETTINGS).isEnabled());
    // Starts after SETTINGS, the one box that must stay usable, or nobody could leave automatic
    // mode. This relies on SETTINGS coming before DEVICE_TYPE in the enum.
    for (int box = Panel::DEVICE_TYPE; box < Panel::BOX_COUNT; ++box)
        EXPECT_FALSE (panel->GetBox ((Panel::BOX) box).isEnabled()) << box;
    EXPECT_FALSE (panel->GetControlPanelButton().isEnabled()) << "the emulated device has no control panel";
    EXPECT_TRUE (Items (panel->GetBox (Panel::BUFFER_SIZE)).contains ("512 samples (10.7 ms)"));
    // Eight outputs make four pairs; pairs do not overlap.
    EXPECT_EQ (Items (panel->GetBox (Panel::SIGNAL_PAIR)).size(), 4);
    ExpectDefaults (rig.Engine().GetSettings()); // opening writes nothing
}

TEST (NamCaptureSettingsPanel, CustomWritesTheShownValuesAndAutomaticTheDefaults)
{
    CaptureAudioRig rig;
    Panel panel (rig.Engine(), 600);
    // Switching to Custom stores what the boxes show at that moment, so the buffer size becomes
    // 2048 and is no longer the 0 of the defaults.
    Choose (panel.GetBox (Panel::SETTINGS), 2);
    auto s = rig.Engine().GetSettings();
    EXPECT_TRUE (s.custom);
    EXPECT_EQ (s.deviceType, EmulatedUsbAudioType::kTypeName);
    EXPECT_EQ (s.outputDevice, EmulatedUsbAudioType::kDeviceName);
    EXPECT_EQ (s.inputDevice, EmulatedUsbAudioType::kDeviceName);
    EXPECT_EQ (s.bufferSize, 2048);
    EXPECT_EQ (s.returnChannel, 6);
    EXPECT_EQ (s.signalPair, 6);
    EXPECT_EQ (s.listenPair, 0);
    for (int box = Panel::DEVICE_TYPE; box < Panel::BOX_COUNT; ++box)
        EXPECT_TRUE (panel.GetBox ((Panel::BOX) box).isEnabled()) << box;

    Choose (panel.GetBox (Panel::LISTEN_PAIR), 3);
    Choose (panel.GetBox (Panel::BUFFER_SIZE), 256);
    Choose (panel.GetBox (Panel::RETURN_CHANNEL), 2);
    s = rig.Engine().GetSettings();
    EXPECT_EQ (s.listenPair, 2);
    EXPECT_EQ (s.bufferSize, 256);
    EXPECT_EQ (s.returnChannel, 1);

    // Returning to Automatic overwrites the stored choices with the defaults, and the boxes go
    // back to the automatic device and channels.
    Choose (panel.GetBox (Panel::SETTINGS), 1);
    ExpectDefaults (rig.Engine().GetSettings());
    EXPECT_EQ (panel.GetBox (Panel::LISTEN_PAIR).getText(), "1/2: USB Output 1 / USB Output 2") << "the automatic choice again";
    EXPECT_FALSE (panel.GetBox (Panel::LISTEN_PAIR).isEnabled());

    // What Custom wrote is what the next panel opens with.
    Choose (panel.GetBox (Panel::SETTINGS), 2);
    Choose (panel.GetBox (Panel::SIGNAL_PAIR), 5);
    // The second panel opens while the first still exists, so the engine's settings are the only
    // way the choice can have reached it.
    Panel reopened (rig.Engine(), 600);
    EXPECT_EQ (reopened.GetBox (Panel::SETTINGS).getText(), "Custom");
    EXPECT_EQ (reopened.GetBox (Panel::SIGNAL_PAIR).getText(), "5/6: USB Output 5 / USB Output 6");
}

TEST (NamCaptureSettingsPanel, ATypeWithoutSeparateInputsShowsSameAsTheOutputDeviceGreyed)
{
    CaptureAudioRig rig;
    rig.extraTypes.push_back (std::make_unique<JoinedType> (
        juce::Array<EMULATED_USB_AUDIO_PROFILE> { Profile ("Joined Box"), Profile ("Vortane III Joined") }));
    // Stored before the panel is built, because the panel takes its starting values from the
    // engine.
    rig.Engine().SetSettings (Custom ("Joined Audio", "Joined Box"));
    Panel panel (rig.Engine(), 600);
    EXPECT_EQ (Items (panel.GetBox (Panel::INPUT_DEVICE)), juce::StringArray (Panel::kSameAsOutput));
    EXPECT_EQ (panel.GetBox (Panel::INPUT_DEVICE).getText(), Panel::kSameAsOutput);
    EXPECT_FALSE (panel.GetBox (Panel::INPUT_DEVICE).isEnabled());
    EXPECT_TRUE (panel.GetBox (Panel::OUTPUT_DEVICE).isEnabled());
    // The box shows only a placeholder, yet the working settings hold the real device name, which
    // is what the engine needs.
    EXPECT_EQ (panel.GetWorkingSettings().inputDevice, "Joined Box");

    // Id 2 is the second device in the list. Choosing an output must move the input along with it,
    // since the greyed input box cannot be changed by hand.
    Choose (panel.GetBox (Panel::OUTPUT_DEVICE), 2);
    EXPECT_EQ (rig.Engine().GetSettings().outputDevice, "Vortane III Joined");
    EXPECT_EQ (rig.Engine().GetSettings().inputDevice, "Vortane III Joined");

    // A type change takes the new type's first devices.
    Choose (panel.GetBox (Panel::DEVICE_TYPE), 2);
    EXPECT_EQ (rig.Engine().GetSettings().deviceType, EmulatedUsbAudioType::kTypeName);
    EXPECT_EQ (rig.Engine().GetSettings().outputDevice, EmulatedUsbAudioType::kDeviceName);
    EXPECT_TRUE (panel.GetBox (Panel::INPUT_DEVICE).isEnabled());
    EXPECT_EQ (Items (panel.GetBox (Panel::INPUT_DEVICE)).size(), 2);
}

TEST (NamCaptureSettingsPanel, MissingChannelsAndSizesFallBack)
{
    // Six outputs and four inputs: neither the default signal pair 7/8 nor the return on input 7
    // exists here.
    auto sixOut = Profile ("Six Out", 6, 4);
    // With a default of 128 the panel looks for a larger size up to 2048. That exact size is not
    // offered and 4096 is too large, so 1024 is taken.
    sixOut.bufferSizes = { 128, 256, 1024, 4096 };
    sixOut.defaultBufferSize = 128;
    CaptureAudioRig rig;
    rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (
        nullptr, "Small Audio", juce::Array<EMULATED_USB_AUDIO_PROFILE> { sixOut }));
    auto stored = Custom ("Small Audio", "Six Out");
    stored.bufferSize = 512; // offered by the standard device, not by this one
    // Pair 5/6, which this device does have, so it must survive while the values around it fall
    // back.
    stored.listenPair = 4;
    rig.Engine().SetSettings (stored);
    Panel panel (rig.Engine(), 600);

    EXPECT_EQ (Items (panel.GetBox (Panel::SIGNAL_PAIR)),
               juce::StringArray ("1/2: USB Output 1 / USB Output 2", "3/4: USB Output 3 / USB Output 4",
                                  "5/6: USB Output 5 / USB Output 6"));
    EXPECT_EQ (panel.GetBox (Panel::SIGNAL_PAIR).getText(), "1/2: USB Output 1 / USB Output 2");
    EXPECT_EQ (panel.GetBox (Panel::LISTEN_PAIR).getText(), "5/6: USB Output 5 / USB Output 6") << "kept";
    EXPECT_EQ (panel.GetBox (Panel::RETURN_CHANNEL).getText(), "1: USB Input 1") << "no input 7";
    EXPECT_EQ (panel.GetBox (Panel::BUFFER_SIZE).getText(), "1024 samples (21.3 ms)") << "default raised to 2048 at most";
    const auto& working = panel.GetWorkingSettings();
    EXPECT_EQ (working.signalPair, 0);
    EXPECT_EQ (working.listenPair, 4);
    EXPECT_EQ (working.returnChannel, 0);
    EXPECT_EQ (working.bufferSize, 1024);

    // A change in one box writes the whole set, so the fallbacks for signal pair and buffer size
    // reach the engine as well.
    Choose (panel.GetBox (Panel::LISTEN_PAIR), 3);
    EXPECT_EQ (rig.Engine().GetSettings().signalPair, 0);
    EXPECT_EQ (rig.Engine().GetSettings().bufferSize, 1024);
}

TEST (NamCaptureSettingsPanel, WithoutADeviceTheBoxesStayEmptyAndSettingsAreStillWritten)
{
    struct CASE
    {
        const char* name;
        bool emptyType;
    };
    for (const auto& c : { CASE { "no type at all", false }, CASE { "a type that lists nothing", true } })
    {
        SCOPED_TRACE (c.name);
        CaptureAudioRig rig;
        rig.withStandardType = false;
        if (c.emptyType)
            rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (
                nullptr, "Empty Audio", juce::Array<EMULATED_USB_AUDIO_PROFILE> {}));
        Panel panel (rig.Engine(), 500);
        EXPECT_EQ (panel.GetBox (Panel::DEVICE_TYPE).getNumItems(), c.emptyType ? 1 : 0);
        // The device type box is left out of this loop because it has one entry when an empty type
        // is present.
        for (int box = Panel::OUTPUT_DEVICE; box < Panel::BOX_COUNT; ++box)
        {
            EXPECT_EQ (panel.GetBox ((Panel::BOX) box).getNumItems(), 0) << box;
            EXPECT_TRUE (panel.GetBox ((Panel::BOX) box).getText().isEmpty()) << box;
        }
        Choose (panel.GetBox (Panel::SETTINGS), 2);
        const auto s = rig.Engine().GetSettings();
        EXPECT_TRUE (s.custom);
        EXPECT_EQ (s.deviceType, c.emptyType ? "Empty Audio" : "");
        EXPECT_TRUE (s.outputDevice.isEmpty());
        // With no device to check against, the channels keep their defaults of 6. They drop to the
        // first channel only when a device is there and lacks them, as in the test before this
        // one.
        EXPECT_EQ (s.returnChannel, 6);
        EXPECT_EQ (s.signalPair, 6);
        Choose (panel.GetBox (Panel::SETTINGS), 1);
        ExpectDefaults (rig.Engine().GetSettings());
    }
}

TEST (NamCaptureSettingsPanel, TheEngineOffersNoPanelWhileARunGoes)
{
    CaptureAudioRig rig;
    ASSERT_TRUE (rig.Engine().StartTest ([] (const NamCaptureEngine::LEVELS&) {},
                                         [] (const NamCaptureEngine::TEST_RESULT&) {}));
    EXPECT_EQ (rig.Engine().CreateSettingsPanel (600), nullptr);
    rig.Engine().Stop();
    // Stop alone is not enough: the run has to have wound down before the engine offers a panel
    // again.
    ASSERT_TRUE (rig.WaitIdle());
    EXPECT_NE (rig.Engine().CreateSettingsPanel (600), nullptr);
}

TEST (NamCaptureSettingsPanel, PaintsItsLabelsAndNote)
{
    CaptureAudioRig rig;
    Panel panel (rig.Engine(), 600);
    auto image = lfrender::Blank (600, Panel::kHeight);
    {
        // The inner scope destroys the Graphics before any pixel is read, so all drawing has
        // reached the image.
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff181818));
        panel.paintEntireComponent (g, true);
    }
    lfrender::KeepForALook (image, "capture_audio_settings.png");
    // Rows are 40 pixels apart with labels in the left 160, so row 2 is searched from y = 80. More
    // than 5 pixels near the label colour count as text, which leaves the test independent of the
    // exact glyph shapes.
    for (int row = 0; row < Panel::BOX_COUNT; ++row)
        EXPECT_GT (lfrender::CountNear (image, { 0, 40 * row, 160, 30 }, juce::Colour (0xffb4b4b4), 8), 5) << row;
    EXPECT_GT (lfrender::CountNear (image, { 0, 372, 600, 44 }, juce::Colour (0xffa0a0a0), 8), 50) << "the note";
}
