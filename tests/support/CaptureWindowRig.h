#pragma once

#include "app/capture/CaptureSideTools.h"
#include "app/capture/NamCaptureListener.h"
#include "app/capture/NamCaptureWindowAdapter.h"
#include "app/capture/SideToolFactories.h"
#include "app/panels/NamModelInstallerSlot.h"
#include "capture/engine/CaptureSignals.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "t3k/Service.h"

#include "support/CaptureRig.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"

#include <memory>

/** The first button under the root whose text starts so, depth first; null when none. */
inline juce::Button* FindButton (juce::Component& root, const juce::String& textStart)
{
    for (auto* child : root.getChildren())
    {
        if (auto* button = dynamic_cast<juce::Button*> (child))
            if (button->getButtonText().startsWith (textStart))
                return button;
        if (auto* found = FindButton (*child, textStart))
            return found;
    }
    return nullptr;
}

/** Writes what it is asked to install or audition; answers as a device that takes models. */
struct RecordingInstaller final : NamModelInstallerSlot
{
    explicit RecordingInstaller (juce::StringArray& calls) : log (calls) {}
    void Cancel() override { log.add ("Cancel"); }
    bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>&) override
    {
        log.add ("InstallModels " + names.joinIntoString (","));
        return true;
    }
    bool InstallModel (const juce::String& name, const juce::MemoryBlock&) override
    {
        log.add ("InstallModel " + name);
        return true;
    }
    void AuditionModel (const juce::String& name, const juce::MemoryBlock&) override { log.add ("AuditionModel " + name); }

    juce::StringArray& log;
};

/** The real capture window in the side tools over the emulated flagship: the guard on the
    emulator, the engine on its emulated USB audio, the client on a loopback TONE3000
    stand-in, a recording installer, HOME and the settings in a temporary folder. The test
    steps the guard (`Turn`) once the tool is open. Message thread. */
struct CaptureWindowRig : CaptureRig
{
    explicit CaptureWindowRig (int major = 32, int minor = 0) : CaptureRig (major, minor, false)
    {
        WriteSignalsBesideTheProgram();
        service = { server.Url() + "/", "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", "https://www.example.invalid" };
        t3k::Service::install (&service);
        SIDE_TOOL_HOST host;
        host.content = &content;
        host.deviceManager = dm.get();
        host.effects = &catalogue;
        host.comm = &commServices;
        host.settings = &config;
        auto factories = MakeSideToolFactories ([] { return true; });
        factories.installer = [this] (VEXL_NAM::NamDevice*, juce::Component*, ImageDepot*, juce::Component&) {
            return std::unique_ptr<NamModelInstallerSlot> (std::make_unique<RecordingInstaller> (installs));
        };
        tools = std::make_unique<CaptureSideTools> (host, std::move (factories));
        toolHost = host;
        content.setSize (400, 300);
    }

    ~CaptureWindowRig()
    {
        stepped = nullptr;
        tools.reset();
        t3k::Service::install (nullptr);
    }

    /** The engine reads its two signals beside the executable, as the application's build
        writes them there. Several test processes may start at once: each file appears
        whole, by a rename, or not at all. */
    static void WriteSignalsBesideTheProgram()
    {
        const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
        const std::pair<const char*, juce::AudioBuffer<float>> signals[] = {
            { CaptureSignals::kTestLevelFileName, CaptureSignals::MakeTestLevel() },
            { CaptureSignals::kSweepFileName, CaptureSignals::MakeSweep() },
        };
        for (const auto& [name, buffer] : signals)
        {
            const auto target = folder.getChildFile (name);
            if (target.existsAsFile())
                continue;
            // A name of this process's own: two processes may both find the file missing.
            const auto part = folder.getChildFile (juce::String (name) + "." + juce::Uuid().toDashedString() + ".part");
            if (CaptureSignals::WriteWav (part, buffer).wasOk())
                part.moveFileTo (target);
            part.deleteFile();
        }
    }

    /** Command 2556's work: the tool opens beside the content; the guard steps from now on. */
    void Open()
    {
        tools->OpenNamCapture (content);
        if (auto* listener = tools->GetCaptureListener())
            stepped = &listener->GetSettings();
    }

    /** The guard's and the window's turns together, until the condition holds. */
    bool RunUntil (const std::function<bool()>& done)
    {
        return TickUntil ([&] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
            return done();
        });
    }

    NamCaptureWindowAdapter* Adapter() const { return dynamic_cast<NamCaptureWindowAdapter*> (tools->GetCaptureWindow()); }
    NamCaptureWindow* Window() const { return Adapter() != nullptr ? &Adapter()->GetWindow() : nullptr; }
    NamCaptureView& View() const { return Window()->GetView(); }

    TempHome home;
    LoopbackHttpServer server;
    t3k::Service service;
    Era3GlobalConfiguration config { "", "", "", GlobalConfiguration::Folders::UnderHome (home.folder.Get()) };
    juce::Component content;
    juce::StringArray installs;
    std::unique_ptr<CaptureSideTools> tools;
    /** What the tools were made with, for a rig that makes them again with other factories. */
    SIDE_TOOL_HOST toolHost;
};
