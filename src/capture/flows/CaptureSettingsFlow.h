#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/kit/Session.h"
#include "capture/roles/CaptureSettingsDevice.h"
#include "t3k/AsyncScope.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** The device's set-up for capturing: Apply (once at a time, with what a failure says and
    what a success sets in the session), the restore that undoes it, the scene check before
    a capture and the exit question's text. Owns whether an Apply runs; reaches the device
    through its role. Owned by the capture view; message thread. */
class CaptureSettingsFlow
{
public:
    CaptureSettingsFlow (SESSION& session, CaptureSettingsDevice& device, CaptureDialogs& dialogs)
        : m_session (session), m_device (device), m_dialogs (dialogs)
    {
    }

    /** Apply runs (true) or ended (false): the button waits meanwhile. */
    std::function<void (bool running)> onApplying;
    /** Before the device changes: what the Capture tab plays or records stops. */
    std::function<void()> onStopActivity;
    std::function<void()> onRefresh;

    void Apply();
    bool IsApplying() const { return m_applying; }
    /** Restores the device when the tool changed it; the settings count as not applied. */
    void Undo();
    /** The tool closes: `beforeRestore` (the engine stopped), then the device restored. */
    void RestoreOnClose (const std::function<void()>& beforeRestore);
    /** The scene to warn about before a capture (from 0); -1 when no check is due. */
    int SceneToCheck() const;
    /** The scene check's answer: load scene 1, and whether later checks are skipped. */
    void OnSceneChecked (bool loadScene1, bool skipLaterChecks);
    /** The required-settings note: what Apply does, then the settings it makes, one a
        paragraph with its purpose. */
    static juce::String RequiredSettingsIntro();
    static juce::String RequiredSettingsList();
    /** "Exit the NAM Capture utility?" with what leaving restores or loses. */
    juce::String ExitQuestion (bool trainingRows) const;

private:
    SESSION& m_session;
    CaptureSettingsDevice& m_device;
    CaptureDialogs& m_dialogs;
    bool m_applying = false;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureSettingsFlow)
};
} // namespace ncu
