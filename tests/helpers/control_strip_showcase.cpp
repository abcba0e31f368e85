// Shows the control strip and the amp information popup on a real display, talking to
// the emulated device through the real device manager: connected, the preset and
// scene with their names, the CPU load, the tempo LED blinking and the amp names, the
// popup open under them. With an output path it grabs the screen into that PNG and
// exits; without one it stays up until the window closes.
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorStripAnswers.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/VexlLookAndFeel.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VEXLLabelComponent.h"
#include "../support/EmulatorRig.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
// The strip needs a host to ask about dialogs, panels and menus. This one gives fixed answers,
// with no dialog, no block info and a null menu bar model, so the strip can run without a main
// window.
struct NoHost final : ControlUnitHost
{
    bool IsDialogOpen() const override { return false; }
    STRIP_PANEL_STATE GetPanelState() const override
    {
        STRIP_PANEL_STATE s;
        s.editedBlock = 2;
        return s;
    }
    bool IsShowingBlockInfo() const override { return false; }
    void SetNameCharMask (bool) override {}
    juce::MenuBarModel* GetMenuBarModel() override { return nullptr; }
    void ReleaseMenus() override {}
    juce::Rectangle<int> GetMenuBarBounds() const override { return {}; }
    void ShowBundleExport() override {}
};

/** The emulated device behind the real transport and device manager, on the system clock. */
struct Device
{
    Device()
    {
        // The state is filled before StartTransport below, so the values are in place before the
        // device manager exists to ask for them.
        rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 4;
            s.params[{ 1, 1334 }] = { 0.0f, "Stage Rig" };
            s.presets.current = 41;
            s.edit.current.name = "My Tone";
            s.edit.current.sceneNames[0] = "Verse";
            s.edit.current.cells[8] = 58;
            s.edit.current.cells[32] = 59;
            // Block 58 sits on channel 0, which the strip shows as "(A)", the text Run waits for.
            // Block 59 sits on channel 1.
            s.blocks[58].channel = 0;
            s.blocks[59].channel = 1;
            // Rows are the two amp blocks, columns their four channels. With the channels set
            // above, block 58 uses models[0][0] = 3 and block 59 uses models[1][1] = 4.
            const int models[2][4] = { { 3, 0, 2, 1 }, { 1, 4, 0, 3 } };
            for (int amp = 0; amp < 2; ++amp)
                for (int channel = 0; channel < 4; ++channel)
                    SetVort3EmulatorChannelValue (s, 58 + amp, channel, 0, (float) models[amp][channel]);
            s.strip.cpuLoad = 47.3f;
        });
        // createTempFile only picks an unused name. The path serves as the home folder of the
        // settings, and the destructor deletes it with everything in it.
        home = juce::File::createTempFile ("strip_showcase");
        config = std::make_unique<Vort3GlobalConfiguration> (GlobalConfiguration::Folders::UnderHome (home));
        config->UpdatePollIntervals();
        rig.StartTransport();
        // The services hold plain pointers to members of this struct, so those members must
        // outlive the manager.
        services.transport = &link;
        services.effectManager = &catalogue;
        services.config = config.get();
        manager = std::make_unique<Vort3DeviceManager> (services, &rig.transport);
        manager->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        // The amp names the definitions read would bring, without reading them all.
        PARAM_DEFINITION model;
        catalogue.StoreParamDefinition (58, model);
        juce::String name;
        // The loop ends at the first index the emulator has no name for. Names are appended in
        // index order, so a model number from the table above is also its position in this list.
        for (int i = 0; GetVort3EmulatorValueName (10, 0, i, name); ++i)
            catalogue.AppendValueString (58, 0, name);
        std::cout << "amp models named by the catalogue: " << catalogue.GetValueList (58, 0)->GetNumStrings() << std::endl;
    }

    ~Device()
    {
        // The order matters: the threads stop before the manager they belong to goes, and the
        // manager goes before the transport it was built on stops. The folder is deleted last,
        // when the manager can no longer use it.
        manager->StopAllThreads();
        manager.reset();
        rig.transport.Stop();
        home.deleteRecursively();
    }

    /** One tick of the main window's loop for the device manager. */
    void Tick()
    {
        // Listeners are called synchronously, so they have run before the operations below are
        // processed. The loop repeats because a notification may be raised while another is being
        // delivered.
        while (manager->TakeNotificationPending())
            manager->sendSynchronousChangeMessage();
        manager->ProcessOperations (false);
    }

    // Members are built in this order and destroyed in reverse. The link refers to the rig's
    // transport, so the rig has to come first.
    EmulatorRig rig { false };
    juce::File home;
    std::unique_ptr<Vort3GlobalConfiguration> config;
    MidiProcessingTransport link { rig.transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<Vort3DeviceManager> manager;
};

