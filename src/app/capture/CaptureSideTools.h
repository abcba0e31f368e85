#pragma once

#include "app/MainContentComponent.h"
#include "app/panels/NamCaptureWindowSlot.h"
#include "app/panels/NamModelInstallerSlot.h"
#include "app/panels/SideToolWindows.h"
#include "app/panels/Tone3000WindowSlot.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class EffectManager;
class Era3DeviceManager;
class Era3GlobalConfiguration;
class ImageDepot;
class NamCaptureEngine;
class SkinManager;
struct VORT3_COMM_SERVICES;

/** What the side tools take from the main content. Nothing owned; any may be null. */
struct SIDE_TOOL_HOST
{
    /** The main content: windows open anchored on it, warnings appear over it. */
    juce::Component* content = nullptr;
    Era3DeviceManager* deviceManager = nullptr;
    EffectManager* effects = nullptr;
    ImageDepot* images = nullptr;
    SkinManager* skin = nullptr;
    Era3GlobalConfiguration* settings = nullptr;
    /** The capture guard's link to the device; null takes the process's. */
    const VORT3_COMM_SERVICES* comm = nullptr;
    /** The engine started or stopped recording. */
    std::function<void (bool recording)> onRecordingChanged;
    /** Models were installed: the block editor shows the new NAM player definition. */
    std::function<void()> onModelsInstalled;
    /** A captured model was sent to the device (auditioned, or installed by the user's
        choice): the block editor points the NAM player at the scratch slot. */
    std::function<void()> onCaptureSent;
};

/** How the windows, the installer and the engine of the later subsystems are made.
    Without a factory its part is not made and what needs it opens nothing. */
struct SIDE_TOOL_FACTORIES
{
    std::function<std::unique_ptr<Tone3000WindowSlot> (const juce::String& title, SkinManager* skin,
                                                       Era3GlobalConfiguration* settings)>
        tone3000Window;
    std::function<std::unique_ptr<NamCaptureWindowSlot> (SkinManager* skin, Era3GlobalConfiguration* settings)>
        captureWindow;
    NamModelInstallerFactory installer;
    /** The engine plays the test signal from the first file and the capture sweep from
        the second, and reports recording starts and stops on the message thread. */
    std::function<std::unique_ptr<NamCaptureEngine> (const juce::String& deviceName, const juce::File& testLevel,
                                                     const juce::File& sweep,
                                                     std::function<void (bool recording)> onRecordingChanged)>
        engine;
};

/** The TONE3000 browser and the capture tool beside the editor, with their bridges to
    the device: makes each window on first use, keeps the browser and the capture
    listener (and with it the saved device settings) for the content's life, deletes
    the capture window when its view reports closing. Owned by the main content;
    message thread. */
class CaptureSideTools final : public SideToolWindows
{
public:
    CaptureSideTools (SIDE_TOOL_HOST host, SIDE_TOOL_FACTORIES factories);
    ~CaptureSideTools() override;

    void ShowTone3000Browser (juce::Component& anchor) override;
    void RereadAuditionGuidance() override;
    void OpenNamCapture (juce::Component& anchor) override;
    void StopCaptureActivity() override;
    bool CloseTone3000Window() override;
    bool RestoreBeforeQuit (std::function<void()> continuation) override;
    bool AskToCloseCapture (std::function<void (bool exited)> answered) override;

    /** The browser window with its listener and installer; false when it cannot be made. */
    bool CreateTone3000Window();
    /** The capture view closed: its window goes on the next turn of the message loop. */
    void OnCaptureClosed();
    /** An installer over the device for a window's picker and view; null without a factory. */
    std::unique_ptr<NamModelInstallerSlot> MakeInstaller (juce::Component* picker, juce::Component& dialogParent);

    const SIDE_TOOL_HOST& GetHost() const { return m_host; }
    const SIDE_TOOL_FACTORIES& GetFactories() const { return m_factories; }
    Tone3000WindowSlot* GetTone3000Window() const { return m_tone3000Window.get(); }
    NamCaptureWindowSlot* GetCaptureWindow() const { return m_captureWindow.get(); }
    MainContentComponent::Tone3000Listener* GetTone3000Listener() const { return m_tone3000Listener.get(); }
    MainContentComponent::NamCaptureListener* GetCaptureListener() const { return m_captureListener.get(); }

private:
    void DeleteCaptureWindow();

    SIDE_TOOL_HOST m_host;
    SIDE_TOOL_FACTORIES m_factories;
    std::unique_ptr<Tone3000WindowSlot> m_tone3000Window;
    std::unique_ptr<MainContentComponent::Tone3000Listener> m_tone3000Listener;
    std::unique_ptr<MainContentComponent::NamCaptureListener> m_captureListener;
    std::unique_ptr<NamCaptureWindowSlot> m_captureWindow;

    JUCE_DECLARE_WEAK_REFERENCEABLE (CaptureSideTools)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureSideTools)
};
