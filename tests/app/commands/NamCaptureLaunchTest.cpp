/*
 * Follows the command that opens the NAM capture tool, from the firmware check to the message the
 * main content receives. If the unit's USB firmware is older than required, a warning comes first,
 * and closing it opens a web page and then the tool; otherwise the tool opens at once. The tool is
 * asked for by a message that arrives only when the event loop runs, so tests turn the loop before
 * looking.
 */
#include "app/Era3CommandTarget.h"

#include "core/WebPages.h"
#include "support/DispatchUntil.h"
#include "support/RecordingCommandDevice.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int kNamCapture = 2556;

/** Stands for the main content: records the command messages it receives. */
struct ContentStandIn final : juce::Component
{
    void handleCommandMessage (int id) override { received.add (id); }
    juce::Array<int> received;
};

/** Keeps the message's close callback so a test decides when the box goes. */
struct HeldDialogs final : Dialogs
{
    // Installs itself for its own lifetime, so it has to be created before the command runs and
    // must outlive every box that is shown.
    HeldDialogs() { Dialogs::Install (this); }
    ~HeldDialogs() override { Dialogs::Install (nullptr); }
    void ShowMessage (Icon, const juce::String&, const juce::String&, std::function<void()> onClosed) override
    {
        held = std::move (onClosed);
    }
    void AskYesNo (Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                   std::function<void (bool)> onAnswer) override
    {
        // Questions get a no, and the file chooser below gives an empty file, so neither can leave
        // a caller waiting.
        onAnswer (false);
    }
    void ChooseFile (bool, const juce::String&, const juce::File&, const juce::String&,
                     std::function<void (juce::File)> onChosen) override
    {
        onChosen ({});
    }
    std::function<void()> held;
};

struct LaunchRig
{
    LaunchRig()
    {
        Era3CommandTarget::Services services;
        services.device = &device;
        target = std::make_unique<Era3CommandTarget> (services);
        panels.content = content.get();
        // The target reaches the content through the panels, so both must be set up before a
        // command is invoked.
        target->SetPanels (&panels);
        // The flagship names 1.20.
        device.usbRequired = true;
        device.requiredUsbMajor = 1;
        device.requiredUsbMinor = 20;
    }

    /** The messages the content got once the loop has turned. */
    juce::Array<int> Received()
    {
        // The condition is never true, so the loop runs for its full time. That is what lets a
        // test claim that no message came.
        DispatchUntil ([] { return false; }, 50);
        return content != nullptr ? content->received : juce::Array<int>();
    }

    RecordingWebPages pages;
    RecordingCommandDevice device;
    FakeCommandPanels panels;
    std::unique_ptr<ContentStandIn> content = std::make_unique<ContentStandIn>();
    // Declared last and so destroyed first, while the device, panels and content it was given
    // pointers to still exist.
    std::unique_ptr<Era3CommandTarget> target;
};
} // namespace

// Version 1.19 is one step below the required 1.20. The scripted box closes at once, so the page
// has been opened by the time InvokeCommand returns, while the tool's message still needs the
// loop.
TEST (NamCaptureLaunch, OutdatedUsbFirmwareWarnsThenOpensTheSupportPageAndTheTool)
{
    ScriptedDialogs dialogs;
    LaunchRig rig;
    rig.device.usbMajor = 1;
    rig.device.usbMinor = 19;

    EXPECT_TRUE (rig.target->InvokeCommand (kNamCapture));

    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    const auto& shown = dialogs.GetShown().front();
    EXPECT_EQ (shown.title, "USB Firmware Update Required");
    EXPECT_EQ (shown.text, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 1.19.");
    EXPECT_EQ (shown.button, "How to Update");
    ASSERT_EQ (rig.pages.opened.size(), 1) << "the box was dismissed: the page opens";
    EXPECT_TRUE (rig.pages.opened[0].startsWith ("https://"));
    EXPECT_EQ (rig.Received(), juce::Array<int> { kNamCapture });
}

// Each row is a reason to skip the warning. 1.20 shows that the required version itself is enough,
// and 2.00 that the major number decides first, as its minor 0 is below 20. Without a valid
// version or a requirement there is nothing to compare.
TEST (NamCaptureLaunch, RecentFirmwareOrNoDeviceOpensTheToolAtOnce)
{
    struct Case
    {
        const char* what;
        uint32_t major, minor;
        bool versionValid, required, withDevice;
    };
    const Case cases[] = {
        { "1.20", 1, 20, true, true, true },
        { "2.00", 2, 0, true, true, true },
        { "no device connected", 0, 0, false, true, true },
        { "no requirement", 0, 0, true, false, true },
        { "no device manager", 0, 0, true, true, false },
    };
    for (const auto& c : cases)
    {
        ScriptedDialogs dialogs;
        LaunchRig rig;
        rig.device.usbMajor = c.major;
        rig.device.usbMinor = c.minor;
        rig.device.versionValid = c.versionValid;
        rig.device.usbRequired = c.required;
        if (! c.withDevice)
        {
            // The new target knows nothing of the old one's panels, so they must be set again or
            // it would have no content to send to.
            rig.target = std::make_unique<Era3CommandTarget> (Era3CommandTarget::Services {});
            rig.target->SetPanels (&rig.panels);
        }

        rig.target->InvokeCommand (kNamCapture);
        EXPECT_TRUE (dialogs.GetShown().empty()) << c.what;
        EXPECT_TRUE (rig.pages.opened.isEmpty()) << c.what;
        EXPECT_EQ (rig.Received(), juce::Array<int> { kNamCapture }) << c.what;
    }
}

// Version 1.0 would call for the warning, but with no content there is no tool to open, so neither
// the box nor the page may appear.
TEST (NamCaptureLaunch, WithoutTheContentNothingHappens)
{
    ScriptedDialogs dialogs;
    LaunchRig rig;
    rig.device.usbMajor = 1;
    rig.device.usbMinor = 0;
    rig.panels.content = nullptr;

    rig.target->InvokeCommand (kNamCapture);
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_TRUE (rig.pages.opened.isEmpty());
    EXPECT_TRUE (rig.Received().isEmpty());
}

TEST (NamCaptureLaunch, ContentGoneWhileTheWarningIsUpOpensNoTool)
{
    HeldDialogs dialogs;
    LaunchRig rig;
    rig.device.usbMajor = 1;
    rig.device.usbMinor = 19;

    rig.target->InvokeCommand (kNamCapture);
    ASSERT_TRUE (dialogs.held != nullptr) << "the warning waits for the user";
    EXPECT_TRUE (rig.Received().isEmpty()) << "the tool waits for the box";

    // The window goes while the box is still open, so the close callback must look for the content
    // again and not use what was there when the box was shown.
    rig.panels.content = nullptr;
    rig.content.reset();
    dialogs.held();
    EXPECT_EQ (rig.pages.opened.size(), 1) << "the page still opens";
    // Turns the loop once more, so that a message wrongly sent to the destroyed content would have
    // its chance to do harm within the test.
    DispatchUntil ([] { return false; }, 50);
}