// Owns the strip and popup and drives the device from a timer on the message thread. Nothing
// advances unless messages are being dispatched, which is why Run pumps while it waits.
struct ShowcaseContent : juce::Component, juce::Timer
{
    // Keeps a reference to the device and takes its roles from the manager, so the Device must be
    // fully built first and must outlive this component.
    ShowcaseContent (SkinManager& store, Device& d) : device (d), stripDevice (RolesOf (d.manager.get()))
    {
        EditorServices editor;
        editor.skin = &store;
        editor.settings = d.config.get();
        editor.effects = &d.catalogue;
        VORT3_COMM_SERVICES comm;
        comm.transport = &d.rig.transport;
        comm.effects = &d.catalogue;
        comm.config = d.config.get();
        ControlUnitContent::SERVICES services;
        services.editor = editor;
        services.device = &stripDevice;
        services.host = &host;
        services.comm = comm;
        strip = std::make_unique<Vort3ControlUnitContent> (services);
        popup = std::make_unique<AmpInfoPopup> (AmpInfoPopup::SERVICES { editor, &stripDevice, comm });
        strip->SetAmpInfoPopup (popup.get());
        addAndMakeVisible (*strip);
        // Added without being made visible. Run shows the popup once the strip has had its chance
        // to fill in.
        addChildComponent (*popup);
        setSize (1280, 260);
        startTimer (33);
    }

    ~ShowcaseContent() override { stopTimer(); }

    void timerCallback() override
    {
        // The device goes first, so the strip and popup draw on what this same tick brought in.
        device.Tick();
        strip->SetConnected (true);
        strip->UpdateFromDevice();
        popup->UpdateFromDevice();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF202020)); }

    Device& device;
    ControlUnitDeviceManager stripDevice;
    NoHost host;
    std::unique_ptr<Vort3ControlUnitContent> strip;
    std::unique_ptr<AmpInfoPopup> popup;
};

struct Window : juce::DocumentWindow
{
    Window (SkinManager& store, Device& device)
        : juce::DocumentWindow ("Control strip", juce::Colour (0xFF202020), allButtons), content (store, device)
    {
        setUsingNativeTitleBar (true);
        // The content is a member of the window, so the window must not delete it. The true makes
        // the window take its size from the content, 1280 by 260.
        setContentNonOwned (&content, true);
        setTopLeftPosition (20, 20);
        setVisible (true);
    }
    // Ends the dispatch loop Run sits in when there is no output path. The window itself is
    // destroyed later, by Run.
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
    ShowcaseContent content;
};

// A label that does not exist reads as empty text, so a wait on it goes on instead of
// dereferencing null.
juce::String LabelText (ControlUnitContent& strip, const char* name)
{
    auto* label = strip.GetLabel (name);
    return label != nullptr ? label->getText() : juce::String();
}

// Returns 0 on success, 2 without a skin, 3 without a display, 4 when the grab fails and 5 when
// the strip did not fill in. A failed grab replaces 5 with 4.
int Run (const juce::String& output)
{
    Vort3SkinManager store;
    const auto archive = showcase::LoadBuiltInSkin (store, "control_strip_showcase");
    if (archive == nullptr)
        return 2;
    if (! showcase::HasDisplay ("control_strip_showcase"))
        return 3;
    VexlLookAndFeel look;
    look.LoadSkinSections (&store);
    juce::LookAndFeel::setDefaultLookAndFeel (&look);

    int result = 0;
    {
        Device device;
        auto window = std::make_unique<Window> (store, device);
        auto& strip = *window->content.strip;
        device.manager->SetCommunicationEnabled (true);
        device.manager->Resync();
        const bool identified = showcase::PumpUntil ([&] { return LabelText (strip, "labelConnectedDevice").isNotEmpty(); }, 0, 30000);
        if (identified)
            device.manager->StartPollingThread();
        // The prefix "Amp 1: (A) " is 11 characters long, so a longer text means that a model name
        // follows it.
        const bool ampsShown = showcase::PumpUntil ([&] { return LabelText (strip, "labelInfoAmp1").startsWith ("Amp 1: (A) ")
                                                                 && LabelText (strip, "labelInfoAmp1").length() > 11; }, 300, 30000);
        if (! identified || ! ampsShown)
        {
            std::cerr << "control_strip_showcase: the strip did not fill in (" << LabelText (strip, "labelConnectedDevice")
                      << " / " << LabelText (strip, "labelInfoAmp1") << ")" << std::endl;
            // The run goes on after this failure, so the printed labels and the picture still show
            // how far the strip got.
            result = 5;
        }
        window->content.popup->setVisible (true);
        showcase::PumpUntil ([&] { return window->content.popup->GetLabelText (0, 3).isNotEmpty(); }, 500, 10000);
        std::cout << LabelText (strip, "labelConnectedStatus") << " | " << LabelText (strip, "labelConnectedDevice") << " | "
                  << LabelText (strip, "labelCpu") << " | " << LabelText (strip, "labelInfoAmp1") << " | "
                  << LabelText (strip, "labelInfoAmp2") << " | " << window->content.popup->GetLabelText (0, 0) << " | "
                  << window->content.popup->GetLabelText (1, 3) << std::endl;

        if (output.isEmpty())
            juce::MessageManager::getInstance()->runDispatchLoop();
        else if (! showcase::GrabScreen (output, "control_strip_showcase"))
            result = 4;
        showcase::Pump (50);
        // The content refers to the device and its timer ticks it, so the window has to go before
        // the device leaves scope.
        window.reset();
    }
    // The default still points at the local look, so it is cleared before that object is
    // destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
