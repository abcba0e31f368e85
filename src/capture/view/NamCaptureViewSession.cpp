/*
 * Starts a new capture session after a confirmation, then resets the packs, stops activity,
 * refreshes the pages and returns to the setup tab.
 */
#include "capture/view/NamCaptureView.h"

namespace
{
const char* const kNewSessionTitle = "START NEW CAPTURE SESSION";
} // namespace

void NamCaptureView::StartNewSession()
{
    // Asked again when confirmed: the tab may have started something meanwhile.
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    ShowConfirm (kNewSessionTitle, "Start a new capture session? Any unsaved edits will be discarded.", "Start New",
                 [this] { ResetSession(); });
}

void NamCaptureView::ResetSession()
{
    if (WarnIfCaptureBusy (kNewSessionTitle))
        return;
    // Ends without a message: a session with trainings started or a busy uploader is left as it
    // is.
    if (m_session.trainingsStarted || m_session.uploaderBusy)
        return;
    m_packs->ResetSession();
    StopActivity();
    RefreshPages();
    ShowTab (SETUP);
}

