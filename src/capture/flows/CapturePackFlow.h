#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/NewPackDraft.h"
#include "capture/kit/Session.h"
#include "t3k/AsyncScope.h"
#include "t3k/Records.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
class Uploader;

/** Which Tone Pack the session fills: an existing pack loaded from TONE3000 (only the newest
    request's answer applies, and none once the Setup tab went back to a new pack), the new
    pack's details kept aside meanwhile and brought back when the existing one is left, and a
    new session that keeps the device's settings. Owns the draft and the pack loads' count;
    reaches TONE3000 through the process's `t3k::Client`. Owned by the capture view; message
    thread. */
class CapturePackFlow
{
public:
    CapturePackFlow (SESSION& session, Uploader& uploader, CaptureDialogs& dialogs)
        : m_session (session), m_uploader (uploader), m_dialogs (dialogs)
    {
    }

    /** The pages show the session anew. */
    std::function<void()> onRefresh;

    /** Loads the tone and its models into the session as the pack being added to. */
    void UsePack (int toneId);
    /** The pack load on its way, if any, is not applied. */
    void CancelPackLoad() { ++m_packLoadGeneration; }
    /** Pack loads whose answer has not come yet (applied or dropped). */
    int GetPendingPackLoads() const { return m_pendingPackLoads; }
    /** Back to a new pack: the existing pack's details go, the draft's come back. */
    void LeaveExistingPack();
    /** The Setup tab changed: back to a new pack leaves the loaded one, and the device's
        settings count as not applied. */
    void OnSetupChanged();
    /** A fresh session that keeps the device's settings, the capture type and the models to
        delete; a pack on its way is dropped. */
    void ResetSession();
    /** The pack's details, its captures on TONE3000 and its gear, as the session keeps them
        for an existing pack. The capture rows, Make and Model stay. */
    static void ReadPackInto (SESSION& session, const t3k::ToneWithModels& pack);

    NEW_PACK_DRAFT& GetDraft() { return m_draft; }

private:
    void KeepDraft();

    SESSION& m_session;
    Uploader& m_uploader;
    CaptureDialogs& m_dialogs;
    NEW_PACK_DRAFT m_draft;
    int m_packLoadGeneration = 0;
    int m_pendingPackLoads = 0;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CapturePackFlow)
};
} // namespace ncu
