#pragma once

#include "app/MainContentComponent.h"
#include "app/capture/NamCaptureSettings.h"
#include "app/capture/NamCaptureTabDevice.h"
#include "app/panels/NamModelInstallerSlot.h"
#include "capture/view/NamCaptureView.h"

#include <memory>

class CaptureSideTools;
class NamCaptureWindowSlot;

/** The capture tool's host: the device's settings saved and restored around a capture,
    scenes and the installs of finished captures; hands the view the Capture tab's device
    role (the input levels and the audio engine).
    Made with the first capture window and kept for the main content's life, so the
    saved settings outlive a closed window. Message thread. */
class MainContentComponent::NamCaptureListener final : public NamCaptureView::Listener
{
public:
    static constexpr const char* kRestoreFailedText =
        "The Vortane III's System Settings and preset could not be restored after NAM Capture. Check the "
        "connection, then open Tools > NAM Capture and exit it again to restore them.";

    explicit NamCaptureListener (CaptureSideTools& owner);
    ~NamCaptureListener() override;

    /** Attaches the capture window (null detaches): a running installer is cancelled and
        replaced by one for the window, and the knob texts go to the window's view. */
    void SetWindow (NamCaptureWindowSlot* window);

    NamCaptureSettings& GetSettings() { return m_settings; }
    NamModelInstallerSlot* GetInstaller() const { return m_installer.get(); }
    ncu::CaptureTabDevice& GetTabDevice() { return *m_tabDevice; }
    /** The window closed: the engine keeps its settings, not its signals. */
    void ReleaseEngineSignals() { m_tabDevice->ReleaseSignals(); }

    void namCaptureApplySettings (NamCaptureView& view, ApplyCompletion completion) override;
    void namCaptureRestoreSettings (NamCaptureView& view) override;
    void namCaptureClosed (NamCaptureView& view) override;
    int namCaptureGetScene (NamCaptureView& view) override;
    void namCaptureSelectScene (NamCaptureView& view, int scene) override;
    bool namCaptureSettingsApplied (NamCaptureView& view) override;
    bool namCaptureInstallModel (NamCaptureView& view, const juce::String& name,
                                 const juce::MemoryBlock& model) override;
    bool namCaptureInstallModels (NamCaptureView& view, const juce::StringArray& names,
                                  const juce::Array<juce::MemoryBlock>& models) override;
    void namCaptureAuditionModel (NamCaptureView& view, const juce::String& name,
                                  const juce::MemoryBlock& model) override;

private:
    /** Tells the host that an audition reached the device's scratch pad. */
    void CaptureSent();

    CaptureSideTools& m_owner;
    // Destroyed engine first, then installer, then settings.
    NamCaptureSettings m_settings;
    std::unique_ptr<NamModelInstallerSlot> m_installer;
    std::unique_ptr<NamCaptureTabDevice> m_tabDevice; // holds the engine

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureListener)
};
