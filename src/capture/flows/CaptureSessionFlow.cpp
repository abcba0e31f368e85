#include "capture/flows/CaptureSessionFlow.h"

namespace ncu
{
namespace
{
const char* const kNewSessionTitle = "START NEW CAPTURE SESSION";
} // namespace

bool CaptureSessionFlow::WarnIfCaptureBusy (const juce::String& title)
{
    if (! isCaptureBusy || ! isCaptureBusy())
        return false;
    m_dialogs.ShowMessage (title, kBusyText);
    return true;
}

void CaptureSessionFlow::StartNewSession()
{
    // Asked again when confirmed: the tab may have started something meanwhile.
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    m_dialogs.ShowConfirm (kNewSessionTitle, "Start a new capture session? Any unsaved edits will be discarded.",
                           "Start New", [this] { ResetSession(); });
}

void CaptureSessionFlow::ResetSession()
{
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    if (m_session.trainingsStarted || m_session.uploaderBusy)
        return;
    if (onReset)
        onReset();
}

void CaptureSessionFlow::ChooseNewTonePack()
{
    if (WarnIfCaptureBusy ("TONE PACK"))
        return;
    // Back to a new pack as the Setup tab's radio does it: with no pack loaded there is
    // nothing to leave, and the details typed for the new pack stay.
    m_session.activity = 0;
    if (onSetupChanged)
        onSetupChanged();
}

void CaptureSessionFlow::ResetSettings()
{
    if (WarnIfCaptureBusy ("RESET"))
        return;
    if (onUndoSettings)
        onUndoSettings();
}
} // namespace ncu
