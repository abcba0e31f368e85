/*
 * Puts the device into its capturing set-up and back, and keeps the session's flags in step with
 * that. Apply is asynchronous: the session counts as applied only once the device reports success.
 * The deviceSettingsChanged flag set at that point later decides whether Undo restores the device
 * and whether ExitQuestion mentions a restore. The scene check comes in two halves, SceneToCheck
 * before the question and OnSceneChecked with its answer, joined by sceneCheckDismissed in the
 * session.
 */
#include "capture/flows/CaptureSettingsFlow.h"

#include "capture/kit/OwnText.h"
#include "capture/kit/Placeholders.h"

namespace ncu
{
namespace
{
struct REQUIRED_SETTING
{
    const char* setting;
    const char* purpose;
};

// UTF-8.
const REQUIRED_SETTING kRequiredSettings[] = {
    { "USB Output 1/2 \xe2\x86\x92 OUT 1", "to optionally play recorded audio at OUT 1" },
    { "Output 3 Mode: Copy L->R", "to play the test signal into the connected gear" },
    { "Output 3 Boost/Pad: 0", "to play the test signal into the connected gear" },
    { "Output 3 Phase: Normal", "to play the test signal into the connected gear" },
    { "Output 3 Copy Input 1: Off", "to play the test signal into the connected gear" },
    { "Input 2: Analog, Left only, A/D sens: 50.0%", "to receive the signal from the connected gear" },
    { "{usb78}: INPUT 2", "to record the connected gear" },
};
} // namespace

juce::String CaptureSettingsFlow::RequiredSettingsIntro()
{
    return ExpandPlaceholders ("The **Apply Settings and Load Preset** button changes various system settings and sends "
                               "the NAM Capture preset to the temporary edit buffer of the {unit}.\n\nYour current "
                               "settings and preset are saved first and restored when you exit the NAM Capture utility.");
}

juce::String CaptureSettingsFlow::RequiredSettingsList()
{
    juce::StringArray rows;
    // Placeholders are expanded in the setting only; the purpose is added as it stands, so a name
    // in braces there would stay unreplaced.
    for (const auto& row : kRequiredSettings)
        rows.add (ExpandPlaceholders (Utf8Literal (row.setting)) + " {~(" + Utf8Literal (row.purpose) + ")}");
    return rows.joinIntoString ("\n\n");
}

void CaptureSettingsFlow::Apply()
{
    if (m_applying || ! m_device.IsPresent())
        return;
    // Set before the callbacks run, so an Apply requested from inside one of them returns at once.
    m_applying = true;
    if (onApplying)
        onApplying (true);
    // The device's preset and settings change under whatever the Capture tab plays or records.
    if (onStopActivity)
        onStopActivity();
    m_device.ApplySettings (m_alive.wrap ([this] (bool ok, const juce::String& error) {
        // Cleared before the result is examined, so a failed Apply can be tried again.
        m_applying = false;
        if (onApplying)
            onApplying (false);
        if (! ok)
        {
            // A failure without text ends silently. Either way the session keeps its earlier
            // values and onRefresh is not called.
            if (error.isNotEmpty())
                m_dialogs.ShowMessage ("APPLY SETTINGS AND LOAD PRESET", EscapeMarkup (error));
            return;
        }
        m_session.settingsApplied = true;
        m_session.deviceSettingsChanged = true;
        // Levels the user had turned are replaced; 50 agrees with the A/D sens of 50.0% in the
        // required settings.
        m_session.sensitivity = 50.0f;
        m_session.gain = 0.0f;
        // Presence is asked again because the device may have gone while the request ran.
        m_session.gainSupported = m_device.IsPresent() && m_device.SettingsApplied();
        if (onRefresh)
            onRefresh();
    }));
}

void CaptureSettingsFlow::Undo()
{
    if (m_session.deviceSettingsChanged && m_device.IsPresent())
        m_device.RestoreSettings();
    // This fails the Setup step in CaptureSteps, which locks the Capture, Tone Pack and Save /
    // Upload tabs again.
    m_session.settingsApplied = false;
    m_session.deviceSettingsChanged = false;
    if (onRefresh)
        onRefresh();
}

void CaptureSettingsFlow::RestoreOnClose (const std::function<void()>& beforeRestore)
{
    if (! m_device.IsPresent())
        return;
    if (beforeRestore)
        beforeRestore();
    // Unlike Undo, this does not depend on deviceSettingsChanged.
    m_device.RestoreSettings();
    m_session.deviceSettingsChanged = false;
}

int CaptureSettingsFlow::SceneToCheck() const
{
    const int scene = m_device.IsPresent() ? m_device.GetScene() : -1;
    // Scenes count from 0, so the first one needs no warning: 0 gives -1, while 2, the third
    // scene, is returned as 2.
    return m_session.sceneCheckDismissed || scene <= 0 ? -1 : scene;
}

void CaptureSettingsFlow::OnSceneChecked (bool loadScene1, bool skipLaterChecks)
{
    if (loadScene1 && m_device.IsPresent())
        m_device.SelectScene (0);
    if (skipLaterChecks)
        m_session.sceneCheckDismissed = true;
}

// Each paragraph has its own condition, so the question may stand alone or carry up to four
// additions.
juce::String CaptureSettingsFlow::ExitQuestion (bool trainingRows) const
{
    auto text = Utf8Literal ("Exit the NAM Capture utility?");
    if (m_session.deviceSettingsChanged)
        text << ExpandPlaceholders ("\n\nYour {device} System Settings and edit buffer contents will be restored "
                                    "to what they were before NAM Capture setup.");
    if (const int n = m_session.CountRecorded(); n > 0)
        text << "\n\n" << n << (n == 1 ? " recorded capture has" : " recorded captures have")
             << " not been uploaded and will be lost.";
    if (! m_session.ChangeSummary().isEmpty())
        text << "\n\nUnsaved changes to this Tone Pack will be lost.";
    if (trainingRows)
        text << "\n\nTraining continues on TONE3000. When it finishes, the captures that trained are in Your "
                "Captures, ready to install.";
    return text;
}
} // namespace ncu
