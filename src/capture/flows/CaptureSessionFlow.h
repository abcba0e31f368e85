#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/kit/Session.h"

#include <functional>

namespace ncu
{
/** Starting over and the other changes of the whole session a click asks for: Start New
    with its question and the reset it leads to, a new Tone Pack in place of the loaded one,
    the settings' Reset and a change of the capture type. Each is refused with a notice
    while the Capture tab tests, records or plays, and a reset waits for no training or
    upload under way. Owned by the capture view; message thread. */
class CaptureSessionFlow
{
public:
    CaptureSessionFlow (SESSION& session, CaptureDialogs& dialogs) : m_session (session), m_dialogs (dialogs) {}

    /** Whether the Capture tab tests, records or plays now. */
    std::function<bool()> isCaptureBusy;
    /** The reset: the pack's data forgotten, the tab stopped, the pages shown fresh. */
    std::function<void()> onReset;
    /** The Setup choices changed (a new pack chosen in place of the loaded one). */
    std::function<void()> onSetupChanged;
    /** The settings' Reset, once allowed. */
    std::function<void()> onUndoSettings;

    /** While the Capture tab works, a notice with the title says so and the answer is true. */
    bool WarnIfCaptureBusy (const juce::String& title);
    /** Asks first; the reset runs on Start New. */
    void StartNewSession();
    void ResetSession();
    void ChooseNewTonePack();
    void ResetSettings();
    bool CanChangeCaptureType() { return ! WarnIfCaptureBusy ("CAPTURE TYPE"); }

    static constexpr const char* kBusyText = "Stop the test, recording or playback on the Capture tab first.";

private:
    SESSION& m_session;
    CaptureDialogs& m_dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureSessionFlow)
};
} // namespace ncu
